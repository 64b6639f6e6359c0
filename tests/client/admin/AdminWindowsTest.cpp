// The staff windows: the admin panel's loading, search, requests and checks; the ban list's search, lifting and
// wiping; the ban expiry; renaming; the admin settings and the raw message senders; a player's inventory views and
// duplicate report; the map list; the NPC list and viewer.
#include "client/admin/frmAdminDataTester.h"
#include "client/admin/frmAdminList.h"
#include "client/admin/frmAdminPlayerInfo.h"
#include "client/admin/frmAdminSettings.h"
#include "client/admin/frmBanTime.h"
#include "client/admin/frmChangeName.h"
#include "client/admin/frmMapReport.h"
#include "client/admin/frmNPCList.h"
#include "client/admin/frmNPCViewer.h"
#include "client/core/modGameLogic.h"
#include "client/core/modMusic.h"
#include "client/net/modClientTCP.h"
#include "client/records/BankRecords.h"
#include "tests/client/admin/AdminFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTest>

namespace velmora::test {
namespace {

// Adds helpers for the staff windows on top of AdminTest. Each helper reaches a window through the
// form registry, which creates the window when it is missing.
class AdminWindowsTest : public AdminTest {
public:
    static frmAdminPanel& panel() { return platform::forms::get<frmAdminPanel>(); }

    // The panel shown and its loading run to the end.
    static frmAdminPanel& loadedPanel()
    {
        ShowAdminPanel();
        // Loading runs on the panel's timer. The wait allows up to twenty seconds for every list
        // to fill, and EXPECT lets the test go on if it times out.
        EXPECT_TRUE(QTest::qWaitFor([] { return !panel().isLoading(); }, 20000));
        return panel();
    }

    // Queues an Ok answer for a message box with this text and the caption "Velmora". It must be
    // called before the click that shows the box, and it returns the same text.
    static QString exclamation(ScriptedDialogs& dialogs, const char* text)
    {
        dialogs.expectMessage(QString::fromLatin1(text), QStringLiteral("Velmora"), platform::MsgResult::Ok);
        return QString::fromLatin1(text);
    }
};

TEST_F(AdminWindowsTest, PanelLoadsEveryListBehindItsCoverAndWaitsWhileHidden)
{
    // The names are set before the panel is shown so that its rows are built from them. The
    // weather name carries blanks to check trimming.
    Npcs[1].Name = "Rat";
    WeatherGroups[2].Name = "  Storm ";
    GuildList[1].Name = "Knights";
    ShowAdminPanel();
    EXPECT_TRUE(panel().isLoading());
    EXPECT_TRUE(panel().tmrLoad->Enabled());
    panel().hide();
    // Gives the load timer time to run. The empty list that follows shows that loading paused
    // while the panel was hidden.
    QTest::qWait(100);
    EXPECT_TRUE(panel().isLoading()); // waits while hidden
    EXPECT_EQ(panel().lstIndex[5]->ListCount(), 0);
    panel().show();
    ASSERT_TRUE(QTest::qWaitFor([] { return !panel().isLoading(); }, 20000));
    EXPECT_FALSE(panel().tmrLoad->Enabled());
    // Each tab's list holds exactly AdminListRange rows of its kind, named or not. Together they
    // make 5255 rows.
    for (int k = 0; k < AdminListKindCount; ++k)
        EXPECT_EQ(panel().lstIndex[std::size_t(k)]->ListCount(), AdminListRange(AdminListKind(k))) << k;
    EXPECT_EQ(AdminListRowTotal(), 5255);
    EXPECT_EQ(panel().lstIndex[0]->List(0), QStringLiteral("1: Rat"));
    EXPECT_EQ(panel().lstIndex[0]->List(2), QStringLiteral("3: ")); // an empty name keeps its row
    EXPECT_EQ(panel().lstIndex[4]->List(1), QStringLiteral("2: Storm"));
    EXPECT_EQ(panel().cmbGameTime->ListCount(), 8);
    EXPECT_EQ(panel().cmbGameTime->Text(), QStringLiteral("D: noon"));
    EXPECT_EQ(panel().cmbGuildList->ListCount(), 60);
    EXPECT_EQ(panel().cmbGuildList->Text(), QStringLiteral("1: Knights"));
    // The height in twips is rounded down to a whole number of 15-twip steps. 3765 is exactly 251
    // steps, so the value must stay 3765.
    EXPECT_EQ(platform::geometryTw(panel().lstIndex[2]).height(), 3765 / 15 * 15);
}

TEST_F(AdminWindowsTest, PanelFindsForwardWithoutWrapping)
{
    ScriptedDialogs dialogs;
    Npcs[5].Name = "Goblin";
    Npcs[9].Name = "Big GOBLIN";
    frmAdminPanel& p = loadedPanel();
    // A key of blanks only starts no search and leaves nothing selected.
    p.txtSearch->setText(QStringLiteral("   "));
    p.cmdFind_Click(); // blanks only: nothing
    EXPECT_EQ(p.lstIndex[0]->ListIndex(), -1);
    p.txtSearch->setText(QStringLiteral("gob"));
    p.cmdFindNext_Click(); // no row selected: nothing
    EXPECT_EQ(p.lstIndex[0]->ListIndex(), -1);
    // Find matches "gob" in "Goblin" at record 5, row 4, regardless of letter case. Find Next then
    // moves on to "Big GOBLIN" at record 9, row 8.
    p.cmdFind_Click();
    EXPECT_EQ(p.lstIndex[0]->ListIndex(), 4);
    p.cmdFindNext_Click();
    EXPECT_EQ(p.lstIndex[0]->ListIndex(), 8);
    exclamation(dialogs, "NPC not found.");
    // Past the last match, Find Next shows "NPC not found." and leaves the selection on row 8. It
    // does not wrap around to the start.
    p.cmdFindNext_Click();
    EXPECT_EQ(p.lstIndex[0]->ListIndex(), 8);
    // With the last record selected, nothing lies after it, so the message shows at once.
    p.lstIndex[0]->setListIndex(NpcCount - 1);
    exclamation(dialogs, "NPC not found.");
    p.cmdFindNext_Click(); // the last record selected: not found at once
    p.cmdFind_Click();     // Find starts again at record 1
    EXPECT_EQ(p.lstIndex[0]->ListIndex(), 4);
    // Letter case is folded over the code page, accented letters and the code page's own (Š, Œ) too.
    Npcs[20].Name = "Big \xC9LAN \x8A"
                    "arp \x9Cil";
    // The typed search must match the code-page name stored in record 20, which sits on row 19.
    p.txtSearch->setText(QString::fromUtf8("élan šARP Œil"));
    p.cmdFind_Click();
    EXPECT_EQ(p.lstIndex[0]->ListIndex(), 19);
    // Every scripted message was shown and answered.
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(AdminWindowsTest, PanelRequestsGoOutAsTheServerReadsThem)
{
    frmAdminPanel& p = loadedPanel();
    Items[7].CreatorName = "Maker";
    // With no row selected, Edit sends nothing.
    p.cmdEdit_Click(); // no row: nothing
    p.lstIndex[0]->setListIndex(6);
    // Row 6 is record 7, so every command carries the row number plus one.
    p.cmdEdit_Click();
    p.cmdDelete_Click();
    p.tabIndex->setTab(int(AdminListKind::Items));
    p.lstIndex[2]->setListIndex(41);
    // Delete on the items tab sends nothing, so only "EDITITEM 42" for row 41 goes out.
    p.cmdDelete_Click(); // items are deleted from their editor
    p.tabIndex->setTab(int(AdminListKind::Quests));
    p.lstIndex[5]->setListIndex(2);
    p.cmdEdit_Click();
    p.cmdDelete_Click();
    p.cmbGameTime->setListIndex(6);
    // The game time command carries the combo box index as it stands, 6.
    p.cmdSetGT_Click();
    p.cmdBanlist_Click();
    p.cmdMapEditor_Click();
    p.cmdLocalWeather_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"EDITNPC 7", "DELNPC 7", "EDITITEM 42", "EDITQUEST 3", "DELQUEST 3",
                                                "timecyc 6", "BANLIST", "REQUESTEDITMAP", "WEATHER"}));
    // Shops, spells and weather all follow the same rule: row 1 goes out as record 2.
    for (const AdminListKind kind : {AdminListKind::Shops, AdminListKind::Spells, AdminListKind::Weather}) {
        p.tabIndex->setTab(int(kind));
        p.lstIndex[std::size_t(kind)]->setListIndex(1);
        p.cmdEdit_Click();
        p.cmdDelete_Click();
    }
    EXPECT_EQ(sent(), (std::vector<std::string>{"EDITSHOP 2", "DELSHOP 2", "EDITSPELL 2", "DELSPELL 2", "EDITWEATHER 2",
                                                "DELWEATHER 2"}));

