/*
 * Checks the path a server message takes. IncomingFields converts and range-checks the fields of
 * one message, and DispatchServerMessage sends the message to a handler chosen by its first field.
 * The fixture calls SetupConnection and then puts a recorder on every identifier from
 * server_identifiers.txt. Each test then sees which identifiers were reached and with which field
 * list. ResetSessionState followed by SetupConnection brings the built-in handlers back. The
 * expected identifiers, their order and their dispatch rules come from the text file, not from the
 * route table under test.
 */
#include "client/codec/IncomingFields.h"
#include "client/incoming/RouteTable.h"
#include "client/net/MessageFraming.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/records/GameSession.h"
#include "client/records/modOptions.h"
#include "tests/client/net/WireText.h"
#include "tests/support/Golden.h"

#include <QtGlobal>
#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::wire;

// What one field reads as under each conversion; nullopt = the read fails.
struct ConversionCase {
    // Holds the text placed at field index 1, after the identifier at index 0.
    const char* field;
    std::optional<std::int32_t> int32;
    std::optional<std::int16_t> int16;
    std::optional<int> byte;
    std::optional<std::int32_t> strictInt32;
};

TEST(IncomingFields, ConvertsAsTheProtocolSays)
{
    // Halves round to even: 4.5 gives 4, 5.5 gives 6 and -2.5 gives -2. The lenient reads skip
    // blanks anywhere ("1 000" gives 1000) and stop at the first other non-digit ("12abc" gives
    // 12). byte rejects negatives and anything above 255. int16 takes &HFFFF as -1 but rejects
    // 65536. strictInt32 rejects an empty field, trailing text and embedded whitespace.
    const ConversionCase cases[] = {
        {" 42 ", 42, 42, 42, 42},
        {"4.5", 4, 4, 4, 4},
        {"5.5", 6, 6, 6, 6},
        {"-2.5", -2, -2, std::nullopt, -2},
        {"", 0, 0, 0, std::nullopt},
        {"-0.4", 0, 0, 0, 0},
        {"12abc", 12, 12, 12, std::nullopt},
        {" 1 000", 1000, 1000, std::nullopt, std::nullopt},
        {"\t7\n5", 75, 75, 75, std::nullopt},
        {"abc", 0, 0, 0, std::nullopt},
        {"7.5", 8, 8, 8, 8},
        {"1e3", 1000, 1000, std::nullopt, 1000},
        {"&HFF", 255, 255, 255, 255},
        {"&HFFFF", -1, -1, std::nullopt, -1},
        {"&H10000", 65536, std::nullopt, std::nullopt, 65536},
        {"&O17", 15, 15, 15, 15},
        {"&H", 0, 0, 0, std::nullopt},
        {"&H1FFFFFFFF", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"256", 256, 256, std::nullopt, 256},
        {"-1", -1, -1, std::nullopt, -1},
        {"32768", 32768, std::nullopt, std::nullopt, 32768},
        {"2147483647", 2147483647, std::nullopt, std::nullopt, 2147483647},
        {"2147483648", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"+3", 3, 3, 3, 3},
        {"3.", 3, 3, 3, 3},
        {".5", 0, 0, 0, 0},
        {"1.2.3", 1, 1, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("field \"") + c.field + "\"");
        const std::vector<std::string> list = {"id", c.field};
        const IncomingFields f(list);
        // read turns a MessageFieldError into nullopt and widens every result to int64, so all
        // four conversions compare against one type.
        auto read = [&](auto get) -> std::optional<std::int64_t> {
            try {
                return static_cast<std::int64_t>(get());
            } catch (const MessageFieldError&) {
                return std::nullopt;
            }
        };
        // expect widens each expected optional the same way and keeps nullopt as it is.
        auto expect = [](auto value) -> std::optional<std::int64_t> {
            return value ? std::optional<std::int64_t>(*value) : std::nullopt;
        };
        EXPECT_EQ(read([&] { return f.int32(1); }), expect(c.int32));
        EXPECT_EQ(read([&] { return f.int16(1); }), expect(c.int16));
        EXPECT_EQ(read([&] { return f.byte(1); }), expect(c.byte));
        EXPECT_EQ(read([&] { return f.strictInt32(1); }), expect(c.strictInt32));
    }
}

TEST(IncomingFields, MissingFieldsRangesAndText)
{
    const std::vector<std::string> list = {"x", "  a b  ", "11", "3"};
    const IncomingFields f(list);
    EXPECT_EQ(f.text(1), "  a b  ");
    EXPECT_EQ(f.trimmed(1), "a b");
    // Index 4 is one past the last field, so both the text read and the numeric read throw.
    EXPECT_THROW(f.text(4), MessageFieldError);
    EXPECT_THROW(f.int32(4), MessageFieldError);
    // Field 2 holds "11", which is above 10, so index throws. Field 3 holds "3", which is inside
    // the range.
    EXPECT_THROW(f.index(2, 1, 10), MessageFieldError);
    EXPECT_EQ(f.index(3, 1, 10), 3);
    // The bounds are inclusive: 11 passes the range 0..11 and fails 0..10.
    EXPECT_EQ(f.strictInt32(2, 0, 11), 11);
    EXPECT_THROW(f.strictInt32(1, 0, 20), MessageFieldError); // not a number
    EXPECT_THROW(f.strictInt32(2, 0, 10), MessageFieldError);
    EXPECT_TRUE(f.flag(3));
    EXPECT_DOUBLE_EQ(f.number(3), 3.0);
    try {
        f.index(2, 1, 10);
    } catch (const MessageFieldError& e) {
        // The message text names the identifier from field 0, the field number and the inclusive
        // range.
        EXPECT_STREQ(e.what(), "message \"x\": field 2 is outside 1..10");
    }
}

