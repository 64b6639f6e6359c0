#include "client/records/MapCache.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace velmora {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNameSize = 20;
constexpr std::size_t kTilesOffset = 42;
constexpr std::size_t kTileSize = 25;
constexpr std::size_t kNpcOffset = kTilesOffset + kTileSize * MapTileCount;
constexpr std::size_t kRevisionOffset = kNameSize;
static_assert(kNpcOffset + 2 * MapNpcSlotCount == MapFileSize);

constexpr const char* kBlocks = "DB";
constexpr const char* kTexts = "MT";
constexpr const char* kGeneral = "GENERAL";

// The map file's fields in file order, for reading and writing alike: `io` is a Writer with a const map or
// a Reader with a map to fill.
template <typename Map, typename Io> void walkMapFile(Map& map, Io& io)
{
    io.text(map.Name);
    io.i32(map.Revision);
    io.u8(map.Moral);
    io.i16(map.Up);
    io.i16(map.Down);
    io.i16(map.Left);
    io.i16(map.Right);
    io.u8(map.Music);
    io.i16(map.BootMap);
    io.u8(map.BootX);
    io.u8(map.BootY);
    io.i16(map.Shop);
    io.u8(map.Indoors);
    io.u8(map.Guild);
    for (auto& t : map.Tile) {
        io.i16(t.Ground);
        io.i16(t.Mask);
        io.i16(t.Anim);
        io.i16(t.Mask2);
        io.i16(t.Fringe);
        io.i16(t.FringeAnim);
        io.i16(t.Fringe2);
        io.u8(t.Type);
        io.i16(t.Data1);
        io.i16(t.Data2);
        io.i16(t.Data3);
        io.i32(t.Data4);
    }
    for (auto& npc : map.Npc)
        io.i16(npc);
}

// Writes into a buffer of the file's length; the walk fills it exactly.
class Writer {
public:
    Writer() : out_(MapFileSize, '\0') {}
    void text(const FixedText<kNameSize>& t)
    {
        out_.replace(at_, kNameSize, t.padded());
        at_ += kNameSize;
    }
    void u8(std::uint8_t v) { little(v); }
    void i16(std::int16_t v) { little(static_cast<std::uint16_t>(v)); }
    void i32(std::int32_t v) { little(static_cast<std::uint32_t>(v)); }
    std::string take() { return std::move(out_); }

private:
    template <typename U> void little(U v)
    {
        for (std::size_t i = 0; i < sizeof(U); ++i)
            out_[at_++] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    std::string out_;
    std::size_t at_ = 0;
};

// Reads a buffer whose length the caller has checked.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    void text(FixedText<kNameSize>& t)
    {
        t = in_.substr(at_, kNameSize);
        at_ += kNameSize;
    }
    void u8(std::uint8_t& v) { v = little<std::uint8_t>(); }
    void i16(std::int16_t& v) { v = static_cast<std::int16_t>(little<std::uint16_t>()); }
    void i32(std::int32_t& v) { v = static_cast<std::int32_t>(little<std::uint32_t>()); }

private:
    template <typename U> U little()
    {
        U v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i)
            v = static_cast<U>(v | U(static_cast<std::uint8_t>(in_[at_++])) << (8 * i));
        return v;
    }
    std::string_view in_;
    std::size_t at_ = 0;
};

void appendNumber(std::string& out, int value)
{
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr);
}

// Appends the key of a tile's setting, "<prefix>[x,y]".
void appendTileKey(std::string& out, std::string_view prefix, int x, int y)
{
    out.append(prefix).push_back('[');
    appendNumber(out, x);
    out.push_back(',');
    appendNumber(out, y);
    out.push_back(']');
}

fs::path settingsPath(std::int32_t map)
{
    return platform::programPath(MapSettingsFileName(map));
}

