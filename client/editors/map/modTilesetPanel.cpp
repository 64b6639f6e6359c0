/*
 * Keeps the custom tileset panel's first shown row, MapEditor.TilesetPanelRow, in step with the
 * play field's mouse. InitEditorButtonRects sets the rectangles that the handlers test. A move
 * changes the row only while TilesetPanelDragging is set. A left release steps the row through a
 * button and then clears the drag flag.
 */
#include "client/editors/map/modTilesetPanel.h"

#include "client/editors/map/MapEditorState.h"
#include "client/records/MapEditorRecord.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int kTop = 32;     // the up button's bottom
constexpr int kBottom = 352; // the down button's top
constexpr int kThumb = 16;
constexpr int kShownRows = 12;

// Gives the highest first row: with 12 rows shown, a set of H rows can start at rows 0 to H - 12,
// so 20 rows gives 8.
int scrollRows(int height)
{
    return std::max(height - kShownRows, 0);
}

} // namespace

void InitEditorButtonRects()
{
    MapEditor.TilesetPanelUpButton = {384, 0, 416, 32};
    MapEditor.TilesetPanelDownButton = {384, 352, 416, 384};
    MapEditor.TilesetPanelThumb = {392, 32, 408, 48};
}

std::int16_t TilesetPanelRowAt(float y, int height)
{
    // Spreads the thumb's 304-pixel travel over the scroll rows. With a height of 20 and y = 184,
    // 152 / 304 * 8 = 4, so row 4 is shown. The clamp keeps the result within 0 to 8.
    const double row = std::floor((double(y) - kTop) / (kBottom - kTop - kThumb) * scrollRows(height));
    return static_cast<std::int16_t>(std::clamp(row, 0.0, double(scrollRows(height))));
}

void TilesetPanelMouseMove(float /*x*/, float y)
{
    MapEditorRecord& panel = MapEditor;
    if (!panel.TilesetEditing || !MapEditor.TilesetPanelDragging)
        return;
    // Only a y strictly between the up button's bottom (32) and the down button's top (352) moves
    // the row.
    if (y > panel.TilesetPanelUpButton.bottom && y < panel.TilesetPanelDownButton.top)
        panel.TilesetPanelRow = TilesetPanelRowAt(y, CurrentTileset.Height);
}

void TilesetPanelMouseUp(int button, float x, float y)
{
    MapEditorRecord& panel = MapEditor;
    if (!panel.TilesetEditing || button != 1)
        return;
    const int px = int(std::lround(x)), py = int(std::lround(y));
    // The point is rounded to whole pixels for IsPointInRect. The step checks keep the row within
    // 0 to scrollRows.
    if (IsPointInRect(px, py, panel.TilesetPanelUpButton) && panel.TilesetPanelRow > 0)
        --panel.TilesetPanelRow;
    else if (IsPointInRect(px, py, panel.TilesetPanelDownButton) &&
             panel.TilesetPanelRow < scrollRows(CurrentTileset.Height))
        ++panel.TilesetPanelRow;
    MapEditor.TilesetPanelDragging = false;
}

} // namespace velmora
