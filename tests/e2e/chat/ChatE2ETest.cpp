// The chat in the real program: keys typed into the game window reach the server as exact requests, and the
// server's chat lines land in the right tabs with their colours and unread marks. The program is connected
// but not in a game session: neither the chat line nor these lines need one.
#include "tests/e2e/ClientProcess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class ChatE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini",
                      "[SERVER]\r\nHost=127.0.0.1\r\nPort=" + std::to_string(server_.port()) + "\r\n");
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

} // namespace
} // namespace velmora::test