// The tile a key names when it is written as appendTileKey writes it ("<prefix>[x,y]", numbers without sign or
// leading zero), `prefix` and `key` in lower case; nothing for any other key.
std::optional<int> tileOfKey(std::string_view key, std::string_view prefix)
{
    if (!key.starts_with(prefix) || key.size() < prefix.size() + 5 || key[prefix.size()] != '[')
        return std::nullopt;
    key.remove_prefix(prefix.size() + 1);
    // Reads a number ended by `end`; -1 when there is none in that form.
    auto number = [&key](char end) {
        std::size_t digits = 0;
        int value = 0;
        while (digits < key.size() && digits < 3 && key[digits] >= '0' && key[digits] <= '9')
            value = value * 10 + (key[digits++] - '0');
        if (digits == 0 || (digits > 1 && key[0] == '0') || digits >= key.size() || key[digits] != end)
            return -1;
        key.remove_prefix(digits + 1);
        return value;
    };
    const int x = number(',');
    const int y = x < 0 ? -1 : number(']');
    if (y < 0 || !key.empty() || !TileGrid<int>::contains(x, y))
        return std::nullopt;
    return x + MapWidth * y;
}

// One section of a map's settings file. A key reads as Ini::getString reads it (names without regard to case,
// the first of a repeated key). The per-tile keys are read in one pass over the section, not looked up one by
// one: a map reads a thousand keys.
class SettingsSection {
public:
    SettingsSection(const platform::IniSnapshot& file, const char* section) : keys_(file.keys(section)) {}

    std::string_view text(const std::string& key) const
    {
        const std::string lower = platform::asciiLower(key);
        for (const auto& [name, value] : keys_)
            if (name == lower)
                return value;
        return {};
    }
    std::uint8_t byte(const std::string& key) const { return MapSettingsByte(text(key)); }

    // The value of "<prefix>[x,y]" for every tile ("" where the section has none); `prefix` in lower case.
    TileGrid<std::string_view> tiles(std::string_view prefix) const
    {
        TileGrid<std::string_view> values;
        forEachKey([&](std::string_view name, std::string_view value) {
            if (const auto tile = tileOfKey(name, prefix))
                values.atIndex(*tile) = value;
        });
        return values;
    }

    // Calls use(name, value) for every key, the name in lower case; of a repeated key the first comes last,
    // so that what it sets is what stays.
    template <typename F> void forEachKey(F&& use) const
    {
        for (auto key = keys_.rbegin(); key != keys_.rend(); ++key)
            use(key->name, key->value);
    }

private:
    std::span<const platform::IniSnapshot::Key> keys_;
};

// The enabled marks ("En[x,y]") and the blocked directions ("Dr0[x,y]" .. "Dr3[x,y]") of a [DB] section, read
// in one pass over its keys; a tile without a key reads 0.
struct BlockSection {
    explicit BlockSection(const SettingsSection& section)
    {
        section.forEachKey([this](std::string_view key, std::string_view value) {
            if (key.starts_with("en")) {
                if (const auto tile = tileOfKey(key, "en"))
                    enabled.atIndex(*tile) = MapSettingsByte(value);
            } else if (key.starts_with("dr") && key.size() > 2 && key[2] >= '0' && key[2] <= '3') {
                if (const auto tile = tileOfKey(key, key.substr(0, 3)))
                    blocked[std::size_t(key[2] - '0')].atIndex(*tile) = MapSettingsByte(value);
            }
        });
    }
    TileGrid<std::uint8_t> enabled;
    std::array<TileGrid<std::uint8_t>, 4> blocked;
};

// The directional-block sum of one [DB] section (see GetMapBlockSum).
std::int16_t blockSum(const SettingsSection& section)
{
    const BlockSection blocks(section);
    int sum = 0;
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            if (blocks.enabled(x, y) != 1)
                continue;
            for (int d = 0; d <= 3; ++d)
                sum += blocks.blocked[std::size_t(d)](x, y) == 1 ? 1 : 0;
            sum += x + y;
        }
    }
    return static_cast<std::int16_t>(sum); // at most 3,264
}

std::optional<MapRecord> readMapFile(std::int32_t map)
{
    const std::string name = MapFileName(map);
    if (!platform::programFileExists(name))
        return std::nullopt;
    const auto bytes = platform::readFile(platform::programPath(name));
    return bytes ? DecodeMapFile(*bytes) : std::nullopt;
}

} // namespace

