/*
 * Locates this build's program folder and fills test program folders from it, linking each file
 * where the file system allows and copying otherwise. BuiltProgramFolder points VELMORA_HOME at
 * the build's folder for its lifetime and then puts the previous value back, or removes the
 * variable.
 */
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
    // The executable's parent's parent holds program; if the link cannot be read the path is empty
    // and the result is plain "program", relative to the working directory.
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "program";
}

bool placeBuiltFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // A hard link cannot replace an existing file, so the target is removed first.
    fs::remove(to, error);
    fs::create_hard_link(from, to, error);
    if (!error)
        return true;
    error.clear();
    return fs::copy_file(from, to, error) && !error;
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
        if (placeBuiltFile(built / "data" / name, programFolder / "data" / name))
            ++packs;
    }
    for (const auto& entry : fs::directory_iterator(built / "art", error)) {
        if (entry.path().extension() == ".bmp")
            placeBuiltFile(entry.path(), programFolder / "art" / entry.path().filename());
    }
    // True only when all nine packs, velmoradata.0 through velmoradata.8, were placed; pictures
    // that fail to place do not count.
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
        // The call comes first so that one failed file does not stop later ones from being placed.
        all = placeBuiltFile(built / file, programFolder / file) && all;
    }
    return all;
}

BuiltProgramFolder::BuiltProgramFolder()
{
    if (const char* home = std::getenv("VELMORA_HOME"))
        old_ = home;
    setenv("VELMORA_HOME", builtProgramFolder().c_str(), 1);
}

BuiltProgramFolder::~BuiltProgramFolder()
{
    if (old_)
        setenv("VELMORA_HOME", old_->c_str(), 1);
    else
        unsetenv("VELMORA_HOME");
}

} // namespace velmora::test
