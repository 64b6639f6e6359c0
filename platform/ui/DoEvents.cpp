#include "platform/ui/DoEvents.h"

#include <QCoreApplication>

#include <chrono>

namespace velmora::platform {

void DoEvents()
{
    if (!QCoreApplication::instance()) {
        return;
    }
    // Posted events first (they may come from the handler that pumps), then whatever the system has
    // ready: socket notifications, input, expired timers. Nothing here waits.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DoEventsAtMostEvery(long long gapMicroseconds)
{
    if (!QCoreApplication::instance())
        return;
    using Clock = std::chrono::steady_clock;
    static Clock::time_point lastAsked;
    const Clock::time_point now = Clock::now();
    if (now - lastAsked < std::chrono::microseconds(gapMicroseconds)) {
        QCoreApplication::sendPostedEvents();
        return;
    }
    lastAsked = now;
    DoEvents();
}

} // namespace velmora::platform
