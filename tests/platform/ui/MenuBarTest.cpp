// The menu bar: items' properties, Click from a choice, a shortcut key or code, a command on the bar itself,
// and what a disabled or hidden item (or menu) refuses.
#include "platform/ui/MenuBar.h"
#include "platform/ui/MultiLineTextBox.h"
#include "tests/support/CaseName.h"

#include <QMenu>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;

namespace {

// Fixture with a bar holding an Options menu (Undo on Ctrl+Z, Redo on Ctrl+Y, a separator, Erase
// Map) and a Properties command placed on the bar itself. The four items log their object names on
// Click.
struct Editor {
    QWidget window;
    MenuBar* bar = new MenuBar(&window);
    // Members are initialised in declaration order, so options exists before undo and redo are
    // added to it, and properties follows options on the bar.
    MenuItem& options = bar->addItem(QStringLiteral("mnuOptions"), QStringLiteral("Options"));
    MenuItem& undo = options.addItem(QStringLiteral("mnuUndo"), QStringLiteral("Undo"), QStringLiteral("Ctrl+Z"));
    MenuItem& redo = options.addItem(QStringLiteral("mnuRedo"), QStringLiteral("Redo"), QStringLiteral("Ctrl+Y"));
    // Filled in the constructor because the separator has to be added before Erase Map, after undo
    // and redo.
    MenuItem* erase = nullptr;
    MenuItem& properties = bar->addItem(QStringLiteral("cmdProperties"), QStringLiteral("Properties"));
    std::string log;

    Editor()
    {
        options.addSeparator();
        erase = &options.addItem(QStringLiteral("mnuEraseMap"), QStringLiteral("Erase Map"));
        for (MenuItem* item : {&undo, &redo, erase, &properties})
            item->onClick = [this, item] { log += (log.empty() ? "" : " ") + item->objectName().toStdString(); };
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        // Shortcuts need the active window. A failure here is reported, but the case still runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void clickOnBar(MenuItem& item)
    {
        // Clicks the centre of the item's cell on the bar.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(&item).center());
    }
};

struct MenuCase {
    const char* name;
    std::function<void(Editor&)> act;
    const char* expectedLog;
};

const MenuCase menuCases[] = {
    {"shortcut keys choose their items while the window is active",
     [](Editor& e) {
         QTest::keyClick(&e.window, Qt::Key_Z, Qt::ControlModifier);
         QTest::keyClick(&e.window, Qt::Key_Y, Qt::ControlModifier);
         QTest::keyClick(&e.window, Qt::Key_Z); // without Ctrl: nothing
     },
     "mnuUndo mnuRedo"},
    {"a shortcut of a disabled item, or of any item under a disabled or hidden menu, does nothing",
     [](Editor& e) {
         // Trace: Ctrl+Z is ignored with Undo disabled, Ctrl+Y with Options disabled, and Ctrl+Y
         // again with Options hidden. Only the last Ctrl+Y, with Options enabled and visible, logs
         // mnuRedo.
         e.undo.setEnabled(false);
         QTest::keyClick(&e.window, Qt::Key_Z, Qt::ControlModifier);
         e.options.setEnabled(false);
         QTest::keyClick(&e.window, Qt::Key_Y, Qt::ControlModifier);
         e.options.setEnabled(true);
         e.options.setVisible(false);
         QTest::keyClick(&e.window, Qt::Key_Y, Qt::ControlModifier);
         e.options.setVisible(true);
         QTest::keyClick(&e.window, Qt::Key_Y, Qt::ControlModifier);
     },
     "mnuRedo"},
    {"a command on the bar is clicked itself",
     [](Editor& e) {
         e.clickOnBar(e.properties);
         // After Properties is disabled, the second click on the bar logs nothing.
         e.properties.setEnabled(false);
         e.clickOnBar(e.properties);
     },
     "cmdProperties"},
    {"Click from code obeys the same rules as the person",
     [](Editor& e) {
         // Click returns whether it raised the event: true for a visible, enabled item, and false
         // once the item is hidden or its menu is disabled.
         EXPECT_TRUE(e.erase->Click());
         e.erase->setVisible(false);
         EXPECT_FALSE(e.erase->Click());
         e.erase->setVisible(true);
         e.options.setEnabled(false);
         EXPECT_FALSE(e.redo.Click());
     },
     "mnuEraseMap"},
    {"a choice from the open menu",
     [](Editor& e) {
         e.clickOnBar(e.options);
         // Clicking Options on the bar opens its QMenu, taken from the item. The choice is then a
         // click on Erase Map's place in that menu.
         auto* menu = e.options.menu<QMenu*>();
         ASSERT_TRUE(menu->isVisible());
         QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(e.erase).center());
     },
     "mnuEraseMap"},
};

class MenuBarCases : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuBarCases, RaisesClick)
{
    Editor e;
    GetParam().act(e);
    EXPECT_EQ(e.log, GetParam().expectedLog);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuBarCases, ::testing::ValuesIn(menuCases),
                         velmora::test::caseName);

