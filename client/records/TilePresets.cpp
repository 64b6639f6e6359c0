#include "client/records/TilePresets.h"

#include "platform/sys/Ini.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace velmora {

Table<TilePresetRecord, 0> TilePresets;
std::int32_t TilePresetCount = 0;
CustomTilesetRecord CurrentTileset;
VELMORA_STATE_RESET(tilePresets, TilePresets, TilePresetCount, CurrentTileset);

void CustomTilesetRecord::resizeKeepingRows(std::int16_t height)
{
    const std::int16_t kept = std::min(Height, height);
    std::vector<std::int16_t> old = std::move(TileNumbers);
    const std::int16_t oldHeight = Height;
    resize(Width, height);
    for (int y = 1; y <= kept && y <= oldHeight; ++y) {
        for (int x = 1; x <= Width; ++x) {
            const std::size_t from = std::size_t(y - 1) * Width + std::size_t(x - 1);
            if (from < old.size())
                setTile(x, y, old[from]);
        }
    }
}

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

namespace {

using platform::Ini;

// The seven layer keys of a preset cell, in the order they are written.
constexpr std::array<const char*, 7> kPresetPrefixes = {"pt_G_", "pt_M_", "pt_A_", "pt_M2_",
                                                        "pt_F_", "pt_FA_", "pt_F2_"};

std::int16_t& presetLayer(TileRecord& t, std::size_t layer)
{
    std::int16_t* layers[] = {&t.Ground, &t.Mask, &t.Anim, &t.Mask2, &t.Fringe, &t.FringeAnim, &t.Fringe2};
    return *layers[layer];
}

// The lenient reading of the files: the leading number, 0 when there is none or it does not fit.
std::int32_t lenient32(std::string_view text)
{
    return platform::textToInt32(text).value_or(0);
}

std::int16_t lenient16(std::string_view text)
{
    return platform::textToInt16(text).value_or(0);
}

// A whole section as key (lower case) to value.
std::unordered_map<std::string, std::string> sectionOf(const std::filesystem::path& file, std::string_view section)
{
    std::unordered_map<std::string, std::string> out;
    for (auto& [key, value] : Ini::getSection(file, section))
        out.emplace(std::move(key), std::move(value));
    return out;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

bool putAll(const std::filesystem::path& file, std::string_view section,
            const std::vector<std::pair<std::string, std::string>>& values)
{
    std::vector<std::pair<std::string_view, std::string_view>> views;
    views.reserve(values.size());
    for (const auto& [key, value] : values)
        views.emplace_back(key, value);
    return Ini::putStrings(file, section, views);
}

} // namespace

std::filesystem::path PresetInfoFile()
{
    return platform::programPath("presettiles\\info.ini");
}

std::filesystem::path PresetTileFile(std::int32_t k)
{
    return platform::programPath("presettiles\\pt" + std::to_string(k) + ".ini");
}

std::filesystem::path CustomTilesetInfoFile()
{
    return platform::programPath("data\\tilesets\\info.ini");
}

std::filesystem::path CustomTilesetFile(std::int32_t n)
{
    return platform::programPath("data\\tilesets\\tileset" + std::to_string(n) + ".ini");
}

void LoadPresetTiles()
{
    std::int32_t count = lenient32(Ini::getString(PresetInfoFile(), "INFO", "total"));
    if (count < 0 || count > MaxTilePresets)
        count = 0;
    TilePresetCount = count;
    TilePresets.resetToOne();
    if (count > 0)
        TilePresets.recreate(count - 1, MaxTilePresets - 1);
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::filesystem::path file = PresetTileFile(k);
        TilePresetRecord& preset = TilePresets[k - 1];
        preset.Name = trimBlanks(Ini::getString(file, "INFO", "Name"));
        const auto tiles = sectionOf(file, "TILES");
        for (int y = 1; y <= PresetSide; ++y) {
            for (int x = 1; x <= PresetSide; ++x) {
                for (std::size_t l = 0; l < kPresetPrefixes.size(); ++l) {
                    const std::string key =
                        lowered(std::string(kPresetPrefixes[l]) + std::to_string(x) + "-" + std::to_string(y));
                    const auto found = tiles.find(key);
                    presetLayer(preset.Tile(x - 1, y - 1), l) = found == tiles.end() ? 0 : lenient16(found->second);
                }
            }
        }
    }
}

