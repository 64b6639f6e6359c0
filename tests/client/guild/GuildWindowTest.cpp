// The guild window's panels, the member list and its selection, the message of the day, the bank and shop
// panels with their dialogs, the experience bar, and the creation and hand-over dialogs.
#include "client/ui/game/modChatCommands.h"
#include "client/ui/game/modSessionUtilities.h"
#include "client/ui/guild/frmCreateGuild.h"
#include "client/ui/guild/frmGuildDeposit.h"
#include "client/ui/guild/frmGuildNewFounder.h"
#include "client/ui/guild/frmGuildNewMOTD.h"
#include "client/ui/guild/frmGuildSellItem.h"
#include "tests/client/guild/GuildFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QGroupBox>
#include <QTimer>

namespace velmora::test {
namespace {

// Fixture that gives every test the same occupied roster, so the rank rules, the seat rows and the
// requests can be checked against known holders before the player is seated by seatMira.
class GuildWindowTest : public GuildTest {
public:
    // Tests call this between table rows to start again. The base reset runs first so these names
    // are written over whatever it leaves, and a row's changes from the previous iteration cannot
    // leak into the next.
    void resetGuild() override
    {
        GuildTest::resetGuild();
        MyGuild.Founder.Name = "Olga";
        MyGuild.General[1].Name = "Gus";
        MyGuild.Commander[1].Name = "Cora";
        MyGuild.Member[1].Name = "Bob";
        // This tax comes back as the label "2.5%" and as slider value 25 in the tax test, which
        // shows the slider counts tenths of a percent.
        MyGuild.Member[1].Tax = 2.5;
        MyGuild.Member[2].Name = "Milo";
        MyGuild.Trainee[1].Name = "Tess";
    }

    // Mira takes the seat of rank `own` (its first seat), or none for -1.
    static void seatMira(int own)
    {
        // For the founder and the general the player replaces the fixture's holder. For commander,
        // member and trainee the player goes into an empty seat (2, 3, 2), so the existing holders
        // stay. List rows are 0-based, so these seats appear as rows 1, 2 and 1 in the selection
        // test. Any value matching no branch, such as -1, leaves the roster as it is.
        if (own == GuildRankFounder)
            MyGuild.Founder.Name = "Mira";
        else if (own == GuildRankGeneral)
            MyGuild.General[1].Name = "Mira";
        else if (own == GuildRankCommander)
            MyGuild.Commander[2].Name = "Mira";
        else if (own == GuildRankMember)
            MyGuild.Member[3].Name = "Mira";
        else if (own == GuildRankTrainee)
            MyGuild.Trainee[2].Name = "Mira";
    }

