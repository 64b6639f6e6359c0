// The sound device over SDL2_mixer.
//
// Mixer channel 0 carries the music, effect channel i is mixer channel i + 1. The device runs at
// 44100 Hz, 16-bit stereo; every file is decoded whole into that format when it is loaded (effects are a
// fraction of a second, music tracks a few seconds to minutes). A track plays as a view into its decoded
// samples from the chosen position on, through a channel effect that applies the track's gains and counts
// the frames mixed, which gives its position.
#include "platform/audio/AudioBackend.h"

#include <QtGlobal>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

namespace velmora::platform::audio {

namespace {
bool mixerFormatsReported = false;
}

void forgetMixerFormatsReport()
{
    mixerFormatsReported = false;
}

bool reportMixerFormats(int initialisedFormats)
{
    bool& reported = mixerFormatsReported;
    const bool mp3 = (initialisedFormats & MIX_INIT_MP3) != 0;
    if (!mp3 && !reported) {
        reported = true;
        qWarning("sound: the mixer cannot decode MP3 (%s); music tracks will not play", Mix_GetError());
    }
    return mp3;
}

namespace {

constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
constexpr int ChunkFrames = 1024; // about 23 ms per mixing step
constexpr int BytesPerFrame = 2 * OutputChannels;
constexpr int MusicChannel = 0;

int mixerChannel(int effectChannel)
{
    return effectChannel + 1;
}

// Effects are wave files: a RIFF container of kind WAVE.
bool isWaveFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    char header[12] = {};
    if (!in.read(header, sizeof header))
        return false;
    return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

class SdlAudio final : public AudioBackend {
public:
    ~SdlAudio() override;

    bool open() override;
    void setEffectChannels(int count) override;
    bool loadEffect(int channel, const std::filesystem::path& file) override;
    bool playEffect(int channel) override;
    bool effectPlaying(int channel) const override;
    std::optional<double> loadMusic(const std::filesystem::path& file) override;
    void unloadMusic() override;
    bool playMusic(double seconds) override;
    void stopMusic() override;
    bool musicPlaying() const override;
    double musicPosition() const override;
    void setMusicGains(double left, double right) override;

private:
    // Opens the device on first use; a device that failed once stays closed until open() is called.
    bool ready() { return open_ || (!tried_ && open()); }
    bool validEffect(int channel) const { return channel >= 0 && std::size_t(channel) < effects_.size(); }
    static void mixMusic(int channel, void* stream, int length, void* self);

