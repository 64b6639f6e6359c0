// The test harness's own promises: messages are framed and cut as the protocol does, and a failed
// expectation ends in bounded time with a report of what arrived.
#include "tests/support/FakeServer.h"

#include "platform/net/TcpClient.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using velmora::platform::net::TcpClient;
using velmora::test::FakeServer;
using velmora::test::ProtocolMessage;
using namespace velmora::test;

TEST(ProtocolMessages, BuildAndParseAreInverse)
{
    // Each of the id and the fields, with numbers written as decimal text, is followed by 0xFE,
    // and 0xED closes the message.
    EXPECT_EQ(msg("pmv", 3, "walk", -1), "pmv\xFE"
                                         "3\xFE"
                                         "walk\xFE-1\xFE\xED");
    EXPECT_EQ(buildMessage("logout"), "logout\xFE\xED");

    // Two whole messages and one with no terminator: parseMessages returns only the two and leaves
    // the unfinished tail in rest for the next read.
    const std::string stream = msg("a", "1", "") + msg("b") +
                               "c\xFE"
                               "half";
    std::string rest;
    const auto messages = parseMessages(stream, &rest);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].id, "a");
    // The empty field survives because each field ends at its own 0xFE, not at the terminator.
    EXPECT_EQ(messages[0].fields, (std::vector<std::string>{"1", ""})) << "an empty last field is kept";
    EXPECT_EQ(messages[1].id, "b");
    EXPECT_TRUE(messages[1].fields.empty());
    EXPECT_EQ(rest, "c\xFEhalf");

    // A stream fed in pieces split inside a field and inside the terminator's neighbourhood.
    MessageStream reader;
    const std::string whole = msg("x", "one") + msg("y", "two");
    // Feeding one byte at a time puts a split at every position, so the reader must hold partial
    // input until a terminator arrives.
    for (char c : whole)
        reader.feed(std::string(1, c));
    EXPECT_EQ(reader.next()->fields, std::vector<std::string>{"one"});
    EXPECT_EQ(reader.next()->id, "y");
    // Once no whole message is left, next() gives an empty result.
    EXPECT_FALSE(reader.next());

    EXPECT_EQ(describeBytes("a\xFE\xED\x01"), "a<FE><ED>\\x01");
    // With a limit of 8, the 20 bytes keep their first 4 and last 4 and state the full length
    // between them.
    EXPECT_EQ(describeBytes(std::string(10, 'a') + std::string(10, 'b'), 8), "aaaa[... 20 bytes in all ...]bbbb");
}

TEST(FakeServer, AWrongOrMissingMessageFailsNamingWhatArrived)
{
    FakeServer server;
    TcpClient client;
    client.setRemoteHost("127.0.0.1");
    client.setRemotePort(server.port());
    client.Connect();
    ASSERT_TRUE(server.waitForClient());
    ASSERT_TRUE(pumpUntil([&] { return client.State() == TcpClient::sckConnected; }));

    client.SendData(msg("login", "bob") + msg("vchk", "0.9.8"));
    // The failure is nonfatal and quotes the raw bytes that did arrive.
    EXPECT_NONFATAL_FAILURE(server.expectMessage("login", {"alice"}), "but got \"login<FE>bob<FE><ED>\"");
    EXPECT_TRUE(server.expectMessage("vchk", {"0.9.8"})) << "a failed expectation consumes the message it saw";
    // Nothing was sent, so the 50 ms wait runs out and says so.
    EXPECT_NONFATAL_FAILURE(server.expectMessage("late", {}, 50), "arrived: nothing");
    client.SendData("partial\xFE");
    // A message without its terminator never matches and is reported as it stands.
    EXPECT_NONFATAL_FAILURE(server.expectMessage("partial", {}, 100), "arrived: \"partial<FE>\"");

    client.Close();
    EXPECT_TRUE(server.waitForDisconnect());
    // After the client closed, the wait reports the closed connection rather than a timeout.
    EXPECT_NONFATAL_FAILURE(server.waitForMessage("never", 50), "the client has closed the connection");
    // received() keeps every byte, including those that failed expectations consumed and the
    // unfinished tail.
    EXPECT_EQ(server.received(), msg("login", "bob") + msg("vchk", "0.9.8") + "partial\xFE");
}
