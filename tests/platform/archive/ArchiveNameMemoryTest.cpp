// Archives of hostile names are refused while they are read, and the names read before the refusal take
// memory in proportion to their bytes, not to the number of folder parts they hold.
#include "platform/archive/ZipExtract.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ZipBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the heap in use (its allocator replaces malloc's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fs = std::filesystem;
using namespace velmora::platform::archive;
using namespace velmora::test;

namespace {

std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// "a/a/a/.../a<n>": `length` bytes of one-letter folders.
std::string deepName(std::size_t length, int n)
{
    std::string name;
    while (name.size() + 2 < length - 8)
        name += "a/";
    return name + "f" + std::to_string(n);
}

TEST(ArchiveNames, DeepNamesAreRefusedWithBoundedMemory)
{
    TempProgramFolder root;
    const fs::path target = root.path() / "program";
    fs::create_directories(target);
    const struct {
        const char* what;
        std::size_t length; // of the last name
        const char* reason;
    } cases[] = {
        {"a name over the path limit", 5000, "longer than the file system allows"},
        {"a name of 64 KiB", 65535, "longer than the file system allows"},
        {"a part longer than a file name", 0, "longer than the file system allows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // 500 names of 3,900 bytes in 1,900 parts each, all valid, then the bad one.
        std::vector<ZipItem> items;
        for (int n = 0; n < 500; ++n)
            items.push_back({deepName(3900, n), "x"});
        items.push_back({c.length ? deepName(c.length, 0) : "a/" + std::string(300, 'b'), "x"});
        const fs::path zip = root.path() / "deep.zip";
        writeZip(zip, items);

        const std::size_t before = heapInUse();
        std::size_t peak = before;
        ExtractOptions options;
        options.selected = [&](std::size_t, std::string_view) { // asked for each entry as it is read
            peak = std::max(peak, heapInUse());
            return true;
        };
        const ExtractResult result = extractArchives({zip}, target, options);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
        EXPECT_TRUE(fs::is_empty(target));
        // The names themselves are about 2 MB; holding every part of each would take well over 30 MB.
        EXPECT_LT(peak - before, std::size_t(16) << 20) << "bytes held while reading the names";
    }
}

} // namespace
