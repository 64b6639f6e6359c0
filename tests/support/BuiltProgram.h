#pragma once
#include <filesystem>
#include <initializer_list>

namespace velmora::test {

// The program folder of this build, where the generators wrote the art and sounds:
// $VELMORA_BINARY_DIR/program, or ../program beside the running executable.
std::filesystem::path builtProgramFolder();

// Copies the graphics packs (data/velmoradata.N) and the named pictures (art/*.bmp) of this build into
// `programFolder`; false when the build has no packs.
bool copyBuiltArt(const std::filesystem::path& programFolder);

// Copies files of this build's program folder (paths relative to it, "/" separators) into the same places
// below `programFolder`; false when one is missing.
bool copyBuiltFiles(const std::filesystem::path& programFolder, std::initializer_list<const char*> files);

} // namespace velmora::test