    // Converts through platform::fromUnicode so label texts compare as narrow std::string values
    // against the literals.
    static std::string text(const QLabel* l) { return platform::fromUnicode(l->text()); }
};

TEST_F(GuildWindowTest, WithoutAGuildOnlyTheEmptyPanelShows)
{
    // An empty guild name is what the window treats as having no guild.
    MyGuild.Name = "";
    auto& w = openGuild();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.picGuildNone->isVisible());
    for (QWidget* p : {w.picMain, w.picMembers, w.picBank, w.picShop})
        EXPECT_TRUE(p->isHidden());
    // Every tab label on the empty panel must be disabled and show the forbidden cursor, so no
    // other panel can be reached from it.
    for (auto* l : w.picGuildNone->findChildren<platform::ClickLabel*>(QStringLiteral("lblTabNone"))) {
        EXPECT_FALSE(l->isEnabled());
        EXPECT_EQ(l->cursor().shape(), Qt::ForbiddenCursor);
    }
    // The close click must unload the form, not only hide it, which isLoaded checks.
    w.lblClose[4].onClick();
    EXPECT_FALSE(platform::forms::isLoaded<frmGuild>());
}

TEST_F(GuildWindowTest, TheEmptyPanelGivesWayOnceThePlayerHasAGuildAndBack)
{
    // Lists the visible panels by object name, so an expected list of exactly one name also proves
    // the other four are hidden.
    const auto shownPanels = [](frmGuild& w) {
        std::vector<std::string> shown;
        for (QWidget* p : {w.picMain, w.picBank, w.picShop, w.picGuildNone, w.picMembers})
            if (p->isVisible())
                shown.push_back(p->objectName().toStdString());
        return shown;
    };
    MyGuild.Name = "";
    auto& w = openGuild();
    ASSERT_EQ(shownPanels(w), std::vector<std::string>{"picGuildNone"});

    // Joining or founding while the window is open: the guild's name arrives and the main panel shows.
    deliver("1d", {"Iron Wolves", "IW"});
    EXPECT_EQ(shownPanels(w), std::vector<std::string>{"picMain"});
    EXPECT_EQ(text(w.lblGuildName), "Iron Wolves");

    // Leaving with the member panel in front, then opening again: only the empty panel.
    w.lblMembers[0].onClick();
    ASSERT_EQ(shownPanels(w), std::vector<std::string>{"picMembers"});
    // "1j" hides the window even while the member panel is in front. The reopening below must then
    // pick the empty panel, not the last panel shown.
    deliver("1j");
    EXPECT_FALSE(w.isVisible());
    openGuild();
    EXPECT_EQ(shownPanels(w), std::vector<std::string>{"picGuildNone"});

    // The session ends with the window hidden; the next character has a guild.
    UnloadGameWindows();
    resetGuild();
    openGuild();
    EXPECT_EQ(shownPanels(w), std::vector<std::string>{"picMain"});
}

TEST_F(GuildWindowTest, TheMainPanelShowsTheGuildAndTheControlsOfTheOwnRank)
{
    MyGuild.Motd = " Raid at nine ";
    MyGuild.Level = 10;
    MyGuild.Exp = "250";
    MyGuild.NextExp = "1000";
    struct Row {
        int own;
        bool tabsEnabled;
        bool invite;
        bool change;
    };
    // Founder and general get everything. A commander may change the message but has the bank and
    // shop tabs disabled. Members and trainees keep the tabs but can neither invite nor change the
    // message.
    const Row rows[] = {
        {GuildRankFounder, true, true, true},   {GuildRankGeneral, true, true, true},
        {GuildRankCommander, false, false, true}, {GuildRankMember, true, false, false},
        {GuildRankTrainee, true, false, false},
    };
    for (const Row& row : rows) {
        // Each row starts from a fresh roster and a freshly loaded form (see the unload at the end
        // of the loop), so one row's seat cannot decide the next row's controls.
        resetGuild();
        MyGuild.Motd = " Raid at nine ";
        MyGuild.Exp = "250";
        MyGuild.NextExp = "1000";
        seatMira(row.own);
        auto& w = openGuild();
        EXPECT_TRUE(w.picMain->isVisible());
        EXPECT_EQ(text(w.lblGuildName), "Iron Wolves");
        EXPECT_EQ(text(w.lblGuildHyph), "IW");
        EXPECT_EQ(text(w.lblGuildLevel), "10");
        EXPECT_EQ(text(w.lblGuildExp), "250 / 1000");
        // 250 of 1000 is a quarter, so the inner bar must be a quarter of the outer width.
        EXPECT_EQ(w.picExpIn->width(), w.picExpOut->width() / 4);
        // On opening, the main panel shows the message trimmed of its outer spaces.
        EXPECT_EQ(platform::fromUnicode(w.txtGuildMOTD->Text()), "Raid at nine");
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(w.lblBank[i].isEnabled(), row.tabsEnabled) << row.own;
            EXPECT_EQ(w.lblShop[i].cursor().shape(), row.tabsEnabled ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
        }
        EXPECT_EQ(w.txtNewPlayer->isVisible(), row.invite) << row.own;
        EXPECT_EQ(w.lblSetGuildMOTD->isVisible(), row.change) << row.own;
        // Unloading makes the next row's openGuild build the controls again for the new rank.
        platform::forms::unload<frmGuild>();
    }
}

TEST_F(GuildWindowTest, MessageOfTheDayInvitationAndQuitting)
{
    MyGuild.Motd = " Raid at nine ";
    seatMira(GuildRankGeneral);
    auto& w = openGuild();
    // The refresh shows the stored message as it is, with its spaces, unlike the trimmed text
    // shown on opening.
    w.lblrefreshMOTD_Click();
    EXPECT_EQ(platform::fromUnicode(w.txtGuildMOTD->Text()), " Raid at nine ");

    // Queued before the click so it runs from the event loop while the dialog opened by the click
    // is showing. The dialog starts with the untrimmed message, and OK sends it trimmed, which the
    // check after the click reads.
    QTimer::singleShot(0, [] {
        auto& d = platform::forms::get<frmGuildNewMOTD>();
        EXPECT_EQ(d.txtGuildMOTD->maxLength(), 255);
        EXPECT_EQ(platform::fromUnicode(d.txtGuildMOTD->Text()), " Raid at nine ");
        d.cmdOk_Click();
    });
    w.lblSetGuildMOTD_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"newguildmotd Raid at nine"});

    w.txtNewPlayer->setFocus();
    // The box keeps the typed spaces, but Return sends the name trimmed.
    QTest::keyClicks(w.txtNewPlayer, QStringLiteral(" Ann "));
    QTest::keyClick(w.txtNewPlayer, Qt::Key_Return);
    EXPECT_EQ(w.txtNewPlayer->maxLength(), 20);
    EXPECT_EQ(platform::fromUnicode(w.txtNewPlayer->Text()), " Ann ");
    EXPECT_EQ(sent(), std::vector<std::string>{"inviteplayerguild Ann"});

    // The confirmation is answered with Ok. A non-founder's quit sends "quitguild none 0" and
    // unloads the window, while the founder's route goes through the hand-over dialog instead.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Are you sure you wish to quit this guild?"), QStringLiteral("Velmora"),
                          platform::MsgResult::Ok);
    w.lblQuitGuild_Click();
    EXPECT_FALSE(platform::forms::isLoaded<frmGuild>());
    EXPECT_EQ(sent(), std::vector<std::string>{"quitguild none 0"});
}

