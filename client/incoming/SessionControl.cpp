/*
 * Takes the client into the game and handles the session-control messages around it. The entry
 * handler resets per-session state, starts graphics, draws an echo number and sends it to the
 * server, then runs the whole session loop inside the handler. The "6f" reply is checked against
 * LoginEchoNumber, and any other number ends the program. InGame is the shared gate: the entry
 * refuses to run while it is set, and the echo is ignored while it is not. The account-online,
 * status-line, log-out and layout handlers act on the start menu or on shared game state.
 */
#include "client/incoming/SessionControl.h"

#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/net/modAccountRequests.h"
#include "client/net/modClientTCP.h"
#include "client/records/ContentRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmNewPlayer.h"
#include "client/ui/menu/frmSendGetData.h"
#include "client/records/MarketRecords.h"
#include "client/ui/social/frmWhoOnline.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"

#include <QLoggingCategory>
#include <random>

Q_DECLARE_LOGGING_CATEGORY(lcIncoming)

namespace velmora {

std::int16_t LoginEchoNumber = 0;
VELMORA_STATE_RESET(sessionControl, LoginEchoNumber);

namespace {

// The hook lives in a function-local static so that SetEchoNumberDraw, the reset and drawFraction
// all share one object.
std::function<double()>& echoDraw()
{
    static std::function<double()> draw;
    return draw;
}

// A hook installed by a higher layer or a test is gone at a fresh start.
VELMORA_STATE_RESET(sessionControlDraw, platform::ResetStage::Values, [] {
    echoDraw() = {};
});

// Uses the installed hook when it is non-empty. Otherwise a Mersenne Twister, seeded once from
// std::random_device on first use, gives a uniform fraction in [0, 1).
double drawFraction()
{
    if (const auto& draw = echoDraw())
        return draw();
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

frmMainMenu& menu()
{
    return platform::forms::get<frmMainMenu>();
}

platform::MsgResult box(const char* text, platform::MsgButtons buttons, platform::MsgIcon icon)
{
    return platform::MsgBox(QString::fromLatin1(text), buttons, icon, QStringLiteral("Velmora"));
}

} // namespace

void SetEchoNumberDraw(std::function<double()> draw)
{
    echoDraw() = std::move(draw);
}

void HandleEnterGame(const IncomingFields&)
{
    // A second entry would nest a second session loop inside the running one and use up a nesting level.
    if (InGame) {
        qCInfo(lcIncoming) << "enter-game message during a running session ignored";
        return;
    }
    InGame = true;
    ItemRequestAllowed = true;
    TradeSelection = -1;
    InPlayerTrade = false;
    SpellPreviewFrame = 0;
    CloseNewPlayerPrompt();
    ResetConvCache();
    ClearNpcScriptRecord(EditedNpcScript);
    ResetMarketListings();
    StartGraphics();
    platform::forms::get<frmWhoOnline>().SetupWhoOnlineMenu();
    // The fraction is scaled into [0, 999) and rounded half to even, so the result is 0..999 and
    // fits an int16. For example, a draw of 0.5 gives 499.5, which rounds to 500.
    LoginEchoNumber = static_cast<std::int16_t>(platform::roundHalfEven(drawFraction() * 999));
    SendEnterGameEcho(LoginEchoNumber);
    // Returns only when the session ends; DoEvents then runs pending events before the handler
    // finishes.
    RunGameSession();
    platform::DoEvents();
}

void HandleEnterGameEcho(const IncomingFields& f)
{
    const std::int32_t echo = f.int32(1);
    // An echo belongs to the entry of the running session; outside one there is nothing to confirm.
    if (!InGame) {
        qCDebug(lcIncoming) << "echo outside a session ignored";
        return;
    }
    // The server's int32 is compared with the stored int16 after promotion. A match shows the game
    // window and closes the start menu; any other number ends the program.
    if (echo == LoginEchoNumber) {
        platform::forms::get<frmMainVelmora>().show();
        auto& m = menu();
        m.hide();
        m.CloseAllMenus();
        m.EnableButtons();
        return;
    }
    box("Illegal login detected.", platform::MsgButtons::OkOnly, platform::MsgIcon::Critical);
    ShutdownProgram();
}

void HandleAccountAlreadyOnline(const IncomingFields&)
{
    // Acts only while the start menu is shown together with its please-wait picture; at any other
    // time the message is ignored.
    auto& m = menu();
    if (!m.isVisible() || !m.picPleaseWait->isVisible())
        return;
    if (box("That account is already logged on, would you like to log it off?", platform::MsgButtons::YesNo,
            platform::MsgIcon::None) != platform::MsgResult::Yes) {
        DropConnection();
        menu().show();
        HideSendGetData();
        return;
    }
    // Name and password are taken from the menu's fields, converted from Unicode and trimmed of
    // blanks. Either one being empty aborts the kick and drops the connection.
    const std::string name(platform::trimBlanks(platform::fromUnicode(menu().txtName->text())));
    const std::string password(platform::trimBlanks(platform::fromUnicode(menu().txtPassword->text())));
    if (name.empty() || password.empty()) {
        box("Unable to kick the character, username or password is missing at login.", platform::MsgButtons::OkOnly,
            platform::MsgIcon::Exclamation);
        DropConnection();
        return;
    }
    SetSendGetDataStatus("Waiting for account logoff confirmation...");
    SendBootMyCharacter(name, password);
}

void HandleMenuStatusLine(const IncomingFields& f)
{
    // A message without a second field is ignored, and the line is appended only while the menu is
    // visible.
    if (!f.has(2))
        return;
    const std::string line = f.text(1);
    const std::int16_t colour = f.int16(2);
    if (menu().isVisible())
        AppendMenuStatus(line, colour);
}

void HandleAcceptedWithoutEffect(const IncomingFields&) {}

void HandleLogoutCancelled(const IncomingFields&)
{
    LogoutCountdown = 0;
    LogoutStepTick = 0;
}

void HandleGameWindowLayout(const IncomingFields&)
{
    LayoutGameWindow();
}

} // namespace velmora
