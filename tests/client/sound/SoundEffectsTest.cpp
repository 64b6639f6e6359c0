// Sound effects from the server's sound messages to the device: slots that overlap, reuse and the cap,
// silent missing files, the random hurt sound, the sound option and the test-only audio log.
#include "client/records/GameSession.h"
#include "tests/client/sound/SoundFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace velmora::test {
namespace {

// Builds the sound effects system on top of the fixture's recording device. loadsOf counts the
// recorded calls that begin with "load " and end with the given file name.
class SoundEffects : public SoundTest {
protected:
    SoundEffects() { SetupSoundEffects(); }

    long loadsOf(const std::string& file) const
    {
        return std::count_if(audio_.calls.begin(), audio_.calls.end(), [&](const std::string& call) {
            return call.starts_with("load ") && call.ends_with(file);
        });
    }
};

TEST_F(SoundEffects, OverlappingEffectsTakeNewSlotsAndFinishedSlotsAreReused)
{
    // Setup leaves the pool with two slots. The count is of slots made, so it only grows when
    // every existing slot is still sounding.
    ASSERT_EQ(SoundBufferPool().slotCount(), 2);
    send("2u", 1);
    send("2u", 2);
    // Numbers 1, 2 and 3 map to key.wav, pain.wav and swordhit.wav. The third message finds both
    // slots busy and adds a slot.
    send("2u", 3); // the first two still sound
    EXPECT_EQ(SoundBufferPool().slotCount(), 3);
    EXPECT_EQ(audio_.sounds, (std::vector<std::string>{"key.wav", "pain.wav", "swordhit.wav"}));

    // Once every effect has finished, no slot is busy, so the next effect takes slot 0 instead of
    // adding a fourth.
    audio_.finishAllEffects();
    send("2u", 6);
    EXPECT_EQ(audio_.lastCall(), "play 0");
    EXPECT_EQ(audio_.sounds[0], "buy.wav");
    EXPECT_EQ(SoundBufferPool().slotCount(), 3);
}

TEST_F(SoundEffects, TheSessionResetReleasesPoolAndTrackAndPlaysThroughTheSystemDeviceAgain)
{
    send("2u", 1);
    send("2u", 2);
    send("2u", 3);
    ASSERT_EQ(SoundBufferPool().slotCount(), 3);
    ASSERT_TRUE(MusicGraph().open(folder_.file("sfx/music/music1.mp3").string()));
    ASSERT_TRUE(MusicGraph().isOpen());

    // The unload is recorded by the recorder, so the track was released before the device switched
    // back to the system one.
    ResetSessionState();
    EXPECT_EQ(&GameAudio(), &platform::audio::systemAudio());
    EXPECT_EQ(audio_.lastCall(), "music unload") << "the track is released on the device it was loaded on";
    EXPECT_EQ(SoundBufferPool().slotCount(), 0) << "a pool made afresh";
    EXPECT_FALSE(MusicGraph().isOpen());
}

TEST_F(SoundEffects, WithEverySlotUpToTheCapBusyANewEffectIsNotPlayed)
{
    // Repeats one effect without finishing any, so every slot up to maxSlots is busy at once.
    for (int n = 0; n < platform::audio::SoundPool::maxSlots; ++n)
        send("2u", 4);
    EXPECT_EQ(SoundBufferPool().slotCount(), platform::audio::SoundPool::maxSlots);
    // The call count is taken here so that the refused effect can be shown to leave no trace at
    // all, not even a load.
    const std::size_t calls = audio_.calls.size();
    send("2u", 5);
    EXPECT_EQ(SoundBufferPool().slotCount(), platform::audio::SoundPool::maxSlots);
    EXPECT_EQ(loadsOf("blocked.wav"), 0);
    EXPECT_EQ(audio_.calls.size(), calls);
}

TEST_F(SoundEffects, AMissingFileOrAnUnknownNumberPlaysNothing)
{
    // With buy.wav gone, number 6 has no file. Numbers 10 and 0 have none to begin with, and none
    // of the three may touch the device.
    std::filesystem::remove(folder_.file("sfx/buy.wav"));
    const std::vector<std::string> before = audio_.calls;
    send("2u", 6);
    send("2u", 10);
    send("2u", 0);
    EXPECT_EQ(audio_.calls, before);
}

TEST_F(SoundEffects, TheHurtSoundIsDrawnFromThreeFiles)
{
    std::vector<int> asked;
    int next = 0;
    const int draws[] = {0, 2, 1};
    // Replaces the random draw. Each call records the range it was asked for and returns the next
    // scripted index (0, 2, 1), which selects Z_Hurt1, Z_Hurt3 and Z_Hurt2 in turn.
    SetSoundEffectDraw([&](int n) {
        asked.push_back(n);
        return draws[next++];
    });
    for (int i = 0; i < 3; ++i) {
        send("2u", 9);
        audio_.finishAllEffects();
    }
    EXPECT_EQ(asked, (std::vector<int>{3, 3, 3}));
    // The leading space makes the match start right after "load ", so only the whole file name
    // counts.
    EXPECT_EQ(loadsOf(" Z_Hurt1.wav"), 1);
    EXPECT_EQ(loadsOf(" Z_Hurt3.wav"), 1);
    EXPECT_EQ(loadsOf(" Z_Hurt2.wav"), 1);
}

TEST_F(SoundEffects, SoundMessagesWaitForTheSoundOption)
{
    Spells[3].Sound = 42;
    // A nonzero PlaySFX silences effects. It holds back both the plain sound message and the
    // spell's sound.
    PlaySFX = 1;
    const std::vector<std::string> before = audio_.calls;
    send("2u", 1);
    send("2z", 3);
    EXPECT_EQ(audio_.calls, before);

    PlaySFX = 0;
    send("2z", 3);
    EXPECT_EQ(audio_.sounds[0], "magic42.wav");
    // Spells is global, so the record is cleared for the tests that follow.
    Spells[3] = SpellRecord{};
}

TEST_F(SoundEffects, TheAudioLogIsWrittenOnlyWhenAsked)
{
    const std::filesystem::path log = folder_.file("audio.log");
    send("2u", 1);
    EXPECT_FALSE(std::filesystem::exists(log));

    ::setenv("VELMORA_AUDIO_LOG", log.c_str(), 1);
    send("2u", 2);
    PlayMusic(3, false);
    StopMusic();
    ::unsetenv("VELMORA_AUDIO_LOG");
    // Sent after the variable is unset, so it must not appear in the log. The log holds one line
    // each for the effect, the music play and the stop, and the effect path is written with a
    // backslash.
    send("2u", 3);

    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "audio effect sfx\\pain.wav\naudio music play 3\naudio music stop\n");
}

} // namespace
} // namespace velmora::test
