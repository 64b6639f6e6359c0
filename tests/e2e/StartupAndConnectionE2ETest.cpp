// The real program: its first start, connecting with retries and the fallback port, the send routine
// while disconnected, and quitting.
#include "tests/e2e/ClientProcess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ThreadedPeer.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// Two neighbouring loopback ports, P and P + 1, bound but never listening: both refuse connections, so
// the client's first port and its fallback are both turned away.
class RefusingPortPair {
public:
    // Up to 50 tries. Each binds a kernel-chosen port P and then tries P + 1. When P + 1 is taken,
    // P is closed and another pair is tried. port_ stays 0 only when every try failed, which the
    // test asserts against.
    RefusingPortPair()
    {
        for (int tries = 0; tries < 50 && port_ == 0; ++tries) {
            const int first = bindLoopback(0);
            const std::uint16_t p = localPort(first);
            // P + 1 is tried only when P is below 65534.
            const int second = p < 65534 ? bindLoopback(p + 1) : -1;
            if (second >= 0) {
                fds_[0] = first;
                fds_[1] = second;
                port_ = p;
            } else {
                ::close(first);
            }
        }
    }
    ~RefusingPortPair()
    {
        // Closes only the slots that hold a socket; -1 marks an empty slot.
        for (int fd : fds_) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    std::uint16_t port() const { return port_; }

private:
    // Port 0 lets the kernel choose. Returns -1 when bind fails. The socket never listens, so
    // connections to it are refused.
    static int bindLoopback(std::uint16_t port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    // Reads back the port the socket is bound to, converted from network byte order.
    static std::uint16_t localPort(int fd)
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    int fds_[2] = {-1, -1};
    std::uint16_t port_ = 0;
};

class StartupAndConnectionE2ETest : public ::testing::Test {
protected:
    // The program reads data/client.ini at start, so this must be called before client.start().
    void useServerPort(std::uint16_t port) { folder_.write("data/client.ini", loopbackServerSettings(port)); }

    static std::string hex(std::string_view bytes)
    {
        // Hex keeps arbitrary bytes, such as 0xFE or a space, intact inside the one-line control
        // command.
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex().toStdString();
    }
    // Starts the program against the server and connects it.
    void startConnected(ClientProcess& client, FakeServer& server)
    {
        useServerPort(server.port());
        ASSERT_TRUE(client.start()) << client.errors();
        // EXPECT rather than ASSERT: a failed connect still reaches the wait below, which then
        // fails fatally.
        EXPECT_EQ(client.command("connect"), "connect 1");
        ASSERT_TRUE(server.waitForClient());
    }

    // The control's send command: the identifier and each field in hex.
    static std::string sendCommand(std::string_view id, const std::vector<std::string>& fields = {})
    {
        // E.g. sendCommand("say", {"whole"}) gives "send 736179 77686f6c65".
        std::string line = "send " + hex(id);
        for (const auto& field : fields)
            line += " " + hex(field);
        return line;
    }

    TempProgramFolder folder_;
};

TEST_F(StartupAndConnectionE2ETest, FirstStartShowsTheReadyStartWindowAndMakesTheFolders)
{
    ClientProcess client(folder_.path());
    ASSERT_TRUE(client.start()) << client.errors();

    // The program's colour numbers and texts for the same two lines the window test checks,
    // exactly two of them, in order.
    EXPECT_EQ(client.statusLines(),
              (std::vector<std::pair<int, std::string>>{{7, "Initializing..."}, {2, "Welcome to Velmora v0.9.8-36!"}}));
    for (const char* folder : {"maps", "data", "logs", "presettiles", "data/tilesets"})
        EXPECT_TRUE(fs::is_directory(folder_.file(folder))) << folder;

    EXPECT_EQ(client.command("visible frmMainMenu"), "visible 1");
    EXPECT_EQ(client.command("visible frmMainVelmora"), "visible 0");
    EXPECT_EQ(client.command("visible picPleaseWait"), "visible 0");
    // All five start-window areas must be enabled once the welcome line is shown.
    for (const char* area : {"picNewAccount", "picLogin", "picDeleteAccount", "picCredits", "picQuit"})
        EXPECT_EQ(client.command(std::string("enabled ") + area), "enabled 1") << area;
    EXPECT_EQ(client.command("visible txtStatusMessage"), "visible 1");

    EXPECT_EQ(client.command("click picLogin"), "clicked");
    EXPECT_EQ(client.command("visible picLoginMenu"), "visible 1");

    // post, because quitting gives no answer.
    client.post("quit");
    EXPECT_EQ(client.waitForExit(), 0);
}

TEST_F(StartupAndConnectionE2ETest, AccountDeletionAsksFirstInTheRealProgram)
{
    ClientProcess client(folder_.path());
    ASSERT_TRUE(client.start()) << client.errors();
    const std::string question = "You are on the path for an account deletion which can't be undone, are you sure "
                                 "you want to go through with this?";
    for (const std::string reply : {"No", "Yes"}) {
        // "later" answers at once, so the control channel stays free while the question box waits.
        // "No" leaves the deletion panel hidden; "Yes" shows it.
        EXPECT_EQ(client.command("later click picDeleteAccount"), "later");
        EXPECT_TRUE(client.waitForBox(question));
        EXPECT_EQ(client.command("answer " + reply), "answered");
        EXPECT_EQ(client.command("visible picDelAccountMenu"), reply == "Yes" ? "visible 1" : "visible 0");
    }
    // The game window's password box shares a name with the start window's; each is reached by its window.
    EXPECT_EQ(client.command("settext frmMainMenu.txtPassword abc"), "typed");
    // Qualified names reach each window's box separately; typing into the start window's box
    // leaves the game window's empty.
    EXPECT_EQ(client.command("text frmMainMenu.txtPassword"), "text abc");
    EXPECT_EQ(client.command("text frmMainVelmora.txtPassword"), "text ");
}

TEST_F(StartupAndConnectionE2ETest, NobodyListeningMeansThreeAttemptsWithTwoRetryLines)
{
    // Both P and P + 1 refuse, so every attempt fails on both the first port and its fallback.
    // Three attempts give two retry lines, and the last status line is a retry line.
    RefusingPortPair ports;
    ASSERT_NE(ports.port(), 0);
    useServerPort(ports.port());
    ClientProcess client(folder_.path());
    ASSERT_TRUE(client.start()) << client.errors();

    EXPECT_EQ(client.command("connect"), "connect 0");
    EXPECT_EQ(client.countStatus("Retrying connection..."), 2);
    EXPECT_EQ(client.statusLines().back(), std::make_pair(7, std::string("Retrying connection...")));
    EXPECT_EQ(client.command("state"), "state 0");
}

TEST_F(StartupAndConnectionE2ETest, ARefusedPortIsFollowedByThePortAboveItWithinTheFirstAttempt)
{
    // The fallback port is tried within the first attempt: no retry line and exactly one
    // connection.
    auto pair = FakeServer::refusedThenListening();
    useServerPort(pair.refused.port());
    ClientProcess client(folder_.path());
    ASSERT_TRUE(client.start()) << client.errors();

    EXPECT_EQ(client.command("connect"), "connect 1");
    EXPECT_TRUE(pair.server->waitForClient());
    EXPECT_EQ(client.countStatus("Retrying connection..."), 0);
    EXPECT_EQ(pair.server->connectionCount(), 1);
}

TEST_F(StartupAndConnectionE2ETest, AMessageSentWhileDisconnectedIsDroppedAndNeverSentLater)
{
    FakeServer server;
    useServerPort(server.port());
    ClientProcess client(folder_.path());
    ASSERT_TRUE(client.start()) << client.errors();

    // The send answers "sent" even while disconnected. The test then waits 300 ms of silence after
    // "late", and checks the received bytes never contain "early".
    EXPECT_EQ(client.command(sendCommand("early", {"1"})), "sent");
    EXPECT_EQ(client.command("connect"), "connect 1");
    ASSERT_TRUE(server.waitForClient());
    EXPECT_EQ(client.command(sendCommand("late", {"2"})), "sent");
    EXPECT_TRUE(server.expectMessage("late", {"2"}));
    EXPECT_TRUE(server.expectNothing(300));
    EXPECT_EQ(server.received().find("early"), std::string::npos);
}

TEST_F(StartupAndConnectionE2ETest, QuittingWhileConnectedEndsAtOnceAndSendsNothing)
{
    FakeServer server;
    ClientProcess client(folder_.path());
    startConnected(client, server);
    // An ASSERT inside the helper only returns from the helper, so the test checks for it and
    // stops itself.
    if (HasFatalFailure())
        return;

    // post, not command: quitting gives no answer, and the server must see the disconnect with no
    // bytes received.
    client.post("click picQuit");
    EXPECT_EQ(client.waitForExit(), 0);
    EXPECT_TRUE(server.waitForDisconnect());
    EXPECT_EQ(server.received(), "");
}

TEST_F(StartupAndConnectionE2ETest, TheRemoteControlSendsOnlyWhatTheFramingAccepts)
{
    FakeServer server;
    ClientProcess client(folder_.path());
    startConnected(client, server);
    if (HasFatalFailure())
        return;

    // A field with either of these bytes gets the whole message refused, and nothing of it reaches
    // the server; only the later "whole" message arrives.
    for (const std::string field : {"cut\xFEhere", "cut\xEDhere"})
        EXPECT_EQ(client.command(sendCommand("say", {"before", field})), "refused");
    EXPECT_EQ(client.command(sendCommand("say", {"whole"})), "sent");
    EXPECT_TRUE(server.expectMessage("say", {"whole"}));
    EXPECT_TRUE(server.expectNothing());
}

TEST_F(StartupAndConnectionE2ETest, OnlyTheCommandLineDebugTurnsOnTheChatLogDebugLines)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* answer;
    };
    // Only a single "-debug" argument, with spaces around it allowed, turns the lines on; an extra
    // argument or upper case does not.
    const Case cases[] = {
        {{"-debug"}, "debug 1"},      {{"  -debug "}, "debug 1"}, {{}, "debug 0"},
        {{"-debug", "x"}, "debug 0"}, {{"-DEBUG"}, "debug 0"},
    };
    for (const auto& c : cases) {
        // Each case runs a fresh process on the same folder and waits for its exit before the next
        // one starts.
        ClientProcess client(folder_.path());
        ASSERT_TRUE(client.start(c.arguments)) << client.errors();
        EXPECT_EQ(client.command("debug"), c.answer) << ::testing::PrintToString(c.arguments);
        client.post("quit");
        EXPECT_EQ(client.waitForExit(), 0);
    }
}

