#pragma once
// Spell animations on their casters or on a target tile: a player's (the last step of DrawPlayer), a pet's
// (the last step of DrawPlayerPet) and a map NPC's (the frame, after the upper tile layers).
//
// A small animation is a 32 x 32 frame of SpellSurface (row = the spell's animation number), a big one a
// 96 x 96 frame of BigSpellSurface, set 32 pixels left of the caster and up or down by the spell's offset.
// Only spells 1..500 are drawn; 0 and -1 mean none, and any other number draws nothing, as does a spell whose
// animation kind is neither small (0) nor big (1). An offset outside 0..2 counts as 0 ("None").
#include "client/render/ViewPlacement.h"

#include <cstdint>

namespace velmora {

// The animation of player n, with the caster at `body` (the body position DrawPlayer drew at).
void DrawPlayerSpell(std::int32_t n, ViewPoint body);
// The animation of player n's pet; nothing without a pet or on a map that hides pets.
void DrawPetSpell(std::int32_t n);
// The animation of map NPC slot 1..15.
void DrawMapNpcSpell(std::int32_t slot);

} // namespace velmora
