#include "client/incoming/MapNpcSpawns.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"

#include <limits>
#include <utility>
#include <vector>

namespace velmora {

void HandleMapNpcSpawn(const IncomingFields& f)
{
    const std::int32_t slot = ReadMapNpcSlot(f, 1);
    const std::int16_t num = f.int16(2, 0, NpcCount); // 0: the slot stays empty
    const std::uint8_t x = ReadTileX(f, 3);
    const std::uint8_t y = ReadTileY(f, 4);
    const std::uint8_t dir = f.byte(5);

    // Hit points, health bar, emote, spell animation and rising texts stay with the slot.
    MapNpcRecord& npc = MapNpcs[slot];
    SetMapNpcNum(slot, num);
    npc.X = x;
    npc.Y = y;
    npc.Dir = dir;
    npc.XOffset = 0;
    npc.YOffset = 0;
    npc.Moving = 0;
}

void HandleMapNpcRemoval(const IncomingFields& f)
{
    const std::int32_t slot = ReadMapNpcSlot(f, 1);

    MapNpcRecord& npc = MapNpcs[slot];
    npc.Num = 0;
    npc.X = 0;
    npc.Y = 0;
    npc.Dir = 0;
    npc.XOffset = 0;
    npc.YOffset = 0;
    npc.Moving = 0;
    npc.ShowHealthBar = 0;
    npc.Emote = 0;
    if (IsPlayerNumber(MyIndex)) {
        PlayerRecord& own = Players[MyIndex];
        if (own.TargetType == 1 && own.Target == slot) {
            own.TargetType = 0;
            own.Target = 0;
        }
    }
}

void HandleTileOpenStates(const IncomingFields& f)
{
    // Taken only when the list reaches the empty field after the last separator of a whole message.
    if (!f.has(4))
        return;
    const auto state = f.byte(1);
    const std::int32_t count = f.int32(2, 0, std::numeric_limits<std::int32_t>::max());
    std::vector<std::pair<int, int>> tiles;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t at = 3 + 2 * std::size_t(i);
        const int x = f.int32(at, 0, MapWidth - 1);
        const int y = f.int32(at + 1, 0, MapHeight - 1);
        tiles.emplace_back(x, y);
    }
    for (const auto& [x, y] : tiles)
        TileStates(x, y).OpenState = state;
}

} // namespace velmora
