/*
 * Implements the block cipher and the scramble declared in the header. BlockEncryptHex and
 * BlockDecryptHex turn the text key into ten bytes, then run each six-character group or 16-digit
 * group through the 32 Skipjack rounds, built from the G permutation and its inverse. ScrambleText
 * and UnscrambleText get their random key through drawUniform, which uses the hook set by
 * SetScrambleDraw or else a shared std::mt19937; a state reset clears the hook. CipherKey caches
 * the settings file and its key per thread.
 */
#include "client/codec/modEncryption.h"

#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <optional>
#include <random>

namespace velmora {

namespace {

// Skipjack's published F-table.
constexpr std::array<std::uint8_t, 256> FTable = {
    0xA3, 0xD7, 0x09, 0x83, 0xF8, 0x48, 0xF6, 0xF4, 0xB3, 0x21, 0x15, 0x78, 0x99, 0xB1, 0xAF, 0xF9, //
    0xE7, 0x2D, 0x4D, 0x8A, 0xCE, 0x4C, 0xCA, 0x2E, 0x52, 0x95, 0xD9, 0x1E, 0x4E, 0x38, 0x44, 0x28, //
    0x0A, 0xDF, 0x02, 0xA0, 0x17, 0xF1, 0x60, 0x68, 0x12, 0xB7, 0x7A, 0xC3, 0xE9, 0xFA, 0x3D, 0x53, //
    0x96, 0x84, 0x6B, 0xBA, 0xF2, 0x63, 0x9A, 0x19, 0x7C, 0xAE, 0xE5, 0xF5, 0xF7, 0x16, 0x6A, 0xA2, //
    0x39, 0xB6, 0x7B, 0x0F, 0xC1, 0x93, 0x81, 0x1B, 0xEE, 0xB4, 0x1A, 0xEA, 0xD0, 0x91, 0x2F, 0xB8, //
    0x55, 0xB9, 0xDA, 0x85, 0x3F, 0x41, 0xBF, 0xE0, 0x5A, 0x58, 0x80, 0x5F, 0x66, 0x0B, 0xD8, 0x90, //
    0x35, 0xD5, 0xC0, 0xA7, 0x33, 0x06, 0x65, 0x69, 0x45, 0x00, 0x94, 0x56, 0x6D, 0x98, 0x9B, 0x76, //
    0x97, 0xFC, 0xB2, 0xC2, 0xB0, 0xFE, 0xDB, 0x20, 0xE1, 0xEB, 0xD6, 0xE4, 0xDD, 0x47, 0x4A, 0x1D, //
    0x42, 0xED, 0x9E, 0x6E, 0x49, 0x3C, 0xCD, 0x43, 0x27, 0xD2, 0x07, 0xD4, 0xDE, 0xC7, 0x67, 0x18, //
    0x89, 0xCB, 0x30, 0x1F, 0x8D, 0xC6, 0x8F, 0xAA, 0xC8, 0x74, 0xDC, 0xC9, 0x5D, 0x5C, 0x31, 0xA4, //
    0x70, 0x88, 0x61, 0x2C, 0x9F, 0x0D, 0x2B, 0x87, 0x50, 0x82, 0x54, 0x64, 0x26, 0x7D, 0x03, 0x40, //
    0x34, 0x4B, 0x1C, 0x73, 0xD1, 0xC4, 0xFD, 0x3B, 0xCC, 0xFB, 0x7F, 0xAB, 0xE6, 0x3E, 0x5B, 0xA5, //
    0xAD, 0x04, 0x23, 0x9C, 0x14, 0x51, 0x22, 0xF0, 0x29, 0x79, 0x71, 0x7E, 0xFF, 0x8C, 0x0E, 0xE2, //
    0x0C, 0xEF, 0xBC, 0x72, 0x75, 0x6F, 0x37, 0xA1, 0xEC, 0xD3, 0x8E, 0x62, 0x8B, 0x86, 0x10, 0xE8, //
    0x08, 0x77, 0x11, 0xBE, 0x92, 0x4F, 0x24, 0xC5, 0x32, 0x36, 0x9D, 0xCF, 0xF3, 0xA6, 0xBB, 0xAC, //
    0x5E, 0x6C, 0xA9, 0x13, 0x57, 0x25, 0xB5, 0xE3, 0xBD, 0xA8, 0x3A, 0x01, 0x05, 0x59, 0x2A, 0x46, //
};

constexpr char HexDigits[] = "0123456789ABCDEF";

// Value of a hex digit; anything else counts as 0 (the cipher reads its input leniently).
int lenientHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// Unlike lenientHexDigit, a non-hex character gives -1, so UnscrambleText can reject it.
int strictHexDigit(char c)
{
    const bool isHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    return isHex ? lenientHexDigit(c) : -1;
}

// Writes the low digits*4 bits of value, most significant digit first: value 0x1A with 4 digits
// gives "001A".
void appendHex(std::string& out, unsigned value, int digits)
{
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += HexDigits[(value >> shift) & 0xF];
}

// Key bytes used by G in round k (1-based), j = 0..3.
std::uint8_t roundKeyByte(const SkipjackKey& cv, int k, int j)
{
    // The ten key bytes are used four per round in a cycle: round 1 takes bytes 0-3, round 3 takes
    // bytes 8, 9, 0 and 1.
    return cv[(4 * (k - 1) + j) % 10];
}

std::uint16_t gPermute(const SkipjackKey& cv, int k, std::uint16_t word)
{
    const std::uint8_t g1 = word >> 8, g2 = word & 0xFF;
    const std::uint8_t g3 = FTable[g2 ^ roundKeyByte(cv, k, 0)] ^ g1;
    const std::uint8_t g4 = FTable[g3 ^ roundKeyByte(cv, k, 1)] ^ g2;
    const std::uint8_t g5 = FTable[g4 ^ roundKeyByte(cv, k, 2)] ^ g3;
    const std::uint8_t g6 = FTable[g5 ^ roundKeyByte(cv, k, 3)] ^ g4;
    // The result is the last two bytes of the four-step chain; gPermuteInverse runs the same chain
    // backwards from them.
    return static_cast<std::uint16_t>(g5 << 8 | g6);
}

std::uint16_t gPermuteInverse(const SkipjackKey& cv, int k, std::uint16_t word)
{
    const std::uint8_t g5 = word >> 8, g6 = word & 0xFF;
    const std::uint8_t g4 = FTable[g5 ^ roundKeyByte(cv, k, 3)] ^ g6;
    const std::uint8_t g3 = FTable[g4 ^ roundKeyByte(cv, k, 2)] ^ g5;
    const std::uint8_t g2 = FTable[g3 ^ roundKeyByte(cv, k, 1)] ^ g4;
    const std::uint8_t g1 = FTable[g2 ^ roundKeyByte(cv, k, 0)] ^ g3;
    return static_cast<std::uint16_t>(g1 << 8 | g2);
}

// Rounds 1-8 and 17-24 follow rule A, 9-16 and 25-32 rule B.
bool usesRuleA(int k)
{
    // Example: k = 9 gives (8 / 8) % 2 = 1, rule B; k = 17 gives 2 % 2 = 0, rule A.
    return ((k - 1) / 8) % 2 == 0;
}

std::string encryptSix(const SkipjackKey& cv, std::string_view six)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(six[i]); };
    // Six characters fill only the first three words; the fourth starts as 0 before encryption.
    SkipjackBlock w = {static_cast<std::uint16_t>(byte(0) << 8 | byte(1)),
                       static_cast<std::uint16_t>(byte(2) << 8 | byte(3)),
                       static_cast<std::uint16_t>(byte(4) << 8 | byte(5)), 0};
    SkipjackEncryptWords(cv, w);
    std::string out;
    for (std::uint16_t word : w)
        appendHex(out, word, 4);
    return out;
}

