#pragma once
// The maps an NPC stands on ("3p", the answer to the NPC editor's "List Maps"): shown in the index list, whose
// Ok warps the staff member to the chosen map.
#include "client/codec/IncomingFields.h"

namespace velmora {

// A count outside 0..MapCount, or a missing or bad pair, drops the message.
void HandleWarpMapList(const IncomingFields& f); // "3p"

} // namespace velmora
