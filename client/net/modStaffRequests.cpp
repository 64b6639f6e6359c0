/*
 * Frames staff requests, passing each caller's arguments on through SendPlain or SendEnciphered.
 * Which of the two is used is fixed per message. Only the pet request trims its names; every other
 * text is sent as given. SendTimedBan passes its period fields as unparsed text. SendAdminSettings
 * flattens one struct into twelve fields.
 */
#include "client/net/modStaffRequests.h"

#include "client/net/SendRequest.h"
#include "client/records/FixedText.h"

namespace velmora {

void SendAdminNewPet(std::string_view player, std::string_view petName, std::int16_t sprite, double level, double str,
                     double def)
{
    // Both names are trimmed; the sprite goes as a 16-bit value and the three numbers as doubles.
    SendPlain("admnewpet", {trimBlanks(player), trimBlanks(petName), sprite, level, str, def});
}

// clang-format off
void SendKickPlayer(std::string_view name, std::string_view reason) { SendPlain("KICKPLAYER", {name, reason}); }
void SendBanPlayer(std::string_view name, std::string_view reason) { SendPlain("BANPLAYER", {name, reason}); }
void SendAdminSleep(std::string_view name) { SendPlain("ADMSLEEP", {name}); }
void SendAdminPoison(std::string_view name) { SendPlain("ADMPOISON", {name}); }
void SendAdminPk(std::string_view name) { SendPlain("ADMPK", {name}); }
// The framing is chosen per message: ADMSLEEP is plain, while PLAYERVOICE and the warps and kill
// below are enciphered.
void SendPlayerVoice(std::string_view name) { SendEnciphered("PLAYERVOICE", {name}); }
void SendWarpMeTo(std::string_view name) { SendEnciphered("WARPMETO", {name}); }
void SendWarpToMe(std::string_view name) { SendEnciphered("WARPTOME", {name}); }
void SendAdminKill(std::string_view name) { SendEnciphered("ADMKILL", {name}); }
void SendWarpToMap(std::int32_t map) { SendEnciphered("WARPTO", {map}); }
void SendWarpPlayer(std::string_view name, std::int32_t map) { SendEnciphered("WARPPLAYER", {name, map}); }
void SendSetAccess(std::string_view name, std::uint8_t access) { SendEnciphered("SETACCESS", {name, access}); }
void SendSetPlayerSprite(std::string_view name, std::int32_t sprite) { SendEnciphered("PLSPRITE", {name, sprite}); }
void SendSetSprite(std::int32_t sprite) { SendEnciphered("SETSPRITE", {sprite}); }
// Carries no fields.
void SendSetInvisible() { SendPlain("SETINVISIBLE"); }
void SendRequestBanList() { SendPlain("BANLIST"); }
void SendDeleteBan(std::string_view entry) { SendEnciphered("DELETEBAN", {entry}); }
void SendAdminGiveItem(std::int32_t item, std::int32_t amount) { SendPlain("admgiveitem", {item, amount}); }
void SendAdminInventoryLookup(std::string_view name) { SendEnciphered("ADPLINV", {name}); }

// The address and notes are sent untrimmed.
void SendAddAddressNote(std::string_view address, std::string_view notes) { SendPlain("iptagadd", {address, notes}); }
void SendDeleteAddressNotes(std::string_view address) { SendPlain("iptagdel", {address}); }
void SendSearchAddressNotes(std::string_view address) { SendPlain("iptagsrch", {address}); }
void SendChangeGuildFounder(std::string_view guild, std::string_view founder) { SendPlain("admchnggldfndr", {guild, founder}); }
void SendChangePlayerName(std::string_view oldName, std::string_view newName) { SendPlain("changename", {oldName, newName}); }
// Sends only the map number.
void SendCopyMapHere(std::int32_t map) { SendPlain("copymap", {map}); }
// clang-format on

void SendTimedBan(std::string_view name, std::string_view reason, std::string_view hours, std::string_view days,
                  std::string_view months, std::string_view years)
{
    // Six fields; the four periods stay text and are never parsed here.
    SendPlain("banexp", {name, reason, hours, days, months, years});
}

void SendAdminSettings(const AdminSettingsValues& v)
{
    // The fields are listed explicitly, so the wire order is this list rather than the struct's
    // member order; a new setting must be added here as well.
    SendPlain("ADMINSETTINGS", {v.seeGuildMessages, v.seePrivateMessages, v.seeMapMessages, v.seePartyMessages,
                                v.timeoutMap, v.jailMap, v.jailX, v.jailY, v.tutorialMap, v.tutorialX, v.tutorialY,
                                v.lootCollectItem});
}

} // namespace velmora
