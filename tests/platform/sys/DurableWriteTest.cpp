// Files put in place whole reach the disk in an order that survives a power loss, leave no set-id bits
// behind, and the leftovers of a killed run are cleared by the next one.
#include "platform/sys/Paths.h"

#include "tests/support/TempProgramFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace velmora::platform;
using velmora::test::TempProgramFolder;

namespace {

// Records each sync with what the target file held at that moment.
struct SyncLog {
    explicit SyncLog(fs::path target) : target_(std::move(target))
    {
        setSyncObserver([this](const fs::path& what) {
            entries.push_back({what, readFile(target_).value_or("<none>")});
        });
    }
    ~SyncLog()
    {
        setSyncObserver(nullptr);
        setDurableWrites(true);
    }
    struct Entry {
        fs::path synced;
        std::string targetHeld;
    };
    std::vector<Entry> entries;

private:
    fs::path target_;
};

TEST(DurableWrites, TheFileIsSyncedBeforeItsRenameAndTheFolderAfterIt)
{
    TempProgramFolder home;
    const fs::path file = home.file("settings.ini");
    ASSERT_TRUE(writeFileAtomic(file, "old"));
    SyncLog log(file);
    ASSERT_TRUE(durableWrites());
    ASSERT_TRUE(writeFileAtomic(file, "new"));
    ASSERT_EQ(log.entries.size(), 2u);
    // First the temporary file beside the target, while the target still holds the old bytes ...
    EXPECT_EQ(log.entries[0].synced.parent_path(), home.path());
    EXPECT_NE(log.entries[0].synced, file);
    EXPECT_EQ(log.entries[0].targetHeld, "old");
    // ... then the folder, once the new file stands under the target's name.
    EXPECT_EQ(log.entries[1].synced, home.path());
    EXPECT_EQ(log.entries[1].targetHeld, "new");

    // Switched off (fuzzing builds), the write stays atomic but nothing is synced.
    log.entries.clear();
    setDurableWrites(false);
    ASSERT_TRUE(writeFileAtomic(file, "third"));
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(readFile(file), "third");
}

TEST(DurableWrites, AReplacementNeverKeepsSetIdBits)
{
    TempProgramFolder home;
    const fs::path file = home.file("program");
    ASSERT_TRUE(writeFileAtomic(file, "old", FileAccess::Program));
    ASSERT_EQ(::chmod(file.c_str(), 06755), 0);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    if ((st.st_mode & 06000) == 0)
        GTEST_SKIP() << "the file system does not keep set-id bits";
    ASSERT_TRUE(writeFileAtomic(file, "new"));
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
}

// The id of a process that has ended.
pid_t endedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(DurableWrites, TemporaryFilesOfAnEndedRunAreRemovedAndLiveOnesKept)
{
    TempProgramFolder home;
    const std::string dead = std::to_string(endedProcessId());
    const std::string live = std::to_string(::getpid());
    home.write(".a.ini.velmora-tmp-" + dead + "-Ab12Cd", "half");
    home.write("data/maps/.map7.velmora-tmp-" + dead + "-xYz123", "half");
    home.write("data/.b.ini.velmora-tmp-" + live + "-Ab12Cd", "being written");
    home.write("data/.c.velmora-tmp-notanumber-Ab12Cd", "not ours");
    home.write("data/player.velmora-tmp-" + dead, "no suffix: not a temporary name");
    home.write("data/keep.ini", "kept");
    fs::create_symlink(home.path() / "data", home.path() / "link"); // not followed: counted once

    EXPECT_EQ(removeStaleTemporaryFiles(home.path()), 2);
    EXPECT_FALSE(fs::exists(home.file(".a.ini.velmora-tmp-" + dead + "-Ab12Cd")));
    EXPECT_FALSE(fs::exists(home.file("data/maps/.map7.velmora-tmp-" + dead + "-xYz123")));
    EXPECT_TRUE(fs::exists(home.file("data/.b.ini.velmora-tmp-" + live + "-Ab12Cd")));
    EXPECT_TRUE(fs::exists(home.file("data/.c.velmora-tmp-notanumber-Ab12Cd")));
    EXPECT_TRUE(fs::exists(home.file("data/player.velmora-tmp-" + dead)));
    EXPECT_EQ(home.read("data/keep.ini"), "kept");

    // A file being written carries this process's id, so a sweep meanwhile leaves it alone.
    PendingFile pending(home.file("data/keep.ini"));
    ASSERT_TRUE(pending.open());
    EXPECT_NE(pending.tempPath().filename().native().find(".velmora-tmp-" + live + "-"), std::string::npos);
    EXPECT_EQ(removeStaleTemporaryFiles(home.path()), 0);
    EXPECT_TRUE(pending.write("new") && pending.commit());
    EXPECT_EQ(home.read("data/keep.ini"), "new");
}

} // namespace
