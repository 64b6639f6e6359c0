#pragma once
// A window timer: raises Tick every Interval milliseconds while Enabled. Interval 0 means off whatever
// Enabled says. Setting Interval or switching Enabled on starts the count afresh. A tick that comes
// while the timer's own handler still runs (the handler pumped events) is skipped, so the handler is
// never re-entered by its own timer.
//
// As on the original platform, no timer ticks faster than the system tick: a shorter Interval runs at
// the tick (Interval still reads back as set). Timers are coarse: a tick may come up to 5 % of the
// interval early or late, so the system can wake once for several timers.
#include <QObject>
#include <QTimer>
#include <functional>

namespace velmora::platform {

class Timer : public QObject {
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 0, bool enabled = true);

    // The shortest interval a timer runs at (the original platform's clock ticked every 15.6 ms).
    static constexpr int kSystemTickMs = 16;
    // The interval a timer set to `intervalMs` runs at: 0 (off) for 0 and less, at least the tick.
    static int effectiveInterval(int intervalMs);

    std::function<void()> onTick;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Whether ticks are coming (enabled and a non-zero interval).
    bool isRunning() const { return timer_.isActive(); }
    // The interval ticks come at while running.
    int runningInterval() const { return timer_.interval(); }

private:
    void restart();
    void tick();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
    bool inHandler_ = false;
};

} // namespace velmora::platform
