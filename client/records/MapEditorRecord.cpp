/*
 * Holds the editor flag and record; the reset rebuilds the record but keeps the chosen cells.
 */
#include "client/records/MapEditorRecord.h"

#include "platform/sys/StateReset.h"

namespace velmora {

bool InEditor = false;
MapEditorRecord MapEditor;
VELMORA_STATE_RESET(mapEditorRecord, InEditor, MapEditor);

void ResetMapEditorRecord()
{
    // Every other field takes its default from this fresh record.
    MapEditorRecord fresh;
    fresh.TileX = MapEditor.TileX;
    fresh.TileY = MapEditor.TileY;
    fresh.CustomTileX = MapEditor.CustomTileX;
    fresh.CustomTileY = MapEditor.CustomTileY;
    fresh.PresetCursorX = MapEditor.PresetCursorX;
    fresh.PresetCursorY = MapEditor.PresetCursorY;
    MapEditor = std::move(fresh);
}

} // namespace velmora
