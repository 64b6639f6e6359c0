/*
 * Reads the shop messages and applies them to the trade window and the shop records. For "0u",
 * ReadShopOffers walks the variable-length offer list with readSide. HandleShopWindow then keeps
 * only offers with items whose level range covers the player's level, and fillSide writes each one
 * into a row of frmTrade2. "0p" overwrites a shop record's summary fields, while "0q" reads a
 * whole shop at fixed field positions, keeps the stored revision and opens the shop editor.
 */
#include "client/incoming/ShopMessages.h"

#include "client/editors/content/frmShopEditor.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/game/modSessionUtilities.h"
#include "client/ui/social/frmTrade2.h"

namespace velmora {

namespace {

// One side's first `count` slots from field p on; returns the field after them.
std::size_t readSide(const IncomingFields& f, std::size_t p, int count, std::array<std::int32_t, 3>& items,
                     std::array<std::int32_t, 3>& values)
{
    // Each slot is an item field, followed by an amount field only when that item counts by
    // amount, so the width of a side varies. Slots past the third are read to advance p but are
    // not kept. For example, two slots where only the first counts by amount take fields p..p+2,
    // and p+3 is returned.
    for (int k = 0; k < count; ++k) {
        const std::int32_t item = f.int32(p++);
        if (k < 3)
            items[std::size_t(k)] = item;
        if (ItemCountsByAmount(item)) {
            const std::int32_t value = f.int32(p++);
            if (k < 3)
                values[std::size_t(k)] = value;
        }
    }
    return p;
}

// Fills one side of a row as "0u" does: all slots emptied when the side has nothing, else the amount before the
// item; an item outside 1..2000 leaves its slot as it was.
template <typename SetValue, typename SetItem>
void fillSide(const std::array<std::int32_t, 3>& items, const std::array<std::int32_t, 3>& values, SetValue setValue,
              SetItem setItem)
{
    // Any item above 0 counts here, even one not found in Items, so such a side is not emptied;
    // only that item's slot is skipped.
    bool any = false;
    for (std::int32_t item : items)
        any |= item > 0;
    for (int k = 1; k <= 3; ++k) {
        const std::int32_t item = items[std::size_t(k - 1)];
        if (!any) {
            setItem(k, 0);
        } else if (Items.contains(item)) {
            if (ItemCountsByAmount(item))
                setValue(k, values[std::size_t(k - 1)]);
            setItem(k, item);
        }
    }
}

} // namespace

std::vector<ShopOfferRead> ReadShopOffers(const IncomingFields& f)
{
    const std::uint8_t count = f.byte(3);
    std::vector<ShopOfferRead> offers;
    // Each offer is laid out as: give count, get count, the give slots, the get slots, the low
    // level, and the high level only when the offer has items and the low level is not -1. Both
    // counts are checked against 0..3.
    std::size_t p = 4;
    for (int i = 1; i <= count; ++i) {
        ShopOfferRead offer;
        offer.number = static_cast<std::uint8_t>(i);
        const std::uint8_t gives = f.byte(p, 0, 3);
        const std::uint8_t gets = f.byte(p + 1, 0, 3);
        p = readSide(f, p + 2, gives, offer.giveItems, offer.giveValues);
        p = readSide(f, p, gets, offer.getItems, offer.getValues);
        for (std::size_t k = 0; k < 3; ++k)
            offer.hasItems |= offer.giveItems[k] > 0 || offer.getItems[k] > 0;
        // The low level is read even for an offer without items, whose limits then stay 0. For
        // example, low 5 with high 0 gives 5 up to the default limit, and low -1 gives -1 up to
        // the default with no high field read.
        const std::int32_t low = f.int32(p++);
        if (offer.hasItems) {
            if (low == -1) {
                offer.minLevel = -1;
                offer.maxLevel = GetDefaultLevelLimit();
            } else {
                offer.minLevel = low;
                const std::int32_t high = f.int32(p++);
                offer.maxLevel = high == 0 ? GetDefaultLevelLimit() : high;
            }
        }
        offers.push_back(offer);
    }
    return offers;
}

void HandleShopWindow(const IncomingFields& f)
{
    f.int32(1); // the shop's number: not used
    const bool repairs = f.number(2) == 1;
    const std::vector<ShopOfferRead> offers = ReadShopOffers(f);
    const std::int32_t level = GetPlayerLevel(MyIndex);
    std::vector<const ShopOfferRead*> shown;
    for (const ShopOfferRead& offer : offers)
        if (offer.hasItems && offer.minLevel <= level && offer.maxLevel >= level)
            shown.push_back(&offer);
    if (shown.size() > std::size_t(frmTrade2::kMaxRows))
        DropMessage(f, "more than 8 offers to show");

    auto& w = platform::forms::get<frmTrade2>();
    // A shop sent while the window is open starts again from the single first row.
    w.ResetRows();
    w.picRepair->setVisible(repairs);
    w.picRepairAll->setVisible(repairs);
    for (std::size_t r = 0; r < shown.size(); ++r) {
        // The first shown offer goes into the window's row 0; each later one gets a newly added
        // row.
        ctrlShopTrade* row = r == 0 ? w.row(0) : w.AddRow();
        const ShopOfferRead& offer = *shown[r];
        row->show();
        fillSide(offer.giveItems, offer.giveValues, [row](int k, std::int32_t v) { row->SetGiveValue(k, v); },
                 [row](int k, std::int32_t item) { row->SetGiveItem(k, item); });
        fillSide(offer.getItems, offer.getValues, [row](int k, std::int32_t v) { row->SetGetValue(k, v); },
                 [row](int k, std::int32_t item) { row->SetGetItem(k, item); });
        // Keeps the offer's place in the message, which differs from the row index when earlier
        // offers were filtered out.
        w.ShopRowTrade[r] = offer.number;
    }
    w.tradeCount = static_cast<std::uint8_t>(shown.size());
    // With no offer to show and no repairs, the main window's trade button is enabled again and a
    // hidden window is unloaded without being shown. With repairs, the window is still shown for
    // its repair buttons.
    if (shown.empty()) {
        w.picTrade->hide();
        if (!repairs) {
            platform::forms::get<frmMainVelmora>().picTrade->setEnabled(true);
            if (!w.isVisible())
                platform::forms::unload<frmTrade2>();
            return;
        }
    } else {
        w.SelectTrade(0);
        w.picTrade->show();
    }
    if (!w.isVisible())
        w.showModal();
}

void HandleShopSummary(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, ShopCount);
    const std::int32_t revision = f.int32(2);
    const std::string& name = f.text(3);
    const std::string& join = f.text(4);
    const std::string& leave = f.text(5);
    ShopRecord& shop = Shops[n];
    shop.Revision = revision;
    shop.Name = name;
    shop.JoinSay = join;
    shop.LeaveSay = leave;
}

