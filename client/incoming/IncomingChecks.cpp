/*
 * Checked reads that index the player, map NPC and tile tables, plus the own player's record. A
 * bad value throws MessageFieldError naming the message, and DropMessage throws the same error for
 * checks a field read cannot make.
 */
#include "client/incoming/IncomingChecks.h"

#include "client/records/MapRecords.h"
#include "client/records/RecordTable.h"

#include <string>

namespace velmora {

std::int32_t ReadPlayerNumber(const IncomingFields& f, std::size_t i)
{
    return f.index(i, 1, HighIndex);
}

std::int32_t ReadMapNpcSlot(const IncomingFields& f, std::size_t i)
{
    return f.index(i, 1, MapNpcSlotCount);
}

std::uint8_t ReadTileX(const IncomingFields& f, std::size_t i)
{
    // Columns start at 0, so the highest is MapWidth - 1.
    return f.byte(i, 0, MapWidth - 1);
}

std::uint8_t ReadTileY(const IncomingFields& f, std::size_t i)
{
    return f.byte(i, 0, MapHeight - 1);
}

PlayerRecord& OwnPlayer(const IncomingFields& f)
{
    if (!IsPlayerNumber(MyIndex))
        throw MessageFieldError("message \"" + f.id() + "\": there is no own player yet");
    return Players[MyIndex];
}

void StorePlayerByte(const IncomingFields& f, std::uint8_t PlayerRecord::*field)
{
    const std::int32_t n = ReadPlayerNumber(f, 1);
    const std::uint8_t value = f.byte(2);
    // Both fields are read before the record is written, so a failed read leaves the player
    // unchanged.
    Players[n].*field = value;
}

void DropMessage(const IncomingFields& f, std::string_view why)
{
    throw MessageFieldError("message \"" + f.id() + "\": " + std::string(why));
}

} // namespace velmora
