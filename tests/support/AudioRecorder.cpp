/*
 * A sound device for tests that records each request as a line in calls before it checks anything,
 * so failed requests are recorded too. Loads and plays then check deviceAvailable, the channel
 * range and the undecodable names, and only on success change sounds, playing or the track.
 * Effects stay playing until the test ends them with finishEffect or finishAllEffects, and music
 * moves only through advanceMusic.
 */
#include "tests/support/AudioRecorder.h"

#include <algorithm>
#include <sstream>

namespace velmora::test {

namespace {

// Default stream formatting gives 90 as "90" and 0.5 as "0.5", as calls shows them.
std::string number(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void AudioRecorder::finishAllEffects()
{
    std::fill(playing.begin(), playing.end(), false);
}

void AudioRecorder::advanceMusic(double seconds)
{
    if (!trackPlaying)
        return;
    trackPosition += seconds;
    // Stops at the end: with 60 s tracks, 55 s plus 10 s leaves the position at 60 and the track
    // stopped.
    if (trackPosition >= trackSeconds) {
        trackPosition = trackSeconds;
        trackPlaying = false;
    }
}

bool AudioRecorder::open()
{
    calls.push_back("open");
    return deviceAvailable;
}

void AudioRecorder::setEffectChannels(int count)
{
    calls.push_back("channels " + std::to_string(count));
    // A negative count leaves no channels; resizing keeps the existing entries, and new ones start
    // empty and not playing.
    sounds.resize(std::size_t(std::max(count, 0)));
    playing.resize(sounds.size(), false);
}

bool AudioRecorder::loadEffect(int channel, const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    calls.push_back("load " + std::to_string(channel) + " " + name);
    // A failed load leaves the channel's earlier sound in place.
    if (!deviceAvailable || !validChannel(channel) || undecodable.count(name))
        return false;
    sounds[std::size_t(channel)] = name;
    playing[std::size_t(channel)] = false;
    return true;
}

bool AudioRecorder::playEffect(int channel)
{
    calls.push_back("play " + std::to_string(channel));
    if (!deviceAvailable || !validChannel(channel) || sounds[std::size_t(channel)].empty())
        return false;
    playing[std::size_t(channel)] = true;
    return true;
}

bool AudioRecorder::effectPlaying(int channel) const
{
    return validChannel(channel) && playing[std::size_t(channel)];
}

std::optional<double> AudioRecorder::loadMusic(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    calls.push_back("music load " + name);
    // The old track is dropped first, so a failed load leaves no track at all.
    track.clear();
    trackPlaying = false;
    if (!deviceAvailable || undecodable.count(name))
        return std::nullopt;
    track = name;
    trackPosition = 0;
    return trackSeconds;
}

void AudioRecorder::unloadMusic()
{
    calls.push_back("music unload");
    track.clear();
    trackPlaying = false;
}

bool AudioRecorder::playMusic(double seconds)
{
    calls.push_back("music play " + number(seconds));
    if (track.empty())
        return false;
    // A start at or past the end puts the track at its end, not playing, but still counts as
    // success.
    trackPosition = std::min(seconds, trackSeconds);
    trackPlaying = trackPosition < trackSeconds;
    return true;
}

void AudioRecorder::stopMusic()
{
    calls.push_back("music stop");
    trackPlaying = false;
}

void AudioRecorder::setMusicGains(double left, double right)
{
    calls.push_back("gains " + number(left) + " " + number(right));
    gainLeft = left;
    gainRight = right;
}

} // namespace velmora::test
