/*
 * Advances the pixel slides of players, pets and map NPCs. Slide gathers references to a mover's
 * moving mode and offsets plus a copy of its direction, so one advance routine serves players and
 * pets. Each frame, move shifts an offset by FrameDelta times the speed, and a finish routine
 * stops the mover once the offset reaches or crosses 0. Map NPCs keep an exact double offset
 * (SlideXOffset/SlideYOffset) beside the 16-bit drawn one, and StartMapNpcStep sets both.
 */
#include "client/core/modSmoothMotion.h"

#include "client/core/modGameLoop.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "platform/sys/Numeric.h"

namespace velmora {

namespace {

// One 32-pixel step takes about 427 ms walking and about 213 ms running.
constexpr double kWalkSpeed = 0.075; // pixels per millisecond
constexpr double kRunSpeed = 0.15;
constexpr double kTile = 32;

struct Slide {
    // moving and the offsets refer into the mover's record, so changes land there. dir is a copy.
    std::uint8_t& moving;
    std::uint8_t dir;
    double& xOffset;
    double& yOffset;
};

void stop(const Slide& s)
{
    s.moving = 0;
    s.xOffset = 0;
    s.yOffset = 0;
}

// Moves the offset towards 0 by `pixels`; false when the direction gives no way to move.
bool move(const Slide& s, double pixels)
{
    // For example, a step up starts at yOffset 32, and a 16 ms walking frame moves it by 1.2 to
    // 30.8.
    switch (s.dir) {
    case 0:
        s.yOffset -= pixels;
        return true;
    case 1:
        s.yOffset += pixels;
        return true;
    case 2:
        s.xOffset -= pixels;
        return true;
    case 3:
        s.xOffset += pixels;
        return true;
    default:
        return false;
    }
}

bool upOrLeft(std::uint8_t dir)
{
    return dir == 0 || dir == 2;
}

// The end test of a slide towards up or left (offsets run down to 0) or down or right (up to 0).
bool slideGoesOn(std::uint8_t dir, double xOffset, double yOffset)
{
    // Slides up or left start positive, slides down or right start negative. The slide goes on
    // while any offset keeps that sign.
    return upOrLeft(dir) ? (xOffset > 0 || yOffset > 0) : (xOffset < 0 || yOffset < 0);
}

Slide playerSlide(PlayerRecord& p)
{
    return {p.Moving, p.Dir, p.XOffset, p.YOffset};
}

Slide petSlide(PlayerRecord& p)
{
    return {p.PetMoving, p.PetDir, p.PetXOffset, p.PetYOffset};
}

void finishPlayer(std::int32_t index, bool towardsUpLeft)
{
    if (!IsPlayerNumber(index))
        return;
    PlayerRecord& p = Players[index];
    // Only the up/left versus down/right side matters, so 0 and 1 stand for the two sides.
    if (!slideGoesOn(towardsUpLeft ? 0 : 1, p.XOffset, p.YOffset))
        stop(playerSlide(p));
}

void finishPet(std::int32_t index, bool towardsUpLeft)
{
    if (!IsPlayerNumber(index))
        return;
    PlayerRecord& p = Players[index];
    const Slide s = petSlide(p);
    if (!slideGoesOn(towardsUpLeft ? 0 : 1, p.PetXOffset, p.PetYOffset))
        stop(s);
    // An offset beyond a full tile, such as 40 pixels, also ends the pet's slide.
    if (p.PetXOffset > kTile || p.PetXOffset < -kTile)
        stop(s);
    if (p.PetYOffset > kTile || p.PetYOffset < -kTile)
        stop(s);
}

// One frame of a player's or pet's slide: walking, then (when still moving) running.
void advance(const Slide& s, void (*finish)(std::int32_t, bool), std::int32_t index)
{
    const double delta = static_cast<double>(FrameDelta);
    // Moving 1 walks and 2 runs. A mover is in one mode per frame, so at most one pass moves it;
    // other values do nothing.
    for (const auto& [mode, speed] : {std::pair{1, kWalkSpeed}, std::pair{2, kRunSpeed}}) {
        if (s.moving != mode)
            continue;
        // A direction outside 0..3 stops the mover on the spot.
        if (!move(s, delta * speed)) {
            stop(s);
            return;
        }
        finish(index, upOrLeft(s.dir));
    }
}

void stopMapNpc(MapNpcRecord& npc)
{
    npc.Moving = 0;
    npc.XOffset = 0;
    npc.YOffset = 0;
    npc.SlideXOffset = 0;
    npc.SlideYOffset = 0;
}

// The exact offset, unless the drawn one was set since (a step message writes whole pixels only).
double exactOffset(double exact, std::int16_t drawn)
{
    // For example, exact 30.8 rounds to drawn 31 and is kept. If a step message wrote 32, the
    // slide continues from 32.
    return platform::roundHalfEven(exact) == drawn ? exact : drawn;
}

void finishMapNpc(std::int32_t slot, bool towardsUpLeft)
{
    if (!MapNpcs.contains(slot))
        return;
    MapNpcRecord& npc = MapNpcs[slot];
    if (!slideGoesOn(towardsUpLeft ? 0 : 1, npc.XOffset, npc.YOffset))
        stopMapNpc(npc);
}

} // namespace

void AdvancePlayerStep(std::int32_t index)
{
    if (!IsPlayerNumber(index))
        return;
    PlayerRecord& p = Players[index];
    advance(playerSlide(p), finishPlayer, index);
}

void AdvancePetStep(std::int32_t index)
{
    if (!IsPlayerNumber(index) || Players[index].HasPet != 1)
        return;
    PlayerRecord& p = Players[index];
    advance(petSlide(p), finishPet, index);
}

void AdvanceMapNpcStep(std::int32_t slot)
{
    // Only walking map NPCs (Moving 1) slide.
    if (!MapNpcs.contains(slot) || MapNpcs[slot].Moving != 1)
        return;
    MapNpcRecord& npc = MapNpcs[slot];
    double x = exactOffset(npc.SlideXOffset, npc.XOffset);
    double y = exactOffset(npc.SlideYOffset, npc.YOffset);
    // The move works on local copies, which are written back only when both fit the drawn 16-bit
    // fields.
    if (!move(Slide{npc.Moving, npc.Dir, x, y}, static_cast<double>(FrameDelta) * kWalkSpeed)) {
        stopMapNpc(npc);
        return;
    }
    // An offset that no longer fits the drawn 16-bit value is left as it was.
    const auto drawnX = platform::toInt16(x);
    const auto drawnY = platform::toInt16(y);
    if (!drawnX || !drawnY)
        return;
    npc.SlideXOffset = x;
    npc.SlideYOffset = y;
    npc.XOffset = *drawnX;
    npc.YOffset = *drawnY;
    finishMapNpc(slot, upOrLeft(npc.Dir));
}

void FinishPlayerStepUpLeft(std::int32_t index)
{
    finishPlayer(index, true);
}

void FinishPlayerStepDownRight(std::int32_t index)
{
    finishPlayer(index, false);
}

void FinishPetStepUpLeft(std::int32_t index)
{
    finishPet(index, true);
}

void FinishPetStepDownRight(std::int32_t index)
{
    finishPet(index, false);
}

void FinishMapNpcStepUpLeft(std::int32_t slot)
{
    finishMapNpc(slot, true);
}

void FinishMapNpcStepDownRight(std::int32_t slot)
{
    finishMapNpc(slot, false);
}

void MovePlayerPet(std::int32_t index, std::uint8_t /*direction*/, std::uint8_t x, std::uint8_t y)
{
    if (!IsPlayerNumber(index))
        return;
    PlayerRecord& p = Players[index];
    // Each test overrides the one before, so a diagonal move takes the vertical direction.
    if (x > p.PetX)
        p.PetDir = 3;
    if (x < p.PetX)
        p.PetDir = 2;
    if (y > p.PetY)
        p.PetDir = 1;
    if (y < p.PetY)
        p.PetDir = 0;
    p.PetX = x;
    p.PetY = y;
    SetStepOffset(p.PetDir, p.PetXOffset, p.PetYOffset);
}

void SetStepOffset(std::uint8_t dir, double& xOffset, double& yOffset)
{
    // Any direction outside 0..3 leaves both offsets at 0, so the mover is drawn on its new tile
    // at once.
    xOffset = 0;
    yOffset = 0;
    switch (dir) {
    case 0:
        yOffset = kTile;
        break;
    case 1:
        yOffset = -kTile;
        break;
    case 2:
        xOffset = kTile;
        break;
    case 3:
        xOffset = -kTile;
        break;
    default:
        break;
    }
}

void StartMapNpcStep(std::int32_t slot)
{
    if (!MapNpcs.contains(slot))
        return;
    MapNpcRecord& npc = MapNpcs[slot];
    SetStepOffset(npc.Dir, npc.SlideXOffset, npc.SlideYOffset);
    // The exact offset is ±32 or 0, so the casts lose nothing.
    npc.XOffset = static_cast<std::int16_t>(npc.SlideXOffset);
    npc.YOffset = static_cast<std::int16_t>(npc.SlideYOffset);
}

} // namespace velmora
