#pragma once
// Game text is single-byte Windows-1252 held in std::string. These helpers convert it for widgets and
// give the ASCII-only case rules that identifiers and names follow.
//
// All 256 bytes map to Unicode and back: the five bytes cp1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 controls of the same value. A character cp1252 cannot hold becomes `replacement`
// in fromUnicode; canEncode tells beforehand.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

char16_t cp1252ToUnicode(unsigned char byte);
std::optional<unsigned char> unicodeToCp1252(char16_t ch);

QString toUnicode(std::string_view bytes);
std::string fromUnicode(const QString& text, char replacement = '?');
bool canEncode(const QString& text);

// ASCII case rules: only A-Z and a-z are folded; every other byte is kept.
char asciiLower(char c);
char asciiUpper(char c);
std::string asciiLower(std::string_view text);
std::string asciiUpper(std::string_view text);
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);
// <0, 0, >0 like strcmp, comparing bytes after ASCII folding (as unsigned).
int compareIgnoreAsciiCase(std::string_view a, std::string_view b);

// The code page's own case rule, as the system's upper-casing of text: ASCII letters, the accented
// letters à..þ (not ÷), and š, œ, ž, ÿ become their capitals; every other byte (ß, µ) is kept.
char cp1252Upper(char c);
std::string cp1252Upper(std::string_view text);

// The text without leading and trailing blanks (spaces only, as the system's trim).
std::string_view trimBlanks(std::string_view text);

} // namespace velmora::platform
