/*
 * Lets the editor choose the one item a guild capture point requires. The scroll bar, or the name
 * search that drives it, picks an item number, and a label beside it names that item. OK copies
 * the number into EditorItemNum and closes the form. ShowMapGuildCaptureDialog fetches the form
 * instance and shows it modal over the editor.
 */
#include "client/editors/map/frmMapGuildCapture.h"

#include "client/editors/map/MapEditorState.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmMapGuildCapture::frmMapGuildCapture()
{
    build::window(this, "frmMapGuildCapture", QStringLiteral("Guild Capture Point Required Item"),
                  platform::toTwips(320), platform::toTwips(150));
    search.build(this, px(12, 12, 296, 22));
    // A callable is stored rather than the pointer, because scrlItem is still null here and is
    // only created a few lines below.
    search.target = [this] { return scrlItem; };
    lblItemNum = build::label(this, "lblItemNum", QStringLiteral("Item"), px(12, 46, 40, 16));
    lblName = build::label(this, "lblName", QString(), px(54, 46, 254, 16));
    build::label(this, "lblItemCaption", QStringLiteral("Item"), px(12, 74, 40, 16));
    // The bar starts at 1..1 and Form_Load widens it to 2000, so item 0 can never be chosen.
    scrlItem =
        build::scrollBar(this, "scrlItem", px(54, 73, 210, 17), {.min = 1, .max = 1, .value = 1, .largeStep = 10});
    lblItem = build::label(this, "lblItem", QStringLiteral("1"), px(270, 74, 38, 16));
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 114, 142, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(166, 114, 142, 24));
    build::showValueIn(lblItem, scrlItem);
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
