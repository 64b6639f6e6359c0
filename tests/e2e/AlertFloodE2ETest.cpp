// A server that sends alerts faster than a person answers them. Every alert opens a box, and the next one
// is read while that box waits, so the boxes stack; the socket's nesting bound caps how many stand open at
// once, and the rest appear, in order, as the person closes boxes.
#include "platform/net/TcpClient.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/TempProgramFolder.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(AlertFloodE2ETest, UnansweredAlertsStackNoDeeperThanTheNestingBoundAndAllAppearInOrder)
{
    constexpr std::size_t kAlerts = 123;
    constexpr int kGapMs = 20;
    constexpr std::size_t kBound = platform::net::TcpClient::kMaxArrivalNesting;
    const auto alert = [](std::size_t n) { return "Alert " + std::to_string(n); };

    FakeServer server;
    TempProgramFolder folder;
    folder.write("data/client.ini", loopbackServerSettings(server.port()));
    ClientProcess client(folder.path());
    ASSERT_TRUE(client.start()) << client.errors();
    ASSERT_EQ(client.command("connect"), "connect 1");
    ASSERT_TRUE(server.waitForClient());

    // The boxes stack: the next alert goes out once the box of the one before stands, so each comes in a
    // read of its own, nested in the box below it (alerts that come in one read open one box: the next of
    // them waits until that box closes).
    std::size_t sent = 0;
    const auto sendNext = [&] { server.send("0", {alert(++sent)}); };
    sendNext();
    for (std::size_t n = 1; n <= kBound; ++n) {
        ASSERT_TRUE(client.waitForBox(alert(n))) << n;
        sendNext();
    }
    // At the bound the rest keep coming, one every kGapMs, and nobody answers: no box opens beyond the bound.
    QTimer sender;
    sender.setInterval(kGapMs);
    QObject::connect(&sender, &QTimer::timeout, [&] {
        if (sent < kAlerts)
            sendNext();
    });
    sender.start();
    ASSERT_TRUE(pumpUntil([&] { return sent == kAlerts; }, 20000));
    sender.stop();
    pumpUntil([] { return false; }, 500);
    ASSERT_EQ(client.boxesShown(), kBound) << "boxes stacked beyond the nesting bound";
    EXPECT_EQ(client.command("state"), "state 7");

    // Closing the top box lets the next waiting alert in, one at a time.
    std::size_t answered = 0;
    for (std::size_t n = kBound + 1; n <= kAlerts; ++n) {
        ASSERT_EQ(client.command("answer Ok"), "answered") << n;
        ++answered;
        ASSERT_TRUE(client.waitForBox(alert(n))) << n;
        EXPECT_LE(client.boxesShown() - answered, kBound) << n;
    }
    // Then the boxes below close one by one, and none is left.
    for (std::size_t n = 0; n < kBound; ++n)
        ASSERT_EQ(client.command("answer Ok"), "answered") << n;
    EXPECT_EQ(client.command("answer Ok"), "no box");
    EXPECT_EQ(client.boxesShown(), kAlerts);
    EXPECT_EQ(client.command("state"), "state 7");

    client.post("quit");
    EXPECT_EQ(client.waitForExit(), 0) << client.errors();
}

} // namespace
} // namespace velmora::test
