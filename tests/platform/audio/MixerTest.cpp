// The real mixer on SDL's dummy driver, with the sound effects and music the build generated.
#include "assets/sound/MusicTitles.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundPool.h"
#include "platform/sys/Paths.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/RealTimeWait.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace velmora::platform::audio;
using velmora::test::builtProgramFolder;
using velmora::test::waitFor;

namespace {

// Paths point into the build's own sfx folder, so these tests decode the files the build wrote.
std::string sfx(const std::string& name)
{
    return (builtProgramFolder() / "sfx" / name).string();
}

TEST(Mixer, EffectsOverlapAndThePoolGrows)
{
    SoundPool pool;
    // reset comes before any play; after it the pool has two slots, as the device-less test
    // checks.
    pool.reset();
    ASSERT_TRUE(pool.play(sfx("swordhit.wav")));
    ASSERT_TRUE(pool.play(sfx("Z_Quest_Secret.wav")));
    ASSERT_TRUE(pool.play(sfx("Z_Hurt2.wav")));
    // The three effects were started back to back with none finished, so a third slot was added.
    EXPECT_EQ(pool.slotCount(), 3);
    EXPECT_TRUE(pool.busy(0) && pool.busy(1) && pool.busy(2));

    // waitFor polls in real time. ASSERT ends the test on a timeout instead of reading slots that
    // may still sound.
    ASSERT_TRUE(waitFor([&] { return !pool.busy(0) && !pool.busy(1) && !pool.busy(2); }));
    ASSERT_TRUE(pool.play(sfx("magic/magic42.wav")));
    EXPECT_TRUE(pool.busy(0));
    EXPECT_FALSE(pool.busy(1));
    // Finished slots are used again from slot 0 first, and the pool does not shrink.
    EXPECT_EQ(pool.slotCount(), 3);

    // Not a wave file: refused even though it exists and decodes as music.
    EXPECT_FALSE(pool.load(1, sfx("music/music1.mp3")));
}

TEST(Mixer, ATrackPlaysAdvancesAndRestsAtItsEnd)
{
    MusicPlayer player;
    ASSERT_TRUE(player.open(sfx("music/music1.mp3")));
    const double duration = player.duration().value();
    // Bounds and not an exact length, because the value comes from decoding the real MP3.
    EXPECT_GT(duration, 8.0);
    EXPECT_LT(duration, 20.0);
    // 60 percent becomes -4000 and -20 percent becomes -2000, both inside the ranges the player
    // accepts.
    ASSERT_TRUE(player.setVolume(musicVolumeFromPercent(60)));
    ASSERT_TRUE(player.setBalance(musicBalanceFromPercent(-20)));

    ASSERT_TRUE(player.run());
    EXPECT_TRUE(waitFor([&] { return player.position().value() > 0.1; }));
    EXPECT_LT(player.position().value(), duration);

    // Seeking 0.2 s before the end lets the track finish quickly. The wait needs the position to
    // equal the duration exactly, and after the 50 ms sleep it must still be there.
    ASSERT_TRUE(player.setPosition(duration - 0.2));
    EXPECT_GE(player.position().value(), duration - 0.2);
    ASSERT_TRUE(waitFor([&] { return player.position() == duration; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(player.position(), duration);

    // Rewound, it plays again.
    ASSERT_TRUE(player.setPosition(0));
    EXPECT_TRUE(waitFor([&] { return player.position().value() > 0.05; }));
    EXPECT_LT(player.position().value(), duration);
    player.release();
    // After release the position is empty, not zero.
    EXPECT_FALSE(player.position());
}

TEST(Mixer, EveryGeneratedSoundDecodesAndDiffersFromTheOthers)
{
    SoundPool pool;
    pool.reset();
    // Eleven named effects plus the 255 magic sounds. Each is decoded into slot 0 in turn, and the
    // set of raw bytes must hold one entry per name, so no two files are identical.
    std::vector<std::string> effects = {"key.wav",     "pain.wav",    "swordhit.wav",       "swordmiss.wav",
                                        "blocked.wav", "buy.wav",     "Z_Quest_Secret.wav", "Z_Quest_Appear.wav",
                                        "Z_Hurt1.wav", "Z_Hurt2.wav", "Z_Hurt3.wav"};
    for (int n = 1; n <= 255; ++n)
        effects.push_back("magic/magic" + std::to_string(n) + ".wav");
    std::set<std::string> contents;
    for (const auto& name : effects) {
        EXPECT_TRUE(pool.load(0, sfx(name))) << name;
        contents.insert(velmora::platform::readFile(sfx(name)).value_or(""));
    }
    EXPECT_EQ(contents.size(), effects.size());

    MusicPlayer player;
    std::set<std::string> tracks;
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "music/music" + std::to_string(n) + ".mp3";
        EXPECT_TRUE(player.open(sfx(name))) << name;
        const std::string bytes = velmora::platform::readFile(sfx(name)).value_or("");
        // Each file carries its title in its tag.
        EXPECT_NE(bytes.find(velmora::assets::BuiltInMusicTitles[std::size_t(n - 1)]), std::string::npos) << name;
        tracks.insert(bytes);
    }
    EXPECT_EQ(tracks.size(), 9u);
}

TEST(Mixer, WithoutAnAudioDeviceEverythingIsSilent)
{
    // A fresh process, so the device is opened for the first time with a driver that does not exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a child process, so the unknown driver is the first one the device is
    // opened with. Exit code 0 means every call was silent and the pool still has its two slots.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            SoundPool pool;
            pool.reset();
            MusicPlayer player;
            const bool silent = !pool.play(sfx("key.wav")) && !pool.busy(0) && pool.slotCount() == 2 &&
                                !player.open(sfx("music/music1.mp3")) && !player.run() && !player.position();
            std::exit(silent ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
