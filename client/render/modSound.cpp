#include "client/render/modSound.h"

#include "client/records/modFileUtils.h"
#include "platform/sys/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace velmora {

namespace {

struct GameSound {
    platform::audio::AudioBackend* backend = nullptr; // nullptr: the system's device
    std::unique_ptr<platform::audio::MusicPlayer> music;
    std::unique_ptr<platform::audio::SoundPool> effects;
};

GameSound& sound()
{
    // The system's device is made first, so that it is destroyed after the player and pool that use it.
    static GameSound state = (platform::audio::systemAudio(), GameSound{});
    return state;
}

} // namespace

platform::audio::AudioBackend& GameAudio()
{
    platform::audio::AudioBackend* backend = sound().backend;
    return backend ? *backend : platform::audio::systemAudio();
}

void UseGameAudio(platform::audio::AudioBackend* backend)
{
    GameSound& state = sound();
    // The old player releases its track on the old device before the device goes.
    state.music.reset();
    state.effects.reset();
    state.backend = backend;
}

platform::audio::SoundPool& SoundBufferPool()
{
    GameSound& state = sound();
    if (!state.effects)
        state.effects = std::make_unique<platform::audio::SoundPool>(GameAudio());
    return *state.effects;
}

platform::audio::MusicPlayer& MusicGraph()
{
    GameSound& state = sound();
    if (!state.music)
        state.music = std::make_unique<platform::audio::MusicPlayer>(GameAudio());
    return *state.music;
}

void SetupSoundEffects()
{
    SoundBufferPool().reset();
}

void PlaySoundEffect(std::string_view name)
{
    const std::string relative = "sfx\\" + std::string(name);
    if (!ProgramFileExists(relative))
        return;
    if (SoundBufferPool().play(platform::programPath(relative).string()))
        WriteAudioLog("effect " + relative);
}

bool LoadSoundBuffer(int slot, std::string_view path)
{
    return SoundBufferPool().load(slot, platform::programPath(path).string());
}

void WriteAudioLog(std::string_view line)
{
    const char* target = std::getenv("VELMORA_AUDIO_LOG");
    if (target == nullptr || *target == '\0')
        return;
    const std::string text = "audio " + std::string(line) + "\n";
    if (std::string_view(target) == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
        return;
    }
    std::ofstream out(target, std::ios::binary | std::ios::app);
    out << text;
}

} // namespace velmora
