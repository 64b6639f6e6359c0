#pragma once
// The art a build's generator paints into its program folder (graphics packs and named pictures), for tests
// that draw with the real sheets or run the program in a folder of their own.
#include <filesystem>

namespace velmora::test {

// The program folder of this build: $VELMORA_BINARY_DIR/program, or ../program beside the running executable.
std::filesystem::path builtProgramFolder();

// Copies the graphics packs (data/velmoradata.N) and the named pictures (art/*.bmp) of this build into
// `programFolder`; false when the build has none.
bool copyBuiltArt(const std::filesystem::path& programFolder);

} // namespace velmora::test
