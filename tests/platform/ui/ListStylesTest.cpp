// The list styles: multi-select lists, the check-box list, lines on tab stops, the editable combo box and
// filling thousands of lines at once.
#include "platform/ui/ItemList.h"
#include "tests/support/CaseName.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;

namespace {

// Fixture for each list test: a shown window holding a four-line ListBox. Its Click and ItemCheck
// handlers append to log, so a case can compare every event it raised, in order, as one string.
struct Lists {
    QWidget window;
    // The list has the window as parent, so it is deleted with the window and the fixture never
    // deletes it itself.
    ListBox* lst = new ListBox(&window);
    std::string log;

    // Joins entries with one space and no leading space. For example, "Click" then "ItemCheck2"
    // gives "Click ItemCheck2", the form used by expectedLog.
    void note(const std::string& what) { log += (log.empty() ? "" : " ") + what; }

    Lists()
    {
        window.resize(300, 300);
        // The list takes 200x200 of the 300x300 window, so all four lines have on-screen
        // rectangles for the mouse clicks below.
        lst->setGeometry(0, 0, 200, 200);
        lst->AddItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")});
        lst->onClick = [this] { note("Click"); };
        // The index goes into the log entry, so a click on the fourth line's box reads
        // "ItemCheck3".
        lst->onItemCheck = [this](int index) { note("ItemCheck" + std::to_string(index)); };
        // Showing the window before any case acts gives the lines real geometry for visualItemRect
        // and for QTest clicks.
        window.show();
    }

    // Returns the centre of the line in viewport coordinates, which is why clickLine sends the
    // click to the viewport and not to the list itself.
    QPoint lineCentre(int row) const { return lst->visualItemRect(lst->item(row)).center(); }
    void clickLine(int row, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, mods, lineCentre(row));
    }
    // Builds one character per line in list order, '1' for a selected line. Only the last of four
    // lines selected gives "0001".
    std::string selection() const
    {
        std::string s;
        for (int i = 0; i < lst->ListCount(); ++i)
            s += lst->Selected(i) ? '1' : '0';
        return s;
    }
};

// One table row: act drives a fresh fixture, and afterwards the log and the selection string must
// equal the two expected strings.
struct ListStyleCase {
    const char* name;
    std::function<void(Lists&)> act;
    const char* expectedLog;
    const char* expectedSelection;
};

const ListStyleCase listStyleCases[] = {
    {"simple multi-select: each click toggles its line and raises Click", [](Lists& l) {
         l.lst->setMultiSelect(MultiSelectSimple);
         l.clickLine(1);
         l.clickLine(3);
         l.clickLine(1);
     },
     "Click Click Click", "0001"},
    {"extended multi-select: Ctrl adds a line, a plain click keeps one", [](Lists& l) {
         l.lst->setMultiSelect(MultiSelectExtended);
         l.clickLine(0);
         l.clickLine(2, Qt::ControlModifier);
         EXPECT_EQ(l.lst->SelCount(), 2);
         l.clickLine(3);
     },
     "Click Click Click", "0001"},
    {"Selected from code in a multi-select list raises Click on a change only", [](Lists& l) {
         l.lst->setMultiSelect(MultiSelectSimple);
         l.lst->setSelected(2, true);
         l.lst->setSelected(2, true);
         l.lst->setSelected(0, true);
         l.lst->setSelected(2, false);
         l.lst->setSelected(9, true); // outside the list: ignored
     },
     "Click Click Click", "1000"},
    {"ListIndex in a multi-select list moves the focus line, not the selection", [](Lists& l) {
         l.lst->setMultiSelect(MultiSelectSimple);
         l.lst->setSelected(0, true);
         l.lst->setListIndex(2);
         EXPECT_EQ(l.lst->ListIndex(), 2);
     },
     "Click Click", "1000"},
    {"Selected in a single-select list is the ListIndex", [](Lists& l) {
         l.lst->setSelected(1, true);
         l.lst->setSelected(3, false); // not the selected line: nothing
         EXPECT_EQ(l.lst->ListIndex(), 1);
         l.lst->setSelected(1, false);
         EXPECT_EQ(l.lst->ListIndex(), -1);
     },
     "Click Click", "0000"},
    {"check boxes: code and a click on the box raise ItemCheck then Click", [](Lists& l) {
         // In the check-box style, Selected reads and writes the check marks, so selection()
         // reports checks in these cases.
         l.lst->setCheckBoxStyle(true);
         l.lst->setSelected(1, true);
         l.lst->setSelected(1, true);
         l.lst->setList(1, QStringLiteral("two!")); // a new text is no check
         const QRect line = l.lst->visualItemRect(l.lst->item(3));
         // The click lands 10 pixels in from the line's left edge, on the check box, not on the
         // text centre used by clickLine.
         QTest::mouseClick(l.lst->viewport(), Qt::LeftButton, {}, QPoint(line.left() + 10, line.center().y()));
         l.lst->setSelected(1, false);
     },
     "ItemCheck1 Click ItemCheck3 Click ItemCheck1 Click", "0001"},
    {"check boxes: the space bar checks the current line", [](Lists& l) {
         l.lst->setCheckBoxStyle(true);
         l.lst->setListIndex(2);
         l.lst->setFocus();
         QTest::keyClick(l.lst, Qt::Key_Space);
     },
     "Click ItemCheck2 Click", "0010"},
};

