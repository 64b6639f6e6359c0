/*
 * Shows a dialog for naming an inventory item with a kit. Form_Load fills the drop-down with the
 * trade inventory lines, one per slot, and the drop-down index plus one is the slot that every
 * other method reads through chosenSlot. Choosing an item or typing a name refreshes a preview
 * label that shows the typed name beside the item's own name, and a timer keeps redrawing the
 * chosen item's picture. Save checks the name, sends it with the kit slot stored by SetKitInvNum
 * and the chosen slot, then unloads the dialog; Cancel only unloads it.
 */
#include "client/ui/social/frmRenameEquip.h"

#include "client/core/modChatFilters.h"
#include "client/net/modActionRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/social/ItemPictures.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

frmRenameEquip::frmRenameEquip()
{
    namespace build = platform::build;
    using panel_look::captionLook, panel_look::dressCommandPlate, looks::dressPictureBox;
    using platform::RectTw;
    build::window(this, "frmRenameEquip", QStringLiteral("Customize Equipment (Velmora)"), platform::toTwips(320),
                  platform::toTwips(176));
    looks::dressDarkWindow(this);
    lblTitle = build::label(this, "lblTitle", QStringLiteral("Customize Equipment"), RectTw::fromPixels(0, 6, 320, 18),
                            captionLook({.align = Qt::AlignHCenter | Qt::AlignVCenter,
                                         .font = platform::bitmapUiFont(platform::BitmapUiFont::Title)}));
    build::label(this, "lblItemCaption", QStringLiteral("Item:"), RectTw::fromPixels(12, 34, 44, 20), captionLook());
    cmbInv = build::dropDown(this, "cmbInv", RectTw::fromPixels(60, 34, 200, 22));
    picLocItem =
        dressPictureBox(build::picture(this, "picLocItem", RectTw::fromPixels(268, 30, 40, 40), {.back = Qt::black}));
    build::label(this, "lblNameCaption", QStringLiteral("Name:"), RectTw::fromPixels(12, 66, 44, 20), captionLook());
    // Names are capped at 20 characters while they are typed; Save checks only which characters
    // they hold, not their length.
    txtItemName = build::textBox(this, "txtItemName", RectTw::fromPixels(60, 66, 200, 22), {.maxLength = 20});
    lblItemName = build::label(this, "lblItemName", QString(), RectTw::fromPixels(12, 98, 296, 18), captionLook());
    cmdSave = dressCommandPlate(build::clickLabel(this, "cmdSave", QStringLiteral("Save"),
                                                  RectTw::fromPixels(148, 138, 72, 24),
                                                  captionLook({.align = Qt::AlignCenter})));
    cmdCancel = dressCommandPlate(build::clickLabel(this, "cmdCancel", QStringLiteral("Cancel"),
                                                    RectTw::fromPixels(236, 138, 72, 24),
                                                    captionLook({.align = Qt::AlignCenter})));
    // Redraws the chosen slot's picture on every tick, so changing the drop-down needs no explicit
    // redraw.
    tmrBltItems = new platform::Timer(this, 1, true);
    tmrBltItems->onTick = [this] { tmrBltItems_Timer(); };
    // Both the item choice and every edit of the name rebuild the preview label.
    cmbInv->onClick = [this] { RefreshRenamePreview(); };
    txtItemName->onChange = [this] { RefreshRenamePreview(); };
    cmdSave->onClick = [this] { cmdSave_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmRenameEquip::Form_Load()
{
    // The trade list's lines without its ">nothing<": line n - 1 is slot n.
    std::vector<std::string> lines = TradeInventoryLines();
    for (std::size_t n = 1; n < lines.size(); ++n)
        cmbInv->AddItem(platform::toUnicode(lines[n]));
    // Selects slot 1 so that chosenSlot is valid before the first preview or redraw.
    cmbInv->setListIndex(0);
}

void frmRenameEquip::SetKitInvNum(std::int32_t slot)
{
    // Save sends this value as the kit's slot; it stays 0 until this is called.
    kitInvNum_ = static_cast<std::int16_t>(slot);
}

void frmRenameEquip::RefreshRenamePreview()
{
    const std::int32_t item = GetPlayerInvItem(MyIndex, chosenSlot());
    // A slot holding no known item blanks the preview instead of indexing Items with it.
    if (!Items.contains(item)) {
        lblItemName->setText(QString());
        return;
    }
    // For example, typing Blaze over an item named Sword shows "Blaze (Sword)".
    lblItemName->setText(txtItemName->Text() + QStringLiteral(" (") + platform::toUnicode(Items[item].Name.trimmed()) +
                         QLatin1Char(')'));
}

void frmRenameEquip::tmrBltItems_Timer()
{
    item_pictures::drawItem(*picLocItem, 4, 4, GetPlayerInvItem(MyIndex, chosenSlot()));
}

void frmRenameEquip::cmdSave_Click()
{
    // The name is trimmed after conversion to the single-byte code page, so the checks below see
    // the bytes that are sent.
    const std::string name(platform::trimBlanks(platform::fromUnicode(txtItemName->Text())));
    // Accepts only bytes 32 to 126; an empty name passes, since all_of on an empty range is true.
    const bool printable = std::all_of(name.begin(), name.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code >= 32 && code <= 126;
    });
    if (!printable) {
        platform::MsgBox(QStringLiteral("Please only use letters and numbers!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::None, QStringLiteral("Velmora"));
        return;
    }
    // Runs only on printable names; each failed check shows a message and keeps the dialog open
    // for another try.
    if (HasForbiddenWord(name)) {
        platform::MsgBox(QStringLiteral("That name contains inappropriate language!"), platform::MsgButtons::OkOnly,
                         platform::MsgIcon::None, QStringLiteral("Velmora"));
        return;
    }
    SendNameEquipment(kitInvNum_, chosenSlot(), name);
    platform::unloadForm(this);
}

void frmRenameEquip::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
