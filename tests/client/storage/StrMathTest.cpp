// Arithmetic on digit texts: results, the padding left in the caller's variables, and the two faults
// the division used to have (endless loops on a zero divisor, minutes on a large quotient); the scaled share
// agrees with multiplying and dividing, also on exact quotients.
#include "client/records/modStrMath.h"
#include "platform/sys/Numeric.h"

#include <gtest/gtest.h>
#include <random>

using namespace velmora;

namespace {

// Holds the operands, the expected result and both operands as they must look after the call,
// since the operations take references and can rewrite them.
struct Case {
    std::string a, b, result, aAfter, bAfter;
};

void runTable(const char* name, std::string (*op)(std::string&, std::string&), std::initializer_list<Case> cases)
{
    // Every case starts from fresh copies of the table's operands and checks all three texts
    // afterwards.
    for (const Case& c : cases) {
        std::string a = c.a, b = c.b;
        EXPECT_EQ(op(a, b), c.result) << name << " " << c.a << ", " << c.b;
        EXPECT_EQ(a, c.aAfter) << name << " first operand of " << c.a << ", " << c.b;
        EXPECT_EQ(b, c.bAfter) << name << " second operand of " << c.a << ", " << c.b;
    }
}

TEST(StrMath, AddSubtractMultiplyWithTheirPadding)
{
    // The shorter operand is left-padded with zeros to the longer one's width ("1" becomes "001"),
    // and an empty operand beside "5" becomes "0". The result keeps that width unless a carry adds
    // a digit.
    runTable("StrAdd", StrAdd,
             {
                 {"999", "1", "1000", "999", "001"},
                 {"", "", "", "", ""},
                 {"", "5", "5", "0", "5"},
                 {"007", "5", "012", "007", "005"},
                 {"5", "123", "128", "005", "123"},
             });
    // The result keeps the operands' width with its leading zeros. The first operand can come back
    // altered, as "1000" does by ending as "0990", while "52" − "52" leaves it as it was.
    runTable("StrSubtract", StrSubtract,
             {
                 {"1000", "1", "0999", "0990", "0001"},
                 {"100", "1", "099", "090", "001"},
                 {"52", "52", "00", "52", "52"},
                 {"907", "18", "889", "897", "018"},
             });
    // The shorter operand is padded ("5" becomes "05"). Twenty-digit squares come out exact, with
    // no loss to floating point.
    runTable("StrMultiply", StrMultiply,
             {
                 {"15", "25", "375", "15", "25"},
                 {"5", "25", "125", "05", "25"},
                 {"12", "34", "408", "12", "34"},
                 {"05", "02", "010", "05", "02"},
                 {"", "", "", "", ""},
                 {"99999999999999999999", "99999999999999999999", "9999999999999999999800000000000000000001",
                  "99999999999999999999", "99999999999999999999"},
             });
}

// A larger second operand throws StrMathError instead of returning a result.
TEST(StrMath, SubtractingMoreThanThereIsIsRefused)
{
    std::string a = "5", b = "7";
    try {
        StrSubtract(a, b);
        FAIL() << "no error";
    } catch (const StrMathError& e) {
        EXPECT_STREQ(e.what(), "String math does not support negative numbers");
    }
}

TEST(StrMath, DivideAndCompare)
{
    // The quotient has no leading zeros and is empty rather than "0" when the divisor is larger.
    // The divisor is padded to the dividend's width, and a zero or empty divisor ends as "00".
    runTable("StrDivide", StrDivide,
             {
                 {"100", "7", "14", "100", "007"},
                 {"3", "5", "", "3", "5"},
                 {"10", "10", "1", "10", "10"},
                 {"0042", "6", "7", "0042", "0006"},
                 {"5", "0123", "", "5", "0123"},
                 // zero divisors end at once with no quotient
                 {"12", "0", "", "12", "00"},
                 {"12", "", "", "12", "00"},
                 {"", "", "", "", ""},
                 // a 40-digit quotient would take ~10^40 subtractions the old way
                 {"1234567890123456789012345678901234567890", "1", "1234567890123456789012345678901234567890",
                  "1234567890123456789012345678901234567890", "0000000000000000000000000000000000000001"},
                 {"9999999999999999999800000000000000000001", "99999999999999999999", "99999999999999999999",
                  "9999999999999999999800000000000000000001", "0000000000000000000099999999999999999999"},
             });

    // The greater-than test, its truth value written as text to share the table.
    runTable("StrCompare", [](std::string& a, std::string& b) { return std::string(StrCompare(a, b) ? "yes" : "no"); },
             {
                 {"10", "9", "yes", "10", "09"},
                 {"9", "10", "no", "09", "10"},
                 {"5", "5", "no", "5", "5"},
                 {"", "", "no", "", ""},
             });
}

// (part x scale) div whole, at most scale, the long way.
std::int64_t shareTheLongWay(const std::string& part, const std::string& whole, std::int32_t scale)
{
    std::string a = part;
    std::string w = std::to_string(scale);
    // Multiplies by the decimal text of scale. The copies keep the caller's texts from being
    // rewritten.
    std::string product = StrMultiply(a, w);
    std::string b = whole;
    const std::string quotient = StrDivide(product, b);
    // An empty quotient counts as 0, and the value is capped at scale before it becomes an
    // integer.
    return std::int64_t(std::min(quotient.empty() ? 0.0 : platform::numericValue(quotient), double(scale)));
}

TEST(StrMath, ScaledShareAgreesWithMultiplyingAndDividing)
{
    // A fixed seed makes all 400 rounds the same on every run.
    std::mt19937 random(51);
    const auto digits = [&](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i)
            text += char('0' + random() % 10);
        return text;
    };
    // These run from the smallest scale, 1, up to the 32-bit maximum.
    const std::int32_t scales[] = {1, 7, 400, 441, 2147483647};
    for (int round = 0; round < 400; ++round) {
        const std::int32_t scale = scales[round % 5];
        std::string part = digits(1 + random() % 40);
        std::string whole = digits(1 + random() % 40);
        // Every third round makes whole = scale × r and part = q × r, so the true share is exactly
        // q, which is below scale. This tests the exact quotients where rounding could be off by
        // one.
        if (round % 3 == 0) {
            // An exact quotient: whole = scale x r, part = q x r.
            std::string r = digits(1 + random() % 30);
            std::string s = std::to_string(scale);
            std::string q = std::to_string(random() % std::uint32_t(scale));
            whole = StrMultiply(s, r);
            part = StrMultiply(q, r);
        }
        // An all-zero whole is skipped here, since the zero divisor cases are checked separately
        // below.
        if (whole.find_first_not_of('0') == std::string::npos)
            continue;
        EXPECT_EQ(StrScaledShare(part, whole, scale), shareTheLongWay(part, whole, scale))
            << part << " x " << scale << " / " << whole;
    }
    EXPECT_EQ(StrScaledShare("5", "0", 441), 0);
    EXPECT_EQ(StrScaledShare("5", "", 441), 0);
    EXPECT_EQ(StrScaledShare("", "5", 441), 0);
    // A zero, empty or missing input, or a scale of 0, gives 0.
    EXPECT_EQ(StrScaledShare("5", "5", 0), 0);
    // 3 × 441 / 6 = 220.5, which is truncated to 220. Leading zeros don't change the value.
    EXPECT_EQ(StrScaledShare("0003", "006", 441), 220);
}

} // namespace
