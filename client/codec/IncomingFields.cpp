/*
 * Turns the text fields of an incoming message into checked values. SplitFields cuts a message at
 * each separator byte, and IncomingFields keeps only a reference to that vector, so the vector
 * must outlive the reader. Each typed read goes through text(), which throws for a missing index.
 * It then takes the number from value() or strictValue() and the integer range from whole(). Every
 * failure ends in fail(), which throws MessageFieldError naming the message identifier and the
 * field index.
 */
#include "client/codec/IncomingFields.h"

#include "client/codec/ProtocolBytes.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace velmora {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}
// Returns -1 for a non-hex character, which ends the digit run in radixValue.
int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "&H…" / "&O…" at the start of `text`: the digits that follow (as many as fit), read as 16-bit two's
// complement up to FFFF, as 32-bit up to FFFFFFFF, and as an overflow (infinity) beyond.
// `consumed` receives how many characters belonged to the number.
std::optional<double> radixValue(std::string_view text, std::size_t& consumed)
{
    if (text.size() < 2 || text[0] != '&')
        return std::nullopt;
    const char kind = platform::asciiLower(text[1]);
    if (kind != 'h' && kind != 'o')
        return std::nullopt;
    const unsigned base = kind == 'h' ? 16 : 8;
    std::uint64_t value = 0;
    std::size_t i = 2;
    for (; i < text.size(); ++i) {
        const int d = base == 16 ? hexDigitValue(text[i]) : (isOctalDigit(text[i]) ? text[i] - '0' : -1);
        if (d < 0)
            break;
        // value never exceeds 0x100000000 before this step, so multiplying by 16 cannot overflow
        // 64 bits.
        value = value * base + static_cast<unsigned>(d);
        if (value > 0xFFFFFFFFull) {
            value = 0x100000000ull; // stays too large whatever follows
        }
    }
    // With no digits after the prefix, consumed is 2 and the value 0, so "&H" alone reads as 0;
    // strictValue relies on consumed to tell this case apart.
    consumed = i;
    if (value > 0xFFFFFFFFull)
        return std::numeric_limits<double>::infinity();
    // Up to FFFF the digits are a 16-bit pattern: "&HFFFF" gives -1 and "&H8000" gives -32768,
    // while "&H10000" goes on to the 32-bit read as 65536 and "&HFFFFFFFF" gives -1.
    if (value <= 0xFFFF)
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Length of the decimal number at the start of `text` (sign, digits with at most one ".", exponent);
// 0 when there is no digit before the exponent.
std::size_t decimalLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    // The exponent counts only when a digit follows it: "1e" has length 1 and "-1.5e+3" length 7.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

std::string_view trimBlanksAndTabs(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    // An all-blank field yields an empty view rather than a substring with a wrapped length.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

double FieldNumericValue(std::string_view field)
{
    std::string packed;
    packed.reserve(field.size());
    // Blanks, tabs and line feeds anywhere are dropped before parsing, so "1 2" reads as 12.
    for (char c : field) {
        if (c != ' ' && c != '\t' && c != '\n')
            packed.push_back(c);
    }
    std::size_t consumed = 0;
    // A radix prefix wins whatever follows its digits: "&HFFxyz" reads as 255, since the
    // characters after the digits are not checked here.
    if (auto radix = radixValue(packed, consumed))
        return *radix;
    return platform::numericValue(packed);
}

const std::string& IncomingFields::text(std::size_t i) const
{
    if (!has(i))
        fail(i, "is missing");
    return fields_[i];
}

std::string IncomingFields::trimmed(std::size_t i) const
{
    return std::string(platform::trimBlanks(text(i)));
}

void IncomingFields::fail(std::size_t i, std::string_view why) const
{
    // Built in one piece: a hostile stream makes many reads fail, and each costs no more than it must.
    const std::string_view id = fields_.empty() ? std::string_view() : std::string_view(fields_[0]);
    const std::string field = std::to_string(i);
    std::string text;
    // The fixed text adds 19 characters, so one reservation covers the whole message.
    text.reserve(id.size() + field.size() + why.size() + 20);
    text.append("message \"").append(id).append("\": field ").append(field).append(1, ' ').append(why);
    throw MessageFieldError(text);
}

double IncomingFields::value(std::size_t i) const
{
    const double v = FieldNumericValue(text(i));
    // NaN fails here too, since isfinite is false for it.
    if (!std::isfinite(v))
        fail(i, "is out of range");
    return v;
}

double IncomingFields::strictValue(std::size_t i) const
{
    const std::string_view t = trimBlanksAndTabs(text(i));
    std::size_t consumed = 0;
    std::optional<double> v = radixValue(t, consumed);
    // Without a radix prefix, or with one but no digit after it (consumed 2), the decimal reader
    // decides; it finds no digit in "&H", so that field fails.
    if (!v || consumed <= 2) {
        consumed = decimalLength(t);
        v = consumed > 0 ? std::optional<double>(platform::numericValue(t)) : std::nullopt;
    }
    // The number must cover the whole trimmed field: "12abc" and "1e" fail because their lengths
    // fall short.
    if (!v || consumed != t.size())
        fail(i, "is not a number");
    if (!std::isfinite(*v))
        fail(i, "is out of range");
    return *v;
}

template <typename T> T IncomingFields::whole(std::size_t i, double v, T lo, T hi) const
{
    std::optional<T> result;
    if constexpr (std::is_same_v<T, std::int32_t>) {
        result = platform::toInt32(v);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        result = platform::toInt16(v);
    } else {
        result = platform::toByte(v);
    }
    // An empty conversion result (the value does not fit the type) and a value outside lo..hi fail
    // alike.
    if (!result || *result < lo || *result > hi) {
        // 48 bytes hold the longest text, "is outside -2147483648..2147483647", at 34 characters.
        char why[48];
        std::snprintf(why, sizeof why, "is outside %lld..%lld", static_cast<long long>(lo), static_cast<long long>(hi));
        fail(i, why);
    }
    return *result;
}

namespace {
template <typename T> constexpr T lowest = std::numeric_limits<T>::min();
template <typename T> constexpr T highest = std::numeric_limits<T>::max();
} // namespace

std::int32_t IncomingFields::int32(std::size_t i) const
{
    return int32(i, lowest<std::int32_t>, highest<std::int32_t>);
}
std::int32_t IncomingFields::int32(std::size_t i, std::int32_t lo, std::int32_t hi) const
{
    return whole(i, value(i), lo, hi);
}
std::int16_t IncomingFields::int16(std::size_t i) const
{
    return int16(i, lowest<std::int16_t>, highest<std::int16_t>);
}
std::int16_t IncomingFields::int16(std::size_t i, std::int16_t lo, std::int16_t hi) const
{
    return whole(i, value(i), lo, hi);
}
std::uint8_t IncomingFields::byte(std::size_t i) const
{
    return byte(i, 0, 255);
}
std::uint8_t IncomingFields::byte(std::size_t i, std::uint8_t lo, std::uint8_t hi) const
{
    return whole(i, value(i), lo, hi);
}
double IncomingFields::number(std::size_t i) const
{
    return value(i);
}

std::int32_t IncomingFields::strictInt32(std::size_t i) const
{
    return strictInt32(i, lowest<std::int32_t>, highest<std::int32_t>);
}
std::int32_t IncomingFields::strictInt32(std::size_t i, std::int32_t lo, std::int32_t hi) const
{
    return whole(i, strictValue(i), lo, hi);
}
std::int16_t IncomingFields::strictInt16(std::size_t i) const
{
    // Unlike strictInt32, the strict 16-bit and byte reads only check the type's whole range.
    return whole(i, strictValue(i), lowest<std::int16_t>, highest<std::int16_t>);
}
std::uint8_t IncomingFields::strictByte(std::size_t i) const
{
    return whole(i, strictValue(i), std::uint8_t{0}, std::uint8_t{255});
}
double IncomingFields::strictNumber(std::size_t i) const
{
    return strictValue(i);
}

std::vector<std::string> SplitFields(std::string_view message)
{
    std::vector<std::string> fields;
    // One field per separator plus the trailing piece: "ab", separator, "cd", separator gives
    // "ab", "cd" and an empty field; an empty message gives one empty field.
    fields.reserve(static_cast<std::size_t>(std::count(message.begin(), message.end(), FieldSeparatorByte)) + 1);
    std::size_t start = 0;
    for (std::size_t at; (at = message.find(FieldSeparatorByte, start)) != std::string_view::npos; start = at + 1)
        fields.emplace_back(message.substr(start, at - start));
    fields.emplace_back(message.substr(start));
    return fields;
}

} // namespace velmora
