#pragma once
// The client's sound effects, as files below the program folder's "sfx" folder.
#include <string>
#include <vector>

namespace velmora::assets::sound {

struct GeneratedFile {
    std::string path; // relative to the program folder, "/" separators
    std::string bytes;
};

// The spell sounds run from magic1.wav to magic<SpellSoundCount>.wav.
inline constexpr int SpellSoundCount = 255;

// Every effect as a short 16-bit mono wave file at 22050 Hz, each one different.
std::vector<GeneratedFile> soundEffects();

} // namespace velmora::assets::sound
