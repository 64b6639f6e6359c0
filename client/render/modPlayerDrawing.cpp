/*
 * Draws one player of the current map. DrawPlayer gets the step, lets bodyOf choose sheet and
 * cell, and takes the position from PlayerBodyPosition. It then draws feet marks, body, status
 * icons and spell in that order, so each later layer covers the earlier. bodyOf writes
 * TransformFacing back into the player record.
 */
#include "client/render/modPlayerDrawing.h"

#include "client/records/PartyRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/render/modSpellDrawing.h"

namespace velmora {

using platform::draw::Rect;
using platform::draw::Surface;

namespace {

constexpr std::int16_t kSunkDemon = -10;
constexpr std::int16_t kBigBlueBird = -11;

// The sheet and cell one body is copied from; the sheet is pointed to, not owned.
struct Body {
    const Surface* sheet;
    Rect cell;
};

Body bodyOf(std::int32_t n, int step)
{
    PlayerRecord& p = Players[n];
    const int column = 3 * p.Dir + step;
    if (p.Sprite == kSunkDemon && ShowsTransformation(n)) {
        // Facing up or down keeps the last sideways look.
        if (p.Dir == 2)
            p.TransformFacing = 128;
        else if (p.Dir == 3)
            p.TransformFacing = 0;
        return {&ResourceSurface(SUNKDEMON), {p.TransformFacing, 0, p.TransformFacing + 128, 96}};
    }
    if (p.Sprite == kBigBlueBird && ShowsTransformation(n))
        return {&ResourceSurface(BIGBLUEBIRD), {64 * column, 0, 64 * column + 64, 92}};
    // The own player shows PreviewSprite while either sprite-change window is open.
    const bool choosing = n == MyIndex && (SpriteChangeShown() || AdminSpriteChangeShown());
    const int row = choosing ? PreviewSprite : p.Sprite;
    return {&SpriteSurface, {32 * column, 32 * row, 32 * column + 32, 32 * row + 32}};
}

} // namespace

void DrawFootMark(ResourcePicture picture, ViewPoint body)
{
    // The 24-pixel mark sits 4 pixels in from each side of a 32-pixel body, 24 pixels down.
    ViewCopy(ResourceSurface(picture), {0, 0, 24, 13}, body.x + 4, body.y + 24).cutBottom().draw();
}

bool ShowsTransformation(std::int32_t n)
{
    const std::int16_t sprite = Players[n].Sprite;
    if (sprite != kSunkDemon && sprite != kBigBlueBird)
        return false;
    return !(n == MyIndex && SpriteChangeShown());
}

ViewPoint PlayerBodyPosition(std::int32_t n)
{
    const PlayerRecord& p = Players[n];
    ViewPoint at = CharacterPosition(p.X, p.Y, p.XOffset, p.YOffset);
    // The transformation pictures are larger than a tile and stand over it.
    if (ShowsTransformation(n)) {
        // Both shifts centre the picture horizontally on the tile: (32 - 128) / 2 = -48 and (32 -
        // 64) / 2 = -16.
        const ViewPoint shift = p.Sprite == kSunkDemon ? ViewPoint{-48, -32} : ViewPoint{-16, -20};
        at.x += shift.x;
        at.y += shift.y;
    }
    if (at.y < 0)
        at.y = 0; // moved down, not cut
    return at;
}

void DrawPlayer(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    PlayerRecord& p = Players[n];
    const int step = CharacterStep(p.Attacking, p.AttackTimer, p.Dir, p.XOffset, p.YOffset);
    const Body body = bodyOf(n, step);
    const ViewPoint at = PlayerBodyPosition(n);

    const PlayerRecord& me = Players[MyIndex];
    // Feet marks come before the body so it covers them. A party member who is also the own target
    // gets both marks.
    if (InParty && IsPartyMember(n))
        DrawFootMark(PARTYICON, at);
    if (me.TargetType == 0 && me.Target == n)
        DrawFootMark(TARGETICON, at);
    ViewCopy(*body.sheet, body.cell, at.x, at.y).cutBottom().draw();

    if (p.CarriesFlag == 1)
        ViewCopy(ResourceSurface(CTFFLAGS), {32 * p.FlagColour, 0, 32 * p.FlagColour + 32, 32}, at.x, at.y).draw();
    if (p.InDuel == 1 && DuelActive == 0)
        ViewCopy(ResourceSurface(DUELICON), {0, 0, 24, 24}, at.x + 4, at.y - 24).draw();
    if (p.Poisoned == 1)
        ViewCopy(ResourceSurface(POISON), {0, 0, 20, 16}, at.x - 2, at.y - 3).draw();
    if (p.PotionIcon > 0) {
        // Potion icons lie side by side, 7 pixels wide: PotionIcon 2 reads x 7 to 14.
        const int left = 7 * (p.PotionIcon - 1);
        ViewCopy(ResourceSurface(POTIONICONS), {left, 0, left + 7, 11}, at.x - 2, at.y - 1).draw();
    }
    if (p.InMapEditor == 1)
        ViewCopy(ResourceSurface(MAPEDITORICON), {0, 0, 16, 15}, at.x + 22, at.y - 1).draw();
    // The bubble is cut at the body's top edge in the same way as emotes.
    if (p.ChatBubble == 1)
        ViewCopy(ResourceSurface(CHATBUBBLE), {0, 0, 21, 20}, at.x + 16, at.y - 5).cutTop(at.y).draw();

    DrawPlayerSpell(n, at);
}

} // namespace velmora