std::string MapFileName(std::int32_t map)
{
    return "maps\\map" + std::to_string(map) + ".velmora";
}

std::string MapSettingsFileName(std::int32_t map)
{
    return "maps\\mapdata\\map" + std::to_string(map) + ".ini";
}

std::string EncodeMapFile(const MapRecord& map)
{
    Writer w;
    walkMapFile(map, w);
    return w.take();
}

std::optional<MapRecord> DecodeMapFile(std::string_view bytes)
{
    if (bytes.size() != MapFileSize)
        return std::nullopt;
    Reader r(bytes);
    MapRecord map;
    walkMapFile(map, r);
    return map;
}

std::uint8_t MapSettingsByte(std::string_view value)
{
    value = platform::trimBlanks(value);
    unsigned number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number > 255)
        return 0;
    return static_cast<std::uint8_t>(number);
}

bool MapFileIsUsable(std::int32_t map)
{
    const std::string name = MapFileName(map);
    if (!platform::programFileExists(name))
        return false;
    std::error_code error;
    const auto size = fs::file_size(platform::programPath(name), error);
    return !error && size == MapFileSize;
}

bool SaveMapCache(std::int32_t map)
{
    std::error_code error;
    const fs::path folder = platform::programPath("maps\\mapdata");
    fs::create_directories(folder, error);
    bool written = platform::writeFileAtomic(platform::programPath(MapFileName(map)), EncodeMapFile(IncomingMap));

    // The settings file is new, so it is written whole, as the settings writer would lay it out: [DB], [MT] and
    // [GENERAL] in that order, each with its keys in tile order, CR LF line ends, values without surrounding
    // blanks, and no header for a section without keys. Writing it key by key through the settings cache cost
    // a look for the missing file per section and an index of a thousand keys that the next read rebuilds.
    // A map text holding a line break cannot be stored (that key is left out); it reads back empty.
    const MapExtraRecord& extra = CurrentMapExtra;
    std::string text;
    text.reserve(16384); // a thousand short lines
    auto header = [&](const char* section) { text.append("[").append(section).append("]\r\n"); };
    auto line = [&](std::string_view key, int value) {
        text.append(key).push_back('=');
        appendNumber(text, value);
        text.append("\r\n");
    };
    auto tileLine = [](std::string& out, std::string_view prefix, int x, int y, auto value) {
        appendTileKey(out, prefix, x, y);
        out.push_back('=');
        if constexpr (std::is_same_v<decltype(value), std::string_view>)
            out.append(value);
        else
            appendNumber(out, value);
        out.append("\r\n");
    };
    static constexpr std::string_view kBlockedPrefix[] = {"Dr0", "Dr1", "Dr2", "Dr3"};
    header(kBlocks);
    std::string texts;
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            const TileDirBlockRecord& block = extra.DirBlock(x, y);
            tileLine(text, "En", x, y, int(block.Enabled));
            if (block.Enabled == 1) {
                for (int d = 0; d <= 3; ++d)
                    tileLine(text, kBlockedPrefix[d], x, y, int(block.Blocked[d]));
            }
            if (IncomingMap.Tile(x, y).Type != TileKindMapText)
                continue;
            std::string_view value = extra.TileText(x, y);
            if (value.find_first_of("\r\n") != std::string_view::npos)
                continue;
            const std::size_t first = value.find_first_not_of(" \t");
            value = first == std::string_view::npos ? std::string_view()
                                                    : value.substr(first, value.find_last_not_of(" \t") - first + 1);
            tileLine(texts, "T", x, y, value);
        }
    }
    if (!texts.empty()) {
        header(kTexts);
        text += texts;
    }
    header(kGeneral);
    line("GCA", extra.CaptureArea);
    line("GCA_CM", extra.IsCaptureMap);
    line("HPts", extra.HidePets);

    const fs::path settings = settingsPath(map);
    const bool settingsWritten = platform::writeFileAtomic(settings, text);
    if (!settingsWritten)
        fs::remove(settings, error); // an older copy would not match the map file just written
    return written && settingsWritten;
}