    // The item's creator shows for an item row; any other list hides it.
    p.lstIndex[2]->setListIndex(6);
    EXPECT_FALSE(p.frmInfo->isHidden());
    EXPECT_EQ(p.lblCreator->text(), QStringLiteral("Maker"));
    p.lstIndex[0]->setListIndex(1);
    EXPECT_TRUE(p.frmInfo->isHidden());

    // The founder change is offered above level 4 only, with both names.
    p.txtGuildName->setText(QStringLiteral(" Knights "));
    p.txtGuildFounder->setText(QStringLiteral("Bob"));
    me().Access = 4;
    p.cmdGuildChangeFounder_Click();
    me().Access = 5;
    p.txtGuildFounder->setText(QStringLiteral("  "));
    p.cmdGuildChangeFounder_Click();
    p.txtGuildFounder->setText(QStringLiteral("Bob"));
    p.cmdGuildChangeFounder_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"admchnggldfndr Knights Bob"});

    // The NPC list is asked for once: the button waits for the answer.
    NpcListLoaded = false;
    p.cmdNPCList_Click();
    // The button disables itself after the request and is enabled again by "8f".
    EXPECT_FALSE(p.cmdNPCList->isEnabled());
    EXPECT_EQ(sent(), std::vector<std::string>{"reqnpclistdata"});
    deliver("8f");
    // Once NpcListLoaded is set, a press sends no request.
    p.cmdNPCList_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

