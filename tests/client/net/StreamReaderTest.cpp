/*
 * Tests that ServerStreamReader cuts a byte stream into messages at the terminator, whatever
 * chunks the stream arrives in. Each test builds a RecordingReader, whose three callbacks record
 * delivered messages, count pumps and count overflows. It feeds chunks through Receive and
 * compares what was delivered and what PendingInput still holds. A message starting with "*"
 * carries enciphered text and one starting with "#" carries stock phrase tokens, and a message
 * that ends up empty is not delivered. The onDeliver and onPump hooks let a case call back into
 * the reader from a handler, to test nested reads, clearing and ordering.
 */
#include "client/codec/modEncryption.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"
#include "tests/client/net/WireText.h"
#include "tests/support/ProtocolMessages.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::wire;

// A reader that records what it delivers; onDeliver / onPump let a case act like a handler that pumps.
struct RecordingReader {
    // The reader's callbacks capture this, so a RecordingReader must stay at one address while its
    // reader is used; maxMessage defaults to the client's limit and the overflow test lowers it to
    // 8.
    explicit RecordingReader(std::size_t maxMessage = kMaxServerMessageLength)
        : reader([this](const std::string& m) { deliver(m); }, [this] { pump(); }, [this] { ++overflows; }, maxMessage)
    {
        // Each reader sets up the protocol characters and the phrase table, so phrase and cipher
        // cases work in whatever order the tests run.
        SetupConnection();
        InitPhraseTable();
    }
    void deliver(const std::string& m)
    {
        delivered.push_back(m);
        // The message is recorded before the hook runs, so a handler that feeds more data sees its
        // own message already in delivered, and nested deliveries land after it.
        if (onDeliver)
            onDeliver(m);
    }
    void pump()
    {
        ++pumps;
        if (onPump)
            onPump();
    }
    // Each chunk is a separate Receive call, modelling one network read, so chunk boundaries are
    // where a message can be split.
    void feed(const std::vector<std::string>& chunks)
    {
        for (const auto& chunk : chunks)
            reader.Receive(chunk);
    }

    ServerStreamReader reader;
    std::vector<std::string> delivered;
    std::function<void(const std::string&)> onDeliver;
    std::function<void()> onPump;
    int pumps = 0;
    int overflows = 0;
};

// CipherKey depends on the set-up a RecordingReader performs, which is why the stream test creates
// a probe reader before calling this.
std::string enciphered(std::string_view plain)
{
    return "*" + BlockEncryptHex(plain, CipherKey()) + "\xED";
}

struct FramingCase {
    const char* name;
    std::vector<std::string> chunks; // in wire() notation
    std::vector<std::string> delivered;
    // The unfinished tail expected in PendingInput after every chunk has been fed.
    std::string pending;
};

