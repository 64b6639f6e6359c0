// Keys as the client's handlers see them: virtual-key codes, the shift mask, the form's key preview,
// text boxes and the asynchronous key state.
#include "platform/ui/Keyboard.h"

#include "platform/sys/StateReset.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace velmora::platform;

namespace {

struct KeyboardCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    int virtualKey;
    int shift;
};

TEST(KeyboardTest, QtKeysMapToVirtualKeyCodes)
{
    const KeyboardCase cases[] = {
        {Qt::Key_A, Qt::NoModifier, 0, 'A', 0},
        {Qt::Key_A, Qt::ShiftModifier, 0, 'A', 1},
        {Qt::Key_Z, Qt::ControlModifier, 0, 'Z', 2},
        {Qt::Key_0, Qt::NoModifier, 0, '0', 0},
        {Qt::Key_9, Qt::NoModifier, 0, '9', 0},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0, '1', 1},  // Shift+1 arrives as "!"
        {Qt::Key_Ampersand, Qt::NoModifier, 10, '1', 0}, // the "1" key of a French layout, by position
        {Qt::Key_F1, Qt::NoModifier, 0, 0x70, 0},
        {Qt::Key_F12, Qt::NoModifier, 0, 0x7B, 0},
        {Qt::Key_Left, Qt::NoModifier, 0, 37, 0},
        {Qt::Key_Up, Qt::NoModifier, 0, 38, 0},
        {Qt::Key_Right, Qt::NoModifier, 0, 39, 0},
        {Qt::Key_Down, Qt::KeypadModifier, 0, 40, 0},
        {Qt::Key_Return, Qt::NoModifier, 0, 13, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, 0, 13, 0},
        {Qt::Key_Escape, Qt::NoModifier, 0, 27, 0},
        {Qt::Key_Backspace, Qt::NoModifier, 0, 8, 0},
        {Qt::Key_Shift, Qt::ShiftModifier, 0, 16, 1},
        {Qt::Key_Control, Qt::ControlModifier, 0, 17, 2},
        {Qt::Key_Alt, Qt::AltModifier, 0, 18, 4},
        {Qt::Key_End, Qt::NoModifier, 0, 35, 0},
        {Qt::Key_Insert, Qt::NoModifier, 0, 45, 0},
        {Qt::Key_Space, Qt::NoModifier, 0, 32, 0},
        {Qt::Key_5, Qt::KeypadModifier, 0, 0x65, 0},
        {Qt::Key_QuoteLeft, Qt::NoModifier, 0, 0xC0, 0},        // the key left of "1", US layout
        {Qt::Key_AsciiTilde, Qt::ShiftModifier, 0, 0xC0, 1},    // the same key shifted
        {Qt::Key_Dead_Circumflex, Qt::NoModifier, 49, 0xC0, 0}, // German layout, by position
        {Qt::Key_twosuperior, Qt::NoModifier, 0, 0xC0, 0},      // French layout
        {Qt::Key_Minus, Qt::NoModifier, 0, 0xBD, 0},
        {Qt::Key_unknown, Qt::NoModifier, 0, 0, 0},
    };
    for (const KeyboardCase& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
        EXPECT_EQ(virtualKeyCode(e), c.virtualKey) << "Qt key 0x" << std::hex << c.key;
        EXPECT_EQ(shiftMask(c.modifiers), c.shift) << "Qt key 0x" << std::hex << c.key;
    }
    EXPECT_EQ(shiftMask(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

// A window with key preview and a text box that logs its own key events.
class frmKeys : public Form {
public:
    TextBox* txtChat = new TextBox(this);
    std::string log;
    int swallowKey = 0;

    frmKeys()
    {
        setKeyPreview(true);
        txtChat->onKeyDown = [this](int& keyCode, int shift) {
            log += "txt.Down" + std::to_string(keyCode) + "/" + std::to_string(shift) + " ";
        };
        txtChat->onKeyPress = [this](int& keyAscii) { log += "txt.Press" + std::to_string(keyAscii) + " "; };
        show();
        txtChat->setFocus();
    }

    void Form_KeyDown(int& keyCode, int shift) override
    {
        log += "form.Down" + std::to_string(keyCode) + "/" + std::to_string(shift) + " ";
        if (keyCode == swallowKey) {
            keyCode = 0;
        }
    }
    void Form_KeyUp(int& keyCode, int) override { log += "form.Up" + std::to_string(keyCode) + " "; }
    void Form_KeyPress(int& keyAscii) override
    {
        log += "form.Press" + std::to_string(keyAscii) + " ";
        if (keyAscii == 'a') {
            keyAscii = 'b'; // the form changes the character
        } else if (keyAscii == 'x' || keyAscii == swallowKey) {
            keyAscii = 0; // and drops another
        }
    }
};

class KeyPreviewTest : public ::testing::Test {
protected:
    void TearDown() override { forms::destroyAll(); }
};

TEST_F(KeyPreviewTest, FormSeesKeysFirstAndMayChangeOrDropTheCharacter)
{
    frmKeys& f = forms::get<frmKeys>();
    QTest::keyClicks(f.txtChat, QStringLiteral("axc"));
    EXPECT_EQ(f.txtChat->Text(), QStringLiteral("bc"));
    // A changed or dropped character leaves the key itself to the control.
    EXPECT_EQ(f.log, "form.Down65/0 form.Press97 txt.Down65/0 txt.Press98 form.Up65 "
                     "form.Down88/0 form.Press120 txt.Down88/0 form.Up88 "
                     "form.Down67/0 form.Press99 txt.Down67/0 txt.Press99 form.Up67 ");
}

TEST_F(KeyPreviewTest, FormCanSwallowAKeyAndEachKeyIsPreviewedOnce)
{
    frmKeys& f = forms::get<frmKeys>();
    f.swallowKey = 27;
    QTest::keyPress(f.txtChat, Qt::Key_Escape); // swallowed as a key and as a character
    EXPECT_EQ(f.log, "form.Down27/0 form.Press27 ");
    f.log.clear();
    // Alt arrives as an ordinary key-down; the text box ignores it and F1, which travel on to the window
    // without a second preview.
    // The window system reports the modifiers before the press; Qt adds Alt for the Alt key itself.
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(f.txtChat, &alt);
    QTest::keyPress(f.txtChat, Qt::Key_F1);
    EXPECT_EQ(f.log, "form.Down18/4 txt.Down18/4 form.Down112/0 txt.Down112/0 ");
    f.log.clear();
    // A window of another kind that the form owns (a dialog box) is not previewed by the form.
    QDialog box(&f);
    QLineEdit* answer = new QLineEdit(&box);
    box.show();
    QTest::keyClick(answer, Qt::Key_Q);
    EXPECT_EQ(answer->text(), QStringLiteral("q"));
    EXPECT_EQ(f.log, "");
    f.setKeyPreview(false);
    QTest::keyClick(f.txtChat, Qt::Key_Q);
    EXPECT_EQ(f.log, "txt.Down81/0 txt.Press113 ");
}

// A window whose key preview only watches, one that takes every key code for itself (as the game
// window does, leaving the characters to the focused box), one that drops the backspace character, and
// a watching one whose box drops that character itself.
class frmEditKeys : public Form {
public:
    enum class Preview { Watches, TakesKeyCodes, DropsBackspaceCharacter, BoxDropsBackspaceCharacter };
    TextBox* txtName = new TextBox(this);
    Preview preview = Preview::Watches;
    std::vector<int> formCharacters, boxKeyDowns, boxCharacters;

    frmEditKeys()
    {
        setKeyPreview(true);
        txtName->onKeyDown = [this](int& keyCode, int) { boxKeyDowns.push_back(keyCode); };
        txtName->onKeyPress = [this](int& keyAscii) {
            boxCharacters.push_back(keyAscii);
            if (preview == Preview::BoxDropsBackspaceCharacter && keyAscii == 8)
                keyAscii = 0;
        };
        show();
        txtName->setFocus();
    }
    void Form_KeyDown(int& keyCode, int) override
    {
        if (preview == Preview::TakesKeyCodes)
            keyCode = 0;
    }
    void Form_KeyUp(int& keyCode, int) override
    {
        if (preview == Preview::TakesKeyCodes)
            keyCode = 0;
    }
    void Form_KeyPress(int& keyAscii) override
    {
        formCharacters.push_back(keyAscii);
        if (preview == Preview::DropsBackspaceCharacter && keyAscii == 8)
            keyAscii = 0;
    }
};

TEST_F(KeyPreviewTest, EditingKeysEditTheFocusedBoxUnlessAHandlerTakesThem)
{
    using Preview = frmEditKeys::Preview;
    struct Case {
        Preview preview;
        Qt::Key key;
        int cursorBefore;
        const char* textAfter;
        int cursorAfter;
        bool boxSeesKeyDown;
    };
    const Case cases[] = {
        {Preview::Watches, Qt::Key_Backspace, 2, "acd", 1, true},
        {Preview::Watches, Qt::Key_Delete, 1, "acd", 1, true},
        {Preview::Watches, Qt::Key_Left, 2, "abcd", 1, true},
        {Preview::Watches, Qt::Key_Right, 2, "abcd", 3, true},
        {Preview::Watches, Qt::Key_Home, 2, "abcd", 0, true},
        {Preview::Watches, Qt::Key_End, 2, "abcd", 4, true},
        // Backspace edits through its character, which the window leaves alone; the key code stays the
        // window's. Keys without a character are the window's altogether.
        {Preview::TakesKeyCodes, Qt::Key_Backspace, 2, "acd", 1, false},
        {Preview::TakesKeyCodes, Qt::Key_Delete, 1, "abcd", 1, false},
        {Preview::TakesKeyCodes, Qt::Key_Left, 2, "abcd", 2, false},
        {Preview::TakesKeyCodes, Qt::Key_End, 2, "abcd", 2, false},
        // Without its character Backspace deletes nothing.
        {Preview::DropsBackspaceCharacter, Qt::Key_Backspace, 2, "abcd", 2, false},
        {Preview::DropsBackspaceCharacter, Qt::Key_Delete, 1, "acd", 1, true},
        {Preview::BoxDropsBackspaceCharacter, Qt::Key_Backspace, 2, "abcd", 2, true},
    };
    frmEditKeys& f = forms::get<frmEditKeys>();
    for (const Case& c : cases) {
        SCOPED_TRACE(QTest::toString(c.key));
        SCOPED_TRACE(int(c.preview));
        f.preview = c.preview;
        f.txtName->setText(QStringLiteral("abcd"));
        f.txtName->setCursorPosition(c.cursorBefore);
        f.formCharacters.clear();
        f.boxKeyDowns.clear();
        f.boxCharacters.clear();
        QTest::keyClick(f.txtName, c.key);
        EXPECT_EQ(f.txtName->Text().toStdString(), c.textAfter);
        EXPECT_EQ(f.txtName->cursorPosition(), c.cursorAfter);
        EXPECT_EQ(f.boxKeyDowns.size(), c.boxSeesKeyDown ? 1u : 0u);
        if (c.key == Qt::Key_Backspace) {
            EXPECT_EQ(f.formCharacters, std::vector<int>{8}) << "KeyPress sees Backspace as character 8";
            const bool reachesBox = c.preview != Preview::DropsBackspaceCharacter;
            EXPECT_EQ(f.boxCharacters, reachesBox ? std::vector<int>{8} : std::vector<int>{});
        }
    }
}

// Types text character by character as the window system delivers it (QTest takes only ASCII).
void typeText(QWidget* target, const QString& text)
{
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
    }
}

TEST(TextBoxTest, TakesOnlyWhatCanBeSentAndRaisesChange)
{
    TextBox box;
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setMaxLength(20);
    // U+00FE and U+00ED frame the protocol; U+03A9 has no cp1252 byte; U+20AC (euro) has one.
    typeText(&box, QString::fromUtf16(u"a\u00FEb\u00EDc\u03A9\u20AC"));
    EXPECT_EQ(box.Text(), QString::fromUtf16(u"abc\u20AC"));
    box.setText(QString::fromUtf16(u"x\u00FEy"));
    EXPECT_EQ(box.Text(), QStringLiteral("xy"));
    EXPECT_EQ(changes, 5);
    box.setPasswordChar(QLatin1Char('*'));
    EXPECT_EQ(box.echoMode(), QLineEdit::Password);
    EXPECT_EQ(box.Text(), QStringLiteral("xy"));
}

TEST(KeyStateTest, AsyncKeyStateFollowsKeysAndButtonsAndClearsOnDeactivation)
{
    QWidget w;
    w.show();
    installKeyHandling();
    EXPECT_EQ(GetAsyncKeyState(vk::Up), 0);
    QTest::keyPress(&w, Qt::Key_Up);
    QTest::keyPress(&w, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(GetAsyncKeyState(vk::Up), -32768);
    EXPECT_EQ(GetAsyncKeyState(vk::Control), -32768);
    QTest::keyRelease(&w, Qt::Key_Up);
    EXPECT_EQ(GetAsyncKeyState(vk::Up), 0);
    EXPECT_EQ(GetAsyncKeyState(vk::Control), -32768);

    QTest::mousePress(&w, Qt::LeftButton);
    EXPECT_EQ(GetAsyncKeyState(vk::LButton), -32768);
    QTest::mouseRelease(&w, Qt::LeftButton);
    EXPECT_EQ(GetAsyncKeyState(vk::LButton), 0);

    // Releases that happen in another application never arrive: losing the focus releases everything.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    EXPECT_EQ(GetAsyncKeyState(vk::Control), 0);
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(4096), 0);
}

TEST(KeyStateTest, TheStateResetReleasesHeldKeysAndButtons)
{
    QWidget w; // no form: closing the forms does not take the focus away
    w.show();
    installKeyHandling();
    QTest::keyPress(&w, Qt::Key_Up);
    QTest::mousePress(&w, Qt::LeftButton);
    ASSERT_EQ(GetAsyncKeyState(vk::Up), -32768);
    ASSERT_EQ(GetAsyncKeyState(vk::LButton), -32768);
    ResetRegisteredState();
    EXPECT_EQ(GetAsyncKeyState(vk::Up), 0);
    EXPECT_EQ(GetAsyncKeyState(vk::LButton), 0);
    QTest::keyRelease(&w, Qt::Key_Up);
    QTest::mouseRelease(&w, Qt::LeftButton);
}

TEST(KeyStateTest, CursorPositionInScreenTwips)
{
    QCursor::setPos(100, 50);
    DoEvents();
    const QPoint px = QCursor::pos();
    EXPECT_EQ(cursorPosTwips(), QPointF(px.x() * 15, px.y() * 15));
    EXPECT_EQ(px, QPoint(100, 50));
}

} // namespace
