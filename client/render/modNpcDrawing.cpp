/*
 * Draws body markers and live NPCs of the current map through ViewCopy. For each NPC it picks a
 * cell of the normal or large sprite sheet from its direction, step and its definition's sprite
 * row, then adds the own target mark and its emote.
 */
#include "client/render/modNpcDrawing.h"

#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/ViewPlacement.h"
#include "client/render/modDirectX.h"
#include "client/render/modPetDrawing.h"
#include "client/render/modPlayerDrawing.h"

namespace velmora {

void DrawMapMarker(std::int32_t marker)
{
    if (!CurrentMapExtra.Marker.contains(marker))
        return;
    const MapMarkerRecord& m = CurrentMapExtra.Marker[marker];
    if (m.Picture <= 0)
        return;
    const int top = kTileSize * m.Picture;
    ViewCopy(SpriteSurface, {384, top, 416, top + kTileSize}, kTileSize * m.X, kTileSize * m.Y).draw();
}

void DrawMapNpc(std::int32_t slot)
{
    if (!MapNpcs.contains(slot))
        return;
    MapNpcRecord& npc = MapNpcs[slot];
    if (!Npcs.contains(npc.Num))
        return;
    const NpcRecord& definition = Npcs[npc.Num];
    const int step = CharacterStep(npc.Attacking, npc.AttackTimer, npc.Dir, npc.XOffset, npc.YOffset);
    const bool large = IsLargeNpc(npc);
    const int side = large ? 64 : kTileSize;
    // Column and row are both counted in the chosen side: a large NPC with Dir 1 and step 2 reads
    // from x (3 + 2) × 64 = 320.
    const int left = side * (3 * npc.Dir + step), top = side * definition.Sprite;
    const platform::draw::Surface& sheet = large ? BigSpriteSurface : SpriteSurface;

    // The body is raised 4 pixels above its tile, then pushed down to 0 if that puts it above the
    // view.
    ViewPoint at{kTileSize * npc.X + npc.XOffset, kTileSize * npc.Y + npc.YOffset - 4};
    if (at.y < 0)
        at.y = 0;
    const PlayerRecord& me = Players[MyIndex];
    // The mark is drawn before the body so the body covers it; NPC targets are type 1 and matched
    // by slot.
    if (me.TargetType == 1 && me.Target == slot)
        DrawFootMark(TARGETICON, at);
    ViewCopy(sheet, {left, top, left + side, top + side}, at.x, at.y).draw(); // not cut at the bottom
    DrawEmoteOver(npc.Emote, at.x, at.y);
}

} // namespace velmora
