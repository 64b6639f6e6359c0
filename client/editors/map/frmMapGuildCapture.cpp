#include "client/editors/map/frmMapGuildCapture.h"

#include "client/editors/map/MapEditorState.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;

frmMapGuildCapture::frmMapGuildCapture()
{
    setUpDialog(this, "frmMapGuildCapture", "Guild Capture Point Required Item", 320, 150);
    search.build(this, 12, 12, 296);
    search.target = [this] { return scrlItem; };
    lblItemNum = label(this, "lblItemNum", QStringLiteral("Item"), {12, 46, 40, 16});
    lblName = label(this, "lblName", {}, {54, 46, 254, 16});
    label(this, "lblItemCaption", QStringLiteral("Item"), {12, 74, 40, 16});
    scrlItem = bar(this, "scrlItem", 1, 1, 1, 10, {54, 73, 210, 17});
    lblItem = label(this, "lblItem", QStringLiteral("1"), {270, 74, 38, 16});
    cmdOk = button(this, "cmdOk", "Ok", {12, 114, 142, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {166, 114, 142, 24});
    scrlItem->onChange = [this] { scrlItem_Change(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapGuildCapture::Form_Load()
{
    lblName->setText(TileDialogItemName(scrlItem->value()));
    scrlItem->setMaximum(2000);
}

void frmMapGuildCapture::scrlItem_Change()
{
    lblItem->setText(QString::number(scrlItem->value()));
    lblName->setText(TileDialogItemName(scrlItem->value()));
}

void frmMapGuildCapture::cmdOk_Click()
{
    EditorItemNum = scrlItem->value();
    platform::unloadForm(this);
}

void frmMapGuildCapture::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapGuildCaptureDialog()
{
    showModalOverEditor(&platform::forms::get<frmMapGuildCapture>());
}

} // namespace velmora
