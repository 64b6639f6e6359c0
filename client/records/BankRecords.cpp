#include "client/records/BankRecords.h"

namespace velmora {

std::int16_t BankSlotCount = 0;
Table<InventorySlot, 0> BankSlots = [] {
    Table<InventorySlot, 0> t;
    t.recreate(0, BankSlotCap);
    return t;
}();
std::int32_t InspectedPlayer = 0;

void ResetBankSlots()
{
    BankSlots.recreate(0, BankSlotCap);
    BankSlotCount = 0;
}

} // namespace velmora