class ListStyleCases : public ::testing::TestWithParam<ListStyleCase> {};

TEST_P(ListStyleCases, SelectionAndEvents)
{
    // Each case gets a new fixture, so no log or selection carries over from another case.
    Lists l;
    GetParam().act(l);
    EXPECT_EQ(l.log, GetParam().expectedLog);
    EXPECT_EQ(l.selection(), GetParam().expectedSelection);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListStyleCases, ::testing::ValuesIn(listStyleCases),
                         velmora::test::caseName);

TEST(ListBox, CheckBoxLinesAddedLaterAreCheckableAndKeepTheirData)
{
    Lists l;
    // The style is switched on before "five" is added, so the fifth line is one added after the
    // check-box style was set.
    l.lst->setCheckBoxStyle(true);
    l.lst->AddItem(QStringLiteral("five"));
    l.lst->setItemData(4, 77);
    l.lst->setSelected(4, true);
    EXPECT_TRUE(l.lst->Selected(4));
    EXPECT_EQ(l.lst->ItemData(4), 77);
    EXPECT_EQ(l.lst->item(0)->checkState(), Qt::Unchecked);
    l.lst->RemoveItem(0);
    EXPECT_TRUE(l.lst->Selected(3)) << "the check goes with its line";
}

TEST(ListBox, TabsLayLinesOutInColumns)
{
    // Two lines with fields of different lengths: with tab stops, the second fields start in one column.
    QWidget window;
    window.resize(400, 100);
    auto* lst = new ListBox(&window);
    lst->setGeometry(0, 0, 400, 100);
    // The fixed white background and black text let the scan below treat any pixel with grey below
    // 128 as ink.
    lst->setStyleSheet(QStringLiteral("background: white; color: black"));
    lst->AddItems({QStringLiteral("A\tX"), QStringLiteral("AAAAAAAAAA\tX")});
    // There is one stop at 150 pixels, and the second fields are expected to start no earlier than
    // 145.
    lst->setTabStops({150});
    window.show();
    // The image is grabbed only after show, so the lines have been painted.
    const QImage shot = lst->viewport()->grab().toImage();
    // Scans columns from `from` rightward, checking seven rows around the line's centre (dy from
    // -3 to 3) in each column. It returns the first x with a dark pixel, or -1 if none has one.
    auto firstInkAfter = [&](int row, int from) {
        const int y = lst->visualItemRect(lst->item(row)).center().y();
        for (int x = from; x < shot.width(); ++x)
            for (int dy = -3; dy <= 3; ++dy)
                if (qGray(shot.pixel(x, y + dy)) < 128)
                    return x;
        return -1;
    };
    // Both rows are scanned from x 140, just left of the stop.
    const int secondFieldTop = firstInkAfter(0, 140);
    const int secondFieldBottom = firstInkAfter(1, 140);
    EXPECT_GE(secondFieldTop, 145);
    // The two second fields may differ by at most one pixel.
    EXPECT_NEAR(secondFieldTop, secondFieldBottom, 1);
    // On the short row, the scan from x 20 must meet no ink before the X at the stop, so the tab
    // is drawn as blank space.
    EXPECT_EQ(firstInkAfter(0, 20), secondFieldTop) << "nothing between the short first field and the stop";
}

