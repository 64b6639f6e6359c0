/*
 * Keeps the session's market listings: the table starts as one entry, ResetMarketListings restores
 * that, and StoreMarketListing grows it only for indexes 0..MarketListingCap.
 */
#include "client/records/MarketRecords.h"

#include "platform/sys/StateReset.h"

namespace velmora {

Table<MarketListing, 0> MarketListings = [] {
    Table<MarketListing, 0> t;
    t.resetToOne();
    return t;
}();
VELMORA_STATE_RESET(marketRecords, MarketListings);

void ResetMarketListings()
{
    MarketListings.resetToOne();
}

bool StoreMarketListing(std::int32_t index, const MarketListing& listing)
{
    if (index < 0 || !MarketListings.growTo(index, MarketListingCap))
        return false;
    MarketListings[index] = listing;
    return true;
}

} // namespace velmora
