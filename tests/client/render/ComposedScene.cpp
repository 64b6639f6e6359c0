#include "tests/client/render/ComposedScene.h"

#include "client/records/modGraphicsPack.h"
#include "client/render/modText.h"
#include "tests/support/VillageMap.h"

namespace velmora::test {

using platform::draw::Rect;

std::optional<SceneSheets> loadSceneSheets(const std::filesystem::path& programFolder)
{
    auto tiles = ReadGraphicsPackFile((programFolder / "data" / "velmoradata.0").string());
    auto sprites = ReadGraphicsPackFile((programFolder / "data" / "velmoradata.6").string());
    if (!tiles || !sprites)
        return std::nullopt;
    return SceneSheets{std::move(*tiles), std::move(*sprites)};
}

namespace {

constexpr int Tile = 32, Columns = 16, Rows = 12;

Rect tileCell(int n)
{
    return {n % 7 * Tile, n / 7 * Tile, n % 7 * Tile + Tile, n / 7 * Tile + Tile};
}

const char* const names[20] = {"Aldric", "Brenna", "Corwin", "Dagny",  "Elric", "Fenna", "Garrick",
                               "Hilde",  "Ivor",   "Jessa",  "Zo\xEB", "Kael",  "Lyra",  "Magnus",
                               "Nessa",  "Osric",  "Petra",  "Quinn",  "Rowan", "Sigrun"};

} // namespace

Scene buildScene(const SceneSheets& sheets)
{
    Scene scene;
    for (int y = 0; y < Rows; ++y)
        for (int x = 0; x < Columns; ++x) {
            const VillageTile t = villageTileAt(x, y);
            const int layers[7] = {t.ground, t.mask, t.anim, t.mask2, t.fringe, t.fringeAnim, t.fringe2};
            for (int layer = 0; layer < 7; ++layer)
                if (layer == 0 || layers[layer] > 0)
                    scene.copies.push_back({&sheets.tiles, tileCell(layers[layer]), x * Tile, y * Tile, layer != 0});
        }
    for (int i = 0; i < 20; ++i) {
        const int tx = 1 + i % 5 * 3, ty = 1 + i / 5 * 3, direction = i % 4, step = i % 3;
        const int x = tx * Tile + (i % 2 ? 8 : 0), y = ty * Tile + (i % 3 ? 0 : 5);
        const int column = 3 * direction + step;
        scene.copies.push_back(
            {&sheets.sprites, {column * Tile, i * Tile, column * Tile + Tile, i * Tile + Tile}, x, y, true});
        const std::string name = names[i];
        const std::uint32_t colour = i % 5 == 0 ? 0x0000FFu : i % 5 == 1 ? 0x00FFFFu : 0xFFFFFFu; // red, yellow, white
        scene.names.push_back({name, x + 16 - int(name.size()) * 4, y - 14, colour});
    }
    return scene;
}

void composeScene(platform::draw::Surface& backBuffer, const Scene& scene)
{
    for (const SceneCopy& c : scene.copies)
        backBuffer.bltFast(c.x, c.y, *c.sheet, c.source, c.colourKey);
    for (const SceneName& n : scene.names)
        DrawOutlinedText(backBuffer, n.x, n.y, n.text, n.colour, 0);
}

} // namespace velmora::test
