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

// One tile a custom tileset holds: its place (row and column, from 1) and its tile number.
struct HeldTile {
    std::int16_t Row = 0;
    std::uint8_t Column = 0;
    std::int16_t Number = 0;
    friend bool operator==(const HeldTile&, const HeldTile&) = default;
};

struct CustomTilesetRecord {
    std::string Name;
    std::int32_t Revision = 0;
    std::uint8_t Width = 0;  // columns
    std::int16_t Height = 0; // rows
    std::string Owner;       // the owning character's name
    // Sizes the set to Width x Height and holds every tile, all 0 (a negative height gives none).
    void resize(std::uint8_t width, std::int16_t height);
    // Changes the height keeping the rows that remain; the new rows are held, as 0 (the width stays).
    void resizeKeepingRows(std::int16_t height);
    // Tiles(x, y) reads x 1..Width, y 1..Height; 0 outside and where the set holds no tile.
    std::int16_t Tiles(int x, int y) const;
    // Whether (x, y) lies within the size.
    bool insideSize(int x, int y) const;
    // Holds tile (x, y) with that number; a place outside the size is passed over.
    void setTile(int x, int y, std::int16_t tile);
    // Holds exactly the given tiles (in any order): places outside the size and repeats of a place after its
    // first are left out.
    void holdTiles(std::vector<HeldTile> tiles);
    // The tiles held, row by row; the rest of the size reads as 0. A set read from a file holds the tiles the
    // file names, so a huge size claimed by a small file costs nothing; a set sized by resize holds them all.
    const std::vector<HeldTile>& heldTiles() const { return held_; }
    friend bool operator==(const CustomTilesetRecord&, const CustomTilesetRecord&) = default;

private:
    std::vector<HeldTile> held_; // sorted by row, then column; each place once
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
// Writes tileset file n (n >= 1): [SET] and the tiles it holds, row by row; false when it could not be written
// (a name or owner holding a line break).
bool WriteCustomTilesetFile(std::int32_t n, const CustomTilesetRecord& tileset);
// Whether a tileset's name or owner can stand in its file: no control character (a line break would end the
// key and start another).
bool TilesetTextFitsFile(std::string_view text);
// Tileset file n as the editor reads it (texts trimmed; the set holds the tiles the file has inside its size,
// the missing ones read 0), or nothing when it does not exist. Time and memory follow the file, not the size
// it claims.
std::optional<CustomTilesetRecord> ReadCustomTilesetFile(std::int32_t n);
// [INFO] "Total" of the tileset count file (0 when missing).
std::int32_t CustomTilesetTotal();

} // namespace velmora
