#pragma once
// One player of the current map in the view: the party and target marks at the feet, the body by direction,
// walking step and attack (or one of the two transformation pictures), the small icons on the body (carried
// flag, duel shield, poison, potion, map editor, chat bubble) and last the spell animation on the player.
//
// The sprite sheet holds one 32-pixel row per sprite number with twelve columns: x = 32 (3 direction + step)
// for the directions up 0, down 1, left 2, right 3 and the steps standing 0, walking 1, attacking 2; the
// thirteenth column (x 384) is the body lying on the ground. Sprite -10 is SUNKDEMON (128 x 96, facing right
// at x 0, left at x 128), sprite -11 is BIGBLUEBIRD (64 x 92 cells in the sprite sheet's column order).
#include "client/render/ViewPlacement.h"
#include "client/render/modDirectX.h"

#include <cstdint>

namespace velmora {

// Player n (1..HighIndex). Clears the attack flags once the attack is over a second old, and remembers the
// last sideways look of transformation -10 in TransformFacing.
void DrawPlayer(std::int32_t n);

// Where player n's body is drawn in the view: the rounded position, moved for a transformation picture (-10:
// 48 left and 32 up; -11: 16 left and 20 up), then moved down into the view when above it. The emote and the
// player's spell animation go by it.
ViewPoint PlayerBodyPosition(std::int32_t n);

// Whether player n is shown with a transformation picture (-10 or -11): always, except the own player while
// the sprite-choice window is shown, who is shown with the sprite being chosen.
bool ShowsTransformation(std::int32_t n);

// A 24 x 13 mark under the feet of a body drawn at view position `body` (PARTYICON or TARGETICON),
// shortened where it would pass the view's bottom. Shared by players, pets and map NPCs.
void DrawFootMark(ResourcePicture picture, ViewPoint body);

} // namespace velmora
