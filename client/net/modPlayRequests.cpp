#include "client/net/modPlayRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"

namespace velmora {

void SendWhosOnline()
{
    TransmitFramed(PlainMessage("WHOSONLINE"));
}

void SendRequestTopPlayers(std::int16_t kind)
{
    TransmitFramed(PlainMessage("topplrs", {kind}));
}

} // namespace velmora
