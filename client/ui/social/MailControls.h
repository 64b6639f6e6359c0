#pragma once
// How the mail, market-free social windows (mail, blocked senders, chat room, who-is-online, player
// information) make their controls, placed in twips: dark windows, light captions, standard buttons, and
// the mailer's green-on-black boxes.
#include "platform/ui/Buttons.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

#include <QFont>
#include <QRect>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QWidget;

namespace velmora::mail {

// A rectangle given in twips, in pixels.
QRect twRect(int l, int t, int w, int h);
// The mailer's dark grey background (RGB 28, 28, 28) with light ink.
void dressMailWindow(QWidget* w);
QLabel* mailLabel(QWidget* parent, const char* name, const char* text, int l, int t, int w, int h = 285);
// A one-line box, green on black; maxLength 0 for no limit.
platform::TextBox* mailBox(QWidget* parent, const char* name, int l, int t, int w, int maxLength);
platform::CommandButton* mailButton(QWidget* parent, const char* name, const char* caption, int l, int t, int w,
                                    int h = 375);
void greenOnBlack(QWidget* w);
// The window's generated background picture (art/<window>.bmp) when there is one.
void paintBackground(QWidget* w, const char* window);
// A picture button: the control's generated picture (art/<window>.<name>.bmp), the hand pointer and a tool tip.
platform::PictureBox* pictureButton(QWidget* parent, const char* window, const char* name, const char* tip,
                                    const QRect& place);
QFont titleFont();
// Removes line `index` of a list (nothing when it names no line); the lines below move up, a selection on a
// moved line moves with it and a selection on the removed line passes to the line that takes its place.
void RemoveLineShifting(platform::ListBox& list, int index);
// Replaces the list's lines with these texts (code-page bytes).
void setLines(platform::ListBox& list, const std::vector<std::string>& texts);
// True when every byte is a printable ASCII character (32..126).
bool PlainPrintable(std::string_view text);

} // namespace velmora::mail
