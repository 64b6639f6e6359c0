#pragma once
// Quest messages: the quest list for the editors ("6a"), a quest's whole definition with its progress steps
// ("6b", which opens the quest editor), one slot of the own quest log
// ("6c") and the kill counter of a slot ("6u"). The quest panel shows the changes while it is open.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleQuestDefinition(const IncomingFields& f); // "6b"
void HandleQuestIndex(const IncomingFields& f);      // "6a"
void HandleQuestSlot(const IncomingFields& f);       // "6c"
void HandleQuestCounter(const IncomingFields& f);    // "6u"

} // namespace velmora
