/*
 * Writes generated bytes to a path below a folder only when they differ from what the file already
 * holds, so an unchanged file keeps its time stamp. Backslashes in the relative path become
 * forward slashes, and parent folders are created before the write.
 */
#include "assets/common/OutputFile.h"

#include "platform/sys/Paths.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace velmora::assets {

bool writeIfChanged(const fs::path& folder, std::string_view relative, const std::string& bytes, const char* tool)
{
    std::string native(relative);
    for (char& c : native)
        if (c == '\\')
            c = '/';
    const fs::path path = folder / native;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // A missing or unreadable old file counts as changed and falls through to the write.
    if (const auto old = platform::readFile(path); old && *old == bytes)
        return true;
    if (!platform::writeFileAtomic(path, bytes)) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, path.c_str());
        return false;
    }
    return true;
}

} // namespace velmora::assets
