#pragma once
// The map editor's saved tile material: the tile presets (named 10 x 10 blocks of tile layers) and a custom
// tileset (an owned arrangement of tile numbers of the tile sheet). The files they are kept in are read and
// written elsewhere; the view draws the chosen preset and the tileset being edited from these records.
#include "client/records/FixedText.h"
#include "client/records/MapRecords.h"
#include "client/records/RecordTable.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
    // Changes the height keeping the rows that remain; new rows hold 0 (the width stays).
    void resizeKeepingRows(std::int16_t height);
    std::int16_t Tiles(int x, int y) const;
    void setTile(int x, int y, std::int16_t tile);
    friend bool operator==(const CustomTilesetRecord&, const CustomTilesetRecord&) = default;
};

// The set shown in the editor's picker, loaded from its file when chosen; the edited copy replaces it on Save.
extern CustomTilesetRecord CurrentTileset;

// The files of both, below the program folder. Presets: presettiles/info.ini ([INFO] "total") and
// presettiles/pt<K>.ini ([INFO] "name", [TILES] the seven layer keys of each cell). Tilesets:
// data/tilesets/info.ini ([INFO] "Total") and data/tilesets/tileset<N>.ini ([SET] Revision, Name, Owner,
// Width, Height; [TILE] "<x>-<y>"). Each file is written in one grouped write; a file is not emptied before
// it is rewritten, so keys beyond a shrunk size stay and readers ignore them.
std::filesystem::path PresetInfoFile();
std::filesystem::path PresetTileFile(std::int32_t k);
std::filesystem::path CustomTilesetInfoFile();
std::filesystem::path CustomTilesetFile(std::int32_t n);

// A preset count below 0 or above this reads as no presets (a damaged or hostile count file would otherwise
// make the log-in read thousands of files).
inline constexpr std::int32_t MaxTilePresets = 1000;
// The most custom tilesets the client keeps; a larger total from the server is refused.
inline constexpr std::int32_t MaxCustomTilesets = 1000;
// The tallest tileset the editor's height bar offers.
inline constexpr std::int16_t MaxCustomTilesetHeight = 250;

// Reads the count file and every preset file into TilePresetCount and TilePresets.
void LoadPresetTiles();
// Writes [INFO] "total" = TilePresetCount; false when the file could not be written.
bool WritePresetTileCount();
// Writes preset file k (1..TilePresetCount) from TilePresets(k - 1); false for another k or a failed write.
bool WritePresetTileFile(std::int32_t k);
// Writes tileset file n (n >= 1); false when it could not be written (a name or owner holding a line break).
bool WriteCustomTilesetFile(std::int32_t n, const CustomTilesetRecord& tileset);
// Whether a tileset's name or owner can stand in its file: no control character (a line break would end the
// key and start another).
bool TilesetTextFitsFile(std::string_view text);
// Tileset file n as the editor reads it (texts trimmed, missing tiles 0), or nothing when it does not exist.
std::optional<CustomTilesetRecord> ReadCustomTilesetFile(std::int32_t n);
// [INFO] "Total" of the tileset count file (0 when missing).
std::int32_t CustomTilesetTotal();

} // namespace velmora
