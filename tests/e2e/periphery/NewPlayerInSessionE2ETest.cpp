// The new-player prompt and the tutorial on the way into the game and during play, in the real program: the
// server asks a new player after "usechar", the game starts while the prompt is open, and a tutorial page shown
// during play neither blocks the game window nor reports its end.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/FakeServer.h"
#include "tests/support/TempProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

class NewPlayerInSessionE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        const char* build = std::getenv("VELMORA_BINARY_DIR");
        fs::create_directories(folder_.file("dll"));
        fs::copy_file(fs::path(build ? build : ".") / "program" / "dll" / "libVelmoraTutorial.so",
                      folder_.file("dll/libVelmoraTutorial.so"));
        ASSERT_TRUE(client_.start()) << client_.errors();
    }

    std::string modal() { return client_.command("modal"); }
    bool visible(const std::string& control) { return client_.command("visible " + control) == "visible 1"; }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(NewPlayerInSessionE2ETest, ThePromptAfterUseCharGivesWayToTheGameAndTheTutorialDuringPlayIsModeless)
{
    ASSERT_EQ(logInToAcceptance(client_, server_, {"Mira"}), "");
    server_.send("6g");
    ASSERT_TRUE(pumpUntil([&] { return modal() == "modal frmNewPlayer"; }));
    EXPECT_EQ(client_.command("click cmdDetour"), "clicked");
    EXPECT_TRUE(server_.expectMessage("newplr", {"0"}));

    // The game starts while the prompt is open: the prompt goes, the game window takes over.
    const std::string echo = sendEnterGame(server_);
    ASSERT_FALSE(echo.empty());
    ASSERT_EQ(answerEcho(client_, server_, echo), "");
    EXPECT_TRUE(pumpUntil([&] { return modal() == "modal none"; })) << modal();
    EXPECT_FALSE(visible("frmNewPlayer"));

    // A tutorial page during play: shown beside the game, which still takes input; closing it reports nothing.
    server_.send("6h", {"1"});
    ASSERT_TRUE(pumpUntil([&] { return client_.command("tutorialpage") == "tutorialpage 1"; }));
    EXPECT_TRUE(visible("frmTutorial"));
    EXPECT_EQ(modal(), "modal none");
    EXPECT_EQ(client_.command("type frmMainVelmora.picScreen hi"), "typed");
    client_.waitSinceWelcome(550); // Enter is taken half a second after the start
    EXPECT_EQ(client_.command("key frmMainVelmora.picScreen Return"), "pressed");
    EXPECT_TRUE(server_.expectMessage("saymsg", {"hi"}));
    EXPECT_EQ(client_.command("click frmTutorial.cmdClose"), "clicked");
    EXPECT_TRUE(pumpUntil([&] { return client_.command("tutorialpage") == "tutorialpage -1"; }));
    EXPECT_TRUE(server_.expectNothing(300)) << "no \"fintutrl\" during play";

    // Leaving the game (at once, as staff) unwinds to the start window; the prompt does not come back.
    server_.send("g", playerData(1, "Mira", 7, 4, 6, 0, 2));
    ASSERT_TRUE(pumpUntil([&] { return client_.command("own").rfind("own 7 4 6", 0) == 0; }));
    EXPECT_EQ(client_.command("logout 1"), "logout");
    EXPECT_TRUE(server_.expectMessage("logout", {}));
    EXPECT_TRUE(pumpUntil([&] { return client_.countStatus("Connection closed.") > 0; }));
    EXPECT_TRUE(visible("frmMainMenu"));
    EXPECT_EQ(modal(), "modal none");
    EXPECT_FALSE(visible("frmNewPlayer"));
}

} // namespace
} // namespace velmora::test
