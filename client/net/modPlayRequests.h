#pragma once
// The requests of ordinary play and a few staff switches: stepping and turning, the neighbouring map, items
// and equipment, function keys, resting, the lists of players, the map text search, the follower, and the
// staff requests for respawn, messages of the day, global chat and shutdown. One sender per request.
//
// Every sender builds its message with the framing builders; a text that holds the separator or the
// terminator makes the builders refuse the message, and then nothing is sent. The own player's record is
// read afresh after every send, since a send pumps events and a handler may rebuild the player table.
#include <cstdint>
#include <functional>
#include <string_view>

namespace velmora {

// A pick-up or a drop may be sent; a drop clears it, the server's "1u" sets it again.
extern bool ItemRequestAllowed;

// The NPC conversation: the NPC talked or traded with (0 none), the conversation and message shown, and the
// message the chosen reply leads to.
extern std::int16_t TalkNpcNum;
extern std::int32_t ConvScriptNum;
extern std::int16_t ConvMessageNum;
extern std::int16_t ConvReplyTarget;

// Where the senders' chat lines go (the chat box's AddChatLine, installed by InstallLayerHooks): text, palette
// colour, chat channel. Without a hook nothing is shown.
using GameChatLineHook = std::function<void(std::string_view text, int colour, int channel)>;
void SetGameChatLineHook(GameChatLineHook hook);
void GameChatLine(std::string_view text, int colour, int channel);

// What the item senders change on the game window, for the inventory style in use (0 pictures, 1 list): the
// drop label of that style is disabled until "1u"; a finished or cancelled swap resets the swap state.
struct PlayRequestWindowHooks {
    std::function<void(std::uint8_t invStyle)> dropSent;
    std::function<void(std::uint8_t invStyle)> swapEnded;
};
void SetPlayRequestWindowHooks(PlayRequestWindowHooks hooks);

// "pmv": action token, the own direction and movement mode, then x, y and map as they were before the step.
void SendPlayerMove(std::int32_t map, std::uint8_t x, std::uint8_t y);
// "playerdir": the own direction (turning without a step).
void SendPlayerDirection();
// "requestnewmap": the own direction, at the edge towards a neighbouring map.
void SendRequestNewMap();
// "needmap": "yes" when the announced map must be sent, "no" when the cached copy is used.
void SendNeedMap(bool needed);
// "USEITEM": slot and action token. The token is made first; a worn item while moving is refused with a chat
// line and nothing is sent (so the next token skips one value).
void SendUseItem(std::int32_t slot);
// "tokensc": the sprite-change token's inventory slot, then the sprite chosen for it.
void SendTokenSpriteChange(std::int32_t slot, std::int32_t sprite);
// "MAPDROPITEM": slot, amount and 1 with the tile in front of the own player while a container is open there,
// else 0. Disables the drop label and the next pick-up or drop until "1u".
void SendDropItem(std::int32_t slot, std::int32_t amount);
// "swapinv": both slots when both lie in 1..100; otherwise nothing. The swap state is reset either way.
void SendSwapInventory(std::int16_t first, std::int16_t second);
// "mvring": the ring slot taken and the ring slot given (1..4).
void SendMoveRing(std::int32_t from, std::int32_t to);
// "updatenpcconv": the NPC talked to and the message shown, when the client's copy of that message is stale.
void SendUpdateNpcConversation();
// "npcconvrev": the reply chosen (1..5) and the revision of the message it leads to (ConvReplyTarget) as the
// client holds it, 0 when that message lies beyond the conversation's highest message or its cached list.
void SendNpcConversationReply(std::uint8_t reply);
// "rlsfllwr": only while a map NPC follows the own player.
void SendReleaseFollower();
// "hotkey": function key 1..8, kind (0 unbind, 1 spell slot, 2 inventory slot) and slot.
void SendSetHotkey(std::uint8_t key, std::uint8_t kind, std::int32_t slot);
// "usefkey": function key and action token.
void SendUseHotkey(std::uint8_t key);
// "rest": ignored within 800 ms of the own last attack, cast or rest attempt; already resting or poisoned
// players get a chat line instead. Every attempt that is not ignored restarts the 800 ms.
void SendRest();
// "WHOSONLINE": the list of players online.
void SendWhosOnline();
// "topplrs": the best players of a kind, 0 for all players, c + 1 for class c.
void SendRequestTopPlayers(std::int16_t kind);
// "searchmaptext": the text as given.
void SendSearchMapText(std::string_view text);
// Staff: "MAPRESPAWN", "SETMOTD" and "SETADMINMOTD" (the text as given), "GLOBALCHAT" (1 when the text is "on"
// in any letter case, else 0; enciphered), "1SHUTDOWN2SERVER3" (mode 1 or 2; enciphered).
void SendMapRespawn();
void SendSetMotd(std::string_view text);
void SendSetAdminMotd(std::string_view text);
void SendGlobalChatToggle(std::string_view text);
void SendShutdownServer(std::uint8_t mode);

} // namespace velmora