TEST(MenuBar, ItemsKeepTheirStateAndAreFoundByName)
{
    Editor e;
    e.undo.setCaption(QStringLiteral("Undo (3)"));
    e.redo.setChecked(true);
    EXPECT_EQ(e.undo.Caption(), QStringLiteral("Undo (3)"));
    EXPECT_TRUE(e.redo.Checked());
    EXPECT_EQ(e.log, "") << "checking raises nothing";
    // Lookup goes by object name and returns nullptr for a name that no item has.
    EXPECT_EQ(e.bar->item(QStringLiteral("mnuEraseMap")), e.erase);
    EXPECT_EQ(e.bar->item(QStringLiteral("nothing")), nullptr);
    // Options holds three items, undo, redo and erase, so the separator adds nothing to the count.
    EXPECT_EQ(e.options.items().size(), 3) << "separators are not items";
    EXPECT_EQ(e.undo.shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
}

TEST(MenuBar, AChosenItemWhoseClickTogglesItsMarkTogglesItOnce)
{
    Editor e;
    e.redo.setChecked(false);
    // The handler flips the mark. Each route below must run it exactly once, or the mark would end
    // where it started.
    e.redo.onClick = [&e] { e.redo.setChecked(!e.redo.Checked()); };
    QTest::keyClick(&e.window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(e.redo.Checked()) << "the person's choice";
    e.redo.trigger();
    EXPECT_FALSE(e.redo.Checked()) << "the menu's own trigger";
    e.redo.Click();
    EXPECT_TRUE(e.redo.Checked()) << "Click from code";
    e.undo.setChecked(true);
    QTest::keyClick(&e.window, Qt::Key_Z, Qt::ControlModifier);
    // Undo's handler only logs, so the mark set just above stays set.
    EXPECT_TRUE(e.undo.Checked()) << "a Click that leaves the mark alone keeps it";
}

TEST(MenuBar, ClientAreaLiesBelowTheBarAndFollowsTheWindow)
{
    Editor e;
    QWidget* client = e.bar->clientArea();
    // The client area starts right at the bottom of the bar.
    EXPECT_EQ(client->y(), e.bar->height());
    EXPECT_GT(e.bar->height(), 10);
    e.window.resize(500, 350);
    // After the resize, the client area takes the full width and the height left under the bar,
    // 350 minus the bar's height, while the bar spans all 500 pixels.
    EXPECT_EQ(client->size(), QSize(500, 350 - e.bar->height()));
    EXPECT_EQ(e.bar->width(), 500);
}

TEST(MenuBar, ShortcutsReachTheWindowWhileABoxHasTheFocus)
{
    // Ctrl+Z in a text box is the box's own undo on most systems; the editor's menu wins here, as the
    // client's design expects (its boxes have no undo of their own).
    Editor e;
    // The box lives in the client area, so Ctrl+Z has to go from the focused box to the window's
    // shortcut.
    auto* box = new MultiLineTextBox(e.bar->clientArea());
    box->show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e.log, "mnuUndo");
}

} // namespace
