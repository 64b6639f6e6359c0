/*
 * Each sender frames one request with PlainMessage or EncipheredMessage and hands the optional
 * result to TransmitFramed. A refused message is passed on empty, so the caller gets no separate
 * failure signal.
 */
#include "client/net/SendRequest.h"

#include "client/net/modClientTCP.h"

namespace velmora {

void SendPlain(std::string_view identifier, std::initializer_list<MessageField> fields)
{
    TransmitFramed(PlainMessage(identifier, fields));
}

void SendPlain(std::string_view identifier, const std::vector<MessageField>& fields)
{
    TransmitFramed(PlainMessage(identifier, fields));
}

void SendEnciphered(std::string_view identifier, std::initializer_list<MessageField> fields)
{
    TransmitFramed(EncipheredMessage(identifier, fields));
}

void SendEnciphered(std::string_view identifier, const std::vector<MessageField>& fields)
{
    TransmitFramed(EncipheredMessage(identifier, fields));
}

} // namespace velmora