TEST(ComboBox, EditableStyleRaisesChangeForTypingAndCodeButClickForAChoice)
{
    QWidget window;
    auto* cmb = new ComboBox(&window);
    cmb->setGeometry(0, 0, 200, 24);
    // ComboDropDown is the editable style, with a line edit that takes typing.
    cmb->setComboStyle(ComboDropDown);
    cmb->AddItems({QStringLiteral("Bronze Sword"), QStringLiteral("Iron Shield")});
    std::string log;
    // Change logs the text at the moment it fires, and Click logs the chosen index.
    cmb->onChange = [&] { log += "Change:" + cmb->Text().toStdString() + " "; };
    cmb->onClick = [&] { log += "Click" + std::to_string(cmb->ListIndex()) + " "; };
    window.show();

    cmb->setListIndex(1);
    EXPECT_EQ(cmb->Text(), QStringLiteral("Iron Shield"));
    // This call raises "Change:Iron", and the identical call after it raises nothing.
    cmb->setText(QStringLiteral("Iron"));
    cmb->setText(QStringLiteral("Iron"));
    cmb->lineEdit()->setFocus();
    // Puts the caret after the fourth character, at the end of "Iron", so the typed "y" appends.
    cmb->setSelStart(4);
    QTest::keyClicks(cmb->lineEdit(), QStringLiteral("y"));
    // The character has no Qt key code, so it is sent as a raw key event straight to the edit. It
    // must add neither text nor a Change.
    QKeyEvent separator(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xFE)));
    QApplication::sendEvent(cmb->lineEdit(), &separator);
    EXPECT_EQ(cmb->Text(), QStringLiteral("Irony")) << "the field separator is refused";
    EXPECT_EQ(cmb->SelStart(), 5);
    EXPECT_EQ(cmb->ListCount(), 2) << "typing adds no line";
    // Full sequence: Click1 from setListIndex, Change:Iron from setText, and Change:Irony from
    // typing. The repeated setText and the refused key add nothing.
    EXPECT_EQ(log, "Click1 Change:Iron Change:Irony ");
    EXPECT_EQ(cmb->ComboStyle(), ComboDropDown);
}

// Typing a line's exact text and pressing Enter, or leaving the box, keeps the chosen line: only a choice raises
// Click. The arrow keys still choose.
TEST(ComboBox, TypingALinesTextChoosesNoLine)
{
    QWidget window;
    auto* cmb = new ComboBox(&window);
    // A second focusable widget, so the focus can leave the combo box.
    auto* other = new QLineEdit(&window);
    cmb->setGeometry(0, 0, 200, 24);
    other->setGeometry(0, 30, 200, 24);
    cmb->setComboStyle(ComboDropDown);
    cmb->AddItems({QStringLiteral("Bronze Sword"), QStringLiteral("Iron Shield"), QStringLiteral("Oak Staff")});
    cmb->setListIndex(0);
    int clicks = 0;
    cmb->onClick = [&] { ++clicks; };
    window.show();
    window.activateWindow();
    // Focus changes need the active window, and ASSERT stops the test if the window never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    cmb->lineEdit()->setFocus();
    // Selecting all makes the typing replace "Bronze Sword" instead of appending to it.
    cmb->lineEdit()->selectAll();
    QTest::keyClicks(cmb->lineEdit(), QStringLiteral("Iron Shield"));
    QTest::keyClick(cmb->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(cmb->ListIndex(), 0);
    EXPECT_EQ(cmb->Text(), QStringLiteral("Iron Shield"));
    other->setFocus();
    EXPECT_EQ(cmb->ListIndex(), 0) << "leaving the box chooses nothing either";
    EXPECT_EQ(clicks, 0);

    cmb->lineEdit()->setFocus();
    QTest::keyClick(cmb->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(cmb->ListIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST(ComboBox, DropDownListTextChoosesALine)
{
    // No style is set, so this covers the ComboBox as constructed, with no window.
    ComboBox cmb;
    cmb.AddItems({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(cmb.ListIndex(), -1) << "a bulk fill selects nothing, like AddItem";
    // Text equal to a line's text selects that line, and text matching no line sets ListIndex to
    // -1.
    cmb.setText(QStringLiteral("b"));
    EXPECT_EQ(cmb.ListIndex(), 1);
    cmb.setText(QStringLiteral("zzz"));
    EXPECT_EQ(cmb.ListIndex(), -1);
}

TEST(ComboBox, BulkFillKeepsOrderDataAndAppendsAfterExistingLines)
{
    ComboBox cmb;
    // One line is added first, so the bulk lines must land after it, at indexes 1 to 2000.
    cmb.AddItem(QStringLiteral("first"));
    QStringList names;
    for (int i = 0; i < 2000; ++i)
        names << QStringLiteral("item %1").arg(i);
    int clicks = 0;
    // The handler is set before the fill, so any Click the fill raised would be counted.
    cmb.onClick = [&] { ++clicks; };
    cmb.AddItems(names);
    EXPECT_EQ(cmb.ListCount(), 2001);
    // Index 2000 holds "item 1999" because "first" sits at index 0.
    EXPECT_EQ(cmb.List(2000), QStringLiteral("item 1999"));
    // ItemData must also round-trip on a line that came in through the bulk fill.
    cmb.setItemData(2000, 7);
    EXPECT_EQ(cmb.ItemData(2000), 7);
    EXPECT_EQ(clicks, 0);
}

} // namespace
