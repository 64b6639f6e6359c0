#pragma once
// Keys as the client's handlers know them: Windows virtual-key codes and the shift mask
// (1 Shift, 2 Ctrl, 4 Alt), the asynchronous key state and the pointer position in screen twips.
#include <QKeyEvent>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <memory>

namespace velmora::platform {

namespace vk {
inline constexpr int LButton = 0x01, RButton = 0x02, MButton = 0x04;
inline constexpr int Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12;
inline constexpr int Pause = 0x13, Capital = 0x14, Escape = 0x1B, Space = 0x20;
inline constexpr int Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24;
inline constexpr int Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
inline constexpr int Insert = 0x2D, Delete = 0x2E;
inline constexpr int Numpad0 = 0x60, Multiply = 0x6A, Add = 0x6B, Subtract = 0x6D, Decimal = 0x6E, Divide = 0x6F;
inline constexpr int F1 = 0x70; // F1..F12 are F1 + 0..11
inline constexpr int NumLock = 0x90, Scroll = 0x91;
inline constexpr int Oem1 = 0xBA, OemPlus = 0xBB, OemComma = 0xBC, OemMinus = 0xBD, OemPeriod = 0xBE, Oem2 = 0xBF;
inline constexpr int Oem3 = 0xC0; // the key left of "1"
inline constexpr int Oem4 = 0xDB, Oem5 = 0xDC, Oem6 = 0xDD, Oem7 = 0xDE;
} // namespace vk

// The virtual-key code of a key event, 0 for keys the client has no code for. Letters give 'A'..'Z'
// and the digit row '0'..'9' whatever Shift does; the key left of "1" gives 0xC0 by its position
// where the platform reports scan codes, otherwise by the characters that key carries.
int virtualKeyCode(const QKeyEvent& event);

// Shift mask of keyboard modifiers: 1 Shift, 2 Ctrl, 4 Alt.
int shiftMask(Qt::KeyboardModifiers modifiers);

// The key's state as of the last pumped events: the high bit (value -32768) set while the key or mouse
// button is down. Keys are tracked for the whole application from the first window created; all are
// released when the application loses the focus, since their releases would never arrive.
std::int16_t GetAsyncKeyState(int virtualKey);

// The pointer's position on the screen, in twips, and in pixels. Tests place the pointer with
// setCursorPos (on the offscreen platform too).
QPointF cursorPosTwips();
QPoint cursorPos();
void setCursorPos(QPoint pixels);

// Key handlers of a window (key preview) or a control: KeyDown and KeyUp get the virtual-key code and
// the shift mask, KeyPress the character as a cp1252 code. Setting the code to 0 swallows the key;
// KeyPress may also put another character in its place. Backspace edits through its character 8: it
// deletes while that character survives, even when the key code was swallowed.
struct KeyHandlers {
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyUp;
};

// Runs the handlers on a key event. Returns nullptr when the control should get the event unchanged,
// otherwise the event the control should get instead; `swallowed` says the control gets nothing.
std::unique_ptr<QKeyEvent> runKeyHandlers(const QKeyEvent& event, const KeyHandlers& handlers, bool& swallowed);

// For a control's own key events: runs the handlers, then hands the control's Qt handling `deliver` the
// event as the handlers left it, or nothing when they swallowed it.
void handleKey(QKeyEvent* event, const KeyHandlers& handlers, const std::function<void(QKeyEvent*)>& deliver);

// Whether a text box leaves this key to the window's menu shortcuts (undo and redo: Ctrl+Z, Ctrl+Y,
// Ctrl+Shift+Z): menu keys came before the control on the original platform. A box that gets the key
// because no menu has it still edits with it.
bool leavesKeyToWindowShortcuts(const QKeyEvent& event);

// Installs the application-wide key handling (key state and form key preview). Forms call it;
// repeated calls do nothing.
void installKeyHandling();

} // namespace velmora::platform
