#pragma once
// Checked reads the player and NPC messages share: a player number within the player table, a map NPC slot.
#include "client/codec/IncomingFields.h"

#include <cstdint>

namespace velmora {

// Field i as a player number 1..HighIndex of the player table; the message is dropped otherwise.
std::int32_t PlayerNumberField(const IncomingFields& f, std::size_t i);
// Field i as a map NPC slot 1..15; the message is dropped otherwise.
std::int32_t MapNpcSlotField(const IncomingFields& f, std::size_t i);

} // namespace velmora
