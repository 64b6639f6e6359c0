#pragma once
// Arithmetic on decimal digit texts, for the numbers of the game that outgrow 32 bits (NPC hit points
// and experience, guild experience).
//
// A digit text is "0".."9", most significant first, no sign; leading zeros are kept and "" counts as
// zero. Operands are taken by reference: each routine first pads the shorter operand with "0" in front,
// and that padding stays in the caller's variable (StrSubtract also lowers the borrowed digits of its
// first operand). Callers that need their values unchanged pass copies.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

struct StrMathError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// a + b: the padded length, one digit more on a final carry ("007" + "5" = "012").
std::string StrAdd(std::string& a, std::string& b);
// a - b with exactly the padded length ("1000" - "1" = "0999"); throws StrMathError
// "String math does not support negative numbers" when b is larger.
std::string StrSubtract(std::string& a, std::string& b);
// a * b, keeping the leading zeros of the padded rows ("05" * "02" = "010"). Lets pending window
// events run after each row.
std::string StrMultiply(std::string& a, std::string& b);
// The whole quotient without leading zeros; "" when it is 0 and when b is zero or empty. b is padded
// to a's length. Non-digit characters count as 0.
std::string StrDivide(std::string& a, std::string& b);
// True when a > b.
bool StrCompare(std::string& a, std::string& b);

// (part x scale) div whole, at most scale, for digit texts of any length ("" counts as zero): 0 when whole is
// zero or scale is not above 0. Takes time linear in the lengths and lets no window events run, so a bar can
// be drawn for values of any size.
std::int32_t StrScaledShare(std::string_view part, std::string_view whole, std::int32_t scale);

} // namespace velmora
