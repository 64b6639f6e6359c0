#include "platform/ui/Timer.h"

#include "platform/ui/RaiseEvent.h"

#include <QPointer>
#include <algorithm>

namespace velmora::platform {

Timer::Timer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), interval_(std::max(0, intervalMs)), enabled_(enabled)
{
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    restart();
}

void Timer::setInterval(int ms)
{
    interval_ = std::max(0, ms);
    restart();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    restart();
}

int Timer::effectiveInterval(int intervalMs)
{
    return intervalMs <= 0 ? 0 : std::max(intervalMs, kSystemTickMs);
}

void Timer::restart()
{
    if (enabled_ && interval_ > 0) {
        timer_.start(effectiveInterval(interval_));
    } else {
        timer_.stop();
    }
}

void Timer::tick()
{
    if (inHandler_) {
        return;
    }
    QPointer<Timer> self(this);
    inHandler_ = true;
    raiseEvent(onTick);
    if (self) {
        inHandler_ = false;
    }
}

} // namespace velmora::platform
