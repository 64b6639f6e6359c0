#include "platform/ui/Keyboard.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Form.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <array>
#include <unordered_set>

namespace velmora::platform {

namespace {

// X11 and Wayland key codes (evdev + 8) of keys the client knows by position: the digit row and the
// key left of "1". Where no scan code is reported (0), the key's characters decide.
int virtualKeyFromScanCode(quint32 scanCode)
{
    if (scanCode == 49) {
        return vk::Oem3;
    }
    if (scanCode >= 10 && scanCode <= 18) {
        return '1' + int(scanCode - 10);
    }
    if (scanCode == 19) {
        return '0';
    }
    return 0;
}

// Characters the key left of "1" carries on common layouts, and the shifted characters of the US
// layout's other keys (Qt reports the shifted character as the key).
int virtualKeyFromCharacterKey(int key)
{
    switch (key) {
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
    case Qt::Key_twosuperior:
    case Qt::Key_Dead_Circumflex:
    case Qt::Key_Dead_Grave:
    case Qt::Key_section:
    case Qt::Key_onehalf:
    case Qt::Key_notsign:
        return vk::Oem3;
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return vk::Oem1;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return vk::OemPlus;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return vk::OemComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return vk::OemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return vk::OemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return vk::Oem2;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return vk::Oem4;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return vk::Oem5;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return vk::Oem6;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return vk::Oem7;
    default:
        return 0;
    }
}

int virtualKeyFromKeypad(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return vk::Numpad0 + (key - Qt::Key_0);
    }
    switch (key) {
    case Qt::Key_Asterisk:
        return vk::Multiply;
    case Qt::Key_Plus:
        return vk::Add;
    case Qt::Key_Minus:
        return vk::Subtract;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return vk::Decimal;
    case Qt::Key_Slash:
        return vk::Divide;
    default:
        return 0; // arrows, Home, Enter ... of the keypad map like the main keys
    }
}

int virtualKeyFromKey(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return 'A' + (key - Qt::Key_A);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return '0' + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return vk::F1 + (key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Control:
        return vk::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return vk::Menu;
    case Qt::Key_Pause:
        return vk::Pause;
    case Qt::Key_CapsLock:
        return vk::Capital;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Space:
        return vk::Space;
    case Qt::Key_PageUp:
        return vk::Prior;
    case Qt::Key_PageDown:
        return vk::Next;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Insert:
        return vk::Insert;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_NumLock:
        return vk::NumLock;
    case Qt::Key_ScrollLock:
        return vk::Scroll;
    default:
        return virtualKeyFromCharacterKey(key);
    }
}

// Key state and form key preview for the whole application.
class KeyHandling : public QObject {
public:
    std::array<bool, 256> down{};

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool preview(QWidget* receiver, QKeyEvent* event);

    // Copies of key events this filter re-sent after a preview; they pass unseen.
    std::unordered_set<const QEvent*> resent_;

public:
    // Those of them whose key code the form took: the control gets only the character (a Backspace
    // among them still edits, but the control's own KeyDown and KeyUp are not raised).
    std::unordered_set<const QEvent*> keyCodeTaken;
};

QPointer<KeyHandling> g_keys;
// The filter stays installed; a fresh start holds no key down.
VELMORA_STATE_RESET(keyboard, ResetStage::Values, [] {
    if (g_keys)
        g_keys->down.fill(false);
});

struct HandlerOutcome {
    std::unique_ptr<QKeyEvent> replacement; // null: the event goes on unchanged
    bool swallowed = false;                 // the control gets nothing
    bool keyCodeTaken = false;              // a handler set the key code to 0
};

HandlerOutcome applyKeyHandlers(const QKeyEvent& event, const KeyHandlers& handlers);

void setDown(int virtualKey, bool isDown)
{
    if (g_keys && virtualKey > 0 && virtualKey < 256) {
        g_keys->down[std::size_t(virtualKey)] = isDown;
    }
}

// The form whose window holds the widget; none for other windows, such as a message box owned by a form.
Form* formOf(QWidget* widget)
{
    return qobject_cast<Form*>(widget->window());
}

bool KeyHandling::eventFilter(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (resent_.count(event)) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            setDown(virtualKeyCode(*key), event->type() == QEvent::KeyPress);
        }
        if (auto* widget = qobject_cast<QWidget*>(receiver)) {
            return preview(widget, key);
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        setDown(mouseButtonCode(mouse->button()), event->type() == QEvent::MouseButtonPress);
        return false;
    }
    case QEvent::ApplicationDeactivate:
        down.fill(false);
        return false;
    default:
        return false;
    }
}

// With the form's key preview on, the form sees the key first. The event then goes on to the control
// as a copy carrying what the form left of it, so the parents of the control (the form among them)
// do not preview the same key again while it propagates.
bool KeyHandling::preview(QWidget* receiver, QKeyEvent* event)
{
    QPointer<Form> form = formOf(receiver);
    if (!form || !form->keyPreview() || !form->isEnabled()) {
        return false;
    }
    QPointer<QWidget> target = receiver;
    KeyHandlers handlers;
    handlers.onKeyDown = [form](int& keyCode, int shift) {
        if (form) {
            form->Form_KeyDown(keyCode, shift);
        }
    };
    handlers.onKeyPress = [form](int& keyAscii) {
        if (form) {
            form->Form_KeyPress(keyAscii);
        }
    };
    handlers.onKeyUp = [form](int& keyCode, int shift) {
        if (form) {
            form->Form_KeyUp(keyCode, shift);
        }
    };
    HandlerOutcome outcome = applyKeyHandlers(*event, handlers);
    event->accept();
    if (outcome.swallowed || !target) {
        return true;
    }
    std::unique_ptr<QKeyEvent> replacement =
        outcome.replacement ? std::move(outcome.replacement) : std::unique_ptr<QKeyEvent>(event->clone());
    resent_.insert(replacement.get());
    if (outcome.keyCodeTaken) {
        keyCodeTaken.insert(replacement.get());
    }
    QApplication::sendEvent(target, replacement.get());
    resent_.erase(replacement.get());
    keyCodeTaken.erase(replacement.get());
    return true;
}

