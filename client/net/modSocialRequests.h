#pragma once
// The requests of the social windows and chat commands: parties, player trade, guilds with their bank and
// shop, mail, and three staff requests (wiping the ban list, the own location, a tile's information).
// Each sender frames its message and hands it to TransmitMessage; a request made while the socket is closed
// is dropped there, and one whose text holds the separator or the terminator is not sent at all. The
// callers decide, confirm and check; the senders check nothing.
//
// Positions: inventory slots, guild bank slots and guild shop offers count from 1; mail messages are their
// 0-based position in the mailbox list. Guild rank lists: 0 trainee, 1 member, 2 commander, 3 general.
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The guild name and acronym the guild creation window fills before it calls SendCreateGuild.
extern std::string ProposedGuildName;
extern std::string ProposedGuildAcronym;

// Party. The name travels as given.
void SendPartyInvite(std::string_view name);
void SendJoinParty();
void SendLeaveParty();

// Party: the leader removes player `player` (a player number).
void SendPartyKick(std::int32_t player); // "partykick"

// Player trade. "traderesponse" answers a trade proposed by another player; "canceltrade" ends the one open.
void SendTradeAnswer(bool accept);
void SendCancelTrade();
void SendTradeOffer(std::int32_t slot, std::int32_t amount);
void SendTradeReady(std::uint8_t ready);
void SendRequestOnlineList();

// Guild. Names and the message of the day are sent trimmed.
// "createnewguild", enciphered: the number the creation offer carried, then ProposedGuildName and
// ProposedGuildAcronym as stored.
void SendCreateGuild(std::int32_t number);
void SendQuitGuild(std::string_view newFounder, std::uint8_t disband);
void SendGuildMotd(std::string_view motd);
void SendGuildInvite(std::string_view name);
void SendJoinGuild(std::uint8_t answer);
// The rank list travels first, then the position in it.
void SendRemoveGuildMember(std::uint8_t position, std::int16_t rankList);
void SendPromoteGuildMember(std::uint8_t position, std::int16_t rankList);
void SendDemoteGuildMember(std::uint8_t position, std::int16_t rankList);
void SendMemberChangeMotd(std::uint8_t position, std::uint8_t allowed);
// "guildmembertax": the seat holder's name (trimmed) and the tax in percent, written with "." and at most 15
// significant digits, so 0.3 goes out as "0.3".
void SendGuildMemberTax(std::string_view name, double tax);
void SendGuildStoreItem(std::int32_t slot, std::int32_t amount);
void SendGuildTakeItem(std::int32_t bankSlot, std::int32_t amount);
void SendGuildSellItem(std::int16_t slot, std::int32_t amount, std::int32_t price);
void SendGuildShopRemoveItem(std::int16_t offer);
void SendGuildBuyItem(std::int16_t offer);

// Mail. The three texts travel as typed.
void SendMailboxMessage(std::string_view recipient, std::string_view subject, std::string_view text, std::int16_t slot,
                        std::int32_t amount);
void SendDeleteMailboxMessage(std::uint8_t position, std::uint8_t takeItemFirst);
void SendBlockMailSender(std::uint8_t position);
void SendDeleteAllMail();
void SendReadMailboxMessage(std::uint8_t position);
void SendTakeMailboxItem(std::uint8_t position);

// Duels: the answer to a challenge ("duelans"), and in a duel a draw offered or withdrawn or the duel forfeited
// ("duel").
void SendDuelAnswer(bool accept);
void SendDuelEnd(bool forfeit);

// The bank: deposit from an inventory slot, withdraw from a bank slot.
void SendBankDeposit(std::int32_t slot, std::int32_t amount);  // "bankdep"
void SendBankWithdraw(std::int32_t slot, std::int32_t amount); // "bankwdrl"

// The market: an offer of an inventory slot at a price (a counted item with the amount too), and buying or
// withdrawing a listing by its index and id.
void SendMarketOffer(std::int32_t slot, std::int32_t price);                      // "mkt_sell"
void SendMarketOffer(std::int32_t slot, std::int32_t price, std::int32_t amount); // "mkt_sell"
void SendMarketBuy(std::int32_t index, std::string_view id);                      // "mkt_buy"
void SendMarketWithdraw(std::int32_t index, std::string_view id);                 // "mkt_withdrl"

// A shop: one of its offers, repairing everything, leaving it; the guild shop of the map's guild.
void SendShopTrade(std::int32_t offer); // "traderequest"
void SendRepairAll();                   // "fixall"
void SendCloseShop();                   // "closeshop"
void SendRequestGuildShop();            // "shopguildbuy"

// Mail: unblocking a sender by name, and the blocked list (with the revision of the copy kept).
void SendUnblockMailSender(std::string_view name);     // "mboxunblksndr"
void SendRequestMailBlockList(std::int32_t revision);  // "vwmbxbl"

// The who-is-online window: the ignore list and a player's information; the pick among matching names.
void SendRequestIgnoreList();                                  // "ignlst2"
void SendRequestPlayerInfo(std::string_view name);             // "playerinforequest"
void SendChooseMatchingName(std::int32_t position, std::string_view name); // "namesel", position 1..6

// Staff, enciphered.
void SendBanDestroy();
void SendRequestLocation();
void SendRequestTileInfo(std::int16_t x, std::int16_t y);

} // namespace velmora
