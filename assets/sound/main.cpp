// The sound generator: synthesizes the client's sound effects and music into a program folder.
//
//   velmora_soundgen <program folder>
//
// Writes sfx/*.wav, sfx/magic/magic1.wav .. magic255.wav and sfx/music/music1.mp3 .. music9.mp3. Files
// whose content did not change are left alone.
#include "assets/common/OutputFile.h"
#include "assets/sound/Effects.h"
#include "assets/sound/Music.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_soundgen <program folder>\n");
        return 2;
    }
    try {
        bool ok = true;
        for (const auto& file : velmora::assets::sound::soundEffects())
            ok &= velmora::assets::writeIfChanged(argv[1], file.path, file.bytes, "velmora_soundgen");
        for (const auto& file : velmora::assets::sound::musicTracks())
            ok &= velmora::assets::writeIfChanged(argv[1], file.path, file.bytes, "velmora_soundgen");
        return ok ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora_soundgen: %s\n", error.what());
        return 1;
    }
}
