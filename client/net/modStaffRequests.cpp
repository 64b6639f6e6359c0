#include "client/net/modStaffRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/records/FixedText.h"

namespace velmora {

void SendAdminNewPet(std::string_view player, std::string_view petName, std::int16_t sprite, double level, double str,
                     double def)
{
    TransmitFramed(PlainMessage("admnewpet", {trimBlanks(player), trimBlanks(petName), sprite, level, str, def}));
}

void SendKickPlayer(std::string_view name, std::string_view reason)
{
    TransmitFramed(PlainMessage("KICKPLAYER", {name, reason}));
}

void SendBanPlayer(std::string_view name, std::string_view reason)
{
    TransmitFramed(PlainMessage("BANPLAYER", {name, reason}));
}

void SendAdminSleep(std::string_view name)
{
    TransmitFramed(PlainMessage("ADMSLEEP", {name}));
}

void SendAdminPoison(std::string_view name)
{
    TransmitFramed(PlainMessage("ADMPOISON", {name}));
}

void SendAdminPk(std::string_view name)
{
    TransmitFramed(PlainMessage("ADMPK", {name}));
}

void SendPlayerVoice(std::string_view name)
{
    TransmitFramed(EncipheredMessage("PLAYERVOICE", {name}));
}

void SendWarpMeTo(std::string_view name)
{
    TransmitFramed(EncipheredMessage("WARPMETO", {name}));
}

void SendWarpToMe(std::string_view name)
{
    TransmitFramed(EncipheredMessage("WARPTOME", {name}));
}

void SendAdminKill(std::string_view name)
{
    TransmitFramed(EncipheredMessage("ADMKILL", {name}));
}

void SendWarpPlayer(std::string_view name, std::int32_t map)
{
    TransmitFramed(EncipheredMessage("WARPPLAYER", {name, map}));
}

void SendSetAccess(std::string_view name, std::uint8_t access)
{
    TransmitFramed(EncipheredMessage("SETACCESS", {name, access}));
}

void SendSetPlayerSprite(std::string_view name, std::int32_t sprite)
{
    TransmitFramed(EncipheredMessage("PLSPRITE", {name, sprite}));
}

void SendSetSprite(std::int32_t sprite)
{
    TransmitFramed(EncipheredMessage("SETSPRITE", {sprite}));
}

void SendSetInvisible()
{
    TransmitFramed(PlainMessage("SETINVISIBLE"));
}

void SendRequestBanList()
{
    TransmitFramed(PlainMessage("BANLIST"));
}

void SendDeleteBan(std::string_view entry)
{
    TransmitFramed(EncipheredMessage("DELETEBAN", {entry}));
}

void SendAdminGiveItem(std::int32_t item, std::int32_t amount)
{
    TransmitFramed(PlainMessage("admgiveitem", {item, amount}));
}

void SendAdminInventoryLookup(std::string_view name)
{
    TransmitFramed(EncipheredMessage("ADPLINV", {name}));
}

void SendWarpToMap(std::int32_t map)
{
    TransmitFramed(EncipheredMessage("WARPTO", {map}));
}

} // namespace velmora
