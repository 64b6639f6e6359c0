#include "platform/sys/Paths.h"

#include "tests/support/TempProgramFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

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
