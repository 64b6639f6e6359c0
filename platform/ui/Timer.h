#pragma once
// A window timer: raises Tick every Interval milliseconds while Enabled. Interval 0 means off whatever
// Enabled says. Setting Interval or switching Enabled on starts the count afresh. A tick that comes
// while the timer's own handler still runs (the handler pumped events) is skipped, so the handler is
// never re-entered by its own timer.
#include <QObject>
#include <QTimer>
#include <functional>

namespace velmora::platform {

class Timer : public QObject {
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 0, bool enabled = true);

    std::function<void()> onTick;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Whether ticks are coming (enabled and a non-zero interval).
    bool isRunning() const { return timer_.isActive(); }

private:
    void restart();
    void tick();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
    bool inHandler_ = false;
};

} // namespace velmora::platform
