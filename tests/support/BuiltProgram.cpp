#include "tests/support/BuiltProgram.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace velmora::test {

std::filesystem::path builtProgramFolder()
{
    if (const char* build = std::getenv("VELMORA_BINARY_DIR"); build && *build)
        return std::filesystem::path(build) / "program";
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "program";
}

bool copyBuiltArt(const std::filesystem::path& programFolder)
{
    namespace fs = std::filesystem;
    const fs::path built = builtProgramFolder();
    std::error_code error;
    fs::create_directories(programFolder / "data", error);
    fs::create_directories(programFolder / "art", error);
    int packs = 0;
    for (int pack = 0; pack <= 8; ++pack) {
        const std::string name = "velmoradata." + std::to_string(pack);
        if (fs::copy_file(built / "data" / name, programFolder / "data" / name, fs::copy_options::overwrite_existing,
                          error))
            ++packs;
    }
    for (const auto& entry : fs::directory_iterator(built / "art", error)) {
        if (entry.path().extension() == ".bmp")
            fs::copy_file(entry.path(), programFolder / "art" / entry.path().filename(),
                          fs::copy_options::overwrite_existing, error);
    }
    return packs == 9;
}

bool copyBuiltFiles(const std::filesystem::path& programFolder, std::initializer_list<const char*> files)
{
    namespace fs = std::filesystem;
    const fs::path built = builtProgramFolder();
    bool all = true;
    for (const char* file : files) {
        std::error_code error;
        fs::create_directories((programFolder / file).parent_path(), error);
        all = fs::copy_file(built / file, programFolder / file, fs::copy_options::overwrite_existing, error) && all;
    }
    return all;
}

} // namespace velmora::test