TEST_F(AdminWindowsTest, GimmeTakesWholeAmountsUpToItsLimit)
{
    ScriptedDialogs dialogs;
    frmAdminPanel& p = loadedPanel();
    p.txtGimmeVal->setText(QStringLiteral("5"));
    // With no item row selected, nothing is sent and no message is shown.
    p.cmdCreateItem_Click(); // no item selected
    // Row 9 is item 10, which every accepted amount below names.
    p.lstIndex[2]->setListIndex(9);
    struct Case {
        const char* text;
        const char* sent; // nullptr: refused
    };
    // Fractions round to even: 2.5 gives 2 and 3.5 gives 4, while 0.5 rounds to 0 and is refused.
    // Leading blanks and trailing letters are dropped, so "12ab" gives 12. 2147366918 is the
    // highest accepted amount, and anything one above it is refused.
    const std::vector<Case> cases{{"1", "admgiveitem 10 1"},
                                  {"0.5", nullptr},
                                  {"", nullptr},
                                  {"2.5", "admgiveitem 10 2"},
                                  {"3.5", "admgiveitem 10 4"},
                                  {"2147366918", "admgiveitem 10 2147366918"},
                                  {"2147366919", nullptr},
                                  {"12ab", "admgiveitem 10 12"},
                                  {"  7", "admgiveitem 10 7"},
                                  {"-3", nullptr}};
    for (const Case& c : cases) {
        p.txtGimmeVal->setText(QString::fromLatin1(c.text));
        // A refused amount shows "Invalid value!", so its Ok answer is queued before the click.
        if (!c.sent)
            exclamation(dialogs, "Invalid value!");
        p.cmdCreateItem_Click();
        EXPECT_EQ(sent(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.text;
    }
}

TEST_F(AdminWindowsTest, IpTagNotesBecomeOneLineOfSentences)
{
    frmAdminPanel& p = loadedPanel();
    p.txtIP->setText(QStringLiteral("  10.0.0.1 "));
    // The two lines become "first line. second. ". The double blank collapses to one, and each
    // line is closed with ". ".
    p.txtIPReason->setText(QStringLiteral("first  line\r\nsecond"));
    p.cmdIPAdd_Click();
    EXPECT_EQ(p.txtIPReason->Text(), QStringLiteral("first line. second. "));
    // The caret is left at the end of the rewritten text.
    EXPECT_EQ(p.txtIPReason->SelStart(), p.txtIPReason->Text().size());
    p.cmdIPAdd_Click(); // a second press adds a second full stop
    EXPECT_EQ(p.txtIPReason->Text(), QStringLiteral("first line. second.. "));
    p.cmdIPDelete_Click();
    p.cmdIPSearch_Click();
    // The IP goes out trimmed in all four commands. The reason is sent exactly as the box then
    // holds it.
    EXPECT_EQ(sent(), (std::vector<std::string>{"iptagadd 10.0.0.1 first line. second. ",
                                                "iptagadd 10.0.0.1 first line. second.. ", "iptagdel 10.0.0.1",
                                                "iptagsrch 10.0.0.1"}));
}

TEST_F(AdminWindowsTest, BanListSearchesLiftsAndWipes)
{
    ScriptedDialogs dialogs;
    deliver("2w");
    deliver("2x", ban(2, "a1/Bob"));
    deliver("2x", ban(4, "a2/Ann", "Mod", "12/31/2026 1:00:00 AM"));
    deliver("2x", ban(6, "a3/Tom"));
    deliver("2x", ban(9, "a4/Joanna"));
    deliver("2x", ban(11, "a5/HANNAH"));
    deliver("4u");
    frmBanlist& w = banList();
    // At level 5 the ban list offers eight search fields.
    EXPECT_EQ(w.cmbSearchType->ListCount(), 8);

    w.cmbSearchType->setListIndex(1);
    // A key of blanks shows the message and leaves the five rows as they were.
    w.txtFind->setText(QStringLiteral("   "));
    exclamation(dialogs, "Please enter a search key!");
    w.cmdSearch_Click();
    EXPECT_EQ(w.lstBans->ListCount(), 5); // left as it was
    w.txtFind->setText(QStringLiteral(" ann "));
    // Search field 1 finds "ann" in Ann, Joanna and HANNAH regardless of letter case. No account
    // contains "ann", so these matches come from the character part. The key box is left trimmed.
    w.cmdSearch_Click();
    EXPECT_EQ(linesOf(w.lstBans), (QStringList{"4: a2/Ann", "9: a4/Joanna", "11: a5/HANNAH"}));
    EXPECT_EQ(w.lblSearchFinish->text(), QStringLiteral("Finished searching."));
    EXPECT_EQ(w.txtFind->Text(), QStringLiteral("ann"));

    w.lstBans->setListIndex(0);
    // Entry 4 has an expiry, which the date label adds in parentheses. Entry 9 has none, so its
    // label holds the date alone.
    EXPECT_EQ(w.lblDate->text(), QStringLiteral("01/02/2026 3:04:05 PM (expires 12/31/2026 1:00:00 AM)"));
    EXPECT_EQ(w.txtHD->Text(), QStringLiteral("HD4"));
    w.lstBans->setListIndex(1);
    EXPECT_EQ(w.lblDate->text(), QStringLiteral("01/02/2026 3:04:05 PM"));
    // Lifting entry 9 sends DELETEBAN, cuts its row to "9:" and clears the stored entry. Show-all
    // then leaves the entry out.
    w.cmdDelete_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"DELETEBAN 9"});
    EXPECT_EQ(w.lstBans->List(1), QStringLiteral("9:"));
    EXPECT_EQ(BanEntries[9], BanEntry{});
    w.cmdShowAll_Click(); // the lifted ban is gone from the next listing
    EXPECT_EQ(linesOf(w.lstBans), (QStringList{"2: a1/Bob", "4: a2/Ann", "6: a3/Tom", "11: a5/HANNAH"}));

    w.lstBans->setListIndex(-1);
    w.cmdDelete_Click(); // no row: nothing
    // Wiping asks first. "No" sends nothing.
    dialogs.expectMessage(
        QStringLiteral("Are you sure you wish to completely wipe the banlist? This action cannot be undone!"),
        QStringLiteral("Velmora"), platform::MsgResult::No);
    w.cmdDeleteAll_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{});
    dialogs.expectMessage(
        QStringLiteral("Are you sure you wish to completely wipe the banlist? This action cannot be undone!"),
        QStringLiteral("Velmora"), platform::MsgResult::Yes);
    w.cmdDeleteAll_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{"BANDESTROY"});
    // After "Yes", BANDESTROY goes out, but the rows stay until the server sends its next list.
    EXPECT_EQ(w.lstBans->ListCount(), 4); // the server's next list shows the result

    // A lift that cannot go out changes nothing.
    w.lstBans->setListIndex(0);
    // With the connection dropped, the lift cannot be sent, so the row and the stored entry both
    // stay.
    DropConnection();
    w.cmdDelete_Click();
    EXPECT_EQ(w.lstBans->List(0), QStringLiteral("2: a1/Bob"));
    EXPECT_EQ(BanEntries[2].Account, "a1");
}

