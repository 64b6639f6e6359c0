#pragma once
// The hidden picture store: sheets that windows copy pictures from with plain copies. On Linux it is a
// plain module, not a window: it is never shown, has no code of its own and holds surfaces rather than
// picture boxes, so nothing would be gained by a form (and a form could be unloaded under a pack load).
// It is written `frmGFX.picSprites` where the windows read it.
#include "platform/draw/Surface.h"

#include <array>

namespace velmora {

inline constexpr int TimeCyclePhases = 8;

struct PictureStore {
    // Graphics pack 6 at its own size: sprite N in the 32-pixel row at y = 32 N, its animation frames in
    // 32-pixel columns, the standing-down frame at x 96. Empty until the pack has been loaded.
    platform::draw::Surface picSprites;
    // The eight time-of-day pictures (29 x 29) the game window shows, from art\frmGFX.picTimeCycleSrc.<n>.bmp;
    // an element whose file is missing stays empty.
    std::array<platform::draw::Surface, TimeCyclePhases> picTimeCycleSrc;
};
extern PictureStore frmGFX;

// Makes the store receive the sheets of the packs it holds when they are loaded; call before loading
// them. Only the picture part of the pack's target is set, with no surface: the drawing set-up
// registers its own surface together with this picture when it creates the map view's surfaces.
// Also loads the pictures the store holds from the start (the time-of-day pictures).
void RegisterPictureStore();

} // namespace velmora
