#pragma once
// Rules of the own items that the inventory, the hotkeys and the frame share.
#include <cstdint>

namespace velmora {

// Item types the rules below test.
inline constexpr std::int16_t kItemTypeBomb = 18;

// Whether the item is counted in amounts (a potion: types 5 to 10, 15 and 16). False for item 0 and for
// numbers outside 1..2000.
bool ItemHasAmount(std::int32_t item);

} // namespace velmora
