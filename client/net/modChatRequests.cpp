#include "client/net/modChatRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"

namespace velmora {

void SendSayMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("saymsg", {text}));
}

void SendGlobalMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("globalmsg", {text}));
}

void SendGuildMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("guildmsg", {text}));
}

void SendAdminGuildMessage(std::string_view guild, std::string_view text)
{
    TransmitFramed(PlainMessage("admguildmsg", {guild, text}));
}

void SendTradeChannelMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("trademsg", {text}));
}

void SendBroadcastMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("broadcastmsg123", {text}));
}

void SendEmoteMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("emotemsg", {text}));
}

void SendBtrdMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("btrdmsg", {text}));
}

void SendPlayerMessage(std::string_view text, std::string_view target)
{
    TransmitFramed(PlainMessage("playermsg123", {target, text}));
}

void SendAdminMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("adminmsg", {text}));
}

void SendTorvaldMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("torvaldmsg", {text}));
}

void SendFltMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("fltmsg", {text}));
}

void SendEmote(std::uint8_t emote)
{
    TransmitFramed(PlainMessage("emote", {emote}));
}

void SendPartyMessage(std::string_view text)
{
    TransmitFramed(PlainMessage("partymsg", {text}));
}

void SendPing()
{
    TransmitFramed(PlainMessage("ping"));
}

void SendPlayerChatRequest()
{
    TransmitFramed(PlainMessage("plchat"));
}

void SendPlayerInfoRequest(std::string_view rest)
{
    TransmitFramed(PlainMessage("plrinforeq2", {rest}));
}

void SendGetStats()
{
    TransmitFramed(PlainMessage("getstats"));
}

void SendShopRequest()
{
    TransmitFramed(PlainMessage("trade"));
}

void SendPlayerTradeRequest(std::string_view name)
{
    TransmitFramed(PlainMessage("playertraderequest", {name}));
}

void SendTimeRequest()
{
    TransmitFramed(PlainMessage("reqtime"));
}

void SendResync()
{
    TransmitFramed(PlainMessage("resync"));
}

void SendIgnoreListRequest()
{
    TransmitFramed(PlainMessage("ignlst"));
}

void SendRemoveIgnore(std::string_view name)
{
    TransmitFramed(PlainMessage("rmignore", {name}));
}

void SendIgnorePlayer(std::string_view name)
{
    TransmitFramed(PlainMessage("ignoreplr", {name}));
}

void SendShowGuilds()
{
    TransmitFramed(PlainMessage("showguilds"));
}

void SendMarketOpen()
{
    TransmitFramed(PlainMessage("mkt_open"));
}

void SendDuelRequest(std::string_view rest)
{
    TransmitFramed(PlainMessage("duelreq", {rest}));
}

void SendVerifyEmailRequest()
{
    TransmitFramed(PlainMessage("veremailreq"));
}

void SendAssignEmail()
{
    TransmitFramed(PlainMessage("assignemail"));
}

void SendRoll(double count, std::int32_t sides)
{
    TransmitFramed(PlainMessage("roll", {"0", count, sides}));
}

void SendEightBall(std::string_view question)
{
    TransmitFramed(PlainMessage("8ball", {question}));
}

void SendResetStatsRequest()
{
    TransmitFramed(PlainMessage("resetstatreq"));
}

void SendGivePet(std::string_view rest)
{
    TransmitFramed(PlainMessage("givepet", {rest}));
}

void SendKillSelf()
{
    TransmitFramed(PlainMessage("killself"));
}

void SendGuildFf()
{
    TransmitFramed(PlainMessage("guildff"));
}

void SendVoiceOption(double value)
{
    TransmitFramed(PlainMessage("voiceopt", {value}));
}

void SendMapReportRequest()
{
    TransmitFramed(PlainMessage("mapreport"));
}

void SendSearchMapHolders()
{
    TransmitFramed(PlainMessage("searchmapholders"));
}

void SendEditMotdRequest()
{
    TransmitFramed(PlainMessage("reqedtmotd"));
}

void SendMapWarpsRequest()
{
    TransmitFramed(PlainMessage("MAPWARPS"));
}

void SendJailPlayer(std::string_view name)
{
    TransmitFramed(PlainMessage("jailplayer", {name}));
}

void SendTimeoutPlayer(std::string_view name)
{
    TransmitFramed(PlainMessage("timeoutplayer", {name}));
}

void SendAdminStorePet(std::string_view name)
{
    TransmitFramed(EncipheredMessage("ADMSTOREPET", {name}));
}

void SendNpcListDataRequest()
{
    TransmitFramed(PlainMessage("reqnpclistdata"));
}

void SendPlayerInventoryRequest(std::string_view name)
{
    TransmitFramed(EncipheredMessage("REQPLINV", {name}));
}

void SendMapNpcSearch(std::int32_t npc)
{
    TransmitFramed(PlainMessage("mapnpcsearch", {npc}));
}

void SendTimeCycle(double timeOfDay)
{
    TransmitFramed(PlainMessage("timecyc", {timeOfDay}));
}

void SendAutoRegenHp()
{
    TransmitFramed(PlainMessage("autoregenhp"));
}

void SendAdminSettingsRequest()
{
    TransmitFramed(EncipheredMessage("REQADMSETTINGS"));
}

void SendAdminResetStats(std::string_view name)
{
    TransmitFramed(EncipheredMessage("ADMRESETSTATS", {name}));
}

} // namespace velmora
