// cUnzip: the file list, selection, and each option and event.
#include "platform/archive/Unzip.h"

#include "tests/support/ZipBuilder.h"
#include "tests/support/TempProgramFolder.h"

#include <QDate>
#include <QTime>
#include <array>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <zip.h>
#include <zlib.h>

namespace fs = std::filesystem;
using namespace velmora::platform::archive;
using namespace velmora::test;

namespace {

// Builds the time in the local zone. Entry times in these archives and the dates FileDate returns
// are compared as local times.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch();
}

// Sets both access and change times to time, whole seconds only.
void setFileTime(const fs::path& file, std::time_t time)
{
    const struct timespec times[2] = {{time, 0}, {time, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// Returns 0 when stat fails, so a missing file fails the comparison instead of stopping the test.
std::time_t fileTime(const fs::path& file)
{
    struct stat st;
    return ::stat(file.c_str(), &st) == 0 ? st.st_mtime : 0;
}

class UnzipTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(out()); }

    fs::path out() const { return root_.path() / "out"; }
    fs::path archive() const { return root_.path() / "a.zip"; }

    // A cUnzip on archive() into out(), set up as the updater does unless a test changes it.
    cUnzip make()
    {
        cUnzip u;
        u.setZipFile(archive().string());
        u.setUnzipFolder(out().string());
        u.setUseFolderNames(true);
        u.setOverwriteExisting(true);
        // Every progress event is expected to carry a count of 1. Its lines collect in progress_
        // for the tests to compare.
        u.onProgress = [this](std::int32_t count, const std::string& line) {
            EXPECT_EQ(count, 1);
            progress_.push_back(line);
        };
        return u;
    }

    TempProgramFolder root_;
    std::vector<std::string> progress_;
};

// With an empty archive name or an empty folder, Unzip returns false at once. No event is raised,
// no progress line is written and no file is made.
TEST_F(UnzipTest, WithoutArchiveOrFolderNothingHappens)
{
    writeZip(archive(), {{"a.txt", "a"}});
    cUnzip u = make();
    int events = 0;
    u.onCancel = [&](const std::string&, bool&) { ++events; };
    u.setZipFile("");
    EXPECT_FALSE(u.Unzip());
    u.setZipFile(archive().string());
    u.setUnzipFolder("");
    EXPECT_FALSE(u.Unzip());
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(progress_.empty());
    EXPECT_TRUE(fs::is_empty(out()));
}

// Without a prior Directory() call, every entry is unpacked. The folder entry creates "empty" but
// writes no progress line, and the progress name shows "\" between folders.
TEST_F(UnzipTest, WithoutDirectoryTheWholeArchiveIsUnpacked)
{
    writeZip(archive(), {{"a.txt", "a"}, {"sub/b.txt", "b"}, {"empty", "", true}});
    cUnzip u = make();
    ASSERT_TRUE(u.Unzip()) << u.LastError();
    EXPECT_EQ(readFile(out() / "a.txt"), "a");
    EXPECT_EQ(readFile(out() / "sub" / "b.txt"), "b");
    EXPECT_TRUE(fs::is_directory(out() / "empty"));
    EXPECT_EQ(progress_, (std::vector<std::string>{"extracting: a.txt", "extracting: sub\\b.txt"}));
}

TEST_F(UnzipTest, DirectoryListsTheFilesOfTheArchive)
{
    const std::string text(1000, 'a');
    const std::time_t when = localTime(2024, 3, 5, 14, 7, 36);
    writeZip(archive(), {{"readme.txt", text, false, 0, when},
                         {"data\\maps\\map1.dat", "12345", false, 0, when, "", true},
                         {"dir", "", true},
                         {"locked.bin", "hidden", false, 0, when, "pw"}});
    cUnzip u = make();
    // Indexes run from 1 to FileCount(). The folder entry is left out, so there are 3.
    ASSERT_TRUE(u.Directory());

    ASSERT_EQ(u.FileCount(), 3); // the folder entry is left out
    EXPECT_EQ(u.Filename(1), "readme.txt");
    EXPECT_EQ(u.FileDirectory(1), "");
    EXPECT_EQ(u.FileSize(1), 1000);
    // 1,000 repeated letters deflate to under 100 bytes, so the ratio is above 90. The map file is
    // stored as is: 5 packed bytes and a ratio of 0.
    EXPECT_LT(u.FilePackedSize(1), 100);
    EXPECT_GT(u.FileCompressionRatio(1), 90);
    EXPECT_EQ(u.FileCompressionMethod(1), "Deflated");
    EXPECT_EQ(u.FileCRC(1), crc32(0, reinterpret_cast<const Bytef*>(text.data()), uInt(text.size())));
    EXPECT_EQ(u.FileDate(1), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 36)));
    EXPECT_FALSE(u.FileEncrypted(1));

    EXPECT_EQ(u.Filename(2), "map1.dat");
    EXPECT_EQ(u.FileDirectory(2), "data\\maps");
    EXPECT_EQ(u.FilePackedSize(2), 5);
    EXPECT_EQ(u.FileCompressionRatio(2), 0);
    EXPECT_EQ(u.FileCompressionMethod(2), "Stored");

    EXPECT_EQ(u.Filename(3), "locked.bin");
    EXPECT_TRUE(u.FileEncrypted(3));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(u.FileSelected(i));
    // Index 0 and index 4 lie outside 1..3, so reading or selecting them throws.
    EXPECT_THROW(u.Filename(0), std::out_of_range);
    EXPECT_THROW(u.FileSize(4), std::out_of_range);
    EXPECT_THROW(u.setFileSelected(4, false), std::out_of_range);

    // A second listing replaces the first; a new archive empties the list.
    u.setFileSelected(1, false);
    // Listing again rebuilds the list, which puts entry 1 back to selected.
    ASSERT_TRUE(u.Directory());
    EXPECT_EQ(u.FileCount(), 3);
    EXPECT_TRUE(u.FileSelected(1));
    // Naming a new archive empties the list. Directory() on a missing file then fails and names it
    // in LastError().
    u.setZipFile((root_.path() / "missing.zip").string());
    EXPECT_EQ(u.FileCount(), 0);
    EXPECT_FALSE(u.Directory());
    EXPECT_EQ(u.FileCount(), 0);
    EXPECT_NE(u.LastError().find("missing.zip"), std::string::npos);
}

