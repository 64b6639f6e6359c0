// The map editor's commands on the map as a whole: "Copy Map" (the server copies the stored map to another
// number), "Backup Map" (the server's backups), "Erase Map" (empties the edited copy, one undo step) and
// "Properties" (the map properties window, which fills its lists from its own timer).
#include "client/core/LayerHooks.h"
#include "client/editors/map/frmMapBackup.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/editors/map/frmMapProperties.h"
#include "client/editors/map/modMapPainting.h"
#include "client/net/modChatRequests.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/ui/MsgBox.h"

namespace velmora {

void frmMapEditor::wireMapMenu()
{
    mnuCopyMap->onClick = [this] { mnuCopyMap_Click(); };
    mnuBackupMap->onClick = [this] { mnuBackupMap_Click(); };
    mnuEraseMap->onClick = [this] { mnuEraseMap_Click(); };
    cmdProperties->onClick = [this] { cmdProperties_Click(); };
}

void frmMapEditor::mnuCopyMap_Click()
{
    AddChatLine("Choose a map to copy this one to (it won't copy unsaved changes)...", 14, 7);
    // The staff's map list, owned by the editor, picks the map the stored one is copied to.
    AdminWindows().openMapCopyReport(*this);
}

void frmMapEditor::mnuBackupMap_Click()
{
    platform::forms::get<frmMapBackup>().showModal(this);
}

void frmMapEditor::mnuEraseMap_Click()
{
    const platform::MsgResult answer = platform::MsgBox(
        QStringLiteral("Are you sure you'd like to completely erase this entire map? (This includes map properties as "
                       "well)"),
        platform::MsgButtons::YesNo, platform::MsgIcon::None, QStringLiteral("Velmora"));
    if (answer == platform::MsgResult::No)
        return;
    EraseEditedMap();
    RecordUndoStep();
}

void frmMapEditor::cmdProperties_Click()
{
    LeavePickTool();
    frmMapProperties& properties = platform::forms::get<frmMapProperties>();
    properties.BeginLoading();
    properties.showModeless(this);
}

} // namespace velmora
