#include "client/core/modGameLoop.h"

#include "client/records/PlayerRecords.h"

namespace velmora {

std::int32_t FrameDelta = 0;
bool UpKeyHeld = false;
bool DownKeyHeld = false;
bool LeftKeyHeld = false;
bool RightKeyHeld = false;
bool ControlKeyHeld = false;
bool AltKeyHeld = false;
bool ShiftKeyHeld = false;

bool IsPlayerInvisible(std::int32_t n)
{
    return Players[n].Invisible == 1;
}

} // namespace velmora
