/*
 * Tests the client's TCP connection to the game server against a local fake server: connecting and
 * falling back across ports, attempt timeouts, dropping sends made while offline, reassembling
 * chunked input into handler calls, nested handling while a reply is sent, clearing leftovers on a
 * drop, closing on an oversized message or a socket error, and reading the address from the
 * settings file. The fixture starts each test from the default layer hooks and a freshly set-up
 * connection. Handlers a test installs are listed in `handled`, so TearDown can remove them before
 * the next test runs.
 */
#include "client/codec/IncomingFields.h"
#include "client/core/LayerHooks.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"
#include "client/records/SocialRecords.h"
#include "platform/sys/Ini.h"
#include "tests/client/net/WireText.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ProtocolMessages.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::FakeServer;
using test::msg;
using test::pumpUntil;
using test::wire;

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallLayerHooks();
        SetupConnection();
    }
    void TearDown() override
    {
        // The connection is dropped before the handlers are removed. Several handlers capture a
        // test's locals by reference, and none of them may run once the test has ended.
        DropConnection();
        for (const auto& id : handled)
            SetMessageHandler(id, {});
        // Tests shorten or lengthen the attempt timeout, so the default is put back here.
        GameConnection().setAttemptTimeoutMs(kConnectAttemptMs);
        // Setting up again restores the host and port, which tests point at fake servers or change
        // through the settings file.
        SetupConnection();
    }
    void pointAt(std::uint16_t port) { GameConnection().setServer("127.0.0.1", port); }
    // This is true only when the client reports the connection open and the fake server has also
    // seen the client arrive.
    bool connectTo(FakeServer& server)
    {
        pointAt(server.port());
        return OpenServerConnection() && server.waitForClient();
    }
    // Records every message with these identifiers as its field list.
    void record(std::initializer_list<const char*> ids)
    {
        for (const char* id : ids) {
            handled.push_back(id);
            // From the chunking test, `f.list()` starts with the message id as sent and ends with
            // an empty field that follows the last separator.
            SetMessageHandler(id, [this](const IncomingFields& f) { received.push_back(f.list()); });
        }
    }

    // These are the identifiers TearDown clears. Tests may also assign to this list directly for
    // handlers they install by hand.
    std::vector<std::string> handled;
    std::vector<std::vector<std::string>> received;
};

TEST_F(ConnectionTest, ConnectsOnceAndAConnectedCallMakesNoNewAttempt)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    EXPECT_TRUE(SocketIsOpen());
    EXPECT_TRUE(OpenServerConnection());
    // A false result after 200 ms of pumping means no second connection showed up, so the second
    // call reused the open socket.
    EXPECT_FALSE(pumpUntil([&] { return server.connectionCount() > 1; }, 200));
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(ConnectionTest, RefusedPortFallsBackToTheNextWithinTheFirstAttempt)
{
    // The refused port's successor is the listening one, as the remote port check below shows.
    auto pair = FakeServer::refusedThenListening();
    pointAt(pair.refused.port());
    // A long attempt: leaving the first attempt would make the call take at least this long.
    GameConnection().setAttemptTimeoutMs(20000);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(OpenServerConnection());
    // Finishing in under 20 s proves the fallback to the next port happened inside the first
    // attempt, not after that attempt timed out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    EXPECT_TRUE(pair.server->waitForClient());
    EXPECT_EQ(GameConnection().Socket().RemotePort(), pair.refused.port() + 1);
}

TEST_F(ConnectionTest, NobodyListeningCostsThreeFullAttemptsAndLeavesTheSocketClosed)
{
    test::RefusingPort nobody;
    pointAt(nobody.port());
    GameConnection().setAttemptTimeoutMs(150);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(OpenServerConnection());
    // With nothing listening, all three attempts run to their 150 ms timeout, so the call takes at
    // least 450 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(3 * 150));
    EXPECT_EQ(GameConnection().Socket().State(), platform::net::TcpClient::sckClosed);
}

TEST_F(ConnectionTest, MessageSentWhileDisconnectedIsNeverSentLater)
{
    FakeServer server;
    pointAt(server.port());
    TransmitMessage(msg("early"));
    ASSERT_TRUE(OpenServerConnection());
    ASSERT_TRUE(server.waitForClient());
    TransmitMessage(msg("late", 1));
    EXPECT_TRUE(server.expectMessage("late", {"1"}));
    // Nothing else arrived, so "early" was discarded rather than queued for later.
    EXPECT_TRUE(server.expectNothing());
}

