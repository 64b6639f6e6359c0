/*
 * Turns text into numbers leniently and numbers into text. numericValue scans a leading decimal
 * number (blanks and tabs, sign, digits, optional fraction, and an exponent marked e or d) into a
 * double. The to* functions round that half to even and refuse what their integer type cannot
 * hold, and the textTo* functions chain the two. formatNumber writes a double with up to 15
 * significant digits, and the QString helpers put the user's locale decimal separator in place of
 * the dot.
 */
#include "platform/sys/Numeric.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmora::platform {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

template <typename T> std::optional<T> checked(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Rounds before the range test, so 255.5 becomes 256 and is refused as a byte, while -128.5
    // becomes -128 and fits an int8; NaN and infinities are refused.
    const double r = roundHalfEven(value);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

} // namespace

double numericValue(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // Copy the number's characters into a plain form std::from_chars reads: no "+", exponent as "e".
    std::string number;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
        number += text[i];
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits)
            number += text[i];
    }
    // Digits on both sides of the dot are counted, so "." or "-" alone read as 0, while ".5" reads
    // as 0.5.
    if (digits == 0)
        return 0.0;
    // An exponent is taken only when a digit follows the marker and its optional sign: "2d3" reads
    // as 2000, while "1e" and "1e+" read as 1.
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (text[j] == '+' || text[j] == '-')
            exponent += text[j++];
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j)
                exponent += text[j];
            number += exponent;
        }
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Too large gives infinity (which no checked conversion accepts); too small gives 0.
        const auto e = number.find('e');
        // Overflow is decided by the exponent's sign, or, without an exponent, by whether a
        // non-zero digit comes before the dot: "1e999" gives infinity and "1e-999" gives 0.
        const bool huge =
            e != std::string::npos ? number[e + 1] != '-' : number.find_first_of("123456789") < number.find('.');
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

double roundHalfEven(double value)
{
    // The default floating-point rounding mode rounds to nearest, ties to even.
    return std::nearbyint(value);
}

std::optional<std::uint8_t> toByte(double value)
{
    return checked<std::uint8_t>(value);
}

std::optional<std::int8_t> toInt8(double value)
{
    return checked<std::int8_t>(value);
}

std::optional<std::int16_t> toInt16(double value)
{
    return checked<std::int16_t>(value);
}

std::optional<std::int32_t> toInt32(double value)
{
    return checked<std::int32_t>(value);
}

std::optional<std::uint8_t> textToByte(std::string_view text)
{
    return toByte(numericValue(text));
}

std::optional<std::int16_t> textToInt16(std::string_view text)
{
    return toInt16(numericValue(text));
}

std::optional<std::int32_t> textToInt32(std::string_view text)
{
    return toInt32(numericValue(text));
}

std::string formatNumber(double value)
{
    if (value == 0.0)
        return "0"; // also for -0
    char buffer[64];
    // For example, 0.1 + 0.2 comes out as "0.3" and 1e20 as "1e+20".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, end);
}

namespace {

QString withUserSeparator(QString text)
{
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

QString screenNumber(double value)
{
    return withUserSeparator(QString::fromStdString(formatNumber(value)));
}

QString kilobytesText(std::int64_t bytes)
{
    const bool negative = bytes < 0;
    // Negating in unsigned arithmetic keeps the most negative int64 from overflowing.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(bytes) : static_cast<std::uint64_t>(bytes);
    QString text = QString::number(magnitude / 1000);
    // The remainder is padded to three digits and stripped of trailing zeros: 1050 bytes give "1"
    // and "05", shown as 1.05 with the user's separator, while 2000 bytes give "2".
    if (const std::uint64_t rest = magnitude % 1000; rest != 0) {
        QString fraction = QStringLiteral("%1").arg(rest, 3, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLocale().decimalPoint() + fraction;
    }
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace velmora::platform
