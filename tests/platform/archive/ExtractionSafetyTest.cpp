// Hostile archives are refused whole, and unpacking is all or nothing.
#include "platform/archive/Unzip.h"
#include "platform/archive/ZipExtract.h"
#include "tests/support/ZipBuilder.h"
#include "tests/support/TempProgramFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace velmora::platform::archive;
using namespace velmora::test;

namespace {

// A target folder with old files, a folder beside it that must never change, and the archives beside both.
class ArchiveFolders : public ::testing::Test {
protected:
    // Builds the tree that each test snapshots. Old files sit in the target, and
    // outside/secret.txt is the file that no archive may reach.
    void SetUp() override
    {
        writeFile(target() / "data" / "old.txt", "old data");
        // The length is given explicitly so the leading NUL bytes stay in the string and are not
        // read as its end.
        writeFile(target() / "keep.bin", std::string("\x00\x01\x02", 3));
        writeFile(outside() / "secret.txt", "outside");
        fs::create_directories(archives());
    }

    fs::path target() const { return root_.path() / "program"; }
    fs::path outside() const { return root_.path() / "outside"; }
    fs::path archives() const { return root_.path() / "archives"; }
    // The archives live under the same root, so snapshot(root_.path()) covers them too.
    fs::path zip(const std::string& name) const { return archives() / name; }

    TempProgramFolder root_;
};

// One row of the hostile table. entries are appended after two good entries. patch edits the zip's
// bytes after it is written. prepare changes the target before the snapshot. reason must appear in
// LastError().
struct HostileCase {
    const char* what;
    std::vector<ZipItem> entries; // follow the good entries
    std::function<void(const fs::path& zip)> patch;
    std::function<void(const fs::path& target)> prepare;
    ExtractLimits limits;
    const char* reason; // part of the error
};

// Limits with small per-entry and total caps, so the size checks trigger on a few kilobytes of
// data.
ExtractLimits smallLimits(std::uint64_t entry, std::uint64_t total)
{
    ExtractLimits limits;
    limits.maxEntrySize = entry;
    limits.maxTotalSize = total;
    return limits;
}

// 100,000 zero bytes compress to very little. In size_header_too_small the header is patched to
// claim only 10 bytes, so the data runs far past the size it declares.
const std::string kZeros(100000, '\0');

// The control_character name is split into two literals because a hex escape takes every hex digit
// after it, so "\x01b" would be read as one character. In symlink_in_target, "LINK/secret.txt"
// matches the existing "link" without regard to case, so it would pass through that link. In
// file_over_existing_folder, "Data" names the existing data folder.
std::vector<HostileCase> hostileCases()
{
    const ExtractLimits normal;
    return {
        {"parent", {{"../x", "evil"}}, {}, {}, normal, "\"..\" part"},
        {"absolute", {{"/abs", "evil"}}, {}, {}, normal, "absolute path"},
        {"parent_inside", {{"a/../../x", "evil"}}, {}, {}, normal, "\"..\" part"},
        {"backslash_parent", {{"a\\..\\..\\x", "evil"}}, {}, {}, normal, "\"..\" part"},
        {"drive", {{"C:\\x", "evil"}}, {}, {}, normal, "drive prefix"},
        {"backslash_absolute", {{"\\x", "evil"}}, {}, {}, normal, "absolute path"},
        {"control_character",
         {{"a\x01"
           "b",
           "evil"}},
         {},
         {},
         normal,
         "control character"},
        {"symlink_entry", {{"link", "../outside", false, S_IFLNK | 0777}}, {}, {}, normal, "symbolic link"},
        {"link_then_path",
         {{"link", "../outside", false, S_IFLNK | 0777}, {"link/x", "evil"}},
         {},
         {},
         normal,
         "symbolic link"},
        {"symlink_in_target",
         {{"LINK/secret.txt", "evil"}},
         {},
         [](const fs::path& target) { fs::create_directory_symlink("../outside", target / "link"); },
         normal,
         "through a symbolic link"},
        {"symlink_file_in_target",
         {{"data/alias.txt", "evil"}},
         {},
         [](const fs::path& target) { fs::create_symlink("../../outside/secret.txt", target / "data" / "alias.txt"); },
         normal,
         "through a symbolic link"},
        {"device_entry", {{"dev", "", false, S_IFCHR | 0644}}, {}, {}, normal, "device or other special file"},
        {"fifo_entry", {{"pipe", "", false, S_IFIFO | 0644}}, {}, {}, normal, "device or other special file"},
        {"crc_mismatch",
         {{"z/broken.txt", "some text that will not match"}},
         [](const fs::path& zip) { patchCrc(zip, "z/broken.txt", 0x12345678); },
         {},
         normal,
         "CRC"},
        {"encrypted_no_password", {{"secret.txt", "hidden", false, 0, 0, "pw"}}, {}, {}, normal, "no password"},
        {"entry_above_limit", {{"big.bin", std::string(5000, 'x')}}, {}, {}, smallLimits(4096, 1 << 20), "limit"},
        {"total_above_limit",
         {{"big1.bin", std::string(3000, 'x')}, {"big2.bin", std::string(3000, 'y')}},
         {},
         {},
         smallLimits(4096, 5000),
         "limit"},
        {"size_header_too_small",
         {{"z/bomb.bin", kZeros}},
         [](const fs::path& zip) { patchSize(zip, "z/bomb.bin", 10); },
         {},
         normal,
         "header"},
        {"size_header_too_large",
         {{"z/short.bin", "short"}},
         [](const fs::path& zip) { patchSize(zip, "z/short.bin", 500); },
         {},
         normal,
         "header"},
        {"file_and_folder_of_one_name", {{"a", "file"}, {"a/b", "inside"}}, {}, {}, normal, "folder"},
        {"file_over_existing_folder", {{"Data", "file"}}, {}, {}, normal, "folder"},
        {"name_too_long", {{"d/" + std::string(300, 'n'), "x"}}, {}, {}, normal, "longer than"},
    };
}

// GoogleTest prints a failing parameter with this function, so the row's name is shown instead of
// raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.what;
}