TEST_F(ConnectionTest, ServerMessagesReachTheirHandlersWhateverTheChunks)
{
    record({"v", "4i"});
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    // The three chunks join to "v^hello^7^|4I^|v^x^|": a message split inside a word, one split at
    // its id, and one split before its separator. They yield three messages. "4I" reaches the
    // handler registered as "4i", with its id kept as sent.
    server.sendRaw(wire("v^hel"));
    server.sendRaw(wire("lo^7^|4I^|v"));
    server.sendRaw(wire("^x^|"));
    ASSERT_TRUE(pumpUntil([&] { return received.size() == 3; }));
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"v", "hello", "7", ""}, {"4I", ""}, {"v", "x", ""}}));
}

TEST_F(ConnectionTest, MessageArrivingWhileAHandlerRepliesIsHandledNestedAndOnlyOnce)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));

    int motdCount = 0;
    bool motdSeenAfterReply = false;
    // These handlers are installed directly, so they are listed here for TearDown to clear.
    handled = {"4i", "6l"};
    SetMessageHandler("6l", [&](const IncomingFields&) { ++motdCount; });
    SetMessageHandler("4i", [&](const IncomingFields&) {
        server.sendRaw(msg("6l", "hi"));
        // The send pumps; give the loopback a moment by pumping until the message was read.
        TransmitMessage(msg("reply"));
        // The send inside the handler pumps events; this waits further until the nested "6l" has
        // been handled.
        pumpUntil([&] { return motdCount > 0; }, 2000);
        motdSeenAfterReply = motdCount == 1;
    });
    server.send("4i");
    ASSERT_TRUE(pumpUntil([&] { return motdSeenAfterReply; }));
    EXPECT_TRUE(server.expectMessage("reply", {}));
    // An extra 100 ms of pumping gives a duplicate handling the chance to show up; the count must
    // still be 1.
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(motdCount, 1);
}

// Sending is a pump: whatever waits (socket data, timers, input) runs before TransmitMessage returns, so a
// handler that replies sees what arrived meanwhile before it goes on.
TEST_F(ConnectionTest, SendingAReplyRunsWaitingEventsBeforeItReturns)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    bool waitingEventRan = false;
    QMetaObject::invokeMethod(
        qApp, [&] { waitingEventRan = true; }, Qt::QueuedConnection);
    TransmitMessage(msg("reply"));
    // The queued call only runs when events are pumped, so this shows TransmitMessage pumped
    // before it returned.
    EXPECT_TRUE(waitingEventRan);
    EXPECT_TRUE(server.expectMessage("reply", {}));

    // Not connected: nothing is sent and nothing runs.
    DropConnection();
    waitingEventRan = false;
    QMetaObject::invokeMethod(
        qApp, [&] { waitingEventRan = true; }, Qt::QueuedConnection);
    TransmitMessage(msg("dropped"));
    EXPECT_FALSE(waitingEventRan);
    // The queued lambda captures a local by reference, so it is drained here instead of running
    // after the test ends.
    pumpUntil([&] { return waitingEventRan; }, 1000);
}

TEST_F(ConnectionTest, TailOfAClosedConnectionNeverReachesTheNext)
{
    record({"v", "x"});
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    server.sendRaw(wire("v^left over"));
    // This waits until the unterminated "v^left over" sits in the input buffer.
    ASSERT_TRUE(pumpUntil([] { return !IncomingStream().PendingInput().empty(); }));

    DropConnection();
    ASSERT_TRUE(OpenServerConnection());
    ASSERT_TRUE(pumpUntil([&] { return server.connectionCount() == 2; }));
    server.sendRaw(wire("x^fresh^|"));
    ASSERT_TRUE(pumpUntil([&] { return !received.empty(); }));
    // Only the fresh message arrives, so the old tail was not glued to the front of the new
    // connection's input.
    EXPECT_EQ(received, (std::vector<std::vector<std::string>>{{"x", "fresh", ""}}));
}

