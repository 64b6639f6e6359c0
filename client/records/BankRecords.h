#pragma once
// The own character's bank account as the bank messages sent it, and the player whose inventory the staff's
// player-information window shows.
#include "client/records/PlayerRecords.h"
#include "client/records/RecordTable.h"

#include <cstdint>

namespace velmora {

// The most bank slots an account may have: the bank window's grid has this many cells.
inline constexpr int BankSlotCap = 372;

// Number of bank slots of the open account, 0 when no bank is open.
extern std::int16_t BankSlotCount;
// Slots 1..BankSlotCount of the open account; element 0 stays empty.
extern Table<InventorySlot, 0> BankSlots;
// The player number whose inventory the staff's player-information window shows.
extern std::int32_t InspectedPlayer;

// No bank open: the table holds only its empty element 0 and the count is 0.
void ResetBankSlots();

} // namespace velmora
