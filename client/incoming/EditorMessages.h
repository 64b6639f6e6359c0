#pragma once
// The content definitions staff edit: items ("0b" category chooser, "0c" summary, "0d" for the item editor),
// NPCs ("0g" index, "0i" summary, "0k" definition, "0h" and "0j" without effect), viruses ("7x" index, "7z"
// name, "7y" for the virus editor), the NPC conversation script ("0l") and the item editor's usage scan ("3a"
// hit, "3b" progress). Every field is read and checked before anything changes; a message naming a number
// outside its table, or short of a field it needs, changes nothing.
#include "client/codec/IncomingFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

void HandleItemCategories(const IncomingFields& f);  // "0b"
void HandleItemSummary(const IncomingFields& f);     // "0c"
void HandleItemForEditing(const IncomingFields& f);  // "0d"
void HandleNpcIndex(const IncomingFields& f);        // "0g"
void HandleNpcSummary(const IncomingFields& f);      // "0i"
void HandleNpcDiscardedNumbers(const IncomingFields& f); // "0j"
void HandleNpcDefinition(const IncomingFields& f);   // "0k"
void HandleVirusIndex(const IncomingFields& f);      // "7x"
void HandleVirusName(const IncomingFields& f);       // "7z"
void HandleVirusForEditing(const IncomingFields& f); // "7y"
void HandleNpcScript(const IncomingFields& f);       // "0l"
void HandleItemScanHit(const IncomingFields& f);     // "3a"
void HandleItemScanProgress(const IncomingFields& f); // "3b"

// A decimal text of any length as "0k" carries the hit points and experience: blanks removed, an optional "-"
// and digits only, leading zeros dropped, empty as "0"; nothing for any other text.
std::optional<std::string> DecimalDigitText(std::string_view field);

} // namespace velmora
