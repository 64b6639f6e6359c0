#include "platform/audio/SoundPool.h"

#include "tests/support/AudioRecorder.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

using velmora::platform::audio::SoundPool;
using velmora::test::AudioRecorder;
using velmora::test::TempProgramFolder;

namespace {

class SoundPoolTest : public ::testing::Test {
protected:
    SoundPoolTest()
    {
        for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav", "bad.wav"})
            folder.write(std::string("sfx/") + name, "RIFF");
        pool.reset();
    }
    std::string sfx(const std::string& name) const { return folder.file("sfx/" + name).string(); }

    TempProgramFolder folder;
    AudioRecorder device;
    SoundPool pool{device};
};

TEST_F(SoundPoolTest, StartsWithTwoEmptySlotsAndDropsEarlierSoundsOnReset)
{
    EXPECT_EQ(pool.slotCount(), 2);
    EXPECT_EQ(device.sounds, (std::vector<std::string>{"", ""}));
    ASSERT_TRUE(pool.play(sfx("a.wav")));
    ASSERT_TRUE(pool.play(sfx("b.wav")));
    ASSERT_TRUE(pool.play(sfx("c.wav")));

    pool.reset();
    EXPECT_EQ(pool.slotCount(), 2);
    EXPECT_EQ(device.sounds, (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(pool.busy(0));
}

TEST_F(SoundPoolTest, OverlappingEffectsGrowThePoolAndFinishedSlotsAreReusedFirst)
{
    // Three effects while the first two still sound: a third slot.
    ASSERT_TRUE(pool.play(sfx("a.wav")));
    ASSERT_TRUE(pool.play(sfx("b.wav")));
    ASSERT_TRUE(pool.play(sfx("c.wav")));
    EXPECT_EQ(pool.slotCount(), 3);
    EXPECT_EQ(device.sounds, (std::vector<std::string>{"a.wav", "b.wav", "c.wav"}));
    EXPECT_EQ(device.lastCall(), "play 2");

    // Only slot 1 has finished: its sound is replaced, the others keep theirs.
    device.finishEffect(1);
    ASSERT_TRUE(pool.play(sfx("d.wav")));
    EXPECT_EQ(device.sounds, (std::vector<std::string>{"a.wav", "d.wav", "c.wav"}));

    // After everything has ended the next effect goes to slot 0; the pool never shrinks.
    device.finishAllEffects();
    ASSERT_TRUE(pool.play(sfx("b.wav")));
    EXPECT_EQ(device.sounds[0], "b.wav");
    EXPECT_TRUE(pool.busy(0));
    EXPECT_FALSE(pool.busy(1));
    EXPECT_EQ(pool.slotCount(), 3);
}

TEST_F(SoundPoolTest, WithThirtyTwoBusySlotsANewEffectIsNotPlayed)
{
    for (int i = 0; i < SoundPool::maxSlots; ++i)
        ASSERT_TRUE(pool.play(sfx("a.wav"))) << i;
    EXPECT_EQ(pool.slotCount(), SoundPool::maxSlots);

    const auto before = device.calls;
    EXPECT_FALSE(pool.play(sfx("b.wav")));
    EXPECT_EQ(pool.slotCount(), SoundPool::maxSlots);
    EXPECT_EQ(device.calls, before); // nothing loaded, started or added

    // One finished slot makes room again.
    device.finishEffect(17);
    EXPECT_TRUE(pool.play(sfx("b.wav")));
    EXPECT_EQ(device.sounds[17], "b.wav");
}

TEST_F(SoundPoolTest, MissingOrUndecodableFilesAreSilent)
{
    ASSERT_TRUE(pool.play(sfx("a.wav")));
    ASSERT_TRUE(pool.play(sfx("b.wav")));
    const auto before = device.calls;

    // A missing file touches no slot, even with every slot busy (no growth for nothing).
    EXPECT_FALSE(pool.play(sfx("buy.wav")));
    EXPECT_EQ(device.calls, before);
    EXPECT_EQ(pool.slotCount(), 2);

    // A file that cannot be decoded plays nothing; the slot keeps its earlier sound and stays quiet.
    device.finishAllEffects();
    device.undecodable.insert("bad.wav");
    EXPECT_FALSE(pool.play(sfx("bad.wav")));
    EXPECT_EQ(device.sounds[0], "a.wav");
    EXPECT_FALSE(pool.busy(0));
    EXPECT_EQ(device.lastCall(), "load 0 bad.wav");
}

TEST_F(SoundPoolTest, PathsWithBackslashesAndOtherCaseFindTheFile)
{
    folder.write("sfx/magic/magic7.wav", "RIFF");
    const std::string path = folder.path().string() + "\\SFX\\Magic\\magic7.wav";
    EXPECT_TRUE(pool.play(path));
    EXPECT_EQ(device.sounds[0], "magic7.wav");
}

TEST_F(SoundPoolTest, SlotsCanBeLoadedAndStartedDirectly)
{
    EXPECT_TRUE(pool.load(1, sfx("c.wav")));
    EXPECT_FALSE(pool.busy(1));
    EXPECT_TRUE(pool.start(1));
    EXPECT_TRUE(pool.busy(1));
    // Slots outside the pool and empty slots do nothing.
    EXPECT_FALSE(pool.load(2, sfx("c.wav")));
    EXPECT_FALSE(pool.load(-1, sfx("c.wav")));
    EXPECT_FALSE(pool.start(0));
    EXPECT_FALSE(pool.start(5));
}

TEST_F(SoundPoolTest, WithoutADeviceNothingPlaysAndNothingFails)
{
    AudioRecorder silent;
    silent.deviceAvailable = false;
    SoundPool quiet(silent);
    quiet.reset();
    EXPECT_FALSE(quiet.play(sfx("a.wav")));
    EXPECT_FALSE(quiet.busy(0));
    EXPECT_EQ(quiet.slotCount(), 2);
}

} // namespace
