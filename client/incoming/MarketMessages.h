#pragma once
// The global market's messages: listings stored ("4k"), stored and shown ("4r"), the window opened ("4m") and
// rebuilt ("4p"), its status line ("4n") and the market mark of an own inventory slot ("4o").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleMarketListing(const IncomingFields& f);
void HandleMarketListingShown(const IncomingFields& f);
void HandleMarketOpen(const IncomingFields& f);
void HandleMarketRefresh(const IncomingFields& f);
void HandleMarketStatus(const IncomingFields& f);
void HandleMarketSlotMark(const IncomingFields& f);

} // namespace velmora
