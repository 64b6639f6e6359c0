#pragma once
// Sound tests play through a recording device in a fresh program folder that holds every effect and the
// nine tracks as placeholder files (the recorder decodes nothing). Music state starts silent at volume 100.
#include "client/core/LayerHooks.h"
#include "client/core/modMusic.h"
#include "client/incoming/MapEffects.h"
#include "client/incoming/RouteTable.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/modOptions.h"
#include "client/render/modSound.h"
#include "client/ui/game/frmMusicPlayer.h"
#include "platform/ui/Form.h"
#include "tests/support/AudioRecorder.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

inline constexpr const char* kEffectFiles[] = {
    "key.wav",     "pain.wav",    "swordhit.wav",       "swordmiss.wav",
    "blocked.wav", "buy.wav",     "Z_Quest_Secret.wav", "Z_Quest_Appear.wav",
    "Z_Hurt1.wav", "Z_Hurt2.wav", "Z_Hurt3.wav",        "magic/magic42.wav",
};

class SoundTest : public ::testing::Test {
protected:
    SoundTest()
    {
        InstallLayerHooks();
        UseGameAudio(recorder_);
        for (const char* name : kEffectFiles)
            folder_.write(std::string("sfx/") + name, "RIFF");
        for (int n = 1; n <= 9; ++n)
            folder_.write("sfx/music/music" + std::to_string(n) + ".mp3", "ID3");
        LoadMusicTitles();
        resetMusic();
        PlaySFX = 0;
        PlayMusicOption = 0;
        CurrentMap = MapRecord{};
        MusicAreas.fill(MusicAreaRecord{});
    }
    ~SoundTest() override
    {
        platform::forms::destroyAll();
        SetSoundEffectDraw({});
        resetMusic();
        CurrentMap = MapRecord{};
        MusicAreas.fill(MusicAreaRecord{});
    }

    static void resetMusic()
    {
        MusicPlaying = false;
        CurrentMusic = 0;
        PendingMusic = 0;
        PendingMusicLoop = false;
        MusicVolume = 100;
        MusicFadeLevel = 100;
    }

    // Hands one server message to the dispatcher as the stream reader would.
    template <typename... Fields> static void send(std::string_view id, const Fields&... fields)
    {
        std::string message = msg(id, fields...);
        message.pop_back();
        DispatchServerMessage(message);
    }

    // The music player's volume in the game's 0..100.
    static int volumePercent() { return MusicGraph().volume() / 100 + 100; }

    frmMusicPlayer& window() { return MusicPlayerWindow(); }

    TempProgramFolder folder_;
    std::shared_ptr<AudioRecorder> recorder_ = std::make_shared<AudioRecorder>();
    AudioRecorder& audio_ = *recorder_;
};

} // namespace velmora::test
