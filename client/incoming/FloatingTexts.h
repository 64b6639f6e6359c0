#pragma once
// "3t": a short text rising over a player, a pet or a map NPC, or at a tile, or an item picture rising
// over a player. The message adds one entry to the owner's rising-text list; the animation timer ages it.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleFloatingText(const IncomingFields& f); // "3t"

} // namespace velmora
