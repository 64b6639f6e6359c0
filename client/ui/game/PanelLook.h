#pragma once
// The look the game window's panels share, put on controls the builders made: captions in the bundled caption
// font and a light ink, command labels drawn as raised plates, panel backgrounds from the art and dark picture
// wells. Every panel reads and reacts alike. The panels' places are kept in pixels in frmMainVelmoraLayout.h
// (the art generator paints under the same rectangles); twipsOf is where they turn into design twips.
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Ink.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora::panel_look {

inline const QColor kPanelInk(235, 225, 200);
inline const QColor kDisabledInk(120, 112, 100);
inline const QColor kTitleInk(255, 236, 170);
// The duel box's links, in BGR as designed: RGB 49, 104, 149, and RGB 152, 180, 220 under the pointer.
constexpr QRgb kDuelLink = 0x956831;
constexpr QRgb kDuelLinkHovered = 0xDCB498;

// A rectangle of the panels' pixel table in twips.
constexpr platform::RectTw twipsOf(const game_layout::Rect& r)
{
    return platform::RectTw::fromPixels(r.x, r.y, r.w, r.h);
}

// The panels' ink: `fore` while the control is enabled, the panels' dimmed ink while it is disabled.
inline platform::Ink ink(const QColor& fore)
{
    return {.fore = fore, .dimmed = kDisabledInk};
}

// A plain caption on a panel: the bundled caption font and the panel's ink; what `look` names stays its own.
inline platform::build::TextLook captionLook(const platform::build::TextLook& look = {})
{
    return platform::build::fillLook(
        look, {.font = platform::bitmapUiFont(platform::BitmapUiFont::Caption), .ink = ink(kPanelInk)});
}

// A command plate's caption: a panel caption centred on the plate.
inline platform::build::TextLook plateLook(platform::build::TextLook look = {})
{
    look.align = Qt::AlignCenter;
    return captionLook(look);
}

// A command label drawn as a raised plate, so it looks like the button it is (and a hidden one leaves no trace).
inline platform::ClickLabel* dressCommandPlate(platform::ClickLabel* l)
{
    l->setStyleSheet(QString::fromLatin1(game_layout::CommandPlateStyle));
    return l;
}

// A floating panel's title, which is its handle: the title font and ink, and the pointer that shows the panel
// moves with it while it is held.
inline platform::build::TextLook titleLook(const platform::build::TextLook& look = {})
{
    return platform::build::fillLook(look, {.font = platform::bitmapUiFont(platform::BitmapUiFont::Title),
                                            .ink = ink(kTitleInk),
                                            .pointer = platform::build::Pointer::Move});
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
