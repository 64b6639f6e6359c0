#pragma once
// How the trade, shop, bank, mail, chat room, who-is-online and player information windows dress the controls
// the builders make, so they read and react alike: the dark window with light ink, black picture boxes, the
// mailer's dark grey window and green-on-black boxes, and picture buttons drawn from the window's art. Their
// ink, captions and command plates are the game panels' own (panel_look).
#include "client/ui/game/PanelLook.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Ink.h"

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

namespace velmora::platform {
class ClickLabel;
class PictureBox;
} // namespace velmora::platform

namespace velmora::looks {

inline const QColor kWindowBack(40, 34, 30);
inline const QColor kSilver(192, 192, 192);
inline const QColor kSoulbound(108, 234, 190);

// Dark background and light ink for a window or panel.
void dressDarkWindow(QWidget* w);
// A picture box that takes no focus, shown or hidden (the builder gives it the black background).
platform::PictureBox* dressPictureBox(platform::PictureBox* box, bool visible = true);

// The mailer's dark grey background (RGB 28, 28, 28) with light ink.
void dressMailWindow(QWidget* w);
// A box or list drawn green on black.
void dressGreenOnBlack(QWidget* w);
// The window's generated background picture (art/<window>.bmp) when there is one.
void paintWindowPicture(QWidget* w, const char* window);
// A picture button: the control's generated picture (art/<window>.<its name>.bmp) and a tool tip when one is
// given; the hand pointer comes from the picture's options.
platform::PictureBox* dressPictureButton(platform::PictureBox* button, const char* window, const char* tip);
QFont titleFont();

} // namespace velmora::looks