TEST_F(ConnectionTest, MessageOverTheMaximumClosesTheConnectionWithAStatusLine)
{
    // Raw, and made long only by its stock phrases: 1 MiB of tokens would expand to 4.5 MiB.
    InitPhraseTable();
    std::string tokens = "#";
    // The raw token string stays within the maximum, but expanding its stock phrases pushes it far
    // beyond. The second case therefore overflows only after expansion, while the first is one raw
    // byte too many.
    while (tokens.size() + 4 <= kMaxServerMessageLength)
        tokens += wire("[36]");
    const std::string overlong[] = {std::string(kMaxServerMessageLength + 1, 'a'), tokens + wire("|")};
    for (const std::string& bytes : overlong) {
        std::vector<std::string> lines;
        SetConnectionStatusHook([&](std::string_view line) { lines.emplace_back(line); });
        FakeServer server;
        ASSERT_TRUE(connectTo(server));
        server.sendRaw(bytes);
        EXPECT_TRUE(pumpUntil([] { return !SocketIsOpen(); }));
        EXPECT_TRUE(server.waitForDisconnect());
        EXPECT_TRUE(IncomingStream().PendingInput().empty());
        EXPECT_EQ(lines,
                  std::vector<std::string>{"The server sent a message that is too long. The connection was closed."});
        // This restores the default hooks, because the status hook captures the loop-local
        // `lines`.
        InstallLayerHooks();
    }
}

TEST_F(ConnectionTest, SocketErrorWhileConnectedLosesTheConnection)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    server.sendRaw(wire("v^partial"));
    ASSERT_TRUE(pumpUntil([] { return !IncomingStream().PendingInput().empty(); }));
    // What the socket raises when a send or receive on an established connection fails.
    GameConnection().Socket_Error(platform::net::TcpClient::sckConnectionReset, {});
    EXPECT_EQ(GameConnection().Socket().State(), platform::net::TcpClient::sckClosed);
    EXPECT_TRUE(IncomingStream().PendingInput().empty());
    TransmitMessage(msg("after"));
    // The send after the error reaches nothing, and the server sees the disconnect.
    EXPECT_TRUE(server.waitForDisconnect());
}

TEST_F(ConnectionTest, DropConnectionClosesAndClearsTheSessionLeftovers)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    server.sendRaw(wire("v^partial"));
    ASSERT_TRUE(pumpUntil([] { return !IncomingStream().PendingInput().empty(); }));
    // These nonzero session values make their reset to zero visible.
    ServerShutdownCountdown = 30;
    DuelActive = 1;
    DuelOpponent = 4;
    int windowsCleared = 0;
    SetDropConnectionHook([&] {
        EXPECT_FALSE(SocketIsOpen()) << "the windows are unloaded after the socket is closed";
        ++windowsCleared;
    });

    DropConnection();
    // The hook captures test locals, so it is removed right after use.
    SetDropConnectionHook({});

    EXPECT_EQ(GameConnection().Socket().State(), platform::net::TcpClient::sckClosed);
    EXPECT_TRUE(server.waitForDisconnect());
    EXPECT_EQ(ServerShutdownCountdown, 0);
    EXPECT_EQ(DuelActive, 0);
    EXPECT_EQ(DuelOpponent, 0);
    EXPECT_EQ(windowsCleared, 1);
    EXPECT_TRUE(IncomingStream().PendingInput().empty());
}

TEST_F(ConnectionTest, ServerAddressComesFromTheSettingsFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::filesystem::path folder = home.path().toStdString();
    std::filesystem::create_directories(folder / "data");
    // Pointing this variable at the temporary folder makes the settings lookup read
    // data/client.ini there.
    setenv("VELMORA_HOME", folder.c_str(), 1);
    struct Case {
        const char* file; // nullptr: no file
        const char* host;
        int port;
    };
    const Case cases[] = {
        {nullptr, "127.0.0.1", 7235},
        {"[SERVER]\r\nHost=game.example\r\nPort=9100\r\n", "game.example", 9100},
        {"[server]\r\nhost = other.example\r\n", "other.example", 7235},
        {"[SERVER]\r\nPort=65535\r\n", "127.0.0.1", 7235},
        {"[SERVER]\r\nHost=\r\nPort=0\r\n", "127.0.0.1", 7235},
    };
    for (const auto& c : cases) {
        const auto file = folder / "data" / "client.ini";
        std::filesystem::remove(file);
        if (c.file)
            std::ofstream(file, std::ios::binary) << c.file;
        // The settings cache is cleared so the rewritten file is read again by the setup that
        // follows.
        platform::Ini::clearCache();
        SetupConnection();
        EXPECT_EQ(GameConnection().ServerHost(), c.host) << (c.file ? c.file : "no file");
        EXPECT_EQ(GameConnection().ServerPort(), c.port) << (c.file ? c.file : "no file");
        // The socket's remote port follows the configured port.
        EXPECT_EQ(GameConnection().Socket().RemotePort(), c.port);
    }
    unsetenv("VELMORA_HOME");
    platform::Ini::clearCache();
}

} // namespace
} // namespace velmora
