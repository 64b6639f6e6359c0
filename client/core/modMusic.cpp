/*
 * Plays one background track through the player that MusicGraph returns and keeps the shared music
 * state that the music player window's fade reads. PlayMusic opens the track's file, sets volume,
 * balance and rate, then runs it. PlayMapMusic picks the current map's track from its music area
 * and either starts it, queues it as PendingMusic behind a fade, or fades out. The globals are
 * listed in VELMORA_STATE_RESET for the state reset.
 */
#include "client/core/modMusic.h"

#include "assets/sound/MusicTitles.h"
#include "client/core/LayerHooks.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/modOptions.h"
#include "client/render/modSound.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <cmath>

namespace velmora {

bool MusicPlaying = false;
std::int16_t CurrentMusic = 0;
std::array<std::string, 9> MusicTitles;
std::uint8_t MusicFadeLevel = 0;
std::int16_t PendingMusic = 0;
bool PendingMusicLoop = false;
VELMORA_STATE_RESET(modMusic, MusicPlaying, CurrentMusic, MusicTitles, MusicFadeLevel, PendingMusic,
    PendingMusicLoop);

namespace {

using platform::audio::MusicPlayer;

MusicPlayer& player()
{
    return MusicGraph();
}

} // namespace

bool OpenMusicFile(std::string_view path)
{
    const bool opened = player().open(path);
    // Opening an mp3 path releases the track that played, whether or not the new one opens.
    MusicPlaying = MusicPlaying && player().isRunning();
    return opened;
}

bool StartMusic()
{
    if (!player().run())
        return false;
    MusicPlaying = true;
    return true;
}

bool SetMusicVolume(std::int32_t volume)
{
    return player().setVolume(platform::audio::musicVolumeFromPercent(volume));
}

bool SetMusicBalance(std::int32_t balance)
{
    return player().setBalance(platform::audio::musicBalanceFromPercent(balance));
}

bool SetMusicRate(float ratePercent)
{
    return player().setRate(platform::audio::musicRateFromPercent(ratePercent));
}

bool SetMusicPosition(std::int32_t hours, std::int32_t minutes, std::int32_t seconds, float& milliseconds)
{
    // For example, 1234.6 ms rounds to 1235, whose remainder modulo 1000 is 235; adding the
    // fraction 0.6 gives about 235.6 ms. Hours are not reduced, minutes and seconds are taken
    // modulo 60.
    const double whole = platform::roundHalfEven(double(milliseconds));
    const float fraction = milliseconds - std::floor(milliseconds);
    milliseconds = float(std::fmod(whole, 1000.0)) + fraction;
    const double position =
        double(hours) * 3600 + double(minutes % 60) * 60 + double(seconds % 60) + double(milliseconds) * 0.001;
    const std::optional<double> duration = player().duration();
    if (!duration)
        return false;
    // Both bounds are strict, so position 0 is refused and nothing is moved.
    if (!(float(position) < *duration && position > 0))
        return false;
    return player().setPosition(position);
}

bool RewindMusicIfEnded()
{
    const std::optional<double> duration = player().duration();
    const std::optional<double> position = player().position();
    if (!duration || !position)
        return false;
    if (*position >= *duration)
        return player().setPosition(0);
    return true;
}

void ReleaseMusic()
{
    const bool wasPlaying = MusicPlaying;
    player().release();
    MusicPlaying = false;
    // The stop is logged only when a track had been playing.
    if (wasPlaying)
        WriteAudioLog("music stop");
}

void StopMusic()
{
    ReleaseMusic();
}

void PlayMusic(std::uint8_t n, bool loop)
{
    // For example, n 3 opens "sfx/music/music3.mp3" under the program path. A failed open is not
    // checked; the later steps then fail without a report, and nothing is logged.
    OpenMusicFile(platform::programPath("sfx/music/music" + std::to_string(n) + ".mp3").string());
    CurrentMusic = n;
    GameWindows().loopMusic(loop);
    SetMusicVolume(MusicVolume);
    SetMusicBalance(0);
    SetMusicRate(100);
    float start = 0;
    // At 0:0:0 the strict test in SetMusicPosition refuses. The rewind below brings back a track
    // that has played to its end.
    SetMusicPosition(0, 0, 0, start);
    RewindMusicIfEnded();
    if (StartMusic())
        WriteAudioLog("music play " + std::to_string(n));
}

void LoadMusicTitles()
{
    // This reads the first nine entries of BuiltInMusicTitles.
    for (std::size_t i = 0; i < MusicTitles.size(); ++i)
        MusicTitles[i] = std::string(assets::BuiltInMusicTitles[i]);
}

void StartMusicFade()
{
    GameWindows().startMusicFade();
}

void PlayMapMusic()
{
    // The player's window is loaded first: its load clears the pending track, which this may set.
    if (GameWindows().customMusicChosen())
        return;
    const auto fadeOut = [] {
        if (MusicPlaying) {
            // Clearing the pending track makes the fade end in silence.
            PendingMusic = 0;
            StartMusicFade();
        }
    };
    // The "PlayMusic" option on "No": the map's music stays off.
    if (PlayMusicOption != 0 || CurrentMap.Music == 0) {
        fadeOut();
        return;
    }
    const MusicAreaRecord& area = MusicAreas[CurrentMap.Music];
    const std::int16_t track = area.MusicNum;
    const bool loop = area.Loop != 0;
    // Track numbers are bytes: a larger one names no file and changes nothing.
    if (track > 255)
        return;
    // During a fade, a positive track only replaces the pending one; PendingMusicLoop keeps its
    // earlier value.
    if (GameWindows().musicFading() && track > 0) {
        PendingMusic = track;
        return;
    }
    if (track == 0) {
        fadeOut();
        return;
    }
    // Negative numbers and the track already current change nothing.
    if (track < 0 || track == CurrentMusic)
        return;
    if (!MusicPlaying) {
        PlayMusic(static_cast<std::uint8_t>(track), loop);
        return;
    }
    PendingMusic = track;
    PendingMusicLoop = loop;
    StartMusicFade();
}

} // namespace velmora
