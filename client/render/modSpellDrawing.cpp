#include "client/render/modSpellDrawing.h"

#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/modDirectX.h"

#include <limits>

namespace velmora {

using platform::draw::Rect;

namespace {

constexpr int kSmall = 32, kBig = 96;

struct SpellOnOwner {
    std::int32_t spell;
    std::int32_t frame;
    std::int32_t targetX, targetY; // -1: on the caster
    ViewPoint caster;
    int casterRow;      // the caster's tile row, which places big animations also at a target tile
    bool clampSmallTop; // small animations of pets and NPCs are moved down into the view
    bool largeNpc;      // a large NPC's animation sits 16 pixels right and down
};

// The cell of frame `frame` of animation `anim` on a sheet of `side`-pixel cells; nothing when it cannot be a
// rectangle of any sheet.
bool animationCell(std::int64_t anim, std::int64_t frame, int side, Rect& cell)
{
    const std::int64_t left = side * frame, top = side * anim;
    constexpr std::int64_t limit = std::numeric_limits<int>::max() / 2;
    if (left < 0 || top < 0 || left > limit || top > limit)
        return false;
    cell = {int(left), int(top), int(left) + side, int(top) + side};
    return true;
}

void drawSpell(const SpellOnOwner& s)
{
    if (!Spells.contains(s.spell))
        return;
    const SpellRecord& spell = Spells[s.spell];
    ViewPoint at = s.targetX != -1 ? ViewPoint{kTileSize * s.targetX, kTileSize * s.targetY} : s.caster;
    const int large = s.largeNpc ? 16 : 0;
    Rect cell;
    if (spell.AnimKind == 0) {
        if (!animationCell(spell.AnimNum, s.frame, kSmall, cell))
            return;
        if (s.clampSmallTop && at.y < 0)
            at.y = 0;
        ViewCopy(SpellSurface, cell, at.x, at.y).moveBy(large, large).draw();
        return;
    }
    if (spell.AnimKind != 1 || !animationCell(spell.AnimNum, s.frame, kBig, cell))
        return;
    at.x -= 32;
    // Up or down by the offset; near the top row the cell leaves out the rows that would lie above the map.
    switch (spell.AnimOffset) {
    case 1:
        at.y -= 64;
        cell.top += s.casterRow == 1 ? 32 : s.casterRow == 0 ? 64 : 0;
        break;
    case 2:
        at.y += 32;
        break;
    default:
        at.y -= 32;
        cell.top += s.casterRow == 0 ? 32 : 0;
        break;
    }
    if (at.y < 0)
        at.y = 0;
    // The right and bottom cuts measure the whole 96-pixel cell, also where its top rows were left out.
    ViewCopy(BigSpellSurface, cell, at.x, at.y).cutLeft().cutRight(kBig).cutBottom(kBig).moveBy(large, large).draw();
}

} // namespace

void DrawPlayerSpell(std::int32_t n, ViewPoint body)
{
    if (!IsPlayerNumber(n))
        return;
    const PlayerRecord& p = Players[n];
    drawSpell({p.SpellAnim, p.SpellAnimFrame, p.SpellAnimX, p.SpellAnimY, body, p.Y, false, false});
}

void DrawPetSpell(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    const PlayerRecord& p = Players[n];
    if (CurrentMapExtra.HidePets == 1 || p.HasPet == 0)
        return;
    const ViewPoint caster{RoundPixel(kTileSize * p.PetX + p.PetXOffset),
                           RoundPixel(kTileSize * p.PetY + p.PetYOffset - 4)};
    drawSpell({p.PetSpellAnim, p.PetSpellAnimFrame, p.PetSpellAnimX, p.PetSpellAnimY, caster, p.PetY, true, false});
}

void DrawMapNpcSpell(std::int32_t slot)
{
    if (!MapNpcs.contains(slot))
        return;
    const MapNpcRecord& npc = MapNpcs[slot];
    const ViewPoint caster{kTileSize * npc.X + npc.XOffset, kTileSize * npc.Y + npc.YOffset - 4};
    drawSpell(
        {npc.SpellAnim, npc.SpellAnimFrame, npc.SpellAnimX, npc.SpellAnimY, caster, npc.Y, true, IsLargeNpc(npc)});
}

} // namespace velmora
