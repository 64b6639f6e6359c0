#pragma once
// Small services many windows and modules share: the program-folder file test, opening web pages,
// the byte sum the version check reports, grouping digits, the pointer position in twips, two
// predicates and the capture-the-flag "flag taken" message.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// True only for a regular file at the program folder and `relativePath` ("\" or "/"); folders count
// as missing. Creates nothing.
bool ProgramFileExists(std::string_view relativePath);

// Opens an http:// or https:// address in the desktop's browser; anything else is ignored, as is
// a failure to open.
void OpenWebPage(std::string_view target);

// The sum of all bytes of the file as decimal text, "" when it cannot be read or is empty. The sum is
// a signed 32-bit value that wraps around (two's complement) for files over 8,421,504 bytes, the value
// the server computes the same way.
std::string GetFileChecksum(std::string_view path);

// "," between groups of three characters from the right ("1234567" -> "1,234,567"); characters are
// not inspected, so a sign counts as one.
std::string FormatThousands(std::string_view value);

// The mouse pointer's position on the screen in twips.
void GetCursorPosTwips(float& x, float& y);

// True for "a", "e", "i", "o", "u" in either case (one character only).
bool IsVowel(std::string_view letter);
bool ByteToBool(unsigned char b);

// The server's "5c" message (field 0 the identifier): when field 1 is "0", player field 2 carries the
// flag from tile (field 3, field 4) of the current map. The three numbers must be whole numbers as text; a
// message whose player number, column or row is not, or lies outside its table, changes nothing.
void HandleFlagTaken(const std::vector<std::string>& fields);

} // namespace velmora