TEST_F(GuildWindowTest, TheMemberListHoldsTheOpenSeatsOfTheLevel)
{
    seatMira(GuildRankFounder);
    struct Case {
        int level;
        int rows;
        bool scroll;
    };
    // Level to visible rows: 4 gives 5, 10 gives 10, 15 gives 15, and 25 is capped at the 20 row
    // labels. Only the 15- and 20-row cases need the scrollbar.
    const Case cases[] = {{4, 5, false}, {10, 10, false}, {15, 15, true}, {25, 20, true}};
    for (const Case& c : cases) {
        MyGuild.Level = c.level;
        auto& w = openGuild();
        w.lblMembers_Click();
        int shown = 0;
        for (int i = 0; i < 20; ++i)
            shown += w.lblGuildMember[i].isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.rows) << c.level;
        EXPECT_EQ(w.scrlMembers->isVisible(), c.scroll) << c.level;
        // The last open row lies inside the box.
        const QWidget& last = w.lblGuildMember[c.rows - 1];
        EXPECT_LE(last.y() + last.height(), w.picMembersBox->height()) << c.level;
        if (c.scroll) {
            // Scrolled fully down, the box's bottom must meet the border's bottom, so the scroll
            // range is neither short nor too long.
            w.scrlMembers->setValue(w.scrlMembers->maximum());
            EXPECT_EQ(w.picMembersBox->y() + w.picMembersBox->height(), w.picMembersBoxBorder->height()) << c.level;
        }
    }
    // A level reached while the window stays loaded: the next opening shows every seat.
    MyGuild.Level = 24;
    openGuild().lblClose[0].onClick();
    auto& w = openGuild();
    w.hide();
    MyGuild.Level = 25;
    MyGuild.Member[20].Name = "Last";
    openGuild();
    w.lblMembers_Click();
    w.scrlMembers->setValue(w.scrlMembers->maximum());
    EXPECT_TRUE(w.lblGuildMember[19].isVisible());
    EXPECT_EQ(text(&w.lblGuildMember[19]), "Last");

    // The level rises while the window is open: the server's next roster shows every seat, inside the box.
    platform::forms::unload<frmGuild>();
    MyGuild.Level = 10;
    auto& open = openGuild();
    open.lblMembers_Click();
    EXPECT_FALSE(open.scrlMembers->isVisible());
    EXPECT_FALSE(open.lblGuildMemberMOTD[19].isVisible()) << "no right mark beyond the open seats";
    // "3h" carries level, experience and next experience (compare the experience test, where "8"
    // becomes the level label). This one raises the level to 25 while the member panel is open.
    deliver("3h", {"25", "0", "1"});
    // The roster lists name-and-value pairs for the leading seats, three fields for each of the 20
    // member seats, and pairs for five trainee seats. M1 to M20 fill every member row, so row 19
    // must now show, with its right mark and scrollbar.
    std::vector<std::string> roster{"Mira", "0", "Gus", "0", "Cora", "0", "", "0"};
    for (int k = 1; k <= 20; ++k)
        roster.insert(roster.end(), {"M" + std::to_string(k), "0", "0"});
    for (int k = 1; k <= 5; ++k)
        roster.insert(roster.end(), {"", "0"});
    deliver("1e", roster);
    EXPECT_TRUE(open.scrlMembers->isVisible());
    EXPECT_EQ(text(&open.lblGuildMember[19]), "M20");
    EXPECT_TRUE(open.lblGuildMemberMOTD[19].isVisible());
    EXPECT_LE(open.lblGuildMember[19].y() + open.lblGuildMember[19].height(), open.picMembersBox->height());
}

