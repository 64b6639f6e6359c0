// The chat output: which tabs a line of each channel reaches under the chat filter, which tabs are marked
// unread, which log gets it, the colours, broadcasts in two colours, masking, and the line cap.
#include "tests/client/chat/ChatFixture.h"

#include <algorithm>
#include <set>

namespace velmora::test {
namespace {

// A fixture over ChatTest plus seven tests that post chat lines and check where they end up. Each
// test posts through AddChatLine, AddBroadcastLine or the clear and emote calls, then reads the
// result back. It checks the tab contents and colours, the unread marks, the files under logs, or
// the text document of a tab. The three helpers turn tabs, unread marks and log files into sets,
// so a whole case can be compared in one expectation. Cases that share the fixture first clear the
// tabs, and the first test also clears the logs folder, so leftovers from the previous case cannot
// match.
class ChatOutputTest : public ChatTest {
protected:
    // Indexes of every tab whose line list is not empty; a set, so the comparison ignores the
    // order the tabs were filled in.
    std::set<int> tabsWithLines()
    {
        std::set<int> tabs;
        for (int t = 0; t < frmMainVelmora::kChatTabs; ++t) {
            if (!tab(t).empty())
                tabs.insert(t);
        }
        return tabs;
    }
    // Indexes of every tab flagged unread, gathered the same way over all kChatTabs tabs.
    std::set<int> unreadTabs()
    {
        std::set<int> tabs;
        for (int t = 0; t < frmMainVelmora::kChatTabs; ++t) {
            if (unread(t))
                tabs.insert(t);
        }
        return tabs;
    }
    // File names only, not paths, of what sits directly in logs/Mira. The exists check matters
    // because directory_iterator throws on a missing folder, and a case that logs nothing leaves
    // no folder at all.
    std::set<std::string> logFiles()
    {
        std::set<std::string> files;
        if (std::filesystem::exists(folder_.file("logs/Mira"))) {
            for (const auto& entry : std::filesystem::directory_iterator(folder_.file("logs/Mira")))
                files.insert(entry.path().filename().string());
        }
        return files;
    }
};

// Posts one yellow "hello" per case and checks which tabs get it, which are marked unread, that
// the selected tab's button keeps its picture, and which single log file receives it.
TEST_F(ChatOutputTest, EachChannelReachesItsTabsMarksThemUnreadAndLogsAsItShould)
{
    struct Case {
        int channel;
        int filterOff; // ChatFilter index switched off, -1 none
        int selected;  // selected tab
        // Every tab expected to hold exactly the one line; all other tabs must stay empty.
        std::set<int> tabs;
        // In every row this is the tabs set minus the selected tab. For example, channel -1 with
        // tab 6 selected leaves only tab 6 unmarked.
        std::set<int> unread;
        const char* log; // "" none
    };
    // The ten tabs, which is what channel -1 reaches.
    const std::set<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // How to read a row: {3, 1, 3, {1, 3}, {1}, "mapchat.txt"} means channel 3 with ChatFilter[1]
    // off and tab 3 selected. It reaches tabs 1 and 3 but not 0, marks only tab 1, and logs to
    // mapchat.txt. Channels 1 to 6 also reach tab 1. Channel 10 lands on tab 5, and values outside
    // 0..10 behave like channel 0.
    const Case cases[] = {
        {-1, -1, 0, all, {1, 2, 3, 4, 5, 6, 7, 8, 9}, ""},
        {-1, -1, 6, all, {0, 1, 2, 3, 4, 5, 7, 8, 9}, ""},
        {0, -1, 0, {0}, {}, ""},
        {1, -1, 0, {0, 1}, {1}, ""},
        {1, 0, 0, {0, 1}, {1}, ""}, // no filter for channel 1
        {2, -1, 0, {0, 1, 2}, {1, 2}, ""},
        {3, -1, 0, {0, 1, 3}, {1, 3}, "mapchat.txt"},
        {3, 1, 3, {1, 3}, {1}, "mapchat.txt"},
        {4, -1, 0, {0, 1, 4}, {1, 4}, "PM.txt"},
        {4, 2, 0, {1, 4}, {1, 4}, "PM.txt"},
        {5, -1, 1, {0, 1, 5}, {0, 5}, "guild.txt"},
        {6, -1, 0, {0, 1, 6}, {1, 6}, "admin.txt"},
        {7, -1, 7, {0, 7}, {0}, ""},
        {8, -1, 0, {0, 8}, {8}, ""},
        {9, 7, 0, {9}, {9}, ""},
        {10, -1, 5, {0, 5}, {0}, ""},
        {10, 8, 0, {5}, {5}, ""},
        // Beyond the tabs: like channel 0, never logged.
        {11, -1, 0, {0}, {}, ""},
        {32767, -1, 3, {0}, {0}, ""},
        {-2, -1, 0, {0}, {}, ""},
        {-32768, -1, 2, {0}, {0}, ""},
    };
    // The steps must run in this order: reset tabs and logs, set the filters, select the tab, then
    // post. Any leftover state would leak into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << ", filter off " << c.filterOff << ", selected "
                                        << c.selected);
        clearTabs();
        // remove_all on a missing folder does not throw, so the first case needs no existence
        // check.
        std::filesystem::remove_all(folder_.file("logs"));
        // Turns back on every filter that the previous case switched off, before this case
        // switches off its own.
        ChatFilter.fill(1);
        if (c.filterOff >= 0)
            ChatFilter[c.filterOff] = 0;
        // Selecting the tab before posting is what keeps it out of the unread set.
        game().imgMsgBar_Click(c.selected);

