// The messages that make the map live, from the wire to the records: footprints, bombs, map items, NPC
// spawns, tile states, player states, rising texts, containers, timed bars, target, emotes, markers and
// map settings. Every malformed message is dropped whole.
#include "client/codec/ProtocolBytes.h"
#include "client/core/LayerHooks.h"
#include "client/core/modGameLogic.h"
#include "client/core/modMusic.h"
#include "client/incoming/RouteTable.h"
#include "client/records/ContentRecords.h"
#include "client/records/GameSession.h"
#include "client/records/LoginRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/modSound.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMusicPlayer.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Form.h"
#include "tests/support/AudioRecorder.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::buildMessage;

// The player table size created in SetUp. Indices 1..5 are valid, which makes 0 and 6 the
// out-of-range players in the malformed cases.
constexpr int kLifePlayers = 5;
// The own player's index, which SetUp assigns to MyIndex and places on map 7.
constexpr int kOwn = 2;

// Hands one message to the dispatcher as the stream reader would (without its terminator).
void deliver(std::string_view id, const std::vector<std::string>& fields = {})
{
    std::string message = buildMessage(id, fields);
    // Removing the terminator leaves the separator after the last field, and that separator splits
    // off an empty final field for the dispatcher.
    message.pop_back();
    DispatchServerMessage(message);
}

// The same message ending with its last field: no empty field follows it.
void deliverBare(std::string_view id, const std::vector<std::string>& fields)
{
    std::string message = buildMessage(id, fields);
    // Removing two characters drops the terminator and the final separator, so the message ends
    // with its last field.
    message.resize(message.size() - 2);
    DispatchServerMessage(message);
}

template <typename... Fields> void send(std::string_view id, const Fields&... fields)
{
    // test::field turns each argument into text, so a single call can mix numbers and strings.
    deliver(id, {test::field(fields)...});
}

// Everything these messages may write.
struct GameState {
    // Each member copies its global when a GameState is built. Comparing a state taken before a
    // message with one taken after shows whether the message wrote to any of these records.
    Table<PlayerRecord, 1> players = Players;
    FixedTable<MapNpcRecord, 1, MapNpcSlotCount> npcs = MapNpcs;
    FixedTable<MapItemRecord, 1, MapItemSlotCount> items = MapItems;
    MapExtraRecord extra = CurrentMapExtra;
    TileGrid<TileStateRecord> tiles = TileStates;
    FixedTable<HotkeySlot, 1, HotkeyCount> hotkeys = Hotkeys;
    Table<std::uint8_t, 0> sprites = SpriteAvailable;
    FixedTable<MusicAreaRecord, 1, MusicAreaCount> areas = MusicAreas;
    QuestRecord quest1 = Quests[1];
    std::int32_t mail = WaitingMailCount;
    bool itemReady = ItemRequestAllowed;
    // The defaulted comparison goes member by member, so every record type listed here needs an ==
    // operator.
    bool operator==(const GameState&) const = default;
};

class MapLife : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallLayerHooks(); // the map's music reaches the music player's timers through the window hooks
        // Game audio goes to recorder_, so the tests can read the track it was given and the calls
        // it received.
        UseGameAudio(recorder_);
        ASSERT_TRUE(CreatePlayerTable(kLifePlayers, PlayerTableCap));
        MyIndex = kOwn;
        SetPlayerMap(kOwn, 7);
        InGame = true;
        CurrentMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        // Lists keep at least one entry. The bombs test shows that a count of 0 leaves one default
        // entry rather than an empty list.
        CurrentMapExtra.Bombs.resetToOne();
        ClearMapNpcs();
        ClearOpenContainer();
        MapItems.fill(MapItemRecord{});
        ClearTileOpenStates();
        Hotkeys.fill(HotkeySlot{});
        SpriteCount = 3;
        // With a sprite count of 3, SpriteAvailable has entries 0..3, so the sprite message needs
        // four values.
        SpriteAvailable.recreate(SpriteCount, SpriteCap);
        MusicAreas.fill(MusicAreaRecord{});
        Quests[1] = QuestRecord{};
        // Marks NPC 10 as big, which the spawn test reads back as Big = 1. TearDown clears it
        // again.
        Npcs[10].Size = 1;
        WaitingMailCount = 0;
        ItemRequestAllowed = false;
    }
    void TearDown() override
    {
        Npcs[10] = NpcRecord{};
        InGame = false;
        MyIndex = 0;
        // Empties the player table, stops the music and destroys all forms, so the next test does
        // not start from this test's records or windows.
        CreatePlayerTable(0, PlayerTableCap);
        MusicPlaying = false;
        CurrentMusic = 0;
        platform::forms::destroyAll();
    }

    PlayerRecord& own() { return Players[kOwn]; }

    test::TempProgramFolder folder_;
    std::shared_ptr<test::AudioRecorder> recorder_ = std::make_shared<test::AudioRecorder>();
    test::AudioRecorder& audio_ = *recorder_;
    // Starts at tick 5000, the start tick the bombs and timed bars are expected to store. advance
    // moves it forward for later messages.
    platform::ManualClock clock_{5000};
};

