#pragma once
// The global market's offers as the server told them: one entry per listing index, filled only by the server's
// listing messages and shown by the market window. The table starts each session as the single empty entry 0
// and only grows; an entry stays until the server overwrites it.
#include "client/records/RecordTable.h"

#include <cstdint>
#include <string>

namespace velmora {

struct MarketListing {
    std::string Id;   // the server's identifier, only compared and sent back
    std::string Date; // as received
    std::int32_t Item = 0; // an offer only while 1..2000
    std::int32_t Value = 0;
    std::int32_t Dur = 0;
    std::int32_t Price = 0; // in gold
    std::string Seller;
    friend bool operator==(const MarketListing&, const MarketListing&) = default;
};

// Listing indexes run 0..32,767: the market window keeps them in 16-bit row tables.
inline constexpr int MarketListingCap = 32767;

extern Table<MarketListing, 0> MarketListings;

// The single empty entry 0 (the start of a session).
void ResetMarketListings();
// Stores a listing at `index`, growing the table to it; false (nothing stored) outside 0..MarketListingCap.
bool StoreMarketListing(std::int32_t index, const MarketListing& listing);

} // namespace velmora
