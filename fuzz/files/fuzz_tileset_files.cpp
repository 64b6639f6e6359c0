// Hostile preset and custom tileset files, read as the log-in and the map editor read them.
//
// Input: one flag byte, then the settings file. Flag bit 0: the bytes are the preset count file
// presettiles/info.ini and (after the first "\x01") preset file 1; otherwise the tileset file
// data/tilesets/tileset1.ini.
// Properties:
// - the preset count lies in 0..MaxTilePresets and the table holds max(count, 1) entries;
// - a tileset reads with a height of 0..32767 and holds tiles only inside its width and height, row by row, each
//   place once and no more than the file has lines (a huge size claimed by a short file costs nothing); written
//   back (when its name and owner fit a settings file) and read again it is the same record.
#include "client/records/TilePresets.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/Ini.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace fz = velmora::fuzz;
using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool presets = data[0] & 1;
    const std::string_view bytes = fz::asText(data + 1, size - 1);
    const auto folder = fz::programFolder();
    std::filesystem::create_directories(folder / "presettiles");
    std::filesystem::create_directories(folder / "data" / "tilesets");
    platform::Ini::clearCache(); // the files are rewritten faster than their time stamps change

    if (presets) {
        const std::size_t split = bytes.find('\x01');
        fz::writeBytes(folder / "presettiles" / "info.ini", bytes.substr(0, split));
        fz::writeBytes(folder / "presettiles" / "pt1.ini",
                       split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
        LoadPresetTiles();
        if (TilePresetCount < 0 || TilePresetCount > MaxTilePresets)
            fz::fail("a preset count outside its range");
        if (TilePresets.size() != std::max(TilePresetCount, 1))
            fz::fail("the preset table does not fit its count");
        TilePresetCount = 0;
        TilePresets.resetToOne();
        return 0;
    }

    fz::writeBytes(folder / "data" / "tilesets" / "tileset1.ini", bytes);
    const auto first = ReadCustomTilesetFile(1);
    if (!first)
        fz::fail("an existing tileset file did not read");
    if (first->Height < 0)
        fz::fail("a tileset with a negative height");
    const auto& held = first->heldTiles();
    if (held.size() > std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1)
        fz::fail("a tileset holds more tiles than its file has lines");
    for (std::size_t i = 0; i < held.size(); ++i) {
        const HeldTile& t = held[i];
        if (t.Column < 1 || t.Column > first->Width || t.Row < 1 || t.Row > first->Height)
            fz::fail("a tileset holds a tile outside its size");
        if (i > 0 && (held[i - 1].Row > t.Row || (held[i - 1].Row == t.Row && held[i - 1].Column >= t.Column)))
            fz::fail("a tileset's tiles are not held row by row, each place once");
    }
    if (!TilesetTextFitsFile(first->Name) || !TilesetTextFitsFile(first->Owner))
        return 0;
    std::filesystem::remove(folder / "data" / "tilesets" / "tileset1.ini");
    platform::Ini::clearCache();
    if (!WriteCustomTilesetFile(1, *first))
        fz::fail("a tileset read from a file could not be written");
    const auto again = ReadCustomTilesetFile(1);
    if (!again || *again != *first)
        fz::fail("a tileset written and read again differs");
    return 0;
}