TEST_F(UnzipTest, OnlySelectedEntriesAreUnpackedUntilAllAreSelectedAgain)
{
    writeZip(archive(), {{"a.txt", "a"}, {"sub/b.txt", "b"}, {"sub\\c.txt", "c"}, {"empty", "", true}});
    cUnzip u = make();
    ASSERT_TRUE(u.Directory());
    ASSERT_EQ(u.FileCount(), 3);
    // Entry 2 is sub/b.txt. While any entry is deselected, the folder entry "empty" is not
    // unpacked either. Once all are selected again it is created.
    u.setFileSelected(2, false);
    ASSERT_TRUE(u.Unzip()) << u.LastError();
    EXPECT_TRUE(fs::exists(out() / "a.txt"));
    EXPECT_FALSE(fs::exists(out() / "sub" / "b.txt"));
    EXPECT_EQ(readFile(out() / "sub" / "c.txt"), "c");
    EXPECT_FALSE(fs::exists(out() / "empty"));

    u.setFileSelected(2, true);
    ASSERT_TRUE(u.Unzip()) << u.LastError();
    EXPECT_EQ(readFile(out() / "sub" / "b.txt"), "b");
    EXPECT_TRUE(fs::is_directory(out() / "empty"));
}

TEST_F(UnzipTest, CaseSensitiveFileNamesDecidesHowSelectedNamesMatch)
{
    writeZip(archive(), {{"Doc.txt", "upper"}, {"doc.txt", "lower"}});
    for (const bool sensitive : {true, false}) {
        fs::remove_all(out());
        fs::create_directories(out());
        cUnzip u = make();
        u.setCaseSensitiveFileNames(sensitive);
        ASSERT_TRUE(u.Directory());
        // Entry 2 is "doc.txt". With case-insensitive names, deselecting it does not stop it from
        // being unpacked, because "Doc.txt" is still selected and matches it.
        u.setFileSelected(2, false);
        ASSERT_TRUE(u.Unzip()) << u.LastError();
        // Both entries name one file; when "Doc.txt" also selects "doc.txt", the later entry wins.
        EXPECT_EQ(readFile(out() / "Doc.txt"), sensitive ? "upper" : "lower");
        EXPECT_FALSE(fs::exists(out() / "doc.txt"));
    }
}

