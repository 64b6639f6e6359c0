#pragma once
// The nine built-in music tracks, composed from a short plan each and encoded as MP3.
#include "assets/sound/Effects.h"

#include <vector>

namespace velmora::assets::sound {

// "sfx/music/music1.mp3" .. "music9.mp3": 22050 Hz joint stereo at 56 kbit/s, 12 to 16 seconds each,
// tagged with their titles and with the encoder's gapless information.
std::vector<GeneratedFile> musicTracks();

} // namespace velmora::assets::sound
