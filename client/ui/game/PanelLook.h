#pragma once
// The look the game window's panels share, put on controls the builders made: captions in the bundled caption
// font and a light ink, command labels drawn as raised plates, panel backgrounds from the art and dark picture
// wells. Every panel reads and reacts alike. The panels' places are kept in pixels in frmMainVelmoraLayout.h
// (the art generator paints under the same rectangles); twipsOf is where they turn into design twips.
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QPalette>

namespace velmora::panel_look {

inline const QColor kPanelInk(235, 225, 200);
inline const QColor kDisabledInk(120, 112, 100);
inline const QColor kTitleInk(255, 236, 170);

// A rectangle of the panels' pixel table in twips.
constexpr platform::RectTw twipsOf(const game_layout::Rect& r)
{
    return platform::RectTw::fromPixels(r.x, r.y, r.w, r.h);
}

inline void setInk(QWidget* w, const QColor& ink)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, ink);
    p.setColor(QPalette::Inactive, QPalette::WindowText, ink);
    p.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledInk);
    w->setPalette(p);
}

// The same ink whether the control is enabled or not.
inline void setSteadyInk(QWidget* w, const QColor& ink)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ink);
    w->setPalette(p);
}

// A plain caption on a panel: the bundled caption font and the panel's ink (greyed when disabled).
template <class L> L* dressCaption(L* l)
{
    l->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    setInk(l, kPanelInk);
    return l;
}

// A command label drawn as a raised plate, so it looks like the button it is (and a hidden one leaves no trace),
// its caption centred.
inline platform::ClickLabel* dressCommandPlate(platform::ClickLabel* l)
{
    l->setStyleSheet(QString::fromLatin1(game_layout::CommandPlateStyle));
    l->setAlignment(Qt::AlignCenter);
    return dressCaption(l);
}

// A floating panel's title, which is its handle: the title font and ink, and the pointer that shows the panel
// moves with it while it is held.
inline platform::ClickLabel* dressTitle(platform::ClickLabel* title)
{
    title->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    title->setCursor(Qt::SizeAllCursor);
    setInk(title, kTitleInk);
    return title;
}

// A panel's background from the art, or a plain dark fill when the picture is missing.
inline void dressPanel(platform::PictureBox* panel, const char* control)
{
    panel->setBackColor(QColor(40, 34, 30));
    panel->setPicture(LoadWindowPicture("frmMainVelmora", control));
}

// A small picture well (an item, a sprite, a ring): black, never taking the keyboard focus.
inline platform::PictureBox* dressWell(platform::PictureBox* well)
{
    well->setFocusPolicy(Qt::NoFocus);
    well->setBackColor(Qt::black);
    return well;
}

} // namespace velmora::panel_look
