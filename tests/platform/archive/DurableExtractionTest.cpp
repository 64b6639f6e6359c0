// Unpacked files reach the disk before they replace the old ones, and their folders after, so a power
// loss after an update leaves old or new files, never empty ones.
#include "platform/archive/ZipExtract.h"
#include "platform/sys/Paths.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ZipBuilder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace velmora::platform::archive;
using namespace velmora::test;

namespace {

TEST(DurableExtraction, EveryFileIsSyncedBeforeTheRenamesAndEachFolderOnceAfter)
{
    TempProgramFolder root;
    const fs::path target = root.path() / "program";
    writeFile(target / "data" / "a.txt", "old a");
    writeFile(target / "b.txt", "old b");
    // A replaced program that carried set-id bits does not hand them on.
    ASSERT_EQ(::chmod((target / "b.txt").c_str(), 04755), 0);
    const fs::path zip = root.path() / "update.zip";
    writeZip(zip, {{"Data/A.txt", "new a"}, {"b.txt", "new b"}, {"data/c.txt", "new c"}});

    struct Seen {
        fs::path synced;
        std::string a, b;
    };
    std::vector<Seen> seen;
    velmora::platform::setSyncObserver([&](const fs::path& what) {
        seen.push_back({what, readFile(target / "data" / "a.txt"), readFile(target / "b.txt")});
    });
    const ExtractResult result = extractArchives({zip}, target);
    velmora::platform::setSyncObserver(nullptr);
    ASSERT_TRUE(result.ok) << result.error;

    ASSERT_EQ(seen.size(), 5u);
    for (int i = 0; i < 3; ++i) { // the three files, all while the old ones stand
        EXPECT_EQ(seen[i].a, "old a") << i;
        EXPECT_EQ(seen[i].b, "old b") << i;
    }
    EXPECT_EQ(seen[0].synced, target / "data" / "a.txt");
    EXPECT_EQ(seen[3].synced, target / "data"); // then each folder once, with the new files in place
    EXPECT_EQ(seen[4].synced, target);
    EXPECT_EQ(seen[3].a, "new a");
    EXPECT_EQ(seen[4].b, "new b");

    struct stat st {};
    ASSERT_EQ(::stat((target / "b.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
}

} // namespace
