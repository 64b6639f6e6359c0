#pragma once
// The client's numeric semantics, in one place.
//
// - numericValue: the number at the start of a text after leading blanks/tabs (optional sign, digits,
//   "." decimal point whatever the locale, optional exponent); 0 when there is none. " 12abc" -> 12.
// - roundHalfEven: rounding of halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> -0).
// - toByte/toInt16/toInt32: checked conversions of a double, rounded half to even; nothing when the result
//   does not fit (or the value is not finite). textTo* combine them with numericValue, so a text
//   without a number gives 0, as the system's conversions did; only overflow is refused.
// - formatNumber: the shortest decimal text of the double in at most 15 significant digits, with "." and
//   no trailing zeros; whole numbers without a fraction ("3", "-12"), 3 x 0.1 as "0.3". Text on the wire.
// - screenNumber: the same text with the user's decimal separator, for the screen.
// - kilobytesText: bytes as kilobytes of 1000, exact, never in exponent form, with the user's decimal
//   separator and no grouping (1500 gives "1.5" or "1,5").
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

double numericValue(std::string_view text);
double roundHalfEven(double value);

std::optional<std::uint8_t> toByte(double value);
std::optional<std::int8_t> toInt8(double value);
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

std::optional<std::uint8_t> textToByte(std::string_view text);
std::optional<std::int16_t> textToInt16(std::string_view text);
std::optional<std::int32_t> textToInt32(std::string_view text);

std::string formatNumber(double value);
QString screenNumber(double value);
QString kilobytesText(std::int64_t bytes);

} // namespace velmora::platform
