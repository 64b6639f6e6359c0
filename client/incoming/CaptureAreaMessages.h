#pragma once
// Guild capture area messages: the name of one area ("7k"), the editor copy's name ("7l", stored here; the
// editor itself opens with the content editors) and one area's live state ("7m"), which the capture area
// list shows at once while it is open.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleCaptureAreaName(const IncomingFields& f);  // "7k"
void HandleCaptureAreaEdit(const IncomingFields& f);  // "7l"
void HandleCaptureAreaState(const IncomingFields& f); // "7m"

} // namespace velmora
