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

// Places a control by its design rectangle in twips (left, top, width, height).
void placeTw(QWidget* control, int leftTw, int topTw, int widthTw, int heightTw);
// Moves a control to a position in twips, keeping its size.
void moveTw(QWidget* control, int leftTw, int topTw);
// The control's rectangle in twips, relative to its parent.
QRect geometryTw(const QWidget* control);

} // namespace velmora::platform
