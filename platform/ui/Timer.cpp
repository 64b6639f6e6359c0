/*
 * Wraps a coarse QTimer. restart() alone starts or stops it from enabled_, interval_ and paused_,
 * and restarts counting_ so ticks fall on whole intervals from that moment. pauseWhileHidden feeds
 * a widget's show and hide events to updatePause, which stops the QTimer while the widget is
 * hidden and resumes it on the old phase. tick() restores the full period after such a resume and
 * keeps onTick from running inside itself.
 */
#include "platform/ui/Timer.h"

#include "platform/ui/RaiseEvent.h"

#include <QEvent>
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
    // For example 5 runs at 16, 100 at 100, and 0 or -3 gives 0.
    return intervalMs <= 0 ? 0 : std::max(intervalMs, kSystemTickMs);
}

void Timer::restart()
{
    counting_.start();
    realigning_ = false;
    if (enabled_ && interval_ > 0 && !paused_) {
        timer_.start(effectiveInterval(interval_));
    } else {
        timer_.stop();
    }
}

void Timer::pauseWhileHidden(QWidget* widget, bool onScreen)
{
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = widget;
    onScreen_ = onScreen;
    if (widget) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this, widget] {
            // watched_ may already be null here; comparing with widget keeps the destruction of a
            // since-replaced widget from affecting the current one.
            if (watched_.isNull() || watched_ == widget) {
                watched_ = nullptr;
                updatePause();
            }
        });
    }
    updatePause();
}

bool Timer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watched_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            updatePause();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Timer::updatePause()
{
    const bool hidden = watched_ && (onScreen_ ? !watched_->isVisible() : watched_->isHidden());
    if (hidden == paused_)
        return;
    paused_ = hidden;
    if (!enabled_ || interval_ <= 0)
        return;
    if (paused_) {
        timer_.stop();
        return;
    }
    // The next tick falls where the count would have put it had it run all along.
    const qint64 every = effectiveInterval(interval_);
    // For example, with interval 100 and 250 ms elapsed, the timer fires in 50 ms (at 300), and
    // tick() then sets the whole interval again.
    timer_.start(int(every - counting_.elapsed() % every));
    realigning_ = true;
}

void Timer::tick()
{
    if (realigning_) {
        realigning_ = false;
        timer_.start(effectiveInterval(interval_));
    }
    if (inHandler_) {
        return;
    }
    const QPointer<Timer> self(this);
    inHandler_ = true;
    raiseEvent(onTick);
    // The handler may have destroyed this Timer; only a living one may clear the flag.
    if (self) {
        inHandler_ = false;
    }
}

} // namespace velmora::platform
