#pragma once
// One music track at a time, with the controls of a media player graph: volume and balance in hundredths
// of a decibel, playback rate, duration and position in seconds. Every control returns false, changing
// nothing, when no track is open or the value is refused.
//
// A track that has played to its end stays open at its end: its position reads exactly its duration until
// it is released, another is opened or the position is set again (which plays on from there).
#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::platform::audio {

inline constexpr std::int32_t silentVolume = -10000; // hundredths of a decibel
inline constexpr std::int32_t fullVolume = 0;
inline constexpr std::int32_t maxBalance = 10000;
inline constexpr float maxRatePercent = 226;

// The game's music settings in the player's units.
// Volume 0..100 (above 99 is 100, below 1 is 0) as hundredths of a decibel: 100 is 0 (full), 0 is -10000.
std::int32_t musicVolumeFromPercent(std::int32_t percent);
// Balance -100..100 (above 99 is 100, below -99 is -100) as -10000 (left only) .. 10000 (right only).
std::int32_t musicBalanceFromPercent(std::int32_t percent);
// Rate in percent, 0..226, as a factor (100 is 1.0).
double musicRateFromPercent(float percent);
// A level in hundredths of a decibel as a linear gain; -10000 and below are silence.
double gainFromHundredthsOfDecibel(std::int32_t level);

class MusicPlayer {
public:
    explicit MusicPlayer(AudioBackend& backend = systemAudio());
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Only a path whose last four characters are exactly ".mp3" is taken: the open track is released,
    // the file decoded and left stopped at position 0 with full volume, centre balance and rate 1.0.
    // False for any other path (the open track stays) and for a missing or unplayable file.
    bool open(std::string_view path);
    // Starts playing from the current position; true at once when already running.
    bool run();
    // Stops playback and closes the track.
    void release();

    bool isOpen() const { return duration_.has_value(); }
    bool isRunning() const { return running_; }

    // -10000 (silent) .. 0 (full).
    bool setVolume(std::int32_t hundredthsOfDecibel);
    std::int32_t volume() const { return volume_; }
    // -10000 (right silent) .. 10000 (left silent).
    bool setBalance(std::int32_t hundredthsOfDecibel);
    std::int32_t balance() const { return balance_; }
    // Only the normal rate 1.0 is supported; any other is refused.
    bool setRate(double rate);
    double rate() const { return 1.0; }

    // Seconds; nothing when no track is open.
    std::optional<double> duration() const { return duration_; }
    std::optional<double> position() const;
    // Moves to 0 .. duration seconds; while running, playback goes on from there.
    bool setPosition(double seconds);

private:
    void applyGains();

    AudioBackend& backend_;
    std::optional<double> duration_;
    bool running_ = false;
    double position_ = 0; // while stopped
    std::int32_t volume_ = fullVolume;
    std::int32_t balance_ = 0;
};

} // namespace velmora::platform::audio
