#include "tests/support/BuiltProgram.h"

#include <cstdlib>

namespace velmora::test {

std::filesystem::path builtProgramFolder()
{
    if (const char* build = std::getenv("VELMORA_BINARY_DIR"); build && *build)
        return std::filesystem::path(build) / "program";
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "program";
}

} // namespace velmora::test
