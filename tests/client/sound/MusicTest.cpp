// Music through the recording device: settings in the player's units, positions, the mp3 name test,
// starting a track, the fade and its pending track, the loop restart, and the choice of the map's music.
#include "client/records/PlayerRecords.h"
#include "tests/client/sound/SoundFixture.h"

#include <functional>

namespace velmora::test {
namespace {

using Music = SoundTest;

TEST_F(Music, SettingsAreGivenToThePlayerInItsUnits)
{
    EXPECT_FALSE(SetMusicVolume(50)); // no track open
    PlayMusic(1, false);

    struct Volume {
        int percent, hundredths;
    };
    for (const Volume v : {Volume{150, 0}, Volume{-5, -10000}, Volume{50, -5000}, Volume{100, 0}}) {
        SCOPED_TRACE(v.percent);
        EXPECT_TRUE(SetMusicVolume(v.percent));
        EXPECT_EQ(MusicGraph().volume(), v.hundredths);
    }
    EXPECT_TRUE(SetMusicBalance(-300));
    EXPECT_EQ(MusicGraph().balance(), -10000);
    EXPECT_EQ(audio_.gainRight, 0.0);

    // Only the normal rate: 500 asks for 2.26 and 0 for 0, both refused.
    EXPECT_FALSE(SetMusicRate(500));
    EXPECT_FALSE(SetMusicRate(0));
    EXPECT_TRUE(SetMusicRate(100));
}

TEST_F(Music, APositionIsSetOnlyInsideTheTrack)
{
    audio_.trackSeconds = 60;
    PlayMusic(1, false);
    float ms = 0;
    EXPECT_FALSE(SetMusicPosition(0, 1, 30, ms));
    EXPECT_EQ(MusicGraph().position(), 0.0);
    EXPECT_FALSE(SetMusicPosition(0, 0, 0, ms)); // 0 is never set here

    audio_.trackSeconds = 120;
    PlayMusic(1, false);
    EXPECT_TRUE(SetMusicPosition(0, 1, 30, ms));
    EXPECT_EQ(MusicGraph().position(), 90.0);

    // The milliseconds are taken modulo 1000 (the caller's value changes); minutes and seconds modulo 60.
    ms = 1500.25f;
    EXPECT_TRUE(SetMusicPosition(0, 61, 65, ms));
    EXPECT_EQ(ms, 500.25f);
    EXPECT_NEAR(MusicGraph().position().value(), 60 + 5 + 0.50025, 1e-6);
}

TEST_F(Music, OnlyAnExactMp3NameIsOpened)
{
    folder_.write("sfx/music/loud.MP3", "ID3");
    PlayMusic(1, false);
    audio_.calls.clear();
    EXPECT_FALSE(OpenMusicFile(folder_.file("sfx/music/loud.MP3").string()));
    EXPECT_TRUE(audio_.calls.empty());
    EXPECT_TRUE(MusicPlaying); // the running track stays
    EXPECT_TRUE(OpenMusicFile(folder_.file("sfx/music/music2.mp3").string()));
}

TEST_F(Music, ATrackStartsFromItsBeginningAtTheChosenVolume)
{
    MusicVolume = 50;
    PlayMusic(2, true);
    EXPECT_EQ(audio_.track, "music2.mp3");
    EXPECT_TRUE(audio_.trackPlaying);
    EXPECT_EQ(audio_.trackPosition, 0.0);
    EXPECT_EQ(volumePercent(), 50);
    EXPECT_EQ(MusicGraph().balance(), 0);
    EXPECT_TRUE(MusicPlaying);
    EXPECT_EQ(CurrentMusic, 2);
    EXPECT_TRUE(window().tmrLoop->Enabled());
    EXPECT_FALSE(window().isVisible()); // the window is loaded for its timers, not shown

    PlayMusic(3, false);
    EXPECT_EQ(audio_.track, "music3.mp3");
    EXPECT_FALSE(window().tmrLoop->Enabled());

    // A track without a file: the old one has ended and nothing plays.
    PlayMusic(12, false);
    EXPECT_EQ(CurrentMusic, 12);
    EXPECT_FALSE(MusicPlaying);
    EXPECT_FALSE(audio_.trackPlaying);
}

// Runs the fade timer's ticks until it stops itself; the volume after each tick.
std::vector<int> fadeTicks(frmMusicPlayer& window)
{
    std::vector<int> volumes;
    for (int tick = 0; tick < 1000 && window.tmrMusicFade->Enabled(); ++tick) {
        window.tmrMusicFade_Timer();
        volumes.push_back(MusicPlaying ? MusicGraph().volume() / 100 + 100 : -1);
    }
    return volumes;
}

TEST_F(Music, AFadeStepsDownToHalfTheVolumeThenStartsThePendingTrack)
{
    PlayMusic(1, true);
    PendingMusic = 4;
    PendingMusicLoop = false;
    StartMusicFade();
    const std::vector<int> volumes = fadeTicks(window());

    ASSERT_EQ(volumes.size(), 51u);
    for (int tick = 0; tick < 50; ++tick)
        EXPECT_EQ(volumes[std::size_t(tick)], 99 - tick);
    // The last tick stopped track 1 and started track 4 at the full chosen volume.
    EXPECT_EQ(audio_.track, "music4.mp3");
    EXPECT_EQ(volumePercent(), 100);
    EXPECT_EQ(CurrentMusic, 4);
    EXPECT_EQ(PendingMusic, 0);
    EXPECT_EQ(MusicFadeLevel, 100);
    EXPECT_FALSE(window().tmrLoop->Enabled());
    EXPECT_FALSE(window().tmrMusicFade->Enabled());
}

TEST_F(Music, AFadeTakesTicksByTheChosenVolume)
{
    struct Case {
        int volume;
        std::size_t ticks;
    };
    for (const Case c : {Case{100, 51}, Case{1, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.volume);
        MusicVolume = static_cast<std::uint8_t>(c.volume);
        MusicFadeLevel = MusicVolume;
        PlayMusic(1, true);
        StartMusicFade();
        EXPECT_EQ(fadeTicks(window()).size(), c.ticks);
        EXPECT_FALSE(MusicPlaying);
        EXPECT_EQ(CurrentMusic, 0);
        EXPECT_EQ(audio_.track, "");
    }
}

TEST_F(Music, ALoopingTrackRestartsWhenItsPositionReachesItsDuration)
{
    PlayMusic(1, true);
    auto& w = window();
    audio_.calls.clear();
    audio_.advanceMusic(59.5);
    w.tmrLoop_Timer();
    EXPECT_TRUE(audio_.calls.empty());

    audio_.advanceMusic(1); // played to its end: it rests there
    EXPECT_EQ(MusicGraph().position(), MusicGraph().duration());
    w.tmrMusicFade->setEnabled(true); // no restart while a fade runs
    w.tmrLoop_Timer();
    EXPECT_TRUE(audio_.calls.empty());
    w.tmrMusicFade->setEnabled(false);

    w.tmrLoop_Timer();
    EXPECT_EQ(audio_.track, "music1.mp3");
    EXPECT_TRUE(audio_.trackPlaying);
    EXPECT_EQ(audio_.trackPosition, 0.0);
    EXPECT_EQ(MusicGraph().position(), 0.0);
}

// The map's music: each case sets what plays and the map's area, calls PlayMapMusic and looks at the result.
struct MapMusicCase {
    const char* what;
    int playing = 0;     // track playing before, 0 none
    bool fading = false; // a fade runs
    bool chosen = false; // the player's own choice is ticked
    int option = 0;      // "PlayMusic": 0 yes, 1 no
    int area = 1;        // the map's music area, 0 none
    int track = 3;       // that area's track
    int loop = 1;        // its loop flag
    // Afterwards:
    int current;           // CurrentMusic
    int pending = 0;       // PendingMusic
    bool fadeRuns = false; // the fade timer
    bool loopTimer = false;
};

class MapMusic : public SoundTest, public ::testing::WithParamInterface<MapMusicCase> {};

TEST_P(MapMusic, FollowsTheMapsArea)
{
    const MapMusicCase& c = GetParam();
    if (c.playing)
        PlayMusic(static_cast<std::uint8_t>(c.playing), false);
    auto& w = window();
    w.chkCustom->setValue(c.chosen ? 1 : 0);
    w.tmrMusicFade->setEnabled(c.fading);
    PendingMusic = 9;
    PendingMusicLoop = false;
    PlayMusicOption = static_cast<std::uint8_t>(c.option);
    CurrentMap.Music = static_cast<std::uint8_t>(c.area);
    MusicAreas[1] = MusicAreaRecord{"Harbour", static_cast<std::int16_t>(c.track), static_cast<std::uint8_t>(c.loop)};
    audio_.calls.clear();

    PlayMapMusic();
    EXPECT_EQ(CurrentMusic, c.current);
    EXPECT_EQ(PendingMusic, c.pending);
    EXPECT_EQ(w.tmrMusicFade->Enabled(), c.fadeRuns);
    EXPECT_EQ(w.tmrLoop->Enabled(), c.loopTimer);
    if (c.current != c.playing)
        EXPECT_EQ(audio_.track, "music" + std::to_string(c.current) + ".mp3");
    else
        EXPECT_EQ(audio_.calls, std::vector<std::string>{}); // the device is not touched
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapMusic,
    ::testing::Values(
        MapMusicCase{
            .what = "nothing plays: the area's track starts, looping", .current = 3, .pending = 9, .loopTimer = true},
        MapMusicCase{.what = "another track plays: it fades into the area's",
                     .playing = 2,
                     .current = 2,
                     .pending = 3,
                     .fadeRuns = true},
        MapMusicCase{.what = "the area's track plays already", .playing = 3, .current = 3, .pending = 9},
        MapMusicCase{.what = "a fade runs: the area's track is queued",
                     .playing = 2,
                     .fading = true,
                     .track = 2,
                     .current = 2,
                     .pending = 2,
                     .fadeRuns = true},
        MapMusicCase{.what = "the player's own choice", .playing = 2, .chosen = true, .current = 2, .pending = 9},
        MapMusicCase{
            .what = "an area without a track fades out", .playing = 2, .track = 0, .current = 2, .fadeRuns = true},
        MapMusicCase{.what = "no area fades out", .playing = 2, .area = 0, .current = 2, .fadeRuns = true},
        MapMusicCase{.what = "no area and nothing plays", .area = 0, .current = 0, .pending = 9},
        MapMusicCase{.what = "a negative track", .playing = 2, .track = -4, .current = 2, .pending = 9},
        MapMusicCase{.what = "a track beyond a byte names no file", .track = 300, .current = 0, .pending = 9},
        MapMusicCase{.what = "music off: nothing starts", .option = 1, .current = 0, .pending = 9},
        MapMusicCase{
            .what = "music off: the track fades out", .playing = 2, .option = 1, .current = 2, .fadeRuns = true}),
    [](const ::testing::TestParamInfo<MapMusicCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(Music, LoadingTheOptionsSetsTheVolumeAndTheFadeLevel)
{
    folder_.write("data/options.ini", "[Ayla]\r\nMusicVolume=40\r\n");
    PlayMusic(1, false);
    LoadOptions("Ayla");
    EXPECT_EQ(MusicFadeLevel, 40);
    EXPECT_EQ(volumePercent(), 40);
}

} // namespace
} // namespace velmora::test
