#pragma once
// The server's text prompt ("3s"): a reply identifier and a question, answered in the prompt window.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleServerPrompt(const IncomingFields& f); // "3s"

} // namespace velmora
