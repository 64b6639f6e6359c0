/*
 * Draws one view tile's layers into the back buffer from the tile records, the per-tile open
 * states and the editor's layer switches. DrawLowerTile and DrawUpperTile choose a variant by
 * ScrlMaps: the fixed ones place tile (x, y) at (32x, 32y), while the scrolled ones draw the same
 * tile coordinate for the current map and then for each of the eight neighbour maps, shifted by
 * 512 or 384 pixels per cell step and culled by a window round the own player. BlinkState decides
 * whether animated pictures replace masks and fringes.
 */
#include "client/render/modTileDrawing.h"

#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/records/MapEditorRecord.h"
#include "client/render/ViewPlacement.h"
#include "client/render/modDirectX.h"
#include "platform/sys/StateReset.h"

namespace velmora {

using platform::draw::Rect;

std::uint8_t BlinkState = 0;
VELMORA_STATE_RESET(modTileDrawing, BlinkState);

namespace {

constexpr int kTile = 32;

// Without the colour key every pixel is copied, as for ground; with it, key-coloured pixels are
// skipped so the layers below show through.
void copyTile(int x, int y, int n, bool colourKey)
{
    BackBuffer.bltFast(x, y, TileSurface, TileCell(n), colourKey);
}

// The 3 x 3 view draws a tile only within 18 x 14 tiles round the own player (one more than the shown
// window on every side). A side neighbour is tested only across its own side.
struct OwnTile {
    int px, py;
};
OwnTile ownTile()
{
    // Indexes Players by MyIndex without a check, so MyIndex must already name the own player.
    const PlayerRecord& me = Players[MyIndex];
    return {me.X, me.Y};
}

// blockX and blockY are in current-map tile units: x 0 in cell cx 1 becomes 16, and with the
// player at x 10 that lies 6 to the right, inside the limit of 9. The current map is tested on all
// four sides, a diagonal neighbour on its two sides only.
bool insideDrawingWindow(OwnTile own, int blockX, int blockY, int cx, int cy)
{
    const int px = own.px, py = own.py;
    const bool current = cx == 0 && cy == 0;
    // The limits differ by side: 9 tiles right, 8 left, 7 down and 6 up of the player.
    if ((current || cx == 1) && blockX - px > 9)
        return false;
    if ((current || cx == -1) && px - blockX > 8)
        return false;
    if ((current || cy == 1) && blockY - py > 7)
        return false;
    if ((current || cy == -1) && py - blockY > 6)
        return false;
    return true;
}

void drawLowerScrolledTile(OwnTile own, const MapRecord& map, int x, int y, int cx, int cy)
{
    if (!insideDrawingWindow(own, x + 16 * cx, y + 12 * cy, cx, cy))
        return;
    // Cell step -1 lands at 0, so the current map starts at (512, 384); cx 1 with x 3 gives dx 512
    // + 512 + 96 = 1120.
    const int dx = 512 + 512 * cx + kTile * x, dy = 384 + 384 * cy + kTile * y;
    // Revision 0 marks a neighbour that is not loaded, so only the placeholder is drawn and its
    // tiles are never read.
    if (map.Revision == 0) {
        copyTile(dx, dy, kMissingMapTile, false);
        return;
    }
    const TileRecord& t = map.Tile(x, y);
    copyTile(dx, dy, t.Ground, false);
    // Unlike the fixed view, this drops the mask for any open tile whatever its type, always draws
    // mask 2 and ignores the editor switches.
    if (BlinkState == 1 && t.Anim > 0)
        copyTile(dx, dy, t.Anim, true);
    else if (TileStates(x, y).OpenState == 0 && t.Mask >= 1)
        copyTile(dx, dy, t.Mask, true);
    if (t.Mask2 >= 1)
        copyTile(dx, dy, t.Mask2, true);
}

// The fringe layers at (dx, dy), for the fixed view and each map of the 3 x 3 view alike.
void drawFringes(const TileRecord& t, int dx, int dy)
{
    const auto& show = MapEditor;
    // In phase 1 a fringe animation takes the fringe's place even when ShowAnimU hides it, so then
    // neither picture is drawn.
    if (BlinkState == 1 && t.FringeAnim > 0) {
        if (TileLayerShown(show.ShowAnimU))
            copyTile(dx, dy, t.FringeAnim, true);
    } else if (TileLayerShown(show.ShowFringe) && t.Fringe >= 1) {
        copyTile(dx, dy, t.Fringe, true);
    }
    if (TileLayerShown(show.ShowFringe2) && t.Fringe2 > 0)
        copyTile(dx, dy, t.Fringe2, true);
}

void drawUpperScrolledTile(OwnTile own, const MapRecord& map, int x, int y, int cx, int cy)
{
    // An unloaded neighbour gets no upper layers; its placeholder came from the lower pass.
    if (!insideDrawingWindow(own, x + 16 * cx, y + 12 * cy, cx, cy) || map.Revision == 0)
        return;
    drawFringes(map.Tile(x, y), 512 + 512 * cx + kTile * x, 384 + 384 * cy + kTile * y);
}

} // namespace

Rect TileCell(int n)
{
    // Seven tiles to a row: n 9 gives column 2, row 1, so the rectangle (64, 32, 96, 64).
    const int left = n % 7 * kTile, top = n / 7 * kTile;
    return {left, top, left + kTile, top + kTile};
}

bool TileLayerShown(bool editorSwitch)
{
    return GetPlayerAccess(MyIndex) <= 1 || editorSwitch;
}

void DrawLowerTile(int x, int y)
{
    if (ScrlMaps != 0)
        DrawLowerTileScrolled(x, y);
    else
        DrawLowerTileFixed(x, y);
}

void DrawUpperTile(int x, int y)
{
    if (ScrlMaps != 0)
        DrawUpperTileScrolled(x, y);
    else
        DrawUpperTileFixed(x, y);
}

void DrawLowerTileFixed(int x, int y)
{
    const TileRecord& t = CurrentMap.Tile(x, y);
    // The open state removes a mask only for the tile types listed below, which can open.
    const bool open = TileStates(x, y).OpenState != 0;
    const auto& show = MapEditor;
    const int dx = kTile * x, dy = kTile * y;

    if (TileLayerShown(show.ShowGround))
        copyTile(dx, dy, t.Ground, false);
    // As with fringes, in phase 1 the animation replaces the mask even when ShowAnimL hides it.
    if (BlinkState == 1 && t.Anim > 0) {
        if (TileLayerShown(show.ShowAnimL))
            copyTile(dx, dy, t.Anim, true);
    } else if (TileLayerShown(show.ShowMask) && t.Mask >= 1 &&
               !((t.Type == TileKindKeyDoor || t.Type == TileKindPasswordDoor) && open)) {
        copyTile(dx, dy, t.Mask, true);
    }
    // Mask 2 disappears on an open password door, chest or item holder; an open key door loses
    // only its mask and keeps mask 2.
    if (TileLayerShown(show.ShowMask2) && t.Mask2 >= 1 &&
        !((t.Type == TileKindPasswordDoor || t.Type == TileKindChest || t.Type == TileKindItemHolder) && open))
        copyTile(dx, dy, t.Mask2, true);

    // Frame f is the 32-pixel cell at column f of the one-row footprint sheet; the NoFootprints
    // option turns all footprints off.
    const TileFootprintRecord& step = CurrentMapExtra.Footprint(x, y);
    if (step.Shown == 1 && NoFootprints == 0)
        BackBuffer.bltFast(dx, dy, ResourceSurface(FOOTPRINTS),
                           {step.Frame * kTile, 0, step.Frame * kTile + kTile, kTile}, true);

    // A flag tile shows the blue (Data1 0) or red (Data1 1) flag until it is taken; other values show none.
    if (t.Type == TileKindFlag && CurrentMapExtra.FlagTaken(x, y) == 0 && (t.Data1 == 0 || t.Data1 == 1)) {
        // The column picks the team (0 blue, 32 red) and the row alternates with the phase: 32 in
        // phase 0, 64 in phase 1.
        const int left = t.Data1 * kTile, top = BlinkState == 0 ? 32 : 64;
        BackBuffer.bltFast(dx, dy, ResourceSurface(CTFFLAGS), {left, top, left + kTile, top + kTile}, true);
    }
}

void DrawLowerTileScrolled(int x, int y)
{
    const OwnTile own = ownTile();
    drawLowerScrolledTile(own, CurrentMap, x, y, 0, 0);
    // Slot s pairs NeighbourMaps[s] with its cell step kNeighbourCells[s].
    for (int s = 0; s < 8; ++s)
        drawLowerScrolledTile(own, NeighbourMaps[s], x, y, kNeighbourCells[s].cx, kNeighbourCells[s].cy);
}

void DrawUpperTileFixed(int x, int y)
{
    drawFringes(CurrentMap.Tile(x, y), kTile * x, kTile * y);
    // Grid lines are one grey pixel wide; the bottom and right ones lie at offset 32, on the next
    // tile's first row and column, and a later tile drawn over them can cover them.
    if (InEditor && MapEditor.ShowMapGrid) {
        const int left = kTile * x, top = kTile * y;
        const auto grey = platform::draw::rgb(200, 200, 200);
        BackBuffer.fill({left, top, left + kTile, top + 1}, grey);
        BackBuffer.fill({left, top + kTile, left + kTile, top + kTile + 1}, grey);
        BackBuffer.fill({left, top, left + 1, top + kTile}, grey);
        BackBuffer.fill({left + kTile, top, left + kTile + 1, top + kTile}, grey);
    }
}

void DrawUpperTileScrolled(int x, int y)
{
    const OwnTile own = ownTile();
    drawUpperScrolledTile(own, CurrentMap, x, y, 0, 0);
    for (int s = 0; s < 8; ++s)
        drawUpperScrolledTile(own, NeighbourMaps[s], x, y, kNeighbourCells[s].cx, kNeighbourCells[s].cy);
}

} // namespace velmora
