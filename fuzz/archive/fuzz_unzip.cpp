// Hostile zip archives unpacked into a folder that holds old files and a symbolic link to a folder
// beside it. Input: one flag byte (bit 0 no folder names, bit 1 blanks to "_", bit 2 test only, bit 3
// CR LF line ends, bit 4 only newer), then the archive. Properties:
// - nothing outside the target folder changes, whatever the archive holds;
// - a refused archive (or a test run) leaves the target folder byte for byte as it was;
// - an accepted one leaves no temporary file, no new symbolic link or special file, no set-id bit, and
//   every file it reports lies below the target folder.
// The listing of the same bytes is read as well.
#include "fuzz/support/FuzzSupport.h"
#include "platform/archive/Unzip.h"
#include "platform/archive/ZipExtract.h"

#include <map>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
namespace fz = velmora::fuzz;
using namespace velmora::platform::archive;

namespace {

// Relative path -> kind, permissions and bytes (or link target), links not followed.
std::map<std::string, std::string> tree(const fs::path& root)
{
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        struct stat st;
        if (::lstat(it->path().c_str(), &st) != 0)
            continue;
        std::string value = std::to_string(st.st_mode);
        if (S_ISLNK(st.st_mode))
            value += " -> " + fs::read_symlink(it->path(), ec).native();
        else if (S_ISREG(st.st_mode))
            value += " " + fz::readBytes(it->path());
        entries[fs::relative(it->path(), root).native()] = value;
    }
    return entries;
}

std::map<std::string, std::string> without(std::map<std::string, std::string> entries, const std::string& folder)
{
    std::erase_if(entries, [&](const auto& e) { return e.first == folder || e.first.rfind(folder + "/", 0) == 0; });
    return entries;
}

bool below(const fs::path& path, const fs::path& folder)
{
    const std::string p = path.lexically_normal().native();
    const std::string f = folder.lexically_normal().native();
    return p.size() > f.size() && p.compare(0, f.size(), f) == 0 && p[f.size()] == '/';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t flags = data[0];
    const fs::path base = fz::programFolder() / "run";
    const fs::path target = base / "target";
    const fs::path outside = base / "outside";
    std::error_code ec;
    fs::remove_all(base, ec);
    fs::create_directories(target / "data");
    fs::create_directories(outside);
    fz::writeBytes(target / "data" / "old.txt", "old data\r\n");
    fz::writeBytes(target / "keep.bin", std::string("\0\1\2", 3));
    fz::writeBytes(outside / "secret.txt", "outside");
    fs::create_directory_symlink("../outside", target / "link");
    const fs::path archive = base / "in.zip";
    fz::writeBytes(archive, fz::asText(data + 1, size - 1));
    const auto before = tree(base);

    ExtractOptions options;
    options.useFolderNames = !(flags & 1);
    options.spaceToUnderscore = flags & 2;
    options.testOnly = flags & 4;
    options.crlfLineEnds = flags & 8;
    options.extractOnlyNewer = flags & 16;
    options.limits.maxEntries = 256;
    options.limits.maxEntrySize = 1 << 20;
    options.limits.maxTotalSize = 4 << 20;
    options.askPassword = []() -> std::optional<std::string> { return std::string("pw"); };
    const ExtractResult result = extractArchives({archive}, target, options);

    const auto after = tree(base);
    if (without(after, "target") != without(before, "target"))
        fz::fail("something outside the target folder changed");
    if ((!result.ok || options.testOnly) && after != before)
        fz::fail("a refused archive or a test run changed the target folder");
    if (result.ok && !result.error.empty())
        fz::fail("a success came with an error");
    if (!result.ok && result.error.empty())
        fz::fail("a failure came without a reason");
    for (const auto& [name, value] : after) {
        if (before.count(name) && before.at(name) == value)
            continue;
        const mode_t mode = static_cast<mode_t>(std::stoul(value.substr(0, value.find(' '))));
        if (!S_ISREG(mode) && !S_ISDIR(mode))
            fz::fail("unpacking made a link or a special file");
        if (mode & (S_ISUID | S_ISGID | S_ISVTX))
            fz::fail("unpacking set a set-id or sticky bit");
        if (name.find(".velmora-unzip-") != std::string::npos)
            fz::fail("a temporary file was left behind");
    }
    for (const fs::path& file : result.written)
        if (!below(file, target) || !below(fs::weakly_canonical(file), fs::canonical(target)))
            fz::fail("a file was reported outside the target folder");

    cUnzip listing;
    listing.setZipFile(archive.string());
    if (listing.Directory())
        for (std::int32_t i = 1; i <= listing.FileCount(); ++i)
            if (listing.Filename(i).empty())
                fz::fail("a folder entry was listed as a file");
    return 0;
}
