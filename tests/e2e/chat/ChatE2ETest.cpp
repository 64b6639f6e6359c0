// The chat in the real program: keys typed into the game window reach the server as exact requests, and the
// server's chat lines land in the right tabs with their colours and unread marks. ChatE2ETest's program is
// connected but not in a game session (neither the chat line nor these lines need one); ChatSessionE2ETest's
// character is in the game, picked from the account's list (its options load), with record caches that name an
// NPC and a shop, and a name holding "../": its log goes to its own folder below "logs", one line per chat line.
#include "client/records/ContentRecords.h"
#include "client/records/RecordCaches.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

// A client in a program folder that knows the fake server; the chat tabs as the remote control reads them.
class ChatWindowTest : public ::testing::Test {
protected:
    ChatWindowTest() { folder_.write("data/client.ini", loopbackServerSettings(server_.port())); }

    // The paragraphs of chat tab t after the empty first one, each as its coloured runs.
    std::vector<std::string> tab(int t)
    {
        const std::string answer = client_.command("lines frmMainVelmora.txtChat#" + std::to_string(t));
        EXPECT_EQ(answer.rfind("lines ", 0), 0u) << answer;
        std::vector<std::string> lines;
        for (const QString& line : QString::fromStdString(answer.substr(6)).split(QLatin1Char('\t')))
            lines.push_back(line.toStdString());
        if (!lines.empty())
            lines.erase(lines.begin());
        return lines;
    }
    // Waits until the last line of tab t is `line`.
    bool lastLineIs(int t, const std::string& line)
    {
        return pumpUntil([&] {
            const auto lines = tab(t);
            return !lines.empty() && lines.back() == line;
        });
    }
    std::string tabState(int t) { return client_.command("tab " + std::to_string(t)); }

    TempProgramFolder folder_;
    FakeServer server_;
    ClientProcess client_{folder_.path()};
};

class ChatE2ETest : public ChatWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(client_.command("connect"), "connect 1");
        ASSERT_TRUE(server_.waitForClient());
    }

    void type(const std::string& text) { EXPECT_EQ(client_.command("type frmMainVelmora.picScreen " + text), "typed"); }
    // Enter, after the chat line's half-second lock has passed.
    void enter()
    {
        pumpUntil([] { return false; }, 550);
        EXPECT_EQ(client_.command("key frmMainVelmora.picScreen Return"), "pressed");
    }
    // Enter for a command that shows a message box: pressed from the program's event loop.
    void enterExpectingBox()
    {
        pumpUntil([] { return false; }, 550);
        EXPECT_EQ(client_.command("later key frmMainVelmora.picScreen Return"), "later");
    }
    void answerBox(const std::string& text, const std::string& answer)
    {
        EXPECT_TRUE(client_.waitForBox(text)) << text;
        EXPECT_EQ(client_.command("answer " + answer), "answered");
    }
};

