#pragma once
// Bank messages: the whole own bank, which opens the bank window ("8a"), one bank slot ("8b"), and the
// inventory of an inspected player for the staff's player-information window ("2t").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleWholeBank(const IncomingFields& f);        // "8a"
void HandleBankSlot(const IncomingFields& f);         // "8b"
void HandleInspectedInventory(const IncomingFields& f); // "2t"

} // namespace velmora
