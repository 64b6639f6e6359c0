// A map's road into the client: the announcement with its cache check and the "needmap" answer, the whole
// map with its tile groups, the item runs, the NPC list, the switch to the new map; and the weather,
// night and time-of-day messages.
#include "client/incoming/MapTransfer.h"

#include "client/core/LayerHooks.h"
#include "client/core/modGameLogic.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientTCP.h"
#include "client/records/ContentRecords.h"
#include "client/records/GameSession.h"
#include "client/records/MapCache.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Ini.h"
#include "platform/ui/Form.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapFixtureRecords.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::fixtureMap;
using test::MapFixture;

// Tests how the client handles the map transfer messages by delivering them to the dispatcher and
// checking the shared globals, the cache files in a temporary program folder, and the answers a
// fake server receives. The flow under test runs in this order: "p" announces a map and the client
// answers "needmap" yes or no depending on its cache, "q" stages a whole map and saves it, "r"
// stages items, "s" stages or applies NPCs, and "t" makes the staged map current. Every test
// shares one connection opened in SetUp. resetMapState clears the globals before and after each
// test so state does not leak between cases.
constexpr int kTransferPlayers = 3; // the own player is 1

// Fixture that connects the client to a local fake server and gives it a three-slot player table,
// so messages the client sends can be checked on server_.
class MapTransfer : public ::testing::Test {
protected:
    // Layer hooks are installed before the connection is set up. Both the connection and the table
    // must succeed, or no test can run.
    void SetUp() override
    {
        InstallLayerHooks();
        SetupConnection();
        // A short attempt timeout keeps a failed connect from stalling the suite. TearDown puts
        // back kConnectAttemptMs.
        GameConnection().setAttemptTimeoutMs(300);
        GameConnection().setServer("127.0.0.1", server_.port());
        // Both the client's connect and the server's accept must succeed before any test can
        // expect a message on server_.
        ASSERT_TRUE(OpenServerConnection() && server_.waitForClient());
        ASSERT_TRUE(CreatePlayerTable(kTransferPlayers, PlayerTableCap));
        // The own player is index 1, so players 2 and 3 are the others that an announcement takes
        // off the map.
        MyIndex = 1;
        resetMapState();
    }
    // The connection is dropped first, then the timeout, the map globals and the player table are
    // reset, and any window opened by a test is destroyed.
    void TearDown() override
    {
        DropConnection();
        GameConnection().setAttemptTimeoutMs(kConnectAttemptMs);
        resetMapState();
        Players.recreate(0, PlayerTableCap);
        HighIndex = 0;
        MyIndex = 0;
        platform::forms::destroyAll();
    }

    // Clears every global the map messages read or write, so each case starts from the same
    // staged-nothing, current-nothing state.
    static void resetMapState()
    {
        CurrentMap = IncomingMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        IncomingMapNum = 0;
        IncomingMapItems.fill(MapItemRecord{});
        IncomingMapNpcs.fill(MapNpcRecord{});
        MapItems.fill(MapItemRecord{});
        ClearMapNpcs();
        ClearTileOpenStates();
        NeighbourMaps.fill(NeighbourMapRecord{});
        NeighbourMapNums.fill(0);
        ReceivingMapData = false;
        // The client starts out waiting for a map. The "t" tests check that this flag ends up
        // false.
        WaitingForMap = true;
        ScrlMaps = 0;
        NightTime = TimeOfDay = 0;
        WeatherOverlay1 = WeatherOverlay2 = 0;
        WeatherGroups.fill(WeatherRecord{});
        InGame = false;
        // Npcs[3] is given a Size by the NPC test, so it is reset here.
        Npcs[3] = NpcRecord{};
    }

    // Hands one wire message to the dispatcher as the stream reader would (without its terminator).
    static void deliver(std::string wire)
    {
        // pop_back on an empty string is undefined, so an empty message stops the test first.
        ASSERT_FALSE(wire.empty());
        // Drops the terminator that the message builders append, because the dispatcher gets
        // messages without it.
        wire.pop_back();
        DispatchServerMessage(wire);
    }
    // Builds the wire form from an id and its fields, then delivers it like any other message.
    static void deliver(std::string_view id, const std::vector<std::string>& fields)
    {
        deliver(test::buildMessage(id, fields));
    }

