#pragma once
// The map editor's two panels inside the view: the chosen tile preset over a 10 x 10 grid, and the custom
// tileset being edited with its scroll bar. Each draws only while the editor shows it.
namespace velmora {

// The preset grid at (96, 32) and the chosen preset's tiles in it, while "Saved Tile Presets" is ticked and
// the preset is being filled ("Use") or its cursor cell chosen.
void DrawTilePresetGrid();
// The seven layers of preset cell (column 1..10, row 1..10) at (32 column + 64, 32 row); staff see only the
// layers their editor switches show, and animated layers replace theirs in the second blink phase.
void PresetGridTiles(int column, int row);
// The tileset being edited over the whole view, from its first shown row, with the scroll bar at the right.
// The thumb's place is stored in the editor state for the mouse; with a tileset of 12 rows or fewer there is
// nothing to scroll and the thumb stays at the top.
void DrawCustomTilesetPanel();

} // namespace velmora
