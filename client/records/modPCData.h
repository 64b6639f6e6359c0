#pragma once
// The machine identity sent with the account messages: MachineId1 (volume serial of the program folder's file
// system followed by the BIOS date), MachineId2 (first network adapter address) and the machine key in the
// registry (basReg). Built once while the start window loads.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

extern std::string MachineId1;
extern std::string MachineId2;

// Builds MachineId1 and MachineId2 and makes the machine key when it is missing or empty. Returns false when a
// step failed; the failure has then been shown ("Velmora Error #" with the step code) and the caller ends
// the program.
bool CollectMachineIdentity();

// Sets the flag that selects where the BIOS date is read from. This platform always reads it through the
// registry stand-in, which serves the date the firmware reports.
bool DetectWindowsNT();
bool IsWindowsNT();

// Volume serial of the file system holding `path`; 0 when it cannot be read.
std::int32_t GetVolumeSerial(const std::filesystem::path& path);
// The BIOS date text, or the empty text.
std::string GetBiosDate();
// Six upper-case hexadecimal pairs separated by blanks; six "00" groups when no adapter reports one.
std::string GetMacAddress();
// A new braced upper-case GUID text of 38 characters.
std::string NewGuidString();

// The text up to its first NUL character, or the whole text when it has none.
std::string TrimAtNulChar(std::string_view text);

// MachineId1 for a serial and a BIOS date: a blank before a serial that is not negative.
std::string FormatMachineId1(std::int32_t serial, std::string_view biosDate);

} // namespace velmora
