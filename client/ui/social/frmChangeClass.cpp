/*
 * Builds the class-change dialog and handles its two plates. Ok compares the drop-down's entry
 * index with the player's current class and warns when they match. Otherwise it sends the change
 * together with InvNum and unloads the dialog. Cancel only unloads it.
 */
#include "client/ui/social/frmChangeClass.h"

#include "client/net/modActionRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

frmChangeClass::frmChangeClass()
{
    namespace build = platform::build;
    using panel_look::captionLook, panel_look::dressCommandPlate;
    using platform::RectTw;
    build::window(this, "frmChangeClass", QStringLiteral("Change Class (Velmora)"), platform::toTwips(320),
                  platform::toTwips(148));
    looks::dressDarkWindow(this);
    lblTitle = build::label(this, "lblTitle", QStringLiteral("Change Class"), RectTw::fromPixels(0, 6, 320, 18),
                            captionLook({.align = Qt::AlignHCenter | Qt::AlignVCenter,
                                         .font = platform::bitmapUiFont(platform::BitmapUiFont::Title)}));
    build::label(this, "lblClass", QStringLiteral("Class:"), RectTw::fromPixels(12, 36, 48, 22), captionLook());
    cmbClass = build::dropDown(this, "cmbClass", RectTw::fromPixels(64, 36, 244, 22));
    lblNote = build::label(this, "lblNote",
                           QStringLiteral("Note: Changing your class will also reset your stats and appearance!"),
                           RectTw::fromPixels(12, 66, 296, 32), captionLook());
    // The note is long enough to need two lines inside its 32-pixel-high box.
    lblNote->setWordWrap(true);
    cmdOk =
        dressCommandPlate(build::clickLabel(this, "cmdOk", QStringLiteral("Ok"), RectTw::fromPixels(148, 110, 72, 24),
                                            captionLook({.align = Qt::AlignCenter})));
    cmdCancel = dressCommandPlate(build::clickLabel(this, "cmdCancel", QStringLiteral("Cancel"),
                                                    RectTw::fromPixels(236, 110, 72, 24),
                                                    captionLook({.align = Qt::AlignCenter})));
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmChangeClass::cmdOk_Click()
{
    // The entry index itself is taken as the class number, so entry k of cmbClass must stand for
    // class k.
    const int chosen = cmbClass->ListIndex();
    if (chosen == GetPlayerClass(MyIndex)) {
        platform::MsgBox(QStringLiteral("That is already your class!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
        return;
    }
    // The dialog closes right after sending and does not wait for any answer.
    SendChangeClass(chosen, InvNum);
    platform::unloadForm(this);
}

void frmChangeClass::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
