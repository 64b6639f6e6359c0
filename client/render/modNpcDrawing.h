#pragma once
// The live NPCs of the current map and the bodies lying on it.
//
// A map NPC is drawn from the sprite sheet (32 x 32, the players' layout) or, when its definition is large,
// from the large sheet (64 x 64 cells in the same layout) with the same top-left corner, so that it covers its
// tile and the tiles to the right and below. A body marker is the lying-body column (x 384) of a sprite row.
#include <cstdint>

namespace velmora {

// Marker 1..20 of the current map; a picture of 0 or less draws nothing.
void DrawMapMarker(std::int32_t marker);
// Map NPC slot 1..15: body, the own target mark and its emote; an empty slot or an NPC number outside
// 1..1000 draws nothing. Clears the attack flags once the attack is over a second old.
void DrawMapNpc(std::int32_t slot);

} // namespace velmora
