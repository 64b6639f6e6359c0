#include "client/net/modAccountRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/records/ProgramVersion.h"
#include "client/records/basReg.h"
#include "client/records/FixedText.h"
#include "client/records/modFileUtils.h"
#include "client/records/modPCData.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <optional>
#include <vector>

namespace velmora {

std::string LoginAccountName;
std::uint8_t SelectedCharSlot = 1;
FixedTable<std::uint8_t, 1, 3> CharSlotAccess;
VELMORA_STATE_RESET(modAccountRequests, LoginAccountName, SelectedCharSlot, CharSlotAccess);

namespace {

// The account fields, then the three identity values every account message ends with.
std::vector<MessageField> withIdentity(std::initializer_list<MessageField> fields)
{
    std::vector<MessageField> all(fields);
    all.emplace_back(trimBlanks(MachineId1));
    all.emplace_back(trimBlanks(MachineId2));
    all.emplace_back(GetMachineKey());
    return all;
}

// "0" for a missing file, otherwise its byte sum ("" when empty or unreadable).
std::string programFileChecksum(std::string_view relative)
{
    if (!ProgramFileExists(relative))
        return "0";
    return GetFileChecksum(platform::programPath(relative).string());
}

} // namespace

void SendNewAccount(std::string_view name, std::string_view password)
{
    TransmitFramed(EncipheredMessage("xnewaccount1x", withIdentity({trimBlanks(name), trimBlanks(password)})));
}

void SendChangePassword(std::string_view name, std::string_view oldPassword, std::string_view newPassword)
{
    TransmitFramed(
        EncipheredMessage("xnewpassword1x", withIdentity({trimBlanks(name), trimBlanks(oldPassword), trimBlanks(newPassword)})));
}

void SendDeleteAccount(std::string_view name, std::string_view password)
{
    TransmitFramed(EncipheredMessage("xdelaccount1x", withIdentity({trimBlanks(name), trimBlanks(password)})));
}

void SendLogin(std::string_view name, std::string_view password)
{
    TransmitFramed(EncipheredMessage("xlogin1x", withIdentity({trimBlanks(name), trimBlanks(password)})));
}

void SendPasswordRequest()
{
    TransmitFramed(EncipheredMessage("reqpass", withIdentity({LoginAccountName})));
}

void SendAddCharacter(std::string_view name, std::int32_t number, std::int16_t classIndex, std::uint8_t slot,
                      std::uint8_t ultimate)
{
    TransmitFramed(EncipheredMessage("addchar", {trimBlanks(name), number, classIndex, slot, ultimate}));
}

void SendDeleteCharacter(std::uint8_t slot)
{
    TransmitFramed(EncipheredMessage("delchar", {slot}));
}

void SendGetClasses()
{
    TransmitFramed(PlainMessage("getclasses"));
}

void SendUseCharacter(std::uint8_t slot, std::uint8_t invisible)
{
    if (!CharSlotAccess.contains(slot))
        return;
    if (CharSlotAccess[slot] > 1)
        TransmitFramed(PlainMessage("usechar", {slot, LoginAccountName, invisible}));
    else
        TransmitFramed(PlainMessage("usechar", {slot, LoginAccountName}));
}

void SendVersionCheck(std::uint8_t mode)
{
    if (mode == 0) {
        TransmitFramed(PlainMessage("updaterchk", {programFileChecksum(UpdaterProgramFile)}));
        return;
    }
    std::vector<MessageField> fields{ProgramVersionMajor, ProgramVersionMinor, ProgramVersionRevision,
                                     ClientBuildNumber};
    for (int pack = 0; pack <= 8; ++pack)
        fields.emplace_back(programFileChecksum("data/velmoradata." + std::to_string(pack)));
    TransmitFramed(PlainMessage("vchk", fields));
}

} // namespace velmora
