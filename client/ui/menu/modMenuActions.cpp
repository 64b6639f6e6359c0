/*
 * Drives the start window's requests to the server. RunMenuAction turns an action code into a
 * status line, a locked window and a send call, connecting first for most actions. Afterwards it
 * restores the window with a server-down message whenever the socket is not open.
 * LoadCachedGameData reloads the cached NPC, item and shop records. SendDataSyncStage sends the
 * stored revision of each record for the stage held in DataSyncStage; it reads that value but does
 * not change it.
 */
#include "client/ui/menu/modMenuActions.h"

#include "client/core/modGameLogic.h"
#include "client/net/modAccountRequests.h"
#include "client/net/modClientTCP.h"
#include "client/records/ContentRecords.h"
#include "client/records/RecordCaches.h"
#include "client/records/SocialRecords.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/DoEvents.h"

#include <vector>

namespace velmora {

std::uint8_t PendingMenuAction = 0;
std::uint8_t DataSyncStage = 0;
VELMORA_STATE_RESET(modMenuActions, PendingMenuAction, DataSyncStage);

namespace {

std::string textOf(const platform::TextBox* box)
{
    return platform::fromUnicode(box->text());
}

void status(std::string_view line)
{
    AppendMenuStatus(line, StatusColourProgress);
}

// Connects when needed and locks the start window; false (nothing more to do) when no connection.
bool connectAndDisable(frmMainMenu& menu)
{
    // Returning before DisableButtons leaves the buttons enabled after a failed connection; the
    // socket check at the end of RunMenuAction then shows the server-down line.
    if (!OpenServerConnection())
        return false;
    menu.DisableButtons();
    return true;
}

// The stage number and one stamp per record, pumping after each stamp read.
template <typename TableT> void sendStamps(std::uint8_t stage, const TableT& table)
{
    std::vector<std::int32_t> revisions;
    revisions.reserve(static_cast<std::size_t>(TableT::Count));
    // Both bounds are inclusive and the stamps go in index order; for example, FirstIndex 1 and
    // LastIndex 3 send three revisions, for records 1, 2 and 3.
    for (int k = TableT::FirstIndex; k <= TableT::LastIndex; ++k) {
        revisions.push_back(table[k].Revision);
        platform::DoEvents();
    }
    SendCacheRevisions(stage, revisions);
}

} // namespace

std::string GameWebAddress()
{
    // Reads the GameSite key from the WEB section of data/client.ini beside the program, falling
    // back to the empty default given here.
    return platform::Ini::getString(platform::programPath("data/client.ini"), "WEB", "GameSite", "");
}

void RunMenuAction(std::uint8_t action)
{
    auto& menu = platform::forms::get<frmMainMenu>();
    switch (action) {
    // Unlike most cases, this one neither opens nor checks a connection; if the socket is closed,
    // the check after the switch unlocks the window again.
    case MenuActionNewAccount:
        menu.DisableButtons();
        status("Sending new account information...");
        SendNewAccount(textOf(menu.txtNAName), textOf(menu.txtNAPass));
        break;
    case MenuActionDeleteAccount:
        if (connectAndDisable(menu)) {
            status("Sending account deletion request ...");
            SendDeleteAccount(textOf(menu.txtAccountNameDel), textOf(menu.txtPasswordDel));
        }
        break;
    case MenuActionLogin:
        if (connectAndDisable(menu)) {
            status("Sending login information...");
            SendLogin(textOf(menu.txtName), textOf(menu.txtPassword));
        }
        break;
    case MenuActionGetClasses:
        if (connectAndDisable(menu)) {
            status("Getting available classes...");
            SendGetClasses();
        }
        break;
    case MenuActionAddCharacter:
        if (connectAndDisable(menu)) {
            status("Sending character addition data...");
            // The tick becomes 1 or 0, and the class list's selected index is narrowed to 16 bits
            // for the request.
            const std::uint8_t ultimate = menu.chkUltimate->isTicked() ? 1 : 0;
            SendAddCharacter(textOf(menu.txtNewCharName), 0, static_cast<std::int16_t>(menu.cmbClass->ListIndex()),
                             SelectedCharSlot, ultimate);
        }
        break;
    case MenuActionDeleteCharacter:
        if (connectAndDisable(menu)) {
            status("Sending character deletion request...");
            SendDeleteCharacter(SelectedCharSlot);
        }
        break;
    case MenuActionUseCharacter:
        if (connectAndDisable(menu)) {
            status("Sending char data...");
            SendUseCharacter(SelectedCharSlot, menu.getInvisLogin());
            // The slot's name label holds the character's name; slot N is element N - 1.
            const int element = SelectedCharSlot - 1;
            // Slot 3, for example, reads label element 2; a slot outside the labels skips only
            // LoadOptions, while the request and the game-window layout still go ahead.
            if (element >= 0 && element < static_cast<int>(menu.lblCharName.size()))
                LoadOptions(platform::trimBlanks(platform::fromUnicode(menu.lblCharName[element]->text())));
            LayoutGameWindow();
        }
        break;
    case MenuActionChangePassword:
        menu.DisableButtons();
        status("Sending new password...");
        SendChangePassword(textOf(menu.txtCPAccountName), textOf(menu.txtOldPassword), textOf(menu.txtNewPassword));
        break;
    // The window is locked before the attempt, and the version check is sent only once the
    // connection has opened.
    case MenuActionConnect:
        status("Connecting to server...");
        menu.DisableButtons();
        if (OpenServerConnection()) {
            status("Connected, checking for client updates...");
            SendVersionCheck(0);
        }
        break;
    case MenuActionRequestPassword:
        if (connectAndDisable(menu)) {
            status("Sending password request...");
            SendPasswordRequest();
        }
        break;
    default:
        break;
    }

    // This runs after every case, unknown codes included, so any action that leaves the socket
    // closed ends with the window shown, unlocked and reporting the server as down.
    if (!SocketIsOpen()) {
        menu.show();
        status("Server seems to be down, please try reconnecting later or visit " + GameWebAddress());
        menu.EnableButtons();
    }
}

// Each of the three record groups is cleared first, then its data is ensured, then loaded, in NPC,
// item and shop order.
void LoadCachedGameData()
{
    status("Loading game data...");
    ClearNpcRecords();
    EnsureMiscData1();
    LoadMiscData1();
    ClearItemRecords();
    EnsureMiscData2();
    LoadMiscData2();
    ClearShopRecords();
    EnsureMiscData3();
    LoadMiscData3();
}

void SendDataSyncStage()
{
    // Stages 0 to 2 send the NPC, item and shop revisions. Stage 3 clears the guild record and
    // guild shop and sends the stage number with no revisions. Any other value sends nothing.
    switch (DataSyncStage) {
    case 0:
        status("Checking for data updates...");
        sendStamps(0, Npcs);
        break;
    case 1:
        sendStamps(1, Items);
        break;
    case 2:
        sendStamps(2, Shops);
        break;
    case 3:
        ClearGuildRecord();
        ClearGuildShop();
        status("Receiving game data...");
        SendCacheRevisions(3);
        break;
    default:
        break;
    }
}

} // namespace velmora
