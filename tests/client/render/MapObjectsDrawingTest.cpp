// The objects on the map (items, bombs, explosions), the weather, the web-link hint, the map editor's marks
// and panels, the open container with its caption and the savage map's item icons, each against the picture
// it is meant to draw.
#include "client/render/modContainerDrawing.h"
#include "client/render/modEditorPanels.h"
#include "client/render/modMapObjects.h"
#include "platform/draw/SmallDigits.h"
#include "tests/client/render/ViewDrawingFixture.h"

#include <map>

namespace velmora::test {
namespace {

using platform::draw::rgb;

// Each case given to runCases holds a name, a setup, the drawing call and a function returning the
// expected draws, in that order.
class MapObjectsDrawing : public ViewDrawingTest {
protected:
    static const Surface& picture(ResourcePicture p) { return ResourceSurface(p); }
    // A container slot holding `item` with `value`, durability `dur` and a name suffix.
    static InventorySlot held(std::int16_t item, std::int32_t value, std::int16_t dur = 0, std::string suffix = {})
    {
        InventorySlot slot;
        slot.Item = item;
        slot.Value = value;
        slot.Dur = dur;
        slot.Suffix = std::move(suffix);
        return slot;
    }
    static void bomb(int fuse, int elapsed, int exploded, int x, int y)
    {
        // Leaves exactly one bomb, with the fuse, the elapsed seconds, a zero, the tile x, the
        // tile y and the exploded flag, each cut to a byte.
        CurrentMapExtra.Bombs.resetToOne();
        CurrentMapExtra.Bombs[0] = {std::uint8_t(fuse), std::uint8_t(elapsed), 0,
                                    std::uint8_t(x),    std::uint8_t(y),       std::uint8_t(exploded)};
    }
};

TEST_F(MapObjectsDrawing, ItemsBombsAndExplosions)
{
    // Picture 9 on the seven-column item sheet is cell (2, 1), and an item at tile (3, 4) lands at
    // (96, 128).
    Items[5].Pic = 9;
    auto bombFrame = [](int frame, int x, int y, int blink = 0) {
        // BOMBANI is 64 x 352: two 32-pixel blink columns and eleven frames, numbered 0 to 10.
        return copy(ResourceSurface(BOMBANI), {32 * blink, 32 * frame, 32 * blink + 32, 32 * frame + 32}, x, y);
    };
    runCases({
        {"an item on its tile",
         [] {
             MapItems[1] = {5, 1, 0, 3, 4};
         },
         [] { DrawMapItem(1); }, [] { return std::vector<Draw>{copy(ItemSurface, cell32(2, 1), 96, 128)}; }},
        {"items 0 and 2001 draw nothing",
         [] {
             MapItems[1] = {2001, 1, 0, 3, 4};
         },
         [] {
             DrawMapItem(1);
             MapItems[1].Num = 0;
             DrawMapItem(1);
         },
         [] { return std::vector<Draw>{}; }},
        {"fuse 11: frame 0 in the first second", [] { bomb(11, 0, 0, 2, 3); }, [] { DrawBomb(0); },
         [&] { return std::vector<Draw>{bombFrame(0, 64, 96)}; }},
        {"fuse 11: frame 10 from the tenth second, second blink column",
         [] {
             bomb(11, 10, 0, 2, 3);
             BlinkState = 1;
         },
         [] { DrawBomb(0); }, [&] { return std::vector<Draw>{bombFrame(10, 64, 96, 1)}; }},
        {"fuse 3, seconds 0 to 4: frames 0, 3, 7, 10, 10",
         {},
         [] {
             // The bomb moves one tile right each second, so each frame lands 32 pixels further
             // along.
             for (int second = 0; second <= 4; ++second) {
                 bomb(3, second, 0, second, 0);
                 DrawBomb(0);
             }
         },
         [&] {
             // These frames agree with elapsed × 11 ÷ fuse, rounded down and kept at most 10.
             // Second 2 gives 22 ÷ 3 = 7, second 4 gives 14 and is shown as 10, and fuse 11 at
             // second 10 gives 10.
             return std::vector<Draw>{bombFrame(0, 0, 0), bombFrame(3, 32, 0), bombFrame(7, 64, 0),
                                      bombFrame(10, 96, 0), bombFrame(10, 128, 0)};
         }},
        {"an exploded bomb is not drawn burning", [] { bomb(3, 1, 1, 2, 3); }, [] { DrawBomb(0); },
         [] { return std::vector<Draw>{}; }},
        {"an explosion at (0, 0) is cut at the left and top", [] { bomb(3, 2, 1, 0, 0); }, [] { DrawBombExplosion(0); },
         [] {
             // EXPLOSION is 180 x 1215, nine frames of 180 x 135, and the frame is the elapsed
             // second, so frame 2 spans rows 270 to 405. The frame is placed 78 pixels left of and
             // 58 above the tile, so at tile (0, 0) its first 78 columns and 58 rows fall outside
             // and are cut.
             return std::vector<Draw>{copy(ResourceSurface(EXPLOSION), {78, 328, 180, 405}, 0, 0)};
         }},
        {"an explosion at (15, 11) is cut at x 512 and y 384", [] { bomb(3, 0, 1, 15, 11); },
         [] { DrawBombExplosion(0); },
         [] {
             // Tile (15, 11) is at (480, 352); subtracting (78, 58) gives (402, 294), and only 110
             // x 90 of the frame fits before 512 x 384.
             return std::vector<Draw>{copy(ResourceSurface(EXPLOSION), {0, 0, 110, 90}, 402, 294)};
         }},
        {"in the 3 x 3 view the same explosion is whole",
         [] {
             ScrlMaps = 1;
             bomb(3, 0, 1, 15, 11);
         },
         [] { DrawBombExplosion(0); },
         [] {
             // The 3 x 3 view draws the own map in its middle cell, 512 right and 384 down: (402 +
             // 512, 294 + 384) = (914, 678), with room for the whole frame.
             return std::vector<Draw>{copy(ResourceSurface(EXPLOSION), {0, 0, 180, 135}, 914, 678)};
         }},
    });
}

TEST_F(MapObjectsDrawing, WeatherOverlays)
{
    runCases({
        {"the first overlay: two rows of 256 x 256 blocks, the lower 128 high; the third column is outside",
         [] {
             WeatherOverlay1 = 1;
             WeatherOverlay2 = 1; // the first one wins
             WeatherFrame = 2;
         },
         DrawWeatherOverlay,
         [] {
             // The 512 x 384 view takes two 256-pixel columns; the second row starts at 256 and
             // has only 128 rows left.
             return std::vector<Draw>{copy(WeatherSurface1, {256, 512, 512, 768}, 0, 0),
                                      copy(WeatherSurface1, {256, 512, 512, 768}, 256, 0),
                                      copy(WeatherSurface1, {256, 512, 512, 640}, 0, 256),
                                      copy(WeatherSurface1, {256, 512, 512, 640}, 256, 256)};
         }},
        {"the second overlay: 64 x 64 cells over the view",
         [] {
             WeatherOverlay2 = 1;
             WeatherFrame = 5;
         },
         DrawWeatherOverlay,
         [] {
             std::vector<Draw> d;
             // Eight 64-pixel columns and six rows cover 512 x 384, and frame 5 starts at x 320 =
             // 5 × 64.
             for (int r = 0; r < 6; ++r)
                 for (int c = 0; c < 8; ++c)
                     d.push_back(copy(WeatherSurface2, {320, 0, 384, 64}, 64 * c, 64 * r));
             return d;
         }},
    });
}

TEST_F(MapObjectsDrawing, TheWebLinkHintAndTheEditorMarks)
{
    auto onWebLink = [] {
        Players[1].X = 3;
        Players[1].Y = 2;
        // The player on (3, 2) stands on a web-link tile.
        CurrentMap.Tile(3, 2).Type = TileKindUrl;
    };
    runCases({
        {"on a web-link tile", onWebLink, DrawWebLinkIcon,
         [] {
             // The hint is drawn whole at (10, 10), not at the player's tile (96, 64).
             return std::vector<Draw>{copy(ResourceSurface(WEBLINK), {0, 0, 43, 40}, 10, 10)};
         }},
        {"not while the map editor is open",
         [&] {
             onWebLink();
             InEditor = true;
         },
         DrawWebLinkIcon, [] { return std::vector<Draw>{}; }},
        {"in the 3 x 3 view at the corner of the shown window",
         [&] {
             ScrlMaps = 1;
             onWebLink();
         },
         DrawWebLinkIcon,
         [] {
             return std::vector<Draw>{copy(ResourceSurface(WEBLINK), {0, 0, 43, 40}, 394, 298)};
         }},
        {"the chosen tile centred on the mouse",
         [] {
             MapEditor.TileX = 2;
             MapEditor.TileY = 3;
             // The fractional mouse x is cut to 100, and the 32-pixel tile is drawn 16 pixels up
             // and left of the mouse, at (84, 184).
             MousePixelX = 100.5f;
             MousePixelY = 200;
         },
         DrawEditorCursorTile, [] { return std::vector<Draw>{copy(TileSurface, cell32(2, 3), 84, 184)}; }},
        {"tile types 0 and 25: only 25, from the last full cell",
         [] {
             CurrentMapExtra.TileType(2, 2) = 25;
             CurrentMapExtra.TileType(3, 2) = 0;
         },
         [] {
             DrawTileNumber(2, 2);
             DrawTileNumber(3, 2);
         },
         [] {
             // TILENUMS holds numbers 9 pixels high. Type 25 uses rows (25 - 1) × 9 = 216 to 225,
             // the last whole cell of the 226 rows, drawn 7 pixels into tile (2, 2) at (71, 64).
             // Type 0 draws nothing.
             return std::vector<Draw>{copy(ResourceSurface(TILENUMS), {0, 216, 18, 225}, 71, 64)};
         }},
        {"all four directions blocked: four marks",
         [] {
             for (int d = 0; d <= 3; ++d)
                 CurrentMapExtra.DirBlock(4, 1).Blocked[d] = 1;
         },
         [] { DrawDirectionalBlocks(4, 1); },
         [] {
             std::vector<Draw> d;
             // One 32-pixel mark per direction, with direction k taken from row 32 k, all drawn
             // over tile (4, 1) at (128, 32).
             for (int k = 0; k <= 3; ++k)
                 d.push_back(copy(ResourceSurface(DIRBLOCKS), {0, 32 * k, 32, 32 * k + 32}, 128, 32));
             return d;
         }},
        {"a no-footprints tile", [] { CurrentMapExtra.Footprint(5, 6).NoFootprints = 1; },
         [] {
             DrawNoFootprintMark(5, 6);
             // Tile (6, 6) has no mark set, so only (5, 6) is drawn, at (160, 192).
             DrawNoFootprintMark(6, 6);
         },
         [] {
             return std::vector<Draw>{copy(ResourceSurface(NOFOOTPRINTS), {0, 0, 32, 32}, 160, 192)};
         }},
    });
}

TEST_F(MapObjectsDrawing, TheOpenContainerAndItsCaption)
{
    Items[1] = {};
    Items[1].Name = "Sword";
    Items[1].Pic = 8;
    Items[1].Type = 1;
    // For the sword (type 1), Data1 of 20 is the full durability shown after the slash.
    Items[1].Data1 = 20;
    Items[2].Name = "Gold";
    Items[2].Pic = 3;
    Items[2].Type = 12;
    Items[3].Name = "Potion of the Long Road";
    Items[3].Pic = 11;
    Items[3].Type = 5;
    auto open = [](int x, int y, int dir, int count) {
        Players[1].X = std::uint8_t(x);
        Players[1].Y = std::uint8_t(y);
        Players[1].Dir = std::uint8_t(dir);
        // -1 marks the container as open; the last case closes it with 0.
        CurrentMapExtra.ContainerOpen = -1;
        CurrentMapExtra.ContainerSlots = std::uint8_t(count);
        CurrentMapExtra.ContainerItems.recreate(count, 255);
    };
    // Slot frames for a side × side grid from tile (left, top), row by row, optionally moved by a
    // pixel offset.
    auto slotCells = [](int left, int top, int side, int shiftX = 0, int shiftY = 0) {
        std::vector<Draw> d;
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j)
                d.push_back(copy(ResourceSurface(CONTAINERSLOT), {0, 0, 32, 32}, 32 * (left + j) + shiftX,
                                 32 * (top + i) + shiftY));
        return d;
    };
    // Palette colour 14 is the caption colour in every case.
    const auto yellow = PaletteColour(14);
    // One slot below a player on column `column` holding a potion whose caption is too wide for its place.
    auto longCaption = [&](const char* what, int column, int captionX) {
        return DrawingCase{what,
                           [=] {
                               // One slot with the player facing 1 puts the slot on row 6, one row
                               // below the player.
                               open(column, 5, 1, 1);
                               CurrentMapExtra.ContainerItems[1] = held(3, 12);
                               MouseTileX = column;
                               MouseTileY = 6;
                           },
                           DrawOpenContainer,
                           [=] {
                               // The caption is 26 characters, 208 pixels at 8 per character, and
                               // centring it would pass an edge at either end of the view. It is
                               // therefore kept in the view, ending at 512 or starting at 1.
                               auto d = slotCells(column, 6, 1);
                               d.push_back(copy(ItemSurface, cell32(4, 1), 32 * column, 192));
                               d.push_back(text("Potion of the Long Road 12", captionX, 225, yellow));
                               return d;
                           }};
    };
    runCases({
        {"9 slots, player at (7, 5) facing up: columns 6..8, rows 3..5; a worn item's durability",
         [&] {
             open(7, 5, 0, 9);
             CurrentMapExtra.ContainerItems[5] = held(1, 1, 5);
             MouseTileX = 7;
             MouseTileY = 4;
         },
         DrawOpenContainer,
         [&] {
             auto d = slotCells(6, 3, 3);
             // Slot 5 is the middle cell of the 3 x 3 grid, its fifth frame, and the item follows
             // that frame at tile (7, 4), pixel (224, 128). The sword's picture 8 is cell (1, 1).
             d.insert(d.begin() + 5, copy(ItemSurface, cell32(1, 1), 224, 128));
             // Captions are centred on the grid at 8 pixels per character: "Sword 5/20" is 80 wide
             // around x 240, so it starts at 200. Its top is one pixel below the grid's bottom at
             // 192.
             d.push_back(text("Sword 5/20", 200, 193, yellow));
             return d;
         }},
        {"a named worn item and an amount of gold",
         [&] {
             open(7, 5, 0, 9);
             // The blanks around the suffix are trimmed, and a named item shows its base name in
             // brackets.
             CurrentMapExtra.ContainerItems[1] = held(1, 1, 5, " Blade ");
             CurrentMapExtra.ContainerItems[2] = held(2, 250);
             MouseTileX = 6;
             MouseTileY = 3;
         },
         DrawOpenContainer,
         [&] {
             auto d = slotCells(6, 3, 3);
             // Slot 1 is the grid's first cell (192, 96) and slot 2 its second (224, 96). Each
             // item follows its own frame, so after the first insert the second one goes at index
             // 3.
             d.insert(d.begin() + 1, copy(ItemSurface, cell32(1, 1), 192, 96));
             d.insert(d.begin() + 3, copy(ItemSurface, cell32(3, 0), 224, 96));
             // The 18 characters are 144 pixels wide around 240 and start at 168; the caption
             // stays centred on the grid, not on the mouse tile (6, 3).
             d.push_back(text("Blade (Sword) 5/20", 168, 193, yellow));
             return d;
         }},
        {"16 slots near the right edge: moved left until the last column is 14",
         [&] {
             open(14, 5, 3, 16);
             CurrentMapExtra.ContainerItems[16] = held(2, 250);
             MouseTileX = 14;
             MouseTileY = 6;
         },
         DrawOpenContainer,
         [&] {
             // The 4 x 4 grid spans columns 11 to 14 and rows 3 to 6, and slot 16, its last cell,
             // is (14, 6) at (448, 192). "Gold 250" is 64 pixels wide around the grid centre 416,
             // so it starts at 384, one pixel below the grid's bottom at 224.
             auto d = slotCells(11, 3, 4);
             d.push_back(copy(ItemSurface, cell32(3, 0), 448, 192));
             d.push_back(text("Gold 250", 384, 225, yellow));
             return d;
         }},
        {"one slot on row 11: the caption above the tile, at 336",
         [&] {
             open(5, 10, 1, 1);
             CurrentMapExtra.ContainerItems[1] = held(2, 7);
             MouseTileX = 5;
             MouseTileY = 11;
         },
         DrawOpenContainer,
         [&] {
             auto d = slotCells(5, 11, 1);
             d.push_back(copy(ItemSurface, cell32(3, 0), 160, 352));
             // The grid reaches the bottom of the view, so the caption goes 16 pixels above tile
             // row 11 (352 - 16 = 336). "Gold 7" is 48 wide around 176 and starts at 152.
             d.push_back(text("Gold 7", 152, 336, yellow));
             return d;
         }},
        longCaption("a long caption at the right edge ends at 512", 15, 512 - 8 * 26),
        longCaption("a long caption at the left edge starts at 1", 0, 1),
        {"an item outside 1..2000 in a slot: the slot alone, no caption",
         [&] {
             open(7, 5, 0, 1);
             // Item 2001 is outside 1..2000, so only the slot's frame is drawn, with no picture or
             // caption.
             CurrentMapExtra.ContainerItems[1] = held(2001, 1);
             MouseTileX = 7;
             MouseTileY = 4;
         },
         DrawOpenContainer, [&] { return slotCells(7, 4, 1); }},
        {"in the 3 x 3 view: the grid in the middle cell, the mouse tile counted from the shown window",
         [&] {
             ScrlMaps = 1;
             open(7, 5, 0, 9);
             CurrentMapExtra.ContainerItems[5] = held(1, 1, 5);
             MouseTileX = 7; // the shown window starts at the own tile less (7, 5)
             MouseTileY = 4;
         },
         DrawOpenContainer,
         [&] {
             // Every position moves by (512, 384) into the middle cell of the 3 x 3 view, so the
             // caption sits at (200 + 512, 193 + 384).
             auto d = slotCells(6, 3, 3, 512, 384);
             d.insert(d.begin() + 5, copy(ItemSurface, cell32(1, 1), 736, 512));
             d.push_back(text("Sword 5/20", 712, 577, yellow));
             return d;
         }},
        {"a closed container",
         [&] {
             open(7, 5, 0, 9);
             CurrentMapExtra.ContainerOpen = 0;
         },
         DrawOpenContainer, [] { return std::vector<Draw>{}; }},
    });
}

TEST_F(MapObjectsDrawing, TheSavageMapsItemBesideTheCaption)
{
    Items[3].Pic = 10;
    runCases({
        {"the drop item twice, 18 x 18",
         [] {
             CurrentMap.Name = "Wild Lands";
             CurrentMapExtra.SavageDropItem = 3;
         },
         [] { DrawMapNameItemIcon(216, 1); },
         [] {
             // Item 3's picture 10 is cell (3, 1), shrunk to 18 x 18 and drawn twice on the row
             // from y 1 to 19; the first icon ends 4 pixels before x 216.
             return std::vector<Draw>{stretch(ItemSurface, cell32(3, 1), {194, 1, 212, 19}),
                                      stretch(ItemSurface, cell32(3, 1), {301, 1, 319, 19})};
         }},
        {"no drop item", [] { CurrentMap.Name = "Wild Lands"; }, [] { DrawMapNameItemIcon(216, 1); },
         [] { return std::vector<Draw>{}; }},
    });
}

TEST_F(MapObjectsDrawing, TheTilePresetGrid)
{
    TilePresets.recreate(1, 10);
    // With a count of 2, preset 1 is within the count and preset 3 is beyond it.
    TilePresetCount = 2;
    TileRecord& t = TilePresets[1].Tile(0, 0);
    t.Ground = 5;
    t.Mask = 70;
    t.Anim = 24;
    t.Fringe = 280;
    t.FringeAnim = 283;
    auto editing = [](PresetStep step, int access, bool maskSwitch) {
        return [=] {
            InEditor = true;
            MapEditor.PresetsOn = true;
            MapEditor.PresetMode = step;
            MapEditor.Preset = 1;
            MapEditor.ShowMask = maskSwitch;
            Players[1].Access = std::uint8_t(access);
        };
    };
    // The 320 x 320 grid picture sits at (96, 32), where the preset's first cell also goes.
    auto grid = [] { return copy(ResourceSurface(PRESETTILEGRID), {0, 0, 320, 320}, 96, 32); };
    // The ground is copied without colour key and the layers above it with one.
    auto tile = [](int n, bool key = true) { return copy(TileSurface, TileCell(n), 96, 32, key); };
    runCases({
        {"filling: the grid and the preset's first cell at (96, 32)", editing(PresetStep::Filling, 0, true),
         DrawTilePresetGrid,
         [&] {
             // Ground, mask and fringe are drawn in the first blink phase; anim 24 and fringe-anim
             // 283 appear only in the second.
             return std::vector<Draw>{grid(), tile(5, false), tile(70), tile(280)};
         }},
        {"placing: nothing", editing(PresetStep::Placing, 0, true), DrawTilePresetGrid,
         [] { return std::vector<Draw>{}; }},
        {"choosing the cursor cell", editing(PresetStep::ChoosingCursor, 0, true), DrawTilePresetGrid,
         [&] {
             return std::vector<Draw>{grid(), tile(5, false), tile(70), tile(280)};
         }},
        {"staff with the mask switched off see no mask", editing(PresetStep::Filling, 2, false), DrawTilePresetGrid,
         [&] {
             // Access 2 with the mask switched off drops only the mask.
             return std::vector<Draw>{grid(), tile(5, false), tile(280)};
         }},
        {"a player below access 2 sees every layer", editing(PresetStep::Filling, 1, false), DrawTilePresetGrid,
         [&] {
             // Below access 2, the mask switch has no effect.
             return std::vector<Draw>{grid(), tile(5, false), tile(70), tile(280)};
         }},
        {"second blink phase: the animations replace mask and fringe",
         [&] {
             editing(PresetStep::Filling, 0, true)();
             BlinkState = 1;
         },
         DrawTilePresetGrid,
         [&] {
             return std::vector<Draw>{grid(), tile(5, false), tile(24), tile(283)};
         }},
        {"a chosen preset beyond the count",
         [&] {
             editing(PresetStep::Filling, 0, true)();
             // Preset 3 is past the count of 2, so only the grid is drawn.
             MapEditor.Preset = 3;
         },
         DrawTilePresetGrid, [&] { return std::vector<Draw>{grid()}; }},
        {"the editor closed",
         [&] {
             editing(PresetStep::Filling, 0, true)();
             InEditor = false;
         },
         DrawTilePresetGrid, [] { return std::vector<Draw>{}; }},
    });
}

TEST_F(MapObjectsDrawing, TheCustomTilesetPanelAndItsThumb)
{
    // Tileset tile (column j, row i) is tile number 7 i + j, so each row shows its own tiles.
    auto tileset = [](int height, int row, int chosenHeight) {
        // Turns on the editor and tileset editing, fills a tileset 2 tiles wide and `height` rows
        // tall, scrolls the panel to `row` and sets the chosen tileset's height.
        return [=] {
            InEditor = true;
            auto& e = MapEditor;
            e.TilesetEditing = true;
            e.EditedTileset.resize(2, std::int16_t(height));
            for (int i = 1; i <= height; ++i)
                for (int j = 1; j <= 2; ++j)
                    e.EditedTileset.setTile(j, i, std::int16_t(7 * i + j));
            e.TilesetPanelRow = std::int16_t(row);
            CurrentTileset.Height = std::int16_t(chosenHeight);
        };
    };
    // Each tile's number stands over its picture, in the bottom-right corner.
    std::map<int, Surface> numbers;
    auto panel = [&numbers](int height, int row, int thumbTop) {
        std::vector<Draw> d{fill({0, 0, 512, 384}, rgb(10, 10, 10))};
        for (int i = 1; i <= height; ++i) {
            // Row i is drawn at 32 (i - 1 - row), and only rows lying wholly between 0 and 384 are
            // drawn, twelve at most.
            const int y = 32 * (i - 1 - row);
            if (y >= 0 && y + 32 <= 384)
                for (int j = 1; j <= 2; ++j) {
                    // Two columns of tiles, at x 160 and 192.
                    const int tile = 7 * i + j, x = 160 + 32 * (j - 1);
                    d.push_back(copy(TileSurface, TileCell(tile), x, y, false));
                    const Surface& number = numbers[tile] =
                        platform::draw::smallNumberPicture(tile, rgb(255, 255, 160), rgb(20, 20, 28));
                    // The number's picture has its right edge at x + 31 and its top 24 pixels down
                    // the tile.
                    d.push_back(copy(number, number.rect(), x + 31 - number.width(), y + 24, false));
                }
        }
        // The scroll bar: an arrow box at the top and at the bottom of columns 384 to 416, with a
        // 4-pixel track between them.
        for (Rect r : {Rect{384, 0, 416, 32}, Rect{384, 352, 416, 384}, Rect{398, 32, 402, 351}})
            d.push_back(fill(r, rgb(10, 125, 10)));
        d.push_back(fill({392, thumbTop, 408, thumbTop + 16}, rgb(25, 180, 25)));
        return d;
    };
    struct Case {
        const char* what;
        int height, row, chosenHeight, thumbTop;
    };
    // The thumb runs from 32 at row 0 to 336 at the last scroll row, H - 12, a span of 304 pixels.
    // For 30 rows, row 5 of 18 gives 32 + 5 × 304 ÷ 18 = 116, rounded down; a tileset of 12 rows
    // or fewer has no scroll range and keeps the thumb at 32.
    for (const Case c : {Case{"row 0: the thumb at 32", 30, 0, 30, 32},
                         Case{"30 rows scrolled to row 5: row 6 at the top", 30, 5, 30, 116},
                         Case{"scrolled to H - 12: the thumb at 336", 30, 18, 30, 336},
                         Case{"a tileset of 12 rows: nothing to scroll, the thumb at 32", 12, 0, 12, 32},
                         Case{"a tileset of 8 rows", 8, 0, 8, 32}}) {
        SCOPED_TRACE(c.what);
        // The records are cleared so that each case is compared only with its own draws.
        resetRecords();
        tileset(c.height, c.row, c.chosenHeight)();
        DrawCustomTilesetPanel();
        EXPECT_TRUE(drawn(panel(c.height, c.row, c.thumbTop)));
        // The editor also keeps the thumb rectangle, and it must match the drawn thumb.
        EXPECT_EQ(MapEditor.TilesetPanelThumb, (Rect{392, c.thumbTop, 408, c.thumbTop + 16}));
    }
    resetRecords();
    tileset(1, 0, 1)();
    // 9999 and -3 both fall outside the tile sheet.
    MapEditor.EditedTileset.setTile(1, 1, 9999);
    MapEditor.EditedTileset.setTile(2, 1, -3);
    DrawCustomTilesetPanel();
    // A panel of zero rows gives only the background and the scroll bar.
    auto noTiles = panel(0, 0, 32);
    EXPECT_TRUE(drawn(noTiles)) << "tiles beyond the sheet show neither a picture nor a number";

    resetRecords();
    tileset(30, 0, 30)();
    // With tileset editing off, nothing is drawn at all.
    MapEditor.TilesetEditing = false;
    DrawCustomTilesetPanel();
    EXPECT_TRUE(drawn({})) << "no panel unless a tileset is edited";
}

} // namespace
} // namespace velmora::test
