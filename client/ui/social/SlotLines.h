#pragma once
// What the market's offer list and the mail's attach list ask of an own inventory slot.
#include <cstdint>

namespace velmora::social {

// A counted item (potion kinds) or currency (type 12): its value is an amount.
bool CountedOrCurrency(std::int32_t item);
// The slot is worn as armour, weapon, helmet or shield (the other worn slots are not marked).
bool WornArmourSlot(std::int32_t slot);

} // namespace velmora::social
