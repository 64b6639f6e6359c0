#include "client/render/modEditorPanels.h"

#include "client/records/PlayerRecords.h"
#include "client/records/TilePresets.h"
#include "client/records/MapEditorRecord.h"
#include "client/render/ViewPlacement.h"
#include "client/render/modDirectX.h"
#include "client/render/modTileDrawing.h"
#include "platform/draw/SmallDigits.h"

#include <map>

namespace velmora {

using platform::draw::Rect;
using platform::draw::rgb;

namespace {

// A layer holding a tile, shown by its switch.
bool layerShown(std::int16_t layer, bool editorSwitch)
{
    return layer > 0 && TileLayerShown(editorSwitch);
}

void drawLayer(std::int16_t layer, int x, int y, bool colourKey)
{
    ViewCopy(TileSurface, TileCell(layer), x, y).draw(colourKey);
}

// In the second blink phase a tile's animation layer takes the place of its still layer.
void drawAnimatedOrStill(std::int16_t animated, bool animatedSwitch, std::int16_t still, bool stillSwitch, int x, int y)
{
    if (BlinkState == 1 && animated > 0) {
        if (layerShown(animated, animatedSwitch))
            drawLayer(animated, x, y, true);
    } else if (layerShown(still, stillSwitch)) {
        drawLayer(still, x, y, true);
    }
}

// The tile pictures carry no numbers; staff choosing tiles read each one's number in its bottom-right
// corner. The number pictures are made once each, so a frame drawn again copies the same pixels.
void drawTileNumber(std::int16_t tile, int x, int y)
{
    if (tile < 0 || TileCell(tile).bottom > TileSurface.height())
        return;
    static std::map<int, platform::draw::Surface> pictures;
    auto [at, added] = pictures.try_emplace(tile);
    if (added)
        at->second = platform::draw::smallNumberPicture(tile, TileNumberColour, TileNumberBacking);
    const platform::draw::Surface& picture = at->second;
    ViewCopy(picture, picture.rect(), x + kTileSize - picture.width() - 1, y + kTileSize - picture.height() - 1)
        .draw(false);
}

} // namespace

void DrawTilePresetGrid()
{
    const auto& editor = MapEditor;
    if (!InEditor || !editor.PresetsOn || editor.PresetMode == PresetStep::Placing)
        return;
    ViewCopy(ResourceSurface(PRESETTILEGRID), {0, 0, 320, 320}, 96, 32).draw();
    for (int row = 1; row <= PresetSide; ++row)
        for (int column = 1; column <= PresetSide; ++column)
            PresetGridTiles(column, row);
}

void PresetGridTiles(int column, int row)
{
    const auto& show = MapEditor;
    const int chosen = show.Preset;
    if (chosen < 0 || chosen > TilePresetCount || column < 1 || column > PresetSide || row < 1 || row > PresetSide)
        return;
    const TileRecord& t = TilePresets[chosen].Tile(column - 1, row - 1);
    const int x = kTileSize * column + 64, y = kTileSize * row;
    if (layerShown(t.Ground, show.ShowGround))
        drawLayer(t.Ground, x, y, false);
    drawAnimatedOrStill(t.Anim, show.ShowAnimL, t.Mask, show.ShowMask, x, y);
    if (layerShown(t.Mask2, show.ShowMask2))
        drawLayer(t.Mask2, x, y, true);
    drawAnimatedOrStill(t.FringeAnim, show.ShowAnimU, t.Fringe, show.ShowFringe, x, y);
    if (layerShown(t.Fringe2, show.ShowFringe2))
        drawLayer(t.Fringe2, x, y, true);
}

void DrawCustomTilesetPanel()
{
    auto& editor = MapEditor;
    if (!InEditor || !editor.TilesetEditing)
        return;
    FillInView({0, 0, kViewWidth, kViewHeight}, rgb(10, 10, 10));
    const CustomTilesetRecord& set = editor.EditedTileset;
    for (int i = 1; i <= set.Height; ++i) {
        const int y = kTileSize * (i - 1) - kTileSize * editor.TilesetPanelRow;
        if (y < 0 || y + kTileSize > kViewHeight)
            continue; // rows outside the view are not drawn (in the 3 x 3 view neither)
        for (int j = 1; j <= set.Width; ++j) {
            drawLayer(set.Tiles(j, i), 160 + kTileSize * (j - 1), y, false);
            drawTileNumber(set.Tiles(j, i), 160 + kTileSize * (j - 1), y);
        }
    }

    const auto bar = rgb(10, 125, 10);
    FillInView(editor.TilesetPanelUpButton, bar);
    FillInView(editor.TilesetPanelDownButton, bar);
    FillInView({398, 32, 402, 351}, bar);
    // The thumb's travel of 304 pixels stands for rows 0 to H - 12.
    const int scrollRows = CurrentTileset.Height - 12;
    const int top = scrollRows > 0 ? RoundPixel(32 + double(editor.TilesetPanelRow) / scrollRows * 304) : 32;
    Rect& thumb = editor.TilesetPanelThumb;
    thumb.top = top;
    thumb.bottom = top + 16;
    FillInView(thumb, rgb(25, 180, 25));
}

} // namespace velmora