TEST_F(GuildWindowTest, TheSelectionFollowsTheViewersRank)
{
    // Visible controls as "chk promote remove demote exp", "-" for no selection (frame hidden).
    struct Row {
        int own;
        int rank;
        int index;
        const char* controls;
    };
    // Each row seats the player at own, then clicks the given 0-based row of the given rank. For
    // example, a general viewing a member sees all five controls, a commander viewing a member
    // sees only the right box and demote, and the player's own seat shows only the experience
    // control. A "-" row means the click selects nothing.
    const Row rows[] = {
        {GuildRankMember, GuildRankTrainee, 0, "-"},
        {GuildRankCommander, GuildRankTrainee, 0, "01000"},
        {GuildRankGeneral, GuildRankTrainee, 0, "01101"},
        {GuildRankMember, GuildRankMember, 2, "00001"},   // self
        {GuildRankMember, GuildRankMember, 0, "-"},
        {GuildRankCommander, GuildRankMember, 0, "10010"},
        {GuildRankGeneral, GuildRankMember, 0, "11111"},
        {GuildRankCommander, GuildRankCommander, 1, "00001"}, // self
        {GuildRankCommander, GuildRankCommander, 0, "-"},
        {GuildRankGeneral, GuildRankCommander, 0, "01111"},
        {GuildRankGeneral, GuildRankGeneral, 0, "00111"}, // self
        {GuildRankFounder, GuildRankGeneral, 0, "00111"},
        {GuildRankCommander, GuildRankGeneral, 0, "-"},
        {GuildRankFounder, GuildRankFounder, 0, "00001"},
        {GuildRankGeneral, GuildRankFounder, 0, "-"},
    };
    for (const Row& row : rows) {
        resetGuild();
        seatMira(row.own);
        auto& w = openGuild();
        w.lblMembers_Click();
        w.seat_Click(row.index, row.rank);
        SeatLabel* l = w.seatLabel(row.index, row.rank);
        const std::string what = "own " + std::to_string(row.own) + " seat " + std::to_string(row.rank);
        // Without a selection the frame stays hidden and the label keeps the system window colour.
        // With one, the label takes the selection colour and GuildSeatSelection records the rank
        // and row.
        if (std::string(row.controls) == "-") {
            EXPECT_TRUE(w.frmMemberInfo->isHidden()) << what;
            EXPECT_EQ(l->BackColor, platform::kSystemWindow) << what;
        } else {
            EXPECT_TRUE(w.frmMemberInfo->isVisible()) << what;
            EXPECT_EQ(l->BackColor, w.getSelColor()) << what;
            const QWidget* controls[] = {w.chkMemberMOTD, w.lblGuildPromote, w.lblGuildRemove, w.lblGuildDemote,
                                         w.picSetExp};
            std::string shown;
            for (const QWidget* c : controls)
                shown += c->isVisible() ? '1' : '0';
            EXPECT_EQ(shown, row.controls) << what;
            EXPECT_EQ(GuildSeatSelection.SelectedSeatRank, row.rank) << what;
            EXPECT_EQ(GuildSeatSelection.SelectedSeatIndex, row.index) << what;
            // Clicking the selected name again only hides the frame.
            w.seat_Click(row.index, row.rank);
            EXPECT_TRUE(w.frmMemberInfo->isHidden()) << what;
            EXPECT_EQ(l->BackColor, platform::kSystemWindow) << what;
        }
        platform::forms::unload<frmGuild>();
    }
}

TEST_F(GuildWindowTest, TaxRightLockAndRequestsOnTheSelectedSeat)
{
    seatMira(GuildRankFounder);
    // Players 2 to 4 are online under these names. The marks match whole names, so a longer name
    // that begins with a member's name does not make that member online.
    AssignPlayerName(2, "Bobby");
    AssignPlayerName(3, "Bob");
    AssignPlayerName(4, "Milo");
    auto& w = openGuild();
    w.lblMembers_Click();
    // Online marks by the exact name: Bob is online although Bobby comes first; an empty seat has no mark.
    EXPECT_EQ(w.imgMemberOnline[0].picture(), w.picOnline->picture());
    // Row 3 is an empty member seat, so it has no mark at all rather than the offline picture.
    EXPECT_TRUE(w.imgMemberOnline[3].isHidden());
    EXPECT_EQ(w.imgCommanderOnline[0].picture(), w.picOffline->picture());
    EXPECT_EQ(text(&w.lblGuildMemberTax[0]), "2.5%");

    w.seat_Click(0, GuildRankMember);
    EXPECT_EQ(w.scrlTax->value(), 25);
    EXPECT_EQ(text(w.lblTax), "2.5%");
    EXPECT_EQ(sent(), std::vector<std::string>{}); // showing the values sends nothing
    // Slider value 3 is sent as 0.3 and 1000 as 100, both in tenths of a percent. The request
    // names the member, not the seat.
    w.scrlTax->setValue(3);
    w.cmdUpdateMember_Click();
    w.scrlTax->setValue(1000);
    w.cmdUpdateMember_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"guildmembertax Bob 0.3", "guildmembertax Bob 100"}));

    // The right's box: one change, then locked for two ticks.
    w.chkMemberMOTD->click();
    EXPECT_EQ(sent(), std::vector<std::string>{"memberchangemotd 1 1"});
    EXPECT_FALSE(w.chkMemberMOTD->isEnabled());
    EXPECT_TRUE(w.tmrMemberMOTD->Enabled());
    w.tmrMemberMOTD_Timer();
    EXPECT_FALSE(w.chkMemberMOTD->isEnabled());
    w.tmrMemberMOTD_Timer();
    EXPECT_TRUE(w.chkMemberMOTD->isEnabled());
    EXPECT_FALSE(w.tmrMemberMOTD->Enabled());
    // "1r" turns the right on for member seat 1, and its row shows the cp1252 code 254 converted
    // to Unicode as the mark.
    deliver("1r", {"1", "1"});
    EXPECT_EQ(w.lblGuildMemberMOTD[0].text(), QString(QChar(platform::cp1252ToUnicode(254))));

    // Promote, and the server's refresh selects Bob again in his new seat.
    w.lblGuildPromote_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"promoteguild 1 1"});
    // Each "3f" carries rank, seat, name and tax. The first empties member seat 1 and the second
    // fills commander seat 2 with the same name, and the selection follows the name to commander
    // row 1.
    deliver("3f", {"1", "1", "", "0"});
    deliver("3f", {"2", "2", "Bob", "2.5"});
    EXPECT_EQ(w.lblGuildCommander[1].BackColor, w.getSelColor());
    EXPECT_EQ(GuildSeatSelection.SelectedSeatRank, GuildRankCommander);
    EXPECT_EQ(GuildSeatSelection.SelectedSeatIndex, 1);
    // The vacated row must drop its name, online mark and right mark together.
    EXPECT_TRUE(text(&w.lblGuildMember[0]).empty());
    EXPECT_TRUE(w.imgMemberOnline[0].isHidden());
    EXPECT_TRUE(w.lblGuildMemberMOTD[0].text().isEmpty());

    // Remove after Yes: the following refreshes leave the list unselected.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Are you sure you wish to remove Bob from the guild?"),
                          QStringLiteral("Velmora"), platform::MsgResult::Yes);
    // After Yes the request names the commander seat the member now holds. The emptying "3f" and
    // the roster "3e" that follow must leave nothing selected, with rank 0 in the shared
    // selection.
    w.lblGuildRemove_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"removeguildmember 2 2"});
    deliver("3f", {"2", "2", "", "0"});
    deliver("3e", {"Mira", "0"});
    EXPECT_TRUE(w.frmMemberInfo->isHidden());
    EXPECT_EQ(GuildSeatSelection.SelectedSeatRank, 0);

    // A selected seat that the server empties without any request: no blank selected strip stays.
    w.seat_Click(1, GuildRankMember);
    ASSERT_EQ(w.lblGuildMember[1].BackColor, w.getSelColor());
    deliver("3f", {"1", "2", "", "0"});
    EXPECT_NE(w.lblGuildMember[1].BackColor, w.getSelColor());
    EXPECT_TRUE(w.frmMemberInfo->isHidden());
}

