#pragma once
// The requests chat produces: the channel senders (map, global, guild, staff-to-guild, trade window,
// broadcast, emote, trade broadcast, private, staff, and two channels of the highest staff level) and the
// requests of the chat line's commands. Texts travel exactly as handed over: nothing is trimmed or escaped
// here. A text holding the separator or the terminator sends nothing; a request made while the socket is
// closed is dropped by TransmitMessage.
#include <cstdint>
#include <string_view>

namespace velmora {

// Channels.
void SendSayMessage(std::string_view text);
void SendGlobalMessage(std::string_view text);
void SendGuildMessage(std::string_view text);
void SendAdminGuildMessage(std::string_view guild, std::string_view text);
void SendTradeChannelMessage(std::string_view text);
void SendBroadcastMessage(std::string_view text);
void SendEmoteMessage(std::string_view text);
void SendBtrdMessage(std::string_view text);
// The text first, the target name second; on the wire the name comes first.
void SendPlayerMessage(std::string_view text, std::string_view target);
void SendAdminMessage(std::string_view text);
void SendTorvaldMessage(std::string_view text);
void SendFltMessage(std::string_view text);

// The chat line's requests. "rest" is the rest of the typed line as the command cuts it (it may begin
// with the separating blank).
void SendEmote(std::uint8_t emote); // 0..9
void SendPartyMessage(std::string_view text);
void SendPing();
void SendPlayerChatRequest();
// A player chat room: the password asked for on entry (or the prompt cancelled), and inside it the owner's
// password ("" removes it), kick and topic, a line said in the room, and leaving it.
void SendChatRoomPassword(std::string_view password); // "plrchtentrpwd"
void SendCancelChatRoomPassword();                    // "plrchtpwdcls"
void SendChatRoomNewPassword(std::string_view password); // "plrchtnwpwd"
void SendChatRoomKick(std::string_view name);         // "kckplrcht"
void SendChatRoomTopic(std::string_view topic);       // "plrchttopic"
void SendChatRoomMessage(std::string_view text);      // "plchtmsg"
void SendLeaveChatRoom();                             // "lvplrcht"
void SendPlayerInfoRequest(std::string_view rest);
void SendGetStats();
void SendShopRequest();
// A player name, or "*target*" for the own current target.
void SendPlayerTradeRequest(std::string_view name);
void SendTimeRequest();
void SendResync();
void SendIgnoreListRequest();
void SendRemoveIgnore(std::string_view name);
void SendIgnorePlayer(std::string_view name);
void SendShowGuilds();
void SendMarketOpen();
void SendDuelRequest(std::string_view rest);
void SendVerifyEmailRequest();
void SendAssignEmail();
// "0", the dice count as the decimal text of its value (2.5 stays 2.5), the sides.
void SendRoll(double count, std::int32_t sides);
void SendEightBall(std::string_view question);
void SendResetStatsRequest();
void SendGivePet(std::string_view rest);
void SendKillSelf();
void SendGuildFf();
void SendVoiceOption(double value);
void SendMapReportRequest();
void SendSearchMapHolders();
void SendEditMotdRequest();
void SendMapWarpsRequest();
void SendJailPlayer(std::string_view name);
void SendTimeoutPlayer(std::string_view name);
void SendAdminStorePet(std::string_view name); // enciphered
void SendNpcListDataRequest();
void SendPlayerInventoryRequest(std::string_view name); // enciphered; the name may be empty
void SendMapNpcSearch(std::int32_t npc);
void SendTimeCycle(double timeOfDay); // 0..7
void SendAutoRegenHp();
void SendAdminSettingsRequest();                 // enciphered, no field
void SendAdminResetStats(std::string_view name); // enciphered

} // namespace velmora
