/*
 * Tests the Ini reads and writes of sectioned key=value files inside a temporary program folder.
 * Reads look up sections and keys without regard to case, trim values, cut them at a buffer size
 * and parse leading integers. Writes change values in place, add keys and sections in order, keep
 * the lines they do not understand and the file's line ends, and refuse input that would change
 * the file's line structure. The cache is checked for outside changes, for paths that spell the
 * same file differently and for failed writes. Removing sections, owner-only access and batches
 * that delay writes until finish are covered as well.
 */
#include "platform/sys/Ini.h"

#include "platform/sys/Cp1252.h"
#include "tests/support/TempProgramFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <string_view>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using velmora::platform::FileAccess;
using velmora::platform::Ini;
using velmora::test::TempProgramFolder;

namespace {

// Making the data folder up front lets tests write data/test.ini directly; the nofolder cases show
// that writes never create a missing folder.
class IniTest : public ::testing::Test {
protected:
    IniTest() { fs::create_directories(home.file("data")); }

    TempProgramFolder home;
    fs::path file = home.file("data/test.ini");
    // Returns the file's raw bytes, or "<missing>" when there is no file, so tests compare line
    // ends and every byte exactly.
    std::string bytes() const { return home.read("data/test.ini").value_or("<missing>"); }
};

TEST_F(IniTest, ReadsFollowThePrivateProfileRules)
{
    // Name's value loses its trailing spaces and tab, the second Name line is ignored because the
    // first one counts, and the line without '=' is skipped.
    home.write("data/test.ini", "; a comment line\r\n"
                                "top=before any section\r\n"
                                "[General]\r\n"
                                "Name = Zo\xEB  \t\r\n"
                                "  KEY2=second\r\n"
                                "En[3,2]=1\r\n"
                                "pt_G_1-1=42\r\n"
                                "empty=\r\n"
                                "odd line without equals\r\n"
                                "Name=second Name is ignored\r\n"
                                "[ Other ]\n" // a bare LF ends a line too
                                "x=  12abc\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Each row gives the section, the key and the expected read, with "<def>" as the default.
    const Case cases[] = {
        {"GENERAL", "name", "Zo\xEB"}, // names without regard to case, value trimmed, cp1252 byte kept
        {"general", "key2", "second"},
        {"General", "en[3,2]", "1"}, // brackets and commas in keys
        {"General", "PT_g_1-1", "42"},
        {"General", "empty", ""}, // present but empty: not the default
        {"General", "missing", "<def>"},
        {"Nowhere", "Name", "<def>"},
        {"", "top", "<def>"}, // lines before the first section belong to none
        {"other", "X", "12abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ini::getString(file, c.section, c.key, "<def>"), c.expected) << c.section << "/" << c.key;

    EXPECT_EQ(Ini::getString(home.file("data/none.ini"), "General", "Name", "<def>"), "<def>");
    // With no default given, a missing file reads as an empty string.
    EXPECT_EQ(Ini::getString(home.file("nofolder/none.ini"), "General", "Name"), "");

    // A whole section at once reads what the key-by-key reads give.
    auto section = Ini::getSection(file, " general ");
    std::sort(section.begin(), section.end());
    EXPECT_EQ(section,
              (std::vector<std::pair<std::string, std::string>>{
                  {"empty", ""}, {"en[3,2]", "1"}, {"key2", "second"}, {"name", "Zo\xEB"}, {"pt_g_1-1", "42"}}));
    for (const auto& [key, value] : section)
        EXPECT_EQ(Ini::getString(file, "General", key), value) << key;
    EXPECT_TRUE(Ini::getSection(file, "Nowhere").empty());
    EXPECT_TRUE(Ini::getSection(home.file("data/none.ini"), "General").empty());
    // The third argument is the buffer size, and a size of n keeps n-1 bytes, so "12abc" comes
    // back as "12".
    EXPECT_EQ(Ini::getSection(file, "Other", 3), (std::vector<std::pair<std::string, std::string>>{{"x", "12"}}));
}

// The one-pass reader past the cache must read every section and key of a file as the cached reads do,
// damaged and repeated lines included.
TEST_F(IniTest, KeyLinesReadWhatTheCachedReadsGive)
{
    // Lines that cause trouble: a second NAME, a line without '=', an empty key, a lone CR inside
    // a line, text after a section's ']', a bare '[', a repeated section and a last line with no
    // line end.
    home.write("data/test.ini", "top=before any section\r\n"
                                "[General]\r\n"
                                " Name = Zo\xEB \t\r\n"
                                "NAME=the first counts\r\n"
                                "odd line\r\n"
                                "=no key\r\n"
                                "En[3,2]=1\n"
                                "lone\rcr=1\r\r\n"
                                "[ other ]x\r\n"
                                "Long=" + std::string(30, 'v') + "\r\n"
                                "[\r\n"
                                "empty=section\r\n"
                                "[GENERAL]\r\n"
                                "name=repeated section\r\n"
                                "late=1\r\n"
                                "[Empty]\r\n"
                                "last=no line end");
    const std::string text = bytes();
    // Each query runs at the default buffer size and again at 8, where Long's 30 bytes are cut to
    // seven, so both readers must cut values the same way.
    for (const std::size_t bufferSize : {Ini::defaultBufferSize, std::size_t{8}}) {
        for (const char* section : {"general", " GENERAL ", "Other", "", "empty", "top", "missing"}) {
            // Each key once, in lower case, with the value of its first line, as getSection gives them.
            std::vector<std::pair<std::string, std::string>> firsts;
            velmora::platform::IniKeyLines lines(text, bufferSize);
            // This loop filters by trimmed section name, with case ignored, and keeps the first
            // value of each lower-cased key, the same way getSection reports them.
            while (lines.next()) {
                if (!velmora::platform::equalsIgnoreAsciiCase(lines.section(), velmora::platform::trimBlanks(section)))
                    continue;
                const std::string name = velmora::platform::asciiLower(lines.name());
                if (std::none_of(firsts.begin(), firsts.end(), [&](const auto& kept) { return kept.first == name; }))
                    firsts.emplace_back(name, lines.value());
            }
            auto cached = Ini::getSection(file, section, bufferSize);
            std::sort(firsts.begin(), firsts.end());
            std::sort(cached.begin(), cached.end());
            EXPECT_EQ(firsts, cached) << '"' << section << "\" at " << bufferSize;
        }
    }
    // Sections are numbered as they come, a repeated one anew.
    velmora::platform::IniKeyLines lines(text);
    std::vector<std::size_t> numbers;
    while (lines.next())
        numbers.push_back(lines.sectionNumber());
    // No key line comes before the first section. The four key lines under [General] are 1, [
    // other ]x is 2, the bare [ is 3, the repeated [GENERAL] is 4 and [Empty] is 5.
    EXPECT_EQ(numbers, (std::vector<std::size_t>{1, 1, 1, 1, 2, 3, 4, 4, 5}));
    // An empty text gives no line at all.
    EXPECT_FALSE(velmora::platform::IniKeyLines("").next());
}

TEST_F(IniTest, DamagedLinesAreSkippedAndKept)
{
    // The length of 61 is given so that the two NUL bytes stay in the string. "[unclosed" still
    // names a section, "=no key" is skipped, "[]" opens the empty-named section, and the lone CR
    // stays inside the key.
    const std::string damaged("[unclosed\r\nk=v\r\n=no key\r\n\0\0=\x01\r\n[]\r\nempty=section\r\nlone\rcr=1\r\n", 61);
    home.write("data/test.ini", damaged);
    EXPECT_EQ(Ini::getString(file, "unclosed", "k"), "v");
    EXPECT_EQ(Ini::getString(file, "", "empty"), "section");
    EXPECT_EQ(Ini::getString(file, "", "lone\rcr"), "1");
    EXPECT_EQ(Ini::getString(file, "unclosed", std::string("\0\0", 2)), "\x01");
    ASSERT_TRUE(Ini::putString(file, "unclosed", "k", "w"));
    // The write changes only the three bytes of k=v; every damaged line is kept byte for byte.
    EXPECT_EQ(bytes(), std::string(damaged).replace(damaged.find("k=v"), 3, "k=w"));
}

TEST_F(IniTest, ValuesAreCutAtTheBufferSize)
{
    const std::string longValue(6000, 'v');
    ASSERT_TRUE(Ini::putString(file, "LOGIN", "Name", longValue));
    // The default buffer keeps 4999 bytes. A buffer of 6001 returns all 6000, 4 returns three
    // bytes and 0 returns none, and the default value is cut the same way, so "default" becomes
    // "def".
    EXPECT_EQ(Ini::getString(file, "LOGIN", "Name"), std::string(4999, 'v'));
    EXPECT_EQ(Ini::getString(file, "LOGIN", "Name", "", 6001), longValue);
    EXPECT_EQ(Ini::getString(file, "LOGIN", "Name", "", 4), "vvv");
    EXPECT_EQ(Ini::getString(file, "LOGIN", "Name", "", 0), "");
    EXPECT_EQ(Ini::getString(file, "LOGIN", "Missing", "default", 4), "def");
}

TEST_F(IniTest, IntegerReadsTakeTheLeadingNumber)
{
    home.write("data/test.ini", "[N]\r\na=12abc\r\nb=-7\r\nc=abc\r\nd=\r\ne=99999999999\r\nf=-99999999999\r\n"
                                "g=+5\r\nh= 0x10\r\ni=- 3\r\n");
    struct Case {
        const char* key;
        std::int32_t expected;
    };
    // The leading number is taken: 12abc gives 12, values past the int32 range clamp to its
    // limits, and +5 gives 5. For 0x10 only the 0 is read; text with no digits, an empty value, "-
    // 3" or a missing key give the default.
    const Case cases[] = {{"a", 12},        {"b", -7}, {"c", -1}, {"d", -1}, {"e", INT32_MAX},
                          {"f", INT32_MIN}, {"g", 5},  {"h", 0},  {"i", -1}, {"missing", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Ini::getInt(file, "N", c.key, -1), c.expected) << c.key;
}

TEST_F(IniTest, WritesReplaceInPlaceAndAppendKeysAndSectionsInOrder)
{
    ASSERT_TRUE(Ini::putString(file, "A", "x", "1")); // creates the file
    ASSERT_TRUE(Ini::putString(file, "B", "y", "2"));
    ASSERT_TRUE(Ini::putString(file, "A", "z", "3"));          // new key at the end of its section
    ASSERT_TRUE(Ini::putString(file, "a", "X", "4"));          // in place, keeping the key's spelling
    ASSERT_TRUE(Ini::putString(file, "b", "y", "  spaced  ")); // stored trimmed
    ASSERT_TRUE(Ini::putString(file, "C", "En[3,2]", ""));
    // The new file gets CRLF line ends, sections appear in the order they were first written, z
    // goes after x inside [A], and x keeps its first spelling.
    EXPECT_EQ(bytes(), "[A]\r\nx=4\r\nz=3\r\n[B]\r\ny=spaced\r\n[C]\r\nEn[3,2]=\r\n");
}

TEST_F(IniTest, WritesKeepLinesTheyDoNotUnderstandAndTheFilesLineEnds)
{
    home.write("data/test.ini", "; keep me\n[A]\nx=1\n; note\n\n[B]\ny=2\n");
    ASSERT_TRUE(Ini::putString(file, "A", "n", "new"));
    ASSERT_TRUE(Ini::putString(file, "B", "y", "3"));
    // The new key goes after the section's last non-blank line, so it lands below "; note" and
    // above the blank line; LF line ends and the comments are kept.
    EXPECT_EQ(bytes(), "; keep me\n[A]\nx=1\n; note\nn=new\n\n[B]\ny=3\n");
}

TEST_F(IniTest, ALineEndingInCrReadsTheSameAfterAWriteInAFileOfLfLineEnds)
{
    // CR CR LF: one CR is the line end, the other belongs to the line (an unclosed section name, a value).
    const std::string lines = "[A]\nx=1\r\r\n[open\r\r\ny=2\n";
    home.write("data/test.ini", lines);
    ASSERT_TRUE(Ini::putString(file, "A", "n", "new"));
    // Forgetting the entry makes the reads below parse the written bytes again instead of the
    // cache.
    Ini::forget(file);
    EXPECT_EQ(Ini::getString(file, "A", "x"), "1\r");
    EXPECT_EQ(Ini::getString(file, "open\r", "y"), "2");
    EXPECT_EQ(bytes(), "[A]\nx=1\r\r\nn=new\n[open\r\r\ny=2\n");
}

TEST_F(IniTest, UnsafeWritesAreRefusedAndChangeNothing)
{
    ASSERT_TRUE(Ini::putString(file, "S", "k", "v"));
    const std::string before = bytes();
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each case would break the one-line-per-entry form or read back differently: a line break
    // anywhere, '=' in a key, an empty or blank key, ']' in a section name, or a key that starts
    // with '[' after any blanks.
    const Case cases[] = {
        {"S", "k", "line\r\nk2=injected"},
        {"S", "k", "a\nb"},
        {"S", "k", "a\rb"},
        {"S\n[T]", "k", "v"},
        {"S", "k\nx", "v"},
        {"S", "a=b", "v"},
        {"S", "", "v"},
        {"S", "  ", "v"},
        {"S]x", "k", "v"},
        // Would read back as a section line, taking the keys written after it into that section.
        {"S", "[k", "v"},
        {"S", " \t[x]y", "v"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Ini::putString(file, c.section, c.key, c.value)) << c.section << "/" << c.key;
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(Ini::getString(file, "S", "k"), "v");

    // Writing to a missing folder fails and does not create the folder.
    EXPECT_FALSE(Ini::putString(home.file("nofolder/x.ini"), "S", "k", "v")); // the folder is not created
    EXPECT_FALSE(fs::exists(home.file("nofolder")));
}

TEST_F(IniTest, ManyKeysOfASectionAreWrittenInOneGoAsSingleWritesWould)
{
    home.write("data/test.ini", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    using Pairs = std::vector<std::pair<std::string_view, std::string_view>>;
    // In place keeping the key's spelling, new keys after the section's last line in order, values trimmed;
    // the pairs a single write would refuse are left out and make the answer false.
    EXPECT_FALSE(Ini::putStrings(file, "a", Pairs{{"X", " 3 "}, {"n", "new"}, {"bad", "a\nb"}, {"[k", "v"}, {"m", ""}}));
    EXPECT_EQ(bytes(), "[A]\r\nx=3\r\nn=new\r\nm=\r\n[B]\r\ny=2\r\n");

    ASSERT_TRUE(Ini::putStrings(file, "C", Pairs{{"En[0,0]", "1"}, {"Dr0[0,0]", "0"}}));
    EXPECT_EQ(bytes(), "[A]\r\nx=3\r\nn=new\r\nm=\r\n[B]\r\ny=2\r\n[C]\r\nEn[0,0]=1\r\nDr0[0,0]=0\r\n");

    const std::string before = bytes();
    EXPECT_FALSE(Ini::putStrings(file, "S]x", Pairs{{"k", "v"}})); // a refused section writes nothing
    EXPECT_FALSE(Ini::putStrings(home.file("nofolder/x.ini"), "S", Pairs{{"k", "v"}}));
    // An empty list succeeds without writing a section header.
    EXPECT_TRUE(Ini::putStrings(file, "D", Pairs{})); // nothing to write: no empty section either
    EXPECT_EQ(bytes(), before);
}

TEST_F(IniTest, EveryOtherByteIsKeptAsItIs)
{
    // The value holds every byte from 1 to 255 except CR and LF, wrapped in '<' and '>' so that
    // trimming cannot remove the blank bytes at the ends.
    std::string value = "<";
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            value += static_cast<char>(b);
    value += ">";
    ASSERT_TRUE(Ini::putString(file, "Bytes", "all", value));
    // Clearing the cache makes the read below parse the file on disk.
    Ini::clearCache();
    EXPECT_EQ(Ini::getString(file, "Bytes", "all"), value);
    EXPECT_NE(bytes().find(value), std::string::npos);
}

TEST_F(IniTest, ChangesMadeOutsideAreSeen)
{
    home.write("data/test.ini", "[S]\r\nk=old\r\n");
    EXPECT_EQ(Ini::getString(file, "S", "k"), "old");
    home.write("data/test.ini", "[S]\r\nk=changed outside\r\n");
    // A file changed by another writer is read again, not served from the cache.
    EXPECT_EQ(Ini::getString(file, "S", "k"), "changed outside");
    fs::remove(file);
    EXPECT_EQ(Ini::getString(file, "S", "k", "gone"), "gone");
    // A write after the file was deleted starts from nothing instead of reusing the cached
    // contents.
    ASSERT_TRUE(Ini::putString(file, "S", "other", "1")); // a deleted file starts afresh
    EXPECT_EQ(bytes(), "[S]\r\nother=1\r\n");
}

TEST_F(IniTest, PathsNamingTheSameFileShareOneEntry)
{
    ASSERT_TRUE(Ini::putString(file, "S", "k", "1"));
    fs::create_directory_symlink(home.file("data"), home.file("link"));
    // Backslashes with another case, dot segments and a folder symlink all lead to the same cache
    // entry and the same file on disk.
    const fs::path spellings[] = {
        home.path().native() + "\\DATA\\Test.INI", // backslashes and another case
        home.file("data/../data/./test.ini"),
        home.file("link/test.ini"),
    };
    for (const auto& other : spellings) {
        ASSERT_TRUE(Ini::putString(other, "S", "k", other.native()));
        EXPECT_EQ(Ini::getString(file, "S", "k"), other.native());
    }
    // No second file was made under another name.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.file("data")), fs::directory_iterator()), 1);
}

TEST_F(IniTest, AFailedWriteLeavesFileAndCacheAsTheyWere)
{
    ASSERT_TRUE(Ini::putString(file, "S", "k", "kept"));
    fs::remove(file);
    // A folder in the file's place makes the rename fail, so the read below shows the cache did
    // not keep "lost" either, and the single entry shows no temporary file was left.
    fs::create_directories(file / "blocker"); // a folder where the file should be: the rename fails
    EXPECT_FALSE(Ini::putString(file, "S", "k", "lost"));
    EXPECT_EQ(Ini::getString(file, "S", "k", "none"), "none");
    EXPECT_TRUE(fs::is_directory(file / "blocker"));
    EXPECT_EQ(std::distance(fs::directory_iterator(home.file("data")), fs::directory_iterator()), 1);
}

TEST_F(IniTest, OwnerOnlyFilesStaySoAcrossLaterWrites)
{
    // Owner-only access given on the first write is kept by a later write that does not ask for
    // it.
    ASSERT_TRUE(Ini::putString(file, "LOGIN", "Password", "&secret", FileAccess::OwnerOnly));
    ASSERT_TRUE(Ini::putString(file, "MOTD", "Motd", "hello"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(IniTest, SectionsCanBeTestedAndAddedEmpty)
{
    EXPECT_FALSE(Ini::hasSection(file, "Software\\vx1"));
    // Section names may contain backslashes, and adding one that already exists in another case
    // succeeds without writing a second header.
    ASSERT_TRUE(Ini::addSection(file, "Software\\vx1"));
    ASSERT_TRUE(Ini::addSection(file, "SOFTWARE\\VX1")); // already there
    EXPECT_TRUE(Ini::hasSection(file, "software\\Vx1"));
    EXPECT_EQ(bytes(), "[Software\\vx1]\r\n");
}

TEST_F(IniTest, RemovingASectionTakesEveryCopyOfItAndKeepsTheRest)
{
    // LF line ends, a repeated section, a note before any section and one inside the next section.
    home.write("data/test.ini", "; top\n[A]\nx=1\n[Gone]\ny=2\n; its note\n[B]\n; b note\nz=3\n[gone]\nw=4\n");
    // The name is trimmed and case is ignored. Each copy goes with its keys and notes up to the
    // next header, while "; b note" stays because it is inside [B].
    ASSERT_TRUE(Ini::removeSection(file, " GONE "));
    EXPECT_EQ(bytes(), "; top\n[A]\nx=1\n[B]\n; b note\nz=3\n");
    EXPECT_FALSE(Ini::hasSection(file, "gone"));
    EXPECT_EQ(Ini::getString(file, "gone", "w", "-"), "-");
    // After the removal, writes still find the right lines for [B] and [A].
    ASSERT_TRUE(Ini::putString(file, "B", "n", "new")); // the index still points at the right lines
    ASSERT_TRUE(Ini::putString(file, "A", "x", "5"));
    EXPECT_EQ(bytes(), "; top\n[A]\nx=5\n[B]\n; b note\nz=3\nn=new\n");

    const auto before = bytes();
    // A missing section or a missing file counts as success and creates nothing.
    EXPECT_TRUE(Ini::removeSection(file, "Never")); // nothing to remove: success, file untouched
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(Ini::removeSection(home.file("data/missing.ini"), "A"));
    EXPECT_FALSE(fs::exists(home.file("data/missing.ini")));
}

TEST_F(IniTest, ABatchWritesEachFileOnceAtItsEnd)
{
    const fs::path second = home.file("data/second.ini");
    {
        // While the batch is open, writes only change what reads see. A nested batch ending does
        // not write anything, and a write to a missing folder still fails right away.
        Ini::Batch batch;
        ASSERT_TRUE(Ini::putString(file, "A", "x", "1"));
        ASSERT_TRUE(Ini::putString(file, "B", "y", "2"));
        ASSERT_TRUE(Ini::putString(file, "A", "z", "3"));
        ASSERT_TRUE(Ini::putString(second, "S", "k", "v"));
        {
            Ini::Batch nested; // ends without writing: the outer batch is still running
        }
        EXPECT_EQ(Ini::getString(file, "A", "z"), "3"); // reads see the pending change
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(Ini::putString(home.file("nofolder/x.ini"), "S", "k", "v"));
        // Finishing the batch writes each changed file once, with every pending change in order.
        EXPECT_TRUE(batch.finish());
    }
    EXPECT_EQ(bytes(), "[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=2\r\n");
    EXPECT_EQ(home.read("data/second.ini"), "[S]\r\nk=v\r\n");
}

TEST_F(IniTest, AnOutsideChangeDuringABatchWinsOverPendingWrites)
{
    ASSERT_TRUE(Ini::putString(file, "Map", "old", "1"));
    Ini::Batch batch;
    ASSERT_TRUE(Ini::putString(file, "Map", "stale", "1"));
    // The file is removed by someone else while the batch is open.
    fs::remove(file); // deleted by someone else after the pending write
    ASSERT_TRUE(Ini::putString(file, "Map", "new", "2"));
    EXPECT_TRUE(batch.finish());
    // After the outside removal, the pending "stale" key is dropped along with "old", and only the
    // write made afterwards reaches the file.
    EXPECT_EQ(bytes(), "[Map]\r\nnew=2\r\n");
}

} // namespace
