/*
 * Builds the strings shown for item slots: the trade window's numbered inventory lines and its two
 * offer panels, and the name and durability labels under the inventory grid. Each function first
 * checks the item number against Items and treats a number the table lacks as no item, so it never
 * reads a record outside the table. ItemCountsByAmount decides everywhere whether an item shows an
 * amount or a wear counter, and ItemWearKind turns an item type into durability or charge. The
 * texts read the own player (MyIndex) and the stored trade offer, and RefreshInventoryItemLabels
 * writes straight into the main game window's labels.
 */
#include "client/ui/game/modItemTexts.h"

#include "client/core/modItemUse.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Ink.h"

#include <QLabel>
#include <cmath>

namespace velmora {

namespace {

// Item type whose value is a count of coins, so it is shown like a counted item even when
// ItemHasAmount says no.
constexpr std::int16_t kItemTypeCurrency = 12;
// Item type whose wear counter is a charge rather than durability, both in the trade offer and in
// the selected-item label.
constexpr std::int16_t kItemTypeMageWeapon = 26;

// Writes a wear counter over its maximum: 45 and 60 give "45/60".
std::string fraction(std::int32_t dur, std::int32_t maximum)
{
    return std::to_string(dur) + "/" + std::to_string(maximum);
}

} // namespace

bool ItemCountsByAmount(std::int32_t item)
{
    // The contains check comes first, so Items[item] is never read for a number outside the table.
    return Items.contains(item) && (ItemHasAmount(item) || Items[item].Type == kItemTypeCurrency);
}

bool IsWornArmourWeaponHelmOrShield(std::int32_t slot)
{
    // Compares only against the own player's four worn slots, so `slot` is always taken as an own
    // inventory slot.
    return slot == GetPlayerArmorSlot(MyIndex) || slot == GetPlayerWeaponSlot(MyIndex) ||
           slot == GetPlayerHelmSlot(MyIndex) || slot == GetPlayerShieldSlot(MyIndex);
}

std::string ItemSlotLine(std::int32_t n, std::int32_t item, std::int32_t amount, bool worn, std::string_view name)
{
    // The number prefix is kept even for no item, so each line stays tied to its slot number.
    std::string line = std::to_string(n) + ": ";
    if (!Items.contains(item))
        return line + "<n/a>";
    line += name;
    // An amount takes precedence over the worn mark: a counted item never shows " (worn)".
    if (ItemCountsByAmount(item))
        line += " (" + std::to_string(amount) + ")";
    else if (worn)
        line += " (worn)";
    return line;
}

TradeOfferTexts TradeOfferText(std::int32_t item, std::int32_t value, std::int32_t dur, std::string_view suffix)
{
    if (!Items.contains(item))
        return {"", "Nothing", ""};
    const ItemRecord& definition = Items[item];
    TradeOfferTexts texts;
    if (ItemCountsByAmount(item)) {
        texts.value = std::to_string(value);
    } else if (definition.Type >= 1 && definition.Type <= 4) {
        texts.dur = "dur " + fraction(dur, definition.Data1);
    } else if (definition.Type == kItemTypeMageWeapon) {
        texts.dur = "chrg " + fraction(dur, definition.Data1);
    }
    const std::string name = definition.Name.trimmed();
    // A suffix "Blessed" on a "Sword" gives the name "Blessed (Sword)".
    texts.name = suffix.empty() ? name : std::string(suffix) + " (" + name + ")";
    return texts;
}

TradeOfferTexts PartnerTradeOfferTexts()
{
    return TradeOfferText(PartnerTradeItem, PartnerTradeValue, PartnerTradeDur, PartnerTradeSuffix);
}

TradeOfferTexts MyTradeOfferTexts()
{
    return TradeOfferText(MyTradeItem, MyTradeValue, MyTradeDur, MyTradeSuffix);
}

std::vector<std::string> TradeInventoryLines()
{
    std::vector<std::string> lines{">nothing<"};
    for (std::int32_t slot = 1; slot <= InventorySlotCount; ++slot) {
        const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
        // The display name is only looked up for an existing item; for any other item ItemSlotLine
        // writes "<n/a>" and never reads the name.
        const std::string name = Items.contains(item) ? GetSlotDisplayName(Players[MyIndex].Inv[slot]) : "";
        lines.push_back(ItemSlotLine(slot, item, GetPlayerInvValue(MyIndex, slot),
                                     IsWornArmourWeaponHelmOrShield(slot), name));
    }
    return lines;
}

WearKind ItemWearKind(std::int16_t type)
{
    // Types 20 and 22 share the durability form with types 1..4.
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 20:
    case 22:
        return WearKind::Durability;
    case kItemTypeMageWeapon:
        return WearKind::Charge;
    default:
        return WearKind::None;
    }
}

std::string DurabilityText(std::int32_t dur, std::int32_t maximum, std::uint8_t percentage)
{
    // A maximum of 0 or less has no share: the percentage form shows the two numbers instead.
    if (percentage == 1 && maximum > 0)
        return platform::formatNumber(std::floor(double(dur) / maximum * 100)) + "%";
    return std::to_string(dur) + "/" + std::to_string(maximum);
}

int DurabilityColour(std::int32_t dur)
{
    // A durability of 19 gives 12 and 20 gives 14.
    return dur >= 20 ? 14 : 12;
}

void RefreshInventoryItemLabels()
{
    auto& g = platform::forms::get<frmMainVelmora>();
    // Slot 0 means no selection; only this branch also hides the hotkey label.
    if (SelectedInvSlot == 0) {
        g.lblItemName->hide();
        g.lblItemDur->hide();
        g.lblInvGMemorize->hide();
        return;
    }
    const std::int32_t item = GetPlayerInvItem(MyIndex, SelectedInvSlot);
    // A number outside the item table is no item either: its record cannot be read.
    if (!Items.contains(item)) {
        g.lblItemDur->hide();
        g.lblItemName->hide();
        return;
    }
    const ItemRecord& definition = Items[item];
    // A counted item shows its amount inside the name label, as in "Arrow 50", and never a wear
    // counter.
    if (ItemCountsByAmount(item)) {
        g.lblItemDur->hide();
        g.lblItemName->setText(platform::toUnicode(definition.Name.trimmed() + " " +
                                                   std::to_string(GetPlayerInvValue(MyIndex, SelectedInvSlot))));
    } else {
        g.lblItemName->setText(
            platform::toUnicode(GetItemDisplayName(item, GetPlayerInvSuffix(MyIndex, SelectedInvSlot))));
    }
    g.lblItemName->show();
    const std::int32_t dur = GetPlayerInvDur(MyIndex, SelectedInvSlot);
    const WearKind wear = ItemWearKind(definition.Type);
    if (wear == WearKind::None) {
        g.lblItemDur->hide();
    } else {
        const char* prefix = wear == WearKind::Charge ? "chrg " : "dur ";
        g.lblItemDur->setText(platform::toUnicode(prefix + fraction(dur, definition.Data1)));
        g.lblItemDur->show();
    }
    // Only the value 1 counts as soulbound and picks the green tint; any other value gives the
    // grey.
    const bool soulbound = GetPlayerInvSoulbound(MyIndex, SelectedInvSlot) == 1;
    platform::setInk(g.lblItemName, platform::steady(platform::colorFromBgr(soulbound ? 0xBEEA6C : 0xC0C0C0)));
}

} // namespace velmora
