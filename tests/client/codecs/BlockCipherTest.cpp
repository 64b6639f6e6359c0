// The block cipher: the standard's test vector for the bare block function, then the text form around it.
#include "client/codec/modEncryption.h"

#include <cctype>
#include <cstdio>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

const std::string Key(DefaultCipherKey);

TEST(BlockCipher, BlockFunctionReproducesPublishedTestVector)
{
    const SkipjackKey cv = {0x00, 0x99, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11};
    SkipjackBlock w = {0x3322, 0x1100, 0xDDCC, 0xBBAA};
    SkipjackEncryptWords(cv, w);
    EXPECT_EQ(w, (SkipjackBlock{0x2587, 0xCAE2, 0x7A12, 0xD300}));
    SkipjackDecryptWords(cv, w);
    EXPECT_EQ(w, (SkipjackBlock{0x3322, 0x1100, 0xDDCC, 0xBBAA}));
}

TEST(BlockCipher, TextKeyBecomesKeyBytesTwoCharactersEach)
{
    struct Case {
        std::string key;
        SkipjackKey bytes;
    };
    const Case cases[] = {
        // non-hex characters count as 0; "k7" -> 0x07, "wq" -> 0x00, "2m" -> 0x20 ...; a lone last character
        // is the low nibble.
        {"k7wq2m9rxb4", {0x07, 0x00, 0x20, 0x90, 0x0B, 0x04, 0, 0, 0, 0}},
        {"", {}},
        {"a", {0x0A}},
        {"0099887766554433221100ff", {0x00, 0x99, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}},
        {"aBcD", {0xAB, 0xCD}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockKeyBytes(c.key), c.bytes) << c.key;
}

TEST(BlockCipher, TextFormPacksSixCharactersPerBlockAndPadsWithBlanks)
{
    EXPECT_EQ(BlockEncryptHex("", Key), "");
    const std::string six = BlockEncryptHex("abcdef", Key);
    EXPECT_EQ(six.size(), 16u);
    EXPECT_EQ(six.find_first_not_of("0123456789ABCDEF"), std::string::npos);

    // Seven characters: the second block is the seventh character and five blanks.
    const std::string seven = BlockEncryptHex("abcdefg", Key);
    ASSERT_EQ(seven.size(), 32u);
    EXPECT_EQ(seven.substr(0, 16), six);
    EXPECT_EQ(seven.substr(16), BlockEncryptHex("g     ", Key));

    // The block is the bare function over the packed bytes with a zero fourth word.
    SkipjackBlock w = {0x6162, 0x6364, 0x6566, 0};
    SkipjackEncryptWords(BlockKeyBytes(Key), w);
    char expected[17];
    std::snprintf(expected, sizeof expected, "%04X%04X%04X%04X", w[0], w[1], w[2], w[3]);
    EXPECT_EQ(six, expected);
}

TEST(BlockCipher, DecryptionReadsLenientlyAndCutsAtCodeZero)
{
    const std::string hex = BlockEncryptHex("secret1", Key);
    EXPECT_EQ(BlockDecryptHex(hex, Key), "secret1     ");
    std::string lower = hex;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(BlockDecryptHex(lower, Key), "secret1     ");

    EXPECT_EQ(BlockDecryptHex("", Key), "");
    EXPECT_EQ(BlockDecryptHex(hex.substr(0, 15), Key), "");
    EXPECT_EQ(BlockDecryptHex(hex + "ABC", Key), "secret1     "); // a short remainder is ignored

    // A code 0 ends its block's text only; the next block is still read.
    const std::string withZero = BlockEncryptHex(std::string("ab\0cdeXYZ", 9), Key);
    EXPECT_EQ(BlockDecryptHex(withZero, Key), "abXYZ   ");

    // Non-hex characters read as "0": "G" and "0" decipher alike.
    std::string bad = hex.substr(0, 16);
    bad[3] = '0';
    std::string worse = bad;
    worse[3] = 'G';
    EXPECT_EQ(BlockDecryptHex(bad, Key), BlockDecryptHex(worse, Key));
}

TEST(BlockCipher, KeysThatReadAlikeEncipherAlike)
{
    const std::string text = "hello world";
    EXPECT_EQ(BlockEncryptHex(text, "k7wq2m9rxb4"), BlockEncryptHex(text, "z7xx2n9zzb4"));
    EXPECT_EQ(BlockEncryptHex(text, "0123456789abcdef0123"), BlockEncryptHex(text, "0123456789abcdef0123456"));
    EXPECT_NE(BlockEncryptHex(text, "k7wq2m9rxb4"), BlockEncryptHex(text, "k8wq2m9rxb4"));
}

TEST(BlockCipher, EveryByteValueRoundTripsExceptZero)
{
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    std::string back = BlockDecryptHex(BlockEncryptHex(all, Key), Key);
    EXPECT_EQ(back.substr(0, all.size()), all);
    EXPECT_EQ(back.size() % 6, 0u);
}

} // namespace
