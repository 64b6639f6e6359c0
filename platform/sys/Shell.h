#pragma once
// Starting other programs. Nothing here goes through a shell: programs are started with posix_spawn and
// an argument vector, so no text handed in can change what runs.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

enum class ShellResult {
    Started,
    Refused, // the target was not acceptable (nothing was started)
    Failed,  // the launcher could not be started
};

// Opens a web address in the desktop's browser through `xdg-open <url>`. Only absolute http:// and
// https:// addresses with a host, made of printable ASCII without blanks, are accepted.
ShellResult openWebPage(std::string_view url);
bool isAcceptableWebAddress(std::string_view url);

// Opens an existing regular file in the desktop's program for it (`xdg-open <absolute path>`).
ShellResult openDocument(const std::filesystem::path& file);

// Starts `program` (a path; a bare name is searched in PATH) with `args` (not including the program name)
// in `workingFolder` (empty: the current one). Returns the child's process id, nothing on failure.
std::optional<int> startProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                                const std::filesystem::path& workingFolder = {});

// Test seam: replaces the spawner used by everything above while set (empty function restores it).
// It receives the program, the full argument vector (argv[0] first) and the working folder.
using SpawnFunction = std::function<std::optional<int>(const std::string& program, const std::vector<std::string>& argv,
                                                       const std::filesystem::path& workingFolder)>;
void setSpawnFunction(SpawnFunction spawn);

} // namespace velmora::platform
