#pragma once
// The game session's shared frame state: the time between frames and the held-key flags, which the key
// handler sets and the frame clears once the key is no longer down. The session loop and the frame itself
// come with the session; the per-frame routines of movement, attacks and bombs read these.
#include <cstdint>

namespace velmora {

// Frame clock (millisecond ticks).
extern std::int32_t FrameDelta; // milliseconds since the previous frame

// Held-key flags: set by the key handler, cleared by the frame once the key is no longer down.
extern bool UpKeyHeld;
extern bool DownKeyHeld;
extern bool LeftKeyHeld;
extern bool RightKeyHeld;
extern bool ControlKeyHeld;
extern bool AltKeyHeld;
extern bool ShiftKeyHeld;

// Whether the player's invisible flag is set.
bool IsPlayerInvisible(std::int32_t n);

} // namespace velmora