// The identifiers the server sends, with dispatcher and case rule, as the protocol describes them: written
// down once in server_identifiers.txt, so the route table is checked against a list of its own.
enum class Rule { FirstAnyCase, First, FirstWhileSoundOn, Second };

struct Identifier {
    std::string id;
    Rule rule;
};

std::vector<Identifier> protocolIdentifiers()
{
    // rules.at throws std::out_of_range on an unknown rule word. A mistyped line therefore fails
    // the test instead of being skipped quietly.
    const std::map<std::string, Rule> rules = {{"first-any-case", Rule::FirstAnyCase},
                                               {"first", Rule::First},
                                               {"first-while-sound-on", Rule::FirstWhileSoundOn},
                                               {"second", Rule::Second}};
    std::ifstream file(test::sourcePath("tests/client/incoming/server_identifiers.txt"));
    std::vector<Identifier> identifiers;
    // Blank lines and lines starting with '#' are skipped. Every other line gives an identifier,
    // then a rule word, separated by whitespace.
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream words(line);
        std::string id, rule;
        words >> id >> rule;
        identifiers.push_back({id, rules.at(rule)});
    }
    return identifiers;
}

// Installs a recorder on every identifier of the protocol (the session reset puts the built-in handlers back).
class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetupConnection();
        // 249 is the number of identifiers listed in the file. A smaller count means the file was
        // missing or cut short, and the checks below would then cover fewer identifiers without
        // failing.
        ASSERT_EQ(identifiers.size(), 249u) << "server_identifiers.txt could not be read whole";
        for (const auto& [id, rule] : identifiers) {
            // SetMessageHandler returns false when the route table has no row for the identifier.
            // The recorder logs the identifier and copies the field list, so lastFields shows what
            // the most recent handled message carried.
            ASSERT_TRUE(SetMessageHandler(id,
                                          [this, id = id](const IncomingFields& f) {
                                              seen.push_back(id);
                                              lastFields = f.list();
                                          }))
                << "the route table has no row for \"" << id << "\"";
        }
    }
    // Who handled the message (nobody: empty).
    std::vector<std::string> reached(const std::string& message)
    {
        // seen is cleared first so that the result lists only the handlers reached by this one
        // message.
        seen.clear();
        DispatchServerMessage(message);
        return seen;
    }
    const std::vector<Identifier> identifiers = protocolIdentifiers();
    std::vector<std::string> seen;
    std::vector<std::string> lastFields;
};

TEST_F(DispatchTest, TheSessionResetPutsTheBuiltInHandlersBack)
{
    // The recorder handles "7f" here, so the built-in handler has not yet stored 42 as the seed.
    ASSERT_EQ(reached(wire("7f^42^")), std::vector<std::string>{"7f"});
    ASSERT_NE(ActionTokenSeed, 42);
    // Only after the reset and a new SetupConnection does the built-in "7f" handler run and take
    // the seed.
    ResetSessionState();
    SetupConnection();
    EXPECT_TRUE(reached(wire("7f^42^")).empty()) << "the recorder is gone";
    EXPECT_EQ(ActionTokenSeed, 42) << "the built-in handler took the new seed";
}

TEST_F(DispatchTest, TheRouteTableListsTheProtocolsIdentifiersInTheDispatchersOrder)
{
    std::vector<std::string> expected;
    for (const auto& identifier : identifiers)
        expected.push_back(identifier.id);
    // ServerMessageIdentifiers must match the file in both content and order.
    EXPECT_EQ(ServerMessageIdentifiers(), expected);
}

