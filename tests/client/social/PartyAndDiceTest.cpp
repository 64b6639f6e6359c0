// The party list ("8i" with its limits, "8j", "8k"), the party control's selection and how it follows a refresh,
// Kick, and the dice-roll prompts: one per roll, stacked upward as far as the play field goes, reused once
// hidden, answered or ended.
#include "client/ui/game/modDiceRolls.h"
#include "client/ui/social/ctrlDiceRoll.h"
#include "client/ui/social/ctrlParty.h"
#include "tests/client/social/SocialFixture.h"

namespace velmora::test {
namespace {

using Fields = std::vector<std::string>;

class PartyAndDiceTest : public SocialTest {
public:
    void SetUp() override
    {
        SocialTest::SetUp();
        ResetDiceRolls();
        game().picParty->show();
    }
    static ctrlParty& party() { return *game().ctrlParty; }
    static std::vector<QString> names()
    {
        std::vector<QString> out;
        for (auto* l : party().lblPlayerName)
            out.push_back(l->text());
        return out;
    }
    static QColor nameInk(int row) { return inkOf(party().lblPlayerName[row - 1]); }
    // Members as "8i" lists them: present, player number, name, map.
    static void partyOf(const Fields& members, const char* leader = "1")
    {
        Fields f{std::to_string(members.size() / 4)};
        f.insert(f.end(), members.begin(), members.end());
        f.push_back(leader);
        deliver("8i", f);
    }
};

TEST_F(PartyAndDiceTest, PartyListsFillThePanelAndKickNamesTheHighlightedMember)
{
    partyOf({"1", "300", "Orin", "Harbour", "2", "17", "Sela", "Woods", "0", "5", "Gone", "Nowhere"});
    EXPECT_TRUE(InParty);
    EXPECT_EQ(IsPartyLeader, 1);
    EXPECT_EQ(names()[0], QStringLiteral("Orin"));
    EXPECT_EQ(names()[2], QString()) << "a member not present is not shown";
    EXPECT_FALSE(party().lblLocText[2]->isVisible());
    EXPECT_EQ(party().lblLocation[1]->text(), QStringLiteral("Woods"));
    EXPECT_FALSE(game().lblPartyKick->isHidden());

    party().row_Click(1);
    EXPECT_EQ(game().PartySelectedPlayer, 300) << "the whole player number";
    EXPECT_EQ(nameInk(1), QColor(255, 255, 255));
    EXPECT_EQ(nameInk(2), QColor(0, 255, 0));
    game().lblPartyKick_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"partykick 300"});

    // A refresh that moves Orin to row 2 moves the highlight with him; one without him clears it.
    partyOf({"2", "17", "Sela", "Woods", "1", "300", "Orin", "Harbour"});
    EXPECT_EQ(party().selectedRow(), 2);
    EXPECT_EQ(nameInk(2), QColor(255, 255, 255));
    EXPECT_EQ(game().PartySelectedPlayer, 300);
    partyOf({"2", "17", "Sela", "Woods"});
    EXPECT_EQ(party().selectedRow(), 0);
    EXPECT_EQ(game().PartySelectedPlayer, 0);
    game().lblPartyKick_Click();
    EXPECT_TRUE(sent().empty());

    // Clicking the selected row again clears the selection.
    party().row_Click(1);
    party().row_Click(1);
    EXPECT_EQ(game().PartySelectedPlayer, 0);
    EXPECT_EQ(nameInk(1), QColor(0, 255, 0));
}

TEST_F(PartyAndDiceTest, LocationsLeavingAndBadLists)
{
    partyOf({"1", "300", "Orin", "Harbour", "1", "301", "Twin", "Harbour"});
    deliver("8j", {"1", "Caves"});
    EXPECT_EQ(PartyMembers[1].Location, "Caves");
    EXPECT_EQ(PartyMembers[2].Location, "Harbour") << "only the first member with that number";
    EXPECT_EQ(party().lblLocation[0]->text(), QStringLiteral("Caves"));
    deliver("8j", {"9", "Nowhere"});

    // A list shorter than its count, or longer than a party may be, changes nothing.
    deliver("8i", {"2", "1", "5", "A", "B", "1"});
    deliver("8i", {"101"});
    EXPECT_EQ(PartyMembers.last(), 2);
    EXPECT_EQ(PartyMembers[1].Name, "Orin");

    deliver("8k");
    EXPECT_FALSE(InParty);
    EXPECT_EQ(PartyMembers[1].Present, 0);
    EXPECT_TRUE(game().picParty->isHidden());
    EXPECT_EQ(names()[0], QString());
}