TEST_F(ChatE2ETest, TypedLinesReachTheServerAndServerLinesLandInTheirTabs)
{
    // Map chat, collapsed; a private message and the reply form "/r ".
    type("hello   there");
    enter();
    EXPECT_TRUE(server_.expectMessage("saymsg", {"hello there"}));

    server_.send("5x", {"Bob", "psst", "14", "4"});
    ASSERT_TRUE(lastLineIs(4, "{#ffff00}Bob tells you, 'psst'"));
    EXPECT_EQ(tabState(4), "tab unread");
    EXPECT_EQ(tabState(0), "tab selected");
    type("/r soon");
    enter();
    EXPECT_TRUE(server_.expectMessage("playermsg123", {"Bob", "soon"}));

    // Chat lines with a colour number or an explicit colour, a broadcast in two colours, the notice.
    server_.send("v", {"map line", "15", "3"});
    server_.send("7w", {"pure red", "255", "9"});
    server_.send("z", {"Ann", "selling bread", "19", "14"});
    server_.send("1x", {"Server restart soon", "12"});
    ASSERT_TRUE(lastLineIs(9, "{#ff0000}Server restart soon"));
    EXPECT_EQ(tab(3), (std::vector<std::string>{"{#ffffff}map line", "{#ff0000}Server restart soon"}));
    EXPECT_EQ(tab(9), (std::vector<std::string>{"{#ff0000}pure red", "{#ff0000}Server restart soon"}));
    EXPECT_EQ(tab(2),
              (std::vector<std::string>{"{#cc6fbe}Ann: {#ffff00}selling bread", "{#ff0000}Server restart soon"}));
    EXPECT_EQ(tab(1),
              (std::vector<std::string>{"{#ffff00}Bob tells you, 'psst'", "{#ffffff}map line",
                                        "{#cc6fbe}Ann: {#ffff00}selling bread", "{#ff0000}Server restart soon"}));
    EXPECT_EQ(tabState(9), "tab unread");

    // The ping and its answer on the action tab.
    type("/ping");
    enter();
    EXPECT_TRUE(server_.expectMessage("ping", {}));
    server_.send("4f");
    ASSERT_TRUE(pumpUntil([&] {
        const auto lines = tab(7);
        return !lines.empty() && lines.back().rfind("{#ff00ff}Ping: ", 0) == 0;
    }));

    // The emote list; then /clearchat empties every tab.
    type("/e");
    enter();
    ASSERT_TRUE(lastLineIs(7, "{#800080}cool"));
    type("/clearchat");
    enter();
    EXPECT_TRUE(pumpUntil([&] {
        for (int t = 0; t < 10; ++t) {
            if (client_.command("lines frmMainVelmora.txtChat#" + std::to_string(t)) != "lines {#000000}")
                return false;
        }
        return true;
    }));
}

TEST_F(ChatE2ETest, KillSelfAnsweredNoKeepsTheLineForTheNextEnter)
{
    type("/killself");
    enterExpectingBox();
    answerBox("Are you sure you want to kill yourself? It will cost 0 gold...", "No");
    enterExpectingBox(); // the line is still there
    answerBox("Are you sure you want to kill yourself? It will cost 0 gold...", "Yes");
    EXPECT_TRUE(server_.expectMessage("killself", {}));
    EXPECT_TRUE(server_.expectNothing(200));
}

TEST_F(ChatE2ETest, TheCreditsPanelIsRebuiltEachTimeItOpens)
{
    EXPECT_EQ(client_.command("click picCredits"), "clicked");
    const std::string first = client_.command("text txtCredits");
    EXPECT_EQ(first.rfind("text Velmora v0.9.8-36", 0), 0u) << first;
    EXPECT_EQ(client_.command("click lblCreditsClose"), "clicked");
    EXPECT_EQ(client_.command("click picCredits"), "clicked");
    EXPECT_EQ(client_.command("text txtCredits"), first);
    EXPECT_EQ(client_.command("visible picCreditsMenu"), "visible 1");
}

class ChatSessionE2ETest : public ChatWindowTest {
protected:
    const std::string kName = "../Mira";
    const std::string kLogFolder = "logs/.._Mira"; // the name as one folder name

    void SetUp() override
    {
        // The caches of an earlier session, written by the client's own cache code: NPC 3 and shop 2.
        ClearNpcRecords();
        EnsureMiscData1();
        Npcs[3].Name = "Orc";
        Npcs[3].AttackSay = "Die, $player!";
        SaveMiscData1Record(3);
        ClearShopRecords();
        EnsureMiscData3();
        Shops[2].Name = "Bakery";
        Shops[2].JoinSay = "Fresh bread, $player!";
        Shops[2].LeaveSay = "Come again";
        SaveMiscData3Record(2);
    }

    void startAndEnterTheGame()
    {
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_, {kName, true}), "");
        server_.send("g", playerData(1, kName, 7, 4, 6, 0));
    }

    // The texts of a log file's lines, each checked for its stamp "[M/D/YYYY] h:mm:ss AM> ".
    std::vector<std::string> logged(const std::string& file)
    {
        static const std::regex stamped(R"(\[\d{1,2}/\d{1,2}/\d{4}\] \d{1,2}:\d{2}:\d{2} [AP]M> (.*))");
        std::vector<std::string> texts;
        std::istringstream in(folder_.read(kLogFolder + "/" + file).value_or(""));
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            EXPECT_TRUE(!line.empty() && line.back() == '\r') << "CR LF ends each line: " << line;
            line = line.substr(0, line.size() - 1);
            if (std::regex_match(line, match, stamped))
                texts.push_back(match[1]);
            else
                ADD_FAILURE() << "unstamped log line: " << line;
        }
        return texts;
    }
};

