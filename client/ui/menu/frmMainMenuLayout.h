#pragma once
// Places on the start window that its pictures must match, in twips: the click areas over the menu art,
// the panels and the click area drawn on the message-of-the-day art. The window places its controls with
// them and the art generator paints under the same rectangles, so a picture never drifts from its control.
// Header only: the art generator includes it without linking the windows.

#include "platform/ui/Twips.h"

namespace velmora::menu_layout {

using platform::RectTw;

inline constexpr RectTw Window{0, 0, 6000, 5400};

// The click areas on the left of the menu art and the caption the art writes on each.
struct MenuArea {
    const char* name;
    RectTw place;
    const char* caption;
};
inline constexpr MenuArea NewAccountArea{"picNewAccount", {195, 1275, 1890, 450}, "New Account"};
inline constexpr MenuArea LoginArea{"picLogin", {195, 1800, 1905, 435}, "Log In"};
inline constexpr MenuArea DeleteAccountArea{"picDeleteAccount", {195, 2355, 1875, 435}, "Delete Account"};
inline constexpr MenuArea CreditsArea{"picCredits", {180, 2910, 1920, 450}, "Credits"};
inline constexpr MenuArea QuitArea{"picQuit", {180, 3465, 1905, 480}, "Quit"};
inline constexpr MenuArea MenuAreas[] = {NewAccountArea, LoginArea, DeleteAccountArea, CreditsArea, QuitArea};

inline constexpr RectTw QuitMark{5715, 0, 300, 225}; // cmdQuit
inline constexpr RectTw DragStrip{0, 0, 5730, 225};  // imgDrag
inline constexpr RectTw MakerLink{4525, 4240, 1365, 1000};
inline constexpr RectTw StatusBox{185, 4255, 4300, 960};
inline constexpr RectTw LoginProgress{2880, 3000, 2295, 255};

// Every account, character, credits, updater and terms panel lies here.
inline constexpr RectTw Panel{2205, 1290, 3570, 2730};
inline constexpr RectTw Motd{185, 1200, 5625, 3750};
inline constexpr RectTw PleaseWait{2820, 2205, 2415, 720};

// On the message-of-the-day panel: its close button (art) and its text.
inline constexpr RectTw MotdClose{4560, 0, 1095, 375};
inline constexpr RectTw MotdText{520, 680, 4575, 2495};

} // namespace velmora::menu_layout
