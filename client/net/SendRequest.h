#pragma once
// The senders' shorthand: frame one request and hand it to TransmitFramed. Only the senders in client/net use
// it; everything else calls the sender named for its request.
#include "client/net/MessageFraming.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace velmora {

void SendPlain(std::string_view identifier, std::initializer_list<MessageField> fields = {});
void SendPlain(std::string_view identifier, const std::vector<MessageField>& fields);
void SendEnciphered(std::string_view identifier, std::initializer_list<MessageField> fields = {});
void SendEnciphered(std::string_view identifier, const std::vector<MessageField>& fields);

} // namespace velmora
