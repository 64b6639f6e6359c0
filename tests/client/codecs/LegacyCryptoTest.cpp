// The primitives behind the oldest saved-password form, against published vectors, and its prefix number.
#include "platform/crypto/LegacyCrypto.h"

#include "client/codec/LegacyPassword.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Renders bytes as uppercase hex, two digits per byte with the high nibble first, so byte 0x9F
// gives "9F" and an empty input gives "".
std::string hex(std::string_view bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(LegacyCrypto, Md5AndRc4MatchPublishedVectors)
{
    // md5 returns an array of bytes, so it is viewed as chars before it is turned into hex.
    const auto digest = platform::crypto::md5("abc");
    EXPECT_EQ(hex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size())),
              "900150983CD24FB0D6963F7D28E17F72");
    // rc4 output has the same length as its input, so the nine bytes of "Plaintext" give eighteen
    // digits.
    EXPECT_EQ(hex(platform::crypto::rc4("Key", "Plaintext")), "BBF316E8D940AF0AD3");
    EXPECT_EQ(hex(platform::crypto::rc4("Wiki", "pedia")), "1021BF0420");
    EXPECT_EQ(hex(platform::crypto::rc4("Secret", "Attack at dawn")), "459448701A190F4FA514250A38D4");
}

TEST(LegacyCrypto, BaseProviderKeyIsFortyBitsOfTheHashWithElevenZeroBytes)
{
    const std::string key = platform::crypto::baseProviderRc4Key("abc");
    // The first five bytes of md5("abc") are followed by eleven zero bytes, sixteen bytes in all.
    EXPECT_EQ(hex(key), "900150983C0000000000000000000000");
    // Sealing with plain rc4 and opening with baseProviderRc4Decrypt checks that both get the same
    // key from "abc".
    const std::string sealed = platform::crypto::rc4(key, "body");
    EXPECT_EQ(platform::crypto::baseProviderRc4Decrypt(sealed, "abc"), "body");
}

TEST(LegacyPassword, PrefixNumber)
{
    // Each expected value is the first eight digits minus 52479140, and characters after the
    // eighth do not change the result.
    const std::pair<std::string, std::optional<std::int32_t>> cases[] = {
        {"52479140", 0},
        {"52479141", 1},
        {"62479140xyz", 10000000},
        {"42479140", -10000000},
        {"5247914", std::nullopt},                          // too short
        {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", std::nullopt}, // beyond 32 bits
    };
    for (const auto& [prefix, number] : cases)
        EXPECT_EQ(LegacyPrefixNumber(prefix), number) << prefix;
    // A four-character value, shorter than the eight-character prefixes above, gives no result.
    EXPECT_FALSE(CspDecryptLegacy("1234", "k").has_value());
}

} // namespace
