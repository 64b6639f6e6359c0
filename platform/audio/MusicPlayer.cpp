/*
 * Plays one MP3 track through an AudioBackend, turning the program's percent and
 * hundredths-of-decibel settings into the backend's linear gains. open() loads the track and
 * resets position, volume and balance; run() starts playing from the stored position. position()
 * and setPosition() read or move the play point, asking the backend only while the track runs.
 * Volume and balance are kept in hundredths of a decibel and applied together through applyGains()
 * on every change.
 */
#include "platform/audio/MusicPlayer.h"

#include "platform/sys/Paths.h"

#include <algorithm>
#include <cmath>

namespace velmora::platform::audio {

std::int32_t musicVolumeFromPercent(std::int32_t percent)
{
    // Percent is clamped to 0..100, then 100 maps to 0 and 0 to -10000; for example 50 gives
    // -5000.
    const std::int32_t volume = percent > 99 ? 100 : percent < 1 ? 0 : percent;
    return volume * 100 - 10000;
}

std::int32_t musicBalanceFromPercent(std::int32_t percent)
{
    // For example 150 becomes 10000 and -30 becomes -3000.
    return std::clamp(percent, -100, 100) * 100;
}

double musicRateFromPercent(float percent)
{
    const float rate = percent >= maxRatePercent ? maxRatePercent : percent <= 0 ? 0.0f : percent;
    return double(rate / 100.0f);
}

double gainFromHundredthsOfDecibel(std::int32_t level)
{
    if (level <= silentVolume)
        return 0.0;
    if (level >= 0)
        return 1.0;
    // Hundredths of a decibel over 2000 equals decibels over 20, the amplitude ratio; for example
    // -2000 gives 0.1.
    return std::pow(10.0, double(level) / 2000.0);
}

MusicPlayer::MusicPlayer(AudioBackend& backend) : backend_(backend) {}

MusicPlayer::~MusicPlayer()
{
    release();
}

bool MusicPlayer::open(std::string_view path)
{
    // The extension test is exact: "x.MP3" is not taken.
    if (path.size() < 4 || path.substr(path.size() - 4) != ".mp3")
        return false;
    // Closing first means a failed open leaves no track loaded.
    release();
    const std::filesystem::path file = resolvePath(path);
    if (!isRegularFile(file))
        return false;
    const std::optional<double> length = backend_.loadMusic(file);
    if (!length)
        return false;
    duration_ = *length;
    position_ = 0;
    volume_ = fullVolume;
    balance_ = 0;
    applyGains();
    return true;
}

bool MusicPlayer::run()
{
    if (!isOpen())
        return false;
    // A running track is not restarted, so its play point is kept.
    if (running_)
        return true;
    if (!backend_.playMusic(position_))
        return false;
    running_ = true;
    return true;
}

void MusicPlayer::release()
{
    if (!isOpen())
        return;
    backend_.stopMusic();
    backend_.unloadMusic();
    duration_.reset();
    running_ = false;
    position_ = 0;
}

bool MusicPlayer::setVolume(std::int32_t hundredthsOfDecibel)
{
    if (!isOpen() || hundredthsOfDecibel < silentVolume || hundredthsOfDecibel > fullVolume)
        return false;
    volume_ = hundredthsOfDecibel;
    applyGains();
    return true;
}

bool MusicPlayer::setBalance(std::int32_t hundredthsOfDecibel)
{
    if (!isOpen() || hundredthsOfDecibel < -maxBalance || hundredthsOfDecibel > maxBalance)
        return false;
    balance_ = hundredthsOfDecibel;
    applyGains();
    return true;
}

bool MusicPlayer::setRate(double rate)
{
    // Only the normal rate is accepted; any other value is refused.
    return isOpen() && rate == 1.0;
}

std::optional<double> MusicPlayer::position() const
{
    if (!isOpen())
        return std::nullopt;
    if (!running_)
        return position_;
    // Played to its end: the track rests there, its position exactly its duration.
    if (!backend_.musicPlaying())
        return duration_;
    return std::clamp(backend_.musicPosition(), 0.0, *duration_);
}

bool MusicPlayer::setPosition(double seconds)
{
    if (!isOpen() || !(seconds >= 0 && seconds <= *duration_))
        return false;
    // While playing, the backend seeks by replaying from there; position_ only holds the point
    // while stopped.
    if (running_)
        return backend_.playMusic(seconds);
    position_ = seconds;
    return true;
}

void MusicPlayer::applyGains()
{
    // The balance lowers the side away from it: a negative balance the right, a positive one the left.
    const double gain = gainFromHundredthsOfDecibel(volume_);
    // For example balance 600 gives left 10^-0.3, about 0.5, and right 1.
    const double left = balance_ > 0 ? gainFromHundredthsOfDecibel(-balance_) : 1.0;
    const double right = balance_ < 0 ? gainFromHundredthsOfDecibel(balance_) : 1.0;
    backend_.setMusicGains(gain * left, gain * right);
}

} // namespace velmora::platform::audio
