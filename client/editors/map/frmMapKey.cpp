#include "client/editors/map/frmMapKey.h"

#include "client/editors/map/MapEditorState.h"
#include "client/records/PlayerRecords.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;

frmMapKey::frmMapKey()
{
    setUpDialog(this, "frmMapKey", "Map Key", 330, 360);
    search.build(this, 12, 12, 306);
    search.target = [this] { return scrlItem; };
    label(this, "lblItemCaption", QStringLiteral("Item"), {12, 46, 40, 16});
    scrlItem = bar(this, "scrlItem", 1, 1, 1, 10, {54, 45, 214, 17});
    lblItem = label(this, "lblItem", QStringLiteral("1"), {276, 46, 42, 16});
    label(this, "lblNameCaption", QStringLiteral("Item:"), {12, 68, 40, 16});
    lblName = label(this, "lblName", {}, {54, 68, 264, 16});
    chkTake = check(this, "chkTake", "Take key away upon use", {12, 92, 306, 18});
    chkStepClose = check(this, "chkStepClose", "Close door when stepped on", {12, 114, 306, 18});
    chkWarp = check(this, "chkWarp", "Warp", {12, 136, 306, 18});

    fraWarp = frame(this, "fraWarp", QStringLiteral("Warp"), {12, 158, 306, 156});
    fraWarp->setEnabled(false);
    label(fraWarp, "lblWarpMapCaption", QStringLiteral("Map"), {8, 27, 40, 16});
    txtWarpMap = textBox(fraWarp, "txtWarpMap", QStringLiteral("1"), {76, 24, 80, 22});
    label(fraWarp, "lblWarpXCaption", QStringLiteral("X"), {8, 55, 40, 16});
    scrlWarpX = bar(fraWarp, "scrlWarpX", 0, 15, 0, 1, {76, 54, 174, 17});
    lblWarpX = label(fraWarp, "lblWarpX", QStringLiteral("0"), {258, 55, 40, 16});
    label(fraWarp, "lblWarpYCaption", QStringLiteral("Y"), {8, 79, 40, 16});
    scrlWarpY = bar(fraWarp, "scrlWarpY", 0, 11, 0, 1, {76, 78, 174, 17});
    lblWarpY = label(fraWarp, "lblWarpY", QStringLiteral("0"), {258, 79, 40, 16});
    label(fraWarp, "lblWarpLevelCaption", QStringLiteral("Level Req:"), {8, 104, 66, 16});
    txtWarpLevelReq = textBox(fraWarp, "txtWarpLevelReq", QStringLiteral("1"), {76, 101, 80, 22});
    cmdWarpCurLoc = button(fraWarp, "cmdWarpCurLoc", "Use Current Location", {8, 128, 290, 22});

    cmdOk = button(this, "cmdOk", "Ok", {12, 324, 147, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {171, 324, 147, 24});
    scrlItem->onChange = [this] { scrlItem_Change(); };
    chkWarp->onClick = [this] { chkWarp_Click(); };
    scrlWarpX->onChange = [this] { lblWarpX->setText(QString::number(scrlWarpX->value())); };
    scrlWarpY->onChange = [this] { lblWarpY->setText(QString::number(scrlWarpY->value())); };
    cmdWarpCurLoc->onClick = [this] { cmdWarpCurLoc_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapKey::Form_Load()
{
    lblName->setText(TileDialogItemName(1));
    scrlItem->setMaximum(2000);
}

void frmMapKey::scrlItem_Change()
{
    lblItem->setText(QString::number(scrlItem->value()));
    lblName->setText(TileDialogItemName(scrlItem->value()));
}

void frmMapKey::chkWarp_Click()
{
    fraWarp->setEnabled(chkWarp->isChecked());
}

void frmMapKey::cmdWarpCurLoc_Click()
{
    txtWarpMap->setText(QString::number(GetPlayerMap(MyIndex)));
    scrlWarpX->setValue(GetPlayerX(MyIndex));
    scrlWarpY->setValue(GetPlayerY(MyIndex));
}

void frmMapKey::cmdOk_Click()
{
    EditorKeyItem = scrlItem->value();
    EditorKeyTakeKey = chkTake->Value();
    EditorDoorCloseOnStep = static_cast<std::uint8_t>(chkStepClose->Value());
    EditorKeyWarp = static_cast<std::uint8_t>(chkWarp->Value());
    if (EditorKeyWarp == 1) {
        EditorWarpMap = LenientInt32(txtWarpMap->Text());
        EditorWarpX = scrlWarpX->value();
        EditorWarpY = scrlWarpY->value();
        EditorWarpLevel = LenientInt32(txtWarpLevelReq->Text());
    }
    platform::unloadForm(this);
}

void frmMapKey::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapKeyDialog()
{
    showModalOverEditor(&platform::forms::get<frmMapKey>());
}

} // namespace velmora
