/*
 * Pins down the numeric helpers. numericValue reads the leading number of a text and gives 0 when
 * there is none. roundHalfEven sends exact halves to the even neighbour. The text-to-integer
 * conversions round that way and then return nullopt when the result does not fit. formatNumber
 * writes at most 15 significant digits with a point in every locale, while screenNumber and
 * kilobytesText follow the separator of the process-wide default QLocale, which the last test
 * changes and restores.
 */
#include "platform/sys/Numeric.h"

#include <QLocale>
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
    // Reading stops at the first character that cannot continue a number. "1,5" gives 1 and "12
    // 34" gives 12. "2D3" gives 2000, so D is taken as an exponent marker. A dangling "e" in
    // "1.5e" is ignored, and " - 3" gives 0 because the sign must touch its digits.
    const Case cases[] = {
        {" 12abc", 12},    {"7.5", 7.5},  {"2.5", 2.5},  {"-0.5", -0.5}, {"", 0},      {"abc", 0},
        {"\t-3e2x", -300}, {"1.5e", 1.5}, {".5", 0.5},   {"+4", 4},      {"5.", 5},    {"1,5", 1},
        {"-", 0},          {" - 3", 0},   {"2D3", 2000}, {"12 34", 12},  {"0.1", 0.1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numericValue(c.text), c.expected) << c.text;
    // An exponent beyond the double range saturates to infinity, and a tiny one flushes to zero,
    // instead of failing.
    EXPECT_EQ(numericValue("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numericValue("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(numericValue("1e-999"), 0.0);
}

TEST(Numeric, HalvesRoundToEven)
{
    struct Case {
        double in, expected;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 0.4999 is not a tie and goes
    // down.
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {-1.5, -2}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {0.4999, 0}, {7.5, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.in), c.expected) << c.in;
    // EXPECT_EQ alone passes for -0.0 because -0.0 == 0.0, so signbit is what shows the sign
    // survives.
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
    // Rounding comes before the range check. "32767.5" rounds to 32768 and leaves int16. "255.5"
    // rounds to 256, which still fits int16 but not a byte. "-0.5" rounds to zero and fits a byte.
    // Text without a number converts to 0 instead of being refused.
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
    // -128.4 rounds to -128, the lowest int8, and fits. NaN has no integer value and is refused.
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
    // Fifteen significant digits hide binary error: 0.1 + 0.2 prints as "0.3". Large magnitudes
    // switch to exponent form while 1234567 stays plain, and negative zero loses its sign.
    const Case cases[] = {{3, "3"},
                          {-12, "-12"},
                          {0.1, "0.1"},
                          {2.5, "2.5"},
                          {-0.0, "0"},
                          {1e20, "1e+20"},
                          {1234567, "1234567"},
                          {-0.25, "-0.25"},
                          {1.0 / 3, "0.333333333333333"}, // at most 15 significant digits
                          {3 * 0.1, "0.3"},
                          {0.1 + 0.2, "0.3"},
                          {2.675, "2.675"},
                          {123456789012345678.0, "1.23456789012346e+17"},
                          {100, "100"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.in), c.expected) << c.in;
}

TEST(Numeric, ScreenNumbersAndKilobytesUseTheUsersSeparator)
{
    // A copy of the current default, because setDefault below changes it for the whole process.
    const QLocale saved;
    for (const auto& [locale, point] : {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "."},
                                        std::pair{QLocale(QLocale::German, QLocale::Germany), ","}}) {
        QLocale::setDefault(locale);
        const std::string p = point;
        EXPECT_EQ(screenNumber(3 * 0.1).toStdString(), "0" + p + "3");
        EXPECT_EQ(screenNumber(-12).toStdString(), "-12");
        // Even in German no thousands grouping is inserted.
        EXPECT_EQ(screenNumber(12345.5).toStdString(), "12345" + p + "5") << "no grouping";
        // The byte count is shown divided by 1000: 1500 gives 1.5 and 1234567 gives 1234.567.
        EXPECT_EQ(kilobytesText(1500).toStdString(), "1" + p + "5");
        EXPECT_EQ(kilobytesText(1234567).toStdString(), "1234" + p + "567");
        EXPECT_EQ(kilobytesText(3000000000).toStdString(), "3000000") << "never in exponent form";
        EXPECT_EQ(kilobytesText(0).toStdString(), "0");
        // The input lies above 2^53, where a double cannot hold every integer. The exact digits
        // show the value never passes through a double.
        EXPECT_EQ(kilobytesText(9007199254740993).toStdString(), "9007199254740" + p + "993") << "exact";
        // formatNumber is checked inside the loop so that it keeps the point under the German
        // default too.
        EXPECT_EQ(formatNumber(0.5), "0.5") << "the wire keeps its point";
    }
    // Later tests would otherwise run with the German default.
    QLocale::setDefault(saved);
}

} // namespace