    // Caches a map as a transfer would leave it: the map file and the settings file.
    static void cacheMap(const MapFixture& fixture)
    {
        // SaveMapCache writes from the staging globals, so the fixture is staged first. Afterwards
        // the staging is cleared so the test starts with nothing staged.
        IncomingMap = test::toMapRecord(fixture);
        test::applyMapExtras(fixture, CurrentMapExtra);
        ASSERT_TRUE(SaveMapCache(fixture.number));
        IncomingMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
    }

    // Rising-text lists of every kind with three entries in use.
    static void fillRisingTexts()
    {
        // recreate(2, ...) leaves the three entries that the later size checks count, and each one
        // is marked in use.
        auto fill = [](FloatingTextList& list) {
            list.recreate(2, FloatingTextListCap);
            for (FloatingTextRecord& entry : list)
                entry.InUse = 1;
        };
        // Covers each player's own list and pet list, then each map NPC's list.
        for (PlayerRecord& p : Players) {
            fill(p.FloatingTexts);
            fill(p.PetFloatingTexts);
        }
        for (MapNpcRecord& npc : MapNpcs)
            fill(npc.FloatingTexts);
    }
    // An emptied list is shrunk to a single default entry, not to zero entries.
    static bool risingTextsEmptied(const FloatingTextList& list)
    {
        return list.size() == 1 && list[0] == FloatingTextRecord{};
    }

    // Temporary program folder that receives the cache files, such as maps/map7.velmora and
    // maps/mapdata/map7.ini.
    test::TempProgramFolder folder_;
    test::FakeServer server_;
};

// ---- "q" ------------------------------------------------------------------------------------------------

TEST_F(MapTransfer, WholeMapReadsEveryShapeOfTileGroup)
{
    // Each case puts one tile shape at (0,0) together with the number of fields its group takes. A
    // plain tile takes 13, a map text adds 1, and enabled blocks add 4 blocked bytes, so text plus
    // blocks gives 18.
    struct Case {
        const char* name;
        test::MapFixtureTile tile;
        std::size_t groupSize;
    };
    test::MapFixtureTile plain;
    plain.ground = 5;
    plain.type = TileKindBlocked;
    test::MapFixtureTile text = plain;
    text.type = TileKindMapText;
    text.text = "Gate of Dawn";
    test::MapFixtureTile blocks = plain;
    blocks.enabled = 1;
    blocks.blocked = {1, 1, 0, 1};
    test::MapFixtureTile both = text;
    both.enabled = 1;
    both.blocked = {0, 1, 1, 0};
    test::MapFixtureTile notOne = plain; // only 1 brings the blocked bytes; they are 0 then
    notOne.enabled = 2;
    notOne.blocked = {};
    const Case cases[] = {{"plain", plain, 13},
                          {"map text", text, 14},
                          {"blocks", blocks, 17},
                          {"blocks and text", both, 18},
                          {"enabled 2", notOne, 13}};

    MapFixture base = fixtureMap();
    base.tile(0, 0) = plain;
    // The base count has a plain tile at (0,0), so for the blocks case the whole message must be
    // baseSize - 13 + 17.
    const std::size_t baseSize = test::wholeMapFields(base).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture fixture = fixtureMap();
        fixture.tile(0, 0) = c.tile;
        // A distinctive ground value on the next tile shows whether the reader consumed exactly
        // this group's fields.
        fixture.tile(1, 0).ground = 4321; // the next group must start right after this one
        ASSERT_EQ(test::wholeMapFields(fixture).size(), baseSize - 13 + c.groupSize);
        // Stale extras are preset so the check can show what the message overwrites. The direction
        // blocks are always replaced, and the old text stays unless the tile is a map text.
        CurrentMapExtra.DirBlock(0, 0).Enabled = 1;
        CurrentMapExtra.DirBlock(0, 0).Blocked.fill(1);
        CurrentMapExtra.TileText(0, 0) = "old text";
        CurrentMapExtra.PlayerClip = 1;

        deliver(test::wholeMapMessage(fixture));

        EXPECT_EQ(IncomingMap, test::toMapRecord(fixture));
        EXPECT_EQ(IncomingMap.Tile(1, 0).Ground, 4321);
        EXPECT_EQ(CurrentMapExtra.DirBlock(0, 0), test::toDirBlock(c.tile));
        // Only a map-text tile carries a text field, so the other shapes keep "old text".
        EXPECT_EQ(CurrentMapExtra.TileText(0, 0), c.tile.type == TileKindMapText ? c.tile.text : "old text");
        EXPECT_EQ(CurrentMapExtra.PlayerClip, 0);
        EXPECT_EQ(IncomingMapNum, 7);
        EXPECT_EQ(CurrentMap, MapRecord{}) << "the map becomes current only at the end of the transfer";
        // The whole map is saved as it arrives, so a later announcement with the same revision and
        // block sum finds the cache current.
        EXPECT_TRUE(IsMapCacheCurrent(7, fixture.revision, test::mapBlockSum(fixture)));
    }
}

