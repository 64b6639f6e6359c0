#pragma once
// Guild capture area messages: the name of one area ("7k"), the capture area editor ("7l": the name into the
// editor copy, then the editor opens) and one area's live state ("7m"), which the capture area
// list shows at once while it is open.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleCaptureAreaName(const IncomingFields& f);  // "7k"
void HandleCaptureAreaEdit(const IncomingFields& f);  // "7l"
void HandleCaptureAreaState(const IncomingFields& f); // "7m"

} // namespace velmora
