// A game session in the real program: a character enters the game with the echo handshake, the map arrives
// (from the server, then from the cache) and the play field shows it, the player logs out (with the
// countdown, at once on a Safe Zone, cancelled by the server, by closing the window), the connection is lost,
// and a wrong echo ends the program.
#include "client/records/modGraphicsPack.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/e2e/LogoutCountdown.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Golden.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class SessionE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        ASSERT_TRUE(client_.start()) << client_.errors();
    }

    void click(const std::string& control) { EXPECT_EQ(client_.command("click " + control), "clicked") << control; }
    bool visible(const std::string& control) { return client_.command("visible " + control) == "visible 1"; }
    void answerBox(const std::string& expectedText, const std::string& answer)
    {
        EXPECT_TRUE(client_.waitForBox(expectedText)) << expectedText;
        EXPECT_EQ(client_.command("answer " + answer), "answered");
    }

    void enterAndShowGameWindow()
    {
        ASSERT_EQ(enterGame(client_, server_), "");
        EXPECT_FALSE(visible("frmMainMenu"));
    }

    QImage playField()
    {
        const std::string file = (folder_.path() / "field.png").string();
        EXPECT_EQ(client_.command("savefield " + file), "saved");
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(SessionE2ETest, EntryShowsTheGameWindowAndThePlayFieldDrawsTheMap)
{
    enterAndShowGameWindow();
    EXPECT_GE(client_.countStatus("Loading graphics engine..."), 1);
    // No map has arrived: every view tile is tile 0 of the day tiles.
    const auto tiles = ReadGraphicsPackFile((builtProgramFolder() / "data" / "velmoradata.0").string());
    ASSERT_TRUE(tiles);
    const QImage tile0 = tiles->image().copy(0, 0, 32, 32).convertToFormat(QImage::Format_RGB32);
    const QImage field = playField();
    ASSERT_EQ(field.size(), QSize(512, 384));
    EXPECT_EQ(field.copy(0, 0, 32, 32), tile0);
    EXPECT_EQ(field.copy(480, 352, 32, 32), tile0);
}

// The map road: "p" for a map the client has not cached asks for it and shows "Receiving map data..." until
// "t"; the play field then shows the map. In a second run the map comes from the cache: "needmap" "no" and
// the same picture.
TEST_F(SessionE2ETest, TheMapArrivesThenComesFromTheCacheWithTheSamePicture)
{
    const MapFixture map = fixtureMap(); // no animated tiles: the picture does not follow the blink phase
    enterAndShowGameWindow();
    const QImage empty = playField();
    server_.sendRaw(mapAnnouncementMessage(map));
    EXPECT_TRUE(server_.expectMessage("needmap", {"yes"}));
    const QImage receiving = withFieldText(empty, 176, 192, "Receiving map data...", 0x00FFFF);
    EXPECT_TRUE(pumpUntil([&] { return playField() == receiving; }));
    server_.sendRaw(wholeMapMessage(map) + mapItemsMessage(map) + mapNpcsMessage(map) + mapDoneMessage());
    QImage shown;
    EXPECT_TRUE(pumpUntil([&] {
        shown = playField();
        return shown != empty && shown != receiving;
    }));
    pumpUntil([] { return false; }, 300); // the map's last pieces settle
    shown = playField();
    EXPECT_TRUE(matchesGoldenImage(sourcePath("tests/e2e/session/golden/fixture_map.png"), shown));
    EXPECT_TRUE(server_.expectNothing(100));

    // A second run in the same program folder: the map file is there now.
    EXPECT_EQ(client_.command("later quit"), "later");
    EXPECT_TRUE(client_.waitForExit().has_value());
    ClientProcess second(folder_.path());
    ASSERT_TRUE(second.start()) << second.errors();
    ASSERT_EQ(enterGame(second, server_), "");
    server_.sendRaw(mapAnnouncementMessage(map));
    EXPECT_TRUE(server_.expectMessage("needmap", {"no"}));
    server_.sendRaw(mapItemsMessage(map) + mapNpcsMessage(map) + mapDoneMessage());
    const std::string file = (folder_.path() / "second.png").string();
    EXPECT_TRUE(pumpUntil([&] {
        return second.command("savefield " + file) == "saved" &&
               QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32) == shown;
    }));
    EXPECT_TRUE(server_.expectNothing(100)) << "no request for the whole map";
}

// Log-out to the start window: "logout" goes out, the countdown line counts 10 down to 1 over the view, then
// "Disconnecting..." and "Connection closed." and no box.
TEST_F(SessionE2ETest, LogOutCountsDownThenReturnsToTheStartWindow)
{
    enterAndShowGameWindow();
    const QImage background = playField();
    EXPECT_EQ(client_.command("logout 1"), "logout");
    EXPECT_TRUE(server_.expectMessage("logout", {}));

    const LogoutCountdownPictures countdown(background);
    std::vector<int> seen; // each count the first time it is shown
    QElapsedTimer sampled;
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (client_.countStatus("Connection closed.") > 0)
                return true;
            // Each count stays a second; a look every 100 ms sees them all without keeping both programs busy
            // writing and reading pictures of the field.
            if (sampled.isValid() && !sampled.hasExpired(100))
                return false;
            sampled.start();
            const int shown = countdown.shown(playField());
            if (shown > 0 && (seen.empty() || seen.back() != shown))
                seen.push_back(shown);
            return false;
        },
        15000));
    EXPECT_EQ(seen, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(client_.countStatus("Disconnecting..."), 1);
    EXPECT_TRUE(server_.waitForDisconnect());
    EXPECT_TRUE(visible("frmMainMenu"));
    EXPECT_FALSE(visible("frmMainVelmora"));
    EXPECT_EQ(client_.countStatus("Lost connection detected, shutting down..."), 0);
    EXPECT_EQ(client_.boxesShown(), 0u);
}

