#pragma once
// What the measuring programs read of the client's process: its processor time and resident memory.
#include "tests/support/FakeServer.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace velmora::test {

// User and system time of a process, in seconds.
inline double processSeconds(long long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')'); // the name may hold blanks
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n)
        if (n == 14 || n == 15)
            ticks += std::stod(field);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// The resident set of a process, in MB (0 when unknown).
inline double residentMegabytes(long long pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0; // kB
    return 0;
}

// The share of one core the process used over `seconds`, the event loop running meanwhile; `during`, when
// given, is called about every `stepMs` in between (to send the server's side of a session).
inline double shareOfOneCore(long long pid, int seconds, const std::function<void()>& during = {}, int stepMs = 10)
{
    const double before = processSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    if (!during) {
        pumpUntil([] { return false; }, seconds * 1000);
    } else {
        while (std::chrono::steady_clock::now() < end) {
            during();
            pumpUntil([] { return false; }, stepMs);
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 100.0 * (processSeconds(pid) - before) / wall;
}

} // namespace velmora::test
