#pragma once
// "3r": the part of the current map that the map file does not hold (last editor, comments, weather, the
// per-tile extras, directional blocks, the NPC slots' settings and the map flags), read against the map held
// in CurrentMap: its moral and each tile's kind decide which fields are present.
#include "client/codec/IncomingFields.h"

namespace velmora {

// Applied only when the message ends exactly after its last field and the map it is read against is the own
// player's, complete (no map on its way in); otherwise the whole message is dropped with a log line, since a
// misread would shift every later field and the editor would save the shifted values back.
void HandleMapExtraData(const IncomingFields& f); // "3r"

} // namespace velmora
