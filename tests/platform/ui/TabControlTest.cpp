// The tab control: its properties, Click with the tab shown before (from code, from a click on the strip, and
// when the shown tab is hidden or disabled), pages that keep their controls while hidden, and a tab control
// in a page of another.
#include "platform/ui/Buttons.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "tests/support/CaseName.h"

#include <QTabBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;

namespace {

// Fixture with three tabs captioned "Page 0" to "Page 2". Click receives the previous tab and logs
// "previous>current", for example "0>2".
struct Tabs {
    QWidget window;
    TabControl* tabs = new TabControl(&window);
    std::string log;

    Tabs()
    {
        window.resize(400, 300);
        tabs->setGeometry(10, 10, 380, 280);
        // The control starts on tab 0, as the first expected log entries show.
        tabs->setTabs(3);
        for (int i = 0; i < 3; ++i)
            tabs->setTabCaption(i, QStringLiteral("Page %1").arg(i));
        tabs->onClick = [this](int previous) {
            log += (log.empty() ? "" : " ") + std::to_string(previous) + ">" + std::to_string(tabs->Tab());
        };
        window.show();
    }

    void clickTab(int tab)
    {
        QTabBar* bar = tabs->tabBar();
        // Clicks the centre of the tab's rectangle on the strip.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
};

struct TabCase {
    const char* name;
    std::function<void(Tabs&)> act;
    const char* expectedLog;
    int expectedTab;
};

const TabCase tabCases[] = {
    {"code: a new tab raises Click with the old one; the same, hidden or unknown tab nothing",
     [](Tabs& t) {
         // Trace: moving to 2 logs "0>2". Repeating 2, the unknown 5 and -1, and the hidden tab 1
         // log nothing, so tab 2 stays shown.
         t.tabs->setTab(2);
         t.tabs->setTab(2);
         t.tabs->setTab(5);
         t.tabs->setTab(-1);
         t.tabs->setTabVisible(1, false);
         t.tabs->setTab(1);
     },
     "0>2", 2},
    {"the person clicks the strip; a disabled tab does not take the click",
     [](Tabs& t) {
         t.clickTab(1);
         // The disabled tab 2 ignores the click, so the click on 0 logs "1>0" from tab 1.
         t.tabs->setTabEnabled(2, false);
         t.clickTab(2);
         t.clickTab(0);
     },
     "0>1 1>0", 0},
    {"hiding the shown tab moves on and says so",
     [](Tabs& t) {
         t.tabs->setTab(1);
         // Hiding the shown tab 1 moves the control on to tab 2 and logs "1>2".
         t.tabs->setTabVisible(1, false);
     },
     "0>1 1>2", 2},
    {"a disabled tab cannot be set from code either",
     [](Tabs& t) {
         t.tabs->setTabEnabled(2, false);
         // The disabled tab is refused from code as well, so nothing is logged and tab 0 stays
         // shown.
         t.tabs->setTab(2);
     },
     "", 0},
};

class TabControlCases : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabControlCases, RaisesClickWithThePreviousTab)
{
    Tabs t;
    GetParam().act(t);
    EXPECT_EQ(t.log, GetParam().expectedLog);
    EXPECT_EQ(t.tabs->Tab(), GetParam().expectedTab);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabControlCases, ::testing::ValuesIn(tabCases),
                         velmora::test::caseName);

TEST(TabControl, PropertiesRoundTripAndOutOfRangeIsHarmless)
{
    Tabs t;
    EXPECT_EQ(t.tabs->Tabs(), 3);
    EXPECT_EQ(t.tabs->TabCaption(1), QStringLiteral("Page 1"));
    t.tabs->setTabEnabled(1, false);
    t.tabs->setTabVisible(2, false);
    EXPECT_FALSE(t.tabs->TabEnabled(1));
    // Disabling a tab does not hide it: tab 1 is still visible.
    EXPECT_TRUE(t.tabs->TabVisible(1));
    EXPECT_FALSE(t.tabs->TabVisible(2));
    // With an out-of-range index the setter is ignored, and the getters return an empty caption,
    // false or nullptr.
    t.tabs->setTabCaption(9, QStringLiteral("x"));
    EXPECT_EQ(t.tabs->TabCaption(9), QString());
    EXPECT_FALSE(t.tabs->TabEnabled(-1));
    EXPECT_EQ(t.tabs->page(3), nullptr);
    // Shrinking to one tab removes tabs 1 and 2 while tab 0 stays shown, so no Click is raised.
    t.tabs->setTabs(1);
    EXPECT_EQ(t.tabs->Tabs(), 1);
    EXPECT_EQ(t.log, "") << "removing tabs after the shown one raises nothing";
}

TEST(TabControl, HiddenPagesKeepTheirControlsAndValues)
{
    Tabs t;
    // Controls become children of a page widget, and page 1 is not the shown page yet.
    auto* name = new TextBox(t.tabs->page(1));
    name->setObjectName(QStringLiteral("txtName"));
    name->setGeometry(10, 10, 120, 22);
    name->setText(QStringLiteral("Aldric"));
    auto* keep = new CheckBox(QStringLiteral("Keep"), t.tabs->page(2));
    keep->setValue(1);

    EXPECT_FALSE(name->isVisible()) << "a control on a page not shown is not on screen";
    t.tabs->setTab(1);
    EXPECT_TRUE(name->isVisible());
    // The control's y equals its page's y plus 10, so a control's geometry is measured within its
    // page.
    EXPECT_EQ(name->mapTo(&t.window, QPoint(0, 0)).y(), t.tabs->page(1)->mapTo(&t.window, QPoint(0, 0)).y() + 10)
        << "a control is placed in its page's coordinates, below the strip";
    // The page's top lies below the top of the strip.
    EXPECT_GT(t.tabs->page(1)->mapTo(t.tabs, QPoint(0, 0)).y(), t.tabs->tabBar()->geometry().top());
    t.tabs->setTab(2);
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(name->Text(), QStringLiteral("Aldric"));
    EXPECT_EQ(keep->Value(), 1);
    // QObject::findChild searches recursively by default, so a control on a page is found from the
    // tab control.
    EXPECT_EQ(t.tabs->findChild<TextBox*>(QStringLiteral("txtName")), name);
}

TEST(TabControl, NestedTabControlsKeepTheirOwnTabs)
{
    Tabs t;
    // The inner control sits on outer page 1 and keeps its own Click log.
    auto* inner = new TabControl(t.tabs->page(1));
    inner->setGeometry(5, 5, 300, 200);
    inner->setTabs(2);
    std::string innerLog;
    inner->onClick = [&](int previous) { innerLog += (innerLog.empty() ? "" : " ") + std::to_string(previous) + ">" + std::to_string(inner->Tab()); };
    auto* deep = new CommandButton(QStringLiteral("Go"), inner->page(1));

    t.tabs->setTab(1);
    // The outer move logs "0>1" on the outer control, and this call logs "0>1" on the inner one.
    inner->setTab(1);
    EXPECT_TRUE(deep->isVisible());
    // Showing outer tab 0 hides the button, even though the inner control is still on tab 1.
    t.tabs->setTab(0);
    EXPECT_FALSE(deep->isVisible());
    EXPECT_EQ(inner->Tab(), 1) << "the inner control keeps its tab while its page is hidden";
    t.tabs->setTab(1);
    // Clicking inner tab 0 logs "1>0" on the inner control only. The outer log holds just its own
    // three setTab moves.
    QTest::mouseClick(inner->tabBar(), Qt::LeftButton, {}, inner->tabBar()->tabRect(0).center());
    EXPECT_EQ(innerLog, "0>1 1>0");
    EXPECT_EQ(t.log, "0>1 1>0 0>1") << "the outer control hears nothing of the inner one";
}

} // namespace
