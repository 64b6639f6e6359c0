#pragma once
// The game's sound device and its sound effects. Effects are wave files below the program folder's "sfx"
// folder; several may sound at once through the effect pool, which reuses a slot whose sound has finished
// and grows by one slot when all are busy (up to SoundPool::maxSlots). The music player shares the device.
//
// Failures are silent: a missing or unreadable file plays nothing and shows nothing.
#include "platform/audio/AudioBackend.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundPool.h"

#include <memory>
#include <string_view>

namespace velmora {

// The device the game plays through: the system's sound device unless a test put another in its place.
platform::audio::AudioBackend& GameAudio();
// Plays through `backend` from now on (nullptr: the system's device again), which is kept until the next
// change or the session reset. The effect pool and the music player are made afresh on it; nothing carries
// over. For tests.
void UseGameAudio(std::shared_ptr<platform::audio::AudioBackend> backend);

// The effect pool and the one music track, both on GameAudio().
platform::audio::SoundPool& SoundBufferPool();
platform::audio::MusicPlayer& MusicGraph();

// Sound set-up of a session: opens the device when it is not open yet and makes the effect pool two empty
// slots again.
void SetupSoundEffects();

// Plays "sfx\<name>" once (name may hold a subfolder, as "magic\magic3.wav").
void PlaySoundEffect(std::string_view name);
// Loads "<program folder>\<path>" into pool slot `slot`, replacing its sound; on failure the slot keeps
// what it held and the result is false.
bool LoadSoundBuffer(int slot, std::string_view path);

// One line to the test-only audio log: written only when $VELMORA_AUDIO_LOG names a file ("-" for
// standard output, where each line starts with "audio "). Nothing happens when it is unset.
void WriteAudioLog(std::string_view line);

} // namespace velmora
