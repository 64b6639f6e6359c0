#pragma once
// What lives on the current map: an NPC placed in a map NPC slot ("0e"), a slot emptied ("0f"), and the
// open state of doors, chests and item holders ("0m").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleMapNpcSpawn(const IncomingFields& f);    // "0e"
void HandleMapNpcRemoval(const IncomingFields& f);  // "0f"
void HandleTileOpenStates(const IncomingFields& f); // "0m"

} // namespace velmora
