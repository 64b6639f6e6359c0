/*
 * Tests MusicPlayer against an AudioRecorder device whose recorded calls, gains, track name and
 * play state the tests read back after each control. The fixture writes small "ID3" files, and the
 * recorder's trackSeconds and undecodable set decide each file's length and whether it opens. Most
 * tests first open a track, because every control fails without one. Settings pass through the
 * free functions musicVolumeFromPercent, musicBalanceFromPercent and musicRateFromPercent before
 * they reach the player.
 */
#include "platform/audio/MusicPlayer.h"

#include "tests/support/AudioRecorder.h"
#include "tests/support/TempProgramFolder.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace velmora::platform::audio;
using velmora::test::AudioRecorder;
using velmora::test::TempProgramFolder;

namespace {

class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest()
    {
        // music3.MP3 gets an upper-case extension so the opening test can show that a file that
        // exists is still refused by its name.
        for (const char* name : {"music1.mp3", "music2.mp3", "music3.MP3"})
            folder.write(std::string("sfx/music/") + name, "ID3");
    }
    std::string track(const std::string& name) const { return folder.file("sfx/music/" + name).string(); }

    TempProgramFolder folder;
    AudioRecorder device;
    // Members are built in declaration order, so the recorder exists before the player that is
    // given it.
    MusicPlayer player{device};
};

// The level is (percent - 100) * 100, held to -10000..0, and the gain is 10^(level / 2000): 50
// percent gives -5000 and 10^-2.5 = 0.0031623, 99 gives -100 and 0.8912509. At -10000 the gain is
// expected to be 0, not 10^-5.
TEST_F(MusicPlayerTest, VolumeFromTheGameSettingBecomesHundredthsOfADecibelAndAGain)
{
    ASSERT_TRUE(player.open(track("music1.mp3")));
    const struct {
        int percent;
        int level;
        double gain;
    } cases[] = {{150, 0, 1.0},    {100, 0, 1.0},          {-5, -10000, 0.0},
                 {0, -10000, 0.0}, {50, -5000, 0.0031623}, {99, -100, 0.8912509}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(musicVolumeFromPercent(c.percent), c.level);
        EXPECT_TRUE(player.setVolume(musicVolumeFromPercent(c.percent)));
        EXPECT_EQ(player.volume(), c.level);
        EXPECT_NEAR(device.gainLeft, c.gain, 1e-6);
        EXPECT_NEAR(device.gainRight, c.gain, 1e-6);
    }
    // Levels outside -10000..0 are refused and change nothing.
    EXPECT_FALSE(player.setVolume(1));
    EXPECT_FALSE(player.setVolume(-10001));
    // The level from the last case, 99 percent, is still in place after both refusals.
    EXPECT_EQ(player.volume(), -100);
}

