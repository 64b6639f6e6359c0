#pragma once
// Shop messages: the shop window's offers ("0u"), a shop's summary ("0p") and a whole shop for the shop editor
// ("0q", stored here).
#include "client/codec/IncomingFields.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmora {

// One offer of "0u" as read: its items (0 empty) and amounts, and its level limits.
struct ShopOfferRead {
    std::array<std::int32_t, 3> giveItems{};
    std::array<std::int32_t, 3> giveValues{};
    std::array<std::int32_t, 3> getItems{};
    std::array<std::int32_t, 3> getValues{};
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0; // after the default limit was applied
    bool hasItems = false;
    std::uint8_t number = 0; // 1.. its place in the message
};

// The offers of a "0u" from field 4 on (count in field 3); the default limit stands in for a missing or 0 maximum.
std::vector<ShopOfferRead> ReadShopOffers(const IncomingFields& f);

void HandleShopWindow(const IncomingFields& f);  // "0u"
void HandleShopSummary(const IncomingFields& f); // "0p"
void HandleShopForEditing(const IncomingFields& f); // "0q"

} // namespace velmora