TEST_F(AdminWindowsTest, BanListOffersByStaffLevel)
{
    deliver("2x", ban(1, "own/Own", "Mira"));
    deliver("2x", ban(2, "other/Other", "Boss"));
    struct Case {
        std::uint8_t level;
        bool deleteShown;
        bool ownLiftable;
        bool otherLiftable;
        int searchFields;
        bool machineShown;
    };
    // Level 1 has the delete button hidden, but it is still enabled on the ban whose banner is
    // "Mira". Level 3 and up may lift any ban. Only level 5 gets the machine fields, the wipe
    // button and eight search fields instead of five.
    for (const Case& c : std::vector<Case>{{1, false, true, false, 5, false},
                                           {2, true, true, false, 5, false},
                                           {3, true, true, true, 5, false},
                                           {5, true, true, true, 8, true}}) {
        me().Access = c.level;
        deliver("2w");
        deliver("4u");
        frmBanlist& w = banList();
        w.cmdShowAll_Click();
        EXPECT_EQ(!w.cmdDelete->isHidden(), c.deleteShown) << int(c.level);
        EXPECT_EQ(!w.cmdDeleteAll->isHidden(), c.machineShown) << int(c.level);
        EXPECT_EQ(!w.txtKey->isHidden(), c.machineShown) << int(c.level);
        EXPECT_EQ(w.cmbSearchType->ListCount(), c.searchFields) << int(c.level);
        w.lstBans->setListIndex(0);
        EXPECT_EQ(w.cmdDelete->isEnabled(), c.ownLiftable) << int(c.level);
        w.lstBans->setListIndex(1);
        EXPECT_EQ(w.cmdDelete->isEnabled(), c.otherLiftable) << int(c.level);
        EXPECT_EQ(w.txtKey->Text(), c.machineShown ? QStringLiteral("KEY2") : QString()) << int(c.level);
        // The window is unloaded and its deferred deletion processed so the next level builds a
        // fresh window, laid out for that level.
        platform::unloadForm(&w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AdminWindowsTest, BanExpirySendsHoursFirst)
{
    ShowBanTime("Bob", "spam");
    frmBanTime& d = platform::forms::get<frmBanTime>();
    EXPECT_EQ(d.lblPlayerName->text(), QStringLiteral("Bob"));
    // With untouched lists, the command carries four zeros after the name and reason.
    d.cmdOk_Click();
    ShowBanTime("Bob", "spam");
    platform::forms::get<frmBanTime>().cmbHours->setListIndex(23);
    platform::forms::get<frmBanTime>().cmbDays->setListIndex(30);
    platform::forms::get<frmBanTime>().cmbMonths->setListIndex(11);
    platform::forms::get<frmBanTime>().cmbYears->setListIndex(10);
    // A second ShowBanTime while the dialog is open keeps the chosen indices: hours 23, days 30,
    // months 11, years 10. An empty reason leaves two blanks in the command.
    ShowBanTime("Carl", ""); // a second command keeps the times
    platform::forms::get<frmBanTime>().cmdOk_Click();
    ShowBanTime("Dan", "x");
    // Cancel sends nothing.
    platform::forms::get<frmBanTime>().cmdCancel_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"banexp Bob spam 0 0 0 0", "banexp Carl  23 30 11 10"}));
}

