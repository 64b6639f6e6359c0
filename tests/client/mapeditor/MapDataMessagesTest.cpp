// The map editor's data from the server: "3r" read against the map it was built for (and dropped whole when it
// does not fit it), the custom tilesets of "8c" and "8d" with their files, the backup list "6d"; and the preset
// and tileset files the editor writes and reads.
#include "client/editors/map/frmMapBackup.h"
#include "client/incoming/RouteTable.h"
#include "client/records/TilePresets.h"
#include "platform/sys/Ini.h"
#include "tests/client/mapeditor/EditorFilesFixture.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ZipBuilder.h"

namespace velmora::test {
namespace {

// Turns a built message into the fields deliver() takes. It cuts the last character, splits the
// rest, and drops the first and the last field.
std::vector<std::string> fieldsOf(const std::string& message)
{
    std::vector<std::string> fields = SplitFields(std::string_view(message).substr(0, message.size() - 1));
    fields.erase(fields.begin());
    fields.pop_back();
    return fields;
}

class MapDataMessagesTest : public EditorFilesTest {
public:
    // CurrentMap as the fixture describes it, complete and the own player's (map 12).
    void holdMap(const MapFixture& fixture)
    {
        // Both records are reset, so nothing from an earlier row or the fixture leaks into the
        // message read.
        CurrentMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        CurrentMap.Moral = fixture.moral;
        for (int i = 0; i < MapTileCount; ++i) {
            CurrentMap.Tile.atIndex(i).Type = fixture.tiles[std::size_t(i)].type;
            CurrentMap.Tile.atIndex(i).Data4 = fixture.tiles[std::size_t(i)].data4;
        }
        // Both numbers are set to the player's map; the drop test's rows show "3r" is dropped when
        // either differs.
        IncomingMapNum = me().Map;
        CurrentMapExtra.MapNum = me().Map;
    }
};

// A map holding one tile of every kind whose extras differ, read whole: each part lands in its field.
TEST_F(MapDataMessagesTest, TheEditorDataOfAMapFillsEveryFieldItNames)
{
    MapFixture map;
    map.moral = 3;
    map.tile(0, 0).type = 17; // chest
    map.tile(1, 0).type = 3;  // item
    map.tile(2, 0).type = 12; // resource
    map.tile(3, 0).type = 5;  // key door with warp
    map.tile(3, 0).data4 = 1;
    map.tile(4, 0).type = 5; // key door without warp
    map.tile(5, 0).type = 15; // sign: a text
    MapExtraFixture extra;
    // The editor name and comments are trimmed on reading, unlike tile texts.
    extra.lastEditor = "  Ana ";
    extra.comments = " look\xB6 ";
    extra.weather = 4;
    extra.captureArea = 9;
    extra.isCaptureMap = 1;
    extra.tileTypeCount = 2;
    extra.savageDrop = 77;
    extra.tile(0, 0) = {.chestSpawnSecs = 30, .chestQuest = 5, .chestQuestLevel = 2};
    extra.tile(1, 0) = {.itemQuest = 8, .itemQuestLevel = 3};
    auto& resource = extra.tile(2, 0);
    resource.text = " gather ";
    resource.giveItem = {4, 0, 6, -1, 0};
    resource.giveValue = {10, 0, 12, 0, 0};
    resource.giveChance = {3, 0, 5, 0, 0};
    extra.tile(3, 0).keyWarp = {21, 4, 5, 10};
    extra.tile(4, 0).keyWarp = {99, 9, 9, 9}; // not sent: the door does not warp
    extra.tile(5, 0).text = " Hello ";
    extra.tile(6, 0) = {.tileType = 2, .enabled = 1, .blocked = {0, 1, 1, 0}, .noFootprints = 1};
    // Slot 6 of the fixture's NPC list arrives at index 7 of the record, as the checks below read
    // it.
    extra.npcSlots[6] = {.killQuest = 3, .killLevel = 1, .visQuest = 4, .visLevel = 2, .tileType = 2, .minionOf = 7,
                      .minionMsg = " Guards, to me! ", .hasConv = 1};
    extra.noDrops = 1;
    extra.deathMap = 7;
    extra.pkLimit = 40;
    extra.deathX = 3;
    extra.deathY = 4;
    extra.tutorial = 2;
    extra.minionOnlyOne = 1;
    holdMap(map);
    // Set after holdMap, which resets the records, so the read can be seen to leave a non-warping
    // door's list alone.
    CurrentMapExtra.KeyDoorWarp(4, 0)[5] = 55; // a door without the warp flag keeps its list
    // The chest's fields in "3r" carry no text, so this text stays.
    CurrentMapExtra.TileText(0, 0) = "chest keeps";
    deliver("3r", fieldsOf(mapExtraMessage(map, extra)));

    const MapExtraRecord& x = CurrentMapExtra;
    EXPECT_EQ(x.LastEditor, "Ana");
    EXPECT_EQ(x.Comments, "look\xB6");
    EXPECT_EQ(x.Weather, 4);
    EXPECT_EQ(x.CaptureArea, 9);
    EXPECT_EQ(x.IsCaptureMap, 1);
    EXPECT_EQ(x.TileTypeCount, 2);
    EXPECT_EQ(x.SavageDropItem, 77);
    EXPECT_EQ(x.ChestSpawnSecs(0, 0), 30);
    EXPECT_EQ(x.ChestQuest(0, 0), 5);
    EXPECT_EQ(x.ChestQuestLevel(0, 0), 2);
    EXPECT_EQ(x.TileText(0, 0), "chest keeps");
    EXPECT_EQ(x.ItemQuestB(1, 0), 8);
    EXPECT_EQ(x.ItemQuestLevelB(1, 0), 3);
    EXPECT_EQ(x.TileText(2, 0), " gather ") << "tile texts keep their blanks";
    // Gives read into indices 1 to 5, so the fixture's first give lands at 1. A give whose item is
    // 0 or -1 carries only its item field, and reads value 1 and chance 0.
    const TileResourceRecord& r = x.Resource(2, 0);
    EXPECT_EQ((std::vector<std::int32_t>{r.GiveItem[1], r.GiveValue[1], r.GiveChance[1]}),
              (std::vector<std::int32_t>{4, 10, 3}));
    EXPECT_EQ((std::vector<std::int32_t>{r.GiveItem[2], r.GiveValue[2], r.GiveChance[2]}),
              (std::vector<std::int32_t>{0, 1, 0}))
        << "a give slot of 0 is its item field alone";
    EXPECT_EQ((std::vector<std::int32_t>{r.GiveItem[4], r.GiveValue[4], r.GiveChance[4]}),
              (std::vector<std::int32_t>{-1, 1, 0}));
    EXPECT_EQ(x.KeyDoorWarp(3, 0)[5], 21);
    EXPECT_EQ(x.KeyDoorWarp(3, 0)[8], 10);
    EXPECT_EQ(x.KeyDoorWarp(4, 0)[5], 55);
    EXPECT_EQ(x.TileText(5, 0), " Hello ");
    EXPECT_EQ(x.TileType(6, 0), 2);
    EXPECT_EQ(x.DirBlock(6, 0).Enabled, 1);
    EXPECT_EQ(x.DirBlock(6, 0).Blocked[2], 1);
    EXPECT_EQ(x.Footprint(6, 0).NoFootprints, 1);
    EXPECT_EQ(x.NpcQuestKillQuest[7], 3);
    EXPECT_EQ(x.NpcQuestVisLevel[7], 2);
    EXPECT_EQ(x.NpcTileType[7], 2);
    EXPECT_EQ(x.NpcMinionOf[7], 7);
    EXPECT_EQ(x.NpcMinionMsg[7], "Guards, to me!");
    EXPECT_EQ(x.NpcHasConv[7], 1);
    EXPECT_EQ(x.NoDrops, 1);
    EXPECT_EQ(x.DeathMap, 7);
    EXPECT_EQ(x.PkLimit, 40);
    EXPECT_EQ(x.DeathX, 3);
    EXPECT_EQ(x.DeathY, 4);
    EXPECT_EQ(x.Tutorial, 2);
    EXPECT_EQ(x.MinionOnlyOne, 1);
    EXPECT_EQ(x.MapNum, me().Map) << "fields the message does not name stay";
}

// Which fields travel hangs on the map; a message that does not fit it, or a map not yet complete, changes
// nothing at all.
TEST_F(MapDataMessagesTest, TheEditorDataIsReadAgainstItsMapOrDroppedWhole)
{
    // prepare sets the fixtures, cut edits the built fields, hold changes the held records after
    // holdMap, applied says whether "3r" takes effect, and check adds the row's own expectations.
    struct Row {
        const char* name;
        std::function<void(MapFixture&, MapExtraFixture&)> prepare;
        std::function<void(std::vector<std::string>&)> cut; // changes the built fields
        std::function<void()> hold;                        // changes the held map after it is set
        bool applied;
        std::function<void()> check;
    };
    // A plain map has 6 head fields, three per tile for 192 tiles, 15 * 8 further fields and 9 at
    // the end: 6 + 576 + 120 + 9 = 711. Tile types add one per tile, and a resource tile adds
    // five.
    const std::vector<Row> rows = {
        {"moral 0: field 7 is the first tile's text", [](MapFixture&, MapExtraFixture& e) {
             // At moral 0 the savage drop is not sent. Field 7 then holds the first tile's text,
             // and SavageDropItem stays 0.
             e.savageDrop = 5;
             e.tile(0, 0).text = "first";
         }, nullptr, nullptr, true, [] {
             EXPECT_EQ(CurrentMapExtra.SavageDropItem, 0);
             EXPECT_EQ(CurrentMapExtra.TileText(0, 0), "first");
         }},
        {"plain map: three fields a tile", [](MapFixture&, MapExtraFixture&) {}, [](std::vector<std::string>& f) {
             EXPECT_EQ(f.size(), 6u + 192 * 3 + 15 * 8 + 9);
         }, nullptr, true, nullptr},
        {"tile types 2: every tile carries one", [](MapFixture&, MapExtraFixture& e) {
             e.tileTypeCount = 2;
             e.tile(15, 11).tileType = 2;
         }, [](std::vector<std::string>& f) { EXPECT_EQ(f.size(), 6u + 192 * 4 + 15 * 8 + 9); }, nullptr, true,
         [] { EXPECT_EQ(CurrentMapExtra.TileType(15, 11), 2); }},
        {"tile types 0: none read, all set to 0", [](MapFixture&, MapExtraFixture&) {}, nullptr,
         [] { CurrentMapExtra.TileType(1, 1) = 4; }, true, [] { EXPECT_EQ(CurrentMapExtra.TileType(1, 1), 0); }},
        {"death map 0 ends after the tutorial pair", [](MapFixture&, MapExtraFixture& e) {
             // With death map 0 the death position is not sent: DeathX stays 0, while the tutorial
             // and minion fields after it are still read.
             e.deathX = 9;
             e.tutorial = 6;
             e.minionOnlyOne = 1;
         }, nullptr, nullptr, true, [] {
             EXPECT_EQ(CurrentMapExtra.DeathX, 0);
             EXPECT_EQ(CurrentMapExtra.Tutorial, 6);
             EXPECT_EQ(CurrentMapExtra.MinionOnlyOne, 1);
         }},
        {"a resource with five empty gives", [](MapFixture& m, MapExtraFixture&) { m.tile(2, 2).type = 12; },
         [](std::vector<std::string>& f) { EXPECT_EQ(f.size(), 6u + 192 * 3 + 5 + 15 * 8 + 9); }, nullptr, true,
         [] { EXPECT_EQ(CurrentMapExtra.Resource(2, 2).GiveValue[5], 1); }},
        {"one field short", [](MapFixture&, MapExtraFixture&) {}, [](std::vector<std::string>& f) { f.pop_back(); },
         nullptr, false, nullptr},
        {"one field long", [](MapFixture&, MapExtraFixture&) {}, [](std::vector<std::string>& f) { f.push_back("0"); },
         nullptr, false, nullptr},
        {"built for a savage map, read against moral 0",
         [](MapFixture& m, MapExtraFixture&) { m.moral = 3; }, nullptr, [] { CurrentMap.Moral = 0; }, false, nullptr},
        {"another map on its way in", [](MapFixture&, MapExtraFixture&) {}, nullptr, [] { IncomingMapNum = 13; },
         false, nullptr},
        {"the held map is not the own player's", [](MapFixture&, MapExtraFixture&) {}, nullptr,
         [] { CurrentMapExtra.MapNum = 3; }, false, nullptr},
        {"a value beyond its width", [](MapFixture&, MapExtraFixture&) {},
         [](std::vector<std::string>& f) { f[3] = "300"; }, nullptr, false, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapFixture map;
        MapExtraFixture extra;
        extra.lastEditor = "Ana";
        extra.pkLimit = 12;
        row.prepare(map, extra);
        holdMap(map);
        // Runs after holdMap, so it can break the match the fixture set up: incoming map 13, held
        // map 3, or moral 0 against fields built for moral 3.
        if (row.hold)
            row.hold();
        // Built from the fixtures, not the held records, so a hold that changes the map reads a
        // layout that no longer fits.
        std::vector<std::string> fields = mapExtraFields(map, extra);
        if (row.cut)
            row.cut(fields);
        // Copied so a dropped message can be shown to change no field at all, not even ones read
        // before the mismatch.
        const MapExtraRecord before = CurrentMapExtra;
        deliver("3r", fields);
        if (!row.applied) {
            EXPECT_EQ(CurrentMapExtra, before) << "dropped whole";
            continue;
        }
        // Every applied row must carry these two values set above.
        EXPECT_EQ(CurrentMapExtra.LastEditor, "Ana");
        EXPECT_EQ(CurrentMapExtra.PkLimit, 12);
        if (row.check)
            row.check();
    }
}

TEST_F(MapDataMessagesTest, CustomTilesetsAreWrittenAsTheyComeAndBadOnesWriteNoFile)
{
    auto tiles = [](int count, int first) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            out.push_back(std::to_string(first + i));
        return out;
    };
    // Appends tileCount tile numbers, counting from 1, to the head fields.
    auto message = [&](std::vector<std::string> head, int tileCount) {
        auto t = tiles(tileCount, 1);
        head.insert(head.end(), t.begin(), t.end());
        return head;
    };
    // Width 0 and height 0 give a 7 x 32 set of 224 tiles.
    deliver("8c", message({"1", "4", " Cave ", "Ana", "0", "0"}, 224));
    const auto set = ReadCustomTilesetFile(1);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Width, 7);
    EXPECT_EQ(set->Height, 32);
    EXPECT_EQ(set->Name, "Cave");
    EXPECT_EQ(set->Revision, 4);
    EXPECT_EQ(set->Tiles(7, 32), 224);
    // Tiles run row by row across a width of 7, so Tiles(x, y) holds (y - 1) * 7 + x: (2, 1) is 2,
    // (1, 2) is 8 and (7, 32) is 224.
    EXPECT_EQ(set->Tiles(2, 1), 2) << "row by row";
    EXPECT_EQ(set->Tiles(1, 2), 8);

