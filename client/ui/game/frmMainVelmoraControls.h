#pragma once
// How the game window's panels make their controls: plain captions in the bundled caption font, command labels
// drawn as raised plates, panel backgrounds from the art, and small picture boxes. The panels' builders share
// them, so every panel reads and reacts alike.
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QPalette>

namespace velmora::game_controls {

inline const QColor kPanelInk(235, 225, 200);
inline const QColor kDisabledInk(120, 112, 100);
inline const QColor kTitleInk(255, 236, 170);

inline QRect rectOf(const game_layout::Rect& r)
{
    return {r.x, r.y, r.w, r.h};
}

inline void setInk(QWidget* w, const QColor& ink)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, ink);
    p.setColor(QPalette::Inactive, QPalette::WindowText, ink);
    p.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledInk);
    w->setPalette(p);
}

// A plain caption on a panel, in the bundled caption font (server text shows as plain text).
inline QLabel* caption(QWidget* parent, const char* name, const QRect& place, Qt::Alignment align = Qt::AlignLeft,
                       const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setTextFormat(Qt::PlainText);
    l->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    l->setAlignment(align | Qt::AlignVCenter);
    setInk(l, kPanelInk);
    return l;
}

// A command label drawn as a raised plate, so it looks like the button it is (and a hidden one leaves no trace).
inline platform::ClickLabel* command(QWidget* parent, const game_layout::Place& place)
{
    auto* l = new platform::ClickLabel(QString::fromLatin1(place.caption), parent);
    l->setStyleSheet(QString::fromLatin1(game_layout::CommandPlateStyle));
    l->setObjectName(QString::fromLatin1(place.name));
    l->setGeometry(rectOf(place.rect));
    l->setTextFormat(Qt::PlainText);
    l->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    setInk(l, kPanelInk);
    return l;
}

// A panel's background from the art, or a plain dark fill when the picture is missing.
inline void dressPanel(platform::PictureBox* panel, const char* control)
{
    panel->setBackColor(QColor(40, 34, 30));
    panel->setPicture(LoadWindowPicture("frmMainVelmora", control));
}

inline platform::PictureBox* pictureIn(QWidget* parent, const char* name, const QRect& place, bool visible = true)
{
    auto* b = new platform::PictureBox(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setFocusPolicy(Qt::NoFocus);
    b->setBackColor(Qt::black);
    b->setVisible(visible);
    return b;
}

} // namespace velmora::game_controls
