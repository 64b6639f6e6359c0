/*
 * Frames each social request with SendPlain or SendEnciphered from its arguments alone. The only
 * state kept is the proposed guild name and acronym: they are set elsewhere and read only by
 * SendCreateGuild, so they must be filled before that call. Guild names, founders and the guild
 * message of the day go through trimBlanks. Party names, mail texts, market ids and the proposed
 * name and acronym are sent untrimmed. Nothing here checks a range or an access level.
 */
#include "client/net/modSocialRequests.h"

#include "client/net/SendRequest.h"
#include "client/records/FixedText.h"
#include "platform/sys/StateReset.h"

#include <QString>

namespace velmora {

// Registered with VELMORA_STATE_RESET together with the acronym.
std::string ProposedGuildName;
std::string ProposedGuildAcronym;
VELMORA_STATE_RESET(modSocialRequests, ProposedGuildName, ProposedGuildAcronym);

// clang-format off
void SendPartyInvite(std::string_view name) { SendPlain("PARTY", {name}); }
void SendJoinParty() { SendPlain("JOINPARTY"); }
void SendLeaveParty() { SendPlain("LEAVEPARTY"); }
void SendTradeAnswer(bool accept) { SendPlain("traderesponse", {accept}); }
void SendTradeOffer(std::int32_t slot, std::int32_t amount) { SendPlain("tradeoffer", {slot, amount}); }
void SendTradeReady(std::uint8_t ready) { SendPlain("tradeready", {ready}); }
void SendRequestOnlineList() { SendPlain("requestonlinelist"); }
// clang-format on

void SendCreateGuild(std::int32_t number)
{
    // The number comes first, then the stored name and acronym; the whole message is enciphered.
    SendEnciphered("createnewguild", {number, ProposedGuildName, ProposedGuildAcronym});
}

void SendQuitGuild(std::string_view newFounder, std::uint8_t disband)
{
    // Only the name is trimmed; disband is passed as given.
    SendPlain("quitguild", {trimBlanks(newFounder), disband});
}

// clang-format off
void SendGuildMotd(std::string_view motd) { SendPlain("newguildmotd", {trimBlanks(motd)}); }
void SendGuildInvite(std::string_view name) { SendPlain("inviteplayerguild", {trimBlanks(name)}); }
void SendJoinGuild(std::uint8_t answer) { SendPlain("joinguild", {answer}); }
// clang-format on

void SendRemoveGuildMember(std::uint8_t position, std::int16_t rankList)
{
    // The parameters come in the opposite order from the wire, so SendRemoveGuildMember(4, 2)
    // sends 2, then 4. Promote and demote below do the same.
    SendPlain("removeguildmember", {rankList, position});
}

void SendPromoteGuildMember(std::uint8_t position, std::int16_t rankList)
{
    SendPlain("promoteguild", {rankList, position});
}

void SendDemoteGuildMember(std::uint8_t position, std::int16_t rankList)
{
    SendPlain("demoteguild", {rankList, position});
}

void SendMemberChangeMotd(std::uint8_t position, std::uint8_t allowed)
{
    // This one has no rank list: the position goes first and the flag second.
    SendPlain("memberchangemotd", {position, allowed});
}

void SendGuildMemberTax(std::string_view name, double tax)
{
    // QString::number ignores the locale, so the decimal point is always "."; for example 12.5
    // gives "12.5" and 1e20 gives "1e+20".
    const std::string text = QString::number(tax, 'g', 15).toStdString();
    // The text is kept in a named local so the string_view stays valid for the whole SendPlain
    // call.
    SendPlain("guildmembertax", {trimBlanks(name), std::string_view(text)});
}

// clang-format off
void SendGuildStoreItem(std::int32_t slot, std::int32_t amount) { SendPlain("guildstoreitem", {slot, amount}); }
void SendGuildTakeItem(std::int32_t bankSlot, std::int32_t amount) { SendPlain("guildtakeitem", {bankSlot, amount}); }
// clang-format on

void SendGuildSellItem(std::int16_t slot, std::int32_t amount, std::int32_t price)
{
    SendPlain("guildsellitem", {slot, amount, price});
}

// clang-format off
void SendGuildShopRemoveItem(std::int16_t offer) { SendPlain("guildshopremoveitem", {offer}); }
void SendGuildBuyItem(std::int16_t offer) { SendPlain("guildbuyitem", {offer}); }
// clang-format on

void SendMailboxMessage(std::string_view recipient, std::string_view subject, std::string_view text, std::int16_t slot,
                        std::int32_t amount)
{
    // The three texts go untrimmed, followed by the attached slot and amount.
    SendPlain("sendmboxmsg", {recipient, subject, text, slot, amount});
}

void SendDeleteMailboxMessage(std::uint8_t position, std::uint8_t takeItemFirst)
{
    // takeItemFirst is passed as given, with no check.
    SendPlain("delmboxmsg", {position, takeItemFirst});
}

// clang-format off
void SendBlockMailSender(std::uint8_t position) { SendPlain("mboxblksndr", {position}); }
void SendDeleteAllMail() { SendPlain("delallmbox"); }
void SendReadMailboxMessage(std::uint8_t position) { SendPlain("readmboxmsg", {position}); }
void SendTakeMailboxItem(std::uint8_t position) { SendPlain("tkitmmb", {position}); }
// The three staff requests here are enciphered, unlike the rest of this file.
void SendBanDestroy() { SendEnciphered("BANDESTROY"); }
void SendRequestLocation() { SendEnciphered("REQUESTLOCATION"); }
void SendRequestTileInfo(std::int16_t x, std::int16_t y) { SendEnciphered("REQUESTTILEINFO", {x, y}); }

void SendPartyKick(std::int32_t player) { SendPlain("partykick", {player}); }
void SendCancelTrade() { SendPlain("canceltrade"); }
void SendDuelAnswer(bool accept) { SendPlain("duelans", {accept}); }
void SendDuelEnd(bool forfeit) { SendPlain("duel", {forfeit}); }
void SendBankDeposit(std::int32_t slot, std::int32_t amount) { SendPlain("bankdep", {slot, amount}); }
void SendBankWithdraw(std::int32_t slot, std::int32_t amount) { SendPlain("bankwdrl", {slot, amount}); }
void SendMarketOffer(std::int32_t slot, std::int32_t price) { SendPlain("mkt_sell", {slot, price}); }
// The three-field form adds the amount after slot and price; both forms use the same message name.
void SendMarketOffer(std::int32_t slot, std::int32_t price, std::int32_t amount) { SendPlain("mkt_sell", {slot, price, amount}); }
// The index goes first and the listing id second, the same as in mkt_withdrl.
void SendMarketBuy(std::int32_t index, std::string_view id) { SendPlain("mkt_buy", {index, id}); }
void SendMarketWithdraw(std::int32_t index, std::string_view id) { SendPlain("mkt_withdrl", {index, id}); }
void SendShopTrade(std::int32_t offer) { SendPlain("traderequest", {offer}); }
void SendRepairAll() { SendPlain("fixall"); }
void SendCloseShop() { SendPlain("closeshop"); }
void SendRequestGuildShop() { SendPlain("shopguildbuy"); }
void SendUnblockMailSender(std::string_view name) { SendPlain("mboxunblksndr", {name}); }
// The caller's revision goes unchanged.
void SendRequestMailBlockList(std::int32_t revision) { SendPlain("vwmbxbl", {revision}); }
void SendRequestIgnoreList() { SendPlain("ignlst2"); }
void SendRequestPlayerInfo(std::string_view name) { SendPlain("playerinforequest", {name}); }
// The position goes before the name.
void SendChooseMatchingName(std::int32_t position, std::string_view name) { SendPlain("namesel", {position, name}); }
// clang-format on

} // namespace velmora