// ------------------------------------------------------------------------------------------------------
// Malformed messages

TEST_F(MapLife, AMalformedMessageLeavesEveryRecordAsItWas)
{
    // An open holder of four slots, so that its slot message can be tested against its size.
    CurrentMapExtra.ContainerOpen = -1;
    // The container starts open (-1) with four slots and four item entries, so a slot number of 5
    // lies beyond it.
    CurrentMapExtra.ContainerSlots = 4;
    CurrentMapExtra.ContainerItems.recreate(4, 255);

    // A footprint message needs 192 tile fields. With the empty field that deliver adds, 190
    // fields make 191, one short. The wide case puts 300, beyond a byte, at tile 10.
    std::vector<std::string> footprintsOneShort(190, "0");
    std::vector<std::string> footprintsTooWide(192, "0");
    footprintsTooWide[10] = "300";

    struct Case {
        const char* what;
        std::string id;
        std::vector<std::string> fields;
    };
    // Each case carries a single fault: a count or index one past its limit, a value past its
    // field's width, or a list cut off before its last entry. The map is 16 columns by 12 rows, so
    // column 16 and row 12 are off the map.
    const std::vector<Case> cases = {
        {"footprints: a field short", "7o", footprintsOneShort},
        {"footprints: a value beyond a byte", "7o", footprintsTooWide},
        {"footprint: column 16", "7p", {"16", "0", "1", "2"}},
        {"footprint: row 12", "7p", {"3", "12", "0"}},
        {"bombs: more than 1000", "5u", {"1001"}},
        {"bombs: the second one cut off", "5u", {"2", "5", "0", "1", "1"}},
        {"bombs: off the map", "5u", {"1", "5", "0", "16", "1"}},
        {"potion: player 0", "3m", {"0", "3"}},
        {"potion: player beyond the table", "3m", {"6", "3"}},
        {"map item: slot 61", "0a", {"61", "1", "1", "0", "1", "1"}},
        {"map item: no such item", "0a", {"1", "2001", "1", "0", "1", "1"}},
        {"map item: off the map", "0a", {"1", "5", "1", "0", "1", "12"}},
        {"quest name: quest 1001", "5z", {"1001", "Lost"}},
        {"spawn: slot 16", "0e", {"16", "10", "1", "1", "0"}},
        {"spawn: NPC 1001", "0e", {"3", "1001", "1", "1", "0"}},
        {"spawn: NPC -1", "0e", {"3", "-1", "1", "1", "0"}},
        {"spawn: off the map", "0e", {"3", "10", "16", "1", "0"}},
        {"removal: slot 0", "0f", {"0"}},
        {"open states: a state beyond a byte", "0m", {"256", "1", "1", "1"}},
        {"open states: off the map", "0m", {"1", "1", "16", "1"}},
        {"open states: the third tile cut off", "0m", {"1", "3", "1", "1", "2"}},
        {"durability: slot 101", "1o", {"101", "5"}},
        {"durability: beyond its width", "1o", {"1", "40000"}},
        {"sprites: too few", "2f", {"1", "1"}},
        {"hotkeys: a half pair at the end", "2n", {"1", "3"}},
        {"hotkeys: spell slot 21", "2n", {"1", "21"}},
        {"animation: player beyond the table", "2o", {"1", "6", "3", "-1", "-1", "0"}},
        {"animation: NPC slot 16", "2o", {"2", "16", "3", "-1", "-1"}},
        {"animation: spell beyond its width", "2o", {"2", "1", "40000", "-1", "-1"}},
        {"animation: tile off the map", "2o", {"2", "1", "3", "16", "2"}},
        {"NPC health bar: slot 16", "2p", {"16", "5", "10"}},
        {"NPC health: slot 0", "2q", {"0", "5"}},
        {"resting: player 9", "2v", {"9", "1"}},
        {"map editor mark: player 0", "3z", {"0", "1"}},
        {"rising text: NPC slot 16", "3t", {"0", "5", "Hit", "1", "16", "12", "0"}},
        {"rising text: player beyond the table", "3t", {"1", "5", "6", "12"}},
        {"rising text: tile off the map", "3t", {"0", "5", "Hit", "2", "1", "12", "0", "16", "1"}},
        {"holder: no slots", "5f", {"0"}},
        {"holder: 256 slots", "5f", {"256"}},
        {"holder: the second slot cut off", "5f", {"2", "1", "1", "1", "", "3"}},
        {"holder: no such item", "5f", {"1", "2001", "1", "1", ""}},
        {"holder slot: beyond the holder", "5g", {"5", "1", "1", "1"}},
        {"timed bar: player beyond the table", "5i", {"0", "6", "1", "3000"}},
        {"timed bar: NPC slot 16", "5i", {"1", "16", "1", "3000"}},
        {"timed bar: beyond its width", "5i", {"1", "2", "1", "40000"}},
        {"timed bar stop: NPC slot 16", "5j", {"1", "16"}},
        {"target: kind 3", "5o", {"1", "3"}},
        {"target: player beyond the table", "5o", {"6", "0"}},
        {"target: NPC slot 16", "5o", {"16", "1"}},
        {"emote: player beyond the table", "7a", {"6", "1"}},
        {"emote: NPC slot 16", "7b", {"16", "1"}},
        {"markers: a tile off the map", "6q", {"1", "16", "1"}},
        {"marker: number 21", "6p", {"21", "1", "1", "1"}},
        {"item beside the map name: no such item", "6t", {"2001"}},
        {"player blocking: beyond a byte", "7u", {"7", "256"}},
        {"music area: number 0", "7c", {"0", "Hills", "2", "1"}},
        {"music area: number 256", "7c", {"256", "Hills", "2", "1"}},
        {"music area: track beyond its width", "7c", {"1", "Hills", "40000", "1"}},
        {"mail count: beyond 32 bits", "7g", {"1e10"}},
    };
    // Every case must leave the whole GameState unchanged. A handler that wrote part of a record
    // before a later check failed would break this comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameState before;
        deliver(c.id, c.fields);
        EXPECT_TRUE(GameState() == before);
    }
}

