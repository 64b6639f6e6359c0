#pragma once
// A window timer: raises Tick every Interval milliseconds while Enabled. Interval 0 means off whatever
// Enabled says. Setting Interval or switching Enabled on starts the count afresh. A tick that comes
// while the timer's own handler still runs (the handler pumped events) is skipped, so the handler is
// never re-entered by its own timer.
//
// As on the original platform, no timer ticks faster than the system tick: a shorter Interval runs at
// the tick (Interval still reads back as set). Timers are coarse: a tick may come up to 5 % of the
// interval early or late, so the system can wake once for several timers.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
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
    bool isRunning() const { return enabled_ && interval_ > 0; }
    // The interval ticks come at while running.
    int runningInterval() const { return effectiveInterval(interval_); }

    // For a handler that does nothing while `widget` is hidden: the ticks that would find it hidden are not
    // raised at all, so an idle program does not wake up for them. `onScreen` false: the widget's own hidden
    // flag counts (QWidget::isHidden); true: whether it is on screen (a hidden parent or window hides it
    // too, QWidget::isVisible). The other ticks keep their times: after a pause the count goes on where it
    // would have been. A destroyed widget no longer pauses the timer.
    void pauseWhileHidden(QWidget* widget, bool onScreen);
    // Whether ticks are held back because the watched widget is hidden.
    bool isPaused() const { return paused_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restart();
    void tick();
    void updatePause();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
    bool inHandler_ = false;

    QPointer<QWidget> watched_;
    bool onScreen_ = false;
    bool paused_ = false;
    QElapsedTimer counting_;  // since the count started: ticks fall on whole intervals from it
    bool realigning_ = false; // the timer waits for the first tick after a pause, not a whole interval
};

} // namespace velmora::platform
