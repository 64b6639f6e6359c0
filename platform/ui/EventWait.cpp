#include "platform/ui/EventWait.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DoEvents.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace velmora::platform {

void WaitForEventsUntil(std::int64_t deadlineTick)
{
    if (ManualClock* manual = ManualClock::installed()) {
        DoEvents();
        manual->set(std::max(manual->now(), deadlineTick));
        return;
    }
    if (!QCoreApplication::instance())
        return;
    // The timer only wakes the wait; an event that comes first ends a round earlier and the loop goes on with
    // the timer still set (it never runs past the deadline). Each round handles what is pending before it
    // sleeps.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (std::int64_t left = deadlineTick - GetTickCount(); left > 0; left = deadlineTick - GetTickCount()) {
        if (!wake.isActive())
            wake.start(static_cast<int>(std::min<std::int64_t>(left, 1000)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

int ScreenRefreshIntervalMs(const QWidget* widget)
{
    constexpr double kFallbackHz = 60.0;
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        screen = QGuiApplication::primaryScreen();
    double hz = screen ? screen->refreshRate() : 0.0;
    // Some drivers report nothing, or nonsense; a rate outside what screens do counts as unknown.
    if (!(hz >= 20.0 && hz <= 1000.0))
        hz = kFallbackHz;
    return static_cast<int>(std::ceil(1000.0 / hz));
}

} // namespace velmora::platform
