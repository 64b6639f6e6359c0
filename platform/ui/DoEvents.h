#pragma once
// Pumping: lets the window system handle every pending event (socket data, keys, mouse, timers) once
// and returns. Any handler may call it, to any depth; a window unloaded meanwhile is deleted only
// after the handler that unloaded it has returned. Socket data nests only to the socket's bound
// (TcpClient::kMaxArrivalNesting); deeper pumps leave it for a shallower level.

namespace velmora::platform {

void DoEvents();

// DoEvents for a caller that pumps after each of many short steps (every message of a chunk): posted
// events always, the system's events only when `gapMicroseconds` have passed since this last asked for
// them, because a poll a few microseconds after the one before finds nothing new and costs a system call.
void DoEventsAtMostEvery(long long gapMicroseconds);

} // namespace velmora::platform
