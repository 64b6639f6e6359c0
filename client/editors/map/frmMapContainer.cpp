#include "client/editors/map/frmMapContainer.h"

#include "client/editors/map/MapEditorState.h"
#include "client/ui/game/frmHelpMsg.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;

frmMapContainer::frmMapContainer()
{
    setUpDialog(this, "frmMapContainer", "Map Container", 330, 326);
    label(this, "lblSlotsCaption", QStringLiteral("Slots"), {12, 15, 40, 16});
    scrlSlots = bar(this, "scrlSlots", 0, 32767, 0, 1, {54, 14, 214, 17});
    lblSlots = label(this, "lblSlots", QStringLiteral("0"), {276, 15, 42, 16});

    fraKey = frame(this, "fraKey", QStringLiteral("Key"), {12, 40, 306, 116});
    search.build(fraKey, 8, 22, 290);
    search.target = [this] { return scrlKeyItem; };
    label(fraKey, "lblKeyCaption", QStringLiteral("Item #"), {8, 53, 44, 16});
    scrlKeyItem = bar(fraKey, "scrlKeyItem", 0, 0, 0, 10, {54, 52, 194, 17});
    lblKeyItem = label(fraKey, "lblKeyItem", QStringLiteral("0"), {256, 53, 42, 16});
    lblKeyName = label(fraKey, "lblKeyName", QStringLiteral("*none*"), {8, 72, 290, 16});
    chkTake = check(fraKey, "chkTake", "Take key away upon use", {8, 92, 290, 18});

    fraOpenMsg = frame(this, "fraOpenMsg", QStringLiteral("First-Open Message"), {12, 162, 306, 56});
    txtOpenMsg = textBox(fraOpenMsg, "txtOpenMsg", {}, {8, 24, 256, 22}, kTextLength);
    cmdOpenMsgHelp = button(fraOpenMsg, "cmdOpenMsgHelp", "?", {270, 24, 28, 22});
    fraPlayerLink = frame(this, "fraPlayerLink", QStringLiteral("Link to Player"), {12, 224, 306, 56});
    txtPlayerLink = textBox(fraPlayerLink, "txtPlayerLink", {}, {8, 24, 256, 22}, kTextLength);
    cmdLinkPlayerHelp = button(fraPlayerLink, "cmdLinkPlayerHelp", "?", {270, 24, 28, 22});

    cmdOk = button(this, "cmdOk", "Ok", {12, 290, 147, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {171, 290, 147, 24});
    scrlSlots->onChange = [this] { scrlSlots_Change(); };
    scrlKeyItem->onChange = [this] { scrlKeyItem_Change(); };
    txtOpenMsg->onChange = [this] { txtOpenMsg_Change(); };
    txtPlayerLink->onChange = [this] { txtPlayerLink_Change(); };
    cmdOpenMsgHelp->onClick = [this] { cmdOpenMsgHelp_Click(); };
    cmdLinkPlayerHelp->onClick = [this] { cmdLinkPlayerHelp_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmMapContainer::Form_Load()
{
    scrlSlots->setMinimum(1);
    scrlSlots->setMaximum(8);
    scrlSlots->setValue(1);
    scrlKeyItem->setMaximum(2000);
}

void frmMapContainer::scrlSlots_Change()
{
    const int side = scrlSlots->value();
    lblSlots->setText(QString::number(side * side));
}

void frmMapContainer::scrlKeyItem_Change()
{
    const int item = scrlKeyItem->value();
    lblKeyItem->setText(QString::number(item));
    lblKeyName->setText(item < 1 ? QStringLiteral("*none*") : TileDialogItemName(item));
}

void frmMapContainer::txtOpenMsg_Change()
{
    txtPlayerLink->setEnabled(txtOpenMsg->Text().isEmpty());
}

void frmMapContainer::txtPlayerLink_Change()
{
    txtOpenMsg->setEnabled(txtPlayerLink->Text().isEmpty());
}

void frmMapContainer::cmdOpenMsgHelp_Click()
{
    ShowHelpMessage("Item Container Message (mapping)",
                    "This optional message will display once globally when the container is opened for the first "
                    "time, then erase itself. Useful for 1 time events.\r\n"
                    "$player will replace with the name of the player who opened it.",
                    this);
}

void frmMapContainer::cmdLinkPlayerHelp_Click()
{
    ShowHelpMessage("Item Container Player Link (mapping)",
                    "This optional feature will allow restricting access to only one specific player character.\r\n"
                    "(useful for selling item storage chests in banks)",
                    this);
}

void frmMapContainer::cmdOk_Click()
{
    const int side = scrlSlots->value();
    EditorItemHolderSlots = static_cast<std::uint8_t>(side * side);
    EditorItemHolderKeyItem = scrlKeyItem->value();
    EditorItemHolderTakeKey = static_cast<std::uint8_t>(chkTake->Value());
    const std::string message = trimmedText(txtOpenMsg->Text());
    const std::string player = trimmedText(txtPlayerLink->Text());
    if (!message.empty()) {
        EditorItemHolderText = message;
        EditorItemHolderLink = 0;
    } else if (!player.empty()) {
        EditorItemHolderText = player;
        EditorItemHolderLink = 1;
    } else {
        // A container without either text has no message and no owner, whatever an earlier one had.
        EditorItemHolderText.clear();
        EditorItemHolderLink = 0;
    }
    platform::unloadForm(this);
}

void frmMapContainer::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowMapContainerDialog()
{
    showModalOverEditor(&platform::forms::get<frmMapContainer>());
}

} // namespace velmora