TEST_F(MapTransfer, RandomMapsReadBackUnchangedFromTheMessageAndFromTheCache)
{
    // Twelve seeded random maps exercise the parsing and the cache round trip beyond the hand-made
    // shapes.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const MapFixture fixture = test::randomMapFixture(seed);
        // The extras are cleared so that both the delivered values and the expected ones are built
        // from nothing.
        CurrentMapExtra = MapExtraRecord{};
        MapExtraRecord expected;
        test::applyMapExtras(fixture, expected);

        deliver(test::wholeMapMessage(fixture));
        ASSERT_EQ(IncomingMapNum, fixture.number);
        EXPECT_EQ(IncomingMap, test::toMapRecord(fixture));
        EXPECT_EQ(CurrentMapExtra.DirBlock, expected.DirBlock);
        EXPECT_EQ(CurrentMapExtra.TileText, expected.TileText);
        EXPECT_EQ(CurrentMapExtra.CaptureArea, fixture.captureArea);
        EXPECT_EQ(CurrentMapExtra.IsCaptureMap, fixture.isCaptureMap);
        EXPECT_EQ(CurrentMapExtra.HidePets, fixture.hidePets);

        // The cache gives the same map back, map texts without the blanks around them.
        ASSERT_TRUE(IsMapCacheCurrent(fixture.number, fixture.revision, test::mapBlockSum(fixture)));
        // The staging is cleared before loading, so equality afterwards proves the values came
        // from the cache.
        IncomingMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        LoadMapCache(fixture.number);
        EXPECT_EQ(IncomingMap, test::toMapRecord(fixture));
        EXPECT_EQ(CurrentMapExtra.DirBlock, expected.DirBlock);
        // The cache returns map texts trimmed of surrounding blanks, so the expected texts are
        // trimmed the same way.
        for (std::string& text : expected.TileText)
            text = trimBlanks(text);
        EXPECT_EQ(CurrentMapExtra.TileText, expected.TileText);
        EXPECT_EQ(CurrentMapExtra.CaptureArea, fixture.captureArea);
    }
}

// Names are stored in a 20-character field. A 29-character name keeps its first 20, and "Inn" gets
// 17 trailing blanks.
TEST_F(MapTransfer, WholeMapNameIsCutOrPaddedToTwentyCharacters)
{
    MapFixture fixture = fixtureMap();
    fixture.name = "The Very Long Road To Nowhere";
    deliver(test::wholeMapMessage(fixture));
    EXPECT_EQ(IncomingMap.Name.padded(), "The Very Long Road T");
    fixture.name = "Inn";
    deliver(test::wholeMapMessage(fixture));
    EXPECT_EQ(IncomingMap.Name.padded(), "Inn                 ");
}

TEST_F(MapTransfer, MalformedWholeMapIsDroppedWhole)
{
    // firstTile is the first tile field, so firstTile + 7 is that tile's kind and firstTile + 11
    // is its Data4.
    const std::size_t firstTile = 14; // fields are numbered from 1, the list from 0
    const struct {
        const char* name;
        std::function<void(std::vector<std::string>&)> spoil;
    } cases[] = {
        // (One field short reads the empty piece after the last separator as 0, as every message does.)
        {"two fields short", [](auto& f) { f.resize(f.size() - 2); }},
        {"tiles cut off", [](auto& f) { f.resize(2000); }},
        {"moral beyond a byte", [&](auto& f) { f[4 - 1] = "256"; }},
        {"layer beyond 16 bits", [&](auto& f) { f[firstTile - 1] = "40000"; }},
        {"tile kind beyond a byte", [&](auto& f) { f[firstTile + 7 - 1] = "300"; }},
        {"Data4 beyond 32 bits", [&](auto& f) { f[firstTile + 11 - 1] = "1e12"; }},
        {"map number not a number that fits", [&](auto& f) { f[0] = "9e99"; }},
        {"last byte beyond a byte", [](auto& f) { f.back() = "-1"; }},
    };
    // Each case spoils one field of an otherwise valid map. The check then requires that nothing
    // was applied: the name, map number, direction block and PlayerClip keep their preset values,
    // and no map file is written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cache folder is emptied so the file check cannot be met by an earlier case's file.
        std::filesystem::remove_all(folder_.file("maps"));
        IncomingMap.Name = "before";
        IncomingMapNum = 2;
        CurrentMapExtra.DirBlock(3, 2) = TileDirBlockRecord{};
        CurrentMapExtra.PlayerClip = 1;
        std::vector<std::string> fields = test::wholeMapFields(fixtureMap());
        c.spoil(fields);
        deliver("q", fields);
        EXPECT_EQ(IncomingMap.Name.trimmed(), "before");
        EXPECT_EQ(IncomingMapNum, 2);
        EXPECT_EQ(CurrentMapExtra.DirBlock(3, 2), TileDirBlockRecord{});
        EXPECT_EQ(CurrentMapExtra.PlayerClip, 1);
        // fixtureMap is map 7, so a map7 file here would mean a rejected message was still cached.
        EXPECT_FALSE(folder_.read("maps/map7.velmora"));
    }
}

