#pragma once
// What the map view's drawing reads of the map editor: whether a session runs, its display switches
// (the check boxes that choose what the view shows while a staff member edits), the chosen tile, and the
// state of its preset and custom tileset panels. The editor writes them; until it exists they keep the
// values its window starts with: every layer shown, no cursor tile, no grid, no marks and no panels.
#include "client/records/TilePresets.h"
#include "platform/draw/Surface.h"

#include <string>

namespace velmora {

// True while a map editor session runs: set and cleared only by the session's routines (client/core), so the
// window being open and the editing state are one state.
extern bool InEditor;

struct MapEditorDisplaySwitches {
    // Tile layers a staff member sees (an ordinary player always sees all of them).
    bool chkShowGround = true;
    bool chkShowMask = true;
    bool chkShowAnimL = true;
    bool chkShowMask2 = true;
    bool chkShowFringe = true;
    bool chkShowAnimU = true;
    bool chkShowFringe2 = true;
    // Marks over the view while editing.
    bool chkShowMapGrid = false;
    bool chkShowCursorTexture = false;
    int tabsSel = 0; // the editor's selected tab
    bool chkShowTileTypes = false;
    bool chkShowDirBlocks = false;
    bool chkShowNoFootprints = false;
    bool chkShowAttributes = false;
    // The tile chosen in the editor's picker: its column and row in the tile sheet.
    int EditorTileX = 0;
    int EditorTileY = 0;
    // The saved tile presets: the panel's check box, the chosen entry of its list (-1 none), the caption of
    // its use button ("Use" while a preset is being filled), and whether the preset's cursor cell is chosen.
    bool chkPresetTiles = false;
    int cmbPresetTiles = -1;
    std::string cmdPTUse = "Use";
    bool PresetChoosingCursor = false;
    // The custom tileset panel over the view while a tileset is edited: the edited copy, the first row shown,
    // the height of the tileset chosen in the editor's list, and the panel's rectangles (the thumb's top
    // and bottom follow the row as it is drawn).
    bool TilesetEditing = false;
    CustomTilesetRecord EditedTileset;
    std::int16_t TilesetPanelRow = 0;
    std::int16_t ChosenTilesetHeight = 0;
    platform::draw::Rect TilesetPanelUpButton{384, 0, 416, 32};
    platform::draw::Rect TilesetPanelDownButton{384, 352, 416, 384};
    platform::draw::Rect TilesetPanelThumb{392, 32, 408, 48};
};
extern MapEditorDisplaySwitches MapEditorDisplay;

} // namespace velmora
