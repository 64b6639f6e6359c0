// The spell panel's commands (cast with its token and its rate limit, bind, unbind, forget, move), the
// stat-point buttons, and the one action timer that casting, stat points and pet commands share.
#include "platform/ui/Keyboard.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace velmora::test {
namespace {

const QString kRemoveQuestion =
    QStringLiteral("Once you remove a spell, you will have to relearn it. Are you sure you wish to do this?");

class SpellPanelTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        Spells[7].Name = "Fire Bolt";
        Spells[9].Name = "Heal";
        for (int k = 1; k <= SpellSlotCount; ++k)
            me().SpellHotkey[k] = 0;
        me().AttackTimer = 0;
        me().Moving = 0;
        // Slots 1 and 2 hold spells; the list is filled as the server's spell list fills it.
        std::vector<std::string> spellList(20, "0");
        spellList[0] = "7";
        spellList[1] = "9";
        deliver("0w", spellList);
        sent();
    }

    static void select(int slot) { game().lstSpells->setListIndex(slot - 1); }
};

TEST_F(SpellPanelTest, CastSendsTheSlotAndATokenWhoseCounterMayReach255)
{
    struct Case {
        std::uint8_t before;
        int carried;
    };
    for (const Case c : {Case{1, 3}, Case{253, 255}, Case{254, 2}, Case{255, 2}}) {
        me().AttackTimer = 0;
        ActionTokenCounter = c.before;
        select(2);
        game().lblCast_Click();
        const std::vector<ProtocolMessage> messages = sentSince(server_);
        ASSERT_EQ(messages.size(), 1u) << int(c.before);
        EXPECT_EQ(messages[0].id, "cast");
        ASSERT_EQ(messages[0].fields.size(), 2u);
        EXPECT_EQ(messages[0].fields[0], "2");
        EXPECT_EQ(FakeServer::actionToken(messages[0].fields[1]), (ActionTokenValue{kSeed, c.carried}))
            << int(c.before);
        // The cast shows the action frame and holds the character for a second.
        EXPECT_EQ(me().Attacking, 1);
        EXPECT_EQ(me().AttackTimer, clock_.now());
        EXPECT_EQ(me().CastedSpell, 1);
        clock_.advance(1001);
    }
    // The next token of any kind wraps to 1.
    ActionTokenCounter = 255;
    EXPECT_EQ(FakeServer::actionToken(MakeActionToken()), (ActionTokenValue{kSeed, 1}));
}

TEST_F(SpellPanelTest, CastRefusalsComeInTheirOrder)
{
    auto& g = game();
    // An empty slot is named first, even while walking or within the second.
    me().Moving = 1;
    me().AttackTimer = static_cast<std::int32_t>(clock_.now());
    select(5);
    g.lblCast_Click();
    // Within the second nothing at all, walking or not.
    select(1);
    g.lblCast_Click();
    clock_.advance(1001);
    g.lblCast_Click();
    EXPECT_EQ(chatLines(), (std::vector<ChatLine>{{"No spell here.", 12, 7}, {"Cannot cast while walking!", 12, 7}}));
    EXPECT_TRUE(sent().empty());
}

// One action timer, four limits: each action is refused at its limit after another action and accepted 1 ms
// past it.
TEST_F(SpellPanelTest, RateLimitsShareOneActionTimer)
{
    auto& g = game();
    me().PetPoints = 5;
    struct Action {
        const char* name;
        std::function<void()> run;
        int limit;
        const char* request;
    };
    const Action cast{"cast",
                      [&] {
                          select(1);
                          g.lblCast_Click();
                      },
                      1000, "cast"};
    const Action stat{"stat", [&] { g.statPointButton_Click(4); }, 400, "usestatpoint 0 10"};
    const Action pet{"pet", [&] { g.cmdPetRest_Click(); }, 800, "pet 2"};
    const Action point{"point", [&] { g.picPetAddDEF_Click(); }, 300, "pet 6"};
    const std::pair<const Action*, const Action*> rows[] = {
        {&cast, &stat}, {&stat, &pet}, {&pet, &point}, {&point, &cast}, {&stat, &stat}, {&pet, &cast},
    };
    for (const auto& [first, then] : rows) {
        SCOPED_TRACE(std::string(first->name) + " then " + then->name);
        clock_.advance(2000);
        first->run();
        ASSERT_EQ(sent().size(), 1u);
        clock_.advance(then->limit);
        then->run();
        EXPECT_TRUE(sent().empty()) << "at the limit";
        clock_.advance(1);
        then->run();
        const std::vector<std::string> out = sent();
        ASSERT_EQ(out.size(), 1u);
        EXPECT_TRUE(out[0].starts_with(then->request)) << out[0];
    }
}