TEST_F(GuildWindowTest, TheExperienceBar)
{
    struct Case {
        std::string exp;
        std::string next;
        int fill; // out of 441
    };
    // Digit strings longer than any integer type: "1" + z20k has 20,000 digits and mib is 2^20
    // zeros.
    const std::string z20k(19999, '0');
    const std::string mib(1 << 20, '0');
    // The fill is the floor of exp × width / next, clamped to 0..441. It is 0 when next is zero,
    // empty or not all digits. Worked examples: 3/6 gives 220.5, so 220; 1e20000/1e20002 gives
    // 4.41, so 4; 20,000 nines over 1e20000 is just under 441, so 440; 1/3 gives 147. Values above
    // next fill 441, and leading zeros, as in the last case, do not change the value.
    const Case cases[] = {
        {"0", "1000", 0},           {"1000", "1000", 441},       {"3000000000", "6000000000", 220},
        {"3", "6", 220},            {"500", "0", 0},             {"500", "", 0},
        {"500", "12x", 0},          {"2000", "1000", 441},       {"9000000000", "6000000000", 441},
        // Values of any length: 20,000 digits and a mebibyte.
        {"3" + z20k, "6" + z20k, 220},
        {std::string(20000, '9'), "1" + z20k + "0", 440},
        {"1" + z20k, "1" + z20k + "00", 4},
        {"1" + z20k, "1" + z20k + "000000000000", 0},
        {std::string(1 << 20, '9'), "1" + mib, 440},
        {"1" + mib, "3" + mib, 147},
        {"2" + mib, "2" + mib, 441},
        {std::string(1 << 20, '7'), "5", 441},
        {"5", std::string(1 << 20, '9'), 0},
        {mib + "3000000000", "6000000000", 220},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuildExpFillWidth(c.exp, c.next, 441), c.fill) << c.exp.size() << " / " << c.next.size() << " digits";

    // "3h" with such values while the window is shown: the bar a third; the label holds the start of the text,
    // which is all its one line can show, so it looks as it would with the whole text.
    auto& w = openGuild();
    // Level 7 with a third of the way done: the bar must be a third of the outer width even for
    // 20,000-digit values.
    deliver("3h", {"7", "1" + z20k, "3" + z20k});
    EXPECT_EQ(w.picExpIn->width(), w.picExpOut->width() / 3);
    // The label keeps only a start of the text shorter than 20,000 characters. The grab comparison
    // shows it paints exactly as the full text would.
    const QString shown = w.lblGuildExp->text();
    EXPECT_LT(shown.size(), 20000);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("10000000000")));
    const QImage cut = w.lblGuildExp->grab().toImage();
    w.lblGuildExp->setText(QString::fromLatin1("1" + z20k + " / 3" + z20k));
    EXPECT_EQ(cut, w.lblGuildExp->grab().toImage());
    // A mebibyte-long pair with the same start leaves the label text unchanged, while the bar and
    // the level still update.
    deliver("3h", {"8", "1" + mib, "3" + mib});
    EXPECT_EQ(w.picExpIn->width(), w.picExpOut->width() / 3);
    EXPECT_EQ(w.lblGuildExp->text(), shown);
    EXPECT_EQ(text(w.lblGuildLevel), "8");
}

