/*
 * Handlers for the market window: two messages store a listing through storeListing, and one of
 * them also adds it to the shown list. Other messages open the window, reload its list, show a
 * status text or mark an own inventory slot. Messages that touch the window leave it alone when it
 * is not shown. The exception is the open message, which clears, shows and reloads the window in
 * that order.
 */
#include "client/incoming/MarketMessages.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/MarketRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/social/frmMarket.h"

namespace velmora {

namespace {

// Fields 1..8: the listing index (0..32,767) and the listing; stored, its index returned.
std::int32_t storeListing(const IncomingFields& f)
{
    // The listing index may be 0, unlike the 1-based slot indexes elsewhere.
    const std::int32_t index = f.index(1, 0, MarketListingCap);
    MarketListing l;
    l.Id = f.text(2);
    l.Date = f.text(3);
    l.Item = f.int32(4);
    l.Value = f.int32(5);
    l.Dur = f.int32(6);
    l.Price = f.int32(7);
    l.Seller = f.text(8);
    StoreMarketListing(index, l);
    return index;
}

} // namespace

void HandleMarketListing(const IncomingFields& f)
{
    storeListing(f);
}

void HandleMarketListingShown(const IncomingFields& f)
{
    const std::int32_t index = storeListing(f);
    // The listing is stored whether or not the window is shown. The IsOnList check keeps a
    // repeated index from being added to the list twice.
    if (MarketWindowShown() && !platform::forms::get<frmMarket>().IsOnList(index))
        platform::forms::get<frmMarket>().AddItemtoList(index);
}

void HandleMarketOpen(const IncomingFields&)
{
    auto& market = platform::forms::get<frmMarket>();
    market.ClearItemList();
    market.showModeless();
    market.ReloadItemList();
}

void HandleMarketRefresh(const IncomingFields&)
{
    if (MarketWindowShown())
        platform::forms::get<frmMarket>().ReloadItemList();
}

void HandleMarketStatus(const IncomingFields& f)
{
    const std::string& text = f.text(1);
    if (MarketWindowShown())
        platform::forms::get<frmMarket>().Market_Message(text);
}

void HandleMarketSlotMark(const IncomingFields& f)
{
    // Slot 1..InventorySlotCount of the own player; the marked byte is stored as sent.
    const std::int32_t slot = f.index(1, 1, InventorySlotCount);
    const std::uint8_t marked = f.byte(2);
    OwnPlayer(f).Inv[slot].Marked = marked;
}

} // namespace velmora
