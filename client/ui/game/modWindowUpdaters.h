#pragma once
// Small updaters of the game window that the message handlers and the play field call: the bar colours, the
// tile under the pointer, and the invisibility mark.
#include "client/render/ViewState.h"

#include <cstdint>

namespace velmora {

// Palette colour of the hit-point bar for a percentage: above 50 green (2), 26..50 yellow (14), 1..25 light
// red (12), 0 or below black (0). The mana bar: blue (1), light blue (9), grey (8), black (0).
int GetHpBarColour(std::int32_t percent);
int GetMpBarColour(std::int32_t percent);

// Records where the pointer is on the play field: the tile is the pixel / 32, rounded down.
void SetMouseTile(float x, float y);

// Shows the game window's "invisible" label and picture while the own player is invisible, hides them else.
void RefreshInvisibleIndicator();

} // namespace velmora
