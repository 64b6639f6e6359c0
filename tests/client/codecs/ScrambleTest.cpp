// The random-key scramble with its generator fixed, so outputs are exact.
#include "client/codec/modEncryption.h"

#include <gtest/gtest.h>
#include <vector>

using namespace velmora;

namespace {

// Installs a draw sequence: key value i (0..15) then placement bit i, eight times.
class FixedDraws {
public:
    FixedDraws(std::vector<int> keys, std::vector<int> bits)
    {
        for (std::size_t i = 0; i < 8; ++i) {
            sequence_.push_back(keys[i]);
            sequence_.push_back(bits[i]);
        }
        SetScrambleDraw([this](int) { return sequence_.at(next_++ % sequence_.size()); });
    }
    ~FixedDraws() { SetScrambleDraw({}); }

private:
    std::vector<int> sequence_;
    std::size_t next_ = 0;
};

TEST(Scramble, FixedKeysAndMasksGiveExactOutputs)
{
    struct Case {
        std::vector<int> keys, bits;
        std::string text, scrambled;
    };
    const std::vector<int> zeros(8, 0), ones(8, 1);
    const Case cases[] = {
        // mask "00": every key character after the body, K1 first
        {zeros, zeros, "17s42", "006107A3046200000000"},
        // mask "FF": every key character before the body, K8 first; the 255-wrap at both signs
        {std::vector<int>(8, 15), ones, std::string("\xFF\x00", 2), "FFFFFFFFFF46B9"},
        // mixed mask 10100001: K8, K3, K1 in front, K2, K4..K7 behind
        {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 0, 1, 0, 0, 0, 0, 1}, "AB", "A1831721024567"},
        // a text longer than the key starts again at K1 with the sign still alternating by position
        {{0, 1, 2, 3, 4, 5, 6, 7}, zeros, "aaaaaaaaaa", "009130932E952C972A913001234567"},
    };
    for (const Case& c : cases) {
        FixedDraws draws(c.keys, c.bits);
        std::string text = c.text;
        EXPECT_EQ(ScrambleText(text), c.scrambled);
        EXPECT_TRUE(text.empty()) << "the caller's text is consumed";
    }
}

TEST(Scramble, TheWrapBy255ChangesOnlyTheTwoExtremeCodes)
{
    FixedDraws draws(std::vector<int>(8, 15), std::vector<int>(8, 1));
    std::string text("\xFF\x00\x00\xFF", 4);
    std::string scrambled = ScrambleText(text);
    EXPECT_EQ(UnscrambleText(scrambled), std::string("\x00\xFF\x00\xFF", 4));
}

TEST(Scramble, RoundTripsWithTheRealGenerator)
{
    std::string every;
    for (int c = 1; c < 255; ++c)
        every += static_cast<char>(c);
    for (const std::string& original : {std::string("17s42"), std::string("x"), every}) {
        std::string a = original, b = original;
        std::string first = ScrambleText(a), second = ScrambleText(b);
        EXPECT_EQ(first.size(), 10 + 2 * original.size());
        EXPECT_EQ(UnscrambleText(first), original);
        EXPECT_EQ(UnscrambleText(second), original);
        EXPECT_TRUE(first.empty());
    }
    std::string empty;
    EXPECT_EQ(ScrambleText(empty), "");
    EXPECT_EQ(UnscrambleText(empty), "");
}

TEST(Scramble, MalformedValuesAreRefusedAndLeftAlone)
{
    for (std::string bad : {"123456789", "00000000000", "ZZ00000000", "00G100000000", "0000000000G"}) {
        const std::string before = bad;
        EXPECT_THROW(UnscrambleText(bad), ScrambleFormatError) << before;
        EXPECT_EQ(bad, before);
    }
}

TEST(Scramble, BitTexts)
{
    EXPECT_EQ(BitsToNumber("10100001"), 0xA1u);
    EXPECT_EQ(BitsToNumber("1x1"), 5u);
    EXPECT_EQ(NumberToBits(0), "");
    EXPECT_EQ(NumberToBits(5), "101");
}

} // namespace
