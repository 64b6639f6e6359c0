#pragma once
// A sound device for tests: it decodes nothing and plays nothing, but records every request and lets the
// test decide when sounds end, how long tracks are and which files cannot be decoded.
#include "platform/audio/AudioBackend.h"

#include <set>
#include <string>
#include <vector>

namespace velmora::test {

class AudioRecorder final : public platform::audio::AudioBackend {
public:
    // Requests in order, one short line each, files by their last path component:
    // "open", "channels 3", "load 0 key.wav", "play 0", "music load music1.mp3", "music play 90",
    // "music stop", "music unload", "gains 1 0.5".
    std::vector<std::string> calls;

    // Settings the test may change.
    bool deviceAvailable = true;
    std::set<std::string> undecodable; // file names whose decoding fails
    double trackSeconds = 60;          // the duration of every track loaded

    // Effect channels: the file each one holds ("" when empty) and whether it is playing.
    std::vector<std::string> sounds;
    std::vector<bool> playing;
    void finishEffect(int channel) { playing.at(std::size_t(channel)) = false; }
    void finishAllEffects();

    // Music: the loaded track ("" when none), whether it is playing, where, and its side gains.
    std::string track;
    bool trackPlaying = false;
    double trackPosition = 0;
    double gainLeft = 1, gainRight = 1;
    // Plays on for `seconds`; reaching the end stops the track as a real device does.
    void advanceMusic(double seconds);

    std::string lastCall() const { return calls.empty() ? std::string() : calls.back(); }

    bool open() override;
    void setEffectChannels(int count) override;
    bool loadEffect(int channel, const std::filesystem::path& file) override;
    bool playEffect(int channel) override;
    bool effectPlaying(int channel) const override;
    std::optional<double> loadMusic(const std::filesystem::path& file) override;
    void unloadMusic() override;
    bool playMusic(double seconds) override;
    void stopMusic() override;
    bool musicPlaying() const override { return trackPlaying; }
    double musicPosition() const override { return trackPosition; }
    void setMusicGains(double left, double right) override;

private:
    bool validChannel(int channel) const { return channel >= 0 && std::size_t(channel) < sounds.size(); }
};

} // namespace velmora::test
