#pragma once
#include <filesystem>

namespace velmora::test {

// The program folder of this build, where the generators wrote the art and sounds:
// $VELMORA_BINARY_DIR/program, or ../program beside the running executable.
std::filesystem::path builtProgramFolder();

} // namespace velmora::test
