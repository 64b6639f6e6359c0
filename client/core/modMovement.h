#pragma once
// The own character's steps. While an arrow key is held the frame calls StepPlayer once: the step test turns
// the character towards the key and refuses the step when anything is in the way; a step that may start
// sends `SendPlayerMove` from the tile the character leaves, moves it at once and starts its slide. A step off
// the map's edge asks for the neighbouring map instead; the emote key turns the character on the spot.
#include <cstdint>

namespace velmora {

// Once per frame, after the view is drawn.
void StepPlayer();
// Whether a step in the held direction may start now; turns the character and may send `SendPlayerDirection`,
// `SendRequestNewMap` or print the level message.
bool CheckStepAllowed();
// Whether tile (x, y) of the current map blocks the own player (never while the own player is invisible).
bool TileBlocksPlayer(std::int32_t x, std::int32_t y);
// False when map NPC `slot` covers tile (x, y): its own tile, and for a large NPC the three to the right and
// below as well.
bool IsTileClearOfMapNpc(std::int32_t slot, std::int32_t x, std::int32_t y);
bool IsArrowKeyHeld();

} // namespace velmora