TEST_F(MapLife, MessagesAboutTheOwnPlayerWaitForTheOwnPlayer)
{
    // A MyIndex of 0 means there is no own player yet. The durability, hotkey, target and blinding
    // messages must then change nothing.
    MyIndex = 0;
    const GameState before;
    send("1o", 1, 5);
    send("2n", 1, 3);
    send("5o", 1, 0);
    send("6e", 1);
    EXPECT_TRUE(GameState() == before);
}

// ------------------------------------------------------------------------------------------------------
// Footprints, bombs, potions, map items, quest names

TEST_F(MapLife, AllFootprintsReadAFrameOnlyAfterAShownTile)
{
    // These frames are preset to show two things: a tile of value 2 reads no frame field and keeps
    // its old frame, and a hidden tile also keeps its frame.
    CurrentMapExtra.Footprint(6, 0).Frame = 4;
    CurrentMapExtra.Footprint(9, 9).Frame = 8;
    // 192 tiles in rows; tile 5 shown with frame 7, tile 6 of value 2 reads no frame, the last tile shown.
    std::vector<std::string> fields;
    // Tile t is at column t % 16 and row t / 16. Tile 5 is (5,0), tile 6 is (6,0) and tile 191 is
    // (15,11).
    for (int t = 0; t < MapTileCount; ++t) {
        if (t == 5)
            fields.insert(fields.end(), {"1", "7"});
        else if (t == 6)
            fields.emplace_back("2");
        else if (t == MapTileCount - 1)
            fields.insert(fields.end(), {"1", "3"});
        else
            fields.emplace_back("0");
    }
    // 192 tile fields plus one frame field for each of the two shown tiles gives 194.
    ASSERT_EQ(fields.size(), 194u);
    deliver("7o", fields);

    const auto& fp = CurrentMapExtra.Footprint;
    EXPECT_EQ(fp(5, 0), (TileFootprintRecord{1, 7, 0}));
    EXPECT_EQ(fp(6, 0), (TileFootprintRecord{2, 4, 0}));
    EXPECT_EQ(fp(9, 9), (TileFootprintRecord{0, 8, 0})); // hidden, frame kept
    EXPECT_EQ(fp(15, 11), (TileFootprintRecord{1, 3, 0}));

    // Exactly 192 fields when no tile is shown.
    deliver("7o", std::vector<std::string>(192, "0"));
    // With no tile shown the last tile is hidden but keeps frame 3.
    EXPECT_EQ(fp(15, 11), (TileFootprintRecord{0, 3, 0}));
}

TEST_F(MapLife, OneFootprintKeepsItsFrameWhenHidden)
{
    // The fields are column, row, shown and, only when shown, the frame.
    send("7p", 3, 4, 1, 9);
    EXPECT_EQ(CurrentMapExtra.Footprint(3, 4), (TileFootprintRecord{1, 9, 0}));
    send("7p", 3, 4, 0);
    EXPECT_EQ(CurrentMapExtra.Footprint(3, 4), (TileFootprintRecord{0, 9, 0}));
}

