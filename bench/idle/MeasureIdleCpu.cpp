// How much of one processor core an idle client uses: first in the start window, then in the game with the
// play field shown and nothing happening, then with the map editor open beside it, each over the same span (10 s
// unless given). Meant for a release
// client: scripts/measure-idle-cpu builds one and runs this against it.
//
//   measure_idle_cpu [client program] [seconds]
//
// The client runs headless unless VELMORA_E2E_QPA names another Qt platform (xcb with a DISPLAY, e.g. Xvfb).
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace velmora::test;

namespace {

// User and system time of a process, in seconds.
double processSeconds(qint64 pid)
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

// The share of one core the process used over `seconds`, the event loop running meanwhile.
double shareOfOneCore(qint64 pid, int seconds)
{
    const double before = processSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    pumpUntil([] { return false; }, seconds * 1000);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 100.0 * (processSeconds(pid) - before) / wall;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string program = argc > 1 ? argv[1] : "";
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

    TempProgramFolder folder;
    FakeServer server;
    folder.write("data/client.ini", "[SERVER]\r\nHost=127.0.0.1\r\nPort=" + std::to_string(server.port()) + "\r\n");
    if (!copyBuiltArt(folder.path())) {
        std::fprintf(stderr, "measure_idle_cpu: no art in %s (build it first)\n", builtProgramFolder().c_str());
        return 1;
    }
    ClientProcess client(folder.path(), program);
    if (!client.start()) {
        std::fprintf(stderr, "measure_idle_cpu: the client did not start\n%s\n", client.errors().c_str());
        return 1;
    }
    pumpUntil([] { return false; }, 1000); // start-up settles
    const double menu = shareOfOneCore(client.processId(), seconds);

    GameEntryOptions entry;
    entry.character = "Mira";
    if (const std::string failed = enterGame(client, server, entry); !failed.empty()) {
        std::fprintf(stderr, "measure_idle_cpu: %s\n", failed.c_str());
        return 1;
    }
    pumpUntil([] { return false; }, 1000); // the first frames and the window's first paints
    const double game = shareOfOneCore(client.processId(), seconds);

    // A staff character on a known map, then the editor's grant.
    constexpr int kMap = 7;
    server.send("g", playerData(1, "Mira", kMap, 4, 6, 1, 3));
    MapFixture map = fixtureMap();
    map.number = kMap;
    if (!sendUnknownMap(server, map) || client.command("waitwindow frmMainVelmora") != "window shown") {
        std::fprintf(stderr, "measure_idle_cpu: the map did not arrive\n");
        return 1;
    }
    server.send("0n");
    if (client.command("waitwindow frmMapEditor") != "window shown") {
        std::fprintf(stderr, "measure_idle_cpu: the map editor did not open\n");
        return 1;
    }
    pumpUntil([] { return false; }, 1000);
    const double editor = shareOfOneCore(client.processId(), seconds);

    std::printf("client: %s\n", program.empty() ? VELMORA_CLIENT_PROGRAM : program.c_str());
    std::printf("start window, idle %d s: %5.2f %% of one core\n", seconds, menu);
    std::printf("in game, idle %d s:      %5.2f %% of one core (aim: 3 %% or less at the default frame cap)\n", seconds,
                game);
    std::printf("map editor open, idle %d s: %5.2f %% of one core\n", seconds, editor);
    return 0;
}
