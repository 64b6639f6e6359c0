#pragma once
// Sound effects that may overlap: a pool of slots, each one channel of the sound device holding the last
// effect loaded into it. An effect goes into the first slot whose sound has finished; when every slot is
// busy one slot is added, up to maxSlots; with all of those busy the effect is not played.
#include "platform/audio/AudioBackend.h"

#include <string_view>

namespace velmora::platform::audio {

class SoundPool {
public:
    static constexpr int initialSlots = 2;
    static constexpr int maxSlots = 32;

    explicit SoundPool(AudioBackend& backend = systemAudio());

    // Opens the device (when it is not open yet) and makes the pool two empty slots again; sounds held by
    // earlier slots are dropped.
    void reset();

    // Plays a wave file once (path with "/" or "\", existing components matched without regard to case).
    // A missing or unreadable file, or no free slot under the cap, plays nothing; false then.
    bool play(std::string_view path);

    // Loads a wave file into a slot, replacing what the slot held; on failure the slot keeps its sound.
    bool load(int slot, std::string_view path);
    // Starts a slot's sound once.
    bool start(int slot);
    // True while the slot's sound is playing.
    bool busy(int slot) const;

    int slotCount() const { return slots_; }

private:
    AudioBackend& backend_;
    int slots_ = 0;
};

} // namespace velmora::platform::audio
