#pragma once
// The map editor's two panels inside the view: the chosen tile preset over a 10 x 10 grid, and the custom
// tileset being edited with its scroll bar. Each draws only while the editor shows it.
#include "platform/draw/Surface.h"

namespace velmora {

// The tile numbers staff see over the tileset's pictures: light yellow digits on a dark box.
inline constexpr platform::draw::Rgb TileNumberColour = platform::draw::rgb(255, 255, 160);
inline constexpr platform::draw::Rgb TileNumberBacking = platform::draw::rgb(20, 20, 28);

// The preset grid at (96, 32) and the chosen preset's tiles in it, while "Saved Tile Presets" is ticked and
// the preset is being filled ("Use") or its cursor cell chosen.
void DrawTilePresetGrid();
// The seven layers of preset cell (column 1..10, row 1..10) at (32 column + 64, 32 row); staff see only the
// layers their editor switches show, and animated layers replace theirs in the second blink phase.
void PresetGridTiles(int column, int row);
// The tileset being edited over the whole view, from its first shown row, each tile with its number in the
// bottom-right corner, and the scroll bar at the right.
// The thumb's place is stored in the editor state for the mouse; with a tileset of 12 rows or fewer there is
// nothing to scroll and the thumb stays at the top.
void DrawCustomTilesetPanel();

} // namespace velmora
