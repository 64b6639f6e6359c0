// Additions to the existing controls and windows: MouseDown/MouseUp on check boxes, Default and Cancel
// buttons, GotFocus/LostFocus (also for a control made of several widgets, in an array), Activate,
// MousePointer, and several open windows of one type.
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/FocusEvents.h"
#include "platform/ui/Form.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;

namespace {

TEST(CheckBox, MouseDownAndUpComeBeforeClick)
{
    QWidget window;
    auto* chk = new CheckBox(QStringLiteral("Show"), &window);
    chk->setGeometry(0, 0, 100, 20);
    std::string log;
    chk->onMouseDown = [&](int b, int s, float x, float) { log += "Down" + std::to_string(b) + "/" + std::to_string(s) + "@" + std::to_string(int(x)) + " "; };
    chk->onMouseUp = [&](int b, int, float, float) { log += "Up" + std::to_string(b) + "=" + std::to_string(chk->Value()) + " "; };
    chk->onClick = [&] { log += "Click=" + std::to_string(chk->Value()) + " "; };
    window.show();
    QTest::mouseClick(chk, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 10));
    QTest::mouseClick(chk, Qt::RightButton, {}, QPoint(7, 10));
    // Left with Shift gives button 1, shift 1, x 7. The value is still 0 at MouseUp and is 1 by
    // Click, so the toggle happens between the two. The right button raises Down and Up but
    // neither toggles nor clicks.
    EXPECT_EQ(log, "Down1/1@7 Up1=0 Click=1 Down2/0@7 Up2=1 ");
}

// A dialog with a default and a cancel button and both kinds of text box. It is shown in the
// constructor so that key events reach the focused widget.
struct Dialog {
    QWidget window;
    CommandButton* cmdOk = new CommandButton(QStringLiteral("Ok"), &window);
    CommandButton* cmdCancel = new CommandButton(QStringLiteral("Cancel"), &window);
    TextBox* txtName = new TextBox(&window);
    MultiLineTextBox* txtNote = new MultiLineTextBox(&window);
    std::string log;

    Dialog()
    {
        window.resize(300, 200);
        cmdOk->setGeometry(10, 150, 80, 24);
        cmdCancel->setGeometry(100, 150, 80, 24);
        txtName->setGeometry(10, 10, 200, 22);
        txtNote->setGeometry(10, 40, 200, 80);
        // Ok answers Enter and Cancel answers Escape, unless another control takes the key first.
        cmdOk->setDefault(true);
        cmdCancel->setCancel(true);
        cmdOk->onClick = [this] { log += "Ok "; };
        cmdCancel->onClick = [this] { log += "Cancel "; };
        window.show();
    }
};

struct KeyCase {
    const char* name;
    std::function<void(Dialog&)> act;
    const char* expectedLog;
};

// Each case acts on a fresh Dialog, and the buttons' combined log is compared afterwards.
const KeyCase keyCases[] = {
    {"Enter in a one-line box clicks the default button, Escape the cancel button",
     [](Dialog& d) {
         d.txtName->setFocus();
         QTest::keyClick(d.txtName, Qt::Key_Return);
         QTest::keyClick(d.txtName, Qt::Key_Escape);
     },
     "Ok Cancel "},
    {"Enter in a multi-line box is a line break",
     [](Dialog& d) {
         d.txtNote->setFocus();
         QTest::keyClick(d.txtNote, Qt::Key_Return);
         // The multi-line box keeps Enter as "\r\n", and the default button stays unclicked.
         EXPECT_EQ(d.txtNote->Text(), QStringLiteral("\r\n"));
     },
     ""},
    {"Enter on another button clicks that button",
     [](Dialog& d) {
         // A focused button takes Enter itself instead of passing it to the default button.
         d.cmdCancel->setFocus();
         QTest::keyClick(d.cmdCancel, Qt::Key_Return);
     },
     "Cancel "},
    {"a hidden or disabled default button takes no Enter",
     [](Dialog& d) {
         d.txtName->setFocus();
         // Three presses: Ok disabled, then hidden, then visible but no longer default. None of
         // them clicks anything.
         d.cmdOk->setEnabled(false);
         QTest::keyClick(d.txtName, Qt::Key_Return);
         d.cmdOk->setEnabled(true);
         d.cmdOk->hide();
         QTest::keyClick(d.txtName, Qt::Key_Return);
         d.cmdOk->show();
         d.cmdOk->setDefault(false);
         QTest::keyClick(d.txtName, Qt::Key_Return);
     },
     ""},
};

class DefaultCancelKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DefaultCancelKeys, ClickTheRightButton)
{
    Dialog d;
    GetParam().act(d);
    EXPECT_EQ(d.log, GetParam().expectedLog);
}

