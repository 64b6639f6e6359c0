#include "client/editors/map/frmMapKeyPass.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/TileDialogParts.h"

namespace velmora {

using namespace tiledialog;

frmMapKeyPass::frmMapKeyPass()
{
    setUpDialog(this, "frmMapKeyPass", "Map Password", 250, 110);
    label(this, "lblPasswordCaption", QStringLiteral("Password:"), {12, 15, 70, 16});
    txtPassword = textBox(this, "txtPassword", {}, {84, 12, 154, 22}, kPasswordLength);
    chkStepClose = check(this, "chkStepClose", "Close door when stepped on", {12, 44, 226, 18});
    cmdOk = button(this, "cmdOk", "Ok", {12, 76, 107, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {131, 76, 107, 24});
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapKeyPass::cmdOk_Click()
{
    EditorTileText = trimmedText(txtPassword->Text());
    EditorDoorCloseOnStep = static_cast<std::uint8_t>(chkStepClose->Value());
    platform::unloadForm(this);
}

void frmMapKeyPass::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapKeyPassDialog()
{
    showModalOverEditor(&platform::forms::get<frmMapKeyPass>());
}

} // namespace velmora
