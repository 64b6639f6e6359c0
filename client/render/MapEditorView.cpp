#include "client/render/MapEditorView.h"

namespace velmora {

bool InEditor = false;
MapEditorDisplaySwitches MapEditorDisplay;

} // namespace velmora
