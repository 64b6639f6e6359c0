/*
 * Reads machine facts from the file system for the identity code and makes random GUIDs.
 * volumeSerial folds the statvfs file-system id, while biosDate and macAddress read small text
 * files under sysfs-style folders through trimmedFile, with parseMac checking each adapter's
 * address text. newGuidString draws its bytes from std::random_device. Each reader answers with
 * its "not available" value instead of failing.
 */
#include "platform/sys/MachineInfo.h"

#include "platform/sys/Paths.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <random>
#include <sys/statvfs.h>
#include <vector>

namespace fs = std::filesystem;

namespace velmora::platform {
namespace {

// The whole file without leading and trailing blanks, tabs, CR and LF; a missing file, or one
// holding only such characters, gives the empty text.
std::string trimmedFile(const fs::path& path)
{
    std::string text = readFile(path).value_or(std::string());
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "aa:bb:cc:dd:ee:ff" -> the six bytes, or nothing.
std::optional<std::array<unsigned, 6>> parseMac(const std::string& text)
{
    std::array<unsigned, 6> bytes{};
    int used = 0;
    // Each %2x takes one or two hex digits and %n records how many characters were consumed, so
    // extra text such as "aa:bb:cc:dd:ee:ff:00" fails the size comparison and is refused.
    if (std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x%n", &bytes[0], &bytes[1], &bytes[2], &bytes[3], &bytes[4],
                    &bytes[5], &used) != 6 ||
        static_cast<std::size_t>(used) != text.size())
        return std::nullopt;
    return bytes;
}

} // namespace

std::int32_t volumeSerial(const fs::path& path)
{
    struct statvfs info;
    if (::statvfs(path.c_str(), &info) != 0)
        return 0;
    const auto id = static_cast<std::uint64_t>(info.f_fsid);
    // XOR of the upper and lower 32 bits: an id of 0x0000000100000002 gives 3.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(id ^ (id >> 32)));
}

std::string biosDate(const fs::path& dmiFolder)
{
    return trimmedFile(dmiFolder / "bios_date");
}

std::string macAddress(const fs::path& netFolder)
{
    struct Adapter {
        long index;
        std::string name;
        std::array<unsigned, 6> mac;
    };
    std::vector<Adapter> adapters;
    std::error_code ec;
    // A missing or unreadable folder sets ec and yields no entries, so the result is then
    // noMacAddress.
    for (const auto& entry : fs::directory_iterator(netFolder, ec)) {
        const fs::path folder = entry.path();
        if (trimmedFile(folder / "type") == "772") // ARPHRD_LOOPBACK
            continue;
        const auto mac = parseMac(trimmedFile(folder / "address"));
        if (!mac || std::all_of(mac->begin(), mac->end(), [](unsigned b) { return b == 0; }))
            continue;
        const std::string index = trimmedFile(folder / "ifindex");
        // Adapters without an ifindex get LONG_MAX and so sort after every numbered one.
        adapters.push_back(
            {index.empty() ? LONG_MAX : std::strtol(index.c_str(), nullptr, 10), folder.filename().native(), *mac});
    }
    if (adapters.empty())
        return noMacAddress;
    // The chosen adapter has the lowest ifindex, with ties broken by folder name.
    const auto first = std::min_element(adapters.begin(), adapters.end(), [](const Adapter& a, const Adapter& b) {
        return a.index != b.index ? a.index < b.index : a.name < b.name;
    });
    // 17 characters plus the terminator.
    char text[18];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X %02X %02X", first->mac[0], first->mac[1], first->mac[2],
                  first->mac[3], first->mac[4], first->mac[5]);
    return text;
}

std::string newGuidString()
{
    std::random_device source;
    unsigned char b[16];
    // Four 32-bit draws, each spread over four bytes, lowest byte first.
    for (int i = 0; i < 16; i += 4) {
        const std::uint32_t r = source();
        for (int j = 0; j < 4; ++j)
            b[i + j] = static_cast<unsigned char>(r >> (8 * j));
    }
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    char text[39];
    std::snprintf(text, sizeof text, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

} // namespace velmora::platform