TEST_F(MapLife, BombsReplaceTheListAndStartTheirClock)
{
    // A count of 2 is followed by four fields per bomb. The stored record puts the clock's tick,
    // 5000, between the first two fields and the tile.
    send("5u", 2, 5, 1, 3, 4, 9, 0, 15, 11);
    const auto& bombs = CurrentMapExtra.Bombs;
    ASSERT_EQ(bombs.size(), 2);
    EXPECT_EQ(bombs[0], (BombRecord{5, 1, 5000, 3, 4, 0}));
    EXPECT_EQ(bombs[1], (BombRecord{9, 0, 5000, 15, 11, 0}));

    // A count of 0 leaves one default entry, not an empty list.
    send("5u", 0);
    ASSERT_EQ(bombs.size(), 1);
    EXPECT_EQ(bombs[0], BombRecord{});
}

TEST_F(MapLife, PotionIconMapItemAndQuestName)
{
    send("3m", 3, 5);
    EXPECT_EQ(Players[3].PotionIcon, 5);
    // The potion message also sets the icon's tick counter to 16.
    EXPECT_EQ(Players[3].PotionIconTicks, 16);

    // The fields are the slot, then five values stored in order into the map item record.
    send("0a", 7, 12, 300, 2, 4, 11);
    EXPECT_EQ(MapItems[7], (MapItemRecord{12, 300, 2, 4, 11}));

    send("5z", 1, "The Lost Lantern");
    EXPECT_EQ(Quests[1].Name.trimmed(), "The Lost Lantern");
    // Only the number and its separator: the name becomes 75 blanks.
    send("5z", 1);
    EXPECT_TRUE(Quests[1].Name.isBlank());
    // No separator after the number: nothing.
    Quests[1].Name = "Kept";
    DispatchServerMessage("5z\xFE"
                          "1");
    EXPECT_EQ(Quests[1].Name.trimmed(), "Kept");
}

// ------------------------------------------------------------------------------------------------------
// Map NPCs and tile states

TEST_F(MapLife, ASpawnPlacesTheNpcAndKeepsWhatTheSlotHeld)
{
    // Health, health bar, emote, offset, movement and rising texts are preset to see which ones a
    // spawn overwrites.
    MapNpcRecord& npc = MapNpcs[4];
    npc.HP = 30;
    npc.ShowHealthBar = 1;
    npc.Emote = 2;
    npc.XOffset = 8;
    npc.Moving = 1;
    npc.FloatingTexts[0].InUse = 1;

    // The fields are slot, NPC number, x, y and direction. Big is not sent; it follows
    // Npcs[10].Size, set in SetUp.
    send("0e", 4, 10, 3, 5, 2);
    EXPECT_EQ(npc.Num, 10);
    EXPECT_EQ(npc.Big, 1);
    EXPECT_EQ(npc.X, 3);
    EXPECT_EQ(npc.Y, 5);
    EXPECT_EQ(npc.Dir, 2);
    EXPECT_EQ(npc.XOffset, 0);
    EXPECT_EQ(npc.Moving, 0);
    EXPECT_EQ(npc.HP, 30);
    EXPECT_EQ(npc.ShowHealthBar, 1);
    EXPECT_EQ(npc.Emote, 2);
    EXPECT_EQ(npc.FloatingTexts[0].InUse, 1);

    send("0e", 4, 0, 3, 5, 2);
    EXPECT_EQ(npc.Num, 0);
    EXPECT_EQ(npc.Big, 0);
}

TEST_F(MapLife, ARemovalEmptiesTheSlotAndDropsTheOwnTargetOnIt)
{
    send("0e", 4, 10, 3, 5, 2);
    send("0e", 5, 10, 6, 5, 2);
    MapNpcs[4].ShowHealthBar = 1;
    MapNpcs[4].Emote = 3;
    MapNpcs[4].HP = 12;
    own().TargetType = 1;
    own().Target = 5;

    // A removal clears the number, place, health bar and emote of the slot but leaves its HP.
    send("0f", 4);
    EXPECT_EQ(MapNpcs[4].Num, 0);
    EXPECT_EQ(MapNpcs[4].X, 0);
    EXPECT_EQ(MapNpcs[4].ShowHealthBar, 0);
    EXPECT_EQ(MapNpcs[4].Emote, 0);
    EXPECT_EQ(MapNpcs[4].HP, 12);
    EXPECT_EQ(own().Target, 5); // another slot: the target stays

    // The own target is NPC slot 5 (TargetType 1), so removing slot 5 clears both the target and
    // its type.
    send("0f", 5);
    EXPECT_EQ(own().Target, 0);
    EXPECT_EQ(own().TargetType, 0);
}

