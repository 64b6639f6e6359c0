#pragma once
// The answers to an item information request: "6j" (the item's revision, description and binding settings,
// stored before the window opens) and "6k" (the client's copy is current). Both open the item information
// window for the item.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleItemDetails(const IncomingFields& f);     // "6j"
void HandleItemInformation(const IncomingFields& f); // "6k"

} // namespace velmora
