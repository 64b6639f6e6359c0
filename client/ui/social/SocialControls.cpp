/*
 * Makes captions, plate-style command labels and black picture boxes, each named, placed in pixels
 * and given light ink through setInk. drawItemPicture copies 32 x 32 cells from the item sheet,
 * seven per row, and drawItem looks up the item's picture number first. The windows that use these
 * share one look and one click behaviour.
 */
#include "client/ui/social/SocialControls.h"

#include "client/records/ContentRecords.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QPalette>

namespace velmora::social {

namespace {
constexpr int kCell = 32;
constexpr int kSheetColumns = 7;
} // namespace

void setInk(QWidget* w, const QColor& ink)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, ink);
    p.setColor(QPalette::Inactive, QPalette::WindowText, ink);
    // The disabled ink is always this fixed dim colour, whatever ink is passed.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 112, 100));
    w->setPalette(p);
}

void dressWindow(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kWindowBack);
    w->setPalette(p);
    // Autofill is needed for the Window colour to be painted at all.
    w->setAutoFillBackground(true);
    setInk(w, kWindowInk);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    // Plain text, so server text that contains markup tags shows literally.
    l->setTextFormat(Qt::PlainText);
    l->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    // Vertical centring is always added, so callers choose only the horizontal alignment.
    l->setAlignment(align | Qt::AlignVCenter);
    setInk(l, kWindowInk);
    return l;
}

platform::ClickLabel* command(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* l = new platform::ClickLabel(text, parent);
    // The raised-plate look comes from the game layout's style sheet.
    l->setStyleSheet(QString::fromLatin1(game_layout::CommandPlateStyle));
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setTextFormat(Qt::PlainText);
    l->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    setInk(l, kWindowInk);
    return l;
}

platform::PictureBox* picture(QWidget* parent, const char* name, const QRect& place, bool visible)
{
    auto* b = new platform::PictureBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    // Taking no focus keeps the keyboard on the window's other controls.
    b->setFocusPolicy(Qt::NoFocus);
    b->setBackColor(Qt::black);
    b->setVisible(visible);
    return b;
}

void drawItemPicture(platform::PictureBox& box, int x, int y, int pic)
{
    if (pic < 0)
        return;
    // Picture 15 is column 1, row 2, so the copy starts at (32, 64) of the sheet.
    box.BitBlt(x, y, kCell, kCell, frmGFX.picItems.image(), kCell * (pic % kSheetColumns),
               kCell * (pic / kSheetColumns), platform::RasterOp::SrcCopy);
}

bool drawItem(platform::PictureBox& box, int x, int y, std::int32_t item)
{
    // An unknown item draws nothing and returns false, so the box keeps what it showed before.
    if (!Items.contains(item))
        return false;
    drawItemPicture(box, x, y, Items[item].Pic);
    return true;
}

} // namespace velmora::social
