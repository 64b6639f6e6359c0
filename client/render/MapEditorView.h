#pragma once
// What the map view's drawing reads of the map editor: whether its window is open and its display
// switches (the check boxes that choose what the view shows while a staff member edits). The editor
// writes them; until it exists they keep the values its window starts with: every layer shown, no cursor
// tile, no grid and no marks.
namespace velmora {

extern bool MapEditorOpen;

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
};
extern MapEditorDisplaySwitches MapEditorDisplay;

} // namespace velmora
