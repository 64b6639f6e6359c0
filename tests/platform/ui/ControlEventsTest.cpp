// The event rules of the helper controls, one table: what a change from code, the same value again, a
// click by the person and a Min/Max change raise, in which order and with which value.
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/Timer.h"
#include "tests/support/CaseName.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;

namespace {

// One window with one control of each kind; every handler writes "<control>.<Event>" (with the value
// where one exists) to the log.
struct Controls {
    // Members are made in declaration order, so the window exists before any control is given it
    // as parent, and the two frames exist before the option buttons placed in them; every control
    // is a child of the window and goes with it.
    QWidget window;
    ClickLabel* lbl = new ClickLabel(QStringLiteral("Ok"), &window);
    TickLabel* tick = new TickLabel(&window);
    ListBox* lst = new ListBox(&window);
    ComboBox* cmb = new ComboBox(&window);
    CheckBox* chk = new CheckBox(QStringLiteral("Show"), &window);
    // Two plain containers: the option case expects a choice in one to leave the other's option
    // set.
    QWidget* frameA = new QWidget(&window);
    QWidget* frameB = new QWidget(&window);
    OptionButton* optA1 = new OptionButton(QStringLiteral("A1"), frameA);
    OptionButton* optA2 = new OptionButton(QStringLiteral("A2"), frameA);
    OptionButton* optB1 = new OptionButton(QStringLiteral("B1"), frameB);
    ScrollBar* scrl = new ScrollBar(Qt::Horizontal, &window);
    Slider* sld = new Slider(Qt::Horizontal, &window);
    // Holds every event of one case as space-separated entries, compared whole against the case's
    // expected string.
    std::string log;

    // The first entry gets no leading space, so a log of one event reads exactly "lst.Click=1" and
    // an empty log stays empty.
    void note(const std::string& what) { log += log.empty() ? what : " " + what; }

