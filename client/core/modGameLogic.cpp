#include "client/core/modGameLogic.h"

#include "client/core/GameWindowState.h"
#include "client/core/LayerHooks.h"
#include "client/net/modClientTCP.h"
#include "client/records/modOptions.h"
#include "client/records/modTypes.h"
#include "client/render/modDirectX.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace velmora {

bool DevelopmentMode = false;
bool ReceivingMapData = false;
bool NpcListLoaded = false;
bool GuildInvitePending = false;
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
std::string ChatInput;
VELMORA_STATE_RESET(modGameLogic, DevelopmentMode, ReceivingMapData, NpcListLoaded, GuildInvitePending,
    WaitingForMap, AutoRun, AutoRunTogglePending, LastStepX, LastStepY, LogoutCountdown, LogoutStepTick, LogoutMode,
    LagTestStart, LastEnterTick, LastRightClickSearchTick, BlinkTick, BankExpansionSlots, ChatInput);

namespace {

// The folders start-up makes sure of, in this order (a parent before its child).
constexpr const char* kProgramFolders[] = {"maps", "data", "logs", "presettiles", "data\\tilesets"};

std::int32_t tickNow()
{
    return static_cast<std::int32_t>(platform::GetTickCount());
}

// Status lines are also written to $VELMORA_STATUS_LOG when it is set ("-" for standard output), so a
// person or a test can follow start-up and connecting without looking at the window.
void mirrorStatusLine(std::string_view text, int colour)
{
    const char* target = std::getenv("VELMORA_STATUS_LOG");
    if (target == nullptr || *target == '\0')
        return;
    const std::string line = std::to_string(colour) + "\t" + std::string(text) + "\n";
    if (std::string_view(target) == "-") {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
        return;
    }
    std::ofstream out(target, std::ios::binary | std::ios::app);
    out << line;
}

// A name with another letter case, or a file of that name, counts as present: only a missing entry is
// made. Returns the failure to show, or nothing.
std::optional<QString> createProgramFolders()
{
    for (const char* folder : kProgramFolders) {
        const std::filesystem::path path = platform::programPath(folder);
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
            continue;
        if (!std::filesystem::create_directory(path, error) && error) {
            return QStringLiteral("Could not create the folder %1: %2")
                .arg(QString::fromStdString(path.string()), QString::fromStdString(error.message()));
        }
    }
    return std::nullopt;
}

void setStartUpFlags()
{
    InGame = false;
    ReceivingMapData = false;
    InEditor = false;
    MEPos = 0;
    WaitingForMap = true;
    AutoRun = true;
    AutoRunTogglePending = false;
    LastStepX.reset();
    LastStepY.reset();
    ServerShutdownCountdown = 0;
    SwapSourceSlot = 0;
    InfoSlot = 0;
    ChatRoomPasswordPrompt = false;
    NpcListLoaded = false;
    LogoutCountdown = 0;
    LogoutStepTick = 0;
    LogoutMode = 0;
    LagTestStart = 0;
}

} // namespace

bool Main()
{
    InstallLayerHooks();
    DetectDevelopmentMode();
    if (const auto failure = createProgramFolders()) {
        platform::MsgBox(*failure, platform::MsgButtons::OkOnly, platform::MsgIcon::Critical,
                         QStringLiteral("Velmora"));
        return false;
    }

    // Loads the game window, hidden, with every toolbar button in its normal picture.
    GameWindows().loadGameWindow();

    setStartUpFlags();
    ResetTickTimers();
    BankExpansionSlots = {60, 120, 240};
    GameWindows().resetDiceRolls();
    for (std::int32_t n = 1; n <= HighIndex; ++n)
        ClearPlayerRecord(n);
    ClearTileOpenStates();
    ClearDuelState();
    GameWindows().resetPlayerInfoTables();

    // The first use loads the start window; the buttons stay locked until the connection is prepared.
    GameWindows().enableStartButtons(false);
    GameWindows().showStartWindow();
    platform::DoEvents();
    AppendMenuStatus("Initializing...", StatusColourProgress);
    SetupConnection();
    AppendMenuStatus("Welcome to Velmora v" + ProgramVersionText() + "!", StatusColourWelcome);
    GameWindows().enableStartButtons(true);
    return true;
}

void AppendMenuStatus(std::string_view text, int colour)
{
    if (colour < 0 || colour > 15)
        colour = StatusColourProgress;
    mirrorStatusLine(text, colour);

    GameWindows().menuStatusLine(text, colour);
    platform::DoEvents();
}

void DetectDevelopmentMode()
{
    // The client is never hosted by a development environment here, so the loose-file mode stays off.
    DevelopmentMode = false;
}

void ResetTickTimers()
{
    const std::int32_t now = tickNow();
    LastEnterTick = now;
    LastRightClickSearchTick = now;
    LogoutStepTick = now;
    BlinkTick = now;
}

void StartGraphics()
{
    GameWindows().layoutGameWindow();
    AppendMenuStatus("Loading graphics engine...", StatusColourProgress);
    platform::DoEvents();
    SetupDirectDrawAndSound();
    platform::DoEvents();
}

void SetWaitingForMap()
{
    WaitingForMap = true;
}

void ShutdownProgram()
{
    ReleaseDirectX();
    // Ends at once, without running window events; what was handed to the socket still leaves.
    GameConnection().FlushBeforeExit();
    std::fflush(nullptr);
    std::_Exit(0);
}

void UnloadGameWindows()
{
    // Each window or panel is closed only when it is shown, in this order; the numbers are the steps of that
    // order. Steps 1-6, the log-in, account and character windows, are panels of the start window here, which
    // keeps them as they are. The conversation and party panels are the game window's.
    GameWindows().hideSocialWindows(); // steps 7 and 8: the player chat and the shop
    AdminWindows().hideMapReport();    // step 9
    EditorWindows().hideIndexList();   // step 10
    // Steps 11 to 17, the conversation last.
    const bool game = GameWindows().hideWindowsBeforeMapEditor();
    if (EditorWindows().mapEditorShown())
        EditorWindows().leaveMapEditor(); // step 18
    // Steps 19 to 22, the party panel last.
    GameWindows().hideWindowsAfterMapEditor(game);
}

} // namespace velmora
