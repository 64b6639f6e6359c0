#pragma once
// Party and dice messages: the own party's member list ("8i"), a member's map ("8j"), leaving the party ("8k"),
// an item offered to the party's dice roll ("8n") and the end of a roll ("8o").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandlePartyList(const IncomingFields& f);     // "8i"
void HandlePartyLocation(const IncomingFields& f); // "8j"
void HandlePartyLeft(const IncomingFields& f);     // "8k"
void HandleDiceRollOffer(const IncomingFields& f); // "8n"
void HandleDiceRollEnded(const IncomingFields& f); // "8o"

} // namespace velmora
