// The socket control against a loopback server: connecting, the error numbers the client acts on,
// re-entrant delivery while handlers pump, the order of the last data and the state change when the
// peer closes, and the flush of unsent bytes when the control goes away.
#include "platform/net/TcpClient.h"

#include "platform/ui/DoEvents.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ThreadedPeer.h"

#include <QTimer>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using velmora::platform::net::TcpClient;
using velmora::test::FakeServer;
using velmora::test::msg;
using velmora::test::pumpUntil;
using velmora::test::readAll;
using velmora::test::ThreadedPeer;

namespace {

// Records what the control raises, for as long as the recorder lives.
struct SocketEvents {
    explicit SocketEvents(TcpClient& client)
    {
        QObject::connect(&client, &TcpClient::Error, &context, [this](int number, const QString& description) {
            errors.push_back(number);
            lastDescription = description.toStdString();
        });
    }
    std::string errorList() const
    {
        std::string text;
        for (int e : errors)
            text += std::to_string(e) + " ";
        return text.empty() ? "none" : text;
    }
    QObject context;
    std::vector<int> errors;
    std::string lastDescription;
};

bool connectClient(TcpClient& client, std::uint16_t port, const std::string& host = "127.0.0.1")
{
    client.setRemoteHost(host);
    client.setRemotePort(port);
    client.Connect();
    return pumpUntil([&] { return client.State() != TcpClient::sckConnecting; }) &&
           client.State() == TcpClient::sckConnected;
}

} // namespace

TEST(TcpClient, ConnectsSendsAndReceivesBytesUnchanged)
{
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        FakeServer server;
        TcpClient client;
        SocketEvents events(client);
        client.setRemoteHost(host);
        client.setRemotePort(server.port());
        client.Connect();
        EXPECT_EQ(client.State(), TcpClient::sckConnecting);
        ASSERT_TRUE(pumpUntil([&] { return client.State() == TcpClient::sckConnected; }))
            << "state " << client.State() << ", errors " << events.errorList();
        ASSERT_TRUE(server.waitForClient());

        // Every byte value travels unchanged in both directions.
        std::string allBytes;
        for (int b = 0; b < 256; ++b)
            allBytes += static_cast<char>(b);
        client.SendData(msg("hello", "world"));
        client.SendData(allBytes);
        EXPECT_TRUE(server.expectMessage("hello", {"world"}));
        EXPECT_TRUE(server.expectBytes(allBytes));
        // More than the kernel takes at once: the rest leaves as the socket allows, in order.
        std::string large(16 * 1024 * 1024, '\0');
        for (std::size_t i = 0; i < large.size(); ++i)
            large[i] = static_cast<char>(i * 13 % 253);
        client.SendData(large);
        client.SendData("end");
        EXPECT_TRUE(server.expectBytes(large + "end", 20000));

        std::vector<int> totals;
        QObject::connect(&client, &TcpClient::DataArrival, &events.context,
                         [&](int bytesTotal) { totals.push_back(bytesTotal); });
        server.sendRaw(allBytes);
        ASSERT_TRUE(pumpUntil([&] { return client.BytesReceived() == 256; }));
        EXPECT_EQ(totals.back(), 256); // bytesTotal counts everything GetData would return
        EXPECT_EQ(client.GetData(), allBytes);
        EXPECT_EQ(client.GetData(), "") << "GetData clears what it returned";
        EXPECT_TRUE(events.errors.empty()) << events.errorList();
    }
}

