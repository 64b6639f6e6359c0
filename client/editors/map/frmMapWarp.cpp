/*
 * Builds the warp dialog and moves a warp's map, X, Y and level requirement between its controls,
 * the EditorWarp* globals and a stored warp tile. OK copies the controls into the globals.
 * Painting writes them into a Warp tile, and into the door warp target of a Key door whose warp
 * flag is 1. Cancel leaves the globals as they were. "Use Current Location" copies the player's
 * position, and txtMap_Change resets an out-of-range map number to 1.
 */
#include "client/editors/map/frmMapWarp.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/TileDialogParts.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/LoginRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmMapWarp::frmMapWarp()
{
    build::window(this, "frmMapWarp", QStringLiteral("Map Warp"), platform::toTwips(260), platform::toTwips(190));
    build::label(this, "lblMapCaption", QStringLiteral("Map"), px(12, 15, 40, 16));
    txtMap = build::textBox(this, "txtMap", px(60, 12, 80, 22), {.text = QStringLiteral("1")});
    build::label(this, "lblXCaption", QStringLiteral("X"), px(12, 45, 40, 16));
    // X runs 0..15 and Y (below) 0..11, stepping one tile at a time.
    scrlX = build::scrollBar(this, "scrlX", px(60, 44, 150, 17), {.min = 0, .max = 15, .value = 0, .largeStep = 1});
    lblX = build::label(this, "lblX", QStringLiteral("0"), px(218, 45, 30, 16));
    build::label(this, "lblYCaption", QStringLiteral("Y"), px(12, 72, 40, 16));
    scrlY = build::scrollBar(this, "scrlY", px(60, 71, 150, 17), {.min = 0, .max = 11, .value = 0, .largeStep = 1});
    lblY = build::label(this, "lblY", QStringLiteral("0"), px(218, 72, 30, 16));
    build::label(this, "lblLevelCaption", QStringLiteral("Level Req:"), px(12, 101, 70, 16));
    txtLevelReq = build::textBox(this, "txtLevelReq", px(84, 98, 80, 22), {.text = QStringLiteral("1")});
    cmdCurLoc = build::button(this, "cmdCurLoc", QStringLiteral("Use Current Location"), px(12, 128, 236, 24));
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 158, 114, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(134, 158, 114, 24));

    txtMap->onChange = [this] { txtMap_Change(); };
    build::showValueIn(lblX, scrlX);
    build::showValueIn(lblY, scrlY);
    cmdCurLoc->onClick = [this] { cmdCurLoc_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapWarp::cmdCurLoc_Click()
{
    // Fills map, X and Y from the player at MyIndex; the level requirement is left unchanged.
    txtMap->setText(QString::number(GetPlayerMap(MyIndex)));
    scrlX->setValue(GetPlayerX(MyIndex));
    scrlY->setValue(GetPlayerY(MyIndex));
}

void frmMapWarp::txtMap_Change()
{
    // The text is read leniently as a number, the same way OK reads it.
    const std::int32_t map = LenientInt32(txtMap->Text());
    // "1" itself may lie beyond MapCount: the text is then left as it is, not set again and again.
    if ((map <= 0 || map > MapCount) && txtMap->Text() != QStringLiteral("1"))
        txtMap->setText(QStringLiteral("1"));
}

void frmMapWarp::cmdOk_Click()
{
    // txtMap_Change has already kept this within 1..MapCount, or at "1".
    EditorWarpMap = LenientInt32(txtMap->Text());
    EditorWarpX = scrlX->value();
    EditorWarpY = scrlY->value();
    // The level requirement is read from its text the same lenient way.
    EditorWarpLevel = LenientInt32(txtLevelReq->Text());
    platform::unloadForm(this);
}

void frmMapWarp::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapWarpDialog()
{
    showOwnedBesideEditor(&platform::forms::get<frmMapWarp>());
}

void LoadWarpAttribute(int x, int y)
{
    if (!loadableTile(x, y, TileKindWarp))
        return;
    const TileRecord& t = CurrentMap.Tile(x, y);
    // An open dialog is only refilled: the option stays as it is (choosing it would hide the palette's frames).
    const bool open = platform::forms::isLoaded<frmMapWarp>() && platform::forms::get<frmMapWarp>().isVisible();
    frmMapWarp& dialog = platform::forms::get<frmMapWarp>();
    dialog.txtMap->setText(QString::number(t.Data1));
    dialog.scrlX->setValue(t.Data2);
    dialog.scrlY->setValue(t.Data3);
    // Data4 holds the level requirement, matching the order painting writes: map, X, Y, level.
    dialog.txtLevelReq->setText(QString::number(t.Data4));
    if (open)
        frmMapEditor::LeavePickTool();
    else
        finishAttributeLoad(&dialog, EditorAttribute::Warp);
}

} // namespace velmora
