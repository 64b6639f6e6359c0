// Frames (run-time caption, Enabled over their contents, option groups of their own) and Line control
// arrays loaded at run time.
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TextBox.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;

namespace {

// Disabling the frame disables its children through the inherited enabled state; enabling it again
// gives each child back its own state, so cmdOk, disabled on its own, stays disabled.
TEST(Frame, EnabledCoversItsContentsAndGivesBackTheirOwnState)
{
    QWidget window;
    auto* fra = new Frame(QStringLiteral("Warp"), &window);
    fra->setGeometry(0, 0, 200, 120);
    auto* txtMap = new TextBox(fra);
    txtMap->setGeometry(10, 20, 80, 22);
    auto* cmdOk = new CommandButton(QStringLiteral("Ok"), fra);
    cmdOk->setGeometry(10, 60, 80, 24);
    // Set before the frame is toggled, so the later checks can tell the button's own disabled
    // state apart from the one it inherits from the frame.
    cmdOk->setEnabled(false); // its own choice
    int clicks = 0;
    cmdOk->onClick = [&] { ++clicks; };
    window.show();

    fra->setCaption(QStringLiteral("Warp to map 12"));
    EXPECT_EQ(fra->Caption(), QStringLiteral("Warp to map 12"));
    fra->setEnabled(false);
    EXPECT_FALSE(fra->Enabled());
    EXPECT_FALSE(txtMap->isEnabled());
    QTest::keyClicks(txtMap, QStringLiteral("7"));
    EXPECT_EQ(txtMap->Text(), QString()) << "a disabled frame takes no typing";
    fra->setEnabled(true);
    EXPECT_TRUE(txtMap->isEnabled());
    EXPECT_FALSE(cmdOk->isEnabled()) << "a control disabled on its own stays so";
    QTest::mouseClick(cmdOk, Qt::LeftButton);
    // The click lands on a disabled button, so onClick must not run and clicks stays 0.
    EXPECT_EQ(clicks, 0);
}

// Each frame makes its own exclusive group: choosing a1 clears a0 in the same frame but leaves b0
// in the other frame set.
TEST(Frame, GroupsItsOptionButtons)
{
    QWidget window;
    auto* fraA = new Frame(QStringLiteral("Layer"), &window);
    auto* fraB = new Frame(QStringLiteral("Colour"), &window);
    fraB->move(0, 100);
    auto* a0 = new OptionButton(QStringLiteral("Ground"), fraA);
    auto* a1 = new OptionButton(QStringLiteral("Mask"), fraA);
    // Moved so a1 does not sit on a0, and the click at (5, 8) reaches only a1.
    a1->move(0, 30);
    auto* b0 = new OptionButton(QStringLiteral("Red"), fraB);
    window.show();
    // b0 is set first, so if both frames shared one group, setting a0 would clear it and the last
    // check would fail.
    b0->setValue(true);
    a0->setValue(true);
    QTest::mouseClick(a1, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(a0->Value());
    EXPECT_TRUE(a1->Value());
    EXPECT_TRUE(b0->Value()) << "the other frame keeps its choice";
}

// Element 0 is added by hand and elements 1 to 3 come from load, which creates them hidden.
TEST(Line, ArrayElementsLoadedAtRunTimeDrawTheirEnds)
{
    QWidget window;
    window.resize(200, 200);
    window.setStyleSheet(QStringLiteral("background: white"));
    ControlArray<Line> lnBorder;
    auto* first = new Line(&window);
    first->setEnds(10, 10, 110, 10);
    lnBorder.add(0, first);
    for (int i = 1; i <= 3; ++i)
        ASSERT_NE(lnBorder.load(i), nullptr);
    EXPECT_FALSE(lnBorder[2].isVisible()) << "a loaded element starts hidden";
    // A box drawn with four elements.
    lnBorder[1].setEnds(110, 10, 110, 60);
    lnBorder[2].setEnds(10, 60, 110, 60);
    lnBorder[3].setEnds(10, 10, 10, 60);
    for (int i = 0; i <= 3; ++i) {
        lnBorder[i].setBorderColor(Qt::red);
        lnBorder[i].show();
    }
    lnBorder[2].setBorderWidth(3);
    EXPECT_EQ(lnBorder[1].X1(), 110);
    EXPECT_EQ(lnBorder[1].Y2(), 60);
    EXPECT_EQ(lnBorder[2].BorderWidth(), 3);
    window.show();

    const QImage shot = window.grab().toImage();
    const QRgb red = QColor(Qt::red).rgb();
    // (60, 59) and (60, 61) lie within the 3-pixel width that element 2 gets around its line at y
    // = 60.
    for (const QPoint p : {QPoint(10, 10), QPoint(60, 10), QPoint(110, 35), QPoint(60, 60), QPoint(60, 61), QPoint(60, 59),
                           QPoint(10, 30), QPoint(110, 60)})
        EXPECT_EQ(shot.pixel(p), red) << p.x() << "," << p.y();
    // (60, 63) is past that width, and (60, 11) is just below the top line, which keeps its
    // default width.
    for (const QPoint p : {QPoint(60, 35), QPoint(60, 11), QPoint(111, 35), QPoint(60, 63)})
        EXPECT_NE(shot.pixel(p), red) << p.x() << "," << p.y();
    EXPECT_TRUE(lnBorder[0].testAttribute(Qt::WA_TransparentForMouseEvents)) << "a line takes no clicks";
}

} // namespace
