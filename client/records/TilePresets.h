#pragma once
// The map editor's saved tile material: the tile presets (named 10 x 10 blocks of tile layers) and a custom
// tileset (an owned arrangement of tile numbers of the tile sheet). The files they are kept in are read and
// written elsewhere; the view draws the chosen preset and the tileset being edited from these records.
#include "client/records/FixedText.h"
#include "client/records/MapRecords.h"
#include "client/records/RecordTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int PresetSide = 10;

struct TilePresetRecord {
    FixedText<20> Name;
    // Tile(column, row), 0..9 each; only the seven layer numbers are used.
    std::array<std::array<TileRecord, PresetSide>, PresetSide> Tiles{};
    TileRecord& Tile(int column, int row) { return Tiles[std::size_t(column)][std::size_t(row)]; }
    const TileRecord& Tile(int column, int row) const { return Tiles[std::size_t(column)][std::size_t(row)]; }
    friend bool operator==(const TilePresetRecord&, const TilePresetRecord&) = default;
};

// Preset K of the files (from 1) is entry K - 1; with no presets the table holds the one cleared entry 0.
extern Table<TilePresetRecord, 0> TilePresets;
extern std::int32_t TilePresetCount;

struct CustomTilesetRecord {
    std::string Name;
    std::int32_t Revision = 0;
    std::uint8_t Width = 0;  // columns
    std::int16_t Height = 0; // rows
    std::string Owner;       // the owning character's name
    // The tile numbers row by row; Tiles(x, y) reads x 1..Width, y 1..Height and gives 0 outside.
    std::vector<std::int16_t> TileNumbers;
    // Sizes the tiles to Width x Height, all 0 (a negative height gives none).
    void resize(std::uint8_t width, std::int16_t height);
    std::int16_t Tiles(int x, int y) const;
    void setTile(int x, int y, std::int16_t tile);
    friend bool operator==(const CustomTilesetRecord&, const CustomTilesetRecord&) = default;
};

} // namespace velmora
