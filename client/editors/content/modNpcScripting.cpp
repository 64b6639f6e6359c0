// The conversation editor's procedures: opening it on EditedNpcScript, saving the script and closing it.
#include "client/editors/content/frmNPCScripting.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/LoginRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"

namespace velmora {

namespace {

frmNPCScripting& editor()
{
    return platform::forms::get<frmNPCScripting>();
}

void endEditing()
{
    EditedNpcScript.NpcSlot = 0;
    ClearNpcScriptRecord(EditedNpcScript);
    if (platform::forms::isLoaded<frmNPCScripting>())
        platform::unloadForm(&editor());
}

} // namespace

void OpenNpcScripting()
{
    frmNPCScripting& e = editor();
    e.txtScriptName->setText(platform::toUnicode(trimBlanks(EditedNpcScript.Name)));
    e.scrlNpcNum->setRange(0, NpcCount);
    e.scrlMapNum->setRange(0, MapCount);
    // Whatever the controls showed belongs to the script being replaced: no question about it.
    e.lblNotSaved->hide();
    e.RefreshConvList();
    // Message 1 is shown whole, tab area included, also when the lists' rebuilding left it selected.
    e.CurrentConvIndex = -1;
    if (EditedNpcScript.MessageCount > 0) {
        if (e.lstConvos->ListIndex() == 0)
            e.lstConvos_Click();
        else
            e.lstConvos->setListIndex(0);
    }
    e.lblNotSaved->hide();
    e.SetCurrentConvIndex(static_cast<std::int16_t>(e.lstConvos->ListIndex()));
    if (!e.isVisible())
        e.showModeless(&platform::forms::get<frmMainVelmora>());
}

void SaveNpcScript()
{
    frmNPCScripting& e = editor();
    EditedNpcScript.Name = platform::fromUnicode(e.txtScriptName->Text());
    EditedNpcScript.MessageCount = static_cast<std::uint8_t>(e.lstConvos->ListCount());
    SendSaveNpcScript();
    endEditing();
}

void CloseNpcScripting()
{
    endEditing();
}

} // namespace velmora
