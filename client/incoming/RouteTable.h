#pragma once
// The route table: every identifier the server sends, the dispatcher that tests it, its case rule, and the
// handler that applies it. The stream reader hands each plain message to DispatchServerMessage.
#include "client/codec/IncomingFields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Splits a plain message into its fields and runs the handler of its identifier: first the 13
// identifiers taken in any case, then the others exactly; "2u" and "2z" only while sound effects
// are on. Unknown identifiers are ignored. A handler whose field check fails drops the message with
// one line in the debug log.
void DispatchServerMessage(const std::string& message);
// The second set of identifiers, on the same field list.
void DispatchServerMessageExtra(const std::string& message, const std::vector<std::string>& fields);

// How the dispatchers fared since the start: messages handed to a handler and applied, dropped at a field
// check, and ignored (an unknown identifier, or a sound message while sound effects are off).
struct ServerMessageCounts {
    std::uint64_t applied = 0, dropped = 0, ignored = 0;
};
ServerMessageCounts CountedServerMessages();

using MessageHandler = std::function<void(const IncomingFields& fields)>;
// Every identifier the server may send, in the order the dispatchers test them.
std::vector<std::string> ServerMessageIdentifiers();
// Identifiers that are registered but whose handlers are not written yet (they do nothing).
std::vector<std::string> PendingServerMessageIdentifiers();
// Replaces the handler of a known identifier (an empty handler restores the built-in one); false
// for an identifier the dispatchers do not know.
bool SetMessageHandler(std::string_view id, MessageHandler handler);

} // namespace velmora
