// The staff windows' server messages: the ban list run, the admin settings, the map list's names, the admin data
// list, IP tag notes, the NPC list, the hold-all countdown and the server's clock; every malformed message leaves
// everything as it was.
#include "client/incoming/AdminMessages.h"

#include "client/admin/frmAdminList.h"
#include "client/admin/frmAdminPlayerInfo.h"
#include "client/admin/frmAdminSettings.h"
#include "client/admin/frmMapReport.h"
#include "client/admin/frmNPCList.h"
#include "client/core/modGameLogic.h"
#include "client/incoming/RouteTable.h"
#include "client/ui/guild/frmGCAList.h"
#include "platform/sys/DateTime.h"
#include "tests/client/admin/AdminFixture.h"
#include "tests/support/CommaDecimalLocale.h"

#include <QLocale>

namespace velmora::test {
namespace {

// All setup comes from AdminTest: a level-5 staff member and eight maps. The fixture only gives
// these message tests their own name.
class AdminMessagesTest : public AdminTest {};

// Everything the staff messages write.
struct StaffState {
    // The whole ban table is copied, not only its last index, so that a rejected "2x" or "2y" that
    // touches any entry shows up in the comparison.
    std::vector<BanEntry> bans;
    std::vector<std::int32_t> rows;
    AdminSettingsRecord settings;
    std::array<std::uint8_t, 4> switches{};
    std::vector<std::string> mapNames;
    std::uint8_t holdActive = 0;
    std::string holdStart;
    std::int32_t holdSeconds = 0;
    std::int16_t holdGuild = 0;
    std::int32_t offset = 0;
    std::int32_t inspected = 0;
    std::int32_t slot1Item = 0;
    bool npcListLoaded = false;
    // The defaulted equality compares every member in turn. A single changed field therefore fails
    // the malformed-message check, and gtest reports it against the message id.
    bool operator==(const StaffState&) const = default;

