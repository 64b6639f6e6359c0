// Outgoing framing, byte for byte, and the action token's counter.
#include "client/net/MessageFraming.h"

#include "client/codec/modEncryption.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

const std::string SEP = "\xFE";
const std::string END = "\xED";

TEST(MessageFraming, PlainMessagesByteExact)
{
    struct Case {
        std::optional<std::string> built;
        std::string expected;
    };
    const Case cases[] = {
        {PlainMessage("getclasses"), "getclasses" + SEP + END},
        {PlainMessage("saymsg", {""}), "saymsg" + SEP + SEP + END},
        {PlainMessage("LOG", {3}), "LOG" + SEP + "3" + SEP + END},
        {PlainMessage("playermsg123", {"Bob", "hello there"}),
         "playermsg123" + SEP + "Bob" + SEP + "hello there" + SEP + END},
        {PlainMessage("pmv", {0, std::int16_t(-5), std::uint8_t(255), std::int32_t(-2147483647 - 1), true, false}),
         "pmv" + SEP + "0" + SEP + "-5" + SEP + "255" + SEP + "-2147483648" + SEP + "1" + SEP + "0" + SEP + END},
        {PlainMessage("guildmembertax", {0.25, 3.0, -1.5}),
         "guildmembertax" + SEP + "0.25" + SEP + "3" + SEP + "-1.5" + SEP + END},
        {PlainMessage("many", std::vector<MessageField>{"a", 1, "b"}),
         "many" + SEP + "a" + SEP + "1" + SEP + "b" + SEP + END},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.built.has_value()) << c.expected;
        EXPECT_EQ(*c.built, c.expected);
    }
    EXPECT_EQ(PlainMessage("getclasses")->size(), 12u);
}

TEST(MessageFraming, EncipheredMessagesByteExact)
{
    // Golden digits from an independent implementation of the cipher under the default key.
    struct Case {
        std::optional<std::string> built;
        std::string hex;
    };
    const Case cases[] = {
        // 11 characters before enciphering: two blocks, the second padded with blanks
        {EncipheredMessage("BANDESTROY"), "7C863011FDB4B77A926CF0C7044BC0B6"},
        {EncipheredMessage("WARPTO", {12}), "0F17DC109A7A429E1EB874B890D5E713"},
        {EncipheredMessage("admv", {3, -1}), "0B1694A7D23F0DBCE6ED55F9C1AA236E"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.built.has_value()) << c.hex;
        EXPECT_EQ(*c.built, "*" + c.hex + END);
    }
    // The receiver cuts at the terminator before deciphering: it never appears inside.
    EXPECT_EQ(BlockDecryptHex(cases[1].hex, DefaultCipherKey), "WARPTO" + SEP + "12" + SEP + "  ");
}

TEST(MessageFraming, FieldsHoldingSeparatorOrTerminatorAreRefused)
{
    // "þ" and "í" are ordinary letters a person can type; sent raw they would end the message and
    // turn the rest of the text into a message of its own.
    const std::string injected = "hi" + END + "SETACCESS" + SEP + "me" + SEP + "5" + SEP;
    EXPECT_FALSE(PlainMessage("saymsg", {injected}).has_value());
    EXPECT_FALSE(PlainMessage("saymsg", {"caf\xED"}).has_value());
    EXPECT_FALSE(PlainMessage("playermsg123", {"ok", "\xFEx"}).has_value());
    EXPECT_FALSE(EncipheredMessage("xlogin1x", {"name", "pa\xFEss"}).has_value());
    EXPECT_FALSE(PlainMessage("bad\xFE").has_value());
    EXPECT_TRUE(PlainMessage("saymsg", {"caf\xE9 \xFF\xEC\xEE"}).has_value()); // neighbouring codes are fine
    EXPECT_FALSE(IsSendableFieldText("\xED"));
    EXPECT_TRUE(IsSendableFieldText(""));
}

class ActionTokenTest : public ::testing::Test {
protected:
    void TearDown() override { ActionTokenSeed = ActionTokenCounter = 0; }

    static std::string plainOf(std::string token) { return UnscrambleText(token); }
};

TEST_F(ActionTokenTest, CounterRunsTo254ThenWrapsToOne)
{
    ActionTokenSeed = 17;
    ActionTokenCounter = 1; // as the server's "7f" leaves it
    EXPECT_EQ(plainOf(MakeActionToken()), "17s2");

    ActionTokenCounter = 253;
    EXPECT_EQ(plainOf(MakeActionToken()), "17s254");
    EXPECT_EQ(plainOf(MakeActionToken()), "17s1");
    EXPECT_EQ(ActionTokenCounter, 1);
}

TEST_F(ActionTokenTest, CastAdvancesTwiceAndMayCarry255)
{
    ActionTokenSeed = 200;
    ActionTokenCounter = 253;
    EXPECT_EQ(plainOf(MakeCastActionToken()), "200s255");
    EXPECT_EQ(plainOf(MakeActionToken()), "200s1");

    ActionTokenCounter = 254;
    EXPECT_EQ(plainOf(MakeCastActionToken()), "200s2");
}

TEST_F(ActionTokenTest, TokensBeforeTheFirstResetCarrySeedZero)
{
    const std::string token = MakeActionToken();
    EXPECT_EQ(token.size(), 10u + 2 * 3);
    EXPECT_EQ(plainOf(token), "0s1");
}

} // namespace
