// Hostile preset and custom tileset files, read as the log-in and the map editor read them.
//
// Input: one flag byte, then the settings file. Flag bit 0: the bytes are the preset count file
// presettiles/info.ini and (after the first "\x01") preset file 1; otherwise the tileset file
// data/tilesets/tileset1.ini.
// Properties:
// - the preset count lies in 0..MaxTilePresets and the table holds max(count, 1) entries;
// - a tileset reads with a height of 0..32767 and as many tiles as its width and height say; written back
//   (when its name and owner fit a settings file) and read again it is the same record.
#include "client/records/TilePresets.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/Ini.h"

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
    if (first->Height < 0 || first->TileNumbers.size() != std::size_t(first->Width) * std::size_t(first->Height))
        fz::fail("a tileset's tiles do not fit its size");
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
