#include "client/records/TilePresets.h"

namespace velmora {

Table<TilePresetRecord, 0> TilePresets;
std::int32_t TilePresetCount = 0;

void CustomTilesetRecord::resize(std::uint8_t width, std::int16_t height)
{
    Width = width;
    Height = height;
    TileNumbers.assign(std::size_t(width) * std::size_t(height > 0 ? height : 0), 0);
}

std::int16_t CustomTilesetRecord::Tiles(int x, int y) const
{
    if (x < 1 || x > Width || y < 1 || y > Height)
        return 0;
    const std::size_t at = std::size_t(y - 1) * Width + std::size_t(x - 1);
    return at < TileNumbers.size() ? TileNumbers[at] : 0;
}

void CustomTilesetRecord::setTile(int x, int y, std::int16_t tile)
{
    if (x < 1 || x > Width || y < 1 || y > Height)
        return;
    const std::size_t at = std::size_t(y - 1) * Width + std::size_t(x - 1);
    if (at < TileNumbers.size())
        TileNumbers[at] = tile;
}

} // namespace velmora