TEST_F(PartyAndDiceTest, RollsShowPromptsThatAnswerAndEnd)
{
    define(8, "Crown   ", 4, 8);
    auto& g = game();
    const QPoint home = g.DiceRolls[0]->pos();
    const QRect field = g.picScreen->geometry();
    EXPECT_EQ(home, QPoint(field.right() + 1 - ctrlDiceRoll::kWidth - 8, field.bottom() + 1 - ctrlDiceRoll::kHeight - 9));

    deliver("8n", {"12", "8", "0"});
    deliver("8n", {"13", "8", "0"});
    deliver("8n", {"14", "8", "0"});
    ASSERT_EQ(g.DiceRolls.size(), 3u);
    EXPECT_EQ(g.DiceRolls[1]->pos(), home - QPoint(0, ctrlDiceRoll::kHeight)) << "stacked upward";
    EXPECT_EQ(g.DiceRolls[2]->ThisIndex, 2);
    EXPECT_EQ(g.DiceRolls[0]->lblName->text(), QStringLiteral("Crown"));
    EXPECT_EQ(lastOf(chatLines()), (ChatLine{"30 seconds to roll for Crown...", 11, 7}));

    g.DiceRolls[0]->cmdRoll_Click();
    g.DiceRolls[1]->cmdNoRoll_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"itemdiceroll 12 1", "itemdiceroll 13 0"}));
    EXPECT_TRUE(g.DiceRolls[0]->isHidden());
    deliver("8n", {"15", "8", "0"});
    EXPECT_EQ(g.DiceRolls.size(), 3u) << "a hidden prompt is used again";
    EXPECT_EQ(g.DiceRolls[0]->GetRollIndex(), 15);

    // "8o" hides only a prompt holding that roll; element 1 still holds roll 13 but is hidden.
    deliver("8o", {"13"});
    deliver("8o", {"99"});
    EXPECT_FALSE(g.DiceRolls[0]->isHidden());
    EXPECT_FALSE(g.DiceRolls[2]->isHidden());
    deliver("8o", {"14"});
    EXPECT_TRUE(g.DiceRolls[2]->isHidden());
    EXPECT_TRUE(sent().empty());

    // As many prompts as the play field holds, each on it and taking the clicks on its Roll and Pass; a further
    // roll is dropped unannounced. An item outside the table is dropped.
    EXPECT_EQ(DiceRollPromptCap(), 7);
    for (int roll = 100; roll < 140; ++roll)
        deliver("8n", {std::to_string(roll), "8", "0"});
    EXPECT_EQ(g.DiceRolls.size(), std::size_t(DiceRollPromptCap()));
    for (ctrlDiceRoll* prompt : g.DiceRolls) {
        ASSERT_FALSE(prompt->isHidden());
        EXPECT_TRUE(field.contains(prompt->geometry())) << prompt->ThisIndex;
        for (QWidget* area : {static_cast<QWidget*>(prompt->cmdRoll), static_cast<QWidget*>(prompt->cmdNoRoll)})
            EXPECT_EQ(g.childAt(area->mapTo(&g, area->rect().center())), area) << prompt->ThisIndex;
    }
    define(9, "Helm", 4, 8);
    deliver("8n", {"150", "9", "0"});
    EXPECT_EQ(chatLines().back().text, "30 seconds to roll for Crown...");
    deliver("8o", {"15"});
    deliver("8n", {"200", "2001", "0"});
    EXPECT_TRUE(g.DiceRolls[0]->isHidden());
}

TEST_F(PartyAndDiceTest, PromptDrawsTheItemPicture)
{
    define(8, "Crown", 4, 8);
    deliver("8n", {"12", "8", "0"});
    ctrlDiceRoll& prompt = *game().DiceRolls[0];
    prompt.tmrPic_Timer();
    const QImage sheet = frmGFX.picItems.image();
    EXPECT_EQ(prompt.picPic->image().pixel(10, 10) & 0xFFFFFF, sheet.pixel(32 * 1 + 10, 32 * 1 + 10) & 0xFFFFFF);
}

} // namespace
} // namespace velmora::test
