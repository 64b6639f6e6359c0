#pragma once
// The requests of the start window: account requests (new account, change password, delete account,
// log in, password retrieval), character requests (class list, add, delete, use) and the two-step
// version check. Each sender frames its message and hands it to TransmitMessage; a request made while
// the socket is closed is dropped there. The senders check nothing: the start window checks what the
// player typed before it asks for a request.
//
// The account messages identify the machine with MachineId1, MachineId2 (both trimmed) and the machine
// key from the registry.
#include "client/records/RecordTable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The trimmed account name of the last log-in or password request; the character list must name it.
extern std::string LoginAccountName;
// The character slot chosen in the character panel, 1..3.
extern std::uint8_t SelectedCharSlot;
// Access level of the character in each slot, as the character list gave it.
extern FixedTable<std::uint8_t, 1, 3> CharSlotAccess;

// The stand-alone updater in the program folder, whose byte sum the version check reports.
inline constexpr std::string_view UpdaterProgramFile = "velmoraupdater";

void SendNewAccount(std::string_view name, std::string_view password);
void SendChangePassword(std::string_view name, std::string_view oldPassword, std::string_view newPassword);
void SendDeleteAccount(std::string_view name, std::string_view password);
void SendLogin(std::string_view name, std::string_view password);
// "reqpass": LoginAccountName and the identity values, enciphered.
void SendPasswordRequest();

void SendAddCharacter(std::string_view name, std::int32_t number, std::int16_t classIndex, std::uint8_t slot,
                      std::uint8_t ultimate);
void SendDeleteCharacter(std::uint8_t slot);
void SendGetClasses();
// The invisible-login choice travels only for a staff character (access above 1) in that slot.
void SendUseCharacter(std::uint8_t slot, std::uint8_t invisible);

// Mode 0: "updaterchk" with the updater's byte sum; any other mode: "vchk" with the version, the build
// number and the byte sums of the nine graphics packs. A missing file is reported as "0", an empty or
// unreadable one as an empty field.
void SendVersionCheck(std::uint8_t mode);

// Entering and leaving the game.
// "LOG": the data sync stage, then the revision of every cached record of that stage's table (none for the last
// stage, which asks for the game data).
void SendCacheRevisions(std::uint8_t stage, const std::vector<std::int32_t>& revisions = {});
// "cld", enciphered: the number the server echoes back once the game has been entered.
void SendEnterGameEcho(std::int32_t number);
// "bootmychr": logs the account's character off elsewhere, so this log-in can go on.
void SendBootMyCharacter(std::string_view name, std::string_view password);
void SendAcceptTerms();                 // "tcok"
void SendNewPlayerRoute(bool tutorial); // "newplr": 0 through the tutorial, 1 straight into the game
void SendTutorialFinished();            // "fintutrl"
void SendResetStats();                  // "resetstats": the reset the server priced was confirmed
void SendLogout();                      // "logout"

} // namespace velmora
