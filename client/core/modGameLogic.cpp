#include "client/core/modGameLogic.h"

#include "platform/sys/Clock.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {

bool DevelopmentMode = false;
bool InGame = false;
bool ReceivingMapData = false;
bool MapEditorActive = false;
bool NpcListLoaded = false;
bool WaitingForMap = true;
bool AutoRun = true;
bool AutoRunTogglePending = false;
std::optional<std::uint8_t> LastStepX;
std::optional<std::uint8_t> LastStepY;
std::uint8_t LogoutCountdown = 0;
std::int32_t LogoutStepTick = 0;
std::uint8_t LogoutMode = 0;
std::int32_t LagTestStart = 0;
std::int32_t LastEnterTick = 0;
std::int32_t LastRightClickSearchTick = 0;
std::int32_t BlinkTick = 0;
std::array<std::int16_t, 3> BankExpansionSlots{};

std::string ProgramVersionText()
{
    return std::to_string(ProgramVersionMajor) + "." + std::to_string(ProgramVersionMinor) + "." +
           std::to_string(ProgramVersionRevision) + "-" + std::to_string(ClientBuildNumber);
}

bool Main()
{
    return true;
}

void AppendMenuStatus(std::string_view, int) {}

void DetectDevelopmentMode()
{
    DevelopmentMode = false;
}

void ResetTickTimers()
{
    const auto now = static_cast<std::int32_t>(platform::GetTickCount());
    LastEnterTick = now;
    LastRightClickSearchTick = now;
    LogoutStepTick = now;
    BlinkTick = now;
}

void StartGraphics() {}

void SetWaitingForMap()
{
    WaitingForMap = true;
}

void ShutdownProgram()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace velmora