void HandleShopForEditing(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, ShopCount);
    ShopRecord read;
    read.Name = f.text(2);
    read.JoinSay = f.text(3);
    read.LeaveSay = f.text(4);
    read.RepairsItems = f.byte(5);
    for (int t = 1; t <= 8; ++t) {
        ShopTradeSlot& offer = read.Trade[t];
        // Each trade takes 16 fields from field 6 on: four per slot (give item, give value, get
        // item, get value), then min level, max level, pay kind and price. For example, trade 2's
        // slot 3 has its give item at 6 + 16 + 8 = 30, and trade 2's min level is at 18 + 16 = 34.
        const std::size_t base = 16 * std::size_t(t - 1);
        for (int k = 1; k <= 3; ++k) {
            const std::size_t at = base + 4 * std::size_t(k - 1);
            offer.GiveItem[k] = f.int32(6 + at);
            offer.GiveValue[k] = f.int32(7 + at);
            offer.GetItem[k] = f.int32(8 + at);
            offer.GetValue[k] = f.int32(9 + at);
        }
        offer.MinLevel = f.int32(18 + base);
        offer.MaxPlayerLevel = f.int32(19 + base);
        offer.PayKind = f.byte(20 + base);
        offer.Price = f.number(21 + base);
    }
    read.Revision = Shops[n].Revision; // the editor's copy keeps the stamp
    Shops[n] = read;
    OpenShopEditor(static_cast<std::int16_t>(n));
}

} // namespace velmora
