#pragma once
// The staff requests of the staff chat commands, the player windows' action lists and the admin windows. Each
// sender frames its message and hands it to TransmitMessage; the callers offer the actions only to staff, and
// the senders check nothing.
#include <cstdint>
#include <string_view>

namespace velmora {

// "admnewpet": a pet for `player` named `petName` with the sprite and the three numbers as read from the
// window's boxes (a fraction stays a fraction, always written with "."). The names are sent trimmed.
void SendAdminNewPet(std::string_view player, std::string_view petName, std::int16_t sprite, double level, double str,
                     double def);

// The moderation actions of the who-is-online window and the staff's player-information window, each on one
// player by name. Kick and ban carry a reason ("" from those windows).
void SendKickPlayer(std::string_view name, std::string_view reason);  // "KICKPLAYER"
void SendBanPlayer(std::string_view name, std::string_view reason);   // "BANPLAYER"
void SendAdminSleep(std::string_view name);                            // "ADMSLEEP"
void SendAdminPoison(std::string_view name);                           // "ADMPOISON"
void SendAdminPk(std::string_view name);                               // "ADMPK"
void SendPlayerVoice(std::string_view name);                           // "PLAYERVOICE", enciphered
void SendWarpMeTo(std::string_view name);                              // "WARPMETO", enciphered
void SendWarpToMe(std::string_view name);                              // "WARPTOME", enciphered
void SendAdminKill(std::string_view name);                             // "ADMKILL", enciphered

// "WARPTO", enciphered: the staff member to map `map` (the NPC map list's Ok).
void SendWarpToMap(std::int32_t map);

// The staff chat commands' moves and changes of players, and the admin windows' requests.
void SendWarpPlayer(std::string_view name, std::int32_t map);          // "WARPPLAYER", enciphered
void SendSetAccess(std::string_view name, std::uint8_t access);        // "SETACCESS", enciphered
void SendSetPlayerSprite(std::string_view name, std::int32_t sprite);  // "PLSPRITE", enciphered
void SendSetSprite(std::int32_t sprite);                               // "SETSPRITE", enciphered: the own sprite
void SendSetInvisible();                                               // "SETINVISIBLE": switches the own visibility
void SendRequestBanList();                                             // "BANLIST"
// "DELETEBAN", enciphered: the ban entry as text (the ban list sends the entry's number in decimal).
void SendDeleteBan(std::string_view entry);
void SendAdminGiveItem(std::int32_t item, std::int32_t amount);        // "admgiveitem"
// "ADPLINV", enciphered: asks for a player's inventory for the staff's player-inventory window.
void SendAdminInventoryLookup(std::string_view name);

// The admin panel's address notes: add a note to an address, remove an address's notes, look an address up.
void SendAddAddressNote(std::string_view address, std::string_view notes); // "iptagadd"
void SendDeleteAddressNotes(std::string_view address);                     // "iptagdel"
void SendSearchAddressNotes(std::string_view address);                     // "iptagsrch"
void SendChangeGuildFounder(std::string_view guild, std::string_view founder); // "admchnggldfndr"
void SendChangePlayerName(std::string_view oldName, std::string_view newName); // "changename"
void SendCopyMapHere(std::int32_t map); // "copymap": map `map` over the map being edited
// "banexp": a ban that ends after the hours, days, months and years given, as the lists show them.
void SendTimedBan(std::string_view name, std::string_view reason, std::string_view hours, std::string_view days,
                  std::string_view months, std::string_view years);

// "ADMINSETTINGS": the admin settings window's values in the order the server reads them.
struct AdminSettingsValues {
    std::uint8_t seeGuildMessages = 0;
    std::uint8_t seePrivateMessages = 0;
    std::uint8_t seeMapMessages = 0;
    std::uint8_t seePartyMessages = 0;
    double timeoutMap = 0;
    double jailMap = 0;
    std::uint8_t jailX = 0;
    std::uint8_t jailY = 0;
    double tutorialMap = 0;
    std::uint8_t tutorialX = 0;
    std::uint8_t tutorialY = 0;
    double lootCollectItem = 0;
};
void SendAdminSettings(const AdminSettingsValues& values);

} // namespace velmora
