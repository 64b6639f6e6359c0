/*
 * Lists running processes by scanning the numeric folders of /proc and naming each one from its
 * exe link, or from its comm file when that link cannot be read. Tells whether a pid is alive from
 * the state letter in /proc/<pid>/stat.
 */
#include "platform/sys/Processes.h"

#include "platform/sys/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace velmora::platform {
namespace {

std::optional<int> pidOf(const std::string& name)
{
    // Only all-digit names of at most nine digits are taken, so atoi cannot overflow an int.
    // "self", "12a" and "1234567890" are skipped.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos || name.size() > 9)
        return std::nullopt;
    return std::atoi(name.c_str());
}

std::string executableName(const fs::path& processFolder)
{
    std::error_code ec;
    std::string exe = fs::read_symlink(processFolder / "exe", ec).filename().native();
    if (!ec && !exe.empty()) {
        constexpr std::string_view deleted = " (deleted)";
        // The link of an executable deleted since start ends in " (deleted)", so "game (deleted)"
        // gives "game".
        if (exe.ends_with(deleted))
            exe.erase(exe.size() - deleted.size());
        return exe;
    }
    // comm ends in a newline. An unreadable comm (the process just ended) gives an empty name,
    // which the caller skips.
    std::string comm = readFile(processFolder / "comm").value_or(std::string());
    while (!comm.empty() && comm.back() == '\n')
        comm.pop_back();
    return comm;
}

} // namespace

std::vector<ProcessEntry> listProcesses()
{
    std::vector<ProcessEntry> result;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const auto pid = pidOf(entry.path().filename().native());
        if (!pid)
            continue;
        std::string name = executableName(entry.path());
        if (!name.empty()) // the process ended while we looked, or is a kernel thread without a name
            result.push_back({*pid, std::move(name)});
    }
    return result;
}

bool isProcessAlive(int pid)
{
    if (pid <= 0)
        return false;
    // /proc/<pid>/stat: "pid (comm) S ...", the state letter after the last ")".
    const auto stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    if (!stat)
        return false;
    // The last ")" is used because comm itself may hold ")" or blanks. In "12 (a) b) S 1", the
    // state letter two bytes after that ")" is 'S'.
    const std::size_t close = stat->rfind(')');
    if (close == std::string::npos || close + 2 >= stat->size())
        return false;
    const char state = (*stat)[close + 2];
    return state != 'Z' && state != 'X';
}

} // namespace velmora::platform
