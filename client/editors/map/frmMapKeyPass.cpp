/*
 * A small form for a password door. It has a text box capped at kPasswordLength characters and a
 * close-on-step check box. OK stores the trimmed text in EditorTileText and the flag in
 * EditorDoorCloseOnStep. ShowMapKeyPassDialog shows the form modal over the editor.
 */
#include "client/editors/map/frmMapKeyPass.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/TileDialogParts.h"

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmMapKeyPass::frmMapKeyPass()
{
    build::window(this, "frmMapKeyPass", QStringLiteral("Map Password"), platform::toTwips(250),
                  platform::toTwips(110));
    build::label(this, "lblPasswordCaption", QStringLiteral("Password:"), px(12, 15, 70, 16));
    txtPassword = build::textBox(this, "txtPassword", px(84, 12, 154, 22), {.maxLength = kPasswordLength});
    chkStepClose =
        build::checkBox(this, "chkStepClose", QStringLiteral("Close door when stepped on"), px(12, 44, 226, 18));
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 76, 107, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(131, 76, 107, 24));
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapKeyPass::cmdOk_Click()
{
    // Trimming happens only here, so spaces typed before or after the password never reach the
    // stored text.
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
