#pragma once
// The own inventory and worn slots, as the server sends them:
//
//   "7"  all 100 inventory slots, five fields each (item, value, durability, soulbound, suffix)
//   "8"  one slot: its number and the same five fields
//   "9"  the eleven worn slots (armour, weapon, helmet, shield, gloves, neck, boots, rings 1 to 4)
//
// A slot number outside 1..100, a worn slot outside 0..100, a value wider than its field or a "7" with fewer
// than 500 fields drops the message before anything changes.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleWholeInventory(const IncomingFields& f); // "7"
void HandleInventorySlot(const IncomingFields& f);  // "8"
void HandleWornSlots(const IncomingFields& f);      // "9"

} // namespace velmora