    struct Row {
        const char* name;
        std::vector<std::string> fields;
    };
    // Each row would write file 2 or 1001 if accepted. "One tile short" sends 3 tiles for a 2 x 2
    // set.
    const std::vector<Row> dropped = {
        {"number 0", message({"0", "1", "Zero", "", "2", "1"}, 2)},
        {"one tile short", message({"2", "1", "Short", "", "2", "2"}, 3)},
        {"a line break in the name", message({"2", "1", "Bad\r\nName", "", "1", "1"}, 1)},
        {"a control character in the owner", message({"2", "1", "Set", "A\tB", "1", "1"}, 1)},
        {"a number above the cap", message({"1001", "1", "Far", "", "1", "1"}, 1)},
    };
    for (const Row& row : dropped) {
        SCOPED_TRACE(row.name);
        deliver("8c", row.fields);
        EXPECT_FALSE(std::filesystem::exists(CustomTilesetFile(2)));
        EXPECT_FALSE(std::filesystem::exists(CustomTilesetFile(1001)));
    }
    EXPECT_FALSE(std::filesystem::exists(CustomTilesetFile(0)));
}

TEST_F(MapDataMessagesTest, TheTilesetTotalShowsThePanelOnceEverySetIsThere)
{
    frmMapEditor& e = enter();
    // Ticking sends the check and disables the box until "8d" answers.
    e.chkCustomTilesets->click();
    EXPECT_FALSE(e.chkCustomTilesets->isEnabled()) << "until the server answers";
    EXPECT_EQ(sent(), (std::vector<std::string>{"CUSTTILECHECK 0"})) << "no info file: the count alone";

    // Set 1 arrives with revision 3 and tiles 5 and 6 for its 2 x 1 size.
    deliver("8c", {"1", "3", "Cave", "Mira", "2", "1", "5", "6"});
    deliver("8d", {"2"});
    EXPECT_EQ(platform::Ini::getString(CustomTilesetInfoFile(), "INFO", "Total"), "2");
    EXPECT_TRUE(e.fraCustomTilesets->isHidden()) << "set 2 has no file";
    EXPECT_FALSE(e.chkCustomTilesets->isEnabled());
    // The check names the total 2 and each set's revision: 3 for set 1, and 0 for set 2, which has
    // no file.
    EXPECT_EQ(sent(), (std::vector<std::string>{"CUSTTILECHECK 2 3 0"})) << "asked once more";
    deliver("8d", {"2"});
    EXPECT_EQ(sent(), std::vector<std::string>{}) << "a second answer still missing a file asks no more";

    deliver("8c", {"2", "1", "Sea", "", "1", "1", "9"});
    deliver("8d", {"2"});
    EXPECT_FALSE(e.fraCustomTilesets->isHidden());
    EXPECT_TRUE(e.chkCustomTilesets->isEnabled());
    // With every set present the panel shows and the window takes its wide width. The list holds
    // three entries, the last being "2: Sea".
    EXPECT_EQ(e.Width(), frmMapEditor::kWideWidthTw);
    EXPECT_EQ(e.lstCustomTilesets->ListCount(), 3);
    EXPECT_EQ(e.lstCustomTilesets->List(2).toStdString(), "2: Sea");

    // 1001 is above the cap, so the stored total stays 2.
    deliver("8d", {"1001"});
    EXPECT_EQ(platform::Ini::getString(CustomTilesetInfoFile(), "INFO", "Total"), "2") << "a total above the cap";
    deliver("8d", {"0"});
    EXPECT_EQ(platform::Ini::getString(CustomTilesetInfoFile(), "INFO", "Total"), "0");
    EXPECT_FALSE(e.fraCustomTilesets->isHidden()) << "0 sets loads nothing and changes nothing shown";
}

TEST_F(MapDataMessagesTest, TheBackupListFillsTheOpenWindowOnly)
{
    deliver("6d", {"1", "a", "b", "c"}); // the window is closed: nothing to show, nothing made
    EXPECT_FALSE(platform::forms::isLoaded<frmMapBackup>());
    // get() creates the window, which shows its loading picture until a list arrives.
    frmMapBackup& b = platform::forms::get<frmMapBackup>();
    EXPECT_FALSE(b.picLoading->isHidden());
    // Count 3 is followed by three fields per backup. Blanks around a field are trimmed, and the
    // fields are joined with ", ".
    deliver("6d", {"3", " 12/01 ", "Ana", "before the bridge", "12/02", "Bo", "", "12/03", "Cy", "x"});
    ASSERT_EQ(b.lstBackups->ListCount(), 3);
    EXPECT_EQ(b.lstBackups->List(0).toStdString(), "12/01, Ana, before the bridge");
    EXPECT_EQ(b.lstBackups->List(1).toStdString(), "12/02, Bo, ");
    EXPECT_TRUE(b.picLoading->isHidden());
    // Count 2 needs six fields but five follow, so the message is dropped.
    deliver("6d", {"2", "a", "b", "c", "d", "e"}); // short: the list stays
    EXPECT_EQ(b.lstBackups->ListCount(), 3);
    deliver("6d", {"0"});
    EXPECT_EQ(b.lstBackups->ListCount(), 0);
}

TEST_F(MapDataMessagesTest, PresetFilesReadBackAndBadCountsReadAsNone)
{
    TilePresetCount = 2;
    TilePresets.recreate(1, MaxTilePresets - 1);
    TilePresets[0].Name = "Bridge";
    TilePresets[0].Tile(2, 0).Ground = 31;
    TilePresets[0].Tile(9, 9).Fringe2 = 12;
    TilePresets[1].Name = "  Tower";
    ASSERT_TRUE(WritePresetTileCount());
    ASSERT_TRUE(WritePresetTileFile(1));
    ASSERT_TRUE(WritePresetTileFile(2));
    // Only two presets exist, so writing a third fails.
    EXPECT_FALSE(WritePresetTileFile(3));
    const std::string file = readFile(PresetTileFile(1));
    EXPECT_EQ(file.substr(0, 33), "[INFO]\r\nname=Bridge\r\n[TILES]\r\npt_") << "a lower-case name key";
    // The ground of tile (2, 0) is written under pt_G_3-1, with each coordinate one higher.
    EXPECT_NE(file.find("pt_G_3-1=31\r\n"), std::string::npos);

    // Count and list are reset, so the values below can only come from the files.
    TilePresetCount = 0;
    TilePresets.resetToOne();
    LoadPresetTiles();
    ASSERT_EQ(TilePresetCount, 2);
    EXPECT_EQ(TilePresets[0].Tile(2, 0).Ground, 31);
    EXPECT_EQ(TilePresets[0].Tile(9, 9).Fringe2, 12);
    EXPECT_EQ(TilePresets[1].Name.trimmed(), "Tower") << "blanks around a name dropped";

    // Each bad total reads as no presets and leaves the list at one entry.
    for (const char* count : {"-1", "1001", "many", ""}) {
        SCOPED_TRACE(count);
        platform::Ini::putString(PresetInfoFile(), "INFO", "total", count);
        LoadPresetTiles();
        EXPECT_EQ(TilePresetCount, 0);
        EXPECT_EQ(TilePresets.size(), 1);
    }
}

TEST_F(MapDataMessagesTest, ATilesetFileThatShrankKeepsItsOldKeysAndReadsItsSize)
{
    CustomTilesetRecord set;
    set.Name = " Cave ";
    set.Owner = "Ana";
    set.Revision = 3;
    set.resize(3, 2);
    for (int i = 0; i < 6; ++i)
        set.setTile(i % 3 + 1, i / 3 + 1, std::int16_t(i + 1));
    ASSERT_TRUE(WriteCustomTilesetFile(4, set));
    EXPECT_EQ(readFile(CustomTilesetFile(4)), "[SET]\r\nRevision=3\r\nName=Cave\r\nOwner=Ana\r\nWidth=3\r\nHeight=2\r\n"
                                              "[TILE]\r\n1-1=1\r\n2-1=2\r\n3-1=3\r\n1-2=4\r\n2-2=5\r\n3-2=6\r\n");
    // Shrinking to one row writes only row 1. The old row 2 keys stay in the file, but reading
    // stops at the stored height.
    set.resizeKeepingRows(1);
    ASSERT_TRUE(WriteCustomTilesetFile(4, set));
    EXPECT_NE(readFile(CustomTilesetFile(4)).find("1-2=4"), std::string::npos) << "old rows stay in the file";
    const auto read = ReadCustomTilesetFile(4);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Height, 1);
    EXPECT_EQ(read->Tiles(3, 1), 3);
    EXPECT_EQ(read->Tiles(1, 2), 0) << "beyond the height";

