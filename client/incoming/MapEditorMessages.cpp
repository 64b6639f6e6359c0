#include "client/incoming/MapEditorMessages.h"

#include "client/core/modGameLogic.h"

namespace velmora {

void HandleEnterMapEditor(const IncomingFields& /*f*/)
{
    // The grant carries no fields; one arriving during a session starts it over from the map as it is now.
    EnterMapEditor();
}

} // namespace velmora
