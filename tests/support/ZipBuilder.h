#pragma once
// Zip archives made at test time with libzip's writer, and patches of their headers for archives that
// lie about themselves.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace velmora::test {

struct ZipItem {
    std::string name{}; // stored as given
    std::string data{};
    bool directory = false; // a folder entry ("name/")
    mode_t unixMode = 0;    // external attributes from a Unix host (S_IFLNK | 0777 makes a link entry)
    std::time_t time = 0;   // 0: a fixed time in 2020
    std::string password{}; // not empty: encrypted with AES-256
    bool stored = false;    // not compressed
};

// Writes the archive to `file` (replacing it).
void writeZip(const std::filesystem::path& file, const std::vector<ZipItem>& items);

// Changes the CRC or the uncompressed size of the entry `name` in its local and its central header.
void patchCrc(const std::filesystem::path& file, std::string_view name, std::uint32_t crc);
void patchSize(const std::filesystem::path& file, std::string_view name, std::uint32_t size);

// Everything below `root` without following links: relative path -> kind, permission bits and bytes
// (or link target), so two snapshots compare byte for byte.
using TreeSnapshot = std::map<std::string, std::string>;
TreeSnapshot snapshot(const std::filesystem::path& root);

void writeFile(const std::filesystem::path& file, std::string_view bytes);
std::string readFile(const std::filesystem::path& file);

} // namespace velmora::test