TEST_F(SpellPanelTest, StatButtonsSwapTheirPicturesOnlyOutsideTheLimit)
{
    auto& g = game();
    const QImage up = g.picPAdd100Up->picture();
    const QImage down = g.picPAdd100Down->picture();
    ASSERT_NE(up, down);
    platform::PictureBox* button = g.statPointButton(10); // magic +100
    g.statPointButton_MouseDown(10);
    EXPECT_EQ(button->picture(), down);
    g.statPointButton_MouseUp(10);
    g.statPointButton_Click(10);
    EXPECT_EQ(button->picture(), up);
    // Within 400 ms a press keeps the raised look and the click sends nothing.
    clock_.advance(400);
    g.statPointButton_MouseDown(10);
    g.statPointButton_Click(10);
    EXPECT_EQ(button->picture(), up);
    EXPECT_EQ(sent(), (std::vector<std::string>{"usestatpoint 2 100"}));
}

TEST_F(SpellPanelTest, UpAndDownWaitForTheServersAnswer)
{
    auto& g = game();
    // The ends of the list and empty spellList send nothing and lock nothing.
    select(1);
    g.lblSpellUp_Click();
    select(5);
    g.lblSpellDown_Click();
    g.lblSpellUp_Click();
    EXPECT_TRUE(g.lblSpellUp->isEnabled());
    EXPECT_TRUE(sent().empty());

    select(1);
    g.lblSpellDown_Click();
    EXPECT_FALSE(g.lblSpellUp->isEnabled());
    EXPECT_FALSE(g.lblSpellDown->isEnabled());
    QTest::mouseClick(g.lblSpellDown, Qt::LeftButton); // a locked label takes no click
    QTest::mouseClick(g.lblSpellUp, Qt::LeftButton);
    deliver("2r", {"1"});
    EXPECT_TRUE(g.lblSpellUp->isEnabled());
    EXPECT_TRUE(g.lblSpellDown->isEnabled());
    EXPECT_EQ(g.lstSpells->ListIndex(), 1) << "the selection follows the spell down";
    QTest::mouseClick(g.lblSpellUp, Qt::LeftButton);
    deliver("2r", {"0"});
    EXPECT_EQ(g.lstSpells->ListIndex(), 0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"spelldown 1", "spellup 2"}));
}

TEST_F(SpellPanelTest, RemoveAsksAndEndsABindingInProgress)
{
    auto& g = game();
    ScriptedDialogs dialogs;
    select(2);
    dialogs.expectMessage(kRemoveQuestion, QStringLiteral("Velmora"), platform::MsgResult::No);
    g.lblRemoveSpell_Click();
    EXPECT_FALSE(g.picPlayerSpells->isHidden()) << "No leaves the panel open";
    EXPECT_TRUE(sent().empty());

    // Memorize, then Remove: the emptied slot can no longer be bound by the next function key.
    g.lblSpellMem_Click();
    EXPECT_EQ(HotkeyAssignMode, 1);
    dialogs.expectMessage(kRemoveQuestion, QStringLiteral("Velmora"), platform::MsgResult::Yes);
    g.lblRemoveSpell_Click();
    EXPECT_TRUE(g.picPlayerSpells->isHidden());
    EXPECT_EQ(HotkeyAssignMode, 0);
    HandleGameKey(1, platform::vk::F1 + 2, 0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"removespell 2"}));
    EXPECT_EQ(dialogs.pending(), 0u);

    // An empty slot is named without a question.
    select(6);
    g.lblRemoveSpell_Click();
    EXPECT_EQ(chatLines(), (std::vector<ChatLine>{{"Press F1 to F8 key you wish to assign this spell to.", 10, 7},
                                                  {"You have no spell there!", 12, 7}}));
}

TEST_F(SpellPanelTest, MemorizeBindsTheNextFunctionKeyAndForgetUnbinds)
{
    auto& g = game();
    select(1);
    g.lblSpellMem_Click();
    HandleGameKey(1, platform::vk::F1 + 4, 0);
    EXPECT_EQ(HotkeyAssignMode, 0);
    // Cancel ends the mode: the next function key is an ordinary one again.
    g.lblSpellMem_Click();
    g.lblSpellsCancel_Click();
    EXPECT_EQ(HotkeyAssignMode, 0);
    EXPECT_TRUE(g.picPlayerSpells->isHidden());
    HandleGameKey(1, platform::vk::F1, 0);

    me().SpellHotkey[1] = 5;
    g.lblForgetSpell_Click();
    select(2);
    g.lblForgetSpell_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"hotkey 5 1 1", "hotkey 5 0 1"}));
    EXPECT_EQ(lastOf(chatLines()), (ChatLine{"You have not assigned that spell yet!", 15, 7}));
}

} // namespace
} // namespace velmora::test
