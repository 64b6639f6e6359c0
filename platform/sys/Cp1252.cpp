/*
 * Maps single bytes of code page 1252 to UTF-16 and back: bytes outside 0x80..0x9F keep their
 * number, and a 32-entry table covers that range. Text conversion, ASCII and code-page case
 * folding, case-blind comparison and blank trimming are built on those byte rules.
 */
#include "platform/sys/Cp1252.h"

#include <algorithm>

namespace velmora::platform {
namespace {

// Unicode of the bytes 0x80..0x9F; the five bytes cp1252 leaves undefined map to the C1 control of the
// same value, so every byte survives a round trip.
constexpr char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t cp1252ToUnicode(unsigned char byte)
{
    // Apart from 0x80..0x9F, the byte and the code unit are the same number: 0xE9 gives U+00E9.
    return byte >= 0x80 && byte <= 0x9F ? high[byte - 0x80] : char16_t(byte);
}

std::optional<unsigned char> unicodeToCp1252(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<unsigned char>(ch);
    // Any other code unit is searched for in the table, and its index gives the byte, so index 0
    // maps back to 0x80 and index 31 to 0x9F. A unit found in neither place, such as a lone
    // surrogate, gives nothing.
    const auto* it = std::find(std::begin(high), std::end(high), ch);
    if (it == std::end(high))
        return std::nullopt;
    return static_cast<unsigned char>(0x80 + (it - std::begin(high)));
}

QString toUnicode(std::string_view bytes)
{
    // Each byte maps to exactly one UTF-16 unit, so the length is known before the loop.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out[i] = QChar(cp1252ToUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

std::string fromUnicode(const QString& text, char replacement)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A lone surrogate is not in the table either, so it also becomes the replacement, one per
        // unit.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes += replacement; // one character outside the BMP, one replacement
            ++i;
            continue;
        }
        const auto byte = unicodeToCp1252(ch.unicode());
        bytes += byte ? static_cast<char>(*byte) : replacement;
    }
    return bytes;
}

bool canEncode(const QString& text)
{
    // Each UTF-16 unit is checked alone, so any character outside the BMP makes this false.
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return unicodeToCp1252(ch.unicode()).has_value(); });
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string asciiLower(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = asciiLower(c);
    return s;
}

std::string asciiUpper(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = asciiUpper(c);
    return s;
}

char cp1252Upper(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // In this range lower-case letters sit 0x20 above their capitals: 0xE9 becomes 0xC9. 0xF7 is
    // excluded, and 0xFF is handled below because its capital lies at 0x9F.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<char>(b - 0x20);
    switch (b) {
    case 0x9A: // š
    case 0x9C: // œ
    case 0x9E: // ž
        // These three sit 0x10 above their capitals: 0x9A becomes 0x8A.
        return static_cast<char>(b - 0x10);
    case 0xFF: // ÿ
        return static_cast<char>(0x9F);
    default:
        return c;
    }
}

std::string cp1252Upper(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = cp1252Upper(c);
    return s;
}

int compareIgnoreAsciiCase(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(asciiLower(a[i]));
        const auto y = static_cast<unsigned char>(asciiLower(b[i]));
        // Bytes are compared as unsigned, so bytes from 0x80 up sort after all ASCII.
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter one sorts first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareIgnoreAsciiCase(a, b) == 0;
}

std::string_view trimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // Once some non-blank exists, find_last_not_of cannot fail and the length is at least 1. Tabs
    // are not trimmed.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace velmora::platform