bool WritePresetTileCount()
{
    return Ini::putString(PresetInfoFile(), "INFO", "total", std::to_string(TilePresetCount));
}

bool WritePresetTileFile(std::int32_t k)
{
    if (k < 1 || k > TilePresetCount || !TilePresets.contains(k - 1))
        return false;
    TilePresetRecord& preset = TilePresets[k - 1];
    const std::filesystem::path file = PresetTileFile(k);
    std::vector<std::pair<std::string, std::string>> tiles;
    tiles.reserve(PresetSide * PresetSide * kPresetPrefixes.size());
    for (int y = 1; y <= PresetSide; ++y) {
        for (int x = 1; x <= PresetSide; ++x) {
            for (std::size_t l = 0; l < kPresetPrefixes.size(); ++l)
                tiles.emplace_back(std::string(kPresetPrefixes[l]) + std::to_string(x) + "-" + std::to_string(y),
                                   std::to_string(presetLayer(preset.Tile(x - 1, y - 1), l)));
        }
    }
    Ini::Batch batch;
    bool ok = Ini::putString(file, "INFO", "name", preset.Name.trimmed());
    ok = putAll(file, "TILES", tiles) && ok;
    return batch.finish() && ok;
}

bool WriteCustomTilesetFile(std::int32_t n, const CustomTilesetRecord& tileset)
{
    if (n < 1)
        return false;
    const std::filesystem::path file = CustomTilesetFile(n);
    const std::vector<std::pair<std::string, std::string>> set = {
        {"Revision", std::to_string(tileset.Revision)}, {"Name", trimBlanks(tileset.Name)},
        {"Owner", trimBlanks(tileset.Owner)},           {"Width", std::to_string(tileset.Width)},
        {"Height", std::to_string(tileset.Height)}};
    std::vector<std::pair<std::string, std::string>> tiles;
    tiles.reserve(std::size_t(tileset.Width) * std::size_t(std::max<int>(tileset.Height, 0)));
    for (int y = 1; y <= tileset.Height; ++y)
        for (int x = 1; x <= tileset.Width; ++x)
            tiles.emplace_back(std::to_string(x) + "-" + std::to_string(y), std::to_string(tileset.Tiles(x, y)));
    // A name or owner the file cannot hold (a control character) writes nothing at all.
    if (!TilesetTextFitsFile(tileset.Name) || !TilesetTextFitsFile(tileset.Owner))
        return false;
    Ini::Batch batch;
    bool ok = putAll(file, "SET", set);
    if (!tiles.empty())
        ok = putAll(file, "TILE", tiles) && ok;
    return batch.finish() && ok;
}

bool TilesetTextFitsFile(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

std::optional<CustomTilesetRecord> ReadCustomTilesetFile(std::int32_t n)
{
    const std::filesystem::path file = CustomTilesetFile(n);
    if (n < 1 || !platform::isRegularFile(file))
        return std::nullopt;
    const auto set = sectionOf(file, "SET");
    auto value = [&](const char* key) {
        const auto found = set.find(lowered(key));
        return found == set.end() ? std::string() : found->second;
    };
    CustomTilesetRecord out;
    out.Name = trimBlanks(value("Name"));
    out.Owner = trimBlanks(value("Owner"));
    out.Revision = lenient32(value("Revision"));
    const std::int32_t width = lenient32(value("Width"));
    const std::int32_t height = lenient32(value("Height"));
    // Sizes a file cannot hold read as empty, never as a huge table.
    out.resize(std::uint8_t(width >= 0 && width <= 255 ? width : 0),
               std::int16_t(height >= 0 && height <= 32767 ? height : 0));
    const auto tiles = sectionOf(file, "TILE");
    for (int y = 1; y <= out.Height; ++y) {
        for (int x = 1; x <= out.Width; ++x) {
            const auto found = tiles.find(std::to_string(x) + "-" + std::to_string(y));
            if (found != tiles.end())
                out.setTile(x, y, lenient16(found->second));
        }
    }
    return out;
}

std::int32_t CustomTilesetTotal()
{
    return Ini::getInt(CustomTilesetInfoFile(), "INFO", "Total", 0);
}

} // namespace velmora
