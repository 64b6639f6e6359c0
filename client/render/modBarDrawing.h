#pragma once
// The marks over characters, drawn after all bodies and the upper tile layers: resting and frozen marks,
// rising item pictures, the health and mana bars of guild mates, the health bars of the own pet and of map
// NPCs, and the timed bars of players and map NPCs (a progress bar the server starts for an action of known
// length, framed in black and filled in (100, 220, 50)).
//
// A bar's fill has the width round(28 x value / maximum) and ends at the bar's right edge. It is drawn only
// for a maximum above 0, with the ratio held within 0..1, so a negative value draws no fill. A timed bar is
// cleared by the first frame after its end ("now" compared wrap-safe).
#include <cstdint>

namespace velmora {

// Player n's marks: the pet's resting mark, resting, frozen, rising item pictures, guild bars, timed bar.
void DrawPlayerStatus(std::int32_t n);
void DrawPetRestingMark(std::int32_t n);
void DrawPlayerTimedBar(std::int32_t n);
// The own pet's health bar (other players' pets get none).
void DrawPetHealthBar(std::int32_t n);
// Map NPC slot 1..15: its health bar while shown, and its timed bar.
void DrawMapNpcHealthBar(std::int32_t slot);
void DrawMapNpcTimerBar(std::int32_t slot);

} // namespace velmora
