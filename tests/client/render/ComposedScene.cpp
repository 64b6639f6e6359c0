/*
 * Reads the tile and sprite sheets from a program folder's packs, lays out a fixed village over a
 * 16 x 12 grid of 32-pixel tiles with twenty named characters, and draws the result. buildScene
 * only records copies and labels, and composeScene replays them in recorded order onto a back
 * buffer. Each SceneCopy points into the SceneSheets it was built from, so those sheets must
 * outlive the Scene.
 */
#include "tests/client/render/ComposedScene.h"

#include "client/records/modGraphicsPack.h"
#include "client/render/modText.h"

#include <cstdlib>

namespace velmora::test {

using platform::draw::Rect;

std::optional<SceneSheets> loadSceneSheets(const std::filesystem::path& programFolder)
{
    // Pack 0 gives the tile sheet and pack 6 the sprite sheet; if either fails to read, no sheets
    // are returned.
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
    // The tile sheet is seven cells wide: tile 16 is column 2, row 2, the rectangle (64, 64, 96,
    // 96).
    return {n % 7 * Tile, n / 7 * Tile, n % 7 * Tile + Tile, n / 7 * Tile + Tile};
}

// A small village: grass with a pond and a path, a house with a roof and a door, flowers, bushes, trees.
struct Layers {
    int ground, mask, anim, mask2, fringe, fringeAnim, fringe2;
};
Layers tileAt(int x, int y)
{
    Layers t{(x * 7 + y * 3) % 3, 0, 0, 0, 0, 0, 0};
    // An ellipse around tile (12, 8), wider than it is tall. (14, 8) gives 4 and (12, 10) gives 8,
    // both inside; (12, 11) gives 18, outside.
    const bool pond = (x - 12) * (x - 12) + (y - 8) * (y - 8) * 2 < 10;
    if (pond)
        t.ground = 21 + (x + y) % 3, t.anim = 24 + (x + y) % 3;
    else if (y == 9 || x == 6)
        t.ground = 14 + x % 2; // sand path
    const bool house = x >= 2 && x <= 5 && y >= 2 && y <= 4;
    if (house)
        t.mask = (x == 4 && y == 4) ? 76 : 70 + (x + y) % 5;
    if (x >= 2 && x <= 5 && y == 1)
        t.fringe = 281; // roof over the wall
    if (!house && !pond && (x * 5 + y * 11) % 9 == 0)
        t.mask2 = 140 + (x * 3 + y) % 70; // objects and flowers
    if ((x == 9 || x == 14) && y <= 3)
        t.fringe = 280, t.fringeAnim = 283; // tree crowns with vines
    if (x == 10 && y == 6)
        t.fringe2 = 282; // an arch
    return t;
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
            const Layers t = tileAt(x, y);
            const int layers[7] = {t.ground, t.mask, t.anim, t.mask2, t.fringe, t.fringeAnim, t.fringe2};
            for (int layer = 0; layer < 7; ++layer)
                if (layer == 0 || layers[layer] > 0)
                    scene.copies.push_back({&sheets.tiles, tileCell(layers[layer]), x * Tile, y * Tile, layer != 0});
        }
    for (int i = 0; i < 20; ++i) {
        // The characters stand on a 5 x 4 grid of tiles three apart, from (1, 1) up to (13, 10)
        // for i = 19. The sprite column is three per direction plus the step, and the sprite row
        // is i.
        const int tx = 1 + i % 5 * 3, ty = 1 + i / 5 * 3, direction = i % 4, step = i % 3;
        // Odd characters move 8 pixels right and every third one moves 5 pixels down, so not all
        // of them stand on the tile grid.
        const int x = tx * Tile + (i % 2 ? 8 : 0), y = ty * Tile + (i % 3 ? 0 : 5);
        const int column = 3 * direction + step;
        scene.copies.push_back(
            {&sheets.sprites, {column * Tile, i * Tile, column * Tile + Tile, i * Tile + Tile}, x, y, true});
        const std::string name = names[i];
        const std::uint32_t colour = i % 5 == 0 ? 0x0000FFu : i % 5 == 1 ? 0x00FFFFu : 0xFFFFFFu; // red, yellow, white
        // Centred over the 32-pixel sprite at 4 pixels per half character: "Aldric" starts at x +
        // 16 - 24.
        scene.names.push_back({name, x + 16 - int(name.size()) * 4, y - 14, colour});
    }
    return scene;
}

void composeScene(platform::draw::Surface& backBuffer, const Scene& scene)
{
    // All copies come first, so every name lies over every tile and sprite.
    for (const SceneCopy& c : scene.copies)
        backBuffer.bltFast(c.x, c.y, *c.sheet, c.source, c.colourKey);
    for (const SceneName& n : scene.names)
        DrawOutlinedText(backBuffer, n.x, n.y, n.text, n.colour, 0);
}

} // namespace velmora::test
