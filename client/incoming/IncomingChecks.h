#pragma once
// Reads that several topics' handlers share: the numbers that index the player, map NPC and tile tables,
// and the own player's record. Each throws MessageFieldError when the number is outside its table, so the
// dispatcher drops the message before anything changed.
#include "client/codec/IncomingFields.h"
#include "client/records/PlayerRecords.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

// A player number in use: 1..HighIndex.
std::int32_t ReadPlayerNumber(const IncomingFields& f, std::size_t i);
// A map NPC slot: 1..15.
std::int32_t ReadMapNpcSlot(const IncomingFields& f, std::size_t i);
// A tile column 0..15 and row 0..11, as bytes.
std::uint8_t ReadTileX(const IncomingFields& f, std::size_t i);
std::uint8_t ReadTileY(const IncomingFields& f, std::size_t i);
// The own player's record; fails while there is none (no log-in yet).
PlayerRecord& OwnPlayer(const IncomingFields& f);
// The messages that set one byte of a player: player number in field 1, the value in field 2.
void StorePlayerByte(const IncomingFields& f, std::uint8_t PlayerRecord::*field);
// Drops the message for a reason the field reads cannot see (thrown like a failed read).
[[noreturn]] void DropMessage(const IncomingFields& f, std::string_view why);

} // namespace velmora
