#pragma once
// The objects lying on the map (items, burning bombs and their explosions), the weather overlay, the web-link
// hint and the map editor's marks (the chosen tile under the mouse, tile-type numbers, directional blocks and
// no-footprint marks). Each routine draws one thing; the frame decides when.
//
// In the 3 x 3 view everything drawn at a map tile lies in the current map's cell, (512, 384) further on.
// The web-link hint and the editor's cursor tile belong to the screen, not to a tile: they go where the play
// field shows them, at the camera's corner plus their place in the view.
#include <cstdint>

namespace velmora {

// Map item slot 1..60: the item's picture on its tile; an item number outside 1..2000 draws nothing.
void DrawMapItem(std::int32_t slot);
// Bomb entry i while it burns: its fuse frame, Int(burnt seconds x 11 / fuse) up to 10, in the blink phase's
// column.
void DrawBomb(std::int32_t i);
// Bomb entry i once exploded: explosion frame 0..8 (180 x 135) centred round the tile, cut at the edges of the
// back buffer.
void DrawBombExplosion(std::int32_t i);
// The weather overlay that is on: the first in 256 x 256 blocks (the last row 128 high), else the second in
// 64 x 64 cells, both at the frame WeatherFrame.
void DrawWeatherOverlay();
// The web-link picture at (10, 10) while the own player stands on a web-link tile and the editor is closed.
void DrawWebLinkIcon();
// The map editor's chosen tile centred on the mouse.
void DrawEditorCursorTile();
// The editor's marks on view tile (x, y): the tile type's number, one bar per blocked direction, and the
// no-footprints mark.
void DrawTileNumber(int x, int y);
void DrawDirectionalBlocks(int x, int y);
void DrawNoFootprintMark(int x, int y);

} // namespace velmora
