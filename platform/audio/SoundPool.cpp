#include "platform/audio/SoundPool.h"

#include "platform/sys/Paths.h"

namespace velmora::platform::audio {

SoundPool::SoundPool(AudioBackend& backend) : backend_(backend) {}

void SoundPool::reset()
{
    backend_.open();
    // Dropping every slot first also drops the sounds the first two held.
    backend_.setEffectChannels(0);
    slots_ = initialSlots;
    backend_.setEffectChannels(slots_);
}

bool SoundPool::play(std::string_view path)
{
    const std::filesystem::path file = resolvePath(path);
    // No slot is touched, nor the pool grown, for a file that is not there.
    if (!isRegularFile(file))
        return false;
    if (slots_ == 0)
        reset();
    int slot = 0;
    while (slot < slots_ && backend_.effectPlaying(slot))
        ++slot;
    if (slot == slots_) {
        if (slots_ == maxSlots)
            return false;
        backend_.setEffectChannels(++slots_);
    }
    // A file that cannot be decoded plays nothing, rather than the slot's earlier sound.
    return backend_.loadEffect(slot, file) && backend_.playEffect(slot);
}

bool SoundPool::load(int slot, std::string_view path)
{
    if (slot < 0 || slot >= slots_)
        return false;
    const std::filesystem::path file = resolvePath(path);
    return isRegularFile(file) && backend_.loadEffect(slot, file);
}

bool SoundPool::start(int slot)
{
    return slot >= 0 && slot < slots_ && backend_.playEffect(slot);
}

bool SoundPool::busy(int slot) const
{
    return slot >= 0 && slot < slots_ && backend_.effectPlaying(slot);
}

} // namespace velmora::platform::audio