TEST_F(MapLife, OpenStatesOfAListOfTiles)
{
    // The fields are a state, a count, then the x and y of each tile. Here state 1 goes to (2,3)
    // and to (15,11).
    send("0m", 1, 3, 2, 3, 15, 11, 2, 3);
    EXPECT_EQ(TileStates(2, 3).OpenState, 1);
    EXPECT_EQ(TileStates(15, 11).OpenState, 1);

    // A list that does not reach field 4 is ignored.
    send("0m", 0, 0);
    send("0m", 0, 0, ""); // k = 0: nothing to set
    EXPECT_EQ(TileStates(2, 3).OpenState, 1);
    // State 0 closes (2,3) again.
    send("0m", 0, 1, 2, 3);
    EXPECT_EQ(TileStates(2, 3).OpenState, 0);
}

// ------------------------------------------------------------------------------------------------------
// Player states

TEST_F(MapLife, DurabilityDropReadySpritesRestingAndTheEditorMark)
{
    // The fields are an inventory slot and a durability. A negative durability is stored as sent.
    send("1o", 100, -3);
    EXPECT_EQ(own().Inv[100].Dur, -3);

    send("1u");
    EXPECT_TRUE(ItemRequestAllowed);

    // Four values fill sprite entries 0..3.
    send("2f", 1, 0, 1, 1);
    EXPECT_EQ(std::vector<std::uint8_t>(SpriteAvailable.begin(), SpriteAvailable.end()),
              (std::vector<std::uint8_t>{1, 0, 1, 1}));

    send("2v", 4, 1);
    EXPECT_EQ(Players[4].Resting, 1);
    send("3z", 4, 1);
    EXPECT_EQ(Players[4].InMapEditor, 1);
}

TEST_F(MapLife, HotkeysBindPairsAndUnbindWhatTheMessageLeavesOut)
{
    // Key 7 and spell mark 9 are preset to show which bindings the message clears and which
    // survive. Each pair is a kind and a number. Pair n binds Hotkeys[n]: kind 2 is an item and
    // kind 1 a spell slot.
    Hotkeys[7] = HotkeySlot{2, 40};
    own().SpellHotkey[9] = 3;
    // F1 an item, F2 spell slot 4, F3 nothing, F5 spell slot 4 again; the message ends with F5's value.
    deliverBare("2n", {"2", "17", "1", "4", "0", "0", "0", "0", "1", "4"});
    EXPECT_EQ(Hotkeys[1], (HotkeySlot{2, 17}));
    EXPECT_EQ(Hotkeys[2], (HotkeySlot{1, 4}));
    EXPECT_EQ(Hotkeys[5], (HotkeySlot{1, 4}));
    EXPECT_EQ(Hotkeys[7], HotkeySlot{}); // left out: unbound
    EXPECT_EQ(own().SpellHotkey[4], 5);  // the later key wins
    EXPECT_EQ(own().SpellHotkey[9], 3);  // other marks stay
}