TEST_F(AdminWindowsTest, RenameChecksCharactersBeforeEmptinessAndStaysOpen)
{
    ScriptedDialogs dialogs;
    me().Access = 3;
    // Below level 4 the rename dialog is never shown.
    ShowChangeName(); // below level 4: never shown
    EXPECT_FALSE(platform::forms::isLoaded<frmChangeName>() && platform::forms::get<frmChangeName>().isVisible());
    me().Access = 5;
    ShowChangeName();
    frmChangeName& d = platform::forms::get<frmChangeName>();
    ASSERT_TRUE(d.isVisible());
    struct Case {
        const char* oldName;
        QString newName;
        const char* message; // nullptr: sent
        platform::MsgIcon icon;
        bool newEmptied;
    };
    // The character check comes first: a non-ASCII letter or a tab empties the new-name box, even
    // when the old name is blank. The two empty-name checks show critical icons and keep both
    // boxes as typed. The last case goes out with both names trimmed.
    const std::vector<Case> cases{
        {"", QStringLiteral("B\u00e9a"), "You cannot use high ascii chars in a name, please reenter.",
         platform::MsgIcon::None, true},
        {"Bob", QStringLiteral("Tab\tName"), "You cannot use high ascii chars in a name, please reenter.",
         platform::MsgIcon::None, true},
        {"  ", QStringLiteral("Fine"), "You have not entered an existing player name!", platform::MsgIcon::Critical,
         false},
        {"Bob", QStringLiteral("   "), "You have not entered a new name for that player!", platform::MsgIcon::Critical,
         false},
        {"  Bob  ", QStringLiteral(" Robert Smith "), nullptr, platform::MsgIcon::None, false},
    };
    for (const Case& c : cases) {
        d.txtOldName->setText(QString::fromLatin1(c.oldName));
        d.txtNewName->setText(c.newName);
        if (c.message)
            dialogs.expectMessage(QString::fromLatin1(c.message), QStringLiteral("Velmora"), platform::MsgResult::Ok);
        d.cmdOk_Click();
        if (c.message) {
            // The icon belongs to the last box shown, which is the one this case triggered.
            EXPECT_EQ(lastOf(dialogs.shown()).icon, c.icon) << c.message;
        }
        EXPECT_EQ(d.txtNewName->Text().isEmpty(), c.newEmptied) << c.oldName;
        EXPECT_EQ(d.txtOldName->Text(), QString::fromLatin1(c.oldName));
    }
    EXPECT_EQ(sent(), std::vector<std::string>{"changename Bob Robert Smith"});
    EXPECT_TRUE(d.isVisible());
    // At level 3, Ok unloads the dialog and sends nothing.
    me().Access = 3; // the level dropped: Ok closes without sending
    d.cmdOk_Click();
    EXPECT_TRUE(d.isUnloaded());
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

TEST_F(AdminWindowsTest, SettingsGoBackCorrectedAndRawTextGoesOutTrimmed)
{
    deliver("3c", {"1", "0", "1", "0", "5", "3", "7", "4", "2", "1", "9", "77"});
    platform::forms::get<frmAdminSettings>().cmdOk_Click();
    // Ok sends the twelve values in the order received and unloads the window.
    EXPECT_EQ(sent(), std::vector<std::string>{"ADMINSETTINGS 1 0 1 0 5 3 7 4 2 1 9 77"});
    EXPECT_FALSE(platform::forms::isLoaded<frmAdminSettings>() &&
                 !platform::forms::get<frmAdminSettings>().isUnloaded());
    // The deferred deletion is processed so that the next "3c" builds a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Positions a bar cannot show go back as received; a moved bar sends its value.
    deliver("3c", {"0", "1", "0", "1", "2", "3", "40", "4", "9", "1", "200", "2001"});
    frmAdminSettings& w = platform::forms::get<frmAdminSettings>();
    EXPECT_EQ(w.scrlJailX->value(), 15);
    w.scrlTutorialY->setValue(3);
    w.txtMapJail->setText(QStringLiteral("abc"));
    // Typing is filtered at once: "abc" becomes "0" and "12xy" keeps its leading digits, "12".
    EXPECT_EQ(w.txtMapJail->Text(), QStringLiteral("0")); // at once
    w.txtMapTutorial->setText(QStringLiteral("12xy"));
    EXPECT_EQ(w.txtMapTutorial->Text(), QStringLiteral("12"));
    w.chkSeeGuildMsg->setValue(1);
    w.cmdOk_Click();
    // Jail map 0 and tutorial map 12 (above MapCount 8) become 1, item 2001 becomes 0.
    EXPECT_EQ(sent(), std::vector<std::string>{"ADMINSETTINGS 1 1 0 1 2 1 40 4 1 1 3 0"});
    EXPECT_EQ(me().SeeGuildMsg, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    deliver("3c", {"0", "0", "0", "0", "1", "1", "0", "0", "1", "0", "0", "0"});
    frmAdminSettings& raw = platform::forms::get<frmAdminSettings>();
    raw.txtPacket->setText(QStringLiteral("  rawping"));
    // The separator button appends the separator character to the box.
    raw.cmdPacketAddSep_Click();
    raw.cmdPacketSend_Click();
    EXPECT_EQ(raw.txtPacket->Text(), QStringLiteral("  rawping\u00FE")); // the box keeps its text
    me().Access = 4;
    raw.cmdPacketSend_Click();
    // Only the level-5 press produced a message. The level-4 press sent nothing, and the body goes
    // out without the leading blanks.
    const std::vector<ProtocolMessage> out = sentSince(server_);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, std::string("rawping\xFE")); // the terminator closed it
}

TEST_F(AdminWindowsTest, DataTesterSendsAsTypedAndFadesTheMusic)
{
    ScriptedDialogs dialogs;
    ShowAdminDataTester();
    frmAdminDataTester& t = platform::forms::get<frmAdminDataTester>();
    EXPECT_EQ(t.lstMusic->ListCount(), int(MusicTitles.size()));
    t.txtData->setText(QStringLiteral("a"));
    t.cmdSepChar_Click();
    dialogs.expectMessage(QStringLiteral("2"), QStringLiteral("Velmora"), platform::MsgResult::Ok);
    // The count button shows "2" for "a" followed by one separator.
    t.cmdCount_Click();
    t.txtData->setText(QStringLiteral(" one"));
    t.cmdSepChar_Click();
    t.cmdEndChar_Click();
    t.cmdSend_Click();
    const std::vector<ProtocolMessage> out = sentSince(server_);
    ASSERT_EQ(out.size(), 1u);
    // The data tester sends exactly what was typed, leading blank included, with the typed end
    // character closing the message.
    EXPECT_EQ(out[0].body, std::string(" one\xFE")); // nothing trimmed, the typed terminator ends it

    MusicFadeLevel = 2;
    t.cmdStopMusic_Click();
    EXPECT_TRUE(t.tmrMusicFade->Enabled());
    // Each tick lowers MusicFadeLevel by one. The timer stays on at 0, and the next tick stops the
    // music and disables it.
    t.tmrMusicFade_Timer();
    t.tmrMusicFade_Timer();
    EXPECT_EQ(MusicFadeLevel, 0);
    EXPECT_TRUE(t.tmrMusicFade->Enabled());
    t.tmrMusicFade_Timer(); // at 0 the music stops
    EXPECT_FALSE(t.tmrMusicFade->Enabled());

    me().Access = 4; // below the highest level the send closes the window
    // Below level 5, Send unloads the tester instead of sending.
    t.cmdSend_Click();
    EXPECT_TRUE(t.isUnloaded());
    EXPECT_EQ(sent(), std::vector<std::string>{});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    me().Access = 5;
    ShowAdminDataTester();
    me().Access = 4; // the watch closes it within a tick
    // With no click at all, the dropped level alone closes the open tester within the two seconds
    // allowed.
    EXPECT_TRUE(QTest::qWaitFor([] { return !platform::forms::isLoaded<frmAdminDataTester>(); }, 2000));
}

TEST_F(AdminWindowsTest, DuplicateReportNamesEachPairFromBothSides)
{
    // Writes an item and a unique id into one slot of player 2.
    const auto put = [](std::int32_t slot, std::int32_t item, const char* id) {
        SetPlayerInvItem(2, slot, item);
        SetPlayerInvUniqueId(2, slot, id);
    };
    struct Slot {
        int slot;
        int item;
        const char* id;
    };
    struct Case {
        std::vector<Slot> filled;
        std::string report;
    };
    // Slots pair up when they hold the same non-zero item and ids that are equal after trimming,
    // empty ids included. Letter case counts, so "a1" and "A1" differ. Each pair is named from
    // both sides, "3 & 7" then "7 & 3".
    const std::vector<Case> cases{
        {{{3, 15, "A1"}, {7, 15, "A1"}}, "3 & 7, 7 & 3, "},
        {{{7, 15, "A1"}, {100, 15, " A1 "}}, "7 & 100, 100 & 7"},
        {{{5, 15, ""}, {6, 15, ""}}, "5 & 6, 6 & 5, "},
        {{{5, 15, "A1"}, {6, 16, "A1"}}, ""},
        {{{5, 15, "a1"}, {6, 15, "A1"}}, ""},
        {{{5, 0, "X"}, {6, 0, "X"}}, ""},
    };
    for (const Case& c : cases) {
        // Every slot is cleared first so that only the listed slots take part in a case.
        for (int slot = 1; slot <= InventorySlotCount; ++slot)
            put(slot, 0, "");
        for (const Slot& s : c.filled)
            put(s.slot, s.item, s.id);
        EXPECT_EQ(DuplicatedSlotsReport(2), c.report) << c.report;
    }
}

TEST_F(AdminWindowsTest, InventoryViewsMarkAmountsWornItemsAndOrigins)
{
    ScriptedDialogs dialogs;
    define(15, "Sword", 1);
    define(20, "Gold", 12);
    for (int slot = 1; slot <= InventorySlotCount; ++slot)
        SetPlayerInvItem(2, slot, 0);
    // Slot 4 holds Gold with value 500, worn as the weapon. Slot 5 is Sword worn as armour with
    // origin 7. Slot 6 is Sword with id "U6" and origin 9.
    SetPlayerInvItem(2, 4, 20);
    SetPlayerInvValue(2, 4, 500);
    SetPlayerWeaponSlot(2, 4);
    SetPlayerInvItem(2, 5, 15);
    SetPlayerArmorSlot(2, 5);
    SetPlayerInvOrigin(2, 5, 7);
    SetPlayerInvItem(2, 6, 15);
    SetPlayerInvUniqueId(2, 6, "U6");
    SetPlayerInvOrigin(2, 6, 9);
    InspectedPlayer = 0;
    ShowAdminPlayerInfo();
    frmAdminPlayerInfo& w = platform::forms::get<frmAdminPlayerInfo>();
    // At level 5 the type box offers two views.
    EXPECT_EQ(w.cmbType->ListCount(), 2); // "Gained" only above level 5
    // With no player looked up, InspectedPlayer 0, switching views fills nothing.
    w.cmbType->setListIndex(1);           // no player looked up yet: nothing
    EXPECT_EQ(w.lstInv->ListCount(), 0);
    InspectedPlayer = 2;
    w.cmbType->setListIndex(0);
    // The names view shows the value in parentheses, marks worn slots with "(worn)" and shows
    // empty slots as "<n/a>".
    EXPECT_EQ(w.lstInv->List(3), QStringLiteral("4: Gold (500)"));
    EXPECT_EQ(w.lstInv->List(4), QStringLiteral("5: Sword (worn)"));
    EXPECT_EQ(w.lstInv->List(5), QStringLiteral("6: Sword"));
    EXPECT_EQ(w.lstInv->List(11), QStringLiteral("12: <n/a>"));
    EXPECT_TRUE(w.lblDupe->isHidden());
    w.cmbType->setListIndex(1);
    // The id view writes the unique id and then the item number, "U6" + "15". Slots 5 and 6 hold
    // the same item, so the duplicate label shows.
    EXPECT_EQ(w.lstInv->List(5), QStringLiteral("6: U615"));
    EXPECT_FALSE(w.lblDupe->isHidden());
    EXPECT_TRUE(w.txtDuped->isHidden());
    w.showView(2);
    // View 2 adds the origin after ">". Origin 7 reads "Admin Spawned (giveitem)", and origin 9
    // gives empty text.
    EXPECT_EQ(w.lstInv->List(4), QStringLiteral("5: Sword (worn) > Admin Spawned (giveitem)"));
    EXPECT_EQ(w.lstInv->List(5), QStringLiteral("6: Sword > "));
    me().Access = 4;
    w.Load_Inv_Names();
    // Below level 5, Load_Inv_Gained leaves the names view that Load_Inv_Names just filled.
    w.Load_Inv_Gained(); // below level 5 the list stays
    EXPECT_EQ(w.lstInv->List(5), QStringLiteral("6: Sword"));

    w.txtName->setText(QStringLiteral("   "));
    // A name of blanks sends no lookup and shows no message.
    w.cmdLookup_Click();
    w.txtName->setText(QStringLiteral("B\u00e9a"));
    dialogs.expectMessage(QStringLiteral("You cannot use high ascii chars, please re-enter."),
                          QStringLiteral("Velmora"), platform::MsgResult::Ok);
    w.cmdLookup_Click();
    w.txtName->setText(QStringLiteral(" Bob "));
    w.cmdLookup_Click();
    const std::vector<ProtocolMessage> out = sentSince(server_);
    ASSERT_EQ(out.size(), 1u);
    // Only the trimmed "Bob" goes out, as an enciphered ADPLINV with one field.
    EXPECT_TRUE(out[0].enciphered);
    EXPECT_EQ(out[0].id, "ADPLINV");
    EXPECT_EQ(out[0].fields, std::vector<std::string>{"Bob"});
}

TEST_F(AdminWindowsTest, MapListRefillsSearchesForwardAndWarpsOnlyWithARow)
{
    OpenMapReport();
    // The second open empties the list before refilling it, so there are still MapCount rows. Each
    // open sends its own "mapreport".
    OpenMapReport(); // emptied first: row r stays map r + 1
    frmMapReport& r = platform::forms::get<frmMapReport>();
    EXPECT_EQ(r.lstMapReport->ListCount(), MapCount);
    EXPECT_EQ(r.pgLoadMaps->Max(), MapCount);
    EXPECT_FALSE(r.pgLoadMaps->isHidden());
    EXPECT_EQ(sent(), (std::vector<std::string>{"mapreport", "mapreport"}));
    deliver("2l", {"1", "Town"});
    deliver("2l", {"2", "Forest"});
    deliver("2l", {"3", "Town Gate"});
    r.txtSearch->setText(QStringLiteral("town"));
    // The search finds "town" in "Town" at row 0, regardless of letter case. Search Next moves
    // forward to "Town Gate" at row 2 and then stays there, without wrapping.
    r.cmdSearch_Click();
    EXPECT_EQ(r.lstMapReport->ListIndex(), 0);
    r.cmdSearchNext_Click();
    EXPECT_EQ(r.lstMapReport->ListIndex(), 2);
    r.cmdSearchNext_Click();
    EXPECT_EQ(r.lstMapReport->ListIndex(), 2);
    r.txtSearch->setText(QString());
    r.lstMapReport->setListIndex(-1);
    // An empty search key matches the first row.
    r.cmdSearch_Click();
    EXPECT_EQ(r.lstMapReport->ListIndex(), 0);
    r.lstMapReport->setListIndex(-1);
    r.cmdWarp_Click(); // no row: nothing
    EXPECT_EQ(sent(), std::vector<std::string>{});
    r.lstMapReport->setListIndex(4);
    // Row 4 is map 5. Warping keeps the window open.
    r.cmdWarp_Click(); // the window stays for further warps
    EXPECT_EQ(sent(), std::vector<std::string>{"WARPTO 5"});
    EXPECT_TRUE(r.isVisible());
    // Unloading the game windows hides the map list with them.
    UnloadGameWindows();
    EXPECT_FALSE(r.isVisible()); // hidden with the game windows
}

TEST_F(AdminWindowsTest, NpcListShowsEveryNpcAndSortsDownThenUp)
{
    Npcs[12].Name = "Wolf";
    Npcs[12].Behavior = 1;
    Npcs[12].VisTime = 2;
    Npcs[12].SpawnTime = 30;
    Npcs[12].SpawnRateType = 1;
    Npcs[12].StartHP = "100";
    Npcs[12].Str = 100;
    Npcs[3].Behavior = 9;
    Npcs[3].Str = 25;
    Npcs[4].Str = 9;
    ShowNpcList();
    frmNPCList& l = platform::forms::get<frmNPCList>();
    // The grid has a header row plus one row per NPC.
    EXPECT_EQ(l.fgList->Rows(), NpcCount + 1);
    EXPECT_EQ(l.fgList->TextMatrix(0, 10), QStringLiteral("SpawnType"));
    // Behavior 1 reads "Non-aggro" and 0 reads "Aggro". Behavior 9 has no text. VisTime 2 shows
    // "Night" and SpawnRateType 1 shows "Minutes".
    EXPECT_EQ(l.fgList->TextMatrix(12, 2), QStringLiteral("Non-aggro"));
    EXPECT_EQ(l.fgList->TextMatrix(12, 8), QStringLiteral("Night"));
    EXPECT_EQ(l.fgList->TextMatrix(12, 9), QStringLiteral("30"));
    EXPECT_EQ(l.fgList->TextMatrix(12, 10), QStringLiteral("Minutes"));
    EXPECT_EQ(l.fgList->TextMatrix(3, 2), QString());
    EXPECT_EQ(l.fgList->TextMatrix(1, 2), QStringLiteral("Aggro"));
    // Each column is 110 twips per character of its longest text. "SpawnTime" has 9 characters,
    // which gives 990.
    EXPECT_EQ(l.fgList->ColWidth(9), 110 * 9); // "SpawnTime"
    // Indices outside 1..NpcCount give empty text.
    EXPECT_EQ(GetNpcBehaviorText(0), QString());
    EXPECT_EQ(GetNpcBehaviorText(NpcCount + 1), QString());
    // Column 5 holds Str. Sorting it descending as numbers gives 100, 25, 9, which puts NPCs 12, 3
    // and 4 on top.
    l.sortByColumn(5); // first click: descending, numbers as numbers
    EXPECT_EQ(l.fgList->TextMatrix(1, 0), QStringLiteral("12"));
    EXPECT_EQ(l.fgList->TextMatrix(2, 0), QStringLiteral("3"));
    EXPECT_EQ(l.fgList->TextMatrix(3, 0), QStringLiteral("4"));
    // The next click sorts ascending, even on another column, and restores NPC order 1..NpcCount.
    l.sortByColumn(0); // then ascending, whatever the column
    EXPECT_EQ(l.fgList->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(l.fgList->TextMatrix(NpcCount, 0), QString::number(NpcCount));
}

TEST_F(AdminWindowsTest, NpcViewerListsNamedNpcsInTabColumns)
{
    Npcs[3].Name = "Rat";
    Npcs[3].Str = 4;
    Npcs[3].Def = 2;
    Npcs[3].StartHP = "25";
    Npcs[3].ExpGiven = "10";
    Npcs[8].Name = "   ";
    Npcs[9].Name = "Bat";
    ShowNpcViewer();
    frmNPCViewer& v = platform::forms::get<frmNPCViewer>();
    v.cmdShow_Click();
    // Only named NPCs are listed; a name of blanks counts as unnamed. Str, Def, StartHP and
    // ExpGiven follow the bracketed name, each after two tabs. Bat's unset numbers show as 0 and
    // its unset texts as empty.
    EXPECT_EQ(linesOf(v.lstNPC), (QStringList{"3: [Rat]\t\t4\t\t2\t\t25\t\t10", "9: [Bat]\t\t0\t\t0\t\t\t\t"}));
}

// Every staff window in the states it shows: nothing clipped, nothing covering anything, text readable. With
// VELMORA_LOOK_DIR set, a picture of each for a person to look at.
TEST_F(AdminWindowsTest, EveryWindowPassesTheLayoutCheck)
{
    LayoutRules rules;
    // The loading cover lies over the whole panel until its lists are full.
    rules.mayEnclose << QStringLiteral("picLoading");
    // The NPC grid's columns are 110 twips a character of their longest text, as designed.
    rules.mayClip << QStringLiteral("fgList");
    // Shows the window and processes events so the layout settles before it is checked. A picture
    // is saved only when the environment variable is set.
    const auto check = [&rules](QWidget* window, const char* name) {
        window->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(layoutFaults(window, rules), "") << name;
        const QString dir = qEnvironmentVariable("VELMORA_LOOK_DIR");
        if (!dir.isEmpty())
            window->grab().save(dir + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
    };
    Npcs[1].Name = "Rat";
    Items[1].Name = "A long sword of the northern kings";
    Items[1].CreatorName = "Maker";
    ShowAdminPanel();
    check(&panel(), "frmAdminPanel_loading");
    ASSERT_TRUE(QTest::qWaitFor([] { return !panel().isLoading(); }, 20000));
    // Each of the three main tabs is checked.
    for (int tab = 0; tab < 3; ++tab) {
        panel().tabMain->setTab(tab);
        check(&panel(), ("frmAdminPanel_" + std::to_string(tab)).c_str());
    }
    panel().tabMain->setTab(0);
    panel().tabIndex->setTab(int(AdminListKind::Items));
    panel().lstIndex[2]->setListIndex(0);
    // A long item name with a creator checks that the info frame still fits.
    check(&panel(), "frmAdminPanel_items");

    deliver("2w");
    deliver("2x", ban(1, "account/Character", "Mod", "12/31/2026 1:00:00 AM"));
    deliver("4u");
    banList().lstBans->setListIndex(0);
    check(&banList(), "frmBanlist");
    ShowBanTime("Somebody", "reason");
    check(&platform::forms::get<frmBanTime>(), "frmBanTime");
    ShowChangeName();
    check(&platform::forms::get<frmChangeName>(), "frmChangeName");
    deliver("5d", {"a line from the server"});
    check(&platform::forms::get<frmAdminList>(), "frmAdminList");
    deliver("3c", {"1", "0", "1", "0", "5", "3", "7", "4", "2", "1", "9", "77"});
    check(&platform::forms::get<frmAdminSettings>(), "frmAdminSettings");
    ShowAdminDataTester();
    check(&platform::forms::get<frmAdminDataTester>(), "frmAdminDataTester");
    define(15, "Sword", 1);
    // Slots 3 and 7 hold the same item with empty ids, so the id view opened below shows its
    // duplicate label.
    SetPlayerInvItem(2, 3, 15);
    SetPlayerInvItem(2, 7, 15);
    InspectedPlayer = 2;
    deliver("2s");
    platform::forms::get<frmAdminPlayerInfo>().cmbType->setListIndex(1);
    check(&platform::forms::get<frmAdminPlayerInfo>(), "frmAdminPlayerInfo");
    OpenMapReport();
    check(&platform::forms::get<frmMapReport>(), "frmMapReport");
    Npcs[12].Name = "Wolf";
    ShowNpcList();
    check(&platform::forms::get<frmNPCList>(), "frmNPCList");
    ShowNpcViewer();
    platform::forms::get<frmNPCViewer>().cmdShow_Click();
    check(&platform::forms::get<frmNPCViewer>(), "frmNPCViewer");
}

} // namespace
} // namespace velmora::test
