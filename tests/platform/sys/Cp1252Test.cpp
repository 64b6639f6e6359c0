/*
 * Tests the conversion between the Windows-1252 code page and Unicode, and the byte-wise case
 * rules. Every one of the 256 bytes maps to one character and back, fromUnicode puts a replacement
 * byte for anything the page cannot hold, and the case functions fold ASCII letters only, except
 * cp1252Upper, which follows the code page.
 */
#include "platform/sys/Cp1252.h"

#include <gtest/gtest.h>

using namespace velmora::platform;

namespace {

TEST(Cp1252, AllBytesSurviveARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = toUnicode(all);
    // Exactly 256 characters shows that no byte was dropped or turned into two.
    ASSERT_EQ(text.size(), 256);
    EXPECT_TRUE(canEncode(text));
    EXPECT_EQ(fromUnicode(text), all);

    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    // Bytes the code page leaves undefined, such as 0x81 and 0x8D, map to the code point of the
    // same number, so they too survive the round trip.
    const Case cases[] = {{0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F},
                          {0x90, 0x0090}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9},
                          {0xFE, 0x00FE}, {0xED, 0x00ED}, {0x96, 0x2013}};
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUnicode(c.byte), c.unicode) << int(c.byte);
        EXPECT_EQ(unicodeToCp1252(c.unicode), c.byte) << int(c.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageAreReplaced)
{
    EXPECT_EQ(fromUnicode(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC")), "caf\xE9 \x80");
    EXPECT_EQ(fromUnicode(QString::fromUtf8("a\xE6\x97\xA5z")), "a?z");          // CJK
    // A character needing two UTF-16 units still yields one byte, here the given '_' in place of
    // the default '?'.
    EXPECT_EQ(fromUnicode(QString::fromUtf8("a\xF0\x9F\x98\x80z"), '_'), "a_z"); // one character, two units
    // U+0080 cannot be encoded because byte 0x80 already stands for U+20AC.
    EXPECT_FALSE(canEncode(QString(QChar(0x0080))));                             // a C1 control cp1252 does not keep
    EXPECT_FALSE(unicodeToCp1252(0x0100).has_value());
}

TEST(Cp1252, CaseRulesFoldOnlyAscii)
{
    EXPECT_TRUE(equalsIgnoreAsciiCase("Software\\VX1", "software\\vx1"));
    EXPECT_FALSE(equalsIgnoreAsciiCase("\xC9", "\xE9")); // É and é are different names
    EXPECT_FALSE(equalsIgnoreAsciiCase("ab", "abc"));
    EXPECT_EQ(asciiLower("MiXeD \xC9"), "mixed \xC9");
    EXPECT_EQ(asciiUpper("mixed \xE9"), "MIXED \xE9");
    EXPECT_LT(compareIgnoreAsciiCase("apple", "BANANA"), 0);
    // Compared as unsigned, 0xE9 is 233 and so greater than 'z'.
    EXPECT_GT(compareIgnoreAsciiCase("\xE9", "z"), 0); // bytes compare as unsigned
    EXPECT_EQ(compareIgnoreAsciiCase("ABC", "abc"), 0);
    // A shorter string that is a prefix of the other sorts first.
    EXPECT_LT(compareIgnoreAsciiCase("ab", "abc"), 0);
    // The code page's own upper case: accented letters and the four letters of the 0x80 row fold too.
    EXPECT_EQ(cp1252Upper("mixed \xE9\xE0\xFE\x9A\x9C\x9E\xFF"), "MIXED \xC9\xC0\xDE\x8A\x8C\x8E\x9F");
    EXPECT_EQ(cp1252Upper("\xF7\xDF\xB5\xC9 1"), "\xF7\xDF\xB5\xC9 1") << "÷, ß, µ and capitals stay";
    // Only spaces are trimmed, so the trailing space goes but the tab before it stays, and a
    // string of spaces alone becomes empty.
    EXPECT_EQ(trimBlanks("  a b \t "), "a b \t");
    EXPECT_EQ(trimBlanks("   "), "");
}

} // namespace
