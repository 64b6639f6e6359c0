/*
 * Builds test zip archives with libzip and edits their raw headers afterwards. writeZip adds each
 * item with its time, Unix mode, compression and encryption. patchCrc and patchSize rewrite one
 * 32-bit field in both the local and the central header of an entry through patchHeaders, which
 * reads and rewrites the whole file. snapshot turns a folder tree into a comparable map.
 */
#include "tests/support/ZipBuilder.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace velmora::test {
namespace {

constexpr std::time_t kDefaultTime = 1600000000; // September 2020

// Any failed libzip step throws with the archive's error text, or "?" when no archive was opened.
void check(bool ok, zip_t* za, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string(what) + ": " + (za ? zip_strerror(za) : "?"));
}

// Zip header fields are little-endian: 0x12345678 is written as the bytes 78 56 34 12.
void put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint16_t get16(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// Writes `value` at `localOffset` of the entry's local header and `centralOffset` of its central header.
void patchHeaders(const fs::path& file, std::string_view name, std::size_t localOffset, std::size_t centralOffset,
                  std::uint32_t value)
{
    std::string bytes = readFile(file);
    int patched = 0;
    // Scans every "PK" signature; a local header keeps its name length at offset 26 and its name
    // at 30, a central header its name length at 28 and its name at 46.
    for (std::size_t at = 0; (at = bytes.find("PK", at)) != std::string::npos; ++at) {
        if (bytes.compare(at, 4, "PK\x03\x04") == 0 && at + 30 <= bytes.size() &&
            bytes.compare(at + 30, get16(bytes, at + 26), name) == 0 && get16(bytes, at + 26) == name.size()) {
            put32(bytes, at + localOffset, value);
            ++patched;
        } else if (bytes.compare(at, 4, "PK\x01\x02") == 0 && at + 46 <= bytes.size() &&
                   get16(bytes, at + 28) == name.size() && bytes.compare(at + 46, name.size(), name) == 0) {
            put32(bytes, at + centralOffset, value);
            ++patched;
        }
    }
    // Exactly one local and one central match are required, so a missing entry, or a name
    // occurring twice, throws before the file is rewritten.
    if (patched != 2)
        throw std::runtime_error("entry to patch not found in both headers");
    writeFile(file, bytes);
}

} // namespace

void writeZip(const fs::path& file, const std::vector<ZipItem>& items)
{
    int code = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    check(za != nullptr, nullptr, "zip_open");
    for (const ZipItem& item : items) {
        zip_int64_t index;
        if (item.directory) {
            index = zip_dir_add(za, item.name.c_str(), ZIP_FL_ENC_RAW);
        } else {
            // The buffer is not copied, so the item data must stay alive until zip_close, which
            // reads it.
            zip_source_t* source = zip_source_buffer(za, item.data.data(), item.data.size(), 0);
            check(source != nullptr, za, "zip_source_buffer");
            index = zip_file_add(za, item.name.c_str(), source, ZIP_FL_ENC_RAW);
            // The archive owns the source only once it has been added, so a failed add frees it
            // here.
            if (index < 0)
                zip_source_free(source);
        }
        check(index >= 0, za, "adding an entry");
        const auto i = static_cast<zip_uint64_t>(index);
        check(zip_file_set_mtime(za, i, item.time ? item.time : kDefaultTime, 0) == 0, za, "zip_file_set_mtime");
        // The Unix mode goes in the high 16 bits of the external attributes.
        if (item.unixMode != 0)
            check(zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, zip_uint32_t(item.unixMode) << 16) == 0,
                  za, "zip_file_set_external_attributes");
        if (item.stored)
            check(zip_set_file_compression(za, i, ZIP_CM_STORE, 0) == 0, za, "zip_set_file_compression");
        if (!item.password.empty())
            check(zip_file_set_encryption(za, i, ZIP_EM_AES_256, item.password.c_str()) == 0, za,
                  "zip_file_set_encryption");
    }
    check(zip_close(za) == 0, za, "zip_close");
}

void patchCrc(const fs::path& file, std::string_view name, std::uint32_t crc)
{
    // CRC-32 sits at offset 14 of a local header and 16 of a central one; the uncompressed size
    // sits at 22 and 24.
    patchHeaders(file, name, 14, 16, crc);
}

void patchSize(const fs::path& file, std::string_view name, std::uint32_t size)
{
    patchHeaders(file, name, 22, 24, size);
}

TreeSnapshot snapshot(const fs::path& root)
{
    TreeSnapshot tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        struct stat st;
        // lstat describes a link itself rather than its target; entries it cannot read are left
        // out.
        if (::lstat(it->path().c_str(), &st) != 0)
            continue;
        const std::string rel = fs::relative(it->path(), root).native();
        // Only the permission, setuid, setgid and sticky bits are kept, in decimal: mode 0755
        // gives "493 file <bytes>".
        std::string value = std::to_string(st.st_mode & 07777) + " ";
        if (S_ISLNK(st.st_mode))
            value += "link " + fs::read_symlink(it->path()).native();
        else if (S_ISDIR(st.st_mode))
            value += "folder";
        else
            value += "file " + readFile(it->path());
        tree[rel] = value;
    }
    return tree;
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace velmora::test
