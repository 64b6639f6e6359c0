/*
 * Handlers for small map and sound messages: each reads its fields through the checked reader,
 * then writes the footprints, the bomb table, a player, a map item slot or a quest, or plays a
 * sound. Sound number 9 picks one of three hurt files through drawBelow. drawBelow uses the hook
 * set by SetSoundEffectDraw when one is installed, and a random generator otherwise; the state
 * reset clears the hook. HandleAllFootprints and HandleBombs read every field into local copies
 * before writing the shared records.
 */
#include "client/incoming/MapEffects.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/modSound.h"
#include "platform/sys/Clock.h"
#include "platform/sys/StateReset.h"

#include <array>
#include <limits>
#include <random>
#include <vector>

namespace velmora {

namespace {

// A function-local static holds the installed hook; an empty function means no hook is set.
std::function<int(int)>& effectDraw()
{
    static std::function<int(int)> draw;
    return draw;
}

// A hook installed by a higher layer or a test is gone at a fresh start.
VELMORA_STATE_RESET(mapEffectsDraw, platform::ResetStage::Values, [] {
    effectDraw() = {};
});

// Returns a value in 0..n-1 and needs n of at least 1. It gives the hook's answer when one is set,
// else a uniform draw from one generator seeded once; for example, drawBelow(3) yields 0, 1 or 2.
int drawBelow(int n)
{
    if (const auto& draw = effectDraw())
        return draw(n);
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

} // namespace

void SetSoundEffectDraw(std::function<int(int n)> draw)
{
    effectDraw() = std::move(draw);
}

// Numbers 1..8 index the table, so number 3 gives named[2], "swordhit.wav". Number 9 builds
// "Z_Hurt1.wav" to "Z_Hurt3.wav" from a draw of 0..2 plus one. Every other number, including 0 and
// negatives, gives an empty string.
std::string SoundEffectFile(int number)
{
    static constexpr std::array<const char*, 8> named = {
        "key.wav",     "pain.wav", "swordhit.wav",       "swordmiss.wav",
        "blocked.wav", "buy.wav",  "Z_Quest_Secret.wav", "Z_Quest_Appear.wav",
    };
    if (number >= 1 && number <= 8)
        return named[std::size_t(number - 1)];
    if (number == 9)
        return "Z_Hurt" + std::to_string(drawBelow(3) + 1) + ".wav";
    return {};
}

void HandleAllFootprints(const IncomingFields& f)
{
    // Tile by tile in rows: a shown value of 1 is followed by the tile's frame; other tiles keep theirs.
    TileGrid<TileFootprintRecord> read = CurrentMapExtra.Footprint;
    // The cursor advances per tile, so a tile whose Shown is 1 takes two fields and any other tile
    // takes one: fields 1, 4, 0 give tile (0,0) frame 4 and tile (1,0) Shown 0.
    std::size_t at = 1;
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            TileFootprintRecord& tile = read(x, y);
            tile.Shown = f.byte(at++);
            if (tile.Shown == 1)
                tile.Frame = f.byte(at++);
        }
    }
    // Assigned back only after every field was read, so a read failing part-way leaves the current
    // footprints as they were.
    CurrentMapExtra.Footprint = read;
}

void HandleFootprint(const IncomingFields& f)
{
    const std::uint8_t x = ReadTileX(f, 1);
    const std::uint8_t y = ReadTileY(f, 2);
    const std::uint8_t shown = f.byte(3);
    // The frame field is read only when shown is 1, so three fields suffice for any other value.
    const std::uint8_t frame = shown == 1 ? f.byte(4) : 0;

    TileFootprintRecord& tile = CurrentMapExtra.Footprint(x, y);
    tile.Shown = shown;
    if (shown == 1)
        tile.Frame = frame;
}

void HandleBombs(const IncomingFields& f)
{
    // There is no useful lower bound, so zero or a negative count leaves the list empty; counts
    // above BombCap are out of the reader's range.
    const std::int32_t count = f.int32(1, std::numeric_limits<std::int32_t>::min(), BombCap);
    std::vector<BombRecord> bombs;
    for (std::int32_t b = 0; b < count; ++b) {
        // Each bomb takes four fields starting at field 2: bomb 0 uses 2..5 and bomb 1 uses 6..9.
        const std::size_t at = 2 + 4 * std::size_t(b);
        BombRecord bomb;
        bomb.Fuse = f.byte(at);
        bomb.Elapsed = f.byte(at + 1);
        bomb.X = ReadTileX(f, at + 2);
        bomb.Y = ReadTileY(f, at + 3);
        bombs.push_back(bomb);
    }

    Table<BombRecord, 0>& table = CurrentMapExtra.Bombs;
    if (bombs.empty()) {
        table.resetToOne(); // the single empty entry: no bomb
        return;
    }
    table.recreate(count - 1, BombCap - 1);
    // Every bomb of this message gets the same start tick.
    const auto now = static_cast<std::int32_t>(platform::GetTickCount());
    for (std::int32_t b = 0; b < count; ++b) {
        table[b] = bombs[std::size_t(b)];
        table[b].Timer = now;
    }
}

void HandlePotionIcon(const IncomingFields& f)
{
    const std::int32_t n = ReadPlayerNumber(f, 1);
    const std::uint8_t picture = f.byte(2);
    Players[n].PotionIcon = picture;
    Players[n].PotionIconTicks = 16; // 16 ticks of the 50 ms animation timer
}

void HandleMapItem(const IncomingFields& f)
{
    const std::int32_t slot = f.index(1, 1, MapItemSlotCount);
    MapItemRecord item;
    item.Num = f.int16(2, 0, ItemCount);
    item.Value = f.int32(3);
    item.Extra = f.int16(4);
    item.X = ReadTileX(f, 5);
    item.Y = ReadTileY(f, 6);
    MapItems[slot] = item;
}

void HandleSoundEffect(const IncomingFields& f)
{
    // A number without a file gives an empty name, and nothing plays.
    const std::string file = SoundEffectFile(f.int32(1));
    if (!file.empty())
        PlaySoundEffect(file);
}

void HandleSpellSound(const IncomingFields& f)
{
    const std::int32_t spell = f.index(1, 1, SpellCount);
    // The spell's Sound number names the file: Sound 4 gives magic\magic4.wav.
    PlaySoundEffect("magic\\magic" + std::to_string(Spells[spell].Sound) + ".wav");
}

void HandleQuestName(const IncomingFields& f)
{
    // Only a message whose number is followed by a separator names the quest (an empty name is blanks).
    if (!f.has(2))
        return;
    const std::int32_t quest = f.index(1, 1, QuestCount);
    Quests[quest].Name = f.text(2);
}

} // namespace velmora
