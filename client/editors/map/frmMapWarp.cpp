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

frmMapWarp::frmMapWarp()
{
    setUpDialog(this, "frmMapWarp", "Map Warp", 260, 190);
    label(this, "lblMapCaption", QStringLiteral("Map"), {12, 15, 40, 16});
    txtMap = textBox(this, "txtMap", QStringLiteral("1"), {60, 12, 80, 22});
    label(this, "lblXCaption", QStringLiteral("X"), {12, 45, 40, 16});
    scrlX = bar(this, "scrlX", 0, 15, 0, 1, {60, 44, 150, 17});
    lblX = label(this, "lblX", QStringLiteral("0"), {218, 45, 30, 16});
    label(this, "lblYCaption", QStringLiteral("Y"), {12, 72, 40, 16});
    scrlY = bar(this, "scrlY", 0, 11, 0, 1, {60, 71, 150, 17});
    lblY = label(this, "lblY", QStringLiteral("0"), {218, 72, 30, 16});
    label(this, "lblLevelCaption", QStringLiteral("Level Req:"), {12, 101, 70, 16});
    txtLevelReq = textBox(this, "txtLevelReq", QStringLiteral("1"), {84, 98, 80, 22});
    cmdCurLoc = button(this, "cmdCurLoc", "Use Current Location", {12, 128, 236, 24});
    cmdOk = button(this, "cmdOk", "Ok", {12, 158, 114, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {134, 158, 114, 24});

    txtMap->onChange = [this] { txtMap_Change(); };
    scrlX->onChange = [this] { lblX->setText(QString::number(scrlX->value())); };
    scrlY->onChange = [this] { lblY->setText(QString::number(scrlY->value())); };
    cmdCurLoc->onClick = [this] { cmdCurLoc_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapWarp::cmdCurLoc_Click()
{
    txtMap->setText(QString::number(GetPlayerMap(MyIndex)));
    scrlX->setValue(GetPlayerX(MyIndex));
    scrlY->setValue(GetPlayerY(MyIndex));
}

void frmMapWarp::txtMap_Change()
{
    const std::int32_t map = LenientInt32(txtMap->Text());
    // "1" itself may lie beyond MapCount: the text is then left as it is, not set again and again.
    if ((map <= 0 || map > MapCount) && txtMap->Text() != QStringLiteral("1"))
        txtMap->setText(QStringLiteral("1"));
}

void frmMapWarp::cmdOk_Click()
{
    EditorWarpMap = LenientInt32(txtMap->Text());
    EditorWarpX = scrlX->value();
    EditorWarpY = scrlY->value();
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
    dialog.txtLevelReq->setText(QString::number(t.Data4));
    if (open)
        frmMapEditor::LeavePickTool();
    else
        finishAttributeLoad(&dialog, EditorAttribute::Warp);
}

} // namespace velmora