TEST_F(MusicPlayerTest, BalanceLowersTheSideAwayFromIt)
{
    ASSERT_TRUE(player.open(track("music1.mp3")));
    const struct {
        int percent;
        int level;
        double left, right;
    } cases[] = {{-300, -10000, 1.0, 0.0}, {300, 10000, 0.0, 1.0}, {40, 4000, 0.01, 1.0}, {0, 0, 1.0, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(musicBalanceFromPercent(c.percent), c.level);
        EXPECT_TRUE(player.setBalance(musicBalanceFromPercent(c.percent)));
        EXPECT_EQ(player.balance(), c.level);
        EXPECT_NEAR(device.gainLeft, c.left, 1e-9);
        EXPECT_NEAR(device.gainRight, c.right, 1e-9);
    }
    EXPECT_FALSE(player.setBalance(10001));
    // Volume and balance combine.
    ASSERT_TRUE(player.setBalance(-2000));
    ASSERT_TRUE(player.setVolume(-2000));
    // The attenuations add on the left: volume -2000 plus balance -2000 gives -4000, so 0.01 there
    // and 10^-1 = 0.1 on the right. The two asserts read the opposite sides.
    EXPECT_NEAR(device.gainLeft, 0.1, 1e-9);
    EXPECT_NEAR(device.gainRight, 0.01, 1e-9);
}

TEST_F(MusicPlayerTest, OnlyTheNormalRateIsAccepted)
{
    ASSERT_TRUE(player.open(track("music1.mp3")));
    const struct {
        float percent;
        double rate;
        bool accepted;
    } cases[] = {{500, 2.26, false}, {226, 2.26, false}, {0, 0.0, false},
                 {-20, 0.0, false},  {100, 1.0, true},   {50, 0.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_NEAR(musicRateFromPercent(c.percent), c.rate, 1e-6);
        EXPECT_EQ(player.setRate(musicRateFromPercent(c.percent)), c.accepted);
        EXPECT_EQ(player.rate(), 1.0);
    }
}

TEST_F(MusicPlayerTest, PositionMustLieWithinTheTrack)
{
    // 1 minute 30 seconds on a 60-second track: refused, the position stays.
    device.trackSeconds = 60;
    ASSERT_TRUE(player.open(track("music1.mp3")));
    // Ninety seconds lie past the 60-second end, so the call fails and the position stays 0.
    EXPECT_FALSE(player.setPosition(1 * 60 + 30));
    EXPECT_EQ(player.position(), 0.0);

    // On a 120-second track it moves there, also while playing.
    device.trackSeconds = 120;
    ASSERT_TRUE(player.open(track("music2.mp3")));
    EXPECT_EQ(player.duration(), 120.0);
    EXPECT_TRUE(player.setPosition(90));
    EXPECT_EQ(player.position(), 90.0);
    ASSERT_TRUE(player.run());
    // A seek made while playing is passed to the device as a new play from that second.
    EXPECT_EQ(device.lastCall(), "music play 90");
    EXPECT_TRUE(player.setPosition(30));
    EXPECT_EQ(device.lastCall(), "music play 30");
    EXPECT_EQ(player.position(), 30.0);
    EXPECT_FALSE(player.setPosition(-1));
    // Both ends of the range are checked: below 0 and half a second past the 120-second length.
    EXPECT_FALSE(player.setPosition(120.5));
}

TEST_F(MusicPlayerTest, OnlyPathsEndingInLowerCaseMp3AreOpened)
{
    ASSERT_TRUE(player.open(track("music1.mp3")));
    ASSERT_TRUE(player.run());
    device.calls.clear();

    // The capital extension is refused without touching the playing track.
    EXPECT_FALSE(player.open(track("music3.MP3")));
    EXPECT_FALSE(player.open(track("music1.mp3.txt")));
    EXPECT_FALSE(player.open("mp3"));
    // Names are refused before any device call, so the open track keeps playing.
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(player.isRunning());
    EXPECT_EQ(device.track, "music1.mp3");

    // A missing or undecodable file releases the old track and leaves none open.
    EXPECT_FALSE(player.open(track("music9.mp3")));
    EXPECT_FALSE(player.isOpen());
    EXPECT_TRUE(device.track.empty());
    device.undecodable.insert("music2.mp3");
    EXPECT_FALSE(player.open(track("music2.mp3")));
    EXPECT_FALSE(player.duration());
}

TEST_F(MusicPlayerTest, OpeningResetsTheControlsAndLeavesTheTrackStopped)
{
    ASSERT_TRUE(player.open(track("music1.mp3")));
    ASSERT_TRUE(player.setVolume(-5000));
    ASSERT_TRUE(player.setBalance(3000));
    ASSERT_TRUE(player.run());
    // Twelve seconds played, so the next check shows that opening also rewinds.
    device.advanceMusic(12);

    ASSERT_TRUE(player.open(track("music2.mp3")));
    EXPECT_EQ(player.volume(), 0);
    EXPECT_EQ(player.balance(), 0);
    EXPECT_EQ(player.position(), 0.0);
    EXPECT_FALSE(player.isRunning());
    EXPECT_FALSE(device.trackPlaying);
    EXPECT_EQ(device.gainLeft, 1.0);
    EXPECT_EQ(device.gainRight, 1.0);
}

TEST_F(MusicPlayerTest, AnEndedTrackRestsAtItsEndUntilMovedOrReleased)
{
    device.trackSeconds = 14.5;
    ASSERT_TRUE(player.open(track("music1.mp3")));
    ASSERT_TRUE(player.run());
    device.advanceMusic(5.25);
    EXPECT_EQ(player.position(), 5.25);

    // Thirty more seconds run past the 14.5-second end: the position rests at the duration and the
    // player still counts as running.
    device.advanceMusic(30);
    EXPECT_EQ(player.position(), player.duration());
    EXPECT_TRUE(player.isRunning());
    EXPECT_TRUE(player.run()); // running already: nothing restarts
    EXPECT_EQ(player.position(), player.duration());

    // Rewinding a running track plays it again from the start.
    EXPECT_TRUE(player.setPosition(0));
    EXPECT_TRUE(device.trackPlaying);
    EXPECT_EQ(player.position(), 0.0);

    player.release();
    EXPECT_FALSE(player.position());
    EXPECT_FALSE(player.duration());
    EXPECT_TRUE(device.track.empty());
}

TEST_F(MusicPlayerTest, WithoutATrackEveryControlFails)
{
    EXPECT_FALSE(player.run());
    EXPECT_FALSE(player.setVolume(0));
    EXPECT_FALSE(player.setBalance(0));
    EXPECT_FALSE(player.setRate(1.0));
    EXPECT_FALSE(player.setPosition(0));
    EXPECT_FALSE(player.position());
    player.release();
    // No failed control and no release without a track reaches the device.
    EXPECT_TRUE(device.calls.empty());

    device.deviceAvailable = false;
    EXPECT_FALSE(player.open(track("music1.mp3")));
    EXPECT_FALSE(player.isOpen());
}

} // namespace
