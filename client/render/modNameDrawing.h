#pragma once
// The text of the map view: a player's name with its guild name, a pet's name, and the rising texts of
// players, pets and map NPCs, written as outlined game text (8 pixels per character). The frame chooses whose
// names and texts are written; these routines place and colour them.
//
// Name colours, first match: the highlight (226, 154, 65); a player killer palette 12; then by access level
// (0: palette 6, or (240, 227, 193) when marked; 1: 8; 2: 3; 3: 1; 4: 4); anything else black. Outline: a red
// name palette 4; access 5 or more (43, 43, 43); a marked name palette 6; else palette 0. The guild name
// goes by rank (4: palette 4, 3: 2, 2: 9, 1: (100, 165, 253), 0: 15, other ranks black) with a palette 0
// outline.
#include <cstdint>

namespace velmora {

// Player n's guild name and name as one line over the head. In the 3 x 3 view a player too far from the own
// player to be on the shown part of the current map is looked for on the neighbouring maps; nothing is
// written when he is on none of them.
void DrawPlayerNameAndGuild(std::int32_t n);
// The name of player n's pet, white; nothing on a map that hides pets, for a pet on another map, or during
// the own player's duel.
void DrawPetName(std::int32_t n);
// The rising texts (entries of kind 0 in use) of player n, of player n's pet, and of map NPC slot 1..15.
void DrawPlayerFloatingTexts(std::int32_t n);
void DrawPetFloatingTexts(std::int32_t n);
void DrawMapNpcFloatingTexts(std::int32_t slot);

} // namespace velmora