// Staff, and anyone on a Safe Zone or an Arena, leave at once: "logout", then straight back to the start window.
// Each case is a new session of the same program, so the log-out also leaves the program ready to play again.
TEST_F(SessionE2ETest, StaffAndPlayersOnSafeZonesAndArenasLogOutAtOnce)
{
    const struct {
        const char* what;
        std::uint8_t moral;
        int access;
    } cases[] = {{"Safe Zone", 1, 0}, {"Arena", 2, 0}, {"staff on an ordinary map", 0, 2}};
    std::int32_t number = 9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int closed = client_.countStatus("Connection closed.");
        enterAndShowGameWindow();
        MapFixture map = fixtureMap();
        map.number = number++;
        map.moral = c.moral;
        server_.send("g", playerData(1, "Mira", map.number, 4, 6, 0, c.access));
        EXPECT_TRUE(sendUnknownMap(server_, map));
        const std::string standing = "own " + std::to_string(map.number) + " 4 6 0 0 0"; // the map has come
        ASSERT_TRUE(pumpUntil([&] { return client_.command("own") == standing; })) << client_.command("own");
        EXPECT_EQ(client_.command("logout 1"), "logout");
        EXPECT_TRUE(server_.expectMessage("logout", {}));
        EXPECT_TRUE(pumpUntil([&] { return client_.countStatus("Connection closed.") > closed; }, 2000));
        EXPECT_TRUE(server_.waitForDisconnect());
        EXPECT_TRUE(visible("frmMainMenu"));
        EXPECT_FALSE(visible("frmMainVelmora"));
    }
    EXPECT_EQ(client_.countStatus("Disconnecting..."), 3);
    EXPECT_EQ(client_.boxesShown(), 0u);
}

TEST_F(SessionE2ETest, TheServerStopsTheCountdownAndThePlayerStays)
{
    enterAndShowGameWindow();
    const QImage background = playField();
    const LogoutCountdownPictures countdown(background);
    QElapsedTimer asked;
    asked.start();
    EXPECT_EQ(client_.command("logout 1"), "logout");
    EXPECT_TRUE(server_.expectMessage("logout", {}));
    EXPECT_TRUE(countdown.beganAtTen(asked, [&] { return playField(); }));
    server_.send("5s");
    EXPECT_TRUE(pumpUntil([&] { return playField() == background; }));
    pumpUntil([] { return false; }, 1500);
    EXPECT_EQ(playField(), background);
    EXPECT_TRUE(visible("frmMainVelmora"));
    EXPECT_TRUE(server_.hasClient());
}

// Closing the game window asks to quit: "logout", the countdown, and the program ends.
TEST_F(SessionE2ETest, ClosingTheGameWindowLogsOutAndEndsTheProgram)
{
    enterAndShowGameWindow();
    const QImage background = playField();
    const LogoutCountdownPictures countdown(background);
    QElapsedTimer asked;
    asked.start();
    EXPECT_EQ(client_.command("close frmMainVelmora"), "closed");
    EXPECT_TRUE(server_.expectMessage("logout", {}));
    EXPECT_TRUE(visible("frmMainVelmora")) << "the window stays until the countdown ends";
    EXPECT_TRUE(countdown.beganAtTen(asked, [&] { return playField(); }));
    EXPECT_EQ(client_.waitForExit(15000), 0);
}

TEST_F(SessionE2ETest, ALostConnectionReturnsToTheStartWindowWithTheBox)
{
    enterAndShowGameWindow();
    server_.close();
    answerBox("You have lost your connection to Velmora!", "Ok");
    EXPECT_TRUE(pumpUntil([&] { return client_.countStatus("Connection lost.") > 0; }));
    const auto& lines = client_.statusLines();
    const auto at = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.second == text; });
    };
    ASSERT_NE(at("Lost connection detected, shutting down..."), lines.end());
    EXPECT_LT(at("Lost connection detected, shutting down..."), at("Connection lost."));
    EXPECT_EQ(at("Connection lost.")->first, 12);
    EXPECT_TRUE(visible("frmMainMenu"));
    EXPECT_FALSE(visible("frmMainVelmora"));
}

TEST_F(SessionE2ETest, AWrongEchoEndsTheProgram)
{
    ASSERT_EQ(logInToAcceptance(client_, server_), "");
    const std::string echo = sendEnterGame(server_);
    ASSERT_FALSE(echo.empty());
    server_.send("6f", {std::to_string(std::stoi(echo) + 1)});
    answerBox("Illegal login detected.", "Ok");
    EXPECT_EQ(client_.waitForExit(), 0);
    EXPECT_EQ(client_.countStatus("Connection lost."), 0);
}

} // namespace
} // namespace velmora::test
