#pragma once
// Writing generated files into a program folder: a file whose bytes did not change is left alone, so its
// time stamp stays and nothing that depends on it is rebuilt.
#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::assets {

// Writes `bytes` to `relative` ("\" or "/" separators) below `folder`, creating its folders. False (with a
// line on standard error naming `tool`) when the file cannot be written.
bool writeIfChanged(const std::filesystem::path& folder, std::string_view relative, const std::string& bytes,
                    const char* tool);

} // namespace velmora::assets
