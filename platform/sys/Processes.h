#pragma once
// The running processes, read from /proc.
#include <string>
#include <vector>

namespace velmora::platform {

struct ProcessEntry {
    int pid = 0;
    // The executable's file name (the last component of /proc/<pid>/exe, or its comm when that link
    // cannot be read), as the system gives it.
    std::string exeName;
};

std::vector<ProcessEntry> listProcesses();

// True while a process with this id exists (a zombie counts as ended).
bool isProcessAlive(int pid);

} // namespace velmora::platform
