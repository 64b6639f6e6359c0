#include "platform/ui/FocusEvents.h"

#include "platform/ui/RaiseEvent.h"

#include <QApplication>
#include <QWidget>

namespace velmora::platform {

FocusEvents& FocusEvents::of(QWidget* control)
{
    for (QObject* child : control->children()) {
        if (auto* existing = dynamic_cast<FocusEvents*>(child)) {
            return *existing;
        }
    }
    return *new FocusEvents(control);
}

FocusEvents::FocusEvents(QWidget* control) : QObject(control), control_(control)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusEvents::focusChanged);
}

bool FocusEvents::holds(const QWidget* widget) const
{
    return widget && control_ && (widget == control_ || control_->isAncestorOf(widget));
}

void FocusEvents::focusChanged(QWidget* old, QWidget* now)
{
    // The application losing the focus altogether (now null) is not the control losing it: the focus
    // comes back to the same place.
    if (!now) {
        return;
    }
    const bool had = holds(old), has = holds(now);
    if (had && !has) {
        raiseEvent(onLostFocus);
    } else if (!had && has) {
        raiseEvent(onGotFocus);
    }
}

} // namespace velmora::platform
