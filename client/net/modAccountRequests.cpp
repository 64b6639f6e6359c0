/*
 * Builds the start window's account, character and version requests and keeps the log-in state
 * they share. The account messages append the machine identity through withIdentity. Character use
 * reads the access levels in CharSlotAccess, and the version check reports byte sums of program
 * files through programFileChecksum.
 */
#include "client/net/modAccountRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/SendRequest.h"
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
    // The caller's fields keep their order and the identity goes last; for example, a log-in sends
    // name, password, MachineId1, MachineId2 and the machine key.
    std::vector<MessageField> all(fields);
    all.emplace_back(trimBlanks(MachineId1));
    all.emplace_back(trimBlanks(MachineId2));
    all.emplace_back(GetMachineKey());
    return all;
}

// "0" for a missing file, otherwise its byte sum ("" when empty or unreadable).
std::string programFileChecksum(std::string_view relative)
{
    // The missing-file case is decided before the checksum, so "0" cannot be confused with
    // GetFileChecksum's empty result.
    if (!ProgramFileExists(relative))
        return "0";
    return GetFileChecksum(platform::programPath(relative).string());
}

} // namespace

void SendNewAccount(std::string_view name, std::string_view password)
{
    SendEnciphered("xnewaccount1x", withIdentity({trimBlanks(name), trimBlanks(password)}));
}

void SendChangePassword(std::string_view name, std::string_view oldPassword, std::string_view newPassword)
{
    SendEnciphered("xnewpassword1x",
                   withIdentity({trimBlanks(name), trimBlanks(oldPassword), trimBlanks(newPassword)}));
}

void SendDeleteAccount(std::string_view name, std::string_view password)
{
    SendEnciphered("xdelaccount1x", withIdentity({trimBlanks(name), trimBlanks(password)}));
}

void SendLogin(std::string_view name, std::string_view password)
{
    SendEnciphered("xlogin1x", withIdentity({trimBlanks(name), trimBlanks(password)}));
}

void SendPasswordRequest()
{
    SendEnciphered("reqpass", withIdentity({LoginAccountName}));
}

void SendAddCharacter(std::string_view name, std::int32_t number, std::int16_t classIndex, std::uint8_t slot,
                      std::uint8_t ultimate)
{
    // The std::uint8_t slot is an unsigned char, not char, so it takes MessageField's integral
    // constructor and is sent as decimal digits; slot 2 becomes "2".
    SendEnciphered("addchar", {trimBlanks(name), number, classIndex, slot, ultimate});
}

// clang-format off
void SendDeleteCharacter(std::uint8_t slot) { SendEnciphered("delchar", {slot}); }
void SendGetClasses() { SendPlain("getclasses"); }
// clang-format on

void SendUseCharacter(std::uint8_t slot, std::uint8_t invisible)
{
    // A slot outside 1..3 sends nothing at all.
    if (!CharSlotAccess.contains(slot))
        return;
    // An access of 0 or 1 sends only slot and account name, so the invisible choice is dropped for
    // those slots.
    if (CharSlotAccess[slot] > 1)
        SendPlain("usechar", {slot, LoginAccountName, invisible});
    else
        SendPlain("usechar", {slot, LoginAccountName});
}

void SendVersionCheck(std::uint8_t mode)
{
    if (mode == 0) {
        SendPlain("updaterchk", {programFileChecksum(UpdaterProgramFile)});
        return;
    }
    std::vector<MessageField> fields{ProgramVersionMajor, ProgramVersionMinor, ProgramVersionRevision,
                                     ClientBuildNumber};
    // The packs are numbered 0 through 8, giving nine checksum fields after the four version
    // numbers.
    for (int pack = 0; pack <= 8; ++pack)
        fields.emplace_back(programFileChecksum("data/velmoradata." + std::to_string(pack)));
    SendPlain("vchk", fields);
}

void SendCacheRevisions(std::uint8_t stage, const std::vector<std::int32_t>& revisions)
{
    std::vector<MessageField> fields{stage};
    // Each revision becomes a decimal field after the stage; an empty list sends the stage alone.
    fields.insert(fields.end(), revisions.begin(), revisions.end());
    SendPlain("LOG", fields);
}

// clang-format off
void SendEnterGameEcho(std::int32_t number) { SendEnciphered("cld", {number}); }
void SendBootMyCharacter(std::string_view name, std::string_view password) { SendPlain("bootmychr", {name, password}); }

void SendAcceptTerms() { SendPlain("tcok"); }
void SendNewPlayerRoute(bool tutorial) { SendPlain("newplr", {!tutorial}); }
void SendTutorialFinished() { SendPlain("fintutrl"); }
void SendResetStats() { SendPlain("resetstats"); }
void SendLogout() { SendPlain("logout"); }
// clang-format on

} // namespace velmora
