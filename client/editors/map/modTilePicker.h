#pragma once
// The map editor's tile picker (the tile sheet, or the chosen custom tileset, with its grid and selection
// frame) and the pick tools on the play field: "Find" picks the clicked tile's layer tile, "Load" fills an
// attribute dialog from the clicked tile, "Info" asks the server about it.
namespace velmora {

// Redraws the picker and the chosen tile's preview.
void DrawEditorTileset();
// A press or move on the picker (picker pixels); the left button chooses.
void PickEditorTile(int button, int shift, float x, float y);
// The play field's release during a session: the pick tool held in the game window's pointer acts on the
// map tile under (x, y) (play-field pixels, the 3 x 3 view counted from the own player).
void HandleMapViewMouseUp(float x, float y);

} // namespace velmora
