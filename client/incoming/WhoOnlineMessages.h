#pragma once
// Who is online ("2i" the list, "2j" a player left, "2k" a player came), the top players ("3u"), the players
// matching a partial name ("6m") and the own ignore list ("6s").
#include "client/codec/IncomingFields.h"

namespace velmora {

// Lists sized by the server are refused beyond this many names.
inline constexpr int OnlineListCap = 32767;

void HandleWhoOnline(const IncomingFields& f);
void HandlePlayerLeft(const IncomingFields& f);
void HandlePlayerCame(const IncomingFields& f);
void HandleTopPlayers(const IncomingFields& f);
void HandleNameMatches(const IncomingFields& f);
void HandleIgnoreList(const IncomingFields& f);

} // namespace velmora
