#pragma once
// The server's offer of the tutorial to a character entering the game for the first time: the new-player
// prompt ("6g") and a page of the tutorial ("6h").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleNewPlayerPrompt(const IncomingFields& f); // "6g"
void HandleTutorialPage(const IncomingFields& f);    // "6h"

} // namespace velmora