std::string decryptSixteen(const SkipjackKey& cv, std::string_view hex)
{
    SkipjackBlock w{};
    for (int i = 0; i < 4; ++i) {
        unsigned value = 0;
        for (int d = 0; d < 4; ++d)
            value = value << 4 | lenientHexDigit(hex[i * 4 + d]);
        w[i] = static_cast<std::uint16_t>(value);
    }
    SkipjackDecryptWords(cv, w);
    std::string out;
    for (std::uint16_t word : w) {
        for (char c : {static_cast<char>(word >> 8), static_cast<char>(word & 0xFF)}) {
            // A character of code 0 ends this block's output, and any characters after it in the
            // block are dropped.
            if (c == '\0')
                return out;
            out += c;
        }
    }
    return out;
}

std::mt19937& defaultGenerator()
{
    // Seeded once from random_device on first use, then shared by every draw made without a hook.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

ScrambleDraw& installedDraw()
{
    static ScrambleDraw draw;
    return draw;
}

// A hook installed by a higher layer or a test is gone at a fresh start.
VELMORA_STATE_RESET(modEncryptionDraw, platform::ResetStage::Values, [] {
    installedDraw() = {};
});

int drawUniform(int n)
{
    // A hook's result is reduced modulo n, so a test sequence may return values beyond n-1.
    if (const ScrambleDraw& draw = installedDraw())
        return draw(n) % n;
    return std::uniform_int_distribution<int>(0, n - 1)(defaultGenerator());
}

// Key character of position p (1-based) of the body: the key repeats every eight characters.
int keyCodeFor(const std::string& key, std::size_t p)
{
    // Position 9 uses key[0] again, as (9 - 1) % 8 = 0.
    return static_cast<unsigned char>(key[(p - 1) % 8]);
}

} // namespace