TEST_F(UnzipTest, TestZipReadsEverythingAndWritesNothing)
{
    writeFile(out() / "a.txt", "old");
    writeZip(archive(), {{"a.txt", "new"}, {"sub/b.txt", "b"}});
    const TreeSnapshot before = snapshot(root_.path());
    cUnzip u = make();
    // Test mode reads and checks every entry but writes nothing, and its progress lines say
    // "testing:".
    u.setTestZip(true);
    EXPECT_TRUE(u.Unzip()) << u.LastError();
    EXPECT_EQ(progress_, (std::vector<std::string>{"testing: a.txt", "testing: sub\\b.txt"}));
    EXPECT_EQ(snapshot(root_.path()), before);

    // With a wrong CRC the test run fails. The snapshot is taken after the patch, so only the
    // zip's own bytes differ from before.
    patchCrc(archive(), "sub/b.txt", 1);
    const TreeSnapshot patched = snapshot(root_.path());
    EXPECT_FALSE(u.Unzip());
    EXPECT_NE(u.LastError().find("CRC"), std::string::npos);
    EXPECT_EQ(snapshot(root_.path()), patched);
}

TEST_F(UnzipTest, WithoutFolderNamesFilesGoStraightIntoTheFolder)
{
    // Folder parts are dropped whether they are written with "/" or "\". Folder entries make
    // nothing.
    writeZip(archive(), {{"a/b/c.txt", "c"}, {"x\\y.txt", "y"}, {"dir", "", true}});
    cUnzip u = make();
    u.setUseFolderNames(false);
    ASSERT_TRUE(u.Unzip()) << u.LastError();
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(out()))
        names.insert(entry.path().filename().native());
    EXPECT_EQ(names, (std::set<std::string>{"c.txt", "y.txt"}));
}

TEST_F(UnzipTest, SpaceToUnderScoreRenamesFoldersAndFiles)
{
    writeZip(archive(), {{"my folder/a b.txt", "x"}});
    cUnzip u = make();
    u.setSpaceToUnderScore(true);
    ASSERT_TRUE(u.Unzip()) << u.LastError();
    EXPECT_EQ(readFile(out() / "my_folder" / "a_b.txt"), "x");
}

// The older file, one hour before the entry, is replaced. The newer one, one hour after, is kept.
// A file that is not there yet is added.
TEST_F(UnzipTest, ExtractOnlyNewerComparesTheEntryTimeWithTheFile)
{
    const std::time_t entryTime = localTime(2020, 6, 1, 12, 0, 0);
    writeFile(out() / "older.txt", "old");
    setFileTime(out() / "older.txt", entryTime - 3600);
    writeFile(out() / "newer.txt", "mine");
    setFileTime(out() / "newer.txt", entryTime + 3600);
    writeZip(archive(), {{"older.txt", "update", false, 0, entryTime},
                         {"newer.txt", "update", false, 0, entryTime},
                         {"added.txt", "update", false, 0, entryTime}});
    cUnzip u = make();
    u.setExtractOnlyNewer(true);
    ASSERT_TRUE(u.Unzip()) << u.LastError();
    EXPECT_EQ(readFile(out() / "older.txt"), "update");
    EXPECT_EQ(readFile(out() / "newer.txt"), "mine");
    EXPECT_EQ(readFile(out() / "added.txt"), "update");
    EXPECT_EQ(fileTime(out() / "older.txt"), entryTime); // files take the entry's time

    // Unpacking the same archive again finds nothing newer.
    progress_.clear();
    // Every file now carries the entry's own time, so none is newer. added.txt is skipped as well.
    ASSERT_TRUE(u.Unzip());
    EXPECT_EQ(progress_, (std::vector<std::string>{"skipping: older.txt (not newer)", "skipping: newer.txt (not newer)",
                                                   "skipping: added.txt (not newer)"}));
}

