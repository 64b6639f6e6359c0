#pragma once
// Background music: one track at a time from "sfx\music\music<n>.mp3", the fade-out and track change that
// the music player window's timers drive, and the choice of the map's music.
//
// Every routine that returns a truth value returns false when a step of the player failed (no track open,
// a value refused); failures are never reported otherwise.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

extern bool MusicPlaying;                      // a track was started and not released since
extern std::int16_t CurrentMusic;              // the track PlayMusic opened last; 0 none (the fade's end clears it)
extern std::array<std::string, 9> MusicTitles; // titles of the built-in tracks: entry i names track i + 1
extern std::uint8_t MusicFadeLevel;            // the volume a fade has reached; MusicVolume between fades
extern std::int16_t PendingMusic;              // the track to start when the running fade ends, 0 none
extern bool PendingMusicLoop;                  // its loop flag

bool OpenMusicFile(std::string_view path);
bool StartMusic();
// Volume 0..100 (above 99 is full, below 1 silent).
bool SetMusicVolume(std::int32_t volume);
// Balance -100 (left) .. 100 (right).
bool SetMusicBalance(std::int32_t balance);
// Rate in percent, 0..226; only 100 is supported.
bool SetMusicRate(float ratePercent);
// Moves to h:m:s plus ms milliseconds when that lies strictly between 0 and the track's duration; ms is
// replaced by its whole part, rounded and taken modulo 1000, plus its fraction.
bool SetMusicPosition(std::int32_t hours, std::int32_t minutes, std::int32_t seconds, float& milliseconds);
// Back to the start when the track has played to its end.
bool RewindMusicIfEnded();
void ReleaseMusic();
void StopMusic();
// Plays track n from its start at MusicVolume; `loop` switches the music player's loop timer.
void PlayMusic(std::uint8_t n, bool loop);
void LoadMusicTitles();

// Brings the playing music in line with the current map's music area: nothing while the music player's
// own choice is ticked; with the "PlayMusic" option on "No" no map music starts and a playing track fades
// out. Called after a map is loaded, when the map's music area changes, when the map editor closes, when
// the music player's own choice is switched off and when the options are applied.
void PlayMapMusic();

// The music player's fade: the volume steps down to half of MusicVolume, then the track stops and
// PendingMusic, if any, starts.
void StartMusicFade();

} // namespace velmora