// ---- "p" ------------------------------------------------------------------------------------------------

TEST_F(MapTransfer, AnnouncementUsesTheCacheOnlyWhenItIsCurrent)
{
    const MapFixture fixture = fixtureMap();
    const std::string settings = "maps/mapdata/map7.ini";
    // Writes one key into the cached settings file, to put a value out of range.
    auto setting = [&](const char* section, const char* key, const char* value) {
        platform::Ini::putString(folder_.file(settings), section, key, value);
    };
    // Truncates the cached map file, or pads it with zero bytes, to the given size.
    auto resize = [&](std::size_t size) {
        std::string bytes = folder_.read("maps/map7.velmora").value_or("");
        bytes.resize(size, '\0');
        folder_.write("maps/map7.velmora", bytes);
    };
    // The announced fields are map number, revision and block sum. The cache holds revision 3 and
    // block sum 7, so any other value, a damaged file, or a missing field makes the client answer
    // "yes". Only out-of-range capture settings still let the cache load, with those settings read
    // as 0.
    const struct {
        const char* name;
        std::function<void()> damage;
        std::vector<std::string> announced;
        bool cacheUsed;
    } cases[] = {
        {"current copy", [] {}, {"7", "3", "7"}, true},
        {"map never visited", [&] { std::filesystem::remove_all(folder_.file("maps")); }, {"7", "3", "7"}, false},
        {"other revision", [] {}, {"7", "4", "7"}, false},
        {"settings file missing", [&] { std::filesystem::remove(folder_.file(settings)); }, {"7", "3", "7"}, false},
        {"other block sum", [] {}, {"7", "3", "8"}, false},
        {"map file one byte short", [&] { resize(MapFileSize - 1); }, {"7", "3", "7"}, false},
        {"map file one byte long", [&] { resize(MapFileSize + 1); }, {"7", "3", "7"}, false},
        {"En out of range", [&] { setting("DB", "En[3,2]", "257"); }, {"7", "3", "7"}, false},
        {"Dr out of range", [&] { setting("DB", "Dr0[3,2]", "-1"); }, {"7", "3", "7"}, false},
        {"block sum empty", [] {}, {"7", "3", ""}, false},
        {"block sum not a number", [] {}, {"7", "3", "seven"}, false},
        {"block sum missing", [] {}, {"7", "3"}, false},
        {"capture settings out of range",
         [&] {
             setting("GENERAL", "GCA", "300");
             setting("GENERAL", "GCA_CM", "x");
             setting("GENERAL", "HPts", "-2");
         },
         {"7", "3", "7"},
         true},
    };
    // Non-default capture settings in the cached copy make it visible whether they were loaded or
    // zeroed.
    MapFixture captured = fixture;
    captured.captureArea = 5;
    captured.isCaptureMap = 1;
    captured.hidePets = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_.file("maps"));
        cacheMap(captured);
        c.damage();
        // Resetting after caching means anything staged afterwards can only come from the cache.
        resetMapState();
        // A staged name that must survive when the cache is not used and the map is awaited
        // instead.
        IncomingMap.Name = "staged before";

        deliver("p", c.announced);

        // "no" tells the server the cache is used. ReceivingMapData is set only when the whole map
        // must come.
        ASSERT_TRUE(server_.expectMessage("needmap", {c.cacheUsed ? "no" : "yes"}));
        EXPECT_EQ(ReceivingMapData, !c.cacheUsed);
        if (c.cacheUsed) {
            EXPECT_EQ(IncomingMap, test::toMapRecord(fixture));
            EXPECT_EQ(IncomingMapNum, 7);
            EXPECT_EQ(CurrentMapExtra.DirBlock(3, 2), test::toDirBlock(fixture.tile(3, 2)));
            EXPECT_EQ(CurrentMapExtra.TileText(6, 9), "Welcome");
            // Only this case damaged the capture settings, so only here do they read as 0 while
            // the rest of the map still loads.
            const bool damaged = std::string(c.name) == "capture settings out of range";
            EXPECT_EQ(CurrentMapExtra.CaptureArea, damaged ? 0 : 5);
            EXPECT_EQ(CurrentMapExtra.IsCaptureMap, damaged ? 0 : 1);
            EXPECT_EQ(CurrentMapExtra.HidePets, damaged ? 0 : 1);
        } else {
            EXPECT_EQ(IncomingMap.Name.trimmed(), "staged before");
        }
    }
}

