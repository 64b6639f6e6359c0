/*
 * Edits a container tile: its slot count, the key that opens it, whether the key is taken, and one
 * optional text. That text is either a message for the first opening or the one player character
 * allowed, as the help buttons explain. The two text boxes exclude each other: text in one
 * disables the other until it is empty again. OK writes everything into the EditorItemHolder
 * globals. The dialog is shown modal over the editor.
 */
#include "client/editors/map/frmMapContainer.h"

#include "client/editors/map/MapEditorState.h"
#include "client/ui/game/frmHelpMsg.h"

#include <QLabel>

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmMapContainer::frmMapContainer()
{
    build::window(this, "frmMapContainer", QStringLiteral("Map Container"), platform::toTwips(330),
                  platform::toTwips(326));
    build::label(this, "lblSlotsCaption", QStringLiteral("Slots"), px(12, 15, 40, 16));
    // The bar is built with a wide range that Form_Load narrows to 1..8; the bar gives the side of
    // the square of slots.
    scrlSlots =
        build::scrollBar(this, "scrlSlots", px(54, 14, 214, 17), {.min = 0, .max = 32767, .value = 0, .largeStep = 1});
    lblSlots = build::label(this, "lblSlots", QStringLiteral("0"), px(276, 15, 42, 16));

    fraKey = build::frame(this, "fraKey", QStringLiteral("Key"), px(12, 40, 306, 116));
    search.build(fraKey, px(8, 22, 290, 22));
    // The search always fills the key bar, since this dialog has no other item bar.
    search.target = [this] { return scrlKeyItem; };
    build::label(fraKey, "lblKeyCaption", QStringLiteral("Item #"), px(8, 53, 44, 16));
    // The bar is built with maximum 0; Form_Load raises it to 2000, so no item can be chosen
    // before the first load.
    scrlKeyItem =
        build::scrollBar(fraKey, "scrlKeyItem", px(54, 52, 194, 17), {.min = 0, .max = 0, .value = 0, .largeStep = 10});
    lblKeyItem = build::label(fraKey, "lblKeyItem", QStringLiteral("0"), px(256, 53, 42, 16));
    lblKeyName = build::label(fraKey, "lblKeyName", QStringLiteral("*none*"), px(8, 72, 290, 16));
    chkTake = build::checkBox(fraKey, "chkTake", QStringLiteral("Take key away upon use"), px(8, 92, 290, 18));

    fraOpenMsg = build::frame(this, "fraOpenMsg", QStringLiteral("First-Open Message"), px(12, 162, 306, 56));
    txtOpenMsg = build::textBox(fraOpenMsg, "txtOpenMsg", px(8, 24, 256, 22), {.maxLength = kTextLength});
    cmdOpenMsgHelp = build::button(fraOpenMsg, "cmdOpenMsgHelp", QStringLiteral("?"), px(270, 24, 28, 22));
    fraPlayerLink = build::frame(this, "fraPlayerLink", QStringLiteral("Link to Player"), px(12, 224, 306, 56));
    txtPlayerLink = build::textBox(fraPlayerLink, "txtPlayerLink", px(8, 24, 256, 22), {.maxLength = kTextLength});
    cmdLinkPlayerHelp = build::button(fraPlayerLink, "cmdLinkPlayerHelp", QStringLiteral("?"), px(270, 24, 28, 22));

    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 290, 147, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(171, 290, 147, 24));
    // The bar sets the side of a square of slots.
    build::showValueIn(lblSlots, scrlSlots, [](int side) { return QString::number(side * side); });
    build::showValueIn(lblKeyItem, scrlKeyItem);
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
    // Each load puts the square back to a single slot within the range 1..8.
    scrlSlots->setMinimum(1);
    scrlSlots->setMaximum(8);
    scrlSlots->setValue(1);
    scrlKeyItem->setMaximum(2000);
}

void frmMapContainer::scrlKeyItem_Change()
{
    const int item = scrlKeyItem->value();
    lblKeyName->setText(item < 1 ? QStringLiteral("*none*") : TileDialogItemName(item));
}

void frmMapContainer::txtOpenMsg_Change()
{
    // Only a truly empty box frees the other one: a single space in the message keeps the player
    // link disabled, even though OK trims that space away.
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
    // The side is squared into the slot count; side 8 gives 64, which fits the byte.
    EditorItemHolderSlots = static_cast<std::uint8_t>(side * side);
    EditorItemHolderKeyItem = scrlKeyItem->value();
    EditorItemHolderTakeKey = static_cast<std::uint8_t>(chkTake->Value());
    // trimmedText converts to cp1252 and trims, so a box holding only blanks counts as empty here.
    const std::string message = trimmedText(txtOpenMsg->Text());
    const std::string player = trimmedText(txtPlayerLink->Text());
    // A message is stored with link 0 and a player name with link 1, so EditorItemHolderLink tells
    // how to read EditorItemHolderText. A non-empty message takes precedence if both boxes hold
    // text.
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
    // This dialog is modal, unlike the chest dialog: the call returns only after the dialog is
    // closed.
    showModalOverEditor(&platform::forms::get<frmMapContainer>());
}

} // namespace velmora
