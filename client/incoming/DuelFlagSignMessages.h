#pragma once
// Duels, flags, signs and web links: a duel challenge ("4v"), the own duel's start and end ("4x"), two players'
// duel marks ("5e"), a capture-the-flag flag taken ("5c"), a sign's text ("5a") and a web page the server
// offers to open ("4z").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleDuelChallenge(const IncomingFields& f);    // "4v"
void HandleOwnDuel(const IncomingFields& f);          // "4x"
void HandleDuelMarks(const IncomingFields& f);        // "5e"
void HandleFlagTakenMessage(const IncomingFields& f); // "5c"
void HandleSignText(const IncomingFields& f);         // "5a"
void HandleWebLink(const IncomingFields& f);          // "4z"

} // namespace velmora
