#pragma once
// The client's two text ciphers.
//
// Block cipher: Skipjack (64-bit blocks, 80-bit key, 32 rounds) over text. A text key gives the ten key
// bytes (two characters per byte, read as hexadecimal, anything else counting as 0); text is packed six
// characters to a block (the last block padded with blanks) and written as 16 upper-case hex digits per
// block. The server, the saved login and the graphics packs all depend on this exact form.
//
// Scramble: hides a short text behind a fresh random eight-character key carried in its own output
// (the action token and the record caches).
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// The block cipher's text key: [SECURITY] CipherKey of data/client.ini, "k7wq2m9rxb4" when the file,
// the key or its value is missing. The server and existing files expect the default. The file is looked
// up once per program folder and read again only when it changes.
inline constexpr std::string_view DefaultCipherKey = "k7wq2m9rxb4";
std::string CipherKey();

// Hex digits for every started group of six characters; "" for "". Only the low 8 bits of a character
// count (game text is single-byte).
std::string BlockEncryptHex(std::string_view text, std::string_view key);
// Reads 16 characters at a time (a shorter remainder is ignored); each block gives up to eight
// characters, cut at its first character of code 0. Non-hex characters count as the digit 0. Never fails.
std::string BlockDecryptHex(std::string_view hex, std::string_view key);

// The bare block function, for the published test vectors: ten key bytes, four 16-bit words in place.
using SkipjackKey = std::array<std::uint8_t, 10>;
using SkipjackBlock = std::array<std::uint16_t, 4>;
SkipjackKey BlockKeyBytes(std::string_view key);
void SkipjackEncryptWords(const SkipjackKey& cv, SkipjackBlock& w);
void SkipjackDecryptWords(const SkipjackKey& cv, SkipjackBlock& w);

// Scrambles `text` and empties it. Result: two hex digits of placement mask, the key characters whose
// mask bit is 1 (highest key position first), two hex digits per character, then the other key
// characters (lowest position first): 10 + 2n characters; "" for "".
std::string ScrambleText(std::string& text);
// Reverses ScrambleText and empties `text`. A value that cannot be a scramble (shorter than ten
// characters, a body of odd length, a mask or body pair that is not hexadecimal) throws
// ScrambleFormatError; `text` is then left as it was.
std::string UnscrambleText(std::string& text);

struct ScrambleFormatError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// "0"/"1" text, most significant bit first; any character but "1" counts as 0.
std::uint32_t BitsToNumber(std::string_view bits);
// Binary digits without leading zeros; "" for 0.
std::string NumberToBits(std::uint32_t number);

// The scramble's random source: called with n, returns a value drawn uniformly from 0..n-1. Draws
// alternate key character (n = 16) and placement bit (n = 2), eight times. Tests install a fixed
// sequence; an empty function restores the default generator.
using ScrambleDraw = std::function<int(int n)>;
void SetScrambleDraw(ScrambleDraw draw);

} // namespace velmora