std::string CipherKey()
{
    // Every enciphered message needs the key, and finding the settings file by name costs folder reads
    // when it or its folder is missing: the file found is kept for the program folder, and the key is read
    // again only when that file changes on disk.
    struct Kept {
        std::string folder;
        std::filesystem::path file;
        platform::FileStamp stamp;
        std::string key;
    };
    // thread_local, so each thread keeps its own cached file and key without locking.
    thread_local std::optional<Kept> kept;
    const std::string folder = platform::programFolder().native();
    // The key is read again when the program folder differs, or when the file's stamp has changed
    // since the last read.
    if (!kept || kept->folder != folder)
        kept = Kept{folder, platform::programPath("data/client.ini"), {}, {}};
    else if (platform::fileStamp(kept->file) == kept->stamp && !kept->key.empty())
        return kept->key;
    kept->stamp = platform::fileStamp(kept->file);
    const std::string value = platform::Ini::getString(kept->file, "SECURITY", "CipherKey");
    // An empty or missing value falls back to DefaultCipherKey, so the kept key is never empty
    // after a read.
    kept->key = value.empty() ? std::string(DefaultCipherKey) : value;
    return kept->key;
}

SkipjackKey BlockKeyBytes(std::string_view key)
{
    SkipjackKey cv{};
    for (std::size_t j = 0; j < cv.size(); ++j) {
        // Piece j is the two characters at 2j and 2j+1, read right-aligned as hex.
        const std::size_t start = 2 * j;
        if (start >= key.size())
            break;
        const std::string_view piece = key.substr(start, 2);
        // Example: key "A1B" gives cv[0] = 0xA1 and cv[1] = 0x0B, and the rest stay 0; characters
        // past the twentieth are ignored.
        cv[j] =
            piece.size() == 2 ? lenientHexDigit(piece[0]) << 4 | lenientHexDigit(piece[1]) : lenientHexDigit(piece[0]);
    }
    return cv;
}

void SkipjackEncryptWords(const SkipjackKey& cv, SkipjackBlock& w)
{
    for (int k = 1; k <= 32; ++k) {
        const auto [w1, w2, w3, w4] = w;
        const std::uint16_t g = gPermute(cv, k, w1);
        // Rule A XORs the G output with w4 and the round counter into the new first word; rule B
        // moves w4 to the front and XORs w1, w2 and the counter into the third word.
        if (usesRuleA(k))
            w = {static_cast<std::uint16_t>(g ^ w4 ^ k), g, w2, w3};
        else
            w = {w4, g, static_cast<std::uint16_t>(w1 ^ w2 ^ k), w3};
    }
}

void SkipjackDecryptWords(const SkipjackKey& cv, SkipjackBlock& w)
{
    // Rounds run from 32 down to 1, each undoing the matching round of SkipjackEncryptWords with
    // the inverse permutation applied to w2.
    for (int k = 32; k >= 1; --k) {
        const auto [w1, w2, w3, w4] = w;
        const std::uint16_t g = gPermuteInverse(cv, k, w2);
        if (usesRuleA(k))
            w = {g, w3, w4, static_cast<std::uint16_t>(w1 ^ w2 ^ k)};
        else
            w = {g, static_cast<std::uint16_t>(g ^ w3 ^ k), w4, w1};
    }
}

std::string BlockEncryptHex(std::string_view text, std::string_view key)
{
    if (text.empty())
        return {};
    const SkipjackKey cv = BlockKeyBytes(key);
    std::string out;
    // The output has 16 hex digits per started group of six: 7 characters give 2 blocks, which is
    // 32 digits.
    out.reserve((text.size() + 5) / 6 * 16);
    for (std::size_t pos = 0; pos < text.size(); pos += 6) {
        std::string six(text.substr(pos, 6));
        // The last group is padded with blanks, so decrypting gives them back as trailing blanks.
        six.resize(6, ' ');
        out += encryptSix(cv, six);
    }
    return out;
}

