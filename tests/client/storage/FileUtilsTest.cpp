// File utilities: the byte sum the version check reports, grouping, the file test, web pages and the
// capture-the-flag message.
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modFileUtils.h"
#include "platform/sys/Shell.h"
#include "tests/support/TempProgramFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

TEST(FileUtils, ChecksumIsTheSignedWrappingByteSum)
{
    test::TempProgramFolder home;
    home.write("abc.bin", "abc");
    home.write("empty.bin", "");
    // 8,421,504 × 255 = 2,147,483,520, which is just below the signed 32-bit maximum of
    // 2,147,483,647.
    home.write("limit.bin", std::string(8421504, '\xFF'));       // the largest sum that does not wrap
    // 9,437,184 × 255 = 2,406,481,920, and subtracting 2^32 leaves −1,888,485,376. Each 0xFF byte
    // therefore counts as 255, and the total wraps as a signed 32-bit number.
    home.write("big.bin", std::string(9 * 1024 * 1024, '\xFF')); // 2,406,481,920 wraps below zero
    // 97 + 98 + 99 = 294. An empty file gives an empty text, not "0".
    EXPECT_EQ(GetFileChecksum(home.file("abc.bin").string()), "294");
    EXPECT_EQ(GetFileChecksum(home.file("empty.bin").string()), "");
    EXPECT_EQ(GetFileChecksum(home.file("missing.bin").string()), "");
    EXPECT_EQ(GetFileChecksum(home.path().string()), ""); // a folder cannot be read
    EXPECT_EQ(GetFileChecksum(home.file("limit.bin").string()), "2147483520");
    EXPECT_EQ(GetFileChecksum(home.file("big.bin").string()), "-1888485376");
}

TEST(FileUtils, FormatThousandsAndPredicates)
{
    // Any characters are grouped in threes from the right, so a minus sign counts as a digit:
    // "-123456" becomes "-,123,456".
    const std::pair<std::string, std::string> groups[] = {
        {"", ""},
        {"7", "7"},
        {"123", "123"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
        {"-123456", "-,123,456"},
        {"abcd", "a,bcd"},
    };
    for (const auto& [in, out] : groups)
        EXPECT_EQ(FormatThousands(in), out) << in;

    // IsVowel accepts exactly one letter a, e, i, o or u in either case. "y", two letters and an
    // empty text are all rejected.
    for (const char* vowel : {"a", "E", "i", "O", "u"})
        EXPECT_TRUE(IsVowel(vowel)) << vowel;
    for (const char* other : {"y", "ae", "", "b"})
        EXPECT_FALSE(IsVowel(other)) << other;
    EXPECT_TRUE(ByteToBool(7));
    EXPECT_FALSE(ByteToBool(0));
}

TEST(FileUtils, ProgramFileExistsOnlyForFiles)
{
    test::TempProgramFolder home;
    std::filesystem::create_directories(home.file("maps"));
    home.write("data/velmoradata.1", "x");
    // Folders don't count as files. Backslashes and letter case in the name are ignored, and the
    // lookup never creates the file it asks about.
    EXPECT_FALSE(ProgramFileExists("maps"));
    EXPECT_TRUE(ProgramFileExists("data\\velmoradata.1"));
    EXPECT_TRUE(ProgramFileExists("Data/VelmoraData.1"));
    EXPECT_FALSE(ProgramFileExists("data\\velmoradata.2"));
    EXPECT_FALSE(std::filesystem::exists(home.file("data/velmoradata.2")));
}

TEST(FileUtils, OpenWebPageStartsTheBrowserOnlyForWebAddresses)
{
    std::vector<std::vector<std::string>> started;
    // Records argv in place of starting a process and reports a start. Only the https address
    // reaches it; the file address, the text holding a semicolon and blanks, and the drive path do
    // not.
    platform::setSpawnFunction([&](const std::string&, const std::vector<std::string>& argv, const auto&) {
        started.push_back(argv);
        return std::optional<int>(1);
    });
    OpenWebPage("https://example.org/news?a=1&b=2");
    OpenWebPage("file:///etc/passwd");
    OpenWebPage("http://x; rm -rf ~");
    OpenWebPage("C:\\setup.exe");
    platform::setSpawnFunction({});
    ASSERT_EQ(started.size(), 1u);
    // The address is passed through unchanged as the last argument, including its ? and &.
    EXPECT_EQ(started[0].back(), "https://example.org/news?a=1&b=2");
}

class FlagTaken : public ::testing::Test {
protected:
    // Five players and a cleared map extra record, so only the valid message below can mark
    // anything.
    void SetUp() override
    {
        ASSERT_TRUE(CreatePlayerTable(5, 10));
        CurrentMapExtra = MapExtraRecord{};
    }
    void TearDown() override { CreatePlayerTable(0, 0); }
};

TEST_F(FlagTaken, MarksTileAndCarrierOnlyForValidMessages)
{
    // Fields after the id are: "0" for a taken report, player 3, column 15 and row 11. Column 15
    // is inside the map, whereas 16 is rejected below.
    HandleFlagTaken({"5c", "0", "3", "15", "11", ""});
    EXPECT_EQ(CurrentMapExtra.FlagTaken(15, 11), 1);
    EXPECT_EQ(Players[3].CarriesFlag, 1);

    const std::vector<std::vector<std::string>> ignored = {
        {"5c", "1", "4", "2", "2", ""},           // not a "taken" report
        {"5c", "0", "6", "2", "2", ""},           // player beyond the table
        {"5c", "0", "0", "2", "2", ""},           // player 0
        {"5c", "0", "4", "16", "2", ""},          // column outside the map
        {"5c", "0", "4", "2", "-1", ""},          // row outside the map
        {"5c", "0", "4", "2"},                    // row missing
        {"5c", "0", "4", "99999999999", "2", ""}, // beyond 32 bits
        {"5c", "0", "4", "2x", "2", ""},          // not a number
        {"5c", "0", "4", "", "2", ""},            // empty
        {"5c"},
    };
    for (const auto& message : ignored)
        HandleFlagTaken(message);
    // Every message in the list named player 4 and tile (2, 2), so untouched values show that none
    // of them was acted on.
    EXPECT_EQ(Players[4].CarriesFlag, 0);
    EXPECT_EQ(CurrentMapExtra.FlagTaken(2, 2), 0);
}

} // namespace
