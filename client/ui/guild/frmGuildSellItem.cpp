/*
 * Builds the guild shop's sell dialog: a drop-down of the own inventory lines, an amount box with
 * its "/held" label, and a price box. Form_Load fills the drop-down through FillGuildSellItemList
 * and then runs the selection handler, which shows the amount row only for items counted by
 * amount. Ok reads both boxes through digitsValue, then sends the slot, amount and price and
 * closes, or shows a message and stays open.
 */
#include "client/ui/guild/frmGuildSellItem.h"

#include "client/net/modSocialRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "client/ui/guild/GuildLooks.h"
#include "client/ui/guild/modGuild.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

#include <optional>

namespace velmora {

namespace {

// A whole number of digits within the signed 32-bit range; nothing for an empty box or a larger number.
std::optional<std::int32_t> digitsValue(const QString& text)
{
    // An empty box is invalid rather than zero.
    if (text.isEmpty())
        return std::nullopt;
    std::int64_t v = 0;
    for (QChar c : text) {
        if (!c.isDigit())
            return std::nullopt;
        // The limit is checked after every digit, so "2147483648" is refused at its last digit and
        // a long run of digits stops before the 64-bit sum could grow further.
        v = v * 10 + c.digitValue();
        if (v > 2147483647)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(v);
}

void digitsOnly(platform::TextBox* box)
{
    // The filter's return value replaces the pressed key, because keyAscii is written through the
    // reference.
    box->onKeyPress = [](int& keyAscii) { keyAscii = FilterDigitKey(static_cast<std::int16_t>(keyAscii)); };
}

} // namespace

frmGuildSellItem::frmGuildSellItem()
{
    namespace build = platform::build;
    build::window(this, "frmGuildSellItem", QStringLiteral("Velmora (Guild Shop - Sell Item)"), 5160, 2160,
                  platform::designFont("Arial", 12));
    build::clickLabel(this, "Label3", QStringLiteral("Item:"), {120, 180, 1200, 285}, guild_look::captionLook());
    cmbItemGive = build::dropDown(this, "cmbItemGive", {1440, 120, 3600, 375});
    lblAmmount = build::clickLabel(this, "lblAmmount", QStringLiteral("Ammount:"), {120, 660, 1200, 285},
                                   guild_look::captionLook());
    txtItemGiveValue = build::textBox(this, "txtItemGiveValue", {1440, 600, 1800, 345}, {.text = QStringLiteral("1")});
    lblOutOf =
        build::clickLabel(this, "lblOutOf", QStringLiteral("/0"), {3300, 660, 1740, 285}, guild_look::captionLook());
    build::clickLabel(this, "Label6", QStringLiteral("Value in gold:"), {120, 1140, 1320, 285},
                      guild_look::captionLook());
    txtItemGetValue = build::textBox(this, "txtItemGetValue", {1440, 1080, 1800, 345}, {.text = QStringLiteral("1")});
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {1440, 1620, 1695, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {3300, 1620, 1695, 405});
    digitsOnly(txtItemGiveValue);
    digitsOnly(txtItemGetValue);
    cmbItemGive->onClick = [this] { cmbItemGive_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmGuildSellItem::Form_Load()
{
    FillGuildSellItemList();
    cmbItemGive_Click();
}

void frmGuildSellItem::cmbItemGive_Click()
{
    // Drop-down row 0 is inventory slot 1, since ownInventoryLines writes one line per slot
    // starting at slot 1.
    const std::int32_t slot = cmbItemGive->ListIndex() + 1;
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    // Item 0 is an empty slot and counts as not counted, which hides the amount row.
    const bool counted = item != 0 && ItemCountsByAmount(item);
    // When the row is hidden, lblOutOf keeps its old text.
    if (counted)
        lblOutOf->setText(QStringLiteral("/") + QString::number(GetPlayerInvValue(MyIndex, slot)));
    lblAmmount->setVisible(counted);
    txtItemGiveValue->setVisible(counted);
    lblOutOf->setVisible(counted);
}

void frmGuildSellItem::cmdOk_Click()
{
    // Slot and item are read again from the current selection, so the counted check below uses the
    // inventory as it stands at Ok.
    const std::int32_t slot = cmbItemGive->ListIndex() + 1;
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    // A single item is sold one at a time, whatever the hidden amount box still holds.
    const std::optional<std::int32_t> amount =
        ItemCountsByAmount(item) ? digitsValue(txtItemGiveValue->Text()) : std::optional<std::int32_t>(1);
    const std::optional<std::int32_t> price = digitsValue(txtItemGetValue->Text());
    if (!amount || !price) {
        platform::MsgBox(QStringLiteral("Invalid value!"), platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation,
                         QStringLiteral("Velmora"));
        return;
    }
    // The slot is narrowed to 16 bits; amount and price go as 32-bit values that digitsValue has
    // already range-checked.
    SendGuildSellItem(static_cast<std::int16_t>(slot), *amount, *price);
    platform::unloadForm(this);
}

void frmGuildSellItem::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
