/*
 * Defines the editor's session flag and the display switches read by the map view's drawing, both
 * starting at the defaults their declarations give.
 */
#include "client/render/MapEditorView.h"

#include "platform/sys/StateReset.h"

namespace velmora {

bool InEditor = false;
MapEditorDisplaySwitches MapEditorDisplay;
VELMORA_STATE_RESET(mapEditorView, InEditor, MapEditorDisplay);

} // namespace velmora
