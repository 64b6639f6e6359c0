#pragma once
// The titles of the nine built-in music tracks: entry i names "sfx/music/music<i + 1>.mp3". The generator
// writes each title into its file's tag; the client lists them in its music player.
#include <array>
#include <string_view>

namespace velmora::assets {

inline constexpr std::array<std::string_view, 9> BuiltInMusicTitles = {
    "Morning at the Harbour", "Lanterns in the Fog", "The Old Mill Road", "Willowbrook Waltz", "Embers of the Forge",
    "Across the Salt Flats",  "Deepwood Lullaby",    "Starlit Caravan",   "The Long Way Home",
};

} // namespace velmora::assets
