/*
 * Defines the bank slot table, its slot count and the inspected player number; ResetBankSlots
 * rebuilds the table and zeroes the count.
 */
#include "client/records/BankRecords.h"

#include "platform/sys/StateReset.h"

namespace velmora {

std::int16_t BankSlotCount = 0;
// Built with the same recreate call that ResetBankSlots makes, so the starting state matches a
// reset one.
Table<InventorySlot, 0> BankSlots = [] {
    Table<InventorySlot, 0> t;
    t.recreate(0, BankSlotCap);
    return t;
}();
std::int32_t InspectedPlayer = 0;
VELMORA_STATE_RESET(bankRecords, BankSlotCount, InspectedPlayer, BankSlots);

void ResetBankSlots()
{
    BankSlots.recreate(0, BankSlotCap);
    BankSlotCount = 0;
}

} // namespace velmora
