// Music and sound in a running game session of the real program, heard through its audio log: the map's
// music area plays its track, the music player replaces it by a chosen title and stops it with a fade,
// unticking "Choose Song" brings the map's track back, a changed music area changes the track, and the server's
// sound effect plays.
#include "assets/sound/MusicTitles.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <sstream>

namespace velmora::test {
namespace {

class MusicE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        // A low music volume keeps each fade short: it steps from 20 down to half of it.
        folder_.write("data/options.ini", "[Mira]\r\nMusicVolume=20\r\n");
        ASSERT_TRUE(copyBuiltFiles(
            folder_.path(), {"sfx/key.wav", "sfx/music/music3.mp3", "sfx/music/music5.mp3", "sfx/music/music6.mp3"}));
        client_.setEnvironment("VELMORA_AUDIO_LOG", folder_.file("audio.log").string());
        ASSERT_TRUE(client_.start()) << client_.errors();
    }

    // The audio log's lines so far, without their "audio " prefix.
    std::vector<std::string> heard()
    {
        std::vector<std::string> lines;
        std::istringstream in(folder_.read("audio.log").value_or(""));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.rfind("audio ", 0) == 0 ? line.substr(6) : line);
        return lines;
    }
    // Waits until the log's last lines are `tail`.
    bool heardLast(const std::vector<std::string>& tail)
    {
        return pumpUntil([&] {
            const auto lines = heard();
            return lines.size() >= tail.size() &&
                   std::equal(tail.begin(), tail.end(), lines.end() - static_cast<std::ptrdiff_t>(tail.size()));
        });
    }

    void click(const std::string& control) { EXPECT_EQ(client_.command("click " + control), "clicked") << control; }
    bool shows(const std::string& control, const std::string& text)
    {
        return pumpUntil([&] { return client_.command("text " + control) == "text " + text; });
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(MusicE2ETest, ThePlayerReplacesTheMapsMusicUntilChooseSongIsUntickedAndTheServersSoundsPlay)
{
    ASSERT_EQ(enterGame(client_, server_, {"Mira"}), "");
    // Music area 2 plays track 5, looping; the map arrives with area 2.
    server_.send("7c", {"2", "Vale", "5", "1"});
    MapFixture map = fixtureMap();
    map.music = 2;
    ASSERT_TRUE(sendUnknownMap(server_, map));
    ASSERT_TRUE(heardLast({"music play 5"})) << client_.errors();

    EXPECT_EQ(client_.command("type frmMainVelmora.picScreen /music"), "typed");
    client_.waitSinceWelcome(550); // Enter is taken half a second after the start
    EXPECT_EQ(client_.command("key frmMainVelmora.picScreen Return"), "pressed");
    ASSERT_TRUE(pumpUntil([&] { return client_.command("visible frmMusicPlayer") == "visible 1"; }));

    // Title 3 chosen and played: the map's track fades out first.
    click("chkCustom");
    EXPECT_EQ(client_.command("enabled lstMusic"), "enabled 1");
    EXPECT_EQ(client_.command("select lstMusic 2"), "selected");
    click("cmdPlayMusic");
    EXPECT_TRUE(heardLast({"music play 5", "music stop", "music play 3"}));
    EXPECT_TRUE(shows("lblPlayindex", "3"));
    EXPECT_TRUE(shows("lblMusicPlaying", "True"));
    EXPECT_TRUE(shows("txtCurSong", std::string(assets::BuiltInMusicTitles[2])));

    // Stop fades the track out over ten 25 ms steps before it stops.
    QElapsedTimer fading;
    fading.start();
    click("cmdStopMusic");
    EXPECT_TRUE(shows("lblFadeTimer", "True"));
    EXPECT_TRUE(heardLast({"music play 3", "music stop"}));
    EXPECT_GE(fading.elapsed(), 200);

    // Unticked, the player gives the music back to the map: its area's track, and a change of that area.
    click("chkCustom");
    EXPECT_TRUE(heardLast({"music stop", "music play 5"}));
    server_.send("7c", {"2", "Vale", "6", "1"});
    EXPECT_TRUE(heardLast({"music play 5", "music stop", "music play 6"}));

    server_.send("2u", {"1"});
    EXPECT_TRUE(heardLast({"music play 6", "effect sfx\\key.wav"}));
    EXPECT_EQ(heard(), (std::vector<std::string>{"music play 5", "music stop", "music play 3", "music stop",
                                                 "music play 5", "music stop", "music play 6", "effect sfx\\key.wav"}));
}

} // namespace
} // namespace velmora::test
