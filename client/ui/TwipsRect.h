#pragma once
// The staff windows' design rectangles under their own namespace: the platform's twips rectangle.
#include "platform/ui/Twips.h"

namespace velmora::twips {

using platform::RectTw;

// Twips to whole pixels, as the windows place controls.
constexpr int px(int twips)
{
    return platform::tw(twips);
}

} // namespace velmora::twips
