#pragma once
// Rules of the own items that the inventory, the hotkeys and the frame share, and what facing a tile and
// using it does: keys and tools from the inventory, chests, item holders, quest tiles, the bank, the pet
// shelter, password doors and signs.
#include "client/records/ContentRecords.h"

#include <cstdint>
#include <string_view>

namespace velmora {

// Item types the rules below test.
inline constexpr std::int16_t kItemTypeBomb = 18;

// Uses the item in own inventory slot 1..100: refused with a chat line when it belongs to another guild; the
// rename kit and the class-change item open their windows instead of a request; anything else sends
// `SendUseItem` and starts the own attack timer.
void UseInventoryItem(std::int32_t slot);
// Alt in front of a tile: acts by the front tile's kind. True when something was done or tried there, false
// when nothing can be used (also at the map's edge facing outwards), so the caller talks instead.
bool UseFrontTile();
// Uses the first inventory slot holding `item` (a key or a tool); false when none does.
bool FindAndUseKeyItem(std::int32_t item);
// The first slot 1..100 holding the item of `slot`; `slot` itself when no earlier one does.
std::int32_t FindFirstSlotWithItem(std::int32_t slot);
// Whether some slot holds at least `amount` of money (item 1).
bool HasCurrencyAmount(std::int32_t amount);
// Shows a sign's text in the sign box: "\xD1" becomes a line break, "$player" the own name, "$gcaowner" the
// tag of the guild that holds the map's capture area ("-n/a-" when none).
void ShowSignText(std::string_view text);
// Gives the sign box the picture of sign style `style` (a tile's Data1); a style it has no picture for shows
// the first one.
void SetSignPicture(std::int32_t style);

} // namespace velmora
