#pragma once
// Hands the tile dialogs to the editor's palette and "Load" tool (MapEditorDialogs).
namespace velmora {

// Fills every entry of MapEditorDialogs that is not set yet with its dialog.
void InstallTileDialogs();

} // namespace velmora