TEST(StreamReader, CutsMessagesAsTheyArrive)
{
    const FramingCase cases[] = {
        {"two whole, one waits for the rest", {"A|B|C", "D|"}, {"A", "B", "CD"}, ""},
        {"ends with a terminator", {"A^1^|"}, {"A^1^"}, ""},
        {"no terminator only grows the tail", {"ab", "cd"}, {}, "abcd"},
        {"two terminators in a row", {"||"}, {}, ""},
        {"lone star and lone hash", {"*|#|"}, {}, ""},
        {"phrase message whose expansion starts with a star", {"#*x^|"}, {"*x^"}, ""},
        {"phrase token split across chunks", {"#v^[", "16]^|"}, {"v^You picked up^"}, ""},
        {"phrase expanding to nothing", {"#[38]|"}, {}, ""},
        {"empty read keeps the tail", {"ab", ""}, {}, "ab"},
        {"terminator alone after a tail", {"ab", "|"}, {"ab"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReader r;
        std::vector<std::string> chunks;
        for (const auto& chunk : c.chunks)
            chunks.push_back(wire(chunk));
        r.feed(chunks);
        std::vector<std::string> expected;
        for (const auto& m : c.delivered)
            expected.push_back(wire(m));
        EXPECT_EQ(r.delivered, expected);
        EXPECT_EQ(r.reader.PendingInput(), wire(c.pending));
        // Unfinished text is expected to sit only in PendingInput, with nothing left in the
        // receive buffer once Receive returns.
        EXPECT_TRUE(r.reader.ReceiveBuffer().empty());
    }
}

TEST(StreamReader, SameMessagesWhereverTheStreamIsCut)
{
    RecordingReader probe; // sets up the protocol characters and phrases for enciphered()
    const std::string stream =
        wire("v^hello^|") + enciphered(wire("3^7^x^")) + wire("#7w^[27] Bob^[7]|") + wire("||4i^|");
    // The phrase message traces as "#7w^[27] Bob^[7]" losing its "#", [27] becoming "You hit" and
    // [7] becoming "0^0^0^0^"; the two empty messages from "||" yield nothing.
    const std::vector<std::string> expected = {wire("v^hello^"), wire("3^7^x^"), wire("7w^You hit Bob^0^0^0^0^"),
                                               wire("4i^")};

    // The cut runs up to and including the stream's size, so an empty first chunk and an empty
    // second chunk are both covered.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        RecordingReader r;
        r.feed({stream.substr(0, cut), stream.substr(cut)});
        ASSERT_EQ(r.delivered, expected) << "cut at " << cut;
    }
    RecordingReader bytewise;
    for (char c : stream)
        bytewise.reader.Receive(std::string(1, c));
    EXPECT_EQ(bytewise.delivered, expected);
}

TEST(StreamReader, NestedReadsHandleEachMessageOnceInArrivalOrder)
{
    // The handler of A pumps, and the pump delivers C (whole) and the start of D.
    RecordingReader r;
    // A's handler re-enters Receive; the expected order A, B, C shows that data arriving inside a
    // handler waits behind B, and the unfinished D stays pending until E completes it as "DE".
    r.onDeliver = [&](const std::string& m) {
        if (m == "A")
            r.reader.Receive(wire("C|D"));
    };
    r.feed({wire("A|B|")});
    EXPECT_EQ(r.delivered, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(r.reader.PendingInput(), "D");

    r.feed({wire("E|F|")});
    EXPECT_EQ(r.delivered, (std::vector<std::string>{"A", "B", "C", "DE", "F"}));
}

TEST(StreamReader, DataArrivingInThePumpAfterAMessageIsHandledNext)
{
    RecordingReader r;
    bool injected = false;
    // The flag lets the hook inject only on the first pump, so X is added once and is delivered
    // after B, which was already buffered.
    r.onPump = [&] {
        if (!injected) {
            injected = true;
            r.reader.Receive(wire("X|"));
        }
    };
    r.feed({wire("A|B|")});
    EXPECT_EQ(r.delivered, (std::vector<std::string>{"A", "B", "X"}));
}

TEST(StreamReader, ClearingInsideAHandlerDropsTheRest)
{
    // A handler that drops the connection empties the buffers; the outer loop must stop cleanly.
    RecordingReader r;
    // Clearing in A's handler must discard both the complete B and the unfinished C.
    r.onDeliver = [&](const std::string& m) {
        if (m == "A")
            r.reader.Clear();
    };
    r.feed({wire("A|B|C")});
    EXPECT_EQ(r.delivered, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(r.reader.PendingInput().empty());
}

TEST(StreamReader, MessageOverTheMaximumOverflowsAndEmptiesTheBuffers)
{
    const std::size_t max = 8;
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<std::string> delivered;
        int overflows;
    };
    // "#[27]x" expands to the 8 bytes "You hitx" and is taken; "#[29]" expands past 8, so A is
    // delivered, the overflow empties the buffers and B is lost.
    const Case cases[] = {
        {"exactly the maximum is taken", {"12345678|"}, {"12345678"}, 0},
        {"a complete message one over", {"A|123456789|B|"}, {"A"}, 1},
        {"an unfinished tail one over", {"1234", "56789"}, {}, 1},
        {"a tail growing over it in small pieces", {"123", "456", "789"}, {}, 1},
        {"stock phrases expanding to exactly the maximum", {"#[27]x|"}, {"You hitx"}, 0},
        {"stock phrases expanding beyond it", {"A|#[29]|B|"}, {"A"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingReader r(max);
        std::vector<std::string> chunks;
        for (const auto& chunk : c.chunks)
            chunks.push_back(wire(chunk));
        r.feed(chunks);
        EXPECT_EQ(r.delivered, c.delivered);
        EXPECT_EQ(r.overflows, c.overflows);
        // The buffers are checked only after an overflow.
        if (c.overflows) {
            EXPECT_TRUE(r.reader.PendingInput().empty());
            EXPECT_TRUE(r.reader.ReceiveBuffer().empty());
        }
    }
}

} // namespace
} // namespace velmora