TEST_F(GuildWindowTest, BankPanelListsMovesAndTheRoomTest)
{
    // Gold and Potion are counted kinds whose amounts show in brackets. Sword and Boots carry a
    // durability maximum.
    define(1, "Gold", 12);
    define(2, "Potion", 5);
    define(3, "Sword", 1, 1, 60);
    define(4, "Boots", 22, 1, 10);
    put(1, 1, 250);
    put(2, 3, 0, 40);
    put(3, 4, 0, 5);
    me().WeaponSlot = 2;
    me().BootsSlot = 3;
    // Bank slot 1 holds a counted item with amount 0, slot 2 a single sword, and slot 3 item 2001.
    // Slots 3 and 4 both show "<n/a>".
    bank(1, 2, 0, 0);
    bank(2, 3, 1, 40);
    bank(3, 2001, 1, 0);
    seatMira(GuildRankMember);
    auto& w = openGuild();
    const std::vector<std::string> bank = linesOf(w.lstBank);
    ASSERT_EQ(bank.size(), 100u);
    EXPECT_EQ(std::vector<std::string>(bank.begin(), bank.begin() + 4),
              (std::vector<std::string>{"1: Potion (0)", "2: Sword", "3: <n/a>", "4: <n/a>"}));
    const std::vector<std::string> inv = linesOf(w.lstInv);
    EXPECT_EQ(std::vector<std::string>(inv.begin(), inv.begin() + 3),
              (std::vector<std::string>{"1: Gold (250)", "2: Sword (worn)", "3: Boots"}));

    // Outside a guild room the bank tab shows the message and the main panel stays. Setting
    // CurrentMap.Guild lets the second click through.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("You must be in a guild room to use that feature!"), QStringLiteral("Velmora"),
                          platform::MsgResult::Ok);
    w.lblBank[1].onClick();
    EXPECT_TRUE(w.picMain->isVisible());
    CurrentMap.Guild = 1;
    w.lblBank[1].onClick();
    EXPECT_TRUE(w.picBank->isVisible());

    // A counted deposit: +1000 over 250 stays at 250.
    w.lstInv->setListIndex(0);
    // The steps clamp the amount: -1000 from the start stops at 1, and +1000 stops at the 250
    // held. So OK sends "guildstoreitem 1 250".
    QTimer::singleShot(0, [] {
        auto& d = platform::forms::get<frmGuildDeposit>();
        EXPECT_EQ(d.Caption(), QStringLiteral("Velmora (Guild Bank Deposit)"));
        d.cmdStep_Click(-1000);
        EXPECT_EQ(d.BankAmount, 1);
        d.cmdStep_Click(1000);
        EXPECT_EQ(platform::fromUnicode(d.lblAmmount->text()), "250/250");
        d.cmdOk_Click();
    });
    w.lblBankStore_Click();
    // A counted slot of amount 0 sends 1; a single item goes at once.
    w.lstBank->setListIndex(0);
    // Taking from the counted bank slot with amount 0 still goes through the dialog and sends 1.
    // The single sword in the next slot is taken without a dialog.
    QTimer::singleShot(0, [] { platform::forms::get<frmGuildDeposit>().cmdOk_Click(); });
    w.lblBankTake_Click();
    w.lstBank->setListIndex(1);
    w.lblBankTake_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"guildstoreitem 1 250", "guildtakeitem 1 1", "guildtakeitem 2 1"}));

    // The slot emptied while the dialog was open: nothing is sent.
    w.lstInv->setListIndex(0);
    // The inventory slot is emptied while the dialog is open, so OK sends nothing.
    QTimer::singleShot(0, [this] {
        put(1, 0);
        platform::forms::get<frmGuildDeposit>().cmdOk_Click();
    });
    w.lblBankStore_Click();
    // A typed amount beyond the limit is refused and the dialog stays.
    put(1, 1, 250);
    dialogs.expectMessage(QStringLiteral("Invalid gold ammount!"), QStringLiteral("Velmora"), platform::MsgResult::Ok);
    // The first typed amount is refused with the message and leaves the dialog open. 99.5 is then
    // sent rounded to 100, and pending() shows every scripted message was used.
    QTimer::singleShot(0, [] {
        auto& d = platform::forms::get<frmGuildDeposit>();
        d.optDropCust->click();
        d.txtGoldDrop->setText(QStringLiteral("2147366919"));
        d.cmdOk_Click();
        EXPECT_FALSE(d.isUnloaded());
        d.txtGoldDrop->setText(QStringLiteral("99.5"));
        d.cmdOk_Click();
    });
    w.lblBankStore_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"guildstoreitem 1 100"});
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(GuildWindowTest, SaleLinesAndTheShopPanel)
{
    define(1, "Gold", 12);
    define(3, "Sword", 1, 1, 60);
    define(4, "Staff", 26, 1, 30);
    define(5, "Ring", 21);
    define(6, "Potion", 5);
    struct Case {
        GuildTradeSlot slot;
        const char* own;
        const char* buy;
    };
    // For the seller an empty slot reads "Empty Slot", for the buyer just the number. Durable
    // items show "dur" (type 1) or "chrg" (type 26) against their maximum, other items their
    // amount.
    const Case cases[] = {
        {{0, 0, 0, 0}, "Empty Slot", "4: "},
        {{3, 1, 45, 300}, "4: A Sword (dur 45/60) for 300 Gold", "4: A Sword (dur 45/60) for 300 Gold"},
        {{4, 1, 12, 90}, "4: A Staff (chrg 12/30) for 90 Gold", "4: A Staff (chrg 12/30) for 90 Gold"},
        {{5, 1, 0, 50}, "4: 1 Ring for 50 Gold", "4: 1 Ring for 50 Gold"},
        {{6, 20, 0, 5}, "4: 20 Potion for 5 Gold", "4: 20 Potion for 5 Gold"},
        {{2001, 1, 0, 5}, "4: <n/a>", "4: <n/a>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuildSaleLine(4, c.slot.Item, c.slot.Value, c.slot.Dur, c.slot.Price, false), c.own);
        EXPECT_EQ(GuildSaleLine(4, c.slot.Item, c.slot.Value, c.slot.Dur, c.slot.Price, true), c.buy);
    }

    put(1, 1, 250);
    put(2, 3, 0, 45);
    seatMira(GuildRankGeneral);
    CurrentMap.Guild = 1;
    auto& w = openGuild();
    w.lblShop[1].onClick();
    EXPECT_TRUE(w.picShop->isVisible());
    EXPECT_EQ(linesOf(w.lstGuildTrade).size(), 20u);
    // Slots are numbered from 1, so list index 0 sends slot 1 even when that line is empty.
    w.lblShopRemove_Click(); // the empty first line still names slot 1
    EXPECT_EQ(sent(), std::vector<std::string>{"guildshopremoveitem 1"});

    // Two refusals are scripted: one for the empty price and one for 2147483648, which is 2^31 and
    // above the signed 32-bit maximum.
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Invalid value!"), QStringLiteral("Velmora"), platform::MsgResult::Ok);
    dialogs.expectMessage(QStringLiteral("Invalid value!"), QStringLiteral("Velmora"), platform::MsgResult::Ok);
    QTimer::singleShot(0, [] {
        auto& d = platform::forms::get<frmGuildSellItem>();
        EXPECT_EQ(d.cmbItemGive->ListCount(), 100);
        EXPECT_TRUE(d.txtItemGiveValue->isVisible()); // gold is counted
        EXPECT_EQ(platform::fromUnicode(d.lblOutOf->text()), "/250");
        // Typing takes digits and Backspace only.
        d.txtItemGiveValue->setFocus();
        d.txtItemGiveValue->selectAll();
        // Letters are dropped, so "5a0x" gives "50". Backspace leaves "5", and the final "0" gives
        // "50" again.
        QTest::keyClicks(d.txtItemGiveValue, QStringLiteral("5a0x"));
        QTest::keyClick(d.txtItemGiveValue, Qt::Key_Backspace);
        QTest::keyClicks(d.txtItemGiveValue, QStringLiteral("0"));
        EXPECT_EQ(d.txtItemGiveValue->Text(), QStringLiteral("50"));
        d.txtItemGetValue->setText(QString());
        d.cmdOk_Click(); // an empty price: refused, the dialog stays
        EXPECT_FALSE(d.isUnloaded());
        d.txtItemGetValue->setText(QStringLiteral("2147483648")); // beyond a 32-bit amount: refused as well
        d.cmdOk_Click();
        EXPECT_FALSE(d.isUnloaded());
        // A sword after 50 typed for the gold: sold one.
        d.cmbItemGive->setListIndex(1);
        EXPECT_TRUE(d.txtItemGiveValue->isHidden());
        d.txtItemGetValue->setText(QStringLiteral("700"));
        d.cmdOk_Click();
    });
    w.lblShopSell_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"guildsellitem 2 1 700"});
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(GuildWindowTest, CreationChecksTheTextsInOrder)
{
    struct Case {
        const char* name;
        const char* acronym;
        const char* refusal;
    };
    // The checks run in order: name characters, acronym characters, name language, acronym
    // language. A name that fails the language check is reported after a non-ASCII byte in the
    // acronym. An empty result means accepted.
    const Case cases[] = {
        {"Caf\xe9", "b!tch", "Please only use letters and numbers in your guild name."},
        {"Wolves", "W\xe9", "Please only use letters and numbers in your guild acronym."},
        {"Shitty", "\xe9", "Please only use letters and numbers in your guild acronym."},
        {"Shitty", "AB", "That name contains inappropriate language!"},
        {"Wolves", "a$$", "That acronym contains inappropriate language!"},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::fromUnicode(CreateGuildRefusal(c.name, c.acronym)), c.refusal) << c.name;

    // "1c" opens the creation dialog with limits of 30 and 4 characters. OK sends exactly one
    // request and unloads the dialog.
    deliver("1c", {"4711"});
    auto& d = platform::forms::get<frmCreateGuild>();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.txtName->maxLength(), 30);
    EXPECT_EQ(d.txtHyph->maxLength(), 4);
    d.txtName->setText(QStringLiteral("Iron Wolves "));
    d.txtHyph->setText(QStringLiteral("IW"));
    d.cmdOk_Click();
    EXPECT_FALSE(platform::forms::isLoaded<frmCreateGuild>());
    const std::vector<ProtocolMessage> requests = sentSince(server_);
    ASSERT_EQ(requests.size(), 1u);
}

