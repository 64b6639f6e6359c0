#include "client/net/modSocialRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/records/FixedText.h"
#include "platform/sys/StateReset.h"

#include <QString>

namespace velmora {

std::string ProposedGuildName;
std::string ProposedGuildAcronym;
VELMORA_STATE_RESET(modSocialRequests, ProposedGuildName, ProposedGuildAcronym);

void SendPartyInvite(std::string_view name)
{
    TransmitFramed(PlainMessage("PARTY", {name}));
}

void SendJoinParty()
{
    TransmitFramed(PlainMessage("JOINPARTY"));
}

void SendLeaveParty()
{
    TransmitFramed(PlainMessage("LEAVEPARTY"));
}

void SendTradeAccept()
{
    TransmitFramed(PlainMessage("traderesponse", {1}));
}

void SendTradeDecline()
{
    TransmitFramed(PlainMessage("traderesponse", {0}));
}

void SendTradeOffer(std::int32_t slot, std::int32_t amount)
{
    TransmitFramed(PlainMessage("tradeoffer", {slot, amount}));
}

void SendTradeReady(std::uint8_t ready)
{
    TransmitFramed(PlainMessage("tradeready", {ready}));
}

void SendRequestOnlineList()
{
    TransmitFramed(PlainMessage("requestonlinelist"));
}

void SendCreateGuild(std::int32_t number)
{
    TransmitFramed(EncipheredMessage("createnewguild", {number, ProposedGuildName, ProposedGuildAcronym}));
}

void SendQuitGuild(std::string_view newFounder, std::uint8_t disband)
{
    TransmitFramed(PlainMessage("quitguild", {trimBlanks(newFounder), disband}));
}

void SendGuildMotd(std::string_view motd)
{
    TransmitFramed(PlainMessage("newguildmotd", {trimBlanks(motd)}));
}

void SendGuildInvite(std::string_view name)
{
    TransmitFramed(PlainMessage("inviteplayerguild", {trimBlanks(name)}));
}

void SendJoinGuild(std::uint8_t answer)
{
    TransmitFramed(PlainMessage("joinguild", {answer}));
}

void SendRemoveGuildMember(std::uint8_t position, std::int16_t rankList)
{
    TransmitFramed(PlainMessage("removeguildmember", {rankList, position}));
}

void SendPromoteGuildMember(std::uint8_t position, std::int16_t rankList)
{
    TransmitFramed(PlainMessage("promoteguild", {rankList, position}));
}

void SendDemoteGuildMember(std::uint8_t position, std::int16_t rankList)
{
    TransmitFramed(PlainMessage("demoteguild", {rankList, position}));
}

void SendMemberChangeMotd(std::uint8_t position, std::uint8_t allowed)
{
    TransmitFramed(PlainMessage("memberchangemotd", {position, allowed}));
}

void SendGuildMemberTax(std::string_view name, double tax)
{
    const std::string text = QString::number(tax, 'g', 15).toStdString();
    TransmitFramed(PlainMessage("guildmembertax", {trimBlanks(name), std::string_view(text)}));
}

void SendGuildStoreItem(std::int32_t slot, std::int32_t amount)
{
    TransmitFramed(PlainMessage("guildstoreitem", {slot, amount}));
}

void SendGuildTakeItem(std::int32_t bankSlot, std::int32_t amount)
{
    TransmitFramed(PlainMessage("guildtakeitem", {bankSlot, amount}));
}

void SendGuildSellItem(std::int16_t slot, std::int32_t amount, std::int32_t price)
{
    TransmitFramed(PlainMessage("guildsellitem", {slot, amount, price}));
}

void SendGuildShopRemoveItem(std::int16_t offer)
{
    TransmitFramed(PlainMessage("guildshopremoveitem", {offer}));
}

void SendGuildBuyItem(std::int16_t offer)
{
    TransmitFramed(PlainMessage("guildbuyitem", {offer}));
}

void SendMailboxMessage(std::string_view recipient, std::string_view subject, std::string_view text, std::int16_t slot,
                        std::int32_t amount)
{
    TransmitFramed(PlainMessage("sendmboxmsg", {recipient, subject, text, slot, amount}));
}

void SendDeleteMailboxMessage(std::uint8_t position, std::uint8_t takeItemFirst)
{
    TransmitFramed(PlainMessage("delmboxmsg", {position, takeItemFirst}));
}

void SendBlockMailSender(std::uint8_t position)
{
    TransmitFramed(PlainMessage("mboxblksndr", {position}));
}

void SendDeleteAllMail()
{
    TransmitFramed(PlainMessage("delallmbox"));
}

void SendReadMailboxMessage(std::uint8_t position)
{
    TransmitFramed(PlainMessage("readmboxmsg", {position}));
}

void SendTakeMailboxItem(std::uint8_t position)
{
    TransmitFramed(PlainMessage("tkitmmb", {position}));
}

void SendBanDestroy()
{
    TransmitFramed(EncipheredMessage("BANDESTROY"));
}

void SendRequestLocation()
{
    TransmitFramed(EncipheredMessage("REQUESTLOCATION"));
}

void SendRequestTileInfo(std::int16_t x, std::int16_t y)
{
    TransmitFramed(EncipheredMessage("REQUESTTILEINFO", {x, y}));
}

} // namespace velmora