class HostileArchive : public ArchiveFolders, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileArchive, IsRefusedWholeAndChangesNothing)
{
    const HostileCase& c = GetParam();
    // The target is prepared before the snapshot, so the link is part of the state that must
    // survive.
    if (c.prepare)
        c.prepare(target());
    // Good entries come first, so a fault found while writing must undo files and folders already made.
    std::vector<ZipItem> items = {{"Data/Old.txt", "new data"}, {"fresh/deep/new.txt", "new"}};
    items.insert(items.end(), c.entries.begin(), c.entries.end());
    const fs::path file = zip("update.zip");
    writeZip(file, items);
    if (c.patch)
        c.patch(file);
    // The snapshot is taken after patching, so the zip's patched bytes are part of the baseline
    // too.
    const TreeSnapshot before = snapshot(root_.path());

    // As the updater sets it up.
    cUnzip unzip;
    unzip.setZipFile(file.string());
    // The trailing slash matches how the updater passes the folder.
    unzip.setUnzipFolder(target().string() + "/");
    unzip.setUseFolderNames(true);
    unzip.setPromptToOverwrite(false);
    unzip.setOverwriteExisting(true);
    unzip.Limits = c.limits;
    std::vector<std::string> lines;
    unzip.onProgress = [&](std::int32_t, const std::string& line) { lines.push_back(line); };

    EXPECT_FALSE(unzip.Unzip());
    EXPECT_NE(unzip.LastError().find(c.reason), std::string::npos) << unzip.LastError();
    ASSERT_FALSE(lines.empty());
    // A refusal is reported through onProgress as well, and its last line is the error text
    // itself.
    EXPECT_EQ(lines.back(), unzip.LastError());
    // Nothing under the root may differ. That includes the two good entries written before the
    // fault, and the folders "fresh/deep" they needed.
    EXPECT_EQ(snapshot(root_.path()), before);
}

// The case's name is used as the test name, so every what must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, HostileArchive, ::testing::ValuesIn(hostileCases()),
                         [](const auto& info) { return std::string(info.param.what); });