std::string BlockDecryptHex(std::string_view hex, std::string_view key)
{
    const SkipjackKey cv = BlockKeyBytes(key);
    std::string out;
    for (std::size_t pos = 0; pos + 16 <= hex.size(); pos += 16)
        out += decryptSixteen(cv, hex.substr(pos, 16));
    return out;
}

std::uint32_t BitsToNumber(std::string_view bits)
{
    std::uint32_t value = 0;
    // Each character shifts the value left, so more than 32 characters push the first ones out.
    for (char c : bits)
        value = value << 1 | (c == '1' ? 1u : 0u);
    return value;
}

std::string NumberToBits(std::uint32_t number)
{
    std::string bits;
    // Example: 5 gives "101".
    for (; number != 0; number >>= 1)
        bits.insert(bits.begin(), (number & 1) ? '1' : '0');
    return bits;
}

void SetScrambleDraw(ScrambleDraw draw)
{
    installedDraw() = std::move(draw);
}

std::string ScrambleText(std::string& text)
{
    if (text.empty())
        return {};
    std::string key(8, '0');
    std::string placement(8, '0');
    for (int i = 0; i < 8; ++i) {
        key[i] = HexDigits[drawUniform(16)];
        // The key character and the placement bit are drawn in turn, eight times each, so a fixed
        // hook sequence decides both.
        placement[i] = drawUniform(2) == 1 ? '1' : '0';
    }

    std::string body;
    body.reserve(text.size() * 2);
    for (std::size_t p = 1; p <= text.size(); ++p) {
        const int a = static_cast<unsigned char>(text[p - 1]);
        const int c = keyCodeFor(key, p);
        int v;
        if (p % 2 == 1) {
            // Odd positions add the key code and even ones subtract it: 'A' (65) with key '3' (51)
            // gives 116, written "74", at position 1, and 14, written "0E", at position 2.
            v = a + c;
            if (v > 255)
                v -= 255; // the wrap is by 255: code 255 at an odd position comes back as 0
        } else {
            v = a - c;
            if (v < 0)
                v += 255;
        }
        appendHex(body, static_cast<unsigned>(v), 2);
    }

    std::string front, back;
    for (int i = 0; i < 8; ++i) {
        // Inserting at the front puts the key characters with bit 1 in reverse order, highest
        // position first, which the backward loop of UnscrambleText expects.
        if (placement[i] == '1')
            front.insert(front.begin(), key[i]);
        else
            back += key[i];
    }
    std::string out;
    // placement[0] becomes the mask's most significant bit: "10000001" gives 0x81, written "81".
    appendHex(out, BitsToNumber(placement), 2);
    out += front + body + back;
    text.clear();
    return out;
}

std::string UnscrambleText(std::string& text)
{
    if (text.empty())
        return {};
    if (text.size() < 10 || text.size() % 2 != 0)
        throw ScrambleFormatError("scrambled text has the wrong length");
    const int maskHigh = strictHexDigit(text[0]), maskLow = strictHexDigit(text[1]);
    if (maskHigh < 0 || maskLow < 0)
        throw ScrambleFormatError("scrambled text has no hexadecimal mask");
    std::string bits = NumberToBits(static_cast<std::uint32_t>(maskHigh << 4 | maskLow));
    // Pads the mask bits to eight so that bits[i] matches key position i.
    bits.insert(0, 8 - bits.size(), '0');

    std::string_view rest(text);
    rest.remove_prefix(2);
    std::string key(8, '0');
    // Going from position 7 down takes the bit-1 characters from the front in the order they were
    // inserted, and the others from the back. At least eight characters follow the mask, so the
    // takes never run out.
    for (int i = 7; i >= 0; --i) {
        if (bits[i] == '1') {
            key[i] = rest.front();
            rest.remove_prefix(1);
        } else {
            key[i] = rest.back();
            rest.remove_suffix(1);
        }
    }

    std::string out;
    out.reserve(rest.size() / 2);
    for (std::size_t p = 1; p * 2 <= rest.size(); ++p) {
        const int high = strictHexDigit(rest[2 * p - 2]), low = strictHexDigit(rest[2 * p - 1]);
        if (high < 0 || low < 0)
            throw ScrambleFormatError("scrambled text holds a pair that is not hexadecimal");
        const int v = high << 4 | low;
        const int c = keyCodeFor(key, p);
        int code;
        // Undoes the scramble's step: odd positions subtract the key code and even ones add it,
        // with the same wrap by 255.
        if (p % 2 == 1) {
            code = v - c;
            if (code < 0)
                code += 255;
        } else {
            code = v + c;
            if (code > 255)
                code -= 255;
        }
        out += static_cast<char>(code);
    }
    text.clear();
    return out;
}

} // namespace velmora
