#pragma once
// The mail messages: the own mail list ("7h"), one mail opened ("7i") and the blocked senders ("7q").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleMailList(const IncomingFields& f);
void HandleMailOpened(const IncomingFields& f);
void HandleBlockedSenders(const IncomingFields& f);

} // namespace velmora