// b.zip is applied after a.zip, so its contents win. Names are matched against existing ones
// without case. "DATA\OLD.TXT" replaces data/old.txt, and "NEW/ONE.TXT" lands in the "New" that
// a.zip created, keeping the first spelling.
TEST_F(ArchiveFolders, LaterArchivesWinAndExistingNamesAreFoundWithoutCase)
{
    writeZip(zip("a.zip"), {{"data/old.txt", "from a"}, {"New/one.txt", "one"}, {"only_a.txt", "a"}});
    writeZip(zip("b.zip"), {{"DATA\\OLD.TXT", "from b"}, {"new/Two.txt", "two"}, {"NEW/ONE.TXT", "one from b"}});

    const ExtractResult result = extractArchives({zip("a.zip"), zip("b.zip")}, target());

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readFile(target() / "data" / "old.txt"), "from b");
    EXPECT_EQ(readFile(target() / "New" / "one.txt"), "one from b");
    EXPECT_EQ(readFile(target() / "New" / "Two.txt"), "two");
    EXPECT_EQ(readFile(target() / "only_a.txt"), "a");
    // Six entries, but only four distinct files: data/old.txt, New/one.txt, New/Two.txt and
    // only_a.txt. written lists files, not entries.
    EXPECT_EQ(result.written.size(), 4u);
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(target()))
        names.insert(fs::relative(entry.path(), target()).native());
    EXPECT_EQ(names, (std::set<std::string>{"data", "data/old.txt", "keep.bin", "New", "New/one.txt", "New/Two.txt",
                                            "only_a.txt"}));
}

// The fault is in the second archive. a.zip's changes are dropped as well, and the error names
// b.zip.
TEST_F(ArchiveFolders, AFaultInALaterArchiveKeepsEveryOldFile)
{
    writeZip(zip("a.zip"), {{"data/old.txt", "from a"}, {"added/new.txt", "new"}});
    writeZip(zip("b.zip"), {{"keep.bin", "replaced"}, {"broken.txt", "text"}});
    patchCrc(zip("b.zip"), "broken.txt", 0);
    const TreeSnapshot before = snapshot(root_.path());

    const ExtractResult result = extractArchives({zip("a.zip"), zip("b.zip")}, target());

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("b.zip"), std::string::npos) << result.error;
    EXPECT_TRUE(result.written.empty());
    EXPECT_EQ(snapshot(root_.path()), before);
}

TEST_F(ArchiveFolders, MissingOrUnreadableArchiveFailsBeforeAnythingIsWritten)
{
    writeZip(zip("a.zip"), {{"data/old.txt", "from a"}});
    writeFile(zip("junk.zip"), "this is not a zip archive");
    const TreeSnapshot before = snapshot(root_.path());

    // A second archive that is missing or not a zip fails the whole call before a.zip's entry is
    // written. The error names the bad archive.
    for (const char* second : {"missing.zip", "junk.zip"}) {
        const ExtractResult result = extractArchives({zip("a.zip"), zip(second)}, target());
        EXPECT_FALSE(result.ok) << second;
        EXPECT_NE(result.error.find(second), std::string::npos) << result.error;
        EXPECT_EQ(snapshot(root_.path()), before) << second;
    }
    // A target folder that does not exist is an error, not something to create.
    EXPECT_FALSE(extractArchives({zip("a.zip")}, target() / "no-such-folder").ok);
}

TEST_F(ArchiveFolders, PermissionsOfReplacedAndNewFiles)
{
    writeFile(target() / "private.ini", "old");
    fs::permissions(target() / "private.ini", fs::perms(0600));
    writeFile(target() / "tool", "old");
    fs::permissions(target() / "tool", fs::perms(04755));
    // 0077 would strip group and other bits from a newly made file. Expecting 0644 and 0755 anyway
    // shows the umask is not applied; it is restored right after the call.
    const mode_t oldMask = ::umask(0077); // a new file's mode does not depend on the umask
    writeZip(zip("a.zip"), {{"private.ini", "new"},
                            {"tool", "new"},
                            {"plain.txt", "new"},
                            {"run.sh", "new", false, S_IFREG | 0755},
                            {"setid", "new", false, S_IFREG | 06755}});

    const ExtractResult result = extractArchives({zip("a.zip")}, target());
    ::umask(oldMask);

    ASSERT_TRUE(result.ok) << result.error;
    // A replaced file keeps its old mode, minus set-id bits, so 04755 becomes 0755. A new file
    // gets 0644, or the entry's own mode with set-id bits removed, so 06755 becomes 0755.
    const std::map<std::string, mode_t> expected = {
        {"private.ini", 0600}, {"tool", 0755}, {"plain.txt", 0644}, {"run.sh", 0755}, {"setid", 0755}};
    for (const auto& [name, mode] : expected) {
        struct stat st;
        ASSERT_EQ(::stat((target() / name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 07777, mode) << name;
        EXPECT_EQ(readFile(target() / name), "new") << name;
    }
}

} // namespace
