/*
 * Answers two questions about an inventory slot: whether its item's value is an amount, and
 * whether the slot is one of four worn slots.
 */
#include "client/ui/social/SlotLines.h"

#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"

namespace velmora::social {

bool CountedOrCurrency(std::int32_t item)
{
    // For an unknown item, contains fails first, so Items is never indexed with it.
    return Items.contains(item) && (ItemHasAmount(item) || Items[item].Type == 12);
}

bool WornArmourSlot(std::int32_t slot)
{
    return slot == GetPlayerArmorSlot(MyIndex) || slot == GetPlayerWeaponSlot(MyIndex) ||
           slot == GetPlayerHelmSlot(MyIndex) || slot == GetPlayerShieldSlot(MyIndex);
}

} // namespace velmora::social
