#include "client/render/MapEditorView.h"

namespace velmora {

bool MapEditorOpen = false;
MapEditorDisplaySwitches MapEditorDisplay;

} // namespace velmora
