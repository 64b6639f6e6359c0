// The handlers' side of the hooks: the stream reader hands each message to the dispatcher.
#include "client/core/LayerHooks.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientDataHandling.h"

namespace velmora {

void InstallServerMessageRoute()
{
    SetServerMessageSink([](const std::string& message) { DispatchServerMessage(message); });
}

} // namespace velmora
