#pragma once
// The start window's one road to the server: RunMenuAction takes an action code and sends the matching
// request, and the data sync that follows the acceptance of a character (the revision stamps of the
// cached NPCs, items and shops in three `SendCacheRevisions`, then the request for the game data).
//
// Account buttons store their request in PendingMenuAction and run action 11 (connect and start the
// version check); the server's "4i" then runs the pending action. Character actions run directly over
// the connection the log-in opened.
//
// Re-entrancy: RunMenuAction and SendDataSyncStage pump window events (status lines, connecting,
// sending, and after every stamp appended), so server replies may be handled before they return.
#include <cstdint>
#include <string>

namespace velmora {

// Action codes of RunMenuAction.
enum MenuAction : std::uint8_t {
    MenuActionNewAccount = 0,
    MenuActionDeleteAccount = 1,
    MenuActionLogin = 2,
    MenuActionGetClasses = 4,
    MenuActionAddCharacter = 5,
    MenuActionDeleteCharacter = 6,
    MenuActionUseCharacter = 7,
    MenuActionChangePassword = 10,
    MenuActionConnect = 11,
    MenuActionRequestPassword = 12,
};

// The account action "4i" runs: 0, 1, 2, 10 or 12. Kept after it ran.
extern std::uint8_t PendingMenuAction;
// 0 NPC stamps, 1 item stamps, 2 shop stamps, 3 request the data; above 3 nothing is sent.
extern std::uint8_t DataSyncStage;

void RunMenuAction(std::uint8_t action);

// Clears the NPC, item and shop tables and fills them from the local caches (writing a missing cache).
void LoadCachedGameData();
// Sends the message of the current DataSyncStage.
void SendDataSyncStage();

// The game's web address the server-down line names: [WEB] GameSite of data/client.ini ("" when unset).
std::string GameWebAddress();

} // namespace velmora
