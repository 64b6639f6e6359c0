/*
 * Gathers values identifying the machine into MachineId1 (volume serial plus BIOS date) and
 * MachineId2 (the network address), and makes sure a machine key is stored. DetectWindowsNT must
 * run first, because GetBiosDate returns "" until windowsNT is set.
 */
#include "client/records/modPCData.h"

#include "client/records/basReg.h"
#include "platform/sys/MachineInfo.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/MsgBox.h"

#include <QString>
#include <exception>

namespace velmora {

std::string MachineId1;
std::string MachineId2;

namespace {

bool windowsNT = false;
VELMORA_STATE_RESET(modPCData, MachineId1, MachineId2, windowsNT);

} // namespace

bool IsWindowsNT()
{
    return true;
}

bool DetectWindowsNT()
{
    windowsNT = IsWindowsNT();
    return windowsNT;
}

std::int32_t GetVolumeSerial(const std::filesystem::path& path)
{
    return platform::volumeSerial(path);
}

std::string GetBiosDate()
{
    // The other source (a text at a fixed BIOS memory address) does not exist here.
    if (!windowsNT)
        return {};
    // Only the part of the registry text before any NUL is kept.
    return TrimAtNulChar(
        ReadHardwareRegistryValue(RegistryRoot::LocalMachine, "Hardware\\Description\\System", "SystemBiosDate", ""));
}

std::string GetMacAddress()
{
    return platform::macAddress();
}

std::string NewGuidString()
{
    return platform::newGuidString();
}

std::string TrimAtNulChar(std::string_view text)
{
    // Text without a NUL comes back whole because find gives npos; "AB\0CD" gives "AB".
    return std::string(text.substr(0, text.find('\0')));
}

std::string FormatMachineId1(std::int32_t serial, std::string_view biosDate)
{
    // A non-negative serial gets a blank where a sign would be: 1234 with date "X" gives " 1234X",
    // and -5 gives "-5X".
    std::string id = serial < 0 ? std::to_string(serial) : " " + std::to_string(serial);
    id += biosDate;
    return id;
}

bool CollectMachineIdentity()
{
    std::string stepCode = "67913523}4";
    try {
        MachineId1 = FormatMachineId1(GetVolumeSerial(platform::programFolder()), GetBiosDate());
        MachineId2 = GetMacAddress();
        // The code shown in the error box changes here, so it tells whether the failure came
        // before or during the machine-key step.
        stepCode = "44937899_2";
        // A key that is absent or empty is stored anew; an existing key is kept.
        if (!RegKeyExists(RegistryRoot::LocalMachine, MachineKeyPath) || GetMachineKey().empty())
            StoreMachineKey();
        return true;
    } catch (const std::exception&) {
        platform::MsgBox(QString::fromLatin1("Velmora Error #") + QString::fromStdString(stepCode) +
                             QString::fromLatin1("\r\n\r\nCould not load SVars!"),
                         platform::MsgButtons::OkOnly, platform::MsgIcon::Critical,
                         QString::fromLatin1("Velmora (Error Reporting)"));
        return false;
    }
}

} // namespace velmora