    bool open_ = false;
    bool tried_ = false;
    std::vector<Mix_Chunk*> effects_;
    Mix_Chunk* music_ = nullptr;
    Mix_Chunk musicView_{};
    std::uint32_t musicFrames_ = 0;
    std::uint32_t startFrame_ = 0;
    // Shared with the mixing thread.
    std::atomic<std::uint64_t> mixedFrames_{0};
    std::atomic<float> gainLeft_{1.0f};
    std::atomic<float> gainRight_{1.0f};
};

SdlAudio::~SdlAudio()
{
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : effects_)
        Mix_FreeChunk(chunk);
    Mix_FreeChunk(music_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open()
{
    if (open_)
        return true;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // Without MP3 the effects still play; only the music stays silent, which the log says once.
    reportMixerFormats(Mix_Init(MIX_INIT_MP3));
    // No format changes allowed: SDL converts to the hardware if needed, so the samples the music effect
    // sees are always 16-bit stereo.
    if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, OutputChannels, ChunkFrames, nullptr, 0) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    Mix_AllocateChannels(mixerChannel(int(effects_.size())));
    Mix_ReserveChannels(1);
    return true;
}

void SdlAudio::setEffectChannels(int count)
{
    count = std::max(count, 0);
    for (std::size_t i = std::size_t(count); i < effects_.size(); ++i) {
        if (open_)
            Mix_HaltChannel(mixerChannel(int(i)));
        Mix_FreeChunk(effects_[i]);
    }
    effects_.resize(std::size_t(count), nullptr);
    if (open_)
        Mix_AllocateChannels(mixerChannel(count));
}

bool SdlAudio::loadEffect(int channel, const std::filesystem::path& file)
{
    if (!validEffect(channel) || !ready() || !isWaveFile(file))
        return false;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        return false;
    Mix_FreeChunk(effects_[std::size_t(channel)]); // stops the channel if it still plays the old sound
    effects_[std::size_t(channel)] = chunk;
    return true;
}

bool SdlAudio::playEffect(int channel)
{
    if (!validEffect(channel) || !open_ || !effects_[std::size_t(channel)])
        return false;
    return Mix_PlayChannel(mixerChannel(channel), effects_[std::size_t(channel)], 0) != -1;
}

bool SdlAudio::effectPlaying(int channel) const
{
    return open_ && validEffect(channel) && Mix_Playing(mixerChannel(channel)) != 0;
}

std::optional<double> SdlAudio::loadMusic(const std::filesystem::path& file)
{
    unloadMusic();
    if (!ready())
        return std::nullopt;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        return std::nullopt;
    music_ = chunk;
    musicFrames_ = chunk->alen / BytesPerFrame;
    startFrame_ = 0;
    mixedFrames_ = 0;
    return double(musicFrames_) / Frequency;
}

void SdlAudio::unloadMusic()
{
    stopMusic();
    Mix_FreeChunk(music_);
    music_ = nullptr;
    musicFrames_ = 0;
}

bool SdlAudio::playMusic(double seconds)
{
    if (!open_ || !music_)
        return false;
    // Halting takes the mixing lock, so the music effect is not running once it returns; the effect is
    // registered before the channel starts, so every frame mixed is counted and scaled.
    Mix_HaltChannel(MusicChannel);
    Mix_UnregisterAllEffects(MusicChannel);
    const double frame = std::round(std::max(seconds, 0.0) * Frequency);
    startFrame_ = std::uint32_t(std::min(frame, double(musicFrames_)));
    mixedFrames_ = 0;
    if (startFrame_ == musicFrames_)
        return true; // at its end: nothing left to play
    musicView_.allocated = 0;
    musicView_.abuf = music_->abuf + std::size_t(startFrame_) * BytesPerFrame;
    musicView_.alen = (musicFrames_ - startFrame_) * BytesPerFrame;
    musicView_.volume = MIX_MAX_VOLUME;
    Mix_Volume(MusicChannel, MIX_MAX_VOLUME);
    if (!Mix_RegisterEffect(MusicChannel, &SdlAudio::mixMusic, nullptr, this))
        return false;
    if (Mix_PlayChannel(MusicChannel, &musicView_, 0) == -1) {
        Mix_UnregisterAllEffects(MusicChannel);
        return false;
    }
    return true;
}

void SdlAudio::stopMusic()
{
    if (open_)
        Mix_HaltChannel(MusicChannel);
}

bool SdlAudio::musicPlaying() const
{
    return open_ && music_ && Mix_Playing(MusicChannel) != 0;
}

double SdlAudio::musicPosition() const
{
    return double(startFrame_ + mixedFrames_.load()) / Frequency;
}

void SdlAudio::setMusicGains(double left, double right)
{
    gainLeft_ = float(std::clamp(left, 0.0, 1.0));
    gainRight_ = float(std::clamp(right, 0.0, 1.0));
}

void SdlAudio::mixMusic(int, void* stream, int length, void* self)
{
    auto& audio = *static_cast<SdlAudio*>(self);
    const float gains[2] = {audio.gainLeft_.load(), audio.gainRight_.load()};
    auto* samples = static_cast<Sint16*>(stream);
    const int count = length / 2;
    if (gains[0] != 1.0f || gains[1] != 1.0f)
        for (int i = 0; i < count; ++i)
            samples[i] = Sint16(std::lround(samples[i] * gains[i % 2]));
    audio.mixedFrames_ += std::uint64_t(length / BytesPerFrame);
}

} // namespace

AudioBackend& systemAudio()
{
    static SdlAudio audio;
    return audio;
}

} // namespace velmora::platform::audio
