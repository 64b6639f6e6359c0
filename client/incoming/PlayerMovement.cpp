/*
 * Applies player and map NPC movement messages to the Players and MapNpcs records. Every handler
 * reads and checks its fields first and writes the records after, so a dropped message changes
 * nothing. Steps store the new tile and set a slide offset, turns and positions stop any slide,
 * attacks stamp the current tick, and position messages end the wait for a warp's map.
 */
#include "client/incoming/PlayerMovement.h"

#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/core/modSmoothMotion.h"
#include "client/incoming/PlayerFields.h"
#include "client/records/GameSession.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "platform/sys/Clock.h"

#include <string>

namespace velmora {

namespace {

std::int32_t tickNow()
{
    return static_cast<std::int32_t>(platform::GetTickCount());
}

void standStill(PlayerRecord& p)
{
    p.Moving = 0;
    p.XOffset = 0;
    p.YOffset = 0;
}

// Holds fields 2..21 of "g" in the same order; readPlayerData fills them by position, so the two
// orders must match.
struct PlayerData {
    std::string name;
    std::int16_t sprite;
    std::int16_t map;
    std::uint8_t x, y, dir, access, pkState, nameHighlight, nameMark;
    std::int16_t guildNum;
    std::string guildName;
    std::uint8_t guildRank, invisible, poisoned, resting, redName, chatBubble, emote, inDuel;
};

// All fields are read before the InGame check, so a bad field drops even a message that would
// otherwise have been ignored.
PlayerData readPlayerData(const IncomingFields& f)
{
    return {f.text(2),  f.int16(3), f.int16(4), f.byte(5),   f.byte(6),     f.byte(7),  f.byte(8),
            f.byte(9),  f.byte(10), f.byte(11), f.int16(12), f.trimmed(13), f.byte(14), f.byte(15),
            f.byte(16), f.byte(17), f.byte(18), f.byte(19),  f.byte(20),    f.byte(21)};
}

} // namespace

void HandlePlayerData(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    const PlayerData d = readPlayerData(f);
    // Before the session only the own record is filled.
    if (!InGame && n != MyIndex)
        return;

    // Most values go through setters; the guild number, chat bubble, emote and duel flag are
    // written straight into the record.
    AssignPlayerName(n, d.name);
    SetPlayerSprite(n, d.sprite);
    SetPlayerMap(n, d.map);
    SetPlayerX(n, d.x);
    SetPlayerY(n, d.y);
    SetPlayerDir(n, d.dir);
    SetPlayerAccess(n, d.access);
    SetPlayerPkState(n, d.pkState);
    SetPlayerNameHighlight(n, d.nameHighlight);
    SetPlayerNameMark(n, d.nameMark);
    PlayerRecord& p = Players[n];
    p.GuildNum = d.guildNum;
    SetPlayerGuildName(n, d.guildName);
    SetPlayerGuildRank(n, d.guildRank);
    SetPlayerInvisible(n, d.invisible);
    SetPlayerPoisoned(n, d.poisoned);
    SetPlayerResting(n, d.resting);
    SetPlayerRedName(n, d.redName);
    p.ChatBubble = d.chatBubble;
    p.Emote = d.emote;
    p.InDuel = d.inDuel;

    // In the 3 x 3 view the own slide in progress goes on; everyone else stands on the tile sent.
    if (!(ScrlMaps != 0 && n == MyIndex))
        standStill(p);
    // Any full data message takes the player out of the map editor.
    if (p.InMapEditor == 1)
        p.InMapEditor = 0;

    auto& game = platform::forms::get<frmMainVelmora>();
    if (n == MyIndex) {
        // Held direction keys are cleared, and the admin panel is shown and enabled only for
        // access 3 and above.
        UpKeyHeld = DownKeyHeld = LeftKeyHeld = RightKeyHeld = false;
        game.imgPoisoned->setVisible(d.poisoned == 1);
        const bool staff = d.access >= 3;
        game.cmdAdminPanel->setVisible(staff);
        game.cmdAdminPanel->setEnabled(staff);
    }
    RefreshInvisibleIndicator();
}

void HandlePlayerName(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    AssignPlayerName(n, f.text(2));
}

void HandlePlayerStep(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    const std::uint8_t x = f.byte(2), y = f.byte(3), dir = f.byte(4), mode = f.byte(5);

    PlayerRecord& p = Players[n];
    // A following pet steps onto the tile its owner leaves, unless it already stands on either tile.
    if (p.HasPet == 1 && p.PetFollowing == 1) {
        const bool onOldTile = p.PetX == p.X && p.PetY == p.Y;
        const bool onNewTile = p.PetX == x && p.PetY == y;
        if (!onOldTile && !onNewTile) {
            p.PetMoving = mode;
            // The pet is moved using the owner's direction and tile from before this step, so this
            // call must run before those are overwritten below.
            MovePlayerPet(n, p.Dir, p.X, p.Y);
        }
    }
    p.X = x;
    p.Y = y;
    p.Dir = dir;
    p.Moving = mode;
    SetStepOffset(dir, p.XOffset, p.YOffset);
}

void HandlePlayerTurn(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    const std::uint8_t dir = f.byte(2);
    Players[n].Dir = dir;
    standStill(Players[n]);
}

void HandlePlayerAttack(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    Players[n].Attacking = 1;
    // The attack timer is the tick count, kept as a 32-bit value.
    Players[n].AttackTimer = tickNow();
}

void HandlePlayerPosition(const IncomingFields& f)
{
    const std::int32_t n = PlayerNumberField(f, 1);
    const std::uint8_t x = f.byte(2), y = f.byte(3);
    Players[n].X = x;
    Players[n].Y = y;
    WaitingForMap = false; // whoever moved: a warp's wait ends
}

void HandleOwnPosition(const IncomingFields& f)
{
    const std::uint8_t x = f.byte(1), y = f.byte(2);
    SetPlayerX(MyIndex, x);
    SetPlayerY(MyIndex, y);
    WaitingForMap = false;
}

void HandleOwnPositionReset(const IncomingFields& f)
{
    const std::uint8_t x = f.byte(1), y = f.byte(2);
    // The tile is read first. While MyIndex is not a valid player number, the record is left alone
    // and the warp's wait does not end either.
    if (!IsPlayerNumber(MyIndex))
        return;
    PlayerRecord& me = Players[MyIndex];
    me.X = x;
    me.Y = y;
    standStill(me);
    WaitingForMap = false;
}

void HandleMapNpcStep(const IncomingFields& f)
{
    const std::int32_t slot = MapNpcSlotField(f, 1);
    const std::uint8_t x = f.byte(2), y = f.byte(3), dir = f.byte(4), mode = f.byte(5);
    MapNpcRecord& npc = MapNpcs[slot];
    npc.X = x;
    npc.Y = y;
    npc.Dir = dir;
    npc.Moving = mode;
    // StartMapNpcStep runs only after the new tile, direction and mode are stored.
    StartMapNpcStep(slot);
}

void HandleMapNpcTurn(const IncomingFields& f)
{
    const std::int32_t slot = MapNpcSlotField(f, 1);
    const std::uint8_t dir = f.byte(2);
    MapNpcRecord& npc = MapNpcs[slot];
    npc.Dir = dir;
    // A turn clears both the step and slide offsets, ending any slide in place.
    npc.XOffset = npc.YOffset = 0;
    npc.SlideXOffset = npc.SlideYOffset = 0;
    npc.Moving = 0;
}

void HandleMapNpcAttack(const IncomingFields& f)
{
    const std::int32_t slot = MapNpcSlotField(f, 1);
    MapNpcs[slot].Attacking = 1;
    MapNpcs[slot].AttackTimer = tickNow();
}

} // namespace velmora
