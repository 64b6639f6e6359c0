/*
 * Starts other programs and hands web addresses and files to the desktop opener, with every start
 * going through spawn(). spawn() takes a copy of the spawner a test installed, under spawnMutex,
 * and uses it when set; otherwise it calls spawnProcess, which runs posix_spawn and leaves a
 * detached thread to reap the child. openWebPage and openDocument check their target first and
 * return Refused without starting anything when it fails. The state reset clears the installed
 * spawner at the Values stage.
 */
#include "platform/sys/Shell.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <cerrno>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace velmora::platform {
namespace {

// posix_spawn with an argument vector; the child is reaped by a small thread so it never lingers as a
// zombie (nobody needs its exit code).
std::optional<int> spawnProcess(const std::string& program, const std::vector<std::string>& argv,
                                const fs::path& workingFolder)
{
    // The pointers point into argv's strings, which outlive the spawn call; posix_spawn's
    // signature takes non-const pointers, hence the cast.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // An exec-style argument vector must end with a null pointer.
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // An empty folder adds no change of folder, so the child starts in the current one.
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t pid = 0;
    // A name without a slash, such as "xdg-open", is searched in PATH; any path with a slash is
    // used as given.
    const bool searchPath = program.find('/') == std::string::npos;
    const int rc = searchPath ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, args.data(), environ)
                              : posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn reports failure through its return value, not errno.
    if (rc != 0)
        return std::nullopt;
    // The pid is captured by value; waitpid is retried when a signal interrupts it, and the exit
    // status is dropped.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return pid;
}

std::mutex spawnMutex;
SpawnFunction spawnOverride;
// A spawner a test installed is gone at a fresh start (under the lock a spawn reads it with).
VELMORA_STATE_RESET(shell, ResetStage::Values, [] {
    std::lock_guard lock(spawnMutex);
    spawnOverride = {};
});

// The override is copied under the lock and called outside it, so a slow spawner never holds the
// lock, and replacing it meanwhile cannot destroy the function being run.
std::optional<int> spawn(const std::string& program, const std::vector<std::string>& argv, const fs::path& folder)
{
    SpawnFunction f;
    {
        std::lock_guard lock(spawnMutex);
        f = spawnOverride;
    }
    return f ? f(program, argv, folder) : spawnProcess(program, argv, folder);
}

ShellResult openWithDesktop(const std::string& target)
{
    // Started only means the launcher ran, not that the target opened.
    return spawn("xdg-open", {"xdg-open", target}, {}) ? ShellResult::Started : ShellResult::Failed;
}

} // namespace

bool isAcceptableWebAddress(std::string_view url)
{
    for (char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F)
            return false; // blanks, control bytes (CR, LF, NUL ...) and anything not plain ASCII
    }
    const std::string lower = asciiLower(url);
    std::string_view rest;
    // Offsets 7 and 8 cut the original url, so the host keeps its case.
    if (lower.starts_with("http://"))
        rest = std::string_view(url).substr(7);
    else if (lower.starts_with("https://"))
        rest = std::string_view(url).substr(8);
    else
        return false;
    // With none of "/?#" present, find_first_of gives npos and the whole rest counts as the host.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return !rest.substr(0, hostEnd).empty();
}

ShellResult openWebPage(std::string_view url)
{
    if (!isAcceptableWebAddress(url))
        return ShellResult::Refused;
    return openWithDesktop(std::string(url));
}

ShellResult openDocument(const fs::path& file)
{
    // Anything that fails isRegularFile is refused before any process starts.
    if (!isRegularFile(file))
        return ShellResult::Refused;
    std::error_code ec;
    const fs::path absolute = fs::absolute(file, ec); // starts with "/": never read as an option
    if (ec)
        return ShellResult::Refused;
    return openWithDesktop(absolute.native());
}

std::optional<int> startProgram(const fs::path& program, const std::vector<std::string>& args,
                                const fs::path& workingFolder)
{
    // An empty program is refused before spawn, so an installed spawner is not called either.
    if (program.empty())
        return std::nullopt;
    // argv[0] is the program as given: startProgram("ls", {"-l"}) spawns "ls" with {"ls", "-l"}.
    std::vector<std::string> argv{program.native()};
    argv.insert(argv.end(), args.begin(), args.end());
    return spawn(program.native(), argv, workingFolder);
}

// An empty function makes spawn's test fail, so the real spawner is used again.
void setSpawnFunction(SpawnFunction f)
{
    std::lock_guard lock(spawnMutex);
    spawnOverride = std::move(f);
}

} // namespace velmora::platform