TEST_F(GuildWindowTest, TheFounderHandsTheGuildOverOrDeletesIt)
{
    seatMira(GuildRankFounder);
    // Level 9 opens only commander seat 1, so the holder of seat 2 is not offered. The first list
    // holds the delete entry and one commander.
    MyGuild.Level = 9; // one commander seat open
    MyGuild.Commander[2].Name = "Hidden";
    auto& w = openGuild();
    // OK stays disabled until an option and a name are chosen. Handing over sends "quitguild" with
    // the new founder's name and 0, and unloads the window.
    QTimer::singleShot(0, [] {
        auto& d = platform::forms::get<frmGuildNewFounder>();
        EXPECT_FALSE(d.cmdOk->isEnabled());
        EXPECT_EQ(d.cmbNewLeader[1].ListCount(), 2); // "n/a (delete)" and Cora
        EXPECT_EQ(d.cmbNewLeader[2].List(1), QStringLiteral("Bob"));
        d.optNewLeader[1].click();
        d.cmbNewLeader[1].setListIndex(1);
        EXPECT_TRUE(d.cmdOk->isEnabled());
        d.cmdOk_Click();
    });
    w.lblQuitGuild_Click();
    EXPECT_FALSE(platform::forms::isLoaded<frmGuild>());
    EXPECT_EQ(sent(), std::vector<std::string>{"quitguild Cora 0"});

    // OK with "n/a (delete)" showing asks the delete question; Cancel still closes both windows.
    auto& again = openGuild();
    ScriptedDialogs dialogs;
    dialogs.expectMessage(
        QStringLiteral("Are you sure you wish to completely delete this guild? This action cannot be undone!"),
        QStringLiteral("Velmora"), platform::MsgResult::Cancel);
    // Choosing a name, then switching back to option 0, leaves the delete entry in force, so OK
    // asks the delete question. Cancel still unloads both forms and sends nothing.
    QTimer::singleShot(0, [] {
        auto& d = platform::forms::get<frmGuildNewFounder>();
        d.optNewLeader[1].click();
        d.cmbNewLeader[1].setListIndex(1);
        d.optNewLeader[0].click();
        d.cmdOk_Click();
    });
    again.lblQuitGuild_Click();
    EXPECT_FALSE(platform::forms::isLoaded<frmGuild>());
    EXPECT_FALSE(platform::forms::isLoaded<frmGuildNewFounder>());
    EXPECT_EQ(sent(), std::vector<std::string>{});

    // "/quitguild" of the founder opens the same dialog; Delete Guild after OK.
    dialogs.expectMessage(
        QStringLiteral("Are you sure you wish to completely delete this guild? This action cannot be undone!"),
        QStringLiteral("Velmora"), platform::MsgResult::Ok);
    // The founder's "/quitguild" opens the same hand-over dialog. Delete Guild confirmed with OK
    // sends "quitguild none 1".
    QTimer::singleShot(0, [] { platform::forms::get<frmGuildNewFounder>().cmdDeleteGuild_Click(); });
    RunPlayerChatCommand("/quitguild");
    EXPECT_EQ(sent(), std::vector<std::string>{"quitguild none 1"});
}

TEST_F(GuildWindowTest, LeavingTheMapAndTheSessionCloseTheGuildWindows)
{
    seatMira(GuildRankMember);
    auto& w = openGuild();
    // Ending the session only hides the guild window and keeps it loaded. Closing the interaction
    // windows unloads it.
    UnloadGameWindows();
    EXPECT_TRUE(w.isHidden());
    EXPECT_FALSE(w.isUnloaded());
    w.show();
    CloseInteractionWindows();
    EXPECT_FALSE(platform::forms::isLoaded<frmGuild>());
}

} // namespace
} // namespace velmora::test
