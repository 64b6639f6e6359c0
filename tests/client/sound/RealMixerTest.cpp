// The game's sound through the real mixer on SDL's dummy driver, with the effects and music the build
// generated: effects overlap in a growing pool, and a looping track plays, ends and starts again.
#include "client/core/modMusic.h"
#include "client/incoming/RouteTable.h"
#include "client/records/modOptions.h"
#include "client/render/modSound.h"
#include "client/ui/game/frmMusicPlayer.h"
#include "platform/ui/Form.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/RealTimeWait.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

namespace velmora::test {
namespace {

// The built program folder is the program folder while the test runs.
class RealMixer : public ::testing::Test {
protected:
    RealMixer()
    {
        MusicVolume = MusicFadeLevel = 100;
        PlaySFX = 0;
    }
    ~RealMixer() override
    {
        platform::forms::destroyAll();
        ReleaseMusic();
    }

    BuiltProgramFolder builtFolder_;
};

TEST_F(RealMixer, EffectsOverlapAndThePoolGrows)
{
    SetupSoundEffects();
    for (int number : {3, 7, 9}) {
        std::string message = msg("2u", number);
        message.pop_back();
        DispatchServerMessage(message);
    }
    auto& pool = SoundBufferPool();
    EXPECT_EQ(pool.slotCount(), 3);
    EXPECT_TRUE(pool.busy(0) && pool.busy(1) && pool.busy(2));
    ASSERT_TRUE(waitFor([&] { return !pool.busy(0) && !pool.busy(1) && !pool.busy(2); }));
    PlaySoundEffect("buy.wav");
    EXPECT_TRUE(pool.busy(0));
    EXPECT_EQ(pool.slotCount(), 3);
}

TEST_F(RealMixer, ALoopingTrackPlaysEndsAndStartsAgain)
{
    PlayMusic(1, true);
    ASSERT_TRUE(MusicPlaying);
    auto& player = MusicGraph();
    const double duration = player.duration().value();
    ASSERT_TRUE(waitFor([&] { return player.position().value() > 0.1; }));

    float ms = 0;
    ASSERT_TRUE(SetMusicPosition(0, 0, static_cast<std::int32_t>(duration) - 1, ms));
    ASSERT_TRUE(waitFor([&] { return player.position() == duration; }));
    EXPECT_EQ(player.position(), duration); // rests at its end

    MusicPlayerWindow().tmrLoop_Timer();
    EXPECT_TRUE(waitFor([&] { return player.position().value() > 0.05; }));
    EXPECT_LT(player.position().value(), duration - 0.5);
    EXPECT_EQ(CurrentMusic, 1);
}

} // namespace
} // namespace velmora::test
