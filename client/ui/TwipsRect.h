#pragma once
// The design rectangles of the menu and pet windows and the generated pictures drawn under them share the
// platform's twips rectangle.
#include "platform/ui/Twips.h"

namespace velmora::twips {

using platform::RectTw;

// Twips to whole pixels, as the windows place controls.
constexpr int px(int twips)
{
    return platform::tw(twips);
}

} // namespace velmora::twips
