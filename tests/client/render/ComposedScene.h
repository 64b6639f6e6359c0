#pragma once
// A full map view composed from the generated art, shared by the golden-image test and the drawing
// benchmark: seven tile layers over the 16 x 12 view, twenty characters, and their names in outlined text.
#include "platform/draw/Surface.h"
#include "tests/support/BuiltProgram.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

struct SceneSheets {
    platform::draw::Surface tiles, sprites;
};
// The day tiles and the sprites from the packs of `programFolder`; nothing when a pack cannot be read.
std::optional<SceneSheets> loadSceneSheets(const std::filesystem::path& programFolder);

struct SceneCopy {
    const platform::draw::Surface* sheet;
    platform::draw::Rect source;
    int x, y;
    bool colourKey;
};
struct SceneName {
    std::string text; // cp1252
    int x, y;
    std::uint32_t colour; // Windows colour value
};
struct Scene {
    std::vector<SceneCopy> copies; // in drawing order
    std::vector<SceneName> names;
};

Scene buildScene(const SceneSheets& sheets);
// Draws every copy, then every name (black outline), into a 512 x 384 back buffer.
void composeScene(platform::draw::Surface& backBuffer, const Scene& scene);

} // namespace velmora::test
