#pragma once
// The sources the client describes the machine with, in the text forms it sends. Each has a value that
// means "not available", which the identity code sends as it is.
#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora::platform {

// The file-system id of the file system holding `path`, folded to a signed 32-bit number (it may be
// negative). 0 when it cannot be read.
std::int32_t volumeSerial(const std::filesystem::path& path);

// The BIOS date text from /sys/class/dmi/id/bios_date (for example "03/14/2019"), trimmed; the empty
// text when it cannot be read. `dmiFolder` lets tests give another folder.
std::string biosDate(const std::filesystem::path& dmiFolder = "/sys/class/dmi/id");

// The first network adapter (by name) that is not a loopback and has a non-zero address, as six upper-case
// hexadecimal pairs separated by single blanks ("00 1A 2B 3C 4D 5E"); "00 00 00 00 00 00" when there is
// none. `netFolder` lets tests give another folder.
inline constexpr const char* noMacAddress = "00 00 00 00 00 00";
std::string macAddress(const std::filesystem::path& netFolder = "/sys/class/net");

// A new random (version 4) GUID as 38 characters: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
std::string newGuidString();

} // namespace velmora::platform