    Controls()
    {
        // The cases click at fixed points inside these rectangles: (5, 10) inside the 120 x 20
        // check box and 80 x 20 options, (190, 12) near the right end of the 200 px slider, and
        // (200, 200) well outside the 60 x 20 label.
        window.resize(400, 400);
        lbl->setGeometry(0, 0, 60, 20);
        tick->setGeometry(70, 0, 15, 16);
        lst->setGeometry(0, 30, 120, 100);
        cmb->setGeometry(130, 30, 120, 20);
        chk->setGeometry(130, 60, 120, 20);
        frameA->setGeometry(0, 140, 200, 60);
        optA1->setGeometry(0, 0, 80, 20);
        optA2->setGeometry(0, 30, 80, 20);
        frameB->setGeometry(200, 140, 200, 60);
        optB1->setGeometry(0, 0, 80, 20);
        scrl->setGeometry(0, 210, 200, 16);
        sld->setGeometry(0, 240, 200, 24);
        // Three lines in each list give indexes 0 to 2, so the list case's index 7 lies outside.
        for (const char* line : {"one", "two", "three"}) {
            lst->AddItem(QString::fromLatin1(line));
            cmb->AddItem(QString::fromLatin1(line));
        }
        // Both bars run 0 to 10; with a page step of 5, the slider case expects a press far right
        // of the handle to raise Change=5, one page up from 0.
        scrl->setRange(0, 10);
        sld->setRange(0, 10);
        sld->setPageStep(5);

        // The button and shift codes are logged as numbers: the cases expect left = 1, right = 2,
        // and Shift held = 1, none = 0.
        lbl->onMouseDown = [this](int b, int s, float, float) {
            note("lbl.MouseDown" + std::to_string(b) + "/" + std::to_string(s));
        };
        lbl->onMouseUp = [this](int b, int, float, float) { note("lbl.MouseUp" + std::to_string(b)); };
        lbl->onClick = [this] { note("lbl.Click"); };
        lbl->onDblClick = [this] { note("lbl.DblClick"); };
        // Reads the text when Click runs, so the log shows whether the toggle happened before the
        // handler.
        tick->onClick = [this] { note("tick.Click=" + tick->text().toStdString()); };
        // Each Click handler reads the index or value current at that moment, so the log records
        // the state after the change that raised it.
        lst->onClick = [this] { note("lst.Click=" + std::to_string(lst->ListIndex())); };
        cmb->onClick = [this] { note("cmb.Click=" + std::to_string(cmb->ListIndex())); };
        chk->onClick = [this] { note("chk.Click=" + std::to_string(chk->Value())); };
        optA1->onClick = [this] { note("optA1.Click"); };
        optA2->onClick = [this] { note("optA2.Click"); };
        optB1->onClick = [this] { note("optB1.Click"); };
        scrl->onChange = [this] { note("scrl.Change=" + std::to_string(scrl->value())); };
        sld->onChange = [this] { note("sld.Change=" + std::to_string(sld->value())); };
        sld->onClick = [this] { note("sld.Click=" + std::to_string(sld->value())); };
        // Shown before any case runs, so the mouse events and row rectangles the cases use land on
        // placed controls.
        window.show();
    }
};

// The row's centre in viewport coordinates, which is why the list cases send their clicks to the
// viewport, not the list.
QPoint rowCentre(ListBox* lst, int row)
{
    return lst->visualItemRect(lst->item(row)).center();
}

// One row of the event table: an action on a fresh set of controls and the complete log it must
// produce.
struct EventCase {
    const char* name;
    std::function<void(Controls&)> act;
    const char* expectedLog;
};

const EventCase eventCases[] = {
    {"label click order", [](Controls& c) { QTest::mouseClick(c.lbl, Qt::LeftButton, Qt::ShiftModifier); },
     "lbl.MouseDown1/1 lbl.MouseUp1 lbl.Click"},
    {"label right button raises no Click", [](Controls& c) { QTest::mouseClick(c.lbl, Qt::RightButton); },
     "lbl.MouseDown2/0 lbl.MouseUp2"},
    {"label released outside raises no Click",
     [](Controls& c) {
         // The release at (200, 200) falls outside the label, so the expected log has MouseUp but
         // no Click.
         QTest::mousePress(c.lbl, Qt::LeftButton);
         QTest::mouseRelease(c.lbl, Qt::LeftButton, {}, QPoint(200, 200));
     },
     "lbl.MouseDown1/0 lbl.MouseUp1"},
    {"label double click",
     [](Controls& c) {
         // What the window system delivers for a double click: press, release, double click, release.
         QTest::mouseClick(c.lbl, Qt::LeftButton);
         // A raw double-click event at (5, 5) inside the label, sent between the first click and
         // the final release.
         QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(5, 5), c.lbl->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(c.lbl, &second);
         QTest::mouseRelease(c.lbl, Qt::LeftButton);
     },
     "lbl.MouseDown1/0 lbl.MouseUp1 lbl.Click lbl.DblClick lbl.MouseUp1"},
    {"tick label toggles before its Click",
     [](Controls& c) {
         // Two clicks toggle to "X" and back to empty; after the text is set to "?", the third
         // click gives "X" again.
         QTest::mouseClick(c.tick, Qt::LeftButton);
         QTest::mouseClick(c.tick, Qt::LeftButton);
         c.tick->setText(QStringLiteral("?"));
         QTest::mouseClick(c.tick, Qt::LeftButton);
     },
     "tick.Click=X tick.Click= tick.Click=X"},
    {"list index from code: new raises once, same raises nothing",
     [](Controls& c) {
         // Repeating index 1 raises nothing, 7 is ignored without an event, and -1 clears the
         // selection and raises Click=-1.
         c.lst->setListIndex(1);
         c.lst->setListIndex(1);
         c.lst->setListIndex(7); // outside the list: ignored
         c.lst->setListIndex(-1);
     },
     "lst.Click=1 lst.Click=-1"},
    {"list click by the person, also on the line already selected",
     [](Controls& c) {
         // Clicking the selected row again still raises Click, unlike setting the same index from
         // code.
         QTest::mouseClick(c.lst->viewport(), Qt::LeftButton, {}, rowCentre(c.lst, 2));
         QTest::mouseClick(c.lst->viewport(), Qt::LeftButton, {}, rowCentre(c.lst, 2));
     },
     "lst.Click=2 lst.Click=2"},
    {"list replace, remove and clear raise nothing",
     [](Controls& c) {
         // Only the two setListIndex calls raise Click; List(9) past the end returns an empty
         // string, and removing the selected row leaves no selection while "two" moves up to row
         // 0.
         c.lst->setListIndex(0);
         c.lst->setList(0, QStringLiteral("uno"));
         c.lst->setItemData(0, 42);
         EXPECT_EQ(c.lst->List(0), QStringLiteral("uno"));
         EXPECT_EQ(c.lst->ItemData(0), 42);
         EXPECT_EQ(c.lst->List(9), QString());
         c.lst->RemoveItem(0);
         EXPECT_EQ(c.lst->ListIndex(), -1);
         EXPECT_EQ(c.lst->List(0), QStringLiteral("two"));
         c.lst->setListIndex(1);
         c.lst->Clear();
         EXPECT_EQ(c.lst->ListIndex(), -1);
     },
     "lst.Click=0 lst.Click=1"},
    {"combo starts unselected; new index raises once",
     [](Controls& c) {
         // The combo has three items yet starts at -1; removing its selected item clears the
         // selection without an event.
         EXPECT_EQ(c.cmb->ListIndex(), -1);
         c.cmb->setListIndex(2);
         c.cmb->setListIndex(2);
         c.cmb->RemoveItem(2);
         EXPECT_EQ(c.cmb->ListIndex(), -1);
         c.cmb->setListIndex(0);
         c.cmb->Clear();
     },
     "cmb.Click=2 cmb.Click=0"},
    {"check box from code only on a change; click by the person",
     [](Controls& c) {
         // The second setValue(1) is no change and raises nothing; the click toggles 1 to 0.
         c.chk->setValue(1);
         c.chk->setValue(1);
         QTest::mouseClick(c.chk, Qt::LeftButton, {}, QPoint(5, 10));
     },
     "chk.Click=1 chk.Click=0"},
    {"option groups per container",
     [](Controls& c) {
         // Setting optA2 twice raises once; clicking optA1 clears optA2 but not optB1 in the other
         // frame.
         c.optB1->setValue(true);
         c.optA2->setValue(true);
         c.optA2->setValue(true);
         QTest::mouseClick(c.optA1, Qt::LeftButton, {}, QPoint(5, 10));
         EXPECT_FALSE(c.optA2->Value());
         EXPECT_TRUE(c.optB1->Value()); // another container keeps its choice
         // Clearing an option from code raises no Click: the log ends with optA1.Click.
         c.optA1->setValue(false);
         EXPECT_FALSE(c.optA1->Value());
     },
     "optB1.Click optA2.Click optA1.Click"},
    {"scroll bar: change only on a real change, Max clamps the value",
     [](Controls& c) {
         // Setting 50 is clamped to 10 and raises Change=10; lowering Max to 5 pulls the value to
         // 5 and raises Change=5; setting Min to 0 changes nothing and raises nothing.
         c.scrl->setValue(8);
         c.scrl->setValue(8);
         c.scrl->setValue(50);
         c.scrl->setMaximum(5);
         c.scrl->setMinimum(0);
     },
     "scrl.Change=8 scrl.Change=10 scrl.Change=5"},
    {"slider Click comes on release, after the change of the press",
     [](Controls& c) {
         // The press pages the value from 0 to 5; the "released" entry proves that Change came
         // with the press and Click with the release, and raising Min to 8 drags the value up with
         // a Change but no Click.
         QTest::mousePress(c.sld, Qt::LeftButton, {}, QPoint(190, 12));
         c.note("released");
         QTest::mouseRelease(c.sld, Qt::LeftButton, {}, QPoint(190, 12));
         c.sld->setMinimum(8);
     },
     "sld.Change=5 released sld.Click=5 sld.Change=8"},
};

class ControlEventsTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(ControlEventsTest, RaisesExactlyTheseEvents)
{
    // A fresh set of controls for each case, so no log, selection or value carries over from
    // another case.
    Controls c;
    GetParam().act(c);
    EXPECT_EQ(c.log, GetParam().expectedLog);
}

INSTANTIATE_TEST_SUITE_P(Rules, ControlEventsTest, ::testing::ValuesIn(eventCases), velmora::test::caseName);

TEST(ProgressBarTest, MinMaxAndValueStayConsistent)
{
    // One action and the Min, Max and Value the bar must hold right after it.
    struct Step {
        std::function<void(ProgressBar&)> act;
        int min, max, value;
    };
    const Step steps[] = {
        {[](ProgressBar& p) { p.setMax(10); }, 0, 10, 0},
        {[](ProgressBar& p) { p.setValue(15); }, 0, 10, 10}, // above Max: clamped, Max itself allowed
        {[](ProgressBar& p) { p.setValue(-3); }, 0, 10, 0},  // below Min: clamped
        {[](ProgressBar& p) { p.setValue(7); }, 0, 10, 7},
        {[](ProgressBar& p) { p.setMax(5); }, 0, 5, 5},     // a smaller Max pulls the value down
        {[](ProgressBar& p) { p.setMin(5); }, 5, 5, 5},     // Min = Max allowed
        {[](ProgressBar& p) { p.setMin(20); }, 20, 20, 20}, // Min above Max takes Max along
        {[](ProgressBar& p) { p.setMax(-1); }, -1, -1, -1}, // and the other way round
    };
    // A new bar starts at Min 0 and value 0, as the first step's expectation shows.
    ProgressBar bar;
    int n = 0;
    for (const Step& s : steps) {
        s.act(bar);
        EXPECT_EQ(bar.Min(), s.min) << "step " << n;
        EXPECT_EQ(bar.Max(), s.max) << "step " << n;
        EXPECT_EQ(bar.Value(), s.value) << "step " << n;
        ++n;
    }
    // The steps end with Min, Max and Value all -1; the bar reports that empty range as fully
    // done.
    EXPECT_DOUBLE_EQ(bar.fraction(), 1.0);
}

TEST(TimerTest, IntervalZeroIsOffAndOwnTicksNeverReenter)
{
    // Enabled but with interval 0: never running, and its tick counter must stay 0 through the
    // pumping below.
    Timer off(nullptr, 0, true);
    int offTicks = 0;
    off.onTick = [&] { ++offTicks; };
    EXPECT_FALSE(off.isRunning());

    Timer timer(nullptr, 2, true);
    int depth = 0;
    int maxDepth = 0;
    int ticks = 0;
    // depth counts nested calls of this handler; the first tick pumps events from inside it, and
    // maxDepth staying 1 shows no tick of this timer entered during that pumping.
    timer.onTick = [&] {
        ++ticks;
        maxDepth = std::max(maxDepth, ++depth);
        if (ticks == 1) {
            // A handler that pumps for a while (as the game's handlers do) sees no tick of its own timer.
            pumpWhileOpen([] { return false; }, 30);
        }
        --depth;
    };
    // Pumps until three ticks arrive or the limit ends; three ticks show the timer kept running
    // after the nested pumping.
    pumpWhileOpen([&] { return ticks >= 3; }, 2000);
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(offTicks, 0);

    // Disabling stops the ticks; re-enabling with interval 0 leaves it stopped, so the count stays
    // where it was.
    timer.setEnabled(false);
    const int stopped = ticks;
    pumpWhileOpen([] { return false; }, 20);
    EXPECT_EQ(ticks, stopped);
    timer.setEnabled(true);
    timer.setInterval(0); // Enabled, but interval 0: off
    EXPECT_FALSE(timer.isRunning());
    pumpWhileOpen([] { return false; }, 20);
    EXPECT_EQ(ticks, stopped);
}

} // namespace

