#pragma once
// The answer to a request for information on one player ("3q"): a new information window each time, the staff
// layout for own access 2 and above, the plain one (with address from access 1) below.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandlePlayerInformation(const IncomingFields& f);

} // namespace velmora
