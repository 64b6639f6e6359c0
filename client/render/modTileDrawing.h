#pragma once
// The seven tile layers of the map view, one view tile at a time, into the back buffer: the lower layers
// (ground, mask, animation, mask 2) with footprints and flags before the characters, the upper layers
// (fringe, fringe animation, fringe 2) with the editor's grid after them.
//
// Tile n is the 32 x 32 cell at column n mod 7, row n div 7 of TileSurface. The ground and the placeholder
// of a map that is not loaded (tile 19) are copied as they are, every other picture with the colour key.
// In the fixed view tile (x, y) is drawn at (32 x, 32 y). In the 3 x 3 view (ScrlMaps) the current map
// sits at (512, 384) of the back buffer and neighbour slot s (0 above, then clockwise) in its cell round it.
#include "platform/draw/Surface.h"

#include <cstdint>

namespace velmora {

// The animation phase, 0 or 1, which the frame turns over every 250 ms: animated tiles and blinking
// marks show their second picture in phase 1.
extern std::uint8_t BlinkState;

// The source rectangle of tile n in TileSurface (outside the sheet for a negative n).
platform::draw::Rect TileCell(int n);
// The placeholder drawn for a neighbouring map that is not loaded.
inline constexpr int kMissingMapTile = 19;
// Whether a layer with this editor switch is drawn: staff see it only while the switch is on; players always
// see every layer.
bool TileLayerShown(bool editorSwitch);

// x 0..15, y 0..11; each picks the fixed or the 3 x 3 variant by ScrlMaps.
void DrawLowerTile(int x, int y);
void DrawUpperTile(int x, int y);

void DrawLowerTileFixed(int x, int y);
void DrawLowerTileScrolled(int x, int y);
void DrawUpperTileFixed(int x, int y);
void DrawUpperTileScrolled(int x, int y);

} // namespace velmora
