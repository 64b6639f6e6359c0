#pragma once
// Guild messages: the own guild (name, roster, seats, bank, sale offers, message of the day, level and
// experience, leaving), the list of all guilds, a player's guild tag, invitations and creation offers, and the
// guild shop being browsed. The guild windows show the changes while they are open. A message naming a seat,
// slot or guild outside its table is dropped whole.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleGuildCreateOffer(const IncomingFields& f);   // "1c"
void HandleGuildName(const IncomingFields& f);          // "1d"
void HandleGuildRoster(const IncomingFields& f);        // "1e"
void HandleGuildBank(const IncomingFields& f);          // "1f"
void HandleGuildSaleOffers(const IncomingFields& f);    // "1g"
void HandleGuildMotd(const IncomingFields& f);          // "1h"
void HandleGuildMotdChanged(const IncomingFields& f);   // "1i"
void HandleGuildLeft(const IncomingFields& f);          // "1j"
void HandleGuildInvitation(const IncomingFields& f);    // "1k"
void HandlePlayerGuild(const IncomingFields& f);        // "1l"
void HandleGuildBankSlot(const IncomingFields& f);      // "1m"
void HandleGuildSaleOffer(const IncomingFields& f);     // "1n"
void HandleGuildList(const IncomingFields& f);          // "1p"
void HandleGuildListEntry(const IncomingFields& f);     // "1q"
void HandleGuildMotdRight(const IncomingFields& f);     // "1r"
void HandleGuildShop(const IncomingFields& f);          // "1s"
void HandleGuildShopOffer(const IncomingFields& f);     // "1t"
void HandleGuildFounderSeat(const IncomingFields& f);   // "3e"
void HandleGuildSeat(const IncomingFields& f);          // "3f"
void HandleGuildTraineeSeat(const IncomingFields& f);   // "3g"
void HandleGuildLevel(const IncomingFields& f);         // "3h"

} // namespace velmora
