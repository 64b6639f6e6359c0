// How much of one processor core an idle client uses: first in the start window, then in the game with the
// play field shown and nothing happening, then with the map editor open beside it, each over the same span (10 s
// unless given). Meant for a release
// client: scripts/measure-idle-cpu builds one and runs this against it.
//
//   measure_idle_cpu [client program] [seconds]
//
// The client runs headless unless VELMORA_E2E_QPA names another Qt platform (xcb with a DISPLAY, e.g. Xvfb).
#include "bench/idle/MeasuredSession.h"
#include "bench/idle/ProcessUsage.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace velmora::test;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string program = argc > 1 ? argv[1] : "";
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

    MeasuredSession session(program);
    if (const std::string failed = session.start(); !failed.empty()) {
        std::fprintf(stderr, "measure_idle_cpu: %s\n", failed.c_str());
        return 1;
    }
    ClientProcess& client = session.client;
    FakeServer& server = session.server;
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
