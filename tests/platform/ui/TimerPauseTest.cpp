// A timer that pauses while a widget is hidden: no ticks then, the ticks of the shown time where the count
// puts them, and the timer's own settings untouched.
#include "platform/ui/MsgBox.h"
#include "platform/ui/Timer.h"

#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora::platform;

namespace {

void pump(int ms)
{
    pumpWhileOpen([] { return false; }, ms);
}

} // namespace

TEST(TimerPause, NoTicksWhileTheWidgetIsHiddenByItsOwnFlagOrOnScreen)
{
    const struct {
        bool onScreen;
        bool pausedByHiddenWindow; // the window hidden, the widget's own flag clear
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onScreen ? "on screen" : "own flag");
        QWidget window;
        auto* panel = new QWidget(&window);
        Timer timer(nullptr, 1, true);
        int ticks = 0;
        timer.onTick = [&] { ++ticks; };
        timer.pauseWhileHidden(panel, c.onScreen);
        EXPECT_EQ(timer.isPaused(), c.pausedByHiddenWindow);

        window.show();
        EXPECT_FALSE(timer.isPaused());
        pumpWhileOpen([&] { return ticks >= 2; }, 2000);
        EXPECT_GE(ticks, 2);

        panel->hide();
        EXPECT_TRUE(timer.isPaused());
        EXPECT_TRUE(timer.isRunning()) << "a pause is not a setting";
        EXPECT_TRUE(timer.Enabled());
        EXPECT_EQ(timer.runningInterval(), Timer::kSystemTickMs);
        int atPause = ticks;
        pump(60);
        EXPECT_EQ(ticks, atPause);

        panel->show();
        window.hide();
        EXPECT_EQ(timer.isPaused(), c.pausedByHiddenWindow);
        window.show();
        EXPECT_FALSE(timer.isPaused());

        // Switched off and on while paused: still no ticks until the widget shows.
        panel->hide();
        timer.setEnabled(false);
        timer.setEnabled(true);
        atPause = ticks;
        pump(40);
        EXPECT_EQ(ticks, atPause);
        panel->show();
        pumpWhileOpen([&] { return ticks > atPause; }, 2000);
        EXPECT_GT(ticks, atPause);

        // A destroyed widget no longer holds the timer back.
        panel->hide();
        delete panel;
        EXPECT_FALSE(timer.isPaused());
    }
}

TEST(TimerPause, TheCountGoesOnThroughAPause)
{
    // Paused from 50 to 250 ms of a 600 ms interval: the tick still comes at about 600 ms, not a whole
    // interval after the widget showed again (850 ms).
    QWidget panel;
    panel.show();
    Timer timer(nullptr, 600, true);
    QElapsedTimer clock;
    clock.start();
    qint64 firstTick = -1;
    timer.onTick = [&] {
        if (firstTick < 0)
            firstTick = clock.elapsed();
    };
    timer.pauseWhileHidden(&panel, false);
    pump(50);
    panel.hide();
    pump(200);
    EXPECT_EQ(firstTick, -1);
    panel.show();
    pumpWhileOpen([&] { return firstTick >= 0; }, 3000);
    EXPECT_GE(firstTick, 500);
    EXPECT_LT(firstTick, 800);
}