// Quitting ends the program at once; what a handler gave the socket just before still reaches the server,
// even what the kernel could not take yet because the server was not reading.
TEST_F(StartupAndConnectionE2ETest, BytesGivenToTheSocketJustBeforeTheProgramEndsReachTheServer)
{
    // The peer thread waits on this flag, so the client's writes pile up unread in the kernel
    // buffers.
    std::atomic<bool> startReading{false};
    std::promise<std::string> received;
    ThreadedPeer server(
        [&](int fd) {
            while (!startReading)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            received.set_value(readAll(fd));
        },
        64 * 1024);
    // However the test ends, the peer stops waiting before it is joined.
    struct Release {
        std::atomic<bool>& flag;
        // Sets the flag in the destructor, so an ASSERT that returns early still lets the peer
        // finish before it is joined.
        ~Release() { flag = true; }
    } release{startReading};
    useServerPort(server.port());
    ClientProcess client(folder_.path());
    ASSERT_TRUE(client.start()) << client.errors();
    EXPECT_EQ(client.command("connect"), "connect 1");

    // More than the kernel's buffers hold while nobody reads (about 4 MB on loopback).
    std::string field(8 * 1024 * 1024, 'x');
    // Every 4096th byte becomes a letter cycling a to z: offset 0 gives 'a', 4096 gives 'b', and
    // 26 × 4096 gives 'a' again. A dropped or reordered block therefore changes the content.
    for (std::size_t i = 0; i < field.size(); i += 4096)
        field[i] = static_cast<char>('a' + i / 4096 % 26);
    // A 30 s time-out, since the command line carries the 8 MB field as 16 MB of hex.
    EXPECT_EQ(client.command(sendCommand("bulk", {field}), 30000), "sent");
    // Quit is posted before the peer reads, so bytes still queued in the client must be delivered
    // at exit.
    client.post("quit");
    startReading = true;
    EXPECT_EQ(client.waitForExit(10000), 0);
    // Blocks until the peer has read to the end of the stream and set the promise.
    const std::string result = received.get_future().get();
    // Sizes are compared first, and the content is checked with EXPECT_TRUE so a failure does not
    // print 8 MB.
    EXPECT_EQ(result.size(), buildMessage("bulk", {field}).size());
    EXPECT_TRUE(result == buildMessage("bulk", {field})) << "the bytes arrived changed or out of order";
}

} // namespace
} // namespace velmora::test
