#pragma once
// The standing picture of a sprite (the 32 x 32 cell at x 96 of the sprite's row in the sprite sheet), as the
// windows' previews show it.
#include "platform/ui/PictureBox.h"

#include <cstdint>

namespace velmora {

// Copies sprite `sprite`'s standing picture to the top left of `target`. A sprite whose row lies outside the
// sheet draws nothing.
void DrawStandingSprite(platform::PictureBox& target, std::int64_t sprite);

} // namespace velmora
