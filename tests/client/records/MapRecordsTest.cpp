// The current map and its companions: what ClearMapRecord resets and keeps, the live NPC slots, the
// neighbour slots of the scrolling view and the tile states.
#include "client/records/MapRecords.h"

#include "client/records/ContentRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace velmora {
namespace {

class MapRecords : public ::testing::Test {
protected:
    void SetUp() override { ClearMapNpcs(); } // as the start window does once
    void TearDown() override
    {
        CurrentMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        ClearMapNpcs();
        // TearDown rebuilds CurrentMap and CurrentMapExtra as default records instead of calling
        // ClearMapRecord, because ClearMapRecord keeps fields such as Music, the boot position,
        // door lists and markers that a later test would otherwise inherit.
        ClearTileOpenStates();
        NeighbourMaps.fill(NeighbourMapRecord{});
        // Npcs[9] is the definition given Size 1 by MapNpcNumberSetsTheLargeMarkFromTheDefinition,
        // so it is put back here for the tests that follow.
        Npcs[9] = NpcRecord{};
    }
};

// ClearMapRecord splits the map state in two. On CurrentMap it blanks the name, revision, links,
// shop, guild, tiles and NPC list but keeps Music and BootMap, BootX and BootY. On CurrentMapExtra
// it blanks the texts, direction blocks, resources, links, clip flag, minion messages and
// container but keeps door lists, chest and quest data, key-door warps, PK limit, savage drop,
// capture area and markers. It also empties the live MapNpcs slots.
TEST_F(MapRecords, ClearMapRecordResetsTheMapAndKeepsWhatTheEditorKeeps)
{
    CurrentMap.Name = "Old Mill";
    CurrentMap.Revision = 8;
    CurrentMap.Up = 3;
    CurrentMap.Shop = 2;
    CurrentMap.Guild = 5;
    CurrentMap.Music = 4;
    CurrentMap.BootMap = 1;
    CurrentMap.BootX = 7;
    CurrentMap.BootY = 9;
    CurrentMap.Tile(15, 11) = TileRecord{1, 2, 3, 4, 5, 6, 7, TileKindWarp, 1, 2, 3, 4};
    CurrentMap.Npc[15] = 40;

    MapExtraRecord& extra = CurrentMapExtra;
    extra.LastEditor = "Aria";
    extra.TileText(2, 3) = "password";
    extra.SignText(2, 3) = "Read me";
    extra.DirBlock(2, 3).Enabled = 1;
    extra.DirBlock(2, 3).Blocked[2] = 1;
    extra.Resource(2, 3).GiveItem[5] = 6;
    // Footprint starts as {1, 2, 1} so the check can show that only its first field is reset,
    // giving {0, 2, 1}.
    extra.Footprint(2, 3) = TileFootprintRecord{1, 2, 1};
    extra.Link[3] = 1;
    extra.PlayerClip = 1;
    extra.NpcMinionMsg[15] = "Guard me";
    // ContainerOpen of -1 and a recreated ContainerItems list make sure the expected 0 and single
    // entry come from the clear and not from the start state.
    extra.ContainerOpen = -1;
    extra.ContainerItems.recreate(3, 10);
    // Kept:
    extra.DoorList(2, 3) = "1\xC5"
                           "2\xC5";
    extra.ChestSpawnSecs(4, 4) = 30;
    extra.ChestQuest(4, 4) = 2;
    extra.ItemQuestB(4, 4) = 6;
    extra.KeyDoorWarp(5, 5)[5] = 12;
    extra.KeyDoorWarp(5, 5)[8] = 10;
    extra.PkLimit = 20;
    extra.SavageDropItem = 3;
    extra.CaptureArea = 2;
    extra.Marker[20].Picture = 4;
    MapNpcs[15].Num = 40;

    ClearMapRecord();

    // The name is a fixed-width field of 20 characters, so after the clear it pads to 20 blanks
    // and trims to the empty string.
    EXPECT_EQ(CurrentMap.Name.padded(), std::string(20, ' '));
    EXPECT_EQ(CurrentMap.Name.trimmed(), "");
    EXPECT_EQ(CurrentMap.Revision, 0);
    EXPECT_EQ(CurrentMap.Up, 0);
    EXPECT_EQ(CurrentMap.Shop, 0);
    EXPECT_EQ(CurrentMap.Guild, 0);
    EXPECT_EQ(CurrentMap.Tile(15, 11), TileRecord{});
    EXPECT_EQ(CurrentMap.Npc[15], 0);
    EXPECT_EQ(CurrentMap.Music, 4);
    EXPECT_EQ(CurrentMap.BootMap, 1);
    EXPECT_EQ(CurrentMap.BootX, 7);
    EXPECT_EQ(CurrentMap.BootY, 9);

    EXPECT_EQ(extra.LastEditor, "");
    EXPECT_EQ(extra.TileText(2, 3), "");
    EXPECT_EQ(extra.SignText(2, 3), "");
    EXPECT_EQ(extra.DirBlock(2, 3), TileDirBlockRecord{});
    EXPECT_EQ(extra.Resource(2, 3), TileResourceRecord{});
    EXPECT_EQ(extra.Footprint(2, 3), (TileFootprintRecord{0, 2, 1}));
    EXPECT_EQ(extra.Link[3], 0);
    EXPECT_EQ(extra.PlayerClip, 0);
    EXPECT_EQ(extra.NpcMinionMsg[15], "");
    EXPECT_EQ(extra.ContainerOpen, 0);
    // The container list is left with exactly one entry, not emptied.
    EXPECT_EQ(extra.ContainerItems.size(), 1);
    EXPECT_EQ(MapNpcs[15].Num, 0);

    EXPECT_EQ(extra.DoorList(2, 3), "1\xC5"
                                    "2\xC5");
    EXPECT_EQ(extra.ChestSpawnSecs(4, 4), 30);
    EXPECT_EQ(extra.ChestQuest(4, 4), 2);
    EXPECT_EQ(extra.ItemQuestB(4, 4), 6);
    EXPECT_EQ(extra.KeyDoorWarp(5, 5)[5], 12);
    EXPECT_EQ(extra.KeyDoorWarp(5, 5)[8], 10);
    EXPECT_EQ(extra.PkLimit, 20);
    EXPECT_EQ(extra.SavageDropItem, 3);
    EXPECT_EQ(extra.CaptureArea, 2);
    EXPECT_EQ(extra.Marker[20].Picture, 4);
}

// ClearMapNpc sets the spell animation and its position to -1 rather than 0 and cuts the
// rising-text list back to one entry. The calls with 0 and 16 carry no expectation: they only have
// to return without failing.
TEST_F(MapRecords, ClearMapNpcLeavesNoAnimationAndOneRisingText)
{
    MapNpcRecord& npc = MapNpcs[4];
    npc.Num = 9;
    npc.HP = 50;
    npc.SpellAnim = 3;
    npc.FloatingTexts.recreate(4, FloatingTextListCap);
    // Writing entry 2 means the list holds at least three entries before the clear, so the size
    // check of 1 shows a real shrink.
    npc.FloatingTexts[2].InUse = 1;

    ClearMapNpc(4);

    EXPECT_EQ(npc.Num, 0);
    EXPECT_EQ(npc.HP, 0);
    EXPECT_EQ(npc.SpellAnim, -1);
    EXPECT_EQ(npc.SpellAnimX, -1);
    EXPECT_EQ(npc.SpellAnimY, -1);
    EXPECT_EQ(npc.FloatingTexts.size(), 1);
    ClearMapNpc(0);
    ClearMapNpc(16);
}

// The three rising-text clears: a player's and a pet's reset every field, a map NPC's keeps the fields its
// texts do not use (Kind, Age) and the Hold each new text sets.
TEST_F(MapRecords, RisingTextClearsOfPlayersPetsAndMapNpcs)
{
    // The player and pet cases write into Players[1], so a table is needed, and the test drops it
    // at the end because this fixture does not.
    ASSERT_TRUE(CreatePlayerTable(1, 10));
    // One filled record is copied into each owner's first entry. After the map NPC clear, its
    // leading 1 and trailing 20 and 5 survive while every other field is zeroed.
    const FloatingTextRecord used{1, 1, "-7", 12, 4, 12, 3, 3, 20, 5};
    struct Case {
        const char* owner;
        // entry is a reference into the live record, so the effect of the clear lambda is read
        // through it.
        FloatingTextRecord& entry;
        std::function<void()> clear;
        FloatingTextRecord after;
    };
    const Case cases[] = {
        {"player", Players[1].FloatingTexts[0], [] { ClearPlayerFloatingText(1, 0); }, FloatingTextRecord{}},
        {"pet", Players[1].PetFloatingTexts[0], [] { ClearPetFloatingText(1, 0); }, FloatingTextRecord{}},
        {"map NPC", MapNpcs[2].FloatingTexts[0], [] { ClearMapNpcFloatingText(2, 0); },
         FloatingTextRecord{1, 0, "", 0, 0, 0, 0, 0, 20, 5}},
    };
    for (const Case& c : cases) {
        c.entry = used;
        c.clear();
        EXPECT_EQ(c.entry, c.after) << c.owner;
    }
    Players.clear();
    HighIndex = 0;
}

// SetMapNpcNum copies the Big mark from the definition's Size. Number 9 with Size 1 gives Big 1.
// For 1001 the number is still stored, but Big reads 0.
TEST_F(MapRecords, MapNpcNumberSetsTheLargeMarkFromTheDefinition)
{
    Npcs[9].Size = 1;
    SetMapNpcNum(3, 9);
    EXPECT_EQ(MapNpcs[3].Big, 1);
    SetMapNpcNum(3, 1001);
    EXPECT_EQ(MapNpcs[3].Num, 1001);
    EXPECT_EQ(MapNpcs[3].Big, 0);
}

// The four side slots are the centre's own links. Each corner takes a link from one side
// neighbour, falls back to the other side neighbour, and is 0 when neither has one.
TEST_F(MapRecords, NeighbourCornersComeFromASideNeighbourOrElseTheOther)
{
    // Cached maps and their links; map 0 and maps not in the cache have none.
    const std::map<int, MapLinks> cache = {
        {2, {.Up = 0, .Down = 1, .Left = 21, .Right = 0}},  // above the centre
        {7, {.Up = 71, .Down = 72, .Left = 1, .Right = 0}}, // right of the centre
        {4, {.Up = 1, .Down = 0, .Left = 0, .Right = 41}},  // below the centre
        {6, {.Up = 0, .Down = 0, .Left = 0, .Right = 1}},   // left of the centre
    };
    // The lookup gives no links for any map outside the cache, 0 included, and ChooseNeighbourMaps
    // has to cope with that.
    auto linksOf = [&](std::int32_t map) -> std::optional<MapLinks> {
        auto found = cache.find(map);
        return found == cache.end() ? std::nullopt : std::optional(found->second);
    };
    MapRecord centre;
    centre.Up = 2;
    centre.Right = 7;
    centre.Down = 4;
    centre.Left = 6;

    // Above-right trace: map 2's Right is 0, so map 7's Up, 71, fills it. Below-right: map 7's
    // Down, 72, is used first.
    const auto maps = ChooseNeighbourMaps(centre, linksOf);
    EXPECT_EQ(maps[NeighbourAbove], 2);
    EXPECT_EQ(maps[NeighbourRight], 7);
    EXPECT_EQ(maps[NeighbourBelow], 4);
    EXPECT_EQ(maps[NeighbourLeft], 6);
    EXPECT_EQ(maps[NeighbourAboveRight], 71); // map 2 has no Right: map 7's Up
    EXPECT_EQ(maps[NeighbourBelowRight], 72); // map 7's Down first
    EXPECT_EQ(maps[NeighbourBelowLeft], 0);   // neither map 4's Left nor map 6's Down
    EXPECT_EQ(maps[NeighbourAboveLeft], 21);  // map 6 has no Up: map 2's Left

    // With Up 0 and Right 7, the above-right slot comes from map 7's Up.
    MapRecord edge;
    // With Up left at 0, only the right-side map can supply the above-right corner.
    edge.Right = 7;
    EXPECT_EQ(ChooseNeighbourMaps(edge, linksOf)[NeighbourAboveRight], 71);
    // The corner is filled while the above slot itself stays 0.
    EXPECT_EQ(ChooseNeighbourMaps(edge, linksOf)[NeighbourAbove], 0);
}

// ClearNeighbourMap blanks the name, revision, links and tiles of one neighbour slot but leaves
// its shop, music, boot position and NPC list.
TEST_F(MapRecords, ClearNeighbourMapKeepsShopMusicBootAndNpcs)
{
    NeighbourMapRecord& map = NeighbourMaps[7];
    map.Name = "East";
    map.Revision = 2;
    map.Right = 9;
    map.Tile(0, 0).Ground = 5;
    map.Shop = 3;
    map.Music = 2;
    map.BootX = 4;
    map.Npc[1] = 8;
    ClearNeighbourMap(7);
    EXPECT_EQ(map.Name.trimmed(), "");
    EXPECT_EQ(map.Revision, 0);
    EXPECT_EQ(map.Right, 0);
    EXPECT_EQ(map.Tile(0, 0), TileRecord{});
    EXPECT_EQ(map.Shop, 3);
    EXPECT_EQ(map.Music, 2);
    EXPECT_EQ(map.BootX, 4);
    EXPECT_EQ(map.Npc[1], 8);
    ClearNeighbourMap(8); // outside 0..7: nothing
}

// Both clears run over every tile. The loop checks by flat index 0..MapTileCount-1, so no x or y
// combination is skipped.
TEST_F(MapRecords, TileStatesAndSignTextsClearOnEveryTile)
{
    TileStates(0, 0).OpenState = 1;
    TileStates(15, 11).OpenState = 1;
    TileStates(16, 0).OpenState = 1; // outside the map: lost
    CurrentMapExtra.SignText(15, 11) = "Sign";
    ClearTileOpenStates();
    ClearSignTexts();
    for (int i = 0; i < MapTileCount; ++i) {
        EXPECT_EQ(TileStates.atIndex(i).OpenState, 0);
        EXPECT_EQ(CurrentMapExtra.SignText.atIndex(i), "");
    }
}

// Among kinds 0..25, only 1, 12, 15, 17, 18, 19, 21, 24 and 25 block the own player. The quest
// kind blocks with Data3 1 and does not with Data3 0.
TEST(TileKinds, BlockingKindsForTheOwnPlayer)
{
    for (int kind = 0; kind <= 25; ++kind) {
        TileRecord tile;
        // Type is a byte, so the loop counter is narrowed explicitly.
        tile.Type = static_cast<std::uint8_t>(kind);
        const bool blocking = kind == 1 || kind == 12 || kind == 15 || kind == 17 || kind == 18 || kind == 19 ||
                              kind == 21 || kind == 24 || kind == 25;
        EXPECT_EQ(IsBlockingTileKind(tile), blocking) << kind;
    }
    TileRecord quest;
    quest.Type = TileKindQuest;
    quest.Data3 = 1;
    EXPECT_TRUE(IsBlockingTileKind(quest));
    quest.Data3 = 0;
    EXPECT_FALSE(IsBlockingTileKind(quest));
}

} // namespace
} // namespace velmora
