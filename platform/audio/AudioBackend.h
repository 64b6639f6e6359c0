#pragma once
// The sound device as SoundPool and MusicPlayer see it: numbered effect channels that each hold one
// decoded sound, and one music track. The program uses the SDL2_mixer device (systemAudio()); tests put a
// recorder in its place.
//
// Every call is made on the window thread. A backend without a working device is silent: loads and plays
// fail, nothing is playing, nothing is reported.
#include <filesystem>
#include <optional>

namespace velmora::platform::audio {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Opens the device when it is not open yet; false when there is none. Other calls open it on first use
    // too, but only once: after a failure they stay silent until open() is called again.
    virtual bool open() = 0;

    // Effect channels 0 .. count-1. Shrinking stops and drops the sounds of the channels removed.
    virtual void setEffectChannels(int count) = 0;
    // Decodes a wave file into a channel, replacing its sound; on failure the channel keeps what it had.
    virtual bool loadEffect(int channel, const std::filesystem::path& file) = 0;
    // Starts the channel's sound once from its beginning.
    virtual bool playEffect(int channel) = 0;
    virtual bool effectPlaying(int channel) const = 0;

    // Decodes a track (stopping and dropping the previous one); its duration in seconds, nothing on failure.
    virtual std::optional<double> loadMusic(const std::filesystem::path& file) = 0;
    virtual void unloadMusic() = 0;
    // Plays the loaded track from `seconds` to its end.
    virtual bool playMusic(double seconds) = 0;
    virtual void stopMusic() = 0;
    // True from playMusic until the track has sounded to its end or is stopped.
    virtual bool musicPlaying() const = 0;
    // Seconds from the track's start of what is being played; meaningful while musicPlaying().
    virtual double musicPosition() const = 0;
    // Linear gains (0 .. 1) of the track's left and right sides.
    virtual void setMusicGains(double left, double right) = 0;
};

// The program's sound device over SDL2_mixer: opened on first use and kept open until the program ends.
AudioBackend& systemAudio();

// What the mixer's start-up said it can decode (its Mix_Init result, asked for MP3): a mixer without MP3
// support logs one line, once per run, naming what music will not play. True when MP3 is there.
bool reportMixerFormats(int initialisedFormats);
void forgetMixerFormatsReport(); // tests: the next report without MP3 logs again

} // namespace velmora::platform::audio
