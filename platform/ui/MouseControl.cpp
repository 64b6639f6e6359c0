/*
 * Turns Qt mouse events into the client's MouseDown, MouseUp, Click, DblClick and MouseMove calls,
 * with button numbers, the shift mask and a position scaled to twips on request. The control
 * widget feeds press, release, double-click and move events in; a flag set by a left double click
 * makes the release that follows skip Click.
 */
#include "platform/ui/MouseControl.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/RaiseEvent.h"
#include "platform/ui/Twips.h"

#include <QWidget>

namespace velmora::platform {

int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int mouseButtonsMask(Qt::MouseButtons buttons)
{
    int mask = 0;
    // Only the three known buttons count: left and middle held give 1 | 4 = 5.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons & b) {
            mask |= mouseButtonCode(b);
        }
    }
    return mask;
}

void MouseHandlers::raise(const MouseHandler& handler, int button, QMouseEvent* e) const
{
    const QPointF p = e->position();
    // Qt's position is in pixels, so twips come from multiplying by TwipsPerPixel.
    const float scale = mouseInTwips_ ? float(TwipsPerPixel) : 1.0f;
    raiseEvent(handler, button, shiftMask(e->modifiers()), float(p.x()) * scale, float(p.y()) * scale);
}

void MouseHandlers::clicked()
{
    raiseEvent(onClick);
}

void MouseHandlers::mousePressed(QMouseEvent* e)
{
    // A new press starts fresh, so a release after it can click again.
    releaseEndsDoubleClick_ = false;
    raise(onMouseDown, mouseButtonCode(e->button()), e);
}

void MouseHandlers::mouseReleased(QWidget* self, QMouseEvent* e)
{
    // The handlers below may unload the window; nothing of `self` is used after them.
    const bool click =
        e->button() == Qt::LeftButton && !releaseEndsDoubleClick_ && self->rect().contains(e->position().toPoint());
    // Cleared before the handlers run, as they may unload the window and no later event would
    // clear it.
    releaseEndsDoubleClick_ = false;
    raise(onMouseUp, mouseButtonCode(e->button()), e);
    if (click) {
        clicked();
    }
}

void MouseHandlers::mouseDoubleClicked(QMouseEvent* e)
{
    // The second press of a double click is the DblClick itself: no MouseDown, and no Click follows.
    if (e->button() == Qt::LeftButton) {
        // The release of this second press then raises MouseUp but no Click.
        releaseEndsDoubleClick_ = true;
        raiseEvent(onDblClick);
    } else {
        raise(onMouseDown, mouseButtonCode(e->button()), e);
    }
}

void MouseHandlers::mouseMoved(QMouseEvent* e)
{
    raise(onMouseMove, mouseButtonsMask(e->buttons()), e);
}

} // namespace velmora::platform
