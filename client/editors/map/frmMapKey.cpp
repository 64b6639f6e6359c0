/*
 * Edits a key door. The item bar, or the name search, picks the key, and three check boxes set
 * take-away, close-on-step and warp. The warp frame holds the destination map, the tile X and Y
 * and a level requirement. The frame is enabled only while Warp is checked, and "Use Current
 * Location" fills it from the player's own map and position. On each OK the door flags are written
 * to the editor globals, but the warp fields are written only with Warp checked, so an unchecked
 * warp leaves the earlier warp values in place.
 */
#include "client/editors/map/frmMapKey.h"

#include "client/editors/map/MapEditorState.h"
#include "client/records/PlayerRecords.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmMapKey::frmMapKey()
{
    build::window(this, "frmMapKey", QStringLiteral("Map Key"), platform::toTwips(330), platform::toTwips(360));
    search.build(this, px(12, 12, 306, 22));
    // The lookup is deferred through a callable because scrlItem does not exist yet.
    search.target = [this] { return scrlItem; };
    build::label(this, "lblItemCaption", QStringLiteral("Item"), px(12, 46, 40, 16));
    scrlItem =
        build::scrollBar(this, "scrlItem", px(54, 45, 214, 17), {.min = 1, .max = 1, .value = 1, .largeStep = 10});
    lblItem = build::label(this, "lblItem", QStringLiteral("1"), px(276, 46, 42, 16));
    build::label(this, "lblNameCaption", QStringLiteral("Item:"), px(12, 68, 40, 16));
    lblName = build::label(this, "lblName", QString(), px(54, 68, 264, 16));
    chkTake = build::checkBox(this, "chkTake", QStringLiteral("Take key away upon use"), px(12, 92, 306, 18));
    chkStepClose =
        build::checkBox(this, "chkStepClose", QStringLiteral("Close door when stepped on"), px(12, 114, 306, 18));
    chkWarp = build::checkBox(this, "chkWarp", QStringLiteral("Warp"), px(12, 136, 306, 18));

    fraWarp = build::frame(this, "fraWarp", QStringLiteral("Warp"), px(12, 158, 306, 156));
    // Disabled at the start to match the unchecked Warp box; chkWarp_Click keeps the two in step
    // from then on.
    fraWarp->setEnabled(false);
    build::label(fraWarp, "lblWarpMapCaption", QStringLiteral("Map"), px(8, 27, 40, 16));
    txtWarpMap = build::textBox(fraWarp, "txtWarpMap", px(76, 24, 80, 22), {.text = QStringLiteral("1")});
    build::label(fraWarp, "lblWarpXCaption", QStringLiteral("X"), px(8, 55, 40, 16));
    scrlWarpX =
        build::scrollBar(fraWarp, "scrlWarpX", px(76, 54, 174, 17), {.min = 0, .max = 15, .value = 0, .largeStep = 1});
    lblWarpX = build::label(fraWarp, "lblWarpX", QStringLiteral("0"), px(258, 55, 40, 16));
    build::label(fraWarp, "lblWarpYCaption", QStringLiteral("Y"), px(8, 79, 40, 16));
    scrlWarpY =
        build::scrollBar(fraWarp, "scrlWarpY", px(76, 78, 174, 17), {.min = 0, .max = 11, .value = 0, .largeStep = 1});
    lblWarpY = build::label(fraWarp, "lblWarpY", QStringLiteral("0"), px(258, 79, 40, 16));
    build::label(fraWarp, "lblWarpLevelCaption", QStringLiteral("Level Req:"), px(8, 104, 66, 16));
    txtWarpLevelReq = build::textBox(fraWarp, "txtWarpLevelReq", px(76, 101, 80, 22), {.text = QStringLiteral("1")});
    cmdWarpCurLoc =
        build::button(fraWarp, "cmdWarpCurLoc", QStringLiteral("Use Current Location"), px(8, 128, 290, 22));

    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 324, 147, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(171, 324, 147, 24));
    build::showValueIn(lblItem, scrlItem);
    scrlItem->onChange = [this] { scrlItem_Change(); };
    chkWarp->onClick = [this] { chkWarp_Click(); };
    build::showValueIn(lblWarpX, scrlWarpX);
    build::showValueIn(lblWarpY, scrlWarpY);
    cmdWarpCurLoc->onClick = [this] { cmdWarpCurLoc_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapKey::Form_Load()
{
    // The name is taken for item 1, the bar's starting value, before the maximum is widened to
    // 2000.
    lblName->setText(TileDialogItemName(1));
    scrlItem->setMaximum(2000);
}

void frmMapKey::scrlItem_Change()
{
    lblName->setText(TileDialogItemName(scrlItem->value()));
}

void frmMapKey::chkWarp_Click()
{
    fraWarp->setEnabled(chkWarp->isChecked());
}

void frmMapKey::cmdWarpCurLoc_Click()
{
    // The map goes into the text box as a number, while X and Y move the bars, which limit X to
    // 0..15 and Y to 0..11.
    txtWarpMap->setText(QString::number(GetPlayerMap(MyIndex)));
    scrlWarpX->setValue(GetPlayerX(MyIndex));
    scrlWarpY->setValue(GetPlayerY(MyIndex));
}

void frmMapKey::cmdOk_Click()
{
    EditorKeyItem = scrlItem->value();
    EditorKeyTakeKey = chkTake->Value();
    // The check box values are narrowed to bytes. The stored EditorKeyWarp is then compared with 1
    // to decide whether the warp fields are written.
    EditorDoorCloseOnStep = static_cast<std::uint8_t>(chkStepClose->Value());
    EditorKeyWarp = static_cast<std::uint8_t>(chkWarp->Value());
    if (EditorKeyWarp == 1) {
        // The typed map number and level requirement go through LenientInt32. Unlike the bars,
        // these two text boxes have no range of their own, and nothing here checks the result.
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