void LoadMapCache(std::int32_t map)
{
    MapExtraRecord& extra = CurrentMapExtra;
    extra.PlayerClip = 0;
    IncomingMap = readMapFile(map).value_or(MapRecord{});

    const platform::IniSnapshot settings(settingsPath(map));
    const BlockSection blocks{SettingsSection(settings, kBlocks)};
    const SettingsSection textSection(settings, kTexts);
    const TileGrid<std::string_view> texts = textSection.tiles("t");
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            TileDirBlockRecord& block = extra.DirBlock(x, y);
            block.Enabled = blocks.enabled(x, y);
            for (int d = 0; d <= 3; ++d)
                block.Blocked[d] = block.Enabled == 1 ? blocks.blocked[std::size_t(d)](x, y) : 0;
            if (IncomingMap.Tile(x, y).Type == TileKindMapText)
                extra.TileText(x, y) = std::string(texts(x, y));
        }
    }
    const SettingsSection general(settings, kGeneral);
    extra.CaptureArea = general.byte("GCA");
    extra.IsCaptureMap = general.byte("GCA_CM");
    extra.HidePets = general.byte("HPts");
}

std::int32_t GetMapFileRevision(std::int32_t map)
{
    if (!MapFileIsUsable(map))
        return 0;
    const auto bytes = platform::readFile(platform::programPath(MapFileName(map)));
    if (!bytes || bytes->size() != MapFileSize)
        return 0;
    std::int32_t revision = 0;
    Reader(std::string_view(*bytes).substr(kRevisionOffset)).i32(revision);
    return revision;
}

std::int16_t GetMapBlockSum(std::int32_t map)
{
    const platform::IniSnapshot settings(settingsPath(map));
    return blockSum(SettingsSection(settings, kBlocks));
}

bool IsMapCacheCurrent(std::int32_t map, std::int32_t revision, std::optional<std::int32_t> blockSum)
{
    return MapFileIsUsable(map) && GetMapFileRevision(map) == revision &&
           platform::programFileExists(MapSettingsFileName(map)) && blockSum && GetMapBlockSum(map) == *blockSum;
}

NeighbourMapRecord ReadMapSummary(std::int32_t map)
{
    NeighbourMapRecord summary;
    const auto file = readMapFile(map);
    if (!file)
        return summary;
    summary.Name = file->Name;
    summary.Revision = file->Revision;
    summary.Moral = file->Moral;
    summary.Up = file->Up;
    summary.Down = file->Down;
    summary.Left = file->Left;
    summary.Right = file->Right;
    summary.Indoors = file->Indoors;
    summary.Guild = file->Guild;
    summary.Tile = file->Tile;
    return summary;
}

void LoadNeighbourMaps()
{
    for (int slot = NeighbourMaps.first(); slot <= NeighbourMaps.last(); ++slot) {
        NeighbourMaps[slot] = NeighbourMapRecord{};
        ClearNeighbourMap(slot);
        NeighbourMapNums[slot] = 0;
    }

    // Each map file is read once, for its links and for its slot.
    std::map<std::int32_t, NeighbourMapRecord> read;
    auto summaryOf = [&](std::int32_t map) -> const NeighbourMapRecord& {
        auto it = read.find(map);
        if (it == read.end())
            it = read.emplace(map, ReadMapSummary(map)).first;
        return it->second;
    };
    const auto maps = ChooseNeighbourMaps(CurrentMap, [&](std::int32_t map) -> std::optional<MapLinks> {
        const NeighbourMapRecord& m = summaryOf(map);
        return MapLinks{m.Up, m.Down, m.Left, m.Right};
    });
    for (int slot = 0; slot < 8; ++slot) {
        const std::int32_t map = maps[static_cast<std::size_t>(slot)];
        if (map <= 0)
            continue;
        NeighbourMaps[slot] = summaryOf(map);
        NeighbourMapNums[slot] = static_cast<std::int16_t>(map);
    }
}

} // namespace velmora