        // Colour 14 with rgb 0 uses the palette, which is why every tab line is compared against
        // yellow 255, 255, 0.
        AddChatLine("hello", 14, c.channel, 0);

        EXPECT_EQ(tabsWithLines(), c.tabs);
        for (int t : c.tabs)
            EXPECT_EQ(tab(t), (std::vector<BoxLine>{{"hello", QColor(255, 255, 0)}})) << "tab " << t;
        EXPECT_EQ(unreadTabs(), c.unread);
        // The selected tab's button must show its picMsgTab_3 picture after the post, whether or
        // not the line reached that tab.
        EXPECT_EQ(game().imgMsgBar[c.selected]->picture(), game().picMsgTab_3[c.selected]);
        // A row's log is "" when nothing may be written; only its first character is tested.
        if (*c.log == '\0') {
            EXPECT_TRUE(logFiles().empty());
        } else {
            EXPECT_EQ(logFiles(), std::set<std::string>{c.log});
            // The expected file holds one line: a bracketed date, the time, "> ", the text and
            // CRLF. Every log expectation in this file uses the same stamp.
            EXPECT_EQ(logFile(c.log), "[12/11/2026] 3:06:46 PM> hello\r\n");
        }
    }
}

// Before each case a line in colour 1 (navy, 0, 0, 128) is posted, so a case that keeps the
// current colour shows up as navy.
TEST_F(ChatOutputTest, ColourNumbersExplicitColoursAndKeepingTheCurrentColour)
{
    struct Case {
        int colour;
        std::int32_t rgb;
        QColor expected;
    };
    const QColor previous(0, 0, 128); // the line before each case, colour 1
    // 0 to 15 are palette numbers, for example 7 is 192, 192, 192. 16 to 18 have their own
    // colours, and 19, 20, -1 and 300 keep navy. A positive rgb overrides the number: 0xFF0000
    // becomes 0, 0, 255 and 255 becomes red, so the low byte is red. The negative -5 is ignored
    // and 14 gives yellow.
    const Case cases[] = {
        {0, 0, QColor(0, 0, 0)},
        {7, 0, QColor(192, 192, 192)},
        {15, 0, QColor(255, 255, 255)},
        {16, 0, QColor(226, 154, 65)},
        {17, 0, QColor(100, 165, 253)},
        {18, 0, QColor(96, 189, 119)},
        {19, 0, previous},
        {20, 0, previous},
        {-1, 0, previous},
        {300, 0, previous},
        {12, 0xFF0000, QColor(0, 0, 255)},
        {99, 255, QColor(255, 0, 0)},
        {4, 0x00FF00, QColor(0, 255, 0)},
        {14, -5, QColor(255, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colour " << c.colour << ", rgb " << c.rgb);
        clearTabs();
        AddChatLine("before", 1, 0, 0);
        AddChatLine("line", c.colour, 0, c.rgb);
        // Only the second line is checked; the "before" line exists to set the colour being kept.
        EXPECT_EQ(tab(0).back(), (BoxLine{"line", c.expected}));
    }
}

// A broadcast line carries two colours: the name plus ": " in the name colour, then the text in
// the text colour. Each colour becomes a separate fragment of the tab's last text block.
TEST_F(ChatOutputTest, BroadcastsShowTheNameAndTheTextInTheirOwnColours)
{
    // Splits the last block of tab t into fragments, each with its text and foreground colour.
    // Adjacent text with the same format forms one fragment, so a line in a single colour yields
    // one run.
    auto runsOfLastLine = [&](int t) {
        std::vector<BoxLine> runs;
        const QTextBlock block = game().txtChat[t]->document()->lastBlock();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.push_back(
                {platform::fromUnicode(it.fragment().text()), it.fragment().charFormat().foreground().color()});
        return runs;
    };
    // The expected colours: name colours 19 (pink) and 20 (purple), and text colours 14 (yellow)
    // and 2 (green).
    const QColor pink(204, 111, 190), purple(217, 0, 201), yellow(255, 255, 0), green(0, 128, 0);

    // With every filter on, the line reaches tabs 2, 1 and 0 and is logged to broadcast.txt as
    // "Bob: hello all". Tabs 2 and 1 are marked unread; tab 0 is not.
    AddBroadcastLine("Bob", "hello all", 19, 14);
    for (int t : {2, 1, 0})
        EXPECT_EQ(runsOfLastLine(t), (std::vector<BoxLine>{{"Bob: ", pink}, {"hello all", yellow}})) << t;
    EXPECT_EQ(unread(2), true);
    EXPECT_EQ(unread(1), true);
    EXPECT_EQ(unread(0), false);
    EXPECT_EQ(logFile("broadcast.txt"), "[12/11/2026] 3:06:46 PM> Bob: hello all\r\n");

    // Without the broadcast filter the "All" tab stays out; the log does not.
    clearTabs();
    // ChatFilter[0] is the filter that keeps broadcasts out of tab 0. In the channel table,
    // switching it off does not affect channel 1.
    ChatFilter[0] = 0;
    AddBroadcastLine("Ann", "hi", 20, 2);
    EXPECT_EQ(runsOfLastLine(2), (std::vector<BoxLine>{{"Ann: ", purple}, {"hi", green}}));
    EXPECT_TRUE(tab(0).empty());
    // One line, because clearTabs ran just before Ann's broadcast.
    EXPECT_EQ(tab(1).size(), 1u);

    // Orange and green are not name colours (the previous line's last colour stays), and a text colour
    // outside the palette keeps the name's colour: one run.
    AddBroadcastLine("Cy", "yo", 16, 99);
    // Name colour 16 is not applied, so "Cy: " keeps the green that ended Ann's line. Text colour
    // 99 is outside the palette, so the text keeps green too, and both merge into one fragment.
    EXPECT_EQ(runsOfLastLine(2), (std::vector<BoxLine>{{"Cy: yo", green}}));
    // Name colour 17 is a name colour (100, 165, 253), and text colour 15 gives white: two runs
    // again.
    AddBroadcastLine("Di", "ok", 17, 15);
    EXPECT_EQ(runsOfLastLine(2),
              (std::vector<BoxLine>{{"Di: ", QColor(100, 165, 253)}, {"ok", QColor(255, 255, 255)}}));
}

// With SwearFilter set, a match is masked with stars of the same length whatever its case ("SHIT"
// and "shit" both become "****"). The masked text is what the tab and the log both get. A
// broadcaster's name is left as typed, even when it contains a masked word.
TEST_F(ChatOutputTest, TheSwearFilterMasksWhatIsShownAndLoggedButNotTheBroadcastName)
{
    SwearFilter = 1;
    AddChatLine("You SHIT, shit happens", 15, 3, 0);
    EXPECT_EQ(tab(3).back().text, "You ****, **** happens");
    EXPECT_EQ(logFile("mapchat.txt"), "[12/11/2026] 3:06:46 PM> You ****, **** happens\r\n");
    AddBroadcastLine("Shithead", "shit", 15, 15);
    EXPECT_EQ(tab(2).back().text, "Shithead: ****");
    EXPECT_EQ(logFile("broadcast.txt"), "[12/11/2026] 3:06:46 PM> Shithead: ****\r\n");

    // With the filter off the same word is shown unchanged.
    SwearFilter = 0;
    AddChatLine("shit", 15, 3, 0);
    EXPECT_EQ(tab(3).back().text, "shit");
}

// The CR LF pair splits the tab entry into two white lines. The log keeps a single line, with the
// pair written as two blanks.
TEST_F(ChatOutputTest, ALineBreakInsideAChatLineShowsTwoLinesButLogsOne)
{
    AddChatLine("first\r\nsecond", 15, 4, 0);
    EXPECT_EQ(tab(4), (std::vector<BoxLine>{{"first", QColor(255, 255, 255)}, {"second", QColor(255, 255, 255)}}));
    EXPECT_EQ(logFile("PM.txt"), "[12/11/2026] 3:06:46 PM> first  second\r\n");
}

// A player name with parent-folder steps must still produce exactly one PM.txt. That file must sit
// at logs/<one folder>/PM.txt relative to the test folder, so the name cannot move the file
// outside logs.
TEST_F(ChatOutputTest, AHostileCharacterNameKeepsTheLogUnderLogs)
{
    AssignPlayerName(1, "../../Mira");
    AddChatLine("whisper", 15, 4, 0);
    std::vector<std::string> files;
    // The search starts one level above the test folder, so a file written outside it would be
    // found and would fail the checks below.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path().parent_path())) {
        if (entry.is_regular_file() && entry.path().filename() == "PM.txt")
            files.push_back(std::filesystem::relative(entry.path(), folder_.path()).generic_string());
    }
    ASSERT_EQ(files.size(), 1u);
    // rfind with position 0 only checks whether the path starts with "logs/".
    EXPECT_EQ(files[0].rfind("logs/", 0), 0u) << files[0];
    // Two slashes means exactly logs, one folder and the file, so no extra levels were created
    // from the name.
    EXPECT_EQ(std::count(files[0].begin(), files[0].end(), '/'), 2) << files[0];
}

TEST_F(ChatOutputTest, EachTabKeepsItsLastThousandLines)
{
    for (int i = 0; i < ChatTabLines + 5; ++i)
        AddChatLine("line " + std::to_string(i), 15, 7, 0);
    const QTextDocument* doc = game().txtChat[7]->document();
    EXPECT_EQ(doc->blockCount(), ChatTabLines);
    EXPECT_EQ(doc->firstBlock().text(), QStringLiteral("line 5"));
    EXPECT_EQ(doc->lastBlock().text(), QStringLiteral("line 1004"));
}

// A channel -1 line fills every tab, so the clear is checked on ten non-empty tabs. ShowEmoteList
// then prints nine purple lines on the action channel. They reach tab 7 and tab 0, but not tab 1,
// which channels 1 to 6 reach.
TEST_F(ChatOutputTest, ClearChatEmptiesEveryTabAndTheEmoteListGoesToTheActionChannel)
{
    AddChatLine("everywhere", 15, -1, 0);
    ClearChatTabs();
    for (int t = 0; t < frmMainVelmora::kChatTabs; ++t)
        EXPECT_TRUE(game().txtChat[t]->text().isEmpty()) << t;

    ShowEmoteList();
    std::vector<BoxLine> expected;
    for (const char* word : {"Emote list:", "omg", "no", "?", "heart", "idea", ":)", ":(", "cool"})
        expected.push_back({word, QColor(128, 0, 128)});
    EXPECT_EQ(tab(7), expected);
    EXPECT_EQ(tab(0), expected);
    EXPECT_TRUE(tab(1).empty());
}

} // namespace
} // namespace velmora::test