TEST_F(MapTransfer, AnnouncementTakesOtherPlayersOffTheMapAndClearsTheOldMapsState)
{
    // Runs once for a map the client must fetch and once for a cached map, since part of the
    // clean-up happens only when the cache is used.
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached map" : "unknown map");
        std::filesystem::remove_all(folder_.file("maps"));
        MapFixture fixture = fixtureMap();
        // Map 8 becomes the neighbour above. When cached, it is saved too so that "t" can load its
        // name.
        fixture.up = 8;
        if (cached) {
            cacheMap(fixture);
            MapFixture north = fixtureMap();
            north.number = 8;
            north.name = "North";
            cacheMap(north);
        }
        ScrlMaps = 1;
        // Every player, the own one included, stands on map 7 with a pet map of 7.
        for (int n = 1; n <= kTransferPlayers; ++n) {
            SetPlayerMap(n, 7);
            Players[n].PetMap = 7;
        }
        // Only player 2 has a pet, so only its PetMap is expected to be cleared. Player 3's stays
        // 7.
        Players[2].HasPet = 1;
        // Old tile state, sign text and rising texts are preset so the test can see which are
        // cleared at once and which only with a cached map.
        TileStates(4, 4).OpenState = 1;
        CurrentMapExtra.SignText(5, 5) = "Old sign";
        fillRisingTexts();

        deliver(test::mapAnnouncementMessage(fixture));
        ASSERT_TRUE(server_.expectMessage("needmap", {cached ? "no" : "yes"}));

        EXPECT_EQ(GetPlayerMap(1), 7) << "the own player";
        EXPECT_EQ(GetPlayerMap(2), 0);
        EXPECT_EQ(Players[2].PetMap, 0);
        EXPECT_EQ(GetPlayerMap(3), 0);
        EXPECT_EQ(Players[3].PetMap, 7) << "no pet";
        EXPECT_EQ(TileStates(4, 4).OpenState, 0);
        // The rest happens only when the copy is used; otherwise it waits for the map.
        EXPECT_EQ(CurrentMapExtra.SignText(5, 5), cached ? "" : "Old sign");
        EXPECT_EQ(risingTextsEmptied(Players[2].FloatingTexts), cached);
        EXPECT_EQ(risingTextsEmptied(Players[1].PetFloatingTexts), cached);
        EXPECT_EQ(risingTextsEmptied(MapNpcs[15].FloatingTexts), cached);
        EXPECT_EQ(NeighbourMapNums[NeighbourAbove], 0) << "the neighbours follow the current map, set by \"t\"";
        if (cached) {
            // The neighbour maps are filled only when "t" makes the staged map current.
            deliver(test::mapDoneMessage());
            EXPECT_EQ(NeighbourMapNums[NeighbourAbove], 8);
            EXPECT_EQ(NeighbourMaps[NeighbourAbove].Name.trimmed(), "North");
        }
        resetMapState();
    }
}

// The raw "t" is queued before the announcement, so the client reads it while sending "needmap".
// The test expects that "t" to find ReceivingMapData already set and to finish the map, leaving
// both flags false.
TEST_F(MapTransfer, TheReceivingFlagIsSetBeforeTheRequestLeaves)
{
    // The map's end is already on its way; it is read while the request is being sent.
    server_.sendRaw(test::mapDoneMessage());
    deliver(test::mapAnnouncementMessage(fixtureMap()));
    ASSERT_TRUE(server_.expectMessage("needmap", {"yes"}));
    EXPECT_FALSE(WaitingForMap) << "the map's end was handled inside the request";
    EXPECT_FALSE(ReceivingMapData);
}

// ---- "r" ------------------------------------------------------------------------------------------------

