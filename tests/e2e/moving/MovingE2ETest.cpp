// Moving and acting in the real program: the server logs the character in and sends its map, then the
// status panel follows the vitals and statistics it sends, and keys and the mouse on the game window's play
// field send their requests. Steps and the held keys, which need a running session's frame, are in
// StepsAndActionsE2ETest.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kLinkTile = 14;

class MovingE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(client_.command("connect"), "connect 1");
        ASSERT_TRUE(server_.waitForClient());
        // Player 1 of 5 logs in (no cached data); the action token's seed is 17.
        server_.send("3", {"1", "5", "", "", "0", "10", "20"});
        ASSERT_TRUE(server_.waitForMessage("LOG"));
        loggedIn_.start();
        server_.send("7f", {"17"});
        // The own data: Mira on (4, 6) of map 7, which has a link on (4, 6).
        server_.send("g", {"1", "Mira", "3", "7", "4", "6", "0", "3", "0", "0", "0",
                           "0", "",     "0", "0", "0", "0", "0", "0", "0", "0"});
        MapFixture map = fixtureMap();
        map.tile(4, 6).type = kLinkTile;
        ASSERT_TRUE(sendUnknownMap(server_, map));
    }

    std::string text(const std::string& control) { return client_.command("text " + control); }
    bool visible(const std::string& control) { return client_.command("visible " + control) == "visible 1"; }

    // Waits until `ms` have passed since the log-in reply, which starts the attack and pick-up clocks.
    void waitSinceLogIn(int ms)
    {
        pumpUntil([&] { return loggedIn_.elapsed() > ms; }, ms + 1000);
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
    QElapsedTimer loggedIn_;
};

TEST_F(MovingE2ETest, TheStatusPanelShowsWhatTheServerSends)
{
    // One class, 0 "Knight", so the statistics name a class of the table.
    server_.send("5", {"0", "Knight", "30", "10", "5", "5", "5", "5", "5", "2"});
    server_.send("a", {"1", "200", "50"});
    server_.send("b", {"1", "0", "9"});
    server_.send("d", {"12.5", "8", "7", "6", "0", "14", "900", "1000", "3"});
    server_.send("1v", {"1", "1"});
    server_.send("h", {"1", "1"});
    EXPECT_TRUE(pumpUntil([&] { return visible("frmMainVelmora.lblInvisible"); }));
    EXPECT_EQ(text("frmMainVelmora.lblHP"), "text 50");
    EXPECT_EQ(text("frmMainVelmora.lblMP"), "text ") << "a maximum of 0 leaves the number";
    EXPECT_EQ(text("frmMainVelmora.lblSTR"), "text 12.5");
    EXPECT_EQ(text("frmMainVelmora.lblTNL"), "text 100");
    EXPECT_TRUE(visible("frmMainVelmora.imgPoisoned"));
    EXPECT_TRUE(visible("frmMainVelmora.cmdAdminPanel")) << "access 3 shows the admin button";

    server_.send("g", {"1", "Mira", "3", "7", "4", "6", "0", "2", "0", "0", "0",
                       "0", "",     "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmMainVelmora.cmdAdminPanel"); })) << "access 2 hides it";
    EXPECT_FALSE(visible("frmMainVelmora.imgPoisoned"));
    EXPECT_FALSE(visible("frmMainVelmora.lblInvisible"));
}

TEST_F(MovingE2ETest, KeysOnTheGameWindowSendTheirRequests)
{
    waitSinceLogIn(1100);
    EXPECT_EQ(client_.command("gamekey press Insert 0"), "key");
    EXPECT_TRUE(server_.expectMessage("rest", {}));
    EXPECT_EQ(client_.command("gamekey press Return 0"), "key");
    EXPECT_TRUE(server_.expectMessage("mapgetitem", {}));
    EXPECT_EQ(client_.command("gamekey press Return 0"), "key");
    EXPECT_EQ(client_.command("gamekey press Control 2"), "key");
    EXPECT_EQ(client_.command("gamekey release Control 0"), "key");
    EXPECT_TRUE(server_.expectMessage("stpak", {})) << "no second pick-up before the server allows it";
}

TEST_F(MovingE2ETest, TheMouseSearchesTilesAndChecksTheLink)
{
    waitSinceLogIn(400); // the search's wait starts with the program
    EXPECT_EQ(client_.command("gamemouse click 2 0 100 70"), "mouse");
    const auto search = server_.waitForMessage("search");
    ASSERT_TRUE(search);
    ASSERT_EQ(search->fields.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(search->fields.begin(), search->fields.begin() + 3),
              (std::vector<std::string>{"3", "2", "2"}));
    EXPECT_EQ(FakeServer::actionToken(search->fields[3]), std::optional<ActionTokenValue>({17, 2}));
    EXPECT_TRUE(server_.expectMessage("maprclk", {"3", "2"}));

    EXPECT_EQ(client_.command("gamemouse up 1 0 20 20"), "mouse");
    EXPECT_TRUE(server_.expectMessage("chkurl", {})) << "standing on the link, released on its icon";
}

} // namespace
} // namespace velmora::test