// Names come from the index because the case descriptions contain spaces, which gtest test names
// cannot hold.
INSTANTIATE_TEST_SUITE_P(Keys, DefaultCancelKeys, ::testing::ValuesIn(keyCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A user control made of two boxes, as an element of an array.
class NameAndLevel : public QWidget {
public:
    // One control made of two boxes. Moving the focus between its boxes stays inside the control.
    explicit NameAndLevel(QWidget* parent = nullptr) : QWidget(parent)
    {
        resize(200, 30);
        name->setGeometry(0, 0, 100, 22);
        level->setGeometry(110, 0, 60, 22);
    }
    TextBox* name = new TextBox(this);
    TextBox* level = new TextBox(this);
};

TEST(FocusEvents, RaisedWhenTheFocusEntersOrLeavesTheWholeControl)
{
    QWidget window;
    window.resize(300, 200);
    std::string log;
    ControlArray<NameAndLevel> ctlRow;
    // The wiring runs for each element that is added or loaded, with its index. The handlers are
    // attached to the row widget, not to its boxes.
    ctlRow.setWiring([&log](NameAndLevel& row, int index) {
        FocusEvents::of(&row).onGotFocus = [&log, index] { log += "Got" + std::to_string(index) + " "; };
        FocusEvents::of(&row).onLostFocus = [&log, index] { log += "Lost" + std::to_string(index) + " "; };
    });
    ctlRow.add(0, new NameAndLevel(&window));
    ctlRow.load(1)->move(0, 40);
    ctlRow[1].show();
    auto* other = new TextBox(&window);
    other->move(0, 100);
    window.show();
    window.activateWindow();
    // Focus changes only reach widgets of the active window, so the test waits until it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    // Showing the window focused a control, and that event would otherwise appear in the log.
    log.clear(); // showing the window gave the first control the focus
    ctlRow[0].name->setFocus();
    ctlRow[0].level->setFocus(); // inside one control: nothing
    ctlRow[1].level->setFocus();
    other->setFocus();
    // Moving between boxes of row 0 logs nothing. Moving to row 1 logs Lost0 Got1, and leaving for
    // the other box logs Lost1.
    EXPECT_EQ(log, "Got0 Lost0 Got1 Lost1 ");
    EXPECT_EQ(&FocusEvents::of(&ctlRow[0]), &FocusEvents::of(&ctlRow[0])) << "one set of handlers per control";
}

// Counts the load, activate and deactivate callbacks a keyed instance receives.
class frmInfo : public Form {
public:
    int activations = 0;
    int deactivations = 0;
    int loads = 0;
    void Form_Load() override { ++loads; }
    void Form_Activate() override { ++activations; }
    void Form_Deactivate() override { ++deactivations; }
};

TEST(Form, ActivateWhenTheWindowBecomesTheActiveOne)
{
    auto& first = forms::getInstance<frmInfo>(QStringLiteral("Aldric"));
    auto& second = forms::getInstance<frmInfo>(QStringLiteral("Brenna"));
    first.show();
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    EXPECT_EQ(first.activations, 1);
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    // Activating the second window deactivates the first.
    EXPECT_EQ(first.deactivations, 1);
    EXPECT_EQ(second.activations, 1);
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    EXPECT_EQ(first.activations, 2);
    // Keyed instances outlive the test unless destroyed, and the next test reuses the same keys.
    forms::destroyAll();
}

TEST(Form, SeveralInstancesOfOneWindowByKey)
{
    auto& aldric = forms::getInstance<frmInfo>(QStringLiteral("Aldric"));
    auto& brenna = forms::getInstance<frmInfo>(QStringLiteral("Brenna"));
    EXPECT_NE(&aldric, &brenna);
    EXPECT_EQ(&forms::getInstance<frmInfo>(QStringLiteral("Aldric")), &aldric) << "the same key, the same window";
    EXPECT_EQ(aldric.loads, 1);
    EXPECT_EQ(aldric.property("instance").toString(), QStringLiteral("Aldric"));
    // isLoaded concerns the single window of the type, which the keyed instances do not create.
    EXPECT_FALSE(forms::isLoaded<frmInfo>()) << "instances are apart from the single window of the type";
    EXPECT_EQ(forms::instances<frmInfo>().size(), 2u);

    EXPECT_TRUE(unloadForm(&aldric));
    EXPECT_EQ(forms::findInstance<frmInfo>(QStringLiteral("Aldric")), nullptr);
    EXPECT_EQ(forms::instances<frmInfo>(), std::vector<frmInfo*>{&brenna});
    // The unloaded window is only scheduled for deletion. Flushing DeferredDelete deletes it
    // before the key is asked for again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto& again = forms::getInstance<frmInfo>(QStringLiteral("Aldric"));
    // A count of 1 shows a new object ran its own Form_Load.
    EXPECT_EQ(again.loads, 1) << "a key unloaded gets a fresh window";
    forms::destroyAll();
    EXPECT_TRUE(forms::instances<frmInfo>().empty());
}

TEST(MousePointer, DesignValuesMapToShapesAndReadBack)
{
    struct Case {
        int value;
        Qt::CursorShape shape;
    };
    Form window;
    // Each design value selects a Qt shape, and MousePointer reads back the number that was set.
    for (const Case c : {Case{PointerCross, Qt::CrossCursor}, Case{PointerNoDrop, Qt::ForbiddenCursor},
                         Case{PointerArrowQuestion, Qt::WhatsThisCursor}, Case{PointerHourglass, Qt::WaitCursor}}) {
        window.setMousePointer(c.value);
        EXPECT_EQ(window.MousePointer(), c.value);
        EXPECT_EQ(window.cursor().shape(), c.shape) << c.value;
    }
    window.setMousePointer(PointerDefault);
    EXPECT_EQ(window.MousePointer(), 0);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor) << "0 gives the default pointer back";
    QWidget control;
    // 99 maps to no shape, so the number is stored while the widget's cursor stays unset.
    setMousePointer(&control, 99); // no shape of its own
    EXPECT_EQ(MousePointer(&control), 99);
    EXPECT_FALSE(control.testAttribute(Qt::WA_SetCursor));
}

} // namespace
