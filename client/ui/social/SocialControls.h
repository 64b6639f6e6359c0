#pragma once
// How the trade, shop, bank and item-use windows make their controls and draw item pictures: plain captions,
// command labels drawn as raised plates with the hand pointer, picture boxes, and the 32 x 32 cells of the
// item and sprite sheets. The windows share them, so they read and react alike.
#include "platform/ui/ClickArea.h"
#include "platform/ui/PictureBox.h"

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace velmora::social {

inline const QColor kWindowBack(40, 34, 30);
inline const QColor kWindowInk(235, 225, 200);
inline const QColor kSilver(192, 192, 192);
inline const QColor kSoulbound(108, 234, 190);

// Dark background and light ink for a window or panel.
void dressWindow(QWidget* w);
// A plain caption (server text shows as plain text).
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place,
              Qt::Alignment align = Qt::AlignLeft);
// A command label drawn as a raised plate with the hand pointer.
platform::ClickLabel* command(QWidget* parent, const char* name, const QString& text, const QRect& place);
// A black picture box.
platform::PictureBox* picture(QWidget* parent, const char* name, const QRect& place, bool visible = true);
void setInk(QWidget* w, const QColor& ink);

// Item picture `pic` (the item sheet's cell at column pic mod 7, row pic div 7) copied plainly to (x, y) of the
// box; a negative picture draws nothing. The item's own picture for item numbers 1..2000; false for others.
void drawItemPicture(platform::PictureBox& box, int x, int y, int pic);
bool drawItem(platform::PictureBox& box, int x, int y, std::int32_t item);

} // namespace velmora::social
