// How much of one processor core the client uses on a busy map, and its resident memory: logged in, the play
// field shown, while the server sends about 200 messages a second for the span given (60 s unless told):
// 20 other players stepping (100/s) and turning (60/s), chat lines (36/s, mostly map chat, which reaches three
// tabs, the rest for the "All" tab alone), the own hit and mana points (2/s each) and a notice every 5 s.
// Meant for a release client: scripts/measure-busy-cpu builds one and runs this against it.
//
//   measure_busy_cpu [client program] [seconds]
//
// The client runs headless unless VELMORA_E2E_QPA names another Qt platform (xcb with a DISPLAY, e.g. Xvfb).
#include "bench/idle/MeasuredSession.h"
#include "bench/idle/ProcessUsage.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace velmora::test;

namespace {

constexpr int kOthers = 20; // players 2..21
constexpr int kBusyMap = 7;

// The messages of one kind the mix sends per second.
struct Rate {
    double perSecond;
    long long sent = 0;
};

// The server's side of the busy map: each call sends what is due by now, in one write as a server's
// messages of a few milliseconds would come.
class BusyMap {
public:
    explicit BusyMap(FakeServer& server) : server_(server), start_(std::chrono::steady_clock::now()) {}

    void sendDue()
    {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        std::string bytes;
        const auto due = [&](Rate& rate, auto&& message) {
            for (; rate.sent < static_cast<long long>(elapsed * rate.perSecond); ++rate.sent)
                bytes += message(rate.sent);
        };
        due(steps_, [&](long long n) { return step(n); });
        due(turns_, [&](long long n) {
            return msg("k", other(n * 7), static_cast<int>(n % 4)); // a player turns
        });
        due(chat_, [&](long long n) { return chatLine(n); });
        due(hitPoints_, [&](long long n) { return msg("a", 1, 150 + static_cast<int>(n % 50)); });
        due(manaPoints_, [&](long long n) { return msg("b", 1, 60 + static_cast<int>(n % 40)); });
        due(notices_, [&](long long n) { return msg("1x", "The market opens in " + std::to_string(n % 9 + 1) + " minutes", 14); });
        if (!bytes.empty())
            server_.sendRaw(bytes);
    }

    long long sent() const
    {
        return steps_.sent + turns_.sent + chat_.sent + hitPoints_.sent + manaPoints_.sent + notices_.sent;
    }

    static int other(long long n) { return 2 + static_cast<int>(n % kOthers); }
    // Where player p stands at first: each on a row of its own, walking to and fro between x 1 and 14.
    static int rowOf(int p) { return 1 + (p % 10); }

private:
    // A player's next step along its row (number, x, y, direction, walking).
    std::string step(long long n)
    {
        const int p = other(n);
        int& x = x_[p - 2];
        int& dir = dir_[p - 2];
        if (x >= 14)
            dir = 2; // left
        else if (x <= 1)
            dir = 3; // right
        x += dir == 3 ? 1 : -1;
        return msg("i", p, x, rowOf(p), dir, 1);
    }

    static std::string chatLine(long long n)
    {
        const int p = other(n * 3);
        const std::string text = "Player" + std::to_string(p) + ": line " + std::to_string(n) +
                                 (n % 5 == 0 ? ", anyone up for a duel by the pond before the market opens?" : " hi");
        return msg("v", text, static_cast<int>(n % 16), n % 4 == 3 ? 0 : 3); // text, colour, channel
    }

    FakeServer& server_;
    std::chrono::steady_clock::time_point start_;
    Rate steps_{100};
    Rate turns_{60};
    Rate chat_{36};
    Rate hitPoints_{2};
    Rate manaPoints_{2};
    Rate notices_{0.2};
    int x_[kOthers] = {1, 3, 5, 7, 9, 11, 13, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11};
    int dir_[kOthers] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string program = argc > 1 ? argv[1] : "";
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;

    MeasuredSession session(program);
    if (const std::string failed = session.start(); !failed.empty()) {
        std::fprintf(stderr, "measure_busy_cpu: %s\n", failed.c_str());
        return 1;
    }
    ClientProcess& client = session.client;
    FakeServer& server = session.server;
    GameEntryOptions entry;
    entry.character = "Mira";
    entry.players = 1 + kOthers;
    if (const std::string failed = enterGame(client, server, entry); !failed.empty()) {
        std::fprintf(stderr, "measure_busy_cpu: %s\n", failed.c_str());
        return 1;
    }
    // The own character and the others on one map, the play field shown.
    server.send("g", playerData(1, "Mira", kBusyMap, 4, 9, 1));
    MapFixture map = fixtureMap();
    map.number = kBusyMap;
    if (!sendUnknownMap(server, map) || client.command("waitwindow frmMainVelmora") != "window shown") {
        std::fprintf(stderr, "measure_busy_cpu: the map did not arrive\n");
        return 1;
    }
    for (int p = 2; p <= 1 + kOthers; ++p)
        server.send("g", playerData(p, "Player" + std::to_string(p), kBusyMap, 1, BusyMap::rowOf(p), 3));
    pumpUntil([] { return false; }, 1000); // the first frames and the window's first paints

    const double idle = shareOfOneCore(client.processId(), 5);
    const double rssBefore = residentMegabytes(client.processId());
    BusyMap busy(server);
    const double share = shareOfOneCore(client.processId(), seconds, [&] { busy.sendDue(); });
    const double rssAfter = residentMegabytes(client.processId());
    if (client.command("visible frmMainVelmora") != "visible 1") {
        std::fprintf(stderr, "measure_busy_cpu: the game window went during the run\n");
        return 1;
    }

    std::printf("client: %s\n", program.empty() ? VELMORA_CLIENT_PROGRAM : program.c_str());
    std::printf("in game, idle 5 s before:   %5.2f %% of one core\n", idle);
    std::printf("busy map, %d s:             %5.2f %% of one core (goal: under 8 %%, aim 5 %%), %.0f messages/s\n",
                seconds, share, double(busy.sent()) / seconds);
    std::printf("resident memory:            %.1f MB at the start, %.1f MB at the end\n", rssBefore, rssAfter);
    return 0;
}
