#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"
#include "tests/client/net/WireText.h"
#include "tests/support/ProtocolMessages.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::wire;

TEST(StockPhrases, ExpandsTokensAndLeavesLookAlikes)
{
    SetupConnection();
    InitPhraseTable();
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"v^[16]^", "v^You picked up^"},
        {"a^[7]", "a^0^0^0^0^"},
        {"[3] and [3]", "Your poison has been cured! and Your poison has been cured!"},
        {"[27] Bob", "You hit Bob"},
        {"x[42]y", "x has entered the Velmora realm!y"},
        {"[38][39][60]", ""},
        {"[05]", "[05]"},
        {"[80]", "[80]"},
        {"[-1]", "[-1]"},
        {"[ 5]", "[ 5]"},
        {"[+5]", "[+5]"},
        {"[]", "[]"},
        {"[ lone", "[ lone"},
        {"lone ]", "lone ]"},
        {"[[16]]", "[You picked up]"},
        // One pass in ascending order: a token that appears only when a higher entry is removed stays.
        {"[1[38]]", "[1]"},
        // Tokens at the edges and alone.
        {"[16]", "You picked up"},
        {"[0][79]", "velmorainside"},
        {"^[16]", "^You picked up"},
        // Unknown indexes and partial tokens.
        {"[81][100][1000000000000]", "[81][100][1000000000000]"},
        {"[16", "[16"},
        {"16]", "16]"},
        {"[[16]", "[You picked up"},
        {"[16]]", "You picked up]"},
        {"[1[6]]", "[1Could not cast spell!]"},
        {"[]16]", "[]16]"},
        // A removed empty phrase joins its neighbours: the joined token counts only when its index is
        // higher than every index removed inside it, and a removal may finish a token that finishes another.
        {"[4[38]0]", "more days until Christmas!"},
        {"[[38]40]", "more days until Christmas!"},
        {"[4[60]0]", "[40]"},
        {"[3[38]8]", "[38]"},
        {"[4[3[38]9]0]", "more days until Christmas!"},
        {"[4[38][39]1]", "Torvald has appeared!"},
        {"[4[38]x0]", "[4x0]"},
        {"[0[38]5]", "[05]"},
    };
    for (const auto& c : cases) {
        std::string text = wire(c.in);
        EXPECT_EQ(ExpandPhraseTokens(text), wire(c.out)) << c.in;
        EXPECT_EQ(text, wire(c.out)) << "the argument holds the result too";
    }
}

// The definition the one-pass expansion must match: for each index in ascending order, replace every
// occurrence left to right, going on after the phrase just put in.
std::string expandPassByPass(std::string text)
{
    for (int i = 0; i <= PhraseCount; ++i) {
        const std::string token = PhraseTokenOpen + std::to_string(i) + PhraseTokenClose;
        const std::string& phrase = PhraseTable[static_cast<std::size_t>(i)];
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
            text.replace(at, token.size(), phrase);
            at += phrase.size();
        }
    }
    return text;
}

// Random texts made mostly of token characters and digits, so tokens form, nest and join often.
std::string randomTokenText(std::mt19937& random)
{
    static const char alphabet[] = "[[[]]]0123456789x";
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 24)(random);
    for (int n = 0; n < length; ++n)
        text += alphabet[std::uniform_int_distribution<std::size_t>(0, sizeof alphabet - 2)(random)];
    return wire(text);
}

TEST(StockPhrases, OnePassGivesWhatThePassesByIndexGive)
{
    SetupConnection();
    // The game's table, and one whose phrases hold token characters and digits, so a phrase can open,
    // continue or close a token around it.
    InitPhraseTable();
    const std::vector<std::string> gameTable = PhraseTable;
    const std::vector<std::string> hostileTable = {"",   wire("[1"), "2]", wire("[7]"), "",       "0",
                                                   "x[", wire("3]"), "",   "11",        wire("]")};
    std::mt19937 random(20240611);
    for (const auto* table : {&gameTable, &hostileTable}) {
        PhraseTable = *table;
        PhraseCount = static_cast<int>(PhraseTable.size()) - 1;
        for (int n = 0; n < 5000; ++n) {
            const std::string in = randomTokenText(random);
            std::string text = in;
            ASSERT_EQ(ExpandPhraseTokens(text), expandPassByPass(in)) << test::describeBytes(in);
        }
    }
    InitPhraseTable();
}

TEST(StockPhrases, ExpansionIsBoundedByTheGivenLength)
{
    SetupConnection();
    InitPhraseTable();
    struct Case {
        const char* in;
        std::size_t limit;
        bool fits;
    };
    const Case cases[] = {
        {"[27]", 7, true},           // "You hit" is exactly the limit
        {"[27]", 6, false},          //
        {"[27][38]", 7, true},       // what is removed later does not count
        {"abcdefgh", 7, false},      // no token: the text itself is measured
        {"[4[38]0][38]", 26, true},  // a joined token at the limit
        {"[4[38]0]", 25, false},     //
        {"ab[38][38][38]", 2, true}, // pending token text never counts against the limit
    };
    for (const auto& c : cases) {
        std::string text = wire(c.in);
        const std::string before = text;
        EXPECT_EQ(ExpandPhraseTokensWithin(text, c.limit), c.fits) << c.in << " within " << c.limit;
        if (!c.fits) {
            EXPECT_EQ(text, before) << "a refused expansion leaves the text as it was";
        }
    }
}

TEST(StockPhrases, TableHoldsEightyEntries)
{
    InitPhraseTable();
    ASSERT_EQ(PhraseCount, 79);
    ASSERT_EQ(PhraseTable.size(), 80u);
    EXPECT_EQ(PhraseTable[18], PhraseTable[69]);
    EXPECT_EQ(PhraseTable[58], "You have lost your connection with Velmora.");
}

} // namespace
} // namespace velmora
