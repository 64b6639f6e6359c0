/*
 * Draws the contents of an open map container and the savage map's drop icon into the map view.
 * OpenContainerGrid turns the current map's slot count into a square of tiles around the own
 * player's front tile, and DrawOpenContainer walks that square row by row, drawing each slot and
 * its item. The caption comes from the last hovered slot that holds an item, and is centred and
 * kept inside the view.
 */
#include "client/render/modContainerDrawing.h"

#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/ViewPlacement.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/render/modText.h"
#include "client/render/modTileDrawing.h"
#include "platform/sys/Numeric.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmora {

namespace {

// The caption of a slot: its name with the durability of worn items ("5/20") or the amount of counted ones.
std::string slotCaption(const InventorySlot& slot)
{
    const ItemRecord& item = Items[slot.Item];
    std::string caption = GetSlotDisplayName(slot);
    // Types 1 to 4 and 26 show durability against the item's Data1. Counted items and type 12 show
    // the slot's Value instead.
    if ((item.Type >= 1 && item.Type <= 4) || item.Type == 26)
        caption += " " + std::to_string(slot.Dur) + "/" + std::to_string(item.Data1);
    else if (ItemHasAmount(slot.Item) || item.Type == 12)
        caption += " " + std::to_string(slot.Value);
    return caption;
}

} // namespace

ContainerGrid OpenContainerGrid(std::int32_t count)
{
    const int fx = GetFrontTileX(MyIndex), fy = GetFrontTileY(MyIndex);
    // The side is the whole part of the square root, so 10 slots make a 3 x 3 grid.
    const int side = count > 0 ? static_cast<int>(std::sqrt(static_cast<double>(count))) : 0;
    if (count == 1 || side < 1)
        return {fx, fy, side};
    ContainerGrid grid{fx - side / 2, fy - side / 2, side};
    // The clamp keeps the centred grid on the map. For example, front tile x 1 with side 3 gives 1
    // - 1 = 0, which stays 0.
    grid.left = std::min(std::max(grid.left, 0), MapWidth - 1 - side);
    grid.top = std::min(std::max(grid.top, 0), MapHeight - 1 - side);
    return grid;
}

void DrawOpenContainer()
{
    const MapExtraRecord& map = CurrentMapExtra;
    if (map.ContainerOpen == 0)
        return;
    const ContainerGrid grid = OpenContainerGrid(map.ContainerSlots);
    if (grid.side < 1)
        return;
    const int s = grid.side;
    // Caption below the grid, or above it when it would reach the chat line.
    const int cx = s == 1 ? kTileSize * grid.left + 16 : RoundPixel((grid.left + s / 2.0) * kTileSize);
    int ty = (grid.top + s) * kTileSize + 1;
    if (ty + 15 > 352)
        ty = kTileSize * grid.top - 16;

    const ViewPoint mouse = MouseMapTile();
    std::string caption;
    for (int i = 0; i < s; ++i) {
        for (int j = 0; j < s; ++j) {
            const int x = kTileSize * (grid.left + j), y = kTileSize * (grid.top + i);
            ViewCopy(ResourceSurface(CONTAINERSLOT), {0, 0, 32, 32}, x, y).draw();
            // Slots are 1-based and row-major, so row i, column j is i * s + j + 1.
            const InventorySlot& slot = map.ContainerItems[i * s + j + 1];
            if (!Items.contains(slot.Item))
                continue;
            ViewCopy(ItemSurface, TileCell(Items[slot.Item].Pic), x, y).draw();
            if (mouse == ViewPoint{grid.left + j, grid.top + i})
                caption = slotCaption(slot);
        }
    }
    if (caption.empty())
        return;
    const int length = static_cast<int>(caption.size());
    // The text is centred at 8 pixels per character, then held between x 1 and the view's right
    // edge.
    int x = std::max(RoundPixel(cx - 4.0 * length), 1);
    x = std::min(x, kViewWidth - 8 * length);
    DrawTextInView(x, ty, caption, PaletteColour(14), PaletteColour(0));
}

void DrawMapNameItemIcon(int x, int y)
{
    const std::int16_t drop = CurrentMapExtra.SavageDropItem;
    if (!Items.contains(drop))
        return;
    const int length = static_cast<int>(CurrentMap.Name.trimmed().size());
    const platform::draw::Rect cell = TileCell(Items[drop].Pic);
    // (x, y) is already where the caption lies in the back buffer, in the 3 x 3 view too.
    BackBuffer.bltStretch({x - 22, y, x - 4, y + 18}, ItemSurface, cell, true);
    // The second icon sits past the caption, at 10 pixels per character of the trimmed map name.
    BackBuffer.bltStretch({x - 15 + 10 * length, y, x + 3 + 10 * length, y + 18}, ItemSurface, cell, true);
}

} // namespace velmora
