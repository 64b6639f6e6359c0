#pragma once
// The staff windows' messages: the player-information window ("2s"), the ban list run ("2w", one "2x" or "2y" per
// ban, "4u" at its end), the admin settings ("3c"), the admin data list ("5d"), an IP tag's notes ("6r"), the NPC
// list ("8f"), the map list's names ("2l"), and the hold-all countdown with the server's clock ("8g", "8h").
//
// Numbers the server names are checked before anything changes: a ban entry outside 0..BanEntryCap, a map outside
// 1..MapCount or a setting outside its field's width drops the message.
#include "client/codec/IncomingFields.h"

#include <ctime>
#include <optional>
#include <string_view>

namespace velmora {

void HandleOpenAdminPlayerInfo(const IncomingFields& f); // "2s"
void HandleBanListStart(const IncomingFields& f);        // "2w"
void HandleBanEntry(const IncomingFields& f);            // "2x"
void HandleBanEntryShort(const IncomingFields& f);       // "2y"
void HandleBanListEnd(const IncomingFields& f);          // "4u"
void HandleAdminSettings(const IncomingFields& f);       // "3c"
void HandleAdminListLine(const IncomingFields& f);       // "5d"
void HandleIpTagReason(const IncomingFields& f);         // "6r"
void HandleNpcListReady(const IncomingFields& f);        // "8f"
void HandleHoldAllCountdown(const IncomingFields& f);    // "8g"
void HandleServerClock(const IncomingFields& f);         // "8h"
void HandleMapListEntry(const IncomingFields& f);        // "2l"

// Seconds by which the client's clock (as "MM/dd/yyyy h:mm:ss AM/PM" local time) is ahead of the server's
// date-time text; nothing when the text cannot be read or the difference does not fit 32 bits.
std::optional<std::int32_t> ClockOffsetFrom(std::string_view serverTime, std::time_t clientNow);

} // namespace velmora