HandlerOutcome applyKeyHandlers(const QKeyEvent& event, const KeyHandlers& handlers)
{
    HandlerOutcome outcome;
    const bool press = event.type() == QEvent::KeyPress;
    // A key code the form's preview took is not the control's to see.
    const bool takenBefore = g_keys && g_keys->keyCodeTaken.count(&event);
    const int original = takenBefore ? 0 : virtualKeyCode(event);
    int keyCode = original;
    const auto& keyHandler = press ? handlers.onKeyDown : handlers.onKeyUp;
    // A held key repeats as release-press pairs marked auto-repeat (X11); only the real release is a key-up.
    const bool repeatRelease = !press && event.isAutoRepeat();
    if (keyCode != 0 && keyHandler && !repeatRelease) {
        keyHandler(keyCode, shiftMask(event.modifiers()));
    }
    const bool keySwallowed = original != 0 && keyCode == 0;
    outcome.keyCodeTaken = keySwallowed;

    const QString originalText = event.text();
    QString text = originalText;
    if (press && handlers.onKeyPress && text.size() == 1) {
        if (auto code = unicodeToCp1252(text.at(0).unicode())) {
            int keyAscii = *code;
            handlers.onKeyPress(keyAscii);
            text =
                keyAscii > 0 && keyAscii < 256 ? QString(QChar(cp1252ToUnicode((unsigned char)keyAscii))) : QString();
        }
    }
    if (keySwallowed && text.isEmpty()) {
        outcome.swallowed = true;
        return outcome;
    }
    if (!keySwallowed && text == originalText) {
        return outcome;
    }
    // The key itself stays with the handler when it was swallowed; only its character goes on. Backspace
    // edits through its character, as on the original platform: character 8 goes on as a Backspace (a
    // bare control character would be ignored by the control), and a Backspace whose character was
    // dropped or replaced no longer deletes.
    int key = keySwallowed ? int(Qt::Key_unknown) : event.key();
    if (text == QStringLiteral("\b")) {
        key = Qt::Key_Backspace;
    } else if (key == Qt::Key_Backspace) {
        key = Qt::Key_unknown;
    }
    outcome.replacement = std::make_unique<QKeyEvent>(event.type(), key, event.modifiers(), event.nativeScanCode(),
                                                      event.nativeVirtualKey(), event.nativeModifiers(), text,
                                                      event.isAutoRepeat(), event.count());
    return outcome;
}

} // namespace

int virtualKeyCode(const QKeyEvent& event)
{
    if (int byPosition = virtualKeyFromScanCode(event.nativeScanCode())) {
        return byPosition;
    }
    if (event.modifiers() & Qt::KeypadModifier) {
        if (int keypad = virtualKeyFromKeypad(event.key())) {
            return keypad;
        }
    }
    return virtualKeyFromKey(event.key());
}

int shiftMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) {
        mask |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        mask |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        mask |= 4;
    }
    return mask;
}

std::unique_ptr<QKeyEvent> runKeyHandlers(const QKeyEvent& event, const KeyHandlers& handlers, bool& swallowed)
{
    HandlerOutcome outcome = applyKeyHandlers(event, handlers);
    swallowed = outcome.swallowed;
    return std::move(outcome.replacement);
}

void handleKey(QKeyEvent* event, const KeyHandlers& handlers, const std::function<void(QKeyEvent*)>& deliver)
{
    bool swallowed = false;
    std::unique_ptr<QKeyEvent> replacement = runKeyHandlers(*event, handlers, swallowed);
    if (swallowed) {
        event->accept();
        return;
    }
    if (!replacement) {
        deliver(event);
        return;
    }
    deliver(replacement.get());
    event->setAccepted(replacement->isAccepted()); // a key the control ignores goes on to its parents
}

std::int16_t GetAsyncKeyState(int virtualKey)
{
    installKeyHandling();
    if (!g_keys || virtualKey <= 0 || virtualKey >= 256) {
        return 0;
    }
    return g_keys->down[std::size_t(virtualKey)] ? std::int16_t(-32768) : std::int16_t(0);
}

QPointF cursorPosTwips()
{
    const QPoint p = cursorPos();
    return {double(toTwips(p.x())), double(toTwips(p.y()))};
}

QPoint cursorPos()
{
    return QCursor::pos();
}

void setCursorPos(QPoint pixels)
{
    QCursor::setPos(pixels);
}

bool leavesKeyToWindowShortcuts(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const int key = event.key();
    return (mods == Qt::ControlModifier && (key == Qt::Key_Z || key == Qt::Key_Y)) ||
           (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z);
}

void installKeyHandling()
{
    if (g_keys || !QCoreApplication::instance()) {
        return;
    }
    g_keys = new KeyHandling;
    g_keys->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_keys);
}

} // namespace velmora::platform