// The 60 staged shown as text: '.' emptied, 'k' kept as before, a letter for an item entry (its Num - 1000
// as 'A' + n).
std::string stagedItems()
{
    // One character per staged slot, so the result is 60 long.
    std::string shown;
    for (const MapItemRecord& item : IncomingMapItems) {
        // Item numbers from 1000 up encode a letter. The preset slots hold Num 7 and show as 'k'.
        if (item.Num >= 1000)
            shown += static_cast<char>('A' + (item.Num - 1000));
        else
            shown += item.Num == 0 ? '.' : 'k';
    }
    return shown;
}

TEST_F(MapTransfer, MapItemsFillTheSlotsAndRunsEmptyThem)
{
    // An item takes five fields, with the letter carried in the number as 1000 + letter.
    auto item = [](int letter) { return std::vector<std::string>{std::to_string(1000 + letter), "25", "0", "3", "4"}; };
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> fields;
        for (const auto& p : parts)
            fields.insert(fields.end(), p.begin(), p.end());
        return fields;
    };
    // The expected strings are built from runs of emptied or kept slots.
    const std::string dots(60, '.');
    const std::string kept(60, 'k');
    const struct {
        const char* name;
        std::vector<std::string> fields;
        std::string expected;
    } cases[] = {
        {"one run of 300", {"0x300"}, dots},
        {"an item, then a run of 295", join({item(0), {"0x295"}}), "A" + dots.substr(1)},
        {"a run of 7 empties two slots", join({{"0x7"}, item(1), {"0x285"}}), "..B" + dots.substr(3)},
        {"a run of 0 skips its slot", join({{"0x0"}, {"0x295"}}), "k" + dots.substr(1)},
        {"a negative run skips its slot", join({{"0x-5"}, {"0x295"}}), "k" + dots.substr(1)},
        {"capital X", join({item(2), {"0X295"}}), "C" + dots.substr(1)},
        {"run beyond slot 60", join({item(3), {"0x400"}}), "D" + dots.substr(1)},
        {"runs between items", join({item(0), {"0x10"}, item(1), {"0x280"}}), "A..B" + dots.substr(4)},
        {"no field at all", {}, kept},
        {"run length not a whole number", {"0x7.5"}, kept},
        {"run length not a number", {"0xabc"}, kept},
        {"run without a length", {"0x"}, kept},
        {"too few slots described", join({item(0)}), kept},
        {"item number beyond 16 bits", join({{"40000", "1", "0", "1", "1"}, {"0x295"}}), kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every slot is preset to Num 7, so slots the message leaves alone show as 'k'.
        for (MapItemRecord& slot : IncomingMapItems)
            slot = MapItemRecord{7, 1, 0, 1, 1};
        // The live items are preset to check that "r" touches only the staging.
        MapItems[1] = MapItemRecord{9, 9, 9, 9, 9};
        deliver("r", c.fields);
        EXPECT_EQ(stagedItems(), c.expected);
        EXPECT_EQ(MapItems[1], (MapItemRecord{9, 9, 9, 9, 9})) << "the live items change only with \"t\"";
    }
    // The first slot is index 1 and receives all five fields of item A.
    deliver("r", join({item(0), {"0x295"}}));
    EXPECT_EQ(IncomingMapItems[1], (MapItemRecord{1000, 25, 0, 3, 4}));
}

// ---- "s" and "t" -----------------------------------------------------------------------------------------

