// The multi-line text box: CR LF text, the length limit for code, typing and pasting alike, the refused
// characters, Locked, Change, the key handlers, and an array of boxes made at run time with tool tips.
#include "platform/ui/ControlArray.h"
#include "platform/ui/MultiLineTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

using namespace velmora::platform;

namespace {

// Fixture with a 200x80 box in a shown window, holding the focus and counting Change events.
struct Box {
    QWidget window;
    MultiLineTextBox* box = new MultiLineTextBox(&window);
    int changes = 0;

    Box()
    {
        box->setGeometry(0, 0, 200, 80);
        box->onChange = [this] { ++changes; };
        window.show();
        box->setFocus();
    }
};

// set is UTF-8 text passed to setText, and expected is Text() as UTF-8. As the first cases show, a
// maxLength of 0 keeps the full text.
struct TextCase {
    const char* set;
    int maxLength;
    const char* expected;
};

class MultiLineText : public ::testing::TestWithParam<TextCase> {};

TEST_P(MultiLineText, CodeSetsTextAsTheBoxHoldsIt)
{
    Box b;
    b.box->setMaxLength(GetParam().maxLength);
    b.box->setText(QString::fromUtf8(GetParam().set));
    EXPECT_EQ(b.box->Text().toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, MultiLineText,
                         ::testing::Values(TextCase{"one\r\ntwo", 0, "one\r\ntwo"},
                                           TextCase{"one\ntwo\rthree", 0, "one\r\ntwo\r\nthree"},
                                           TextCase{"abc\r\ndef", 4, "abc"},   // a line break is not split
                                           TextCase{"abc\r\ndef", 5, "abc\r\n"},
                                           TextCase{"a\xc3\xbe" "b\xc3\xad" "c\xe2\x82\xac", 0, "abc\xe2\x82\xac"}, // þ í refused, € kept
                                           TextCase{"\xe4\xb8\xad", 0, ""}));                                       // no cp1252 form

TEST(MultiLineTextBox, TypingAndPastingObeyTheLimitAndLocked)
{
    Box b;
    // With limit 8, "ab" plus CR LF plus "cdef" makes 8 characters, so the typed "g" is refused.
    b.box->setMaxLength(8);
    QTest::keyClicks(b.box, QStringLiteral("ab"));
    QTest::keyClick(b.box, Qt::Key_Return);
    QTest::keyClicks(b.box, QStringLiteral("cdefg"));
    EXPECT_EQ(b.box->Text(), QStringLiteral("ab\r\ncdef")) << "typing stops at the limit";
    // Backspace removes "f", leaving 7 characters, so only one character of "XYZ" fits.
    QTest::keyClick(b.box, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("XYZ"));
    b.box->paste();
    EXPECT_EQ(b.box->Text(), QStringLiteral("ab\r\ncdeX")) << "a paste is cut to the room left";
    // The caret sits after the pasted X, at 8.
    EXPECT_EQ(b.box->SelStart(), 8);
    b.box->setSelStart(2);
    // Position 2 is just before the line break, and one Delete removes both CR and LF.
    QTest::keyClick(b.box, Qt::Key_Delete);
    EXPECT_EQ(b.box->Text(), QStringLiteral("abcdeX")) << "SelStart counts a line break as two";

    const int before = b.changes;
    // With Locked set, typing, Backspace and paste are all refused, while setText still changes
    // the text and raises exactly one Change.
    b.box->setLocked(true);
    QTest::keyClicks(b.box, QStringLiteral("q"));
    QTest::keyClick(b.box, Qt::Key_Backspace);
    b.box->paste();
    EXPECT_EQ(b.box->Text(), QStringLiteral("abcdeX"));
    b.box->setText(QStringLiteral("by code"));
    EXPECT_EQ(b.box->Text(), QStringLiteral("by code")) << "Locked stops the person, not the code";
    EXPECT_EQ(b.changes, before + 1);
}

TEST(MultiLineTextBox, RefusedCharactersStayOutWhetherTypedPastedOrSetByCode)
{
    Box b;
    const QString pilcrow(QChar(0xB6));
    // The pilcrow is stripped on every route: "a", pilcrow, "b" becomes "ab"; typing pilcrow then
    // "c" adds "c"; pasting pilcrow, "d", pilcrow adds "d".
    b.box->setRefusedCharacters(pilcrow);
    b.box->setText(QStringLiteral("a") + pilcrow + QStringLiteral("b"));
    EXPECT_EQ(b.box->Text(), QStringLiteral("ab"));
    QTest::keyClicks(b.box, pilcrow + QStringLiteral("c"));
    QApplication::clipboard()->setText(pilcrow + QStringLiteral("d") + pilcrow);
    b.box->paste();
    EXPECT_EQ(b.box->Text(), QStringLiteral("abcd"));
}

TEST(MultiLineTextBox, ChangeForEveryChangeAndNotForTheSameText)
{
    Box b;
    // The same text set twice raises one Change, each typed character raises one more (3), and
    // clearing raises a fourth.
    b.box->setText(QStringLiteral("a\r\nb"));
    b.box->setText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(b.changes, 1);
    QTest::keyClicks(b.box, QStringLiteral("cd"));
    EXPECT_EQ(b.changes, 3);
    b.box->setText(QString());
    EXPECT_EQ(b.changes, 4);
}

TEST(MultiLineTextBox, KeyHandlersSwallowAndReplaceCharacters)
{
    Box b;
    std::string keys;
    // onKeyDown gets the key code by reference plus the shift state. The log shows the key codes
    // 65, 88 and 66 with shift 0 for the typed lower-case letters.
    b.box->onKeyDown = [&](int& code, int shift) { keys += "D" + std::to_string(code) + "/" + std::to_string(shift) + " "; };
    // onKeyPress may replace the character or set it to 0 to drop it, so "axb" becomes "Ab", while
    // onKeyDown still sees all three keys.
    b.box->onKeyPress = [&](int& ascii) {
        if (ascii == 'x')
            ascii = 0; // swallowed
        else if (ascii == 'a')
            ascii = 'A';
    };
    QTest::keyClicks(b.box, QStringLiteral("axb"));
    EXPECT_EQ(b.box->Text(), QStringLiteral("Ab"));
    EXPECT_EQ(keys, "D65/0 D88/0 D66/0 ");
}

TEST(MultiLineTextBox, ScrollBarsAndTabMovesTheFocusOn)
{
    Box b;
    // Only the vertical bar is set. The test expects ten lines to overflow the 80-pixel box, so
    // the bar is visible with a maximum above 0.
    b.box->setScrollBars(ScrollVertical);
    b.box->setText(QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10"));
    EXPECT_TRUE(b.box->verticalScrollBar()->isVisible());
    EXPECT_GT(b.box->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(b.box->ScrollBars(), ScrollVertical);
    auto* next = new MultiLineTextBox(&b.window);
    next->setGeometry(0, 100, 100, 40);
    next->show();
    // Tab moves the focus only while the window is active, so the test waits for that first.
    b.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b.window));
    b.box->setFocus();
    // Tab must move the focus to the next box rather than insert a tab character.
    QTest::keyClick(b.box, Qt::Key_Tab);
    EXPECT_FALSE(b.box->Text().contains(QLatin1Char('\t')));
    EXPECT_TRUE(next->hasFocus());
}

TEST(MultiLineTextBox, ArrayElementsMadeAtRunTimeKeepTheirToolTips)
{
    QWidget window;
    ControlArray<MultiLineTextBox> txtDebug;
    std::string changed;
    // The wiring runs for each element added to the array and binds that element's index into its
    // onChange.
    txtDebug.setWiring([&](MultiLineTextBox& box, int index) {
        box.onChange = [&changed, index] { changed += std::to_string(index); };
    });
    auto* first = new MultiLineTextBox(&window);
    first->setGeometry(10, 10, 150, 60);
    // Element 0 is an existing box. Elements 1 and 2 are made by load, and the size check below
    // expects them to share element 0's size.
    txtDebug.add(0, first);
    for (int i = 1; i <= 2; ++i) {
        MultiLineTextBox* box = txtDebug.load(i);
        ASSERT_NE(box, nullptr);
        box->setToolTipText(QStringLiteral("value %1").arg(i));
        // Each loaded box is placed 70 pixels lower than the one before it.
        box->move(10, 10 + 70 * i);
    }
    txtDebug[2].setText(QStringLiteral("x"));
    txtDebug[1].setText(QStringLiteral("y"));
    // The Change order follows the setText calls: element 2 first, then element 1.
    EXPECT_EQ(changed, "21");
    EXPECT_EQ(txtDebug[2].ToolTipText(), QStringLiteral("value 2"));
    EXPECT_EQ(txtDebug[1].size(), first->size());
}

// Only the code's own append puts the protocol characters in; typing still drops them.
TEST(MultiLineTextBoxUnchecked, AppendPutsInWhatTypingRefuses)
{
    Box b;
    b.box->setText(QStringLiteral("a"));
    // appendUnchecked bypasses the refusal that applies to typing. Its two appends raise two
    // Changes on top of the one from setText, making 3.
    b.box->appendUnchecked(QChar(0x00FE));
    b.box->appendUnchecked(QChar(0x00ED));
    EXPECT_EQ(b.box->Text(), QStringLiteral("a\u00FE\u00ED"));
    EXPECT_EQ(b.changes, 3);
    // The same character arriving as a key press is dropped and raises no Change.
    QTest::sendKeyEvent(QTest::Click, b.box, Qt::Key_THORN, QString(QChar(0x00FE)), Qt::NoModifier);
    EXPECT_EQ(b.box->Text(), QStringLiteral("a\u00FE\u00ED"));
    EXPECT_EQ(b.changes, 3);
}

} // namespace