// The game session runs inside the handler of one message and pumps events in a loop; data that
// arrives meanwhile must reach the stream reader nested, each byte once and in order.
TEST(TcpClient, DataArrivingWhileAHandlerPumpsIsDeliveredNestedInOrder)
{
    FakeServer server;
    TcpClient client;
    ASSERT_TRUE(connectClient(client, server.port()));
    ASSERT_TRUE(server.waitForClient());

    const std::vector<std::string> chunks = {"first", "second", "third", "fourth"};
    std::string delivered;
    std::vector<std::pair<int, std::string>> arrivals; // nesting depth, bytes taken
    int depth = 0;
    QObject context;
    QObject::connect(&client, &TcpClient::DataArrival, &context, [&](int) {
        ++depth;
        const std::string data = client.GetData();
        arrivals.emplace_back(depth, data);
        delivered += data;
        if (depth == 1) {
            // The outer handler keeps running while the server sends the rest, one chunk at a time.
            for (std::size_t i = 1; i < chunks.size(); ++i) {
                const std::size_t want = delivered.size() + chunks[i].size();
                server.sendRaw(chunks[i]);
                EXPECT_TRUE(pumpUntil([&] { return delivered.size() >= want; }))
                    << "inside the handler only \"" << delivered << "\" arrived";
            }
        }
        --depth;
    });
    server.sendRaw(chunks[0]);
    ASSERT_TRUE(pumpUntil([&] { return depth == 0 && delivered.size() >= 22; })) << "arrived: " << delivered;

    EXPECT_EQ(delivered, "firstsecondthirdfourth");
    ASSERT_EQ(arrivals.size(), 4u);
    EXPECT_EQ(arrivals[0], std::make_pair(1, std::string("first")));
    for (std::size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_EQ(arrivals[i], std::make_pair(2, chunks[i])) << "arrival " << i;
    EXPECT_EQ(client.GetData(), "");
}

// A handler that shows a message box (an incoming notice does) is still on the stack while the box
// is open; data that arrives then is delivered nested inside the box, before it is answered.
TEST(TcpClient, DataArrivingWhileAModalBoxIsOpenIsDeliveredNested)
{
    FakeServer server;
    TcpClient client;
    ASSERT_TRUE(connectClient(client, server.port()));
    ASSERT_TRUE(server.waitForClient());

    velmora::test::ScriptedDialogs dialogs;
    std::string delivered;
    std::vector<std::pair<bool, std::string>> arrivals; // box open at the time, bytes taken
    bool boxOpen = false;
    dialogs.expectMessage("Welcome back!", "Velmora", velmora::platform::MsgResult::Ok).whenReady([&] {
        return delivered == "noticemorerest";
    });
    QObject context;
    QObject::connect(&client, &TcpClient::DataArrival, &context, [&](int) {
        const std::string data = client.GetData();
        arrivals.emplace_back(boxOpen, data);
        delivered += data;
        if (arrivals.size() == 1) {
            QTimer::singleShot(0, &context, [&] { server.sendRaw("more"); });
            QTimer::singleShot(30, &context, [&] { server.sendRaw("rest"); });
            boxOpen = true;
            velmora::platform::MsgBox("Welcome back!", velmora::platform::MsgButtons::OkOnly,
                                      velmora::platform::MsgIcon::Information, "Velmora");
            boxOpen = false;
        }
    });
    server.sendRaw("notice");
    ASSERT_TRUE(pumpUntil([&] { return dialogs.pending() == 0 && !boxOpen; })) << "arrived: " << delivered;

    EXPECT_EQ(delivered, "noticemorerest");
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_TRUE(arrivals[1].first && arrivals[2].first) << "data waited until the box was closed";
}

// A refused connection raises 10061 from the event loop, never inside Connect(), so the error
// handler may close and connect to the fallback port, and that connect completes within the wait.
TEST(TcpClient, RefusedPortRaises10061AndTheHandlerCanSwitchToTheNextPort)
{
    auto ports = FakeServer::refusedThenListening();
    ASSERT_TRUE(ports.server->listening());
    TcpClient client;
    SocketEvents events(client);
    QObject::connect(&client, &TcpClient::Error, &events.context, [&](int number, const QString&) {
        if (number == TcpClient::sckConnectionRefused && client.RemotePort() == ports.refused.port()) {
            client.Close();
            client.setRemotePort(ports.refused.port() + 1);
            client.Connect();
        }
    });
    client.setRemoteHost("127.0.0.1");
    client.setRemotePort(ports.refused.port());
    client.Connect();
    EXPECT_TRUE(events.errors.empty()) << "raised inside Connect(): " << events.errorList();

    ASSERT_TRUE(pumpUntil([&] { return client.State() == TcpClient::sckConnected; }, 4000))
        << "state " << client.State() << ", errors " << events.errorList();
    EXPECT_EQ(events.errors, std::vector<int>{TcpClient::sckConnectionRefused});
    EXPECT_EQ(client.RemotePort(), ports.refused.port() + 1);
    EXPECT_TRUE(ports.server->waitForClient());
}

TEST(TcpClient, RefusalOnTheLastPortLeavesTheControlInErrorState)
{
    velmora::test::RefusingPort refused;
    TcpClient client;
    SocketEvents events(client);
    EXPECT_FALSE(connectClient(client, refused.port()));
    EXPECT_EQ(client.State(), TcpClient::sckError);
    EXPECT_EQ(events.errors, std::vector<int>{TcpClient::sckConnectionRefused});
    // Connect from the error state starts over without an explicit Close.
    FakeServer server;
    EXPECT_TRUE(connectClient(client, server.port()));
}

// When the peer closes right after sending, every byte is delivered while State is still 7 (the
// handler gates on it), and only then does State change.
TEST(TcpClient, PeerCloseAfterDataDeliversEverythingBeforeStateLeavesConnected)
{
    for (const std::size_t size : {std::size_t{5}, std::size_t{3} * 1024 * 1024}) {
        SCOPED_TRACE(size);
        FakeServer server;
        TcpClient client;
        SocketEvents events(client);
        ASSERT_TRUE(connectClient(client, server.port()));
        ASSERT_TRUE(server.waitForClient());

        std::string payload(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            payload[i] = static_cast<char>('a' + i % 26);
        std::string delivered;
        std::vector<int> statesInHandler;
        QObject::connect(&client, &TcpClient::DataArrival, &events.context, [&](int) {
            statesInHandler.push_back(client.State());
            if (client.State() == TcpClient::sckConnected)
                delivered += client.GetData();
            pumpUntil([] { return false; }, 5); // a handler that pumps, as the stream reader does
        });
        server.sendRaw(payload);
        server.close();

        ASSERT_TRUE(pumpUntil([&] { return client.State() != TcpClient::sckConnected; }))
            << "only " << delivered.size() << " of " << size << " bytes arrived";
        EXPECT_EQ(client.State(), TcpClient::sckClosing);
        EXPECT_EQ(delivered.size(), payload.size());
        EXPECT_TRUE(delivered == payload) << "the bytes arrived out of order";
        for (int state : statesInHandler)
            EXPECT_EQ(state, TcpClient::sckConnected);
        EXPECT_TRUE(events.errors.empty()) << events.errorList();
        client.Close();
        EXPECT_EQ(client.State(), TcpClient::sckClosed);
    }
}

// Close() while a connect is still in flight cancels it: no late Error or state change follows,
// and the control can connect again at once.
TEST(TcpClient, CloseWhileConnectingCancelsThePendingConnect)
{
    velmora::test::RefusingPort refused;
    struct Case {
        const char* what;
        std::string host;
        std::uint16_t port;
    };
    const std::vector<Case> cases = {
        {"name lookup pending", "localhost", refused.port()},
        {"refusal not yet raised", "127.0.0.1", refused.port()},
        {"host that does not exist", "no-such-host.invalid", refused.port()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TcpClient client;
        SocketEvents events(client);
        client.setRemoteHost(c.host);
        client.setRemotePort(c.port);
        client.Connect();
        client.Close();
        EXPECT_EQ(client.State(), TcpClient::sckClosed);
        pumpUntil([] { return false; }, 100);
        EXPECT_EQ(client.State(), TcpClient::sckClosed);
        EXPECT_TRUE(events.errors.empty()) << events.errorList();

        FakeServer server;
        EXPECT_TRUE(connectClient(client, server.port()));
        EXPECT_TRUE(events.errors.empty()) << events.errorList();
    }
}

TEST(TcpClient, MisuseAndUnknownHostsAreReportedAsErrors)
{
    struct Case {
        const char* what;
        std::function<void(TcpClient&, FakeServer&)> act;
        int error;
        int stateAfter;
    };
    const std::vector<Case> cases = {
        {"SendData while closed", [](TcpClient& c, FakeServer&) { c.SendData("lost"); }, TcpClient::sckWrongState,
         TcpClient::sckClosed},
        {"Connect while connected",
         [](TcpClient& c, FakeServer& s) {
             ASSERT_TRUE(connectClient(c, s.port()));
             c.Connect();
         },
         TcpClient::sckInvalidOp, TcpClient::sckConnected},
        {"unknown host",
         [](TcpClient& c, FakeServer& s) {
             c.setRemoteHost("no-such-host.invalid");
             c.setRemotePort(s.port());
             c.Connect();
         },
         TcpClient::sckHostNotFound, TcpClient::sckError},
        {"port out of range",
         [](TcpClient& c, FakeServer&) {
             c.setRemoteHost("127.0.0.1");
             c.setRemotePort(70000);
             c.Connect();
         },
         TcpClient::sckAddressNotAvailable, TcpClient::sckError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeServer server;
        TcpClient client;
        SocketEvents events(client);
        c.act(client, server);
        EXPECT_TRUE(events.errors.empty()) << "raised inside the call: " << events.errorList();
        ASSERT_TRUE(pumpUntil([&] { return !events.errors.empty(); }, 10000)) << "no error raised";
        EXPECT_EQ(events.errors, std::vector<int>{c.error});
        EXPECT_FALSE(events.lastDescription.empty());
        EXPECT_EQ(client.State(), c.stateAfter);
    }
}

namespace {

void spinFor(std::chrono::microseconds duration)
{
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until) {
    }
}

} // namespace

// More is handed to SendData than the kernel's buffers hold while the peer is not reading; the
// control keeps the rest. When it is destroyed (the program ends) it waits, bounded, until every
// byte is in the kernel, so the peer reads all of it.
TEST(TcpClient, BytesQueuedBeforeTheEndReachThePeer)
{
    std::atomic<bool> startReading{false};
    std::promise<std::string> received;
    ThreadedPeer peer([&](int fd) {
        while (!startReading)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        received.set_value(readAll(fd));
    });
    std::string payload(32 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>(i * 7 % 251);
    {
        TcpClient client;
        const bool connected = connectClient(client, peer.port());
        if (!connected)
            startReading = true; // lets the peer end
        ASSERT_TRUE(connected);
        client.SendData(payload);
        EXPECT_FALSE(client.flushPending(20)) << "the kernel took 32 MB without the peer reading";
        startReading = true;
    }
    const std::string result = received.get_future().get();
    EXPECT_EQ(result.size(), payload.size());
    EXPECT_TRUE(result == payload) << "the bytes arrived changed or out of order";
}

namespace {

// A server that sends `count` small numbered messages `gapMicros` apart, then closes.
std::string numberedMessages(int count)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += "m" + std::to_string(i) + ";";
    return all;
}

void sendNumbered(int fd, int count, int gapMicros)
{
    for (int i = 0; fd >= 0 && i < count; ++i) {
        const std::string message = "m" + std::to_string(i) + ";";
        if (::send(fd, message.data(), message.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(message.size()))
            return;
        spinFor(std::chrono::microseconds(gapMicros));
    }
}

// A handler as the game's stream reader is: it adds the data to one buffer and works through the
// messages in it, pumping events after each, so data that came meanwhile arrives nested inside it. It
// measures how deep that goes and how much stack each level takes.
struct PumpingReader {
    explicit PumpingReader(TcpClient& client, std::chrono::microseconds work) : client(client)
    {
        QObject::connect(&client, &TcpClient::DataArrival, &context, [this, work](int) {
            const char* frame = static_cast<const char*>(__builtin_frame_address(0));
            ++depth;
            if (depth == 1)
                outerFrame = frame;
            if (depth > maxDepth) {
                maxDepth = depth;
                stackPerLevel = depth > 1 ? (outerFrame - frame) / (depth - 1) : 0;
            }
            if (this->client.arrivalDepth() != depth)
                ++depthMismatches;
            if (this->client.State() == TcpClient::sckConnected)
                pending += this->client.GetData();
            if (onData)
                onData();
            // One message at a time, taken before it is worked on, each followed by a pump.
            for (std::size_t end; (end = pending.find(';')) != std::string::npos;) {
                delivered.append(pending, 0, end + 1);
                pending.erase(0, end + 1);
                spinFor(work);
                velmora::platform::DoEvents();
            }
            --depth;
        });
    }
    TcpClient& client;
    QObject context;
    std::string pending;   // received, not yet worked on
    std::string delivered; // worked on, in the order taken
    std::function<void()> onData;
    int depth = 0;
    int maxDepth = 0;
    std::ptrdiff_t stackPerLevel = 0;
    const char* outerFrame = nullptr;
    int depthMismatches = 0; // levels at which the control's count differed from the handler's
};

} // namespace

// A server that sends faster than the handler works makes every DoEvents find new data. Delivery
// still nests (a waiting handler must see data), but only so deep: the stack stays small whatever the
// server does, and every byte arrives once and in order.
TEST(TcpClient, BurstToAPumpingHandlerNestsOnlyToTheBoundAndLosesNothing)
{
    for (const int count : {3000, 20000}) {
        SCOPED_TRACE(count);
        ThreadedPeer server([count](int fd) { sendNumbered(fd, count, 20); });
        TcpClient client;
        PumpingReader reader(client, std::chrono::microseconds(50));
        ASSERT_TRUE(connectClient(client, server.port()));
        const std::string expected = numberedMessages(count);
        ASSERT_TRUE(pumpUntil([&] { return client.State() != TcpClient::sckConnected; }, 60000))
            << "only " << reader.delivered.size() << " of " << expected.size() << " bytes arrived";
        EXPECT_EQ(client.State(), TcpClient::sckClosing);
        EXPECT_EQ(reader.delivered.size(), expected.size());
        EXPECT_TRUE(reader.delivered == expected) << "bytes lost, repeated or out of order";

        EXPECT_GT(reader.maxDepth, 1) << "no delivery nested inside a pumping handler";
        EXPECT_LE(reader.maxDepth, TcpClient::kMaxArrivalNesting);
        EXPECT_EQ(client.maxArrivalDepth(), reader.maxDepth);
        EXPECT_EQ(client.arrivalDepth(), 0);
        EXPECT_EQ(reader.depthMismatches, 0);
        // Each level holds the handler, the control's read and the event loop's frames, no buffers.
        EXPECT_LT(reader.stackPerLevel, 32 * 1024) << "bytes of stack per nesting level";
        RecordProperty("maxDepth" + std::to_string(count), reader.maxDepth);
        RecordProperty("stackPerLevel" + std::to_string(count), static_cast<int>(reader.stackPerLevel));
    }
}

// Each handler makes the server send one more chunk and pumps until it came. Levels 1 to the bound
// take theirs nested; the chunk sent at the deepest level waits in the kernel and is delivered by the
// next shallower level that pumps (here the test's loop), and the nesting starts again from there.
TEST(TcpClient, DataHeldBackAtTheBoundIsDeliveredByAShallowerLevelInOrder)
{
    FakeServer server;
    TcpClient client;
    ASSERT_TRUE(connectClient(client, server.port()));
    ASSERT_TRUE(server.waitForClient());

    const int chunks = 2 * TcpClient::kMaxArrivalNesting + 5;
    std::string expected;
    std::vector<int> depths;
    std::string delivered;
    int sent = 0;
    QObject context;
    QObject::connect(&client, &TcpClient::DataArrival, &context, [&](int) {
        depths.push_back(client.arrivalDepth());
        delivered += client.GetData();
        if (sent < chunks) {
            const std::string chunk = "c" + std::to_string(sent++) + ";";
            expected += chunk;
            server.sendRaw(chunk);
            const std::size_t want = expected.size();
            pumpUntil([&] { return delivered.size() >= want; }, 50);
        }
    });
    expected = "start;";
    server.sendRaw(expected);
    ASSERT_TRUE(pumpUntil([&] { return sent == chunks && delivered.size() == expected.size(); }))
        << "arrived: " << delivered;
    EXPECT_EQ(delivered, expected);
    ASSERT_EQ(depths.size(), std::size_t(chunks + 1));
    for (std::size_t i = 0; i < depths.size(); ++i)
        EXPECT_EQ(depths[i], int(i) % TcpClient::kMaxArrivalNesting + 1) << "arrival " << i;
    EXPECT_EQ(client.maxArrivalDepth(), TcpClient::kMaxArrivalNesting);
    EXPECT_EQ(client.arrivalDepth(), 0);
}

// A handler shows a message box while the server keeps sending fast. The box keeps receiving, nested
// inside it, for as long as it is open; whatever is held back at the bound is taken up by the box's own
// loop, so the whole burst arrives before the box is answered.
TEST(TcpClient, BurstWhileAModalBoxIsOpenIsDeliveredInsideTheBox)
{
    const int count = 3000;
    const std::string expected = numberedMessages(count);
    ThreadedPeer server([count](int fd) { sendNumbered(fd, count, 20); });
    TcpClient client;
    PumpingReader reader(client, std::chrono::microseconds(50));
    velmora::test::ScriptedDialogs dialogs;
    dialogs.expectMessage("You have new mail.", "Velmora", velmora::platform::MsgResult::Ok)
        .whenReady([&] { return reader.delivered.size() == expected.size(); }, 60000);
    bool boxShown = false;
    std::size_t beforeBox = 0;
    reader.onData = [&] {
        if (boxShown)
            return;
        boxShown = true;
        beforeBox = reader.delivered.size();
        velmora::platform::MsgBox("You have new mail.", velmora::platform::MsgButtons::OkOnly,
                                  velmora::platform::MsgIcon::Information, "Velmora");
    };
    ASSERT_TRUE(connectClient(client, server.port()));
    ASSERT_TRUE(pumpUntil([&] { return dialogs.pending() == 0 && reader.depth == 0; }, 60000));
    EXPECT_LT(beforeBox, expected.size()) << "the burst was over before the box opened";
    EXPECT_TRUE(reader.delivered == expected) << "bytes lost, repeated or out of order";
    EXPECT_GT(reader.maxDepth, 1);
    EXPECT_LE(reader.maxDepth, TcpClient::kMaxArrivalNesting);
}
