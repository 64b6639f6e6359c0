#pragma once
// Window positions and sizes of the client's design are given in twips: 15 twips per pixel at the
// usual screen setting, which is the only setting this client uses.
#include <QRect>

class QWidget;

namespace velmora::platform {

inline constexpr int TwipsPerPixel = 15;

// Twips to whole pixels (truncated, as the window system placed controls).
constexpr int tw(int twips)
{
    return twips / TwipsPerPixel;
}

// Pixels to twips.
constexpr int toTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

// A rectangle of a window's design, in twips.
struct RectTw {
    int left = 0, top = 0, width = 0, height = 0;

    // A rectangle a design gives in pixels, in twips (exact: whole pixels convert back unchanged).
    static constexpr RectTw fromPixels(int x, int y, int w, int h)
    {
        return {toTwips(x), toTwips(y), toTwips(w), toTwips(h)};
    }
    static constexpr RectTw fromPixels(const QRect& r) { return fromPixels(r.x(), r.y(), r.width(), r.height()); }
    // The whole pixels the window places it at.
    constexpr QRect pixels() const { return {tw(left), tw(top), tw(width), tw(height)}; }
};

// Places a control by its design rectangle in twips (left, top, width, height).
void placeTw(QWidget* control, RectTw at);
void placeTw(QWidget* control, int leftTw, int topTw, int widthTw, int heightTw);
// Moves a control to a position in twips, keeping its size.
void moveTw(QWidget* control, int leftTw, int topTw);
// The control's rectangle in twips, relative to its parent.
QRect geometryTw(const QWidget* control);

} // namespace velmora::platform