    set.resizeKeepingRows(3);
    EXPECT_EQ(set.Tiles(2, 1), 2) << "a taller set keeps its rows";
    EXPECT_EQ(set.Tiles(2, 3), 0);
    ASSERT_TRUE(WriteCustomTilesetFile(4, set));
    // The regrown row 2 holds 0s, which are written over the old "1-2=4".
    EXPECT_EQ(ReadCustomTilesetFile(4)->Tiles(1, 2), 0) << "a row that comes back is written over its old keys";
    // A line break in the name makes the write fail without creating the file.
    set.Name = "Line\nbreak";
    EXPECT_FALSE(WriteCustomTilesetFile(5, set));
    EXPECT_FALSE(std::filesystem::exists(CustomTilesetFile(5)));
    // A file holding only a name still reads. File 7 does not exist and reads as none.
    platform::Ini::putString(CustomTilesetFile(6), "SET", "Name", "Bare");
    const auto bare = ReadCustomTilesetFile(6);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Width, 0) << "missing keys read as 0";
    EXPECT_FALSE(ReadCustomTilesetFile(7));
}

// A short file may claim 175 x 13,001 tiles: the set holds the keys the file has inside that size, spelled as the
// writer spells them, and writes back just those.
TEST_F(MapDataMessagesTest, ATilesetFileClaimingAHugeSizeHoldsOnlyTheTilesItNames)
{
    writeFile(CustomTilesetFile(3), "[SET]\r\nName=Tower\r\nWidth=175\r\nHeight=13001\r\n[TILE]\r\n"
                                    "175-13001=-9\r\n1-1=57\r\n3-3=x\r\n"
                                    "176-1=1\r\n1-13002=2\r\n0-4=3\r\n01-5=4\r\n5-05=5\r\n+6-6=6\r\n"
                                    "7-7x=7\r\n8=8\r\n9--9=9\r\n100000-1=10\r\n");
    auto set = ReadCustomTilesetFile(3);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Width, 175);
    EXPECT_EQ(set->Height, 13001);
    // Kept: 1-1, 3-3 (whose "x" reads as 0) and the corner 175-13001. Dropped: 176-1 and 1-13002
    // beyond the size, 0-4, leading zeros, a plus sign, trailing text, a lone number, a doubled
    // dash and 100000-1.
    const std::vector<HeldTile> held = {{1, 1, 57}, {3, 3, 0}, {13001, 175, -9}};
    EXPECT_EQ(set->heldTiles(), held) << "beyond the size, or spelled otherwise, a key names no tile";
    EXPECT_EQ(set->Tiles(175, 13001), -9);
    EXPECT_EQ(set->Tiles(2, 2), 0);

    set->setTile(2, 1, 8);
    set->setTile(1, 1, 58);
    ASSERT_TRUE(WriteCustomTilesetFile(4, *set));
    const std::string written = readFile(CustomTilesetFile(4));
    // Written back row by row: the new 2-1 comes after 1-1 and before 3-3, and the corner key
    // comes last.
    EXPECT_EQ(written.substr(written.find("[TILE]")), "[TILE]\r\n1-1=58\r\n2-1=8\r\n3-3=0\r\n175-13001=-9\r\n");
    EXPECT_EQ(ReadCustomTilesetFile(4), set) << "read back the same";

    writeFile(CustomTilesetFile(5), "[SET]\r\nWidth=255\r\nHeight=32767\r\n");
    // A claimed 255 x 32767 with no tile section holds no tiles.
    EXPECT_TRUE(ReadCustomTilesetFile(5)->heldTiles().empty());
}

} // namespace
} // namespace velmora::test
