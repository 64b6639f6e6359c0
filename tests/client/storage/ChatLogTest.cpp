// The chat log: exact lines under a fixed clock, the debug lines, and where files may be written.
#include "client/records/PlayerRecords.h"
#include "client/records/modChatLog.h"
#include "tests/support/TempProgramFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Fills only the calendar fields of a std::tm. tm_year counts from 1900 and tm_mon from 0, so
// 2026-12-11 becomes tm_year 126 and tm_mon 11, and every other field stays zero.
std::tm at(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// Each test runs in its own program folder with a fixed clock and an empty logs folder. TearDown
// returns the clock hook, the debug flag, the player table and MyIndex to their defaults.
class ChatLog : public ::testing::Test {
protected:
    test::TempProgramFolder home;

    void SetUp() override
    {
        SetChatLogClock([] { return at(2026, 12, 11, 3, 6, 46); });
        // The folder exists from the start, so an empty logs folder after a test shows that
        // nothing was written inside it.
        std::filesystem::create_directory(home.file("logs"));
    }
    void TearDown() override
    {
        SetChatLogClock({});
        ChatLogDebug = false;
        CreatePlayerTable(0, 0);
        MyIndex = 0;
    }
    static void becomePlayer(std::string_view name)
    {
        // A table of three players makes index 2 valid. Each log goes into a folder under logs
        // named after the player at MyIndex.
        ASSERT_TRUE(CreatePlayerTable(3, 10));
        MyIndex = 2;
        AssignPlayerName(2, name);
    }
    // Every file below the temporary root, relative to the program folder.
    std::vector<std::string> filesWritten() const
    {
        std::vector<std::string> files;
        // Walks the parent of the program folder, so a file written outside it is listed too, with
        // a path beginning "..".
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path().parent_path()))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), home.path()).generic_string());
        return files;
    }
};

TEST_F(ChatLog, LinesCarryDateAndTimeInOneFormatWhateverTheLocale)
{
    becomePlayer("Alice");
    WriteChatLog("hello", "PM.txt");
    WriteChatLog("Bob: hi all", "broadcast.txt");
    WriteChatLog("again", "PM.txt");
    // Lines are appended, each ending in CRLF and stamped "[date] time> ".
    EXPECT_EQ(home.read("logs/Alice/PM.txt"), "[12/11/2026] 3:06:46 AM> hello\r\n[12/11/2026] 3:06:46 AM> again\r\n");
    EXPECT_EQ(home.read("logs/Alice/broadcast.txt"), "[12/11/2026] 3:06:46 AM> Bob: hi all\r\n");

    struct Stamp {
        std::tm time;
        std::string date, clock;
    };
    // Hour 0 is shown as 12 AM, noon as 12 PM and 23 as 11 PM. Month, day and hour are not
    // zero-padded, while minutes and seconds are.
    for (const Stamp& s : {Stamp{at(2027, 1, 5, 0, 5, 9), "1/5/2027", "12:05:09 AM"},
                           Stamp{at(2027, 1, 5, 12, 0, 0), "1/5/2027", "12:00:00 PM"},
                           Stamp{at(2027, 10, 31, 23, 59, 59), "10/31/2027", "11:59:59 PM"}}) {
        EXPECT_EQ(ChatLogDate(s.time), s.date);
        EXPECT_EQ(ChatLogTime(s.time), s.clock);
    }
}

TEST_F(ChatLog, DebugCommandLineAddsATimeLineBeforeEachLine)
{
    // Blanks around the switch are allowed, but a longer word that starts with it is not the
    // switch.
    EXPECT_TRUE(IsDebugCommandLine("  -debug "));
    EXPECT_FALSE(IsDebugCommandLine("-debug2"));
    EXPECT_FALSE(IsDebugCommandLine(""));
    ChatLogDebug = IsDebugCommandLine(" -debug ");
    becomePlayer("Alice");
    WriteChatLog("hello", "mapchat.txt");
    // In debug mode, a "time: text" line comes before the dated line.
    EXPECT_EQ(home.read("logs/Alice/mapchat.txt"), "3:06:46 AM: hello\r\n[12/11/2026] 3:06:46 AM> hello\r\n");
}

TEST_F(ChatLog, ControlBytesBecomeBlanksSoOneChatLineIsOneLogLine)
{
    ChatLogDebug = true;
    becomePlayer("Alice");
    // CR, LF, DEL, tab and byte 1 each become a blank, while byte 0xE9 passes unchanged. The
    // forged stamp therefore stays inside the one logged line.
    WriteChatLog("hi\r\n[1/1/2020] 1:00:00 AM> forged\x7F\t\x01\xE9", "PM.txt");
    EXPECT_EQ(home.read("logs/Alice/PM.txt"), "3:06:46 AM: hi  [1/1/2020] 1:00:00 AM> forged   \xE9\r\n"
                                              "[12/11/2026] 3:06:46 AM> hi  [1/1/2020] 1:00:00 AM> forged   \xE9\r\n");
}

TEST_F(ChatLog, NothingIsWrittenBeforeTheCharacterIsKnown)
{
    WriteChatLog("too early", "PM.txt"); // no player table at all
    // A table with an empty name at MyIndex counts as an unknown character, just as no table does.
    becomePlayer("");
    WriteChatLog("too early", "PM.txt");
    EXPECT_TRUE(filesWritten().empty());
    EXPECT_TRUE(std::filesystem::is_empty(home.file("logs")));
}

TEST_F(ChatLog, FoldersAreFoundWithoutCaseAndMadeAgainWhenMissing)
{
    // An existing folder whose name differs only in case is reused rather than creating a second
    // one.
    std::filesystem::create_directories(home.file("logs/ALICE"));
    becomePlayer("Alice");
    WriteChatLog("one", "guild.txt");
    EXPECT_TRUE(home.read("logs/ALICE/guild.txt").has_value());

    // Once the whole tree is gone, the folder is made again using the name's own case.
    std::filesystem::remove_all(home.file("logs"));
    WriteChatLog("two", "guild.txt");
    EXPECT_EQ(home.read("logs/Alice/guild.txt"), "[12/11/2026] 3:06:46 AM> two\r\n");

    std::filesystem::remove(home.file("logs/Alice/guild.txt")); // the file alone, while the client writes it
    WriteChatLog("three", "guild.txt");
    EXPECT_EQ(home.read("logs/Alice/guild.txt"), "[12/11/2026] 3:06:46 AM> three\r\n");
}

TEST_F(ChatLog, AHostileNameStaysUnderLogs)
{
    for (const std::string name : {"../../evil", "..", "a/b\\c", "/etc"}) {
        becomePlayer(name);
        WriteChatLog("x", "admin.txt");
    }
    const std::vector<std::string> files = filesWritten();
    EXPECT_EQ(files.size(), 4u);
    for (const std::string& file : files) {
        // Each hostile name yields exactly one file of the form logs/<one folder>/admin.txt, so no
        // name can add or climb path levels.
        EXPECT_EQ(file.rfind("logs/", 0), 0u) << file;
        EXPECT_EQ(std::count(file.begin(), file.end(), '/'), 2) << file;
    }
}

} // namespace
