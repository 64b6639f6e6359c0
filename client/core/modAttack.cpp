/*
 * Runs the own player's timed actions: the held attack or talk, the pick-up, the map's bombs, and
 * the name-prefix lookup. Attack and talk pass the same gate, mayAct, and share one cooldown, the
 * AttackTimer stamp set by startAction. A failed Control check therefore fails Alt too, so Alt
 * acts only while Control is not held. Every timer keeps a 32-bit copy of the tick count and is
 * compared through elapsedMoreThan.
 */
#include "client/core/modAttack.h"

#include "client/core/GameWindowState.h"
#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/core/modItemUse.h"
#include "client/net/modActionRequests.h"
#include "client/net/modClientTCP.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"

namespace velmora {

namespace {

std::int64_t now()
{
    return platform::GetTickCount();
}

// The own player may attack or talk: a second since the last attack, talk, cast or hotkey, the attack pose
// gone and no conversation open.
bool mayAct(bool keyHeld)
{
    if (!keyHeld || ConvOpen || !IsPlayerNumber(MyIndex))
        return false;
    const PlayerRecord& me = Players[MyIndex];
    // Acting needs Attacking back at 0 and more than 1000 ms since the stamp: with a stamp of
    // 5000, the next action can come at 6001.
    return me.Attacking == 0 && platform::elapsedMoreThan(now(), me.AttackTimer, 1000);
}

void startAction()
{
    PlayerRecord& me = Players[MyIndex];
    me.Attacking = 1;
    me.AttackTimer = static_cast<std::int32_t>(now());
}

} // namespace

void RunHeldAttackOrTalk()
{
    if (mayAct(ControlKeyHeld)) {
        startAction();
        SendAttack();
        return;
    }
    if (mayAct(AltKeyHeld)) {
        startAction();
        // UseFrontTile answering false means nothing was used, and only then is the talk request
        // sent.
        if (!UseFrontTile())
            SendTalkToNpc();
    }
}

void TryPickUp()
{
    if (DuelActive != 0 || !IsPlayerNumber(MyIndex))
        return;
    const std::int64_t tick = now();
    if (!platform::elapsedMoreThan(tick, Players[MyIndex].MapGetTimer, 250) ||
        !platform::trimBlanks(ChatInput).empty() || !ItemRequestAllowed)
        return;
    // The flag blocks further pick-ups until the server allows the next one, so holding Enter
    // sends one request per allowance.
    ItemRequestAllowed = false;
    Players[MyIndex].MapGetTimer = static_cast<std::int32_t>(tick);
    SendPickUpItem();
}

void AdvanceBombs()
{
    auto& bombs = CurrentMapExtra.Bombs;
    for (int i = bombs.first(); i <= bombs.last(); ++i) {
        BombRecord& bomb = bombs[i];
        if (bomb.Fuse == 0)
            continue;
        const std::int64_t tick = now();
        if (bomb.Exploded == 0) {
            if (!platform::elapsedMoreThan(tick, bomb.Timer, 1000))
                continue;
            // While burning, Elapsed counts seconds: with Fuse 3 it reaches 4 on the fourth second
            // and the bomb explodes.
            ++bomb.Elapsed;
            if (bomb.Elapsed > bomb.Fuse) {
                // The explosion keeps the last second's tick, so frame 0 gives way to frame 1 at once.
                bomb.Exploded = 1;
                bomb.Elapsed = 0;
            } else {
                bomb.Timer = static_cast<std::int32_t>(tick);
            }
        } else {
            if (!platform::elapsedMoreThan(tick, bomb.Timer, 70))
                continue;
            // While exploding, Elapsed is the frame, 0 to 8, one every 70 ms; after frame 8 a Fuse
            // of 0 makes the loop skip the slot.
            ++bomb.Elapsed;
            if (bomb.Elapsed > 8) {
                bomb.Fuse = 0;
                bomb.Exploded = 0;
            } else {
                bomb.Timer = static_cast<std::int32_t>(tick);
            }
        }
    }
}

std::int32_t FindOnlinePlayerByPrefix(std::string_view text)
{
    const std::string prefix = platform::cp1252Upper(platform::trimBlanks(text));
    for (std::int32_t i = 1; i <= HighIndex; ++i) {
        if (!IsPlayerSlotInUse(i))
            continue;
        const std::string name = GetPlayerName(i);
        // The size check keeps substr inside the name, and comparing upper-cased copies lets "ab"
        // match a name beginning "AB".
        if (name.size() >= prefix.size() && platform::cp1252Upper(name.substr(0, prefix.size())) == prefix)
            return i;
    }
    return 0;
}

} // namespace velmora
