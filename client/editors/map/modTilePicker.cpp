/*
 * Draws the map editor's tile picker and handles presses on it, along with the play field's pick
 * tools. The chosen tile is kept in MapEditor as TileX and TileY, a column and row of the 7-column
 * sheet of 32-pixel cells; CustomTileX and CustomTileY are added when a custom tileset fills the
 * picker. PickEditorTile and findTile set these values and then call DrawEditorTileset, which
 * repaints the picker from the scroll row and ends by refreshing the preview. HandleMapViewMouseUp
 * reads the game window's pointer to tell which pick tool is active.
 */
#include "client/editors/map/modTilePicker.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/editors/map/modMapPainting.h"
#include "client/net/modSocialRequests.h"
#include "client/records/MapEditorRecord.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/ui/MousePointer.h"

#include <cmath>

namespace velmora {

namespace {

using platform::RasterOp;
// One tile's side in pixels, both in the sheet and on the picker; the picker holds the sheet's 7
// columns, which is 224 pixels.
constexpr int kTile = 32;
constexpr int kPickerWidth = 7 * kTile;

// Copies `mask` with AND, then `picture` with OR: the picture's lines over what lies below.
void laid(QImage& target, int x, int y, int w, int h, const QImage& mask, int mx, int my, const QImage& picture, int px,
          int py)
{
    platform::bitBlt(target, x, y, w, h, mask, mx, my, RasterOp::SrcAnd);
    platform::bitBlt(target, x, y, w, h, picture, px, py, RasterOp::SrcPaint);
}

// Clears the preview to black and copies the chosen sheet cell (TileX, TileY) into its top-left 32
// x 32 pixels.
void showChosenTile(frmMapEditor& editor)
{
    QImage& preview = editor.picSelect->image();
    preview.fill(Qt::black);
    const auto& show = MapEditor;
    platform::bitBlt(preview, 0, 0, kTile, kTile, frmGFX.picTiles.image(), kTile * show.TileX, kTile * show.TileY,
                     RasterOp::SrcCopy);
    editor.picSelect->Refresh();
}

void findTile(frmMapEditor& editor, int tx, int ty)
{
    const auto layer = MapEditor.Layer;
    TileRecord tile = CurrentMap.Tile(tx, ty);
    // Reads the named layer from a copy of the tile, so the map is not touched. With no layer
    // chosen, tile 0 is taken, and a negative value also becomes 0. For example, n = 23 gives row
    // 3, column 2.
    const int n = layer ? std::max<int>(TileLayer(tile, *layer), 0) : 0;
    if (MapEditor.TilesetPanelShown)
        editor.chkCustomTilesets->setChecked(false);
    auto& show = MapEditor;
    show.TileY = n / 7;
    show.TileX = n % 7;
    // Scrolls the picker so the found row is at the top, capped at the scroll bar's maximum so a
    // row near the sheet's end still shows, lower down.
    editor.scrlPicture->setValue(std::min(show.TileY, editor.scrlPicture->maximum()));
    DrawEditorTileset();
}

} // namespace

void DrawEditorTileset()
{
    if (!platform::forms::isLoaded<frmMapEditor>())
        return;
    frmMapEditor& editor = platform::forms::get<frmMapEditor>();
    const int r = editor.scrlPicture->value();
    QImage& picker = editor.picBack->image();
    const int height = picker.height();
    // Draws into a separate buffer of picker width and at least one pixel high, then copies the
    // buffer to the picker in one step.
    QImage buffer(kPickerWidth, std::max(height, 1), QImage::Format_RGB32);
    buffer.fill(Qt::black);
    const QImage sheet = frmGFX.picTiles.image();
    const bool custom = MapEditor.CustomTilesetInPicker();
    if (custom) {
        // Custom set cells count from 1. Row i is drawn at y = 32 * (i - 1 - r), so with r = 2,
        // row 3 lands at 0 and rows 1 and 2 are skipped.
        for (int i = 1; i <= CurrentTileset.Height; ++i) {
            const int y = kTile * (i - 1) - kTile * r;
            if (y + kTile <= 0 || y >= height)
                continue; // rows outside the picker
            for (int j = 1; j <= CurrentTileset.Width; ++j) {
                const int n = CurrentTileset.Tiles(j, i);
                // Each cell holds a sheet number n, which is split into column n % 7 and row n /
                // 7.
                platform::bitBlt(buffer, kTile * (j - 1), y, kTile, kTile, sheet, kTile * (n % 7), kTile * (n / 7),
                                 RasterOp::SrcCopy);
            }
        }
    } else {
        // In sheet mode the copy starts at sheet row r.
        platform::bitBlt(buffer, 0, 0, kPickerWidth, height, sheet, 0, kTile * r, RasterOp::SrcCopy);
    }
    if (MapEditor.ShowSelectionGrid) {
        const QImage grid = frmGFX.pic32grid.image(), mask = frmGFX.pic32gridM.image();
        // Rows are rounded to the nearest whole number, and the loop draws rows + 1 bands so a
        // partial last row is covered. With the default rounding, a height of 400 gives 12.5,
        // which rounds to 12, so 13 bands are drawn.
        const int rows = static_cast<int>(std::nearbyint(double(height) / kTile));
        for (int i = 0; i <= rows; ++i)
            laid(buffer, 0, kTile * i, kPickerWidth, kTile, mask, 0, 0, grid, 0, 0);
    }
    platform::bitBlt(picker, 0, 0, kPickerWidth, height, buffer, 0, 0, RasterOp::SrcCopy);
    const QImage border = frmGFX.pic32Border.image();
    const auto& show = MapEditor;
    const int fx = kTile * (custom ? MapEditor.CustomTileX : show.TileX);
    // The frame's place is in picker pixels: the chosen row minus the scroll row.
    const int fy = kTile * (custom ? MapEditor.CustomTileY : show.TileY) - kTile * r;
    // The frame uses the border image's lower 32 rows as its mask and its upper 32 rows as its
    // picture.
    laid(picker, fx, fy, kTile, kTile, border, 0, kTile, border, 0, 0);
    editor.picBack->Refresh();
    showChosenTile(editor);
}

void PickEditorTile(int button, int /*shift*/, float x, float y)
{
    if (!platform::forms::isLoaded<frmMapEditor>())
        return;
    frmMapEditor& editor = platform::forms::get<frmMapEditor>();
    auto& show = MapEditor;
    if (button == 1) {
        const int column = static_cast<int>(std::floor(x / kTile));
        // The scroll value is added so the row counts from the sheet's top. For example, y = 70
        // with scroll 3 gives floor(2.1875 + 3) = 5.
        const int row = static_cast<int>(std::floor(y / kTile + editor.scrlPicture->value()));
        if (MapEditor.CustomTilesetInPicker()) {
            // Only cells of the set choose: a press beside or below it keeps the choice.
            if (column + 1 < 1 || column + 1 > CurrentTileset.Width || row + 1 < 1 || row + 1 > CurrentTileset.Height)
                return;
            // Tiles counts from 1, while column and row here count from 0. The cell's sheet number
            // becomes the chosen tile, and the cell's own place is kept for the frame.
            const int n = CurrentTileset.Tiles(column + 1, row + 1);
            show.TileY = n / 7;
            show.TileX = n % 7;
            MapEditor.CustomTileX = column;
            MapEditor.CustomTileY = row;
        } else {
            if (column < 0 || column > 6 || row < 0)
                return;
            show.TileX = column;
            show.TileY = row;
        }
    }
    // The redraw runs for any button, so a move or a right press also repaints.
    DrawEditorTileset();
}

void HandleMapViewMouseUp(float x, float y)
{
    if (!InEditor || !platform::forms::isLoaded<frmMapEditor>())
        return;
    // The pick tool is read from the game window's mouse pointer: the arrow with a question mark
    // asks for info, and the cross finds or loads. Without the game window, the default pointer
    // ends the call.
    const int pointer = platform::forms::isLoaded<frmMainVelmora>()
                            ? platform::forms::get<frmMainVelmora>().MousePointer()
                            : platform::PointerDefault;
    if (pointer != platform::PointerArrowQuestion && pointer != platform::PointerCross)
        return;
    const PlayFieldTile t = PlayFieldMapTile(x, y);
    const int tx = t.x, ty = t.y;
    if (!TileGrid<TileRecord>::contains(tx, ty))
        return; // outside the map there is nothing to pick or ask about
    if (pointer == platform::PointerArrowQuestion) {
        SendRequestTileInfo(static_cast<std::int16_t>(tx), static_cast<std::int16_t>(ty));
        return;
    }
    // The cross finds on the Layers tab and loads on the Attributes tab; on any other tab it does
    // nothing.
    const int tab = MapEditor.Tab;
    if (tab == EditorTabLayers) {
        findTile(platform::forms::get<frmMapEditor>(), tx, ty);
        return;
    }
    if (tab != EditorTabAttributes)
        return;
    const AttributeDialogs& dialogs = MapEditorDialogs;
    // Only resource, chest, quest and warp tiles have loaders. Other tile kinds, or a loader entry
    // that is empty, do nothing.
    const std::function<void(int, int)>* loader = nullptr;
    switch (CurrentMap.Tile(tx, ty).Type) {
    case TileKindResource:
        loader = &dialogs.loadResource;
        break;
    case TileKindChest:
        loader = &dialogs.loadChest;
        break;
    case TileKindQuest:
        loader = &dialogs.loadQuest;
        break;
    case TileKindWarp:
        loader = &dialogs.loadWarp;
        break;
    default:
        break;
    }
    if (loader != nullptr && *loader)
        (*loader)(tx, ty);
}

} // namespace velmora