TEST_F(MapTransfer, MapNpcsAreStagedOrAppliedAtOnce)
{
    // A Size of 1 on NPC 3 is expected to make its live slot Big. NPC 1001 lies beyond the NPC
    // table and stays not Big.
    Npcs[3].Size = 1;
    MapFixture fixture = fixtureMap();
    // The fields are Num, X, Y, Dir, Emote and Spare, matching the checks below.
    fixture.npcs[0] = {3, 4, 5, 2, 6, 9};
    fixture.npcs[1] = {1001, 1, 1, 0, 0, 0}; // beyond the NPC table: stored, not large
    IncomingMapNpcs[1].HP = 50;              // fields the message does not carry stay
    MapNpcs[1].HP = 80;

    // Field 1 values of 0 and 2 both only stage. Only 1 applies at once.
    for (const int applyNow : {0, 2}) {
        deliver(test::mapNpcsMessage(fixture, applyNow));
        EXPECT_EQ(IncomingMapNpcs[1].Num, 3);
        EXPECT_EQ(IncomingMapNpcs[1].HP, 50);
        EXPECT_EQ(IncomingMapNpcs[1].Spare, 9);
        EXPECT_EQ(MapNpcs[1].Num, 0) << "staged only with field 1 = " << applyNow;
    }

    // Applied at once on the same map: the live slots keep their rising texts.
    IncomingMapNum = CurrentMapExtra.MapNum = 7;
    fillRisingTexts();
    deliver(test::mapNpcsMessage(fixture, 1));
    const MapNpcRecord& npc = MapNpcs[1];
    EXPECT_EQ(npc.Num, 3);
    EXPECT_EQ((std::array<int, 5>{npc.X, npc.Y, npc.Dir, npc.Emote, npc.Spare}), (std::array<int, 5>{4, 5, 2, 6, 9}));
    EXPECT_EQ(npc.HP, 50) << "a copy of the staged slot";
    EXPECT_EQ(npc.Big, 1);
    EXPECT_EQ(npc.FloatingTexts.size(), 3);
    EXPECT_EQ(MapNpcs[2].Num, 1001);
    EXPECT_EQ(MapNpcs[2].Big, 0);

    // Applied at once for another map: the rising texts go.
    IncomingMapNum = 8;
    deliver(test::mapNpcsMessage(fixture, 1));
    EXPECT_TRUE(risingTextsEmptied(MapNpcs[1].FloatingTexts));

    std::vector<std::string> shortList = test::mapNpcsFields(fixture, 1);
    shortList.resize(shortList.size() - 2); // one short would read the empty piece after the last separator
    MapNpcs[1].Num = 0;
    deliver("s", shortList);
    EXPECT_EQ(MapNpcs[1].Num, 0) << "a short list is dropped whole";
}

TEST_F(MapTransfer, MapDoneMakesTheStagedMapCurrent)
{
    // Runs "t" once on the same map number and once on a different one, since the rising texts
    // survive only on the same map.
    for (const bool sameMap : {true, false}) {
        SCOPED_TRACE(sameMap ? "same map again" : "new map");
        resetMapState();
        const MapFixture fixture = fixtureMap();
        CurrentMapExtra.MapNum = sameMap ? 7 : 6;
        // Set as if an announcement had asked for the whole map.
        ReceivingMapData = true;
        CurrentMapExtra.SignText(1, 1) = "Old sign";
        fillRisingTexts();
        // NPC 4 is not in the fixture's list, so after "t" its slot is empty. Its rising text
        // survives only on the same map.
        MapNpcs[4].FloatingTexts[1].Text = "ouch";
        deliver(test::wholeMapMessage(fixture));
        deliver(test::mapItemsMessage(fixture));
        deliver(test::mapNpcsMessage(fixture));
        // Map, items and NPCs are all staged, but nothing is current until "t".
        EXPECT_EQ(CurrentMap, MapRecord{});

        deliver(test::mapDoneMessage());

        EXPECT_EQ(CurrentMap, test::toMapRecord(fixture));
        EXPECT_EQ(CurrentMapExtra.MapNum, 7);
        EXPECT_EQ(MapItems[1], (MapItemRecord{1, 1, 0, 4, 7}));
        EXPECT_EQ(MapItems[2], MapItemRecord{});
        EXPECT_EQ(MapNpcs[1].Num, 1);
        EXPECT_EQ(MapNpcs[1].X, 8);
        EXPECT_EQ(MapNpcs[4].Num, 0);
        // The old sign text is cleared on either path.
        EXPECT_EQ(CurrentMapExtra.SignText(1, 1), "");
        EXPECT_FALSE(ReceivingMapData);
        EXPECT_FALSE(WaitingForMap);
        // The players' own and pet rising texts stay only when the map number is unchanged.
        EXPECT_EQ(!risingTextsEmptied(Players[2].FloatingTexts), sameMap);
        EXPECT_EQ(!risingTextsEmptied(Players[2].PetFloatingTexts), sameMap);
        EXPECT_EQ(MapNpcs[4].FloatingTexts[1].Text, sameMap ? "ouch" : "");
    }
}

