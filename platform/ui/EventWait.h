#pragma once
// Waiting without spinning: the game loop and its frame limiter wait here for the next frame, with every
// event (socket data, keys, timers) handled as it comes during the wait.
#include <cstdint>

class QWidget;

namespace velmora::platform {

// Waits in the event loop, handling events as they come (those already pending first), until the tick
// count (GetTickCount) reaches `deadlineTick`; returns at once, handling nothing, when it already has. Under
// a manual clock
// the wait handles pending events once and moves the clock to the deadline, so tests neither sleep nor
// hang.
void WaitForEventsUntil(std::int64_t deadlineTick);

// Milliseconds of one refresh of the screen that shows `widget` (the primary screen without one), rounded
// up; 60 Hz when the screen does not report a usable rate.
int ScreenRefreshIntervalMs(const QWidget* widget);

} // namespace velmora::platform
