#pragma once
// Painting on the play field during a map editor session, and the whole-map commands of the tool window.
// A press or a drag with a button held writes the chosen tile into the checked layer of the tile under the
// pointer (tab "Layers"), or the checked attribute kind with its parameters (any other tab); the right button
// clears. While a custom tileset is edited on the play field it is written instead of the map.
#include "client/editors/map/frmMapEditor.h"
#include "client/records/MapRecords.h"

#include <cstdint>

namespace velmora {

// The play field's press or move: button 1 left, 2 right (a move passes the buttons held; 0 or 3 paint
// nothing); x and y are play-field pixels. Nothing happens outside a session or with a pick tool active.
void PaintMapEditorTile(int button, int shift, float x, float y);

// The layer of a tile (or a preset cell) that an option names.
std::int16_t& TileLayer(TileRecord& tile, EditorLayer layer);

// The chosen tile's number in the tile sheet (row * 7 + column).
std::int16_t ChosenTileNumber();

// Whole-map commands ("Fill" and "Clear" of the two tabs, "Erase Map"). The clears ask first; they return
// whether the map was changed.
void FillEditorLayer();
bool ClearEditorLayer();
void FillEditorAttributes();
bool ClearEditorAttributes();
void EraseEditedMap();

} // namespace velmora