TEST_F(MapTransfer, CachedMapBecomesCurrentWithTheStagedItemsAndNpcs)
{
    const MapFixture fixture = fixtureMap();
    cacheMap(fixture);
    // Map 2 is both current and the last whole map, so map 7 can only come from the cache.
    CurrentMapExtra.MapNum = 2;
    IncomingMapNum = 2; // the last map that came whole
    deliver(test::mapAnnouncementMessage(fixture));
    ASSERT_TRUE(server_.expectMessage("needmap", {"no"}));
    deliver(test::mapItemsMessage(fixture));
    deliver(test::mapNpcsMessage(fixture));
    deliver(test::mapDoneMessage());

    EXPECT_EQ(CurrentMap, test::toMapRecord(fixture));
    EXPECT_EQ(CurrentMapExtra.MapNum, 7);
    EXPECT_EQ(MapItems[1].Num, 1);
    EXPECT_EQ(MapNpcs[1].Num, 1);
    // After "needmap no", the client sends nothing else within 100 ms.
    EXPECT_TRUE(server_.expectNothing(100)) << "no map was asked for";
}

// ---- weather, night and time of day -----------------------------------------------------------------------

TEST_F(MapTransfer, WeatherFollowsTheCurrentGroupsState)
{
    // Group 4 has state 2 and group 5 has state 1, and the steps trace how "3y" picks a group and
    // "0y" sets the overlays.
    WeatherGroups[4].State = 2;
    WeatherGroups[5].State = 1;
    const struct {
        const char* id;
        const char* value;
        std::int16_t weather;
        int overlay1, overlay2;
    } steps[] = {
        {"3y", "4", 4, 0, 1}, {"3y", "5", 5, 1, 0}, {"0y", "2", 5, 0, 1},     {"0y", "3", 5, 0, 1},
        {"0y", "0", 5, 0, 0}, {"0y", "1", 5, 1, 0}, {"3y", "300", 300, 0, 0}, {"0y", "2", 300, 0, 0},
        {"3y", "0", 0, 0, 0}, {"0y", "1", 0, 0, 0}, {"3y", "40000", 0, 0, 0}, {"0y", "256", 0, 0, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.id) + " " + s.value);
        deliver(s.id, {s.value});
        EXPECT_EQ(CurrentMapExtra.Weather, s.weather);
        EXPECT_EQ(WeatherOverlay1, s.overlay1);
        EXPECT_EQ(WeatherOverlay2, s.overlay2);
    }
    // "0y" changes only the overlays, never the stored state of the group.
    EXPECT_EQ(WeatherGroups[5].State, 1);
    EXPECT_EQ(WeatherGroups[4].State, 2);
}

TEST_F(MapTransfer, NightFlagAndTimeOfDay)
{
    deliver("0z", {"1"});
    EXPECT_EQ(NightTime, 1);
    // 256 does not fit a byte, so the message is dropped and NightTime keeps 1.
    deliver("0z", {"256"});
    EXPECT_EQ(NightTime, 1) << "dropped";
    // The value 0 arrives with InGame set, so that path is covered as well.
    InGame = true;
    deliver("0z", {"0"});
    EXPECT_EQ(NightTime, 0);

    // Each phase's source picture is filled with red 10 * phase, so a sampled pixel identifies the
    // phase shown. Phase 5 gives rgb(50, 200, 30).
    for (int phase = 0; phase < TimeCyclePhases; ++phase) {
        frmGFX.picTimeCycleSrc[static_cast<std::size_t>(phase)] = platform::draw::Surface(29, 29);
        frmGFX.picTimeCycleSrc[static_cast<std::size_t>(phase)].fill({0, 0, 29, 29},
                                                                     platform::draw::rgb(10 * phase, 200, 30));
    }
    auto& window = platform::forms::get<frmMainVelmora>();
    deliver("6n", {"5"});
    EXPECT_EQ(TimeOfDay, 5);
    // Only the low 24 bits are compared, leaving out the top byte of the pixel.
    EXPECT_EQ(window.picTimeCycle->picture().pixel(14, 14) & 0xFFFFFF, platform::draw::rgb(50, 200, 30));
    // Each of these values leaves both TimeOfDay and the shown picture at phase 5.
    for (const char* ignored : {"8", "-1", "1e10"}) {
        deliver("6n", {ignored});
        EXPECT_EQ(TimeOfDay, 5) << ignored;
        EXPECT_EQ(window.picTimeCycle->picture().pixel(14, 14) & 0xFFFFFF, platform::draw::rgb(50, 200, 30));
    }
    deliver("6n", {"0"});
    EXPECT_EQ(TimeOfDay, 0);
    EXPECT_EQ(window.picTimeCycle->picture().pixel(0, 0) & 0xFFFFFF, platform::draw::rgb(0, 200, 30));
    // The source pictures are reset so later tests do not see these fills.
    frmGFX.picTimeCycleSrc.fill(platform::draw::Surface());
}

} // namespace
} // namespace velmora