TEST_F(ChatSessionE2ETest, LinesReachTheServerTheTabsAndTheCharactersOwnLog)
{
    startAndEnterTheGame();
    EXPECT_EQ(client_.command("type frmMainVelmora.picScreen hello   there"), "typed");
    client_.waitSinceWelcome(550); // Enter is taken half a second after the start
    EXPECT_EQ(client_.command("key frmMainVelmora.picScreen Return"), "pressed");
    EXPECT_TRUE(server_.expectBytes(buildMessage("saymsg", {"hello there"})));

    // A line holding a line break, then what an NPC and a shopkeeper say, all on the map chat.
    server_.send("v", {"first\r\nsecond", "15", "3"});
    server_.send("5r", {"3"});
    server_.send("5t", {"0", "2"});
    server_.send("5t", {"1", "2"});
    const std::vector<std::string> said = {"An Orc says, 'Die, ../Mira!' to you.",
                                           "Bakery says, 'Fresh bread, ../Mira!'", "Bakery says, 'Come again'"};
    ASSERT_TRUE(lastLineIs(3, "{#c0c0c0}" + said[2]));
    const auto mapTab = tab(3);
    ASSERT_GE(mapTab.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(mapTab.end() - 3, mapTab.end()),
              (std::vector<std::string>{"{#c0c0c0}" + said[0], "{#c0c0c0}" + said[1], "{#c0c0c0}" + said[2]}));
    EXPECT_TRUE(lastLineIs(1, "{#c0c0c0}" + said[2])) << "the conversation tab shows the map chat too";
    EXPECT_EQ(tabState(3), "tab unread");
    EXPECT_EQ(tabState(1), "tab unread");
    EXPECT_EQ(tabState(0), "tab selected");

    // With the broadcasts shown (the option's default), another player's broadcast in its two colours.
    server_.send("z", {"Ann", "selling bread", "19", "14"});
    ASSERT_TRUE(lastLineIs(2, "{#cc6fbe}Ann: {#ffff00}selling bread"));
    EXPECT_EQ(tabState(2), "tab unread");

    EXPECT_EQ(logged("mapchat.txt"), (std::vector<std::string>{"first  second", said[0], said[1], said[2]}));
    EXPECT_EQ(logged("broadcast.txt"), (std::vector<std::string>{"Ann: selling bread"}));
    std::vector<std::string> logFolders;
    for (const auto& entry : fs::directory_iterator(folder_.file("logs")))
        logFolders.push_back(entry.path().filename().string());
    EXPECT_EQ(logFolders, (std::vector<std::string>{".._Mira"}));
    EXPECT_FALSE(fs::exists(folder_.file("Mira"))) << "nothing is written beside the logs folder";
}

// With "ShowBroadcast" set in the character's options only the player's own broadcasts show.
TEST_F(ChatSessionE2ETest, WithBroadcastsHiddenOnlyTheOwnShow)
{
    folder_.write("data/options.ini", "[" + kName + "]\r\nShowBroadcast=1\r\n");
    startAndEnterTheGame();
    server_.send("z", {"Ann", "selling bread", "19", "14"});
    server_.send("z", {kName, "buying wool", "20", "15"});
    ASSERT_TRUE(lastLineIs(2, "{#d900c9}../Mira: {#ffffff}buying wool"));
    EXPECT_EQ(tab(2), (std::vector<std::string>{"{#d900c9}../Mira: {#ffffff}buying wool"}));
    EXPECT_EQ(logged("broadcast.txt"), (std::vector<std::string>{"../Mira: buying wool"}));
}

} // namespace
} // namespace velmora::test
