/*
 * Holds the map editor's tile presets and the current custom tileset, and moves both to and from
 * their INI files. A custom tileset keeps only the tiles it holds in held_, sorted by row then
 * column with each place once. Tiles, setTile and holdTiles keep that order by binary search,
 * sorting and dropping repeats, so a size claimed by a file costs only the tiles it names.
 * LoadPresetTiles fills TilePresetCount and TilePresets from the count file and one file per
 * preset. The writers build every key first, then send each section in one call inside an
 * Ini::Batch, whose finish joins the result.
 */
#include "client/records/TilePresets.h"

#include "platform/sys/Ini.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace velmora {

Table<TilePresetRecord, 0> TilePresets;
std::int32_t TilePresetCount = 0;
CustomTilesetRecord CurrentTileset;
VELMORA_STATE_RESET(tilePresets, TilePresets, TilePresetCount, CurrentTileset);

namespace {

// Row by row, then column by column: the order the tiles are held and written in.
bool placedBefore(const HeldTile& a, const HeldTile& b)
{
    // Orders by row first, so place (x, y) sorts after every place of the rows above it. The
    // Number is ignored, which lets a probe with Number 0 find a held tile by its place alone.
    return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
}

// Compares places only, so two entries with different numbers but the same place count as equal;
// this is how unique drops later repeats in holdTiles.
bool samePlace(const HeldTile& a, const HeldTile& b)
{
    return a.Row == b.Row && a.Column == b.Column;
}

} // namespace

void CustomTilesetRecord::resize(std::uint8_t width, std::int16_t height)
{
    Width = width;
    // Height is zeroed so that resizeKeepingRows keeps no rows and pushes all Width x height
    // places; Width is set first because that loop reads it. Example: resize(4, 3) holds 12 tiles,
    // all 0.
    Height = 0;
    held_.clear();
    resizeKeepingRows(height);
}

void CustomTilesetRecord::resizeKeepingRows(std::int16_t height)
{
    // The kept rows are those both heights share, never below 0. Example: Height 3 grown to 5
    // keeps rows 1..3 as held and appends rows 4 and 5; shrunk to 2 keeps rows 1..2; a negative
    // height keeps none.
    const std::int16_t kept = std::max<std::int16_t>(std::min(Height, height), 0);
    // Because held_ is sorted by row, every tile from the first one in row kept + 1 onward lies in
    // a dropped row, so one erase to the end removes them all.
    held_.erase(std::find_if(held_.begin(), held_.end(), [kept](const HeldTile& t) { return t.Row > kept; }),
                held_.end());
    Height = height;
    // The new rows are held as 0, so that a file written over keeps none of its old tiles there.
    held_.reserve(held_.size() + std::size_t(Width) * std::size_t(std::max(height - kept, 0)));
    // The new rows are appended in row, then column order after the kept rows, which keeps held_
    // sorted without a sort.
    for (int y = kept + 1; y <= height; ++y)
        for (int x = 1; x <= Width; ++x)
            held_.push_back({std::int16_t(y), std::uint8_t(x), 0});
}

bool CustomTilesetRecord::insideSize(int x, int y) const
{
    return x >= 1 && x <= Width && y >= 1 && y <= Height;
}

std::int16_t CustomTilesetRecord::Tiles(int x, int y) const
{
    if (!insideSize(x, y))
        return 0;
    const HeldTile place{std::int16_t(y), std::uint8_t(x), 0};
    // Finds the first held tile not placed before (x, y). It is the wanted tile only when its
    // place matches; otherwise the place is not held and reads 0.
    const auto found = std::lower_bound(held_.begin(), held_.end(), place, placedBefore);
    return found != held_.end() && samePlace(*found, place) ? found->Number : 0;
}

