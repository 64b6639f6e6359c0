#pragma once
// Spell messages: a spell's summary ("0s") and its whole definition for the editor ("0t"), the own spell slots
// silently ("0v") or into the spell panel, which then shows ("0w"), one slot ("0x") and one function-key binding
// with the marks it moves in the panel ("2m").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleSpellSummary(const IncomingFields& f);    // "0s"
void HandleSpellDefinition(const IncomingFields& f); // "0t"
void HandleSpellSlots(const IncomingFields& f);      // "0v"
void HandleSpellPanel(const IncomingFields& f);      // "0w"
void HandleSpellSlot(const IncomingFields& f);       // "0x"
void HandleHotkeyBinding(const IncomingFields& f);   // "2m"

} // namespace velmora
