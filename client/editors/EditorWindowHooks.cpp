// The editors' side of the hooks: what the game rules and the game window ask of the index list and the map
// editor.
#include "client/core/LayerHooks.h"
#include "client/editors/content/frmIndex.h"
#include "client/editors/map/MapEditorSession.h"
#include "client/editors/map/frmKeyOpen.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/editors/map/modMapPainting.h"
#include "client/editors/map/modTilePicker.h"
#include "client/editors/map/modTilesetPanel.h"
#include "platform/ui/Form.h"

namespace velmora {

// Fills the EditorWindows hook table with lambdas that forward to the editor forms and routines.
// The hooks are filled here and read by the game side through EditorWindows.
void InstallEditorWindowHooks()
{
    EditorWindowHooks& hooks = EditorWindows();
    // The index list is hidden only when its form is loaded and visible; otherwise the hook does
    // nothing.
    hooks.hideIndexList = [] {
        if (platform::forms::isLoaded<frmIndex>() && platform::forms::get<frmIndex>().isVisible())
            platform::forms::get<frmIndex>().hide();
    };
    hooks.mapEditorShown = [] { return MapEditorWindowShown(); };
    hooks.leaveMapEditor = [] { LeaveMapEditor(); };

    hooks.keyOpenDialogShown = [] { return KeyOpenDialogShown(); };
    // Without a loaded key-open form, the door is not recorded anywhere.
    hooks.addKeyOpenDoor = [](std::int16_t x, std::int16_t y) {
        if (platform::forms::isLoaded<frmKeyOpen>())
            platform::forms::get<frmKeyOpen>().AddDoor(x, y);
    };
    hooks.paintTile = [](int button, int shift, float x, float y) { PaintMapEditorTile(button, shift, x, y); };
    hooks.tilesetPanelMouseMove = [](float x, float y) { TilesetPanelMouseMove(x, y); };
    hooks.tilesetPanelMouseUp = [](int button, float x, float y) { TilesetPanelMouseUp(button, x, y); };
    hooks.mapViewMouseUp = [](float x, float y) { HandleMapViewMouseUp(x, y); };
    // The undo step is taken only while the map editor form is loaded.
    hooks.recordUndoStep = [] {
        if (platform::forms::isLoaded<frmMapEditor>())
            platform::forms::get<frmMapEditor>().RecordUndoStep();
    };
    hooks.drawSpritePreview = [] { DrawMapEditorSpritePreview(); };
}

} // namespace velmora
