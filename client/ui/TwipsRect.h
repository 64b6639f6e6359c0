#pragma once
// A rectangle a window's design gives in twips, and the whole pixels the window places it at (15 twips to the
// pixel). Header only: the art generator paints under the same rectangles without linking the windows.

namespace velmora::twips {

struct RectTw {
    int left, top, width, height;
};

// Twips to whole pixels, as the windows place controls.
constexpr int px(int twips)
{
    return twips / 15;
}

} // namespace velmora::twips
