#include "client/render/modSound.h"

#include "client/records/modFileUtils.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace velmora {

namespace {

struct GameSound {
    // The device is held while the player and pool made on it live (members go in reverse order).
    std::shared_ptr<platform::audio::AudioBackend> backend; // empty: the system's device
    std::unique_ptr<platform::audio::MusicPlayer> music;
    std::unique_ptr<platform::audio::SoundPool> effects;

    void use(std::shared_ptr<platform::audio::AudioBackend> device)
    {
        // The old player releases its track on the old device before the device goes.
        music.reset();
        effects.reset();
        backend = std::move(device);
    }
};

GameSound& sound()
{
    // The system's device is made first, so that it is destroyed after the player and pool that use it.
    static GameSound state = (platform::audio::systemAudio(), GameSound{});
    return state;
}

// A fresh start plays through the system's device, with no player or pool made yet.
VELMORA_STATE_RESET(modSound, platform::ResetStage::Values, [] { sound().use(nullptr); });

} // namespace

platform::audio::AudioBackend& GameAudio()
{
    platform::audio::AudioBackend* backend = sound().backend.get();
    return backend ? *backend : platform::audio::systemAudio();
}

void UseGameAudio(std::shared_ptr<platform::audio::AudioBackend> backend)
{
    sound().use(std::move(backend));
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