TEST_F(DispatchTest, EveryIdentifierReachesItsHandlerUnderItsDispatcherAndCaseRule)
{
    // sep is what wire makes of '^', so messages built by concatenation match those written with
    // wire.
    const std::string sep = wire("^");
    for (const auto& [id, rule] : identifiers) {
        SCOPED_TRACE("identifier \"" + id + "\"");
        const std::vector<std::string> handler = {id};
        // A PlaySFX of 0 means sound effects are on, so the FirstWhileSoundOn identifiers also
        // reach their handlers on this first send.
        PlaySFX = 0;
        EXPECT_EQ(reached(id + sep + "1" + sep), handler);

        // Only the first thirteen are taken in any case.
        std::string upper = id;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Only identifiers that contain letters differ when uppercased. Those of rule FirstAnyCase
        // still reach their handler, and those of every other rule reach nothing.
        if (upper != id) {
            EXPECT_EQ(reached(upper + sep), rule == Rule::FirstAnyCase ? handler : std::vector<std::string>{});
        }

        // The second dispatcher knows its own identifiers only.
        seen.clear();
        // The second dispatcher takes the message together with a ready field list. Only
        // identifiers of rule Second reach a handler through it.
        DispatchServerMessageExtra(id + sep, {id, ""});
        EXPECT_EQ(seen, rule == Rule::Second ? handler : std::vector<std::string>{});

        // The sound messages count only while sound effects are on.
        PlaySFX = 1;
        // A PlaySFX of 1 turns sound effects off, so only the FirstWhileSoundOn identifiers reach
        // nothing here.
        EXPECT_EQ(reached(id + sep), rule == Rule::FirstWhileSoundOn ? std::vector<std::string>{} : handler);
    }
}

TEST_F(DispatchTest, CaseRulesUnknownAndEmptyIdentifiers)
{
    struct Case {
        const char* message;
        std::vector<std::string> reached;
    };
    // "4I", "6L" and "7P" reach their lowercase handlers, while "5X" and "3P" in uppercase reach
    // none. An empty identifier ("^x^"), an identifier not in the table ("zz") and "A" also reach
    // nothing.
    const Case cases[] = {
        {"4I^", {"4i"}}, {"6L^x^", {"6l"}}, {"7P^", {"7p"}}, {"5X^", {}},     {"A^", {}},
        {"^x^", {}},     {"zz^", {}},       {"3P^", {}},     {"3p^", {"3p"}},
    };
    for (const auto& c : cases) {
        seen.clear();
        DispatchServerMessage(wire(c.message));
        EXPECT_EQ(seen, c.reached) << c.message;
    }
}

TEST_F(DispatchTest, FieldListEndsWithTheEmptyFieldAfterTheLastSeparator)
{
    DispatchServerMessage(wire("v^hi^3^"));
    // The final separator splits off one more, empty field, so three visible fields become four.
    EXPECT_EQ(lastFields, (std::vector<std::string>{"v", "hi", "3", ""}));
}

TEST_F(DispatchTest, SoundMessagesOnlyWhileSoundEffectsAreOn)
{
    PlaySFX = 0; // sound effects on
    DispatchServerMessage(wire("2u^1^"));
    DispatchServerMessage(wire("2z^1^"));
    PlaySFX = 1;
    DispatchServerMessage(wire("2u^1^"));
    DispatchServerMessage(wire("2z^1^"));
    // Only the two messages sent while PlaySFX was 0 are recorded.
    EXPECT_EQ(seen, (std::vector<std::string>{"2u", "2z"}));
}

// Collects the text of each Qt log message while collectDebug is installed as the Qt message
// handler.
std::vector<std::string> debugLines;
void collectDebug(QtMsgType, const QMessageLogContext&, const QString& text)
{
    debugLines.push_back(text.toStdString());
}

TEST_F(DispatchTest, FailedFieldCheckDropsTheMessageWithOneDebugLineAndIsCounted)
{
    int applied = 0;
    // The handler reads field 1 as an index in 1..10 and field 2 as an int32. A throw from either
    // read leaves applied unchanged, and the message is counted as dropped.
    SetMessageHandler("a", [&](const IncomingFields& f) {
        const auto player = f.index(1, 1, 10);
        const auto hp = f.int32(2);
        applied += player + hp;
    });
    debugLines.clear();
    const ServerMessageCounts before = CountedServerMessages();
    // The previous handler is restored right after the five dispatches, so later tests log as
    // before.
    const auto previous = qInstallMessageHandler(collectDebug);
    DispatchServerMessage(wire("a^99^5^"));
    DispatchServerMessage(wire("a^2^"));   // field 2 is the empty last field: reads 0
    DispatchServerMessage(wire("a^2"));    // field 2 missing
    DispatchServerMessage(wire("a^3^x^")); // "x" reads 0
    DispatchServerMessage(wire("zz^1^"));  // no such identifier
    qInstallMessageHandler(previous);
    // The first applied message ("a^2^") adds 2 + 0 and the second ("a^3^x^") adds 3 + 0. The
    // dropped messages add nothing.
    EXPECT_EQ(applied, 2 + 3);
    const ServerMessageCounts after = CountedServerMessages();
    // Two messages fail a field check and are dropped, and the unknown identifier is ignored. Only
    // the two drops write a debug line.
    EXPECT_EQ(after.applied - before.applied, 2u);
    EXPECT_EQ(after.dropped - before.dropped, 2u);
    EXPECT_EQ(after.ignored - before.ignored, 1u);
    ASSERT_EQ(debugLines.size(), 2u);
    EXPECT_NE(debugLines[0].find("\"a\": field 1 is outside 1..10"), std::string::npos) << debugLines[0];
    EXPECT_NE(debugLines[1].find("\"a\": field 2 is missing"), std::string::npos) << debugLines[1];
}

} // namespace
} // namespace velmora
