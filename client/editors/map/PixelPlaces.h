#pragma once
// The map editor's windows list their control places in pixels; px() gives such a place in twips, as the control
// builders take it (exact for whole pixels, so every control lands on the pixels it is listed at).
#include "platform/ui/Twips.h"

namespace velmora::mapwindows {

constexpr platform::RectTw px(int x, int y, int w, int h)
{
    return platform::RectTw::fromPixels(x, y, w, h);
}

} // namespace velmora::mapwindows
