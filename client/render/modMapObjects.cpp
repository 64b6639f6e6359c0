/*
 * Draws single map objects and editor marks. Each routine reads global map, item, bomb, player or
 * editor state and writes one picture, either through ViewCopy, placed by map tile, or straight
 * onto BackBuffer with its own offset and clipping. Nothing is kept between calls.
 */
#include "client/render/modMapObjects.h"

#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/records/MapEditorRecord.h"
#include "client/render/ViewPlacement.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/render/modTileDrawing.h"

#include <algorithm>

namespace velmora {

using platform::draw::Rect;

namespace {

// A copy that belongs to the screen rather than to a map tile: in the 3 x 3 view it goes to the part of the
// back buffer the play field shows.
void drawOnScreen(const platform::draw::Surface& sheet, const Rect& cell, int x, int y)
{
    // With ScrlMaps at 0 the rectangle stays empty, so the picture lands at (x, y) itself;
    // otherwise the camera source's top-left corner is added. The copy bypasses ViewCopy, so no
    // map-cell shift applies.
    const Rect camera = ScrlMaps != 0 ? CameraSource() : Rect{};
    BackBuffer.bltFast(camera.left + x, camera.top + y, sheet, cell, true);
}

} // namespace

void DrawMapItem(std::int32_t slot)
{
    if (!MapItems.contains(slot))
        return;
    const MapItemRecord& item = MapItems[slot];
    if (!Items.contains(item.Num))
        return;
    ViewCopy(ItemSurface, TileCell(Items[item.Num].Pic), kTileSize * item.X, kTileSize * item.Y).draw();
}

void DrawBomb(std::int32_t i)
{
    const auto& bombs = CurrentMapExtra.Bombs;
    // An exploded bomb is left to DrawBombExplosion. Checking Fuse for zero here keeps the frame
    // division below from dividing by zero.
    if (!bombs.contains(i) || bombs[i].Exploded != 0 || bombs[i].Fuse == 0)
        return;
    const BombRecord& b = bombs[i];
    // The burnt part of the fuse picks a 32-pixel row: Elapsed 5 of Fuse 10 gives 55 / 10 = 5,
    // while Elapsed 10 gives 11, clamped to row 10.
    const int frame = std::min(b.Elapsed * 11 / b.Fuse, 10);
    const int left = 32 * BlinkState;
    ViewCopy(ResourceSurface(BOMBANI), {left, 32 * frame, left + 32, 32 * frame + 32}, kTileSize * b.X, kTileSize * b.Y)
        .draw();
}

void DrawBombExplosion(std::int32_t i)
{
    const auto& bombs = CurrentMapExtra.Bombs;
    if (!bombs.contains(i) || bombs[i].Exploded != 1)
        return;
    const BombRecord& b = bombs[i];
    const ViewPoint shift = MapCellShift();
    Rect cell{0, 135 * b.Elapsed, 180, 135 * b.Elapsed + 135};
    int x = kTileSize * b.X - 78 + shift.x, y = kTileSize * b.Y - 58 + shift.y;
    // Cut at the back buffer's edges (in the 3 x 3 view those of the whole block).
    if (y < 0) {
        // A negative position becomes a later start inside the frame: x = -10 gives cell.left 10
        // and x 0, so the visible part stays where it would have been.
        cell.top -= y;
        y = 0;
    }
    if (x < 0) {
        cell.left -= x;
        x = 0;
    }
    // Whatever passes the right or bottom edge is taken off the cell, measured after the left and
    // top cuts. With x 100 pixels short of the buffer's width and a 180-wide cell, right drops by
    // 80.
    cell.right -= std::max(0, x + cell.width() - BackBuffer.width());
    cell.bottom -= std::max(0, y + cell.height() - BackBuffer.height());
    BackBuffer.bltFast(x, y, ResourceSurface(EXPLOSION), cell, true);
}

void DrawWeatherOverlay()
{
    if (WeatherOverlay1 == 1) {
        // Reads the right half (x 256 to 512) of a 256-high band per frame; the 3 x 2 copies cover
        // 768 x 384.
        const int top = 256 * WeatherFrame;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                ViewCopy(WeatherSurface1, {256, top, 512, top + (r == 0 ? 256 : 128)}, 256 * c, 256 * r).draw();
    } else if (WeatherOverlay2 == 1) {
        const int left = 64 * WeatherFrame;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 8; ++c)
                ViewCopy(WeatherSurface2, {left, 0, left + 64, 64}, 64 * c, 64 * r).draw();
    }
}

void DrawWebLinkIcon()
{
    const PlayerRecord& me = Players[MyIndex];
    if (CurrentMap.Tile(me.X, me.Y).Type != TileKindUrl || InEditor)
        return;
    drawOnScreen(ResourceSurface(WEBLINK), {0, 0, 43, 40}, 10, 10);
}

void DrawEditorCursorTile()
{
    const auto& editor = MapEditor;
    const int left = kTileSize * editor.TileX, top = kTileSize * editor.TileY;
    drawOnScreen(TileSurface, {left, top, left + kTileSize, top + kTileSize}, RoundPixel(MousePixelX) - 16,
                 RoundPixel(MousePixelY) - 16);
}

void DrawTileNumber(int x, int y)
{
    const int n = CurrentMapExtra.TileType(x, y);
    if (n == 0)
        return;
    // Type n reads the n-th 9-pixel strip of TILENUMS: type 3 takes rows 18 to 27.
    ViewCopy(ResourceSurface(TILENUMS), {0, 9 * n - 9, 18, 9 * n}, kTileSize * x + 7, kTileSize * y).draw();
}

void DrawDirectionalBlocks(int x, int y)
{
    const TileDirBlockRecord& block = CurrentMapExtra.DirBlock(x, y);
    for (int d = 0; d <= 3; ++d)
        if (block.Blocked[d] == 1)
            ViewCopy(ResourceSurface(DIRBLOCKS), {0, 32 * d, 32, 32 * d + 32}, kTileSize * x, kTileSize * y).draw();
}

void DrawNoFootprintMark(int x, int y)
{
    if (CurrentMapExtra.Footprint(x, y).NoFootprints != 1)
        return;
    ViewCopy(ResourceSurface(NOFOOTPRINTS), {0, 0, 32, 32}, kTileSize * x, kTileSize * y).draw();
}

} // namespace velmora
