#pragma once
// The NPC conversation the server leads: the NPC talked to ("3n"), a message to show or to ask for ("3o"), a
// message's text ("5v"), the message the chosen answer leads to ("5y") and the end ("6i"). The client keeps a
// copy of each message text it was sent, stamped with its revision, and asks only for what it lacks.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleConversationPartner(const IncomingFields& f); // "3n"
void HandleConversationShow(const IncomingFields& f);    // "3o"
void HandleConversationText(const IncomingFields& f);    // "5v"
void HandleConversationNext(const IncomingFields& f);    // "5y"
void HandleConversationEnd(const IncomingFields& f);     // "6i"

} // namespace velmora
