#include "client/core/modGameLogic.h"

#include "client/admin/frmMapReport.h"
#include "client/core/LayerHooks.h"
#include "client/editors/content/frmIndex.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/net/modClientTCP.h"
#include "client/records/modOptions.h"
#include "client/records/modTypes.h"
#include "client/render/modDirectX.h"
#include "client/ui/game/frmItemInfo.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmOptions.h"
#include "client/ui/game/frmPetShelter.h"
#include "client/ui/game/modDiceRolls.h"
#include "client/ui/guild/frmGCAList.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/modGuild.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/social/frmItemBank.h"
#include "client/ui/social/frmSpriteChange2.h"
#include "client/ui/social/frmTrade2.h"
#include "client/ui/social/frmPlayerChat.h"
#include "client/ui/social/frmPlayerInfo.h"
#include "client/ui/social/frmWhoOnline.h"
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
    platform::forms::get<frmMainVelmora>().ClearButtonSel("");

    setStartUpFlags();
    ResetTickTimers();
    BankExpansionSlots = {60, 120, 240};
    ResetDiceRolls();
    for (std::int32_t n = 1; n <= HighIndex; ++n)
        ClearPlayerRecord(n);
    ClearTileOpenStates();
    ClearDuelState();
    ResetPlayerInfoTables();

    // The first use loads the start window; the buttons stay locked until the connection is prepared.
    auto& menu = platform::forms::get<frmMainMenu>();
    menu.DisableButtons();
    menu.show();
    platform::DoEvents();
    AppendMenuStatus("Initializing...", StatusColourProgress);
    SetupConnection();
    AppendMenuStatus("Welcome to Velmora v" + ProgramVersionText() + "!", StatusColourWelcome);
    menu.EnableButtons();
    return true;
}

void AppendMenuStatus(std::string_view text, int colour)
{
    if (colour < 0 || colour > 15)
        colour = StatusColourProgress;
    mirrorStatusLine(text, colour);

    auto& menu = platform::forms::get<frmMainMenu>();
    menu.txtStatusMessage->appendLine(platform::toUnicode(text), colour);
    if (menu.isVisible()) {
        // The window takes the input focus; a box inside it that had the focus keeps it, so typing goes on.
        menu.activateWindow();
        if (!menu.focusWidget())
            menu.setFocus();
    }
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
    LayoutGameWindow();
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

namespace {

// Hides a window that is loaded and shown; keeps its state for the next session.
template <typename Window> void hideWhenShown()
{
    if (platform::forms::isLoaded<Window>() && platform::forms::get<Window>().isVisible())
        platform::forms::get<Window>().hide();
}

} // namespace

void UnloadGameWindows()
{
    // Each window or panel is closed only when it is shown, in this order; the numbers are the steps of that
    // order. Steps 1-6, the log-in, account and character windows, are panels of the start window here, which
    // keeps them as they are. The conversation and party panels are the game window's.
    hideWhenShown<frmPlayerChat>(); // step 7
    if (ShopWindowShown())
        platform::forms::get<frmTrade2>().hide(); // step 8
    if (ShownMapReport())
        ShownMapReport()->hide(); // step 9
    hideWhenShown<frmIndex>();    // step 10
    if (CaptureAreaListShown())
        platform::forms::unload<frmGCAList>(); // step 11
    if (GuildWindowShown())
        platform::forms::get<frmGuild>().hide(); // step 12
    hideWhenShown<frmSpriteChange2>();           // steps 13 and 14: the one sprite chooser
    hideWhenShown<frmOptions>();                 // step 15
    hideWhenShown<frmPetShelter>();              // step 16
    const bool game = platform::forms::isLoaded<frmMainVelmora>();
    if (game && !platform::forms::get<frmMainVelmora>().picNpcConvo->isHidden())
        platform::forms::get<frmMainVelmora>().picNpcConvo->hide(); // step 17
    if (MapEditorWindowShown())
        LeaveMapEditor(); // step 18
    hideWhenShown<frmItemInfo>();  // step 19
    hideWhenShown<frmWhoOnline>(); // step 20
    CloseItemBankWindow();         // step 21
    if (game && !platform::forms::get<frmMainVelmora>().picParty->isHidden())
        platform::forms::get<frmMainVelmora>().picParty->hide(); // step 22
}

} // namespace velmora
