/*
 * Converts between the design's twips and Qt's pixel geometry: placing divides by 15 and
 * truncates, and reading back multiplies.
 */
#include "platform/ui/Twips.h"

#include <QWidget>

namespace velmora::platform {

void placeTw(QWidget* control, int leftTw, int topTw, int widthTw, int heightTw)
{
    control->setGeometry(tw(leftTw), tw(topTw), tw(widthTw), tw(heightTw));
}

void placeTw(QWidget* control, RectTw at)
{
    control->setGeometry(at.pixels());
}

void moveTw(QWidget* control, int leftTw, int topTw)
{
    control->move(tw(leftTw), tw(topTw));
}

QRect geometryTw(const QWidget* control)
{
    const QRect g = control->geometry();
    // Reading back follows the truncation: 100 twips placed becomes 6 pixels and returns 90.
    return {toTwips(g.x()), toTwips(g.y()), toTwips(g.width()), toTwips(g.height())};
}

} // namespace velmora::platform
