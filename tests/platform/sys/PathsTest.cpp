#include "platform/sys/Paths.h"

#include "tests/support/TempProgramFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>

namespace fs = std::filesystem;
using namespace velmora::platform;
using velmora::test::TempProgramFolder;

namespace {

std::size_t entriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(Paths, ProgramPathsConvertBackslashesAndFindExistingNamesWithoutCase)
{
    TempProgramFolder home;
    home.write("Data/Maps/map1.velmora", "m");
    EXPECT_EQ(programFolder(), home.path());
    struct Case {
        const char* relative;
        const char* expected; // below the program folder
    };
    const Case cases[] = {
        {"data\\maps\\MAP1.velmora", "Data/Maps/map1.velmora"},
        {"/data/maps/map1.velmora", "Data/Maps/map1.velmora"},  // a leading separator names the same file
        {"\\DATA\\mapdata\\map1.ini", "Data/mapdata/map1.ini"}, // new components keep the case given
        {"data\\Maps\\New.ini", "Data/Maps/New.ini"},
        {"Data/Maps/map1.velmora", "Data/Maps/map1.velmora"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(programPath(c.relative), home.path() / c.expected) << c.relative;
}

TEST(Paths, OnlyARegularFileExists)
{
    TempProgramFolder home;
    home.write("maps/map1.velmora", "m");
    home.write("data.ini", "");
    fs::create_symlink(home.file("maps"), home.file("link"));
    struct Case {
        const char* relative;
        bool exists;
    };
    const Case cases[] = {
        {"maps", false}, // a folder is not a file
        {"link", false}, // nor a link to one
        {"MAPS\\Map1.velmora", true},
        {"data.ini", true}, // empty but present
        {"maps\\map2.velmora", false},
        {"", false},
        {"\\", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(programFileExists(c.relative), c.exists) << c.relative;
    EXPECT_FALSE(fs::exists(home.file("maps/map2.velmora"))); // the test never creates anything
}

// A name looked for again finds what was added, renamed or removed since the last look, including a change right
// after a listing that is used again.
TEST(Paths, CaseInsensitiveSearchesSeeChangesToTheFolder)
{
    TempProgramFolder home;
    home.write("art/Old.bmp", "b");
    EXPECT_FALSE(programFileExists("art\\new.bmp"));
    home.write("art/New.bmp", "b"); // added just after the folder was read
    EXPECT_EQ(programPath("ART\\new.bmp"), home.file("art/New.bmp"));
    fs::rename(home.file("art/New.bmp"), home.file("art/Renamed.bmp"));
    EXPECT_FALSE(programFileExists("art\\new.bmp"));
    EXPECT_TRUE(programFileExists("art\\renamed.BMP"));

    // A listing read long after the folder's last change is used again, until the folder changes.
    const fs::path art = home.file("art");
    const auto later = [] {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        now.tv_sec += kListingMarginSeconds + 60;
        return now;
    };
    const auto names = [&] {
        const std::vector<std::string>* listed = folderEntryNames(art, later());
        std::vector<std::string> sorted = listed ? *listed : std::vector<std::string>{};
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(), (Names{"Old.bmp", "Renamed.bmp"}));
    // Each change below comes a clock tick after the last read, as a person's change would.
    const auto aTickLater = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    aTickLater();
    home.write("art/Added.bmp", "b");
    EXPECT_EQ(names(), (Names{"Added.bmp", "Old.bmp", "Renamed.bmp"}));
    aTickLater();
    fs::remove(home.file("art/Old.bmp"));
    EXPECT_EQ(names(), (Names{"Added.bmp", "Renamed.bmp"}));
    // Another folder put in its place.
    aTickLater();
    home.write("other/Other.bmp", "b");
    fs::rename(art, home.file("gone"));
    fs::rename(home.file("other"), art);
    EXPECT_EQ(names(), (Names{"Other.bmp"}));
    fs::remove_all(art);
    EXPECT_EQ(folderEntryNames(art, later()), nullptr);
}

TEST(Paths, SafeFileNamesCannotLeaveTheirFolder)
{
    struct Case {
        std::string in;
        std::string expected;
    };
    const Case cases[] = {
        {"..", "__"},
        {".", "_"},
        {"a/b", "a_b"},
        {"..\\..\\etc", ".._.._etc"},
        {std::string("con\x01", 4), "con_"},
        {std::string("a\0b", 3), "a_b"},
        {"tab\there\x7F", "tab_here_"},
        {"", "_"},
        {std::string(300, 'x'), std::string(maxSafeFileNameLength, 'x')},
        {"Zo\xEB the Bold", "Zo\xEB the Bold"}, // cp1252 letters and blanks are fine
        {"..hidden", "..hidden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeFileName(c.in), c.expected) << c.in;
}

TEST(Paths, AtomicWritesReplaceWholeFilesAndKeepTheirMode)
{
    TempProgramFolder home;
    const fs::path file = home.file("list.txt");
    ASSERT_TRUE(writeFileAtomic(file, "first"));
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(writeFileAtomic(file, "second"));
    EXPECT_EQ(readFile(file), "second");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    ASSERT_TRUE(writeFileAtomic(file, "#!program", FileAccess::Program));
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);

    ASSERT_TRUE(writeFileAtomic(file, "secret", FileAccess::OwnerOnly));
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(entriesIn(home.path()), 1u); // no temporary file left behind

    EXPECT_FALSE(writeFileAtomic(home.file("missing/x.txt"), "x"));
    EXPECT_FALSE(readFile(home.file("missing/x.txt")));
    EXPECT_FALSE(readFile(home.path()));      // a folder is not read as a file
    ASSERT_EQ(::mkfifo(home.file("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(readFile(home.file("pipe"))); // nor a FIFO, without waiting for a writer
    fs::remove(home.file("pipe"));
    EXPECT_FALSE(readFile("/proc/self/mem")); // a read error is not an empty file
    EXPECT_EQ(readFile(home.file("list.txt")), "secret");

    // Longer than one read, and a file whose size says 0 although it has content.
    std::string large(300 * 1024, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 31 % 251);
    ASSERT_TRUE(writeFileAtomic(file, large));
    EXPECT_TRUE(readFile(file) == large);
    const auto status = readFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
    EXPECT_NE(status->find("nonvoluntary_ctxt_switches:"), std::string::npos); // its last line: read to the end
}

TEST(Paths, AFailedAtomicWriteLeavesTheOldFile)
{
    TempProgramFolder home;
    // The rename cannot happen: a folder with content stands where the file should go.
    home.write("target/inside.txt", "old");
    EXPECT_FALSE(writeFileAtomic(home.file("target"), "new"));
    EXPECT_EQ(home.read("target/inside.txt"), "old");
    EXPECT_EQ(entriesIn(home.path()), 1u);

    // Writing the temporary file fails half-way (file size limit): the old file stays whole.
    const fs::path file = home.file("data.txt");
    ASSERT_TRUE(writeFileAtomic(file, "old content"));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writeFileAtomic(file, "a much longer new content");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(file), "old content");
    EXPECT_EQ(entriesIn(home.path()), 2u);
}

} // namespace
