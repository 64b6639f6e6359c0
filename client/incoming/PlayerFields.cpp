/*
 * Reads a field as a player number or as a map NPC slot, checked against the current bounds of the
 * player table and of MapNpcs.
 */
#include "client/incoming/PlayerFields.h"

#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"

#include <string>

namespace velmora {

std::int32_t PlayerNumberField(const IncomingFields& f, std::size_t i)
{
    const std::int32_t n = f.int32(i);
    // An out-of-range number throws MessageFieldError naming the message, field, value and range.
    if (!IsPlayerNumber(n))
        throw MessageFieldError("message \"" + f.id() + "\": field " + std::to_string(i) + " holds player " +
                                std::to_string(n) + ", not one of 1.." + std::to_string(HighIndex));
    return n;
}

std::int32_t MapNpcSlotField(const IncomingFields& f, std::size_t i)
{
    return f.index(i, MapNpcs.first(), MapNpcs.last());
}

} // namespace velmora
