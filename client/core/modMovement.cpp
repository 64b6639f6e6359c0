/*
 * Moves the own character one tile at a time. StepPlayer is the entry point: it closes an open
 * container, turns on the spot while the emote key is held, and otherwise asks CheckStepAllowed.
 * CheckStepAllowed runs directionTests for each held arrow in the order up, down, left, right;
 * each test sets the facing, and the first direction that does not pass ends the check. A step
 * that passes sends SendPlayerMove from the tile being left, sets X/Y to the front tile at once,
 * starts the slide through SetStepOffset and may pull the pet along. LastStepX/LastStepY, shared
 * state, remember where the last step started.
 */
#include "client/core/modMovement.h"

#include "client/core/GameWindowState.h"
#include "client/core/LayerHooks.h"
#include "client/core/modChatLine.h"
#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/core/modKeyboard.h"
#include "client/core/modSmoothMotion.h"
#include "client/net/modActionRequests.h"
#include "client/net/modClientTCP.h"
#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "platform/sys/Clock.h"

#include <string>

namespace velmora {

namespace {

struct Tile {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Direction numbers are 0 up, 1 down, 2 left, 3 right; any other value is treated as right. For
// example, dir 2 at (5, 7) gives (4, 7).
Tile frontOf(std::uint8_t dir, std::int32_t x, std::int32_t y)
{
    switch (dir) {
    case 0:
        return {x, y - 1};
    case 1:
        return {x, y + 1};
    case 2:
        return {x - 1, y};
    default:
        return {x + 1, y};
    }
}

// The array order matches the direction numbers, so d must be 0..3.
bool heldDirection(int d)
{
    const bool* flags[] = {&UpKeyHeld, &DownKeyHeld, &LeftKeyHeld, &RightKeyHeld};
    return *flags[d];
}

// This test takes the map as 16 by 12 tiles. For example, a step right (d 3) with X 15 is off the
// edge.
bool atEdge(std::uint8_t d, const PlayerRecord& me)
{
    return (d == 0 && me.Y == 0) || (d == 1 && me.Y == 11) || (d == 2 && me.X == 0) || (d == 3 && me.X == 15);
}

// Returns the number of the neighbouring map in direction d; directionTests treats a value above 0
// as a link.
std::int16_t linkTowards(std::uint8_t d)
{
    const std::int16_t links[] = {CurrentMap.Up, CurrentMap.Down, CurrentMap.Left, CurrentMap.Right};
    return links[d];
}

bool ownInvisible()
{
    return IsPlayerInvisible(MyIndex);
}

// Another player, or the pet the own player targets, stands on the front tile.
bool playerInTheWay(Tile front)
{
    // A PlayerClip of 1 turns off collision with players and pets.
    if (CurrentMapExtra.PlayerClip == 1)
        return false;
    const PlayerRecord& me = Players[MyIndex];
    for (std::int32_t i = 1; i <= HighIndex; ++i) {
        // Unused slots are skipped, and so is any player with a NameMark. During a duel only the
        // opponent can block.
        if (!IsPlayerSlotInUse(i) || (DuelActive != 0 && i != DuelOpponent) || Players[i].NameMark != 0)
            continue;
        const PlayerRecord& other = Players[i];
        // An invisible player on either side of the check never blocks.
        if (other.Map == me.Map && !IsPlayerInvisible(i) && !ownInvisible() && other.X == front.x && other.Y == front.y)
            return true;
        // A pet blocks only when it belongs to the player the own character targets with
        // TargetType 2.
        if (me.TargetType == 2 && me.Target == i && i != MyIndex && other.PetMap == me.Map && other.PetX == front.x &&
            other.PetY == front.y)
            return true;
    }
    return false;
}

bool npcInTheWay(Tile front)
{
    // No map NPC blocks an invisible player or a player in a duel.
    if (ownInvisible() || DuelActive != 0)
        return false;
    const PlayerRecord& me = Players[MyIndex];
    for (std::int32_t slot = MapNpcs.first(); slot <= MapNpcs.last(); ++slot) {
        const std::int16_t npc = MapNpcs[slot].Num;
        // The own follower and NPCs with a negative sprite are ignored. A large NPC blocks all
        // four of its tiles through IsTileClearOfMapNpc.
        if (npc > 0 && !IsTileClearOfMapNpc(slot, front.x, front.y) && slot != me.FollowerSlot && Npcs[npc].Sprite >= 0)
            return true;
    }
    return false;
}

// Pass lets CheckStepAllowed go on to the next held direction. Refuse ends the check and sends the
// facing if it changed. Stop ends the check without sending anything.
enum class Verdict { Pass, Refuse, Stop };

// The tests of one held direction d. Refuse: the step is refused (the turn is sent); Stop: refused silently.
Verdict directionTests(std::uint8_t d)
{
    PlayerRecord& me = Players[MyIndex];
    // The facing is set before any test, so even a refused step turns the character.
    me.Dir = d;
    const std::uint8_t blockedHere = CurrentMapExtra.DirBlock(me.X, me.Y).Blocked[d];
    if (atEdge(d, me)) {
        if (blockedHere == 1)
            return Verdict::Refuse;
        // There is no map change during a duel or in the editor. Either way the step itself stops
        // here, because the map request moves the character.
        if (linkTowards(d) > 0 && DuelActive == 0 && !InEditor) {
            SetWaitingForMap();
            SendRequestNewMap();
        }
        return Verdict::Stop;
    }
    const Tile front = frontOf(d, me.X, me.Y);
    if (TileBlocksPlayer(front.x, front.y) || blockedHere == 1)
        return Verdict::Refuse;
    const TileRecord& tile = CurrentMap.Tile(front.x, front.y);
    if ((tile.Type == TileKindPasswordDoor || tile.Type == TileKindKeyDoor) && !ownInvisible() &&
        TileStates(front.x, front.y).OpenState == 0)
        return Verdict::Refuse;
    // The lobby opens as a side effect, even when a later test refuses the step.
    if (tile.Type == TileKindGameMenu && tile.Data1 == 0)
        GameWindows().showFlagLobby();
    if (tile.Type == TileKindWarp) {
        if (DuelActive == 1)
            return Verdict::Refuse;
        if (me.Level < tile.Data4 && !ownInvisible()) {
            const std::int64_t now = platform::GetTickCount();
            // AttackTimer throttles the message to once a second. For example, at Level 4 on a
            // warp with Data4 10, holding the key prints one line per second while each attempt is
            // refused.
            if (platform::elapsedMoreThan(now, me.AttackTimer, 1000)) {
                GameChatLine("You must be at least level " + std::to_string(tile.Data4) + " to continue!", 12, 7);
                me.AttackTimer = static_cast<std::int32_t>(now);
            }
            return Verdict::Refuse;
        }
    }
    if (playerInTheWay(front) || npcInTheWay(front))
        return Verdict::Refuse;
    return Verdict::Pass;
}

void closeOpenContainer()
{
    // The close request uses the coordinates stored when the container was opened.
    if (CurrentMapExtra.ContainerOpen == 0)
        return;
    SendCloseContainer(CurrentMapExtra.ContainerX, CurrentMapExtra.ContainerY);
    CurrentMapExtra.ContainerOpen = 0;
}

// With the emote key held: the first held arrow turns the character; `SendPlayerDirection` only when that is a change.
void turnOnTheSpot()
{
    // Only the first held arrow in the order up, down, left, right counts. A direction the
    // character already faces sends nothing.
    for (std::uint8_t d = 0; d < 4; ++d) {
        if (!heldDirection(d))
            continue;
        if (Players[MyIndex].Dir != d) {
            Players[MyIndex].Dir = d;
            SendPlayerDirection();
        }
        return;
    }
}

} // namespace

bool IsArrowKeyHeld()
{
    return UpKeyHeld || DownKeyHeld || LeftKeyHeld || RightKeyHeld;
}

bool TileBlocksPlayer(std::int32_t x, std::int32_t y)
{
    // Tiles outside the grid never block here, because atEdge handles the map edges before this is
    // asked.
    if (ownInvisible() || !TileGrid<TileRecord>::contains(x, y))
        return false;
    return IsBlockingTileKind(CurrentMap.Tile(x, y));
}

bool IsTileClearOfMapNpc(std::int32_t slot, std::int32_t x, std::int32_t y)
{
    const MapNpcRecord& npc = MapNpcs[slot];
    const std::int32_t nx = npc.X, ny = npc.Y;
    if (x == nx && y == ny)
        return false;
    if (!IsLargeNpc(npc))
        return true;
    // For example, a large NPC at (4, 6) covers (4, 6), (5, 6), (4, 7) and (5, 7).
    return !((x == nx + 1 && y == ny) || (x == nx && y == ny + 1) || (x == nx + 1 && y == ny + 1));
}

bool CheckStepAllowed()
{
    if (!IsPlayerNumber(MyIndex))
        return false;
    PlayerRecord& me = Players[MyIndex];
    // A step still sliding, or one started this frame, refuses a new step.
    if (me.Moving != 0)
        return false;
    // After a cast, steps wait 1000 ms from AttackTimer. Only then is CastedSpell cleared.
    if (me.CastedSpell == 1) {
        if (!platform::elapsedMoreThan(platform::GetTickCount(), me.AttackTimer, 1000))
            return false;
        me.CastedSpell = 0;
    }
    if (GameWindows().playerChatShown())
        return false;
    // A positive offset means a step up or left is still sliding.
    if (ConvOpen || me.XOffset > 0 || me.YOffset > 0)
        return false;
    const std::uint8_t oldDir = me.Dir;
    // Every held direction that passes overwrites Dir. For example, with Up and Left held and both
    // free, the step goes left.
    for (std::uint8_t d = 0; d < 4; ++d) {
        if (!heldDirection(d))
            continue;
        const Verdict verdict = directionTests(d);
        if (verdict == Verdict::Pass)
            continue;
        // The facing is sent only when the refused direction differs from the one faced before the
        // check.
        if (verdict == Verdict::Refuse && d != oldDir)
            SendPlayerDirection();
        return false;
    }
    return true;
}

void StepPlayer()
{
    if (WaitingForMap || !IsArrowKeyHeld() || !IsPlayerNumber(MyIndex))
        return;
    closeOpenContainer();
    // Sends pump events, which may rebuild the player table, so the index is checked again after
    // each send and the record is looked up afresh.
    if (!IsPlayerNumber(MyIndex))
        return;
    const std::uint8_t oldDir = Players[MyIndex].Dir, oldX = Players[MyIndex].X, oldY = Players[MyIndex].Y;
    if (EmoteKeyHeld) {
        turnOnTheSpot();
        return;
    }
    if (!CheckStepAllowed() || !IsPlayerNumber(MyIndex))
        return;

    PlayerRecord& me = Players[MyIndex];
    // Two attempts in a row from the same tile skip the second one and clear the marker, so the
    // third attempt may step again.
    if (LastStepX == me.X && LastStepY == me.Y) {
        // The server put the character back where the last step started: skip this attempt only.
        LastStepX.reset();
        LastStepY.reset();
        return;
    }
    LastStepX = me.X;
    LastStepY = me.Y;
    // The character runs (2) when exactly one of AutoRun and Shift is on. With auto-run on,
    // holding Shift walks.
    me.Moving = AutoRun != ShiftKeyHeld ? 2 : 1;
    const std::uint8_t dir = me.Dir;
    // The direction and start tile are copied before the send, which may change the record.
    const std::uint8_t x = me.X, y = me.Y;
    SendPlayerMove(me.Map, x, y);
    if (!IsPlayerNumber(MyIndex))
        return;

    PlayerRecord& stepped = Players[MyIndex];
    SetStepOffset(dir, stepped.XOffset, stepped.YOffset);
    const Tile to = frontOf(dir, x, y);
    stepped.X = static_cast<std::uint8_t>(to.x);
    stepped.Y = static_cast<std::uint8_t>(to.y);

    if (stepped.PetFollowing == 1 && stepped.HasPet == 1) {
        const bool petOnNewTile = stepped.PetX == stepped.X && stepped.PetY == stepped.Y;
        const bool petOnOldTile = stepped.PetX == oldX && stepped.PetY == oldY;
        // A pet already on the new or the old tile stays put. Otherwise it moves onto the tile
        // just left, at the player's speed.
        if (!petOnNewTile && !petOnOldTile) {
            stepped.PetMoving = stepped.Moving;
            MovePlayerPet(MyIndex, oldDir, oldX, oldY);
        }
    }
    if (stepped.Resting == 1)
        stepped.Resting = 0;
    GameWindows().closeItemBank();
    // A step onto a warp tile holds all keys until the new map arrives.
    if (CurrentMap.Tile(stepped.X, stepped.Y).Type == TileKindWarp)
        SetWaitingForMap();
}

} // namespace velmora
