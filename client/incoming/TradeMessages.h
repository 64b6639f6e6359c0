#pragma once
// Player trade messages: the request ("1y"), the opening of the trade window ("1z", "2a"), its end ("2b"), an
// offer of either side ("2c"), a ready mark ("2d") and a trade chat line ("2e").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleTradeRequest(const IncomingFields& f);     // "1y"
void HandleTradeStarted(const IncomingFields& f);     // "1z"
void HandleTradeWithPartner(const IncomingFields& f); // "2a"
void HandleTradeEnded(const IncomingFields& f);       // "2b"
void HandleTradeOffer(const IncomingFields& f);       // "2c"
void HandleTradeReady(const IncomingFields& f);       // "2d"
void HandleTradeChatLine(const IncomingFields& f);    // "2e"

} // namespace velmora