TEST_F(UnzipTest, OverwriteOptionsAndAnswers)
{
    struct Case {
        bool overwriteExisting;
        bool prompt;
        std::vector<std::int32_t> answers;
        std::string one, two; // contents afterwards
        int prompts;
    };
    // Prompting only happens when OverwriteExisting is off. OverwriteAll and OverwriteNone answer
    // for the rest of the call, so only one question is asked. Values such as 101 and 999 keep the
    // file, the same as OverwriteNo.
    const std::vector<Case> cases = {
        {true, true, {}, "new1", "new2", 0},   // replacing without asking wins over asking
        {false, false, {}, "old1", "old2", 0}, // neither: existing files stay
        {false, true, {OverwriteYes, OverwriteNo}, "new1", "old2", 2},
        {false, true, {OverwriteAll}, "new1", "new2", 1},
        {false, true, {OverwriteNone}, "old1", "old2", 1},
        {false, true, {101, 999}, "old1", "old2", 2}, // anything else keeps the file
    };
    writeZip(archive(), {{"one.txt", "new1"}, {"two.txt", "new2"}, {"three.txt", "new3"}});
    for (const Case& c : cases) {
        writeFile(out() / "one.txt", "old1");
        writeFile(out() / "two.txt", "old2");
        fs::remove(out() / "three.txt");
        cUnzip u = make();
        u.setOverwriteExisting(c.overwriteExisting);
        u.setPromptToOverwrite(c.prompt);
        std::vector<std::string> asked;
        // The handler is called with OverwriteNo already set. Once the scripted answers run out,
        // that default keeps the file.
        u.onOverwritePrompt = [&](const std::string& file, std::int32_t& response) {
            EXPECT_EQ(response, OverwriteNo);
            if (asked.size() < c.answers.size())
                response = c.answers[asked.size()];
            asked.push_back(file);
        };
        ASSERT_TRUE(u.Unzip()) << u.LastError();
        EXPECT_EQ(readFile(out() / "one.txt"), c.one) << c.prompts;
        EXPECT_EQ(readFile(out() / "two.txt"), c.two) << c.prompts;
        EXPECT_EQ(readFile(out() / "three.txt"), "new3"); // a new file is never asked about
        EXPECT_EQ(int(asked.size()), c.prompts);
        if (!asked.empty()) {
            EXPECT_EQ(asked.front(), "one.txt");
        }
    }
}

TEST_F(UnzipTest, PasswordQuestions)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, bool>> answers; // password, cancel
        bool ok;
        int asked;
    };
    // Each row lists its answers, whether the call succeeds, and how many questions are expected.
    // A right answer is asked once and used for both encrypted entries. Blanks around it are
    // trimmed. An empty answer or a cancel stops asking. After three wrong answers the fourth,
    // right one is never asked for.
    const std::vector<Case> cases = {
        {"right", {{"pw", false}}, true, 1},
        {"blanks_trimmed", {{"  pw  ", false}}, true, 1},
        {"wrong_then_right", {{"nope", false}, {"pw", false}}, true, 2},
        {"empty_stops_asking", {{"", false}}, false, 1},
        {"cancel_stops_asking", {{"pw", true}}, false, 1},
        {"wrong_three_times", {{"a", false}, {"b", false}, {"c", false}, {"pw", false}}, false, 3},
    };
    writeZip(archive(),
             {{"plain.txt", "plain"}, {"s1.txt", "one", false, 0, 0, "pw"}, {"s2.txt", "two", false, 0, 0, "pw"}});
    for (const Case& c : cases) {
        fs::remove_all(out());
        fs::create_directories(out());
        cUnzip u = make();
        int asked = 0;
        u.onPasswordRequest = [&](std::string& password, bool& cancel) {
            EXPECT_EQ(password, "");
            EXPECT_FALSE(cancel);
            if (asked < int(c.answers.size()))
                std::tie(password, cancel) = c.answers[asked];
            ++asked;
        };
        EXPECT_EQ(u.Unzip(), c.ok) << c.what << ": " << u.LastError();
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(fs::exists(out() / "s2.txt"), c.ok) << c.what;
        // On failure even plain.txt is absent, because nothing is kept from a call that fails.
        EXPECT_EQ(fs::exists(out() / "plain.txt"), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(readFile(out() / "s2.txt"), "two");
        }
    }
}

