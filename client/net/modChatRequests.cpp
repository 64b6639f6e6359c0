/*
 * Maps each chat channel and each chat-line command to one request: a fixed identifier plus the
 * caller's texts, names or numbers in wire order. Most go through SendPlain; four staff requests
 * go through SendEnciphered instead, with the same identifier-and-fields shape. No sender checks
 * ranges, lengths or the connection itself, so whatever the caller passes reaches the framing
 * unchanged.
 */
#include "client/net/modChatRequests.h"

#include "client/net/SendRequest.h"

namespace velmora {

// clang-format off
void SendSayMessage(std::string_view text) { SendPlain("saymsg", {text}); }
void SendGlobalMessage(std::string_view text) { SendPlain("globalmsg", {text}); }
void SendGuildMessage(std::string_view text) { SendPlain("guildmsg", {text}); }
// The guild name is sent before the text.
void SendAdminGuildMessage(std::string_view guild, std::string_view text) { SendPlain("admguildmsg", {guild, text}); }
void SendTradeChannelMessage(std::string_view text) { SendPlain("trademsg", {text}); }
// The digits are part of the identifier and are sent as written.
void SendBroadcastMessage(std::string_view text) { SendPlain("broadcastmsg123", {text}); }
void SendEmoteMessage(std::string_view text) { SendPlain("emotemsg", {text}); }
void SendBtrdMessage(std::string_view text) { SendPlain("btrdmsg", {text}); }
void SendPlayerMessage(std::string_view text, std::string_view target) { SendPlain("playermsg123", {target, text}); }
void SendAdminMessage(std::string_view text) { SendPlain("adminmsg", {text}); }
void SendTorvaldMessage(std::string_view text) { SendPlain("torvaldmsg", {text}); }
void SendFltMessage(std::string_view text) { SendPlain("fltmsg", {text}); }
// There is no range check here: any byte value goes out as given.
void SendEmote(std::uint8_t emote) { SendPlain("emote", {emote}); }
void SendPartyMessage(std::string_view text) { SendPlain("partymsg", {text}); }
void SendPing() { SendPlain("ping"); }
void SendPlayerChatRequest() { SendPlain("plchat"); }
void SendPlayerInfoRequest(std::string_view rest) { SendPlain("plrinforeq2", {rest}); }
void SendGetStats() { SendPlain("getstats"); }
void SendShopRequest() { SendPlain("trade"); }
void SendPlayerTradeRequest(std::string_view name) { SendPlain("playertraderequest", {name}); }
void SendTimeRequest() { SendPlain("reqtime"); }
void SendResync() { SendPlain("resync"); }
void SendIgnoreListRequest() { SendPlain("ignlst"); }
// This sender removes a name and ignoreplr below adds one; both carry only the name.
void SendRemoveIgnore(std::string_view name) { SendPlain("rmignore", {name}); }
void SendIgnorePlayer(std::string_view name) { SendPlain("ignoreplr", {name}); }
void SendShowGuilds() { SendPlain("showguilds"); }
void SendMarketOpen() { SendPlain("mkt_open"); }
void SendDuelRequest(std::string_view rest) { SendPlain("duelreq", {rest}); }
void SendVerifyEmailRequest() { SendPlain("veremailreq"); }
void SendAssignEmail() { SendPlain("assignemail"); }
// The first field is the string "0", not the integer 0 that iteminfochk sends.
void SendRoll(double count, std::int32_t sides) { SendPlain("roll", {"0", count, sides}); }
void SendEightBall(std::string_view question) { SendPlain("8ball", {question}); }
void SendResetStatsRequest() { SendPlain("resetstatreq"); }
void SendGivePet(std::string_view rest) { SendPlain("givepet", {rest}); }
void SendKillSelf() { SendPlain("killself"); }
void SendGuildFf() { SendPlain("guildff"); }
// The double is handed to SendPlain as it is, without rounding.
void SendVoiceOption(double value) { SendPlain("voiceopt", {value}); }
void SendMapReportRequest() { SendPlain("mapreport"); }
void SendSearchMapHolders() { SendPlain("searchmapholders"); }
void SendEditMotdRequest() { SendPlain("reqedtmotd"); }
// Capitals do not mean enciphered: this identifier goes out through SendPlain, like CHKSIGN and
// QUITQUEST, while the enciphered requests call SendEnciphered explicitly.
void SendMapWarpsRequest() { SendPlain("MAPWARPS"); }
void SendJailPlayer(std::string_view name) { SendPlain("jailplayer", {name}); }
void SendTimeoutPlayer(std::string_view name) { SendPlain("timeoutplayer", {name}); }
// Enciphered, with the player name as its one field.
void SendAdminStorePet(std::string_view name) { SendEnciphered("ADMSTOREPET", {name}); }
void SendNpcListDataRequest() { SendPlain("reqnpclistdata"); }
// An empty name is passed on unchanged, not refused.
void SendPlayerInventoryRequest(std::string_view name) { SendEnciphered("REQPLINV", {name}); }
void SendMapNpcSearch(std::int32_t npc) { SendPlain("mapnpcsearch", {npc}); }
// There is no range check here; the value goes out as given.
void SendTimeCycle(double timeOfDay) { SendPlain("timecyc", {timeOfDay}); }
void SendAutoRegenHp() { SendPlain("autoregenhp"); }
// Enciphered with no field list at all.
void SendAdminSettingsRequest() { SendEnciphered("REQADMSETTINGS"); }
void SendAdminResetStats(std::string_view name) { SendEnciphered("ADMRESETSTATS", {name}); }

void SendChatRoomPassword(std::string_view password) { SendPlain("plrchtentrpwd", {password}); }
// Carries no field: cancelling sends no password, not even an empty one.
void SendCancelChatRoomPassword() { SendPlain("plrchtpwdcls"); }
void SendChatRoomNewPassword(std::string_view password) { SendPlain("plrchtnwpwd", {password}); }
void SendChatRoomKick(std::string_view name) { SendPlain("kckplrcht", {name}); }
void SendChatRoomTopic(std::string_view topic) { SendPlain("plrchttopic", {topic}); }
void SendChatRoomMessage(std::string_view text) { SendPlain("plchtmsg", {text}); }
void SendLeaveChatRoom() { SendPlain("lvplrcht"); }
// clang-format on

} // namespace velmora