TEST_F(MapLife, SpellAnimationsOnPlayersPetsAndNpcs)
{
    struct Case {
        const char* what;
        std::vector<std::string> fields;
        std::function<void()> check;
    };
    // The fields are kind, owner, spell, x and y. A player animation (kind 1) adds a sixth field:
    // 1 puts it on the pet and 0 on the player.
    const std::vector<Case> cases = {
        {"on a player at a tile",
         {"1", "3", "42", "4", "5", "0"},
         [] {
             EXPECT_EQ(std::tie(Players[3].SpellAnim, Players[3].SpellAnimX, Players[3].SpellAnimY),
                       std::make_tuple(std::int16_t(42), std::int16_t(4), std::int16_t(5)));
         }},
        {"on a player's pet, one coordinate -1 puts both on the pet",
         {"1", "3", "7", "3", "-1", "1"},
         [] {
             EXPECT_EQ(std::tie(Players[3].PetSpellAnim, Players[3].PetSpellAnimX, Players[3].PetSpellAnimY),
                       std::make_tuple(std::int16_t(7), std::int16_t(-1), std::int16_t(-1)));
         }},
        {"on a map NPC (any kind but 1), field 6 not needed",
         {"2", "15", "9", "-1", "6"},
         [] {
             EXPECT_EQ(std::tie(MapNpcs[15].SpellAnim, MapNpcs[15].SpellAnimX, MapNpcs[15].SpellAnimY),
                       std::make_tuple(std::int16_t(9), std::int16_t(-1), std::int16_t(-1)));
         }},
        // The number is stored as it comes; the drawing shows only 1..500.
        {"spell 0", {"5", "1", "0", "1", "1"}, [] { EXPECT_EQ(MapNpcs[1].SpellAnim, 0); }},
        {"spell 501", {"5", "1", "501", "1", "1"}, [] { EXPECT_EQ(MapNpcs[1].SpellAnim, 501); }},
        {"spell -1", {"5", "1", "-1", "1", "1"}, [] { EXPECT_EQ(MapNpcs[1].SpellAnim, -1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver("2o", c.fields);
        c.check();
    }

    // Gates: a message without field 5, a player animation without field 6, and player number 0. The
    // empty field after a final separator counts as a field.
    const GameState before;
    // The first message lacks field 5, and the second is a player animation without field 6. The
    // send after them names player 0.
    deliverBare("2o", {"2", "1", "3", "4"});
    deliverBare("2o", {"1", "3", "3", "4", "5"});
    send("2o", 1, 0, 3, 4, 5, 0);
    EXPECT_TRUE(GameState() == before);
    send("2o", 1, 3, 8, 4, 5); // field 6 is the empty field: on the player
    EXPECT_EQ(Players[3].SpellAnim, 8);
}

TEST_F(MapLife, NpcHealthKeepsItsMaximum)
{
    // "2p" sets health, maximum and the shown bar, and "2q" afterwards writes the health only.
    send("2p", 6, 80, 100);
    send("2q", 6, 35);
    EXPECT_EQ(MapNpcs[6].HP, 35);
    EXPECT_EQ(MapNpcs[6].MaxHP, 100);
    EXPECT_EQ(MapNpcs[6].ShowHealthBar, 1);
}

TEST_F(MapLife, TheSpellListSelectionFollowsTheMovedSpellWithinTheList)
{
    platform::ListBox& list = *platform::forms::get<frmMainVelmora>().lstSpells;
    for (int slot = 1; slot <= SpellSlotCount; ++slot)
        list.AddItem(QString::number(slot));
    struct Case {
        int from;
        int direction; // field 1
        int to;
    };
    // Direction 0 moves the selection up one and 1 moves it down one. Moving up from the top
    // entry, or from no selection, leaves no selection. Index 19 stays where it is. Moving down
    // from no selection selects entry 0.
    for (const Case& c :
         {Case{3, 0, 2}, Case{3, 1, 4}, Case{0, 0, -1}, Case{-1, 0, -1}, Case{19, 1, 19}, Case{-1, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " moved " + std::to_string(c.direction));
        list.setListIndex(c.from);
        send("2r", c.direction);
        EXPECT_EQ(list.ListIndex(), c.to);
    }
}

// ------------------------------------------------------------------------------------------------------
// Rising texts

TEST_F(MapLife, RisingTextsGoToTheirOwnersListOverTheOwnerOrAtATile)
{
    struct Case {
        int kind;
        std::function<FloatingTextList&()> list;
        std::int16_t tileX, tileY;
    };
    const std::vector<Case> cases = {
        {0, []() -> FloatingTextList& { return Players[3].FloatingTexts; }, -1, -1},
        {1, []() -> FloatingTextList& { return MapNpcs[3].FloatingTexts; }, -1, -1},
        {2, []() -> FloatingTextList& { return Players[3].FloatingTexts; }, 4, 5},
        {3, []() -> FloatingTextList& { return MapNpcs[3].FloatingTexts; }, 4, 5},
        {4, []() -> FloatingTextList& { return Players[3].PetFloatingTexts; }, -1, -1},
        {5, []() -> FloatingTextList& { return Players[3].PetFloatingTexts; }, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("owner kind " + std::to_string(c.kind));
        // The fields are form 0, duration 20, text, owner kind, owner 3, colour 12, outline 0 and
        // tile 4,5. Only kinds 2, 3 and 5 keep the tile; the others store -1,-1.
        send("3t", 0, 20, "-15", c.kind, 3, 12, 0, 4, 5);
        FloatingTextList& list = c.list();
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0], (FloatingTextRecord{0, 1, "-15", 0, 0, 12, c.tileX, c.tileY, 0, 20}));
        // resetToOne brings the list back to one entry, so the next case again writes entry 0.
        list.resetToOne();
    }

    // The picture form: over a player, the item picture in the colour field, no outline.
    send("3t", 1, 10, 4, 33);
    EXPECT_EQ(Players[4].FloatingTexts[0], (FloatingTextRecord{1, 1, "", 0, 0, 33, -1, -1, 0, 10}));
}

TEST_F(MapLife, RisingTextsReuseFreeEntriesAndGrowToTheCap)
{
    FloatingTextList& list = Players[1].FloatingTexts;
    // Each text takes the next entry while none is free, so the list grows by one per text up to
    // the cap.
    for (int n = 1; n <= FloatingTextListCap; ++n)
        send("3t", 0, 5, std::to_string(n), 0, 1, 15, 0);
    ASSERT_EQ(list.size(), FloatingTextListCap);
    EXPECT_EQ(list[FloatingTextListCap - 1].Text, std::to_string(FloatingTextListCap));

    // Full: the next one is dropped.
    const GameState before;
    send("3t", 0, 5, "dropped", 0, 1, 15, 0);
    EXPECT_TRUE(GameState() == before);

    // Once the timer frees entry 0, the next text takes it.
    ClearPlayerFloatingText(1, 0);
    send("3t", 0, 5, "again", 0, 1, 15, 0);
    EXPECT_EQ(list[0].Text, "again");
    EXPECT_EQ(list.size(), FloatingTextListCap);
}

TEST_F(MapLife, RisingTextsOutsideASessionOrForNoOwnerAddNothing)
{
    // Owner 0, an unknown owner kind, an unknown form, a tile kind sent without its tile, and any
    // text while not in game must all add nothing.
    const GameState before;
    send("3t", 0, 5, "Hit", 0, 0, 12, 0); // owner 0
    send("3t", 0, 5, "Hit", 6, 1, 12, 0); // owner kind 6
    send("3t", 2, 5, 1, 12);              // form 2
    send("3t", 0, 5, "Hit", 2, 1, 12, 0); // at a tile, without the tile
    InGame = false;
    send("3t", 0, 5, "Hit", 0, 1, 12, 0);
    EXPECT_TRUE(GameState() == before);
}

// ------------------------------------------------------------------------------------------------------
// Holders, timed bars, target, emotes, view

TEST_F(MapLife, AHolderOpensChangesOneSlotAndCloses)
{
    // A slot count of 4 is followed by four fields per slot: item, value, durability and suffix.
    // Opening sets ContainerOpen to -1 and gives the item list four entries.
    send("5f", 4, 1, 10, 5, "", 2, 20, 6, "Old Friend", 3, 30, 7, "", 0, 0, 0, "");
    const MapExtraRecord& map = CurrentMapExtra;
    EXPECT_EQ(map.ContainerOpen, -1);
    EXPECT_EQ(map.ContainerSlots, 4);
    EXPECT_EQ(map.ContainerItems.last(), 4);
    EXPECT_EQ(map.ContainerItems[2].Suffix, "Old Friend");

    // A slot message writes item, value and durability, and the slot keeps its suffix.
    send("5g", 2, 9, 90, 1);
    const InventorySlot& slot = map.ContainerItems[2];
    EXPECT_EQ(std::tie(slot.Item, slot.Value, slot.Dur), std::make_tuple(std::int16_t(9), 90, std::int16_t(1)));
    EXPECT_EQ(slot.Suffix, "Old Friend");

    send("5h");
    EXPECT_EQ(map.ContainerOpen, 0);
    send("5g", 2, 1, 1, 1); // closed: ignored
    EXPECT_EQ(map.ContainerItems[2].Item, 9);
    // Opening the container again resizes the item list to the new slot count.
    send("5f", 1, 4, 40, 4, "");
    EXPECT_EQ(map.ContainerItems.last(), 1);
}

TEST_F(MapLife, TimedBarsStartOnTheClockAndStop)
{
    // The fields are kind (0 for a player), index, lock and duration. The start tick is the
    // clock's current 5000.
    send("5i", 0, 3, 2, 3000);
    EXPECT_EQ(std::tie(Players[3].BarLock, Players[3].BarStartTick, Players[3].BarDuration),
              std::make_tuple(std::int16_t(2), 5000, std::int16_t(3000)));
    clock_.advance(100);
    send("5i", 5, 3, 2, 1500); // any kind but 0 is a map NPC
    EXPECT_EQ(std::tie(MapNpcs[3].BarStartTick, MapNpcs[3].BarDuration), std::make_tuple(5100, std::int16_t(1500)));

    // Stopping a bar zeroes its start tick and duration, and for a player also the lock.
    send("5j", 0, 3);
    EXPECT_EQ(std::tie(Players[3].BarLock, Players[3].BarStartTick, Players[3].BarDuration),
              std::make_tuple(std::int16_t(0), 0, std::int16_t(0)));
    send("5j", 1, 3);
    EXPECT_EQ(std::tie(MapNpcs[3].BarStartTick, MapNpcs[3].BarDuration), std::make_tuple(0, std::int16_t(0)));
}

TEST_F(MapLife, TheOwnTargetEmotesAndTheLimitedView)
{
    struct Target {
        int index, type;
    };
    // Target types 0, 1 and 2 are all stored as sent, and index 0 with either type clears the
    // target.
    for (const Target t : {Target{4, 0}, Target{15, 1}, Target{5, 2}, Target{0, 1}, Target{0, 0}}) {
        send("5o", t.index, t.type);
        EXPECT_EQ(own().Target, t.index);
        EXPECT_EQ(own().TargetType, t.type);
    }
    send("7a", 5, 3);
    EXPECT_EQ(Players[5].Emote, 3);
    send("7b", 2, 4);
    EXPECT_EQ(MapNpcs[2].Emote, 4);
    send("7b", 2, 0);
    EXPECT_EQ(MapNpcs[2].Emote, 0);
    // "6e" sets the blinding flag on the own player only.
    send("6e", 1);
    EXPECT_EQ(own().Blinded, 1);
}

// ------------------------------------------------------------------------------------------------------
// Map settings

TEST_F(MapLife, MarkersReadXAndYOnlyForAPicture)
{
    auto& markers = CurrentMapExtra.Marker;
    markers[1] = MapMarkerRecord{4, 6, 7};
    // Marker 3 has a picture: markers 1 and 2 take one field each, marker 3 three, the rest one each.
    std::vector<std::string> fields = {"0", "0", "12", "5", "9"};
    fields.resize(3 + 3 + 17, "0");
    deliver("6q", fields);
    EXPECT_EQ(markers[1], (MapMarkerRecord{0, 6, 7})); // no picture: the tile stays
    EXPECT_EQ(markers[3], (MapMarkerRecord{12, 5, 9}));
    EXPECT_EQ(markers[20].Picture, 0);

    send("6p", 4, 2, 1, 1);
    EXPECT_EQ(markers[4], (MapMarkerRecord{2, 1, 1}));
    // A picture of 0 reads no tile, so the marker keeps 1,1, and the trailing 15,15 is not taken.
    send("6p", 4, 0, 15, 15);
    EXPECT_EQ(markers[4], (MapMarkerRecord{0, 1, 1}));
}

TEST_F(MapLife, SavageItemPlayerBlockingAndMailCount)
{
    send("6t", 77);
    EXPECT_EQ(CurrentMapExtra.SavageDropItem, 77);

    // The fields are a map number and a blocking value. The value applies only when the map
    // matches the own player's map, 7.
    send("7u", 8, 1); // another map
    EXPECT_EQ(CurrentMapExtra.PlayerClip, 0);
    DispatchServerMessage("7u\xFE"
                          "7"); // too short
    EXPECT_EQ(CurrentMapExtra.PlayerClip, 0);
    send("7u", 7, 1);
    EXPECT_EQ(CurrentMapExtra.PlayerClip, 1);

    send("7g", 3);
    EXPECT_EQ(WaitingMailCount, 3);
}

TEST_F(MapLife, AMusicAreaOfTheCurrentMapChangesTheTrack)
{
    // Writes music files into the temporary folder under the names musicN.mp3, so that a track
    // number can be found as a file.
    for (int n = 1; n <= 3; ++n)
        folder_.write("sfx/music/music" + std::to_string(n) + ".mp3", "ID3");
    // The current map's music area is 2, so only area 2 may change what plays.
    CurrentMap.Music = 2;

    send("7c", 5, "  Far Hills ", 3, 1); // not the current map's area: the table only
    EXPECT_EQ(MusicAreas[5], (MusicAreaRecord{"Far Hills", 3, 1}));
    EXPECT_EQ(audio_.track, "");

    // Area 2 gives track 1 with its last value 0. The track starts, CurrentMusic becomes 1 and the
    // loop timer stays off.
    send("7c", 2, "Harbour", 1, 0);
    EXPECT_EQ(audio_.track, "music1.mp3");
    EXPECT_TRUE(audio_.trackPlaying);
    EXPECT_EQ(CurrentMusic, 1);
    EXPECT_FALSE(MusicPlayerWindow().tmrLoop->Enabled());

    // While the music player's own choice is ticked the map's music is left alone.
    MusicPlayerWindow().chkCustom->setValue(1);
    send("7c", 2, "Harbour", 3, 1);
    EXPECT_EQ(CurrentMusic, 1);
    // The area table is still updated while the music is left alone.
    EXPECT_EQ(MusicAreas[2].MusicNum, 3);
}

TEST_F(MapLife, AMapLoadBringsItsMusic)
{
    folder_.write("sfx/music/music1.mp3", "ID3");
    MusicAreas[2] = MusicAreaRecord{"Harbour", 1, 1};
    MusicAreas[3] = MusicAreaRecord{"Quay", 1, 0};
    MusicAreas[4] = MusicAreaRecord{"Silence", 0, 0};

    // The "t" message loads IncomingMap, and its Music selects the music area whose track plays,
    // with the loop timer on when that area's last value is 1.
    IncomingMap.Music = 2;
    send("t");
    EXPECT_EQ(audio_.track, "music1.mp3");
    EXPECT_TRUE(MusicPlayerWindow().tmrLoop->Enabled());

    // Another map of the same track: it plays on without a restart.
    audio_.calls.clear();
    IncomingMap.Music = 3;
    send("t");
    EXPECT_TRUE(audio_.calls.empty());

    // A map without music: the track fades out.
    IncomingMap.Music = 4;
    send("t");
    EXPECT_TRUE(MusicPlayerWindow().tmrMusicFade->Enabled());
    // IncomingMap is cleared so that later tests start without this map.
    IncomingMap = MapRecord{};
}

} // namespace
} // namespace velmora
