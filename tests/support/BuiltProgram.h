#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace velmora::test {

// The program folder of this build, where the generators wrote the art and sounds:
// $VELMORA_BINARY_DIR/program, or ../program beside the running executable.
std::filesystem::path builtProgramFolder();

// Puts the build's file `from` at `to` (replacing what is there): a hard link where the file system allows one,
// since the art is tens of megabytes and most window tests start from it, a copy otherwise. A test that
// changes such a file must replace it (TempProgramFolder::write does) rather than write into the build's own.
bool placeBuiltFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Copies the graphics packs (data/velmoradata.N) and the named pictures (art/*.bmp) of this build into
// `programFolder`; false when the build has no packs.
bool copyBuiltArt(const std::filesystem::path& programFolder);

// Copies files of this build's program folder (paths relative to it, "/" separators) into the same places
// below `programFolder`; false when one is missing.
bool copyBuiltFiles(const std::filesystem::path& programFolder, std::initializer_list<const char*> files);

// Points the program folder (VELMORA_HOME) at this build's own while alive, for tests that only read it; the
// variable is restored afterwards.
class BuiltProgramFolder {
public:
    BuiltProgramFolder();
    ~BuiltProgramFolder();
    BuiltProgramFolder(const BuiltProgramFolder&) = delete;
    BuiltProgramFolder& operator=(const BuiltProgramFolder&) = delete;

private:
    std::optional<std::string> old_;
};

} // namespace velmora::test
