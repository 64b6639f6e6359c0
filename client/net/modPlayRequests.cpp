/*
 * Sends the requests of ordinary play as framed messages through SendPlain or SendEnciphered. The
 * NPC conversation numbers and the item-request flag are globals registered with
 * VELMORA_STATE_RESET. Chat lines and window changes go through hooks held in function-local
 * statics, and a call with no hook installed does nothing. The senders read the own record through
 * own() at the moment they use it. Where an action token is needed, it is made before any check
 * that may refuse the request.
 */
#include "client/net/modPlayRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/SendRequest.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"

#include <utility>

namespace velmora {

// Cleared by SendDropItem before the drop is framed; nothing in this file sets it back.
bool ItemRequestAllowed = true;
std::int16_t TalkNpcNum = 0;
// The key SendNpcConversationReply looks up in ConvCache.
std::int32_t ConvScriptNum = 0;
std::int16_t ConvMessageNum = 0;
std::int16_t ConvReplyTarget = 0;
VELMORA_STATE_RESET(modPlayRequests, ItemRequestAllowed, TalkNpcNum, ConvScriptNum, ConvMessageNum,
    ConvReplyTarget);

namespace {

// A function-local static is constructed on first use, so setting a hook from another translation
// unit's start-up code still finds it built.
GameChatLineHook& chatLineHook()
{
    static GameChatLineHook hook;
    return hook;
}

PlayRequestWindowHooks& windowHooks()
{
    static PlayRequestWindowHooks hooks;
    return hooks;
}

// A hook installed by a higher layer or a test is gone at a fresh start.
VELMORA_STATE_RESET(modPlayRequestsHooks, platform::ResetStage::Values, [] {
    chatLineHook() = {};
    windowHooks() = {};
});

// The own record; a scratch record (all zero, writes lost) while there is no own player.
PlayerRecord& own()
{
    // Indexes Players with the current MyIndex on every call, so a change of MyIndex takes effect
    // at the next call.
    return Players[MyIndex];
}

} // namespace

void SetGameChatLineHook(GameChatLineHook hook)
{
    chatLineHook() = std::move(hook);
}

// With no hook installed the line is dropped without notice.
void GameChatLine(std::string_view text, int colour, int channel)
{
    if (chatLineHook())
        chatLineHook()(text, colour, channel);
}

void SetPlayRequestWindowHooks(PlayRequestWindowHooks hooks)
{
    windowHooks() = std::move(hooks);
}

void SendPlayerMove(std::int32_t map, std::uint8_t x, std::uint8_t y)
{
    const std::string token = MakeActionToken();
    // x, y and map come from the caller; the direction and movement mode are read from the own
    // record when the message is built.
    SendPlain("pmv", {token, own().Dir, own().Moving, x, y, map});
}

// clang-format off
void SendNeedMap(bool needed) { SendPlain("needmap", {needed ? "yes" : "no"}); }
void SendPlayerDirection() { SendPlain("playerdir", {own().Dir}); }
void SendRequestNewMap() { SendPlain("requestnewmap", {own().Dir}); }
// clang-format on

void SendUseItem(std::int32_t slot)
{
    const std::string token = MakeActionToken();
    // Any nonzero Moving counts as moving here.
    if (IsNameableItemType(slot) && own().Moving != 0) {
        GameChatLine("Cannot change equipment while moving!", 12, 7);
        return;
    }
    SendPlain("USEITEM", {slot, token});
}

void SendTokenSpriteChange(std::int32_t slot, std::int32_t sprite)
{
    SendPlain("tokensc", {slot, sprite});
}

void SendDropItem(std::int32_t slot, std::int32_t amount)
{
    // The hook sees the InvStyle of this moment and runs before the flag is cleared and the
    // message is framed.
    if (windowHooks().dropSent)
        windowHooks().dropSent(InvStyle);
    // Cleared before sending, so it stays false even when the framing builders refuse the message.
    ItemRequestAllowed = false;
    // An open container adds the tile in front of the own player. For example, slot 3 and amount
    // 10 in front of tile (7, 4) send 3, 10, 1, 7, 4; with no container they send 3, 10, 0.
    if (CurrentMapExtra.ContainerOpen != 0) {
        SendPlain("MAPDROPITEM", {slot, amount, 1, GetFrontTileX(MyIndex), GetFrontTileY(MyIndex)});
    } else {
        SendPlain("MAPDROPITEM", {slot, amount, 0});
    }
}

void SendSwapInventory(std::int16_t first, std::int16_t second)
{
    // Both slots must be in the inventory for anything to be sent, but swapEnded runs either way.
    if (own().Inv.contains(first) && own().Inv.contains(second))
        SendPlain("swapinv", {first, second});
    if (windowHooks().swapEnded)
        windowHooks().swapEnded(InvStyle);
}

// clang-format off
void SendMoveRing(std::int32_t from, std::int32_t to) { SendPlain("mvring", {from, to}); }
// Sends the current global NPC and message numbers as they stand.
void SendUpdateNpcConversation() { SendPlain("updatenpcconv", {TalkNpcNum, ConvMessageNum}); }
// clang-format on

void SendNpcConversationReply(std::uint8_t reply)
{
    // The revision is 0 unless every check passes. For example, with ConvReplyTarget 3, HighestMsg
    // 5 and message 3 cached with Num 7, reply 2 sends 2, 7; with a target of 0 or 6 it sends 2,
    // 0.
    std::int32_t revision = 0;
    // Both levels are checked with contains before they are indexed.
    if (ConvCache.contains(ConvScriptNum)) {
        const ConvCacheEntry& conversation = ConvCache[ConvScriptNum];
        if (ConvReplyTarget >= 1 && ConvReplyTarget <= conversation.HighestMsg &&
            conversation.Msgs.contains(ConvReplyTarget))
            revision = conversation.Msgs[ConvReplyTarget].Num;
    }
    SendPlain("npcconvrev", {reply, revision});
}

void SendReleaseFollower()
{
    // A FollowerSlot of 0 sends nothing.
    if (own().FollowerSlot != 0)
        SendPlain("rlsfllwr");
}

void SendSetHotkey(std::uint8_t key, std::uint8_t kind, std::int32_t slot)
{
    SendPlain("hotkey", {key, kind, slot});
}

void SendUseHotkey(std::uint8_t key)
{
    const std::string token = MakeActionToken();
    SendPlain("usefkey", {key, token});
}

void SendRest()
{
    // Read once, so the comparison and the new timer value use the same instant.
    const std::int64_t now = platform::GetTickCount();
    // With AttackTimer 10000, a call at 10500 returns here and leaves the timer alone; a call at
    // 10900 goes on and sets it to 10900.
    if (!platform::elapsedMoreThan(now, own().AttackTimer, 800))
        return;
    if (own().Resting != 0) {
        GameChatLine("You are already resting!", 15, 7);
    } else if (own().Poisoned != 0) {
        GameChatLine("You try to rest but the poison makes you feel sick...", 2, 7);
    } else {
        SendPlain("rest");
    }
    // Stored narrowed to 32 bits whether the rest was sent or refused with a chat line.
    own().AttackTimer = static_cast<std::int32_t>(now);
}

// clang-format off
void SendWhosOnline() { SendPlain("WHOSONLINE"); }
void SendRequestTopPlayers(std::int16_t kind) { SendPlain("topplrs", {kind}); }
void SendSearchMapText(std::string_view text) { SendPlain("searchmaptext", {text}); }
void SendMapRespawn() { SendPlain("MAPRESPAWN"); }
void SendSetMotd(std::string_view text) { SendPlain("SETMOTD", {text}); }
void SendSetAdminMotd(std::string_view text) { SendPlain("SETADMINMOTD", {text}); }
// clang-format on

void SendGlobalChatToggle(std::string_view text)
{
    // Only the lowered text is compared and nothing is trimmed, so "ON" sends 1 while " on" sends
    // 0.
    SendEnciphered("GLOBALCHAT", {platform::asciiLower(text) == "on" ? 1 : 0});
}

void SendShutdownServer(std::uint8_t mode)
{
    // The mode is passed on unchecked.
    SendEnciphered("1SHUTDOWN2SERVER3", {mode});
}

} // namespace velmora
