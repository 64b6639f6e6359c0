#include "platform/sys/Numeric.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace velmora::platform;

namespace {

TEST(Numeric, NumericValueTakesTheLeadingNumber)
{
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {" 12abc", 12},    {"7.5", 7.5},  {"2.5", 2.5},  {"-0.5", -0.5}, {"", 0},      {"abc", 0},
        {"\t-3e2x", -300}, {"1.5e", 1.5}, {".5", 0.5},   {"+4", 4},      {"5.", 5},    {"1,5", 1},
        {"-", 0},          {" - 3", 0},   {"2D3", 2000}, {"12 34", 12},  {"0.1", 0.1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numericValue(c.text), c.expected) << c.text;
    EXPECT_EQ(numericValue("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numericValue("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(numericValue("1e-999"), 0.0);
}

TEST(Numeric, HalvesRoundToEven)
{
    struct Case {
        double in, expected;
    };
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-1.5, -2}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {0.4999, 0}, {7.5, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.expected) << c.in;
    EXPECT_EQ(roundHalfEven(-0.5), 0.0);
    EXPECT_TRUE(std::signbit(roundHalfEven(-0.5)));
}

TEST(Numeric, CheckedConversionsRefuseWhatDoesNotFit)
{
    struct Case {
        const char* text;
        std::optional<std::int16_t> int16;
        std::optional<std::int32_t> int32;
        std::optional<std::uint8_t> byte;
    };
    const Case cases[] = {
        {"32767", 32767, 32767, std::nullopt},
        {"32768", std::nullopt, 32768, std::nullopt},
        {"-32768", -32768, -32768, std::nullopt},
        {"-32769", std::nullopt, -32769, std::nullopt},
        {"32767.5", std::nullopt, 32768, std::nullopt}, // rounds up past the limit
        {"2.5", 2, 2, 2},
        {"7.5", 8, 8, 8},
        {"255.4", 255, 255, 255},
        {"255.5", 256, 256, std::nullopt},
        {"-0.5", 0, 0, 0},
        {"-1", -1, -1, std::nullopt},
        {"2147483647", std::nullopt, 2147483647, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt, std::nullopt},
        {"abc", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textToInt16(c.text), c.int16) << c.text;
        EXPECT_EQ(textToInt32(c.text), c.int32) << c.text;
        EXPECT_EQ(textToByte(c.text), c.byte) << c.text;
    }
    EXPECT_EQ(toInt8(-128.4), -128);
    EXPECT_EQ(toInt8(128), std::nullopt);
    EXPECT_EQ(toInt32(std::nan("")), std::nullopt);
}

TEST(Numeric, NumbersAreWrittenShortestWithAPoint)
{
    struct Case {
        double in;
        const char* expected;
    };
    const Case cases[] = {{3, "3"},
                          {-12, "-12"},
                          {0.1, "0.1"},
                          {2.5, "2.5"},
                          {-0.0, "0"},
                          {1e20, "1e+20"},
                          {1234567, "1234567"},
                          {-0.25, "-0.25"},
                          {1.0 / 3, "0.3333333333333333"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.in), c.expected) << c.in;
}

} // namespace