namespace {

// No timer runs faster than the system tick; longer intervals run as set, and Interval reads back as set.
TEST(TimerTest, ShortIntervalsRunAtTheSystemTick)
{
    // Negative and zero intervals map to 0 (off), 1 to 15 ms run at the system tick, and 16 ms and
    // up are kept as given.
    const struct {
        int interval, effective;
    } cases[] = {{-5, 0},  {0, 0},      {1, Timer::kSystemTickMs}, {15, Timer::kSystemTickMs}, {16, 16}, {17, 17},
                 {50, 50}, {5000, 5000}};
    for (const auto& c : cases)
        EXPECT_EQ(Timer::effectiveInterval(c.interval), c.effective) << c.interval << " ms";

    // Interval reads back the 1 ms set, while the running interval is raised to the system tick.
    Timer timer(nullptr, 1, true);
    EXPECT_EQ(timer.Interval(), 1);
    EXPECT_EQ(timer.runningInterval(), Timer::kSystemTickMs);
    timer.setInterval(160);
    EXPECT_EQ(timer.runningInterval(), 160);

    // On a real clock, loosely: a 1 ms timer left running for 500 ms ticks about 31 times, not 500.
    timer.setInterval(1);
    int ticks = 0;
    timer.onTick = [&] { ++ticks; };
    QElapsedTimer clock;
    clock.start();
    pumpWhileOpen([&] { return clock.elapsed() >= 500; }, 2000);
    EXPECT_LE(ticks, 40);
    EXPECT_GE(ticks, 5);
}

} // namespace