void CustomTilesetRecord::setTile(int x, int y, std::int16_t tile)
{
    if (!insideSize(x, y))
        return;
    const HeldTile place{std::int16_t(y), std::uint8_t(x), tile};
    const auto found = std::lower_bound(held_.begin(), held_.end(), place, placedBefore);
    // An existing place is overwritten. A new one is inserted at the search position, which keeps
    // held_ sorted with each place once.
    if (found != held_.end() && samePlace(*found, place))
        found->Number = tile;
    else
        held_.insert(found, place);
}

void CustomTilesetRecord::holdTiles(std::vector<HeldTile> tiles)
{
    // Places outside the current Width x Height are dropped first, so the size must be set before
    // the tiles are handed over.
    std::erase_if(tiles, [this](const HeldTile& t) { return !insideSize(t.Column, t.Row); });
    // stable_sort keeps repeats of one place in their given order, so unique below keeps the
    // first. Example: (row 1, column 2, 5) then (row 1, column 2, 7) holds 5.
    std::stable_sort(tiles.begin(), tiles.end(), placedBefore);
    tiles.erase(std::unique(tiles.begin(), tiles.end(), samePlace), tiles.end());
    held_ = std::move(tiles);
}

namespace {

using platform::Ini;

// The seven layer keys of a preset cell, in the order they are written.
constexpr std::array<const char*, 7> kPresetPrefixes = {"pt_G_", "pt_M_", "pt_A_", "pt_M2_",
                                                        "pt_F_", "pt_FA_", "pt_F2_"};

std::int16_t& presetLayer(TileRecord& t, std::size_t layer)
{
    // Layer l maps to the field in the same position as kPresetPrefixes[l], from 0 for Ground to 6
    // for Fringe2; l must be below 7.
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
    // Lowers only ASCII A to Z, so a lookup key matches the lower-case keys of sectionOf; every
    // other byte is left as it is.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// The place a [TILE] key names when it is spelled as the writer spells it ("<column>-<row>", numbers without
// sign or leading zero, within 255 and 32,767); nothing for any other key.
std::optional<HeldTile> tilePlaceOfKey(std::string_view key)
{
    const std::size_t dash = key.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    // Empty, leading-zero, over-long or non-digit text reads 0, so only the spelling
    // std::to_string gives is accepted, and five digits at most keep the value within int.
    // Example: "12-3" gives column 12, row 3; "012-3", "256-1" and "1-2-3" give nothing, the last
    // because its row text "2-3" holds a dash.
    auto number = [](std::string_view digits, int most) {
        if (digits.empty() || digits.size() > 5 || digits.front() == '0')
            return 0;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9')
                return 0;
            value = value * 10 + (c - '0');
        }
        return value <= most ? value : 0;
    };
    const int column = number(key.substr(0, dash), 255);
    const int row = number(key.substr(dash + 1), 32767);
    if (column == 0 || row == 0)
        return std::nullopt;
    // The tile number is left 0; the caller fills it from the key's value.
    return HeldTile{std::int16_t(row), std::uint8_t(column), 0};
}

bool putAll(const std::filesystem::path& file, std::string_view section,
            const std::vector<std::pair<std::string, std::string>>& values)
{
    // The views point into values, which stays alive for the whole call, and the section is sent
    // in one putStrings call.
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
    // A missing or unreadable total reads 0 through lenient32. A total outside 0..MaxTilePresets
    // counts as no presets, so at most 1000 preset files are read.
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
                    // Keys are built column first, then row, and lowered to match the keys of
                    // sectionOf. Example: layer 0, x 3, y 7 gives "pt_g_3-7". A missing key reads
                    // 0.
                    const std::string key =
                        lowered(std::string(kPresetPrefixes[l]) + std::to_string(x) + "-" + std::to_string(y));
                    const auto found = tiles.find(key);
                    // The files number cells from 1 and the Tiles array from 0, hence x - 1 and y
                    // - 1.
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
    // k must name a loaded preset. The contains check also refuses k when TilePresetCount exceeds
    // the entries the table holds.
    if (k < 1 || k > TilePresetCount || !TilePresets.contains(k - 1))
        return false;
    TilePresetRecord& preset = TilePresets[k - 1];
    const std::filesystem::path file = PresetTileFile(k);
    std::vector<std::pair<std::string, std::string>> tiles;
    // 10 x 10 cells with 7 layers each gives 700 keys, each written even when its value is 0.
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
    // putAll is evaluated before && ok, so it runs even when the name write failed, and ok then
    // holds both results.
    ok = putAll(file, "TILES", tiles) && ok;
    return batch.finish() && ok;
}

bool WriteCustomTilesetFile(std::int32_t n, const CustomTilesetRecord& tileset)
{
    if (n < 1)
        return false;
    const std::filesystem::path file = CustomTilesetFile(n);
    // std::to_string on the uint8_t Width prints its number, because the value is promoted to an
    // integer, not written as a character.
    const std::vector<std::pair<std::string, std::string>> set = {
        {"Revision", std::to_string(tileset.Revision)}, {"Name", trimBlanks(tileset.Name)},
        {"Owner", trimBlanks(tileset.Owner)},           {"Width", std::to_string(tileset.Width)},
        {"Height", std::to_string(tileset.Height)}};
    std::vector<std::pair<std::string, std::string>> tiles;
    tiles.reserve(tileset.heldTiles().size());
    for (const HeldTile& t : tileset.heldTiles())
        if (tileset.insideSize(t.Column, t.Row)) // a size set by hand may have shrunk
            tiles.emplace_back(std::to_string(t.Column) + "-" + std::to_string(t.Row), std::to_string(t.Number));
    // A name or owner the file cannot hold (a control character) writes nothing at all.
    if (!TilesetTextFitsFile(tileset.Name) || !TilesetTextFitsFile(tileset.Owner))
        return false;
    Ini::Batch batch;
    bool ok = putAll(file, "SET", set);
    // An empty set makes no [TILE] write at all.
    if (!tiles.empty())
        ok = putAll(file, "TILE", tiles) && ok;
    return batch.finish() && ok;
}

bool TilesetTextFitsFile(std::string_view text)
{
    // Bytes are compared as unsigned, so tab, CR and LF are refused, while bytes from 128 up pass.
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

std::optional<CustomTilesetRecord> ReadCustomTilesetFile(std::int32_t n)
{
    const std::filesystem::path file = CustomTilesetFile(n);
    // A missing file or an n below 1 gives nothing, rather than an empty set.
    if (n < 1 || !platform::isRegularFile(file))
        return std::nullopt;
    const auto set = sectionOf(file, "SET");
    auto value = [&](const char* key) {
        // The key is lowered because the keys of sectionOf are lower case.
        const auto found = set.find(lowered(key));
        return found == set.end() ? std::string() : found->second;
    };
    CustomTilesetRecord out;
    out.Name = trimBlanks(value("Name"));
    out.Owner = trimBlanks(value("Owner"));
    out.Revision = lenient32(value("Revision"));
    const std::int32_t width = lenient32(value("Width"));
    const std::int32_t height = lenient32(value("Height"));
    // Sizes a file cannot hold read as empty.
    out.Width = std::uint8_t(width >= 0 && width <= 255 ? width : 0);
    out.Height = std::int16_t(height >= 0 && height <= 32767 ? height : 0);
    // The keys the file has, not every place of the size: a few lines may claim 255 x 32,767 tiles.
    std::vector<HeldTile> tiles;
    // getSection is read directly here rather than through sectionOf, so repeated keys all reach
    // holdTiles, which keeps the first of each place.
    for (const auto& [key, number] : Ini::getSection(file, "TILE"))
        if (const auto place = tilePlaceOfKey(key))
            tiles.push_back({place->Row, place->Column, lenient16(number)});
    out.holdTiles(std::move(tiles));
    return out;
}

std::int32_t CustomTilesetTotal()
{
    // The total is returned as stored; no range check is made here.
    return Ini::getInt(CustomTilesetInfoFile(), "INFO", "Total", 0);
}

} // namespace velmora
