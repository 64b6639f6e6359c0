#include "client/net/modClientTCP.h"
#include "client/net/modStockPhrases.h"
#include "tests/client/net/WireText.h"

#include <gtest/gtest.h>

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
    };
    for (const auto& c : cases) {
        std::string text = wire(c.in);
        EXPECT_EQ(ExpandPhraseTokens(text), wire(c.out)) << c.in;
        EXPECT_EQ(text, wire(c.out)) << "the argument holds the result too";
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
