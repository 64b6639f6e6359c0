#pragma once
// The map editor's messages from the server: "0n" grants a staff member's request to edit the current map.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleEnterMapEditor(const IncomingFields& f); // "0n"

} // namespace velmora
