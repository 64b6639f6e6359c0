// Hostile map copies: a map file and its settings file, of any bytes, read as the map announcement would.
//
// Input: one flag byte, a two-byte little-endian length L, L bytes of map file, then the settings file.
// Flag bit 0 pads or cuts the map file to the full length, so the record decoder sees every field.
// Properties:
// - a map file of the full length decodes and encodes back byte for byte; any other length reads as an
//   empty map and its revision as 0;
// - the block sum lies in 0..3,264, and a tile that is not enabled has no blocked direction;
// - writing the loaded copy and loading it again gives the same map, blocks, map texts and capture settings,
//   and the same block sum; only a map text holding a line break (a CR inside a line of a damaged file)
//   reads back empty, as a settings file cannot hold it.
#include "client/records/MapCache.h"
#include "fuzz/support/FuzzSupport.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fz = velmora::fuzz;
using namespace velmora;

namespace {

constexpr std::int32_t kMap = 1;

struct Loaded {
    MapRecord map;
    TileGrid<TileDirBlockRecord> blocks;
    TileGrid<std::string> texts;
    std::uint8_t captureArea, isCaptureMap, hidePets;
    std::int16_t blockSum;
    bool operator==(const Loaded&) const = default;
};

// The two files of map 1, named once (the folders made with them).
struct Files {
    std::filesystem::path map, settings;
};
const Files& files()
{
    static const Files named = [] {
        const std::filesystem::path maps = fz::programFolder() / "maps";
        std::filesystem::create_directories(maps / "mapdata");
        return Files{maps / "map1.velmora", maps / "mapdata" / "map1.ini"};
    }();
    return named;
}

Loaded load()
{
    CurrentMapExtra = MapExtraRecord{};
    LoadMapCache(kMap);
    const MapExtraRecord& e = CurrentMapExtra;
    return {IncomingMap, e.DirBlock, e.TileText, e.CaptureArea, e.IsCaptureMap, e.HidePets, GetMapBlockSum(kMap)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool fullLength = data[0] & 1;
    const std::size_t length = std::min<std::size_t>(data[1] | std::size_t(data[2]) << 8, size - 3);
    std::string mapFile(fz::asText(data + 3, length));
    const std::string_view settings = fz::asText(data + 3 + length, size - 3 - length);
    if (fullLength)
        mapFile.resize(MapFileSize, '\0');

    fz::writeBytes(files().map, mapFile);
    fz::writeBytes(files().settings, settings);

    const Loaded first = load();
    if (mapFile.size() == MapFileSize) {
        if (EncodeMapFile(first.map) != mapFile)
            fz::fail("a map file does not encode back to its bytes");
    } else if (first.map != MapRecord{} || GetMapFileRevision(kMap) != 0) {
        fz::fail("a map file of the wrong length was read");
    }
    if (first.blockSum < 0 || first.blockSum > 3264)
        fz::fail("block sum out of range");
    for (const TileDirBlockRecord& block : first.blocks) {
        if (block.Enabled != 1 && block != TileDirBlockRecord{.Enabled = block.Enabled})
            fz::fail("a tile without blocks has a blocked direction");
    }

    IncomingMap = first.map;
    if (!SaveMapCache(kMap))
        fz::fail("the loaded copy could not be written");
    Loaded expected = first;
    for (std::string& text : expected.texts)
        if (text.find_first_of("\r\n") != std::string::npos)
            text.clear();
    if (load() != expected)
        fz::fail("a copy written and loaded again differs");
    return 0;
}