    // Takes a snapshot of every global the staff messages write. It is taken before and after each
    // delivery, so a rejected message must leave every value the same.
    static StaffState now()
    {
        StaffState s;
        s.bans.assign(BanEntries.begin(), BanEntries.end());
        s.rows.assign(BanListRows.begin(), BanListRows.end());
        s.settings = AdminSettings;
        const PlayerRecord& me = Players[MyIndex];
        // The four switches are read from my own player record because "3c" writes its first four
        // fields there, not into AdminSettings.
        s.switches = {me.SeeGuildMsg, me.SeePMs, me.SeeMapMsg, me.SeePartyMsg};
        s.mapNames.assign(MapNames.begin(), MapNames.end());
        s.holdActive = CaptureHoldAll.Active;
        s.holdStart = CaptureHoldAll.Start;
        s.holdSeconds = CaptureHoldAll.Seconds;
        s.holdGuild = CaptureHoldAll.Guild;
        s.offset = ServerTimeOffset;
        s.inspected = InspectedPlayer;
        // This is slot 1 of player 2. The "2t" built by inventoryFields puts item 15 there, so a
        // rejected "2t" is caught if it changes this value.
        s.slot1Item = GetPlayerInvItem(2, 1);
        s.npcListLoaded = NpcListLoaded;
        return s;
    }
};

// Builds the twelve fields of a valid "3c": four switches, then eight settings. `changed` holds
// pairs of a 1-based position and its new text. For example, {"5", "8"} sets f[4], the map
// timeout, to "8".
std::vector<std::string> settingsFields(std::vector<std::string> changed = {})
{
    std::vector<std::string> f{"1", "0", "1", "0", "5", "3", "7", "4", "2", "1", "9", "77"};
    // Each step reads one pair. The position text is turned into an index with std::stoi minus
    // one.
    for (std::size_t i = 0; i < changed.size(); i += 2)
        f[std::size_t(std::stoi(changed[i]) - 1)] = changed[i + 1];
    return f;
}

// Builds the fields of a "2t": the player index, the name "Bob", then four fields per slot. Slot 1
// holds item 15 and every other slot holds item 0, which gives 2 + 4 × InventorySlotCount fields.
std::vector<std::string> inventoryFields(const std::string& player)
{
    std::vector<std::string> f{player, "Bob"};
    for (int slot = 1; slot <= InventorySlotCount; ++slot)
        f.insert(f.end(), {slot == 1 ? "15" : "0", "1", "ID", "0"});
    return f;
}

// A ban, the settings and a map name are stored first. Each malformed case below then has real
// values it could overwrite, not only defaults.
TEST_F(AdminMessagesTest, MalformedMessagesLeaveEverythingAsItWas)
{
    deliver("2x", ban(3, "ann/Ann"));
    deliver("3c", settingsFields());
    deliver("2l", {"2", "Forest"});
    // Cleared so that a case which wrongly sets the flag shows up in the snapshot.
    NpcListLoaded = false;
    struct Case {
        const char* id;
        std::vector<std::string> fields;
    };
    std::vector<std::string> shortBan = ban(4, "bob/Bob");
    // Eight fields keep everything up to the ban date. The reason and the expiry are dropped.
    shortBan.resize(8);
    const std::vector<Case> cases{
        {"2x", shortBan},                              // without the reason and the expiry
        {"2x", ban(-1, "x/y")},                        // entry below 0
        {"2x", ban(BanEntryCap + 1, "x/y")},           // entry beyond the cap
        {"2y", {"4", "bob/Bob", "ip", "Mod", "date"}}, // without the reason and the expiry
        {"2y", {"100001", "bob/Bob", "ip", "Mod", "date", "r", ""}},
        {"3c", settingsFields({"7", "300"})},                            // a column that is no byte
        {"3c", settingsFields({"5", "40000"})},                          // a map beyond 16 bits
        {"3c", settingsFields({"1", "-1"})},                             // a switch below 0
        {"3c", {"1", "0", "1", "0", "5", "3", "7", "4", "2", "1", "9"}}, // one field short
        {"2l", {"0", "Nowhere"}},                                        // map 0
        {"2l", {"9", "Beyond"}},                                         // above MapCount
        {"8g", {"300"}},                                                 // a switch that is no byte
        {"8g", {"1", "01/02/2026 3:04:05 PM", "60", "70000"}},           // a holder beyond 16 bits
        {"8g", {"1", "01/02/2026 3:04:05 PM", "9999999999", "2"}},       // seconds beyond 32 bits
        {"2t", inventoryFields("0")},                                    // no player
        {"2t", inventoryFields("7")},                                    // above HighIndex
    };
    // Each case is judged on its own: a snapshot is taken, the message is delivered, and the state
    // is compared. Whether the settings window was open is also recorded, because a rejected "3c"
    // must not open it.
    for (const Case& c : cases) {
        const StaffState before = StaffState::now();
        const bool settingsOpen = platform::forms::isLoaded<frmAdminSettings>();
        deliver(c.id, c.fields);
        // The id and first field are streamed so that a failure names the case. An empty field
        // list prints nothing after the id.
        EXPECT_EQ(StaffState::now(), before) << c.id << " " << (c.fields.empty() ? "" : c.fields.front());
        EXPECT_EQ(platform::forms::isLoaded<frmAdminSettings>(), settingsOpen) << c.id;
    }
    // No case in the list may open the NPC list window.
    EXPECT_FALSE(platform::forms::isLoaded<frmNPCList>());
}

TEST_F(AdminMessagesTest, BansAreStoredAndListedWhileTheWindowShows)
{
    // Closed window: stored only.
    deliver("2x", ban(12, "carl/Carl", "Mod", "12/31/2026 1:00:00 AM"));
    // The table grows to the highest entry received. Entry 11 in between stays a default BanEntry.
    EXPECT_EQ(BanEntries.last(), 12);
    EXPECT_EQ(BanEntries[11], BanEntry{});
    EXPECT_EQ(BanEntries[12].Account, "carl");
    EXPECT_EQ(BanEntries[12].Character, "Carl");
    EXPECT_EQ(BanEntries[12].HD, "HD12");
    EXPECT_EQ(BanEntries[12].Expires, "12/31/2026 1:00:00 AM");
    EXPECT_FALSE(platform::forms::isLoaded<frmBanlist>());

    // "2w" shows the ban list and starts a run. Show-all stays disabled and the label reads as
    // loading until "4u".
    deliver("2w");
    ASSERT_TRUE(banList().isVisible());
    EXPECT_FALSE(banList().cmdShowAll->isEnabled());
    EXPECT_EQ(banList().lblSearchFinish->text(), QStringLiteral("Loading ban list..."));
    std::vector<std::string> nineFields = ban(5, "dora/Dora");
    // Dropping the last of the ten fields leaves nine, with the reason last. The expiry is then
    // stored as empty, as checked below.
    nineFields.pop_back(); // the reason is the last field: an empty expiry
    deliver("2x", nineFields);
    deliver("2x", ban(9, "eve/Eve"));
    deliver("2x", ban(10, ""));                                           // a lifted ban: stored, no row
    // "2y" rewrites entry 12 from seven fields: identity, IP, banner, date, reason and expiry. The
    // machine identity "HD12" from the earlier "2x" survives, as checked below.
    deliver("2y", {"12", "carl/Carl2", "1.2.3.4", "Boss", "d", "r", ""}); // keeps the machine identity
    deliver("2x", ban(13, "frank"));                                      // no character
    deliver("2x", ban(14, "gina/Gina/extra"));                            // a third part is not kept
    // Rows read "entry: account/character". An identity without a slash gets a trailing slash, and
    // a third part is dropped. Entry 10, with an empty identity, has no row.
    EXPECT_EQ(linesOf(banList().lstBans),
              (QStringList{"5: dora/Dora", "9: eve/Eve", "12: carl/Carl2", "13: frank/", "14: gina/Gina"}));
    // BanListRows maps each list row to its entry number, in the order the entries arrived.
    EXPECT_EQ((std::vector<std::int32_t>(BanListRows.begin(), BanListRows.end())),
              (std::vector<std::int32_t>{5, 9, 12, 13, 14}));
    EXPECT_EQ(BanEntries[5].Expires, "");
    EXPECT_EQ(BanEntries[12].HD, "HD12");
    EXPECT_EQ(BanEntries[12].Banner, "Boss");
    EXPECT_EQ(BanEntries[13].Character, "");
    EXPECT_EQ(BanEntries[14].Character, "Gina");

    // "4u" ends the run. It enables the search controls and clears the loading label.
    deliver("4u");
    EXPECT_TRUE(banList().cmdShowAll->isEnabled());
    EXPECT_TRUE(banList().cmbSearchType->isEnabled());
    EXPECT_EQ(banList().lblSearchFinish->text(), QString());

    // A second run starts the rows afresh: row 0 and 1 stand for the entries that come now.
    deliver("2w");
    deliver("2x", ban(9, "eve/Eve"));
    deliver("2x", ban(5, "dora/Dora"));
    // The second "2w" restarted the row map, so rows 0 and 1 now hold entries 9 and 5, in arrival
    // order.
    EXPECT_EQ((std::vector<std::int32_t>(BanListRows.begin(), BanListRows.end())), (std::vector<std::int32_t>{9, 5}));
}

TEST_F(AdminMessagesTest, BanListEndWhileClosedEnablesTheButtonsWithoutShowing)
{
    // "4u" with no window open loads the ban list hidden but already enabled. A later "2w" shows
    // it and leaves the search button enabled.
    deliver("4u");
    ASSERT_TRUE(platform::forms::isLoaded<frmBanlist>());
    EXPECT_FALSE(banList().isVisible());
    EXPECT_TRUE(banList().cmdSearch->isEnabled());
    deliver("2w");
    EXPECT_TRUE(banList().isVisible());
    EXPECT_TRUE(banList().cmdSearch->isEnabled());
}

TEST_F(AdminMessagesTest, SettingsAreStoredAndShown)
{
    deliver("3c", settingsFields());
    // The first four "3c" fields, 1 0 1 0, land on my own See switches.
    EXPECT_EQ(me().SeeGuildMsg, 1);
    EXPECT_EQ(me().SeePMs, 0);
    EXPECT_EQ(me().SeeMapMsg, 1);
    EXPECT_EQ(me().SeePartyMsg, 0);
    // The remaining eight fields go into AdminSettings in order.
    EXPECT_EQ(AdminSettings, (AdminSettingsRecord{5, 3, 7, 4, 2, 1, 9, 77}));
    frmAdminSettings& window = platform::forms::get<frmAdminSettings>();
    ASSERT_TRUE(window.isVisible());
    EXPECT_TRUE(window.chkSeeGuildMsg->isChecked());
    EXPECT_FALSE(window.chkSeePMs->isChecked());
    EXPECT_TRUE(window.chkSeeMapMsg->isChecked());
    EXPECT_FALSE(window.chkSeePartyMsg->isChecked());
    EXPECT_EQ(window.txtMapTimeout->Text(), QStringLiteral("5"));
    EXPECT_EQ(window.txtMapJail->Text(), QStringLiteral("3"));
    // The jail X bar shows the seventh field, 7, and the tutorial Y bar shows the eleventh, 9.
    EXPECT_EQ(window.scrlJailX->value(), 7);
    EXPECT_EQ(window.scrlTutorialY->value(), 9);
    EXPECT_EQ(window.txtLootCollect->Text(), QStringLiteral("77"));
    // A second "3c" refills the open window.
    deliver("3c", settingsFields({"5", "8"}));
    EXPECT_EQ(window.txtMapTimeout->Text(), QStringLiteral("8"));
}

TEST_F(AdminMessagesTest, MapNamesAreStoredAndShownWhileTheListShows)
{
    // The name is stored trimmed of its surrounding blanks.
    deliver("2l", {"2", " Forest "});
    EXPECT_EQ(MapNames[2], "Forest");
    EXPECT_FALSE(platform::forms::isLoaded<frmMapReport>());

    OpenMapReport();
    frmMapReport& report = platform::forms::get<frmMapReport>();
    // Row 1 stands for map 2. Its stored name is not shown yet: the row reads "2: " until the next
    // "2l" for that map.
    EXPECT_EQ(report.lstMapReport->List(1), QStringLiteral("2: ")); // a name stored before shows at the next "2l"
    EXPECT_FALSE(report.cmdWarp->isEnabled());
    // Maps 1 to 7 arrive. The progress bar counts 7, but warping stays disabled until the count
    // reaches MapCount, which is 8.
    for (int n = 1; n <= 7; ++n)
        deliver("2l", {std::to_string(n), "Map" + std::to_string(n)});
    EXPECT_EQ(report.pgLoadMaps->Value(), 7);
    EXPECT_EQ(report.lstMapReport->List(6), QStringLiteral("7: Map7"));
    EXPECT_FALSE(report.cmdWarp->isEnabled());
    // The eighth name completes MapCount and enables the warp button, the search box and the list.
    deliver("2l", {"8", "Last"});
    EXPECT_TRUE(report.cmdWarp->isEnabled());
    EXPECT_TRUE(report.txtSearch->isEnabled());
    EXPECT_TRUE(report.lstMapReport->isEnabled());
}

TEST_F(AdminMessagesTest, DataLinesIpNotesAndTheNpcList)
{
    deliver("5d", {"first"});
    ASSERT_TRUE(platform::forms::get<frmAdminList>().isVisible());
    platform::forms::get<frmAdminList>().hide();
    // A "5d" appends its line to the admin data list. It also shows the window again if it was
    // hidden.
    deliver("5d", {"second"});
    EXPECT_TRUE(platform::forms::get<frmAdminList>().isVisible());
    EXPECT_EQ(linesOf(platform::forms::get<frmAdminList>().lstData), (QStringList{"first", "second"}));

    // "6r" is ignored while the admin panel is not loaded, and it does not load the panel.
    deliver("6r", {"ignored while the panel is closed"});
    EXPECT_FALSE(platform::forms::isLoaded<frmAdminPanel>());
    ShowAdminPanel();
    deliver("6r", {"known proxy"});
    EXPECT_EQ(platform::forms::get<frmAdminPanel>().txtIPReason->Text(), QStringLiteral("known proxy"));

    NpcListLoaded = false;
    platform::forms::get<frmAdminPanel>().cmdNPCList->setEnabled(false);
    // "8f" marks the NPC list as loaded, enables the panel's NPC list button again and shows the
    // NPC list window.
    deliver("8f");
    EXPECT_TRUE(NpcListLoaded);
    EXPECT_TRUE(platform::forms::get<frmAdminPanel>().cmdNPCList->isEnabled());
    EXPECT_TRUE(platform::forms::get<frmNPCList>().isVisible());
}

TEST_F(AdminMessagesTest, HoldAllCountdownRunsOnlyWithAHolder)
{
    frmGCAList& list = platform::forms::get<frmGCAList>();
    // The fields are active, start, seconds and holding guild. The countdown timer runs with the
    // holder 2.
    deliver("8g", {"1", "01/02/2026 3:04:05 PM", "600", "2"});
    EXPECT_EQ(CaptureHoldAll.Active, 1);
    EXPECT_EQ(CaptureHoldAll.Seconds, 600);
    EXPECT_EQ(CaptureHoldAll.Guild, 2);
    EXPECT_TRUE(list.tmrHoldAll->Enabled());
    // A lone "0" stops the countdown but keeps the stored guild.
    deliver("8g", {"0"});
    EXPECT_EQ(CaptureHoldAll.Active, 0);
    EXPECT_EQ(CaptureHoldAll.Guild, 2); // kept
    EXPECT_FALSE(list.tmrHoldAll->Enabled());
    // Active "1" with holder 0 is stored as inactive, and the timer stays off.
    deliver("8g", {"1", "01/02/2026 3:04:05 PM", "600", "0"});
    EXPECT_EQ(CaptureHoldAll.Active, 0);
    EXPECT_FALSE(list.tmrHoldAll->Enabled());
}

TEST_F(AdminMessagesTest, ServerClockGivesTheOffsetWhateverTheLocale)
{
    const std::time_t now = 1'790'000'000;
    // The wall clock is pinned at `now`, so the offset is exact. For example, a server time of now
    // - 90 gives an offset of 90, and now + 30 gives -30.
    platform::ManualWallClock wall(now);
    {
        const CommaDecimalLocale german;
        ASSERT_TRUE(german.active()) << CommaDecimalLocale::kMissing;
        const QLocale before;
        // The German locale writes decimals with a comma. The offsets below must still match, so
        // reading the server's clock cannot depend on the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        deliver("8h", {platform::formatDateTime(now - 90)});
        EXPECT_EQ(ServerTimeOffset, 90);
        deliver("8h", {platform::formatDateTime(now + 30)});
        EXPECT_EQ(ServerTimeOffset, -30);
        // The default locale is restored inside the block so that the later deliveries and tests
        // run under the locale they started with.
        QLocale::setDefault(before);
    }
    // An empty time gives an offset of 0.
    deliver("8h", {""});
    EXPECT_EQ(ServerTimeOffset, 0);
    ServerTimeOffset = 45;
    deliver("8h", {"yesterday at noon"}); // unreadable: unknown, so 0
    EXPECT_EQ(ServerTimeOffset, 0);
}

TEST_F(AdminMessagesTest, PlayerInformationOpensAndShowsTheLookedUpInventory)
{
    define(15, "Sword", 1);
    deliver("2t", inventoryFields("2")); // closed: stored only
    // While the window is closed, "2t" only records the looked-up player, 2.
    EXPECT_EQ(InspectedPlayer, 2);
    EXPECT_FALSE(platform::forms::isLoaded<frmAdminPlayerInfo>());
    deliver("2s");
    frmAdminPlayerInfo& window = platform::forms::get<frmAdminPlayerInfo>();
    ASSERT_TRUE(window.isVisible());
    // Loading shows the names view of the player looked up last; name and caption wait for the next "2t".
    EXPECT_EQ(window.lstInv->List(0), QStringLiteral("1: Sword"));
    EXPECT_EQ(window.frmInv->Caption(), QStringLiteral("Inventory"));
    // Player 3 is named "Bob". The caption and name box take that name, and the list holds one row
    // per inventory slot.
    deliver("2t", inventoryFields("3"));
    EXPECT_EQ(window.txtName->Text(), QStringLiteral("Bob"));
    EXPECT_EQ(window.frmInv->Caption(), QStringLiteral("Bob's Inventory"));
    EXPECT_EQ(window.lstInv->ListCount(), InventorySlotCount);
}

} // namespace
} // namespace velmora::test
