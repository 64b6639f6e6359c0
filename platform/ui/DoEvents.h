#pragma once
// Pumping: lets the window system handle every pending event (socket data, keys, mouse, timers) once
// and returns. Any handler may call it, to any depth; a window unloaded meanwhile is deleted only
// after the handler that unloaded it has returned. Socket data nests only to the socket's bound
// (TcpClient::kMaxArrivalNesting); deeper pumps leave it for a shallower level.

namespace velmora::platform {

void DoEvents();

} // namespace velmora::platform
