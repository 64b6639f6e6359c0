#pragma once
// Quest messages: a quest's whole definition with its progress steps ("6b"), one slot of the own quest log
// ("6c") and the kill counter of a slot ("6u"). The quest panel shows the changes while it is open.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleQuestDefinition(const IncomingFields& f); // "6b"
void HandleQuestSlot(const IncomingFields& f);       // "6c"
void HandleQuestCounter(const IncomingFields& f);    // "6u"

} // namespace velmora