TEST_F(UnzipTest, ConvertCRToCRLFGivesEveryLineEndCRLF)
{
    // 65,535 letters put the "\r" at the last byte of a 64 KiB read, with the "\n" first in the
    // next read.
    std::string across(64 * 1024 - 1, 'x'); // CR at the end of one read, LF at the start of the next
    across += "\r\ny";
    writeZip(archive(), {{"lines.txt", "a\nb\r\nc\rd\n"}, {"across.txt", across}});
    cUnzip u = make();
    u.setConvertCRToCRLF(true);
    ASSERT_TRUE(u.Unzip()) << u.LastError();
    // A lone "\n" or "\r" becomes "\r\n". An existing "\r\n" is kept as one pair and is not
    // doubled, including the pair split across reads.
    EXPECT_EQ(readFile(out() / "lines.txt"), "a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(readFile(out() / "across.txt"), across);
}

TEST_F(UnzipTest, MessageLevelChoosesProgressLines)
{
    writeZip(archive(), {{"a.txt", "a"}, {"../x", "evil"}});
    // The "../x" entry makes every call fail before anything is unpacked. Levels 0 and 1 report
    // only the error line, and level 2 reports nothing.
    for (const int level : {0, 1, 2}) {
        progress_.clear();
        cUnzip u = make();
        u.setMessageLevel(level);
        EXPECT_FALSE(u.Unzip());
        ASSERT_EQ(progress_.size(), level < 2 ? 1u : 0u) << level;
        if (!progress_.empty()) {
            EXPECT_EQ(progress_[0], u.LastError());
        }
    }
    writeZip(archive(), {{"a.txt", "a"}});
    // On success, level 0 writes the "extracting:" line and level 1 writes none.
    for (const int level : {0, 1}) {
        progress_.clear();
        cUnzip u = make();
        u.setMessageLevel(level);
        EXPECT_TRUE(u.Unzip());
        EXPECT_EQ(progress_.size(), level == 0 ? 1u : 0u) << level;
    }
}

TEST_F(UnzipTest, CancelStopsTheCallAndChangesNothing)
{
    writeFile(out() / "a.txt", "old");
    writeZip(archive(), {{"a.txt", "new"}, {"sub/b.txt", "b"}, {"c.txt", "c"}});
    const TreeSnapshot before = snapshot(root_.path());
    cUnzip u = make();
    std::vector<std::string> notices;
    // The event is raised once per entry with its name. Asking to cancel on the second entry stops
    // the call and leaves LastError() as "cancelled".
    u.onCancel = [&](const std::string& name, bool& cancel) {
        EXPECT_FALSE(cancel);
        notices.push_back(name);
        cancel = notices.size() == 2;
    };
    EXPECT_FALSE(u.Unzip());
    EXPECT_EQ(notices, (std::vector<std::string>{"a.txt", "sub\\b.txt"}));
    EXPECT_EQ(u.LastError(), "cancelled");
    // Nothing under the root changes, not even a.txt, which had already been handled.
    EXPECT_EQ(snapshot(root_.path()), before);
}

TEST(UnzipVersion, ReportsTheZipLibraryVersion)
{
    std::int32_t major = -1, minor = -1, revision = -1;
    const QDateTime date(QDate(2001, 2, 3), QTime(4, 5, 6));
    QDateTime dDate = date;
    std::string extra = "unchanged?";
    // The major, minor and revision numbers, followed by extra, spell libzip's own version string.
    // The date passed in is left as it was.
    cUnzip().GetVersion(major, minor, revision, dDate, extra);
    const std::string expected =
        std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision) + extra;
    EXPECT_EQ(expected, zip_libzip_version());
    EXPECT_GE(major, 1);
    EXPECT_EQ(dDate, date);
}

TEST(SplitZipPath, FolderAndName)
{
    // The folder part uses "\" between parts. A single leading "/" stays in the name when there is
    // no other folder. The name ends at an embedded NUL.
    const std::vector<std::array<std::string, 3>> cases = {
        {"a/b/c.txt", "a\\b", "c.txt"},
        {"a\\b", "a", "b"},
        {"name", "", "name"},
        {"/x", "", "/x"},
        {"/a/b", "/a", "b"},
        {"dir/", "dir", ""},
        {std::string("n\0junk", 6), "", "n"},
    };
    for (const auto& [stored, folder, name] : cases) {
        std::string f = "?", n = "?";
        SplitZipPath(stored, f, n);
        EXPECT_EQ(f, folder) << stored;
        EXPECT_EQ(n, name) << stored;
    }
}

} // namespace
