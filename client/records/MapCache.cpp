#include "client/records/MapCache.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Paths.h"

#include <array>
#include <bitset>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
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

// Writes into a buffer of the file's length; the walk fills it exactly. Each field is put together on the stack
// and copied in one piece.
class Writer {
public:
    Writer() : out_(MapFileSize, '\0') {}
    void text(const FixedText<kNameSize>& t) { put(t.padded().data(), kNameSize); }
    void u8(std::uint8_t v) { little(v); }
    void i16(std::int16_t v) { little(static_cast<std::uint16_t>(v)); }
    void i32(std::int32_t v) { little(static_cast<std::uint32_t>(v)); }
    std::string take() { return std::move(out_); }

private:
    template <typename U> void little(U v)
    {
        std::array<char, sizeof(U)> bytes;
        for (std::size_t i = 0; i < sizeof(U); ++i)
            bytes[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        put(bytes.data(), sizeof(U));
    }
    void put(const char* bytes, std::size_t size)
    {
        std::memcpy(out_.data() + at_, bytes, size);
        at_ += size;
    }
    std::string out_;
    std::size_t at_ = 0;
};

// Reads a buffer whose length the caller has checked, a field at a time as the writer writes them.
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
        std::array<unsigned char, sizeof(U)> bytes;
        std::memcpy(bytes.data(), in_.data() + at_, sizeof(U));
        at_ += sizeof(U);
        U v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i)
            v = static_cast<U>(v | U(bytes[i]) << (8 * i));
        return v;
    }
    std::string_view in_;
    std::size_t at_ = 0;
};

// The decimal text of every byte value and the "[x,y]" of every tile, made once: a map's settings file is a
// thousand lines of them.
const std::array<std::string, 256>& byteTexts()
{
    static const std::array<std::string, 256> texts = [] {
        std::array<std::string, 256> all;
        for (std::size_t value = 0; value < all.size(); ++value)
            all[value] = std::to_string(value);
        return all;
    }();
    return texts;
}

const std::array<std::string, MapTileCount>& tileSuffixes()
{
    static const std::array<std::string, MapTileCount> suffixes = [] {
        std::array<std::string, MapTileCount> all;
        for (int y = 0; y < MapHeight; ++y)
            for (int x = 0; x < MapWidth; ++x)
                all[std::size_t(x + MapWidth * y)] = "[" + std::to_string(x) + "," + std::to_string(y) + "]";
        return all;
    }();
    return suffixes;
}

// Appends the key of a tile's setting, "<prefix>[x,y]".
void appendTileKey(std::string& out, std::string_view prefix, int x, int y)
{
    out.append(prefix).append(tileSuffixes()[std::size_t(x + MapWidth * y)]);
}

fs::path settingsPath(std::int32_t map)
{
    return platform::programPath(MapSettingsFileName(map));
}

// The tile a key names when it is written as appendTileKey writes it ("<prefix>[x,y]", the prefix in any case,
// numbers without sign or leading zero); nothing for any other key.
std::optional<int> tileOfKey(std::string_view key, std::string_view prefix)
{
    if (key.size() < prefix.size() + 5 || key[prefix.size()] != '[' ||
        !platform::equalsIgnoreAsciiCase(key.substr(0, prefix.size()), prefix))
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

// What a map's settings file holds: the enabled marks ("En[x,y]") and blocked directions ("Dr0[x,y]" ..
// "Dr3[x,y]") of [DB], the texts ("T[x,y]") of [MT], the [GENERAL] values, and the block sum. Keys read as
// Ini::getString reads them (names without regard to case, the first of a repeated key); a tile without a key
// reads 0 or "". The file is read in one pass over its lines, not key by key: a map has a thousand keys.
struct MapSettings {
    explicit MapSettings(std::string_view text)
    {
        enum class Part { Other, Blocks, Texts, General } part = Part::Other;
        std::size_t section = 0;
        // What a key has set is marked, so that a later copy of the key passes it by.
        std::bitset<MapTileCount> enabledSet, textSet;
        std::array<std::bitset<MapTileCount>, 4> blockedSet;
        std::bitset<3> generalSet;
        auto first = [](auto& set, std::size_t at) {
            if (set.test(at))
                return false;
            set.set(at);
            return true;
        };
        auto setTile = [&](auto& grid, auto& set, std::optional<int> tile, auto value) {
            if (tile && first(set, std::size_t(*tile)))
                grid.atIndex(*tile) = value;
        };
        platform::IniKeyLines lines(text);
        while (lines.next()) {
            if (lines.sectionNumber() != section) {
                section = lines.sectionNumber();
                using platform::equalsIgnoreAsciiCase;
                part = equalsIgnoreAsciiCase(lines.section(), kBlocks)    ? Part::Blocks
                       : equalsIgnoreAsciiCase(lines.section(), kTexts)   ? Part::Texts
                       : equalsIgnoreAsciiCase(lines.section(), kGeneral) ? Part::General
                                                                          : Part::Other;
            }
            const std::string_view key = lines.name();
            const std::string_view value = lines.value();
            if (part == Part::Blocks) {
                if (key.size() > 2 && platform::asciiLower(key[0]) == 'd' && platform::asciiLower(key[1]) == 'r' &&
                    key[2] >= '0' && key[2] <= '3') {
                    const std::size_t d = std::size_t(key[2] - '0');
                    setTile(blocked[d], blockedSet[d], tileOfKey(key, key.substr(0, 3)), MapSettingsByte(value));
                } else {
                    setTile(enabled, enabledSet, tileOfKey(key, "En"), MapSettingsByte(value));
                }
            } else if (part == Part::Texts) {
                setTile(texts, textSet, tileOfKey(key, "T"), value);
            } else if (part == Part::General) {
                static constexpr std::string_view kNames[] = {"GCA", "GCA_CM", "HPts"};
                std::uint8_t* const fields[] = {&captureArea, &isCaptureMap, &hidePets};
                for (std::size_t i = 0; i < 3; ++i)
                    if (platform::equalsIgnoreAsciiCase(key, kNames[i]) && first(generalSet, i))
                        *fields[i] = MapSettingsByte(value);
            }
        }

        // For every tile whose En is 1, the number of its Dr values that are 1, plus its x and y.
        int sum = 0;
        for (int y = 0; y < MapHeight; ++y) {
            for (int x = 0; x < MapWidth; ++x) {
                if (enabled(x, y) != 1)
                    continue;
                for (int d = 0; d <= 3; ++d)
                    sum += blocked[std::size_t(d)](x, y) == 1 ? 1 : 0;
                sum += x + y;
            }
        }
        blockSum = static_cast<std::int16_t>(sum); // at most 3,264
    }

    TileGrid<std::uint8_t> enabled;
    std::array<TileGrid<std::uint8_t>, 4> blocked;
    TileGrid<std::string> texts;
    std::uint8_t captureArea = 0;
    std::uint8_t isCaptureMap = 0;
    std::uint8_t hidePets = 0;
    std::int16_t blockSum = 0;
};

// The settings of map N as its file holds them now. The last file read is kept with what it held, so the same
// bytes are not read twice over: entering a cached map reads the file for its block sum, then for the load.
const MapSettings& readSettings(std::int32_t map)
{
    struct Read {
        std::string bytes;
        MapSettings settings;
    };
    static std::optional<Read> last;
    std::string bytes = platform::readFile(settingsPath(map)).value_or(std::string());
    if (!last || last->bytes != bytes) {
        MapSettings settings(bytes);
        last.emplace(Read{std::move(bytes), std::move(settings)});
    }
    return last->settings;
}

std::optional<MapRecord> readMapFile(std::int32_t map)
{
    const auto bytes = platform::readFile(platform::programPath(MapFileName(map)));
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
    const fs::path settings = settingsPath(map);
    fs::create_directories(settings.parent_path(), error);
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
    auto line = [&](std::string_view key, std::uint8_t value) {
        text.append(key).append("=").append(byteTexts()[value]).append("\r\n");
    };
    auto tileLine = [](std::string& out, std::string_view prefix, int x, int y, auto value) {
        appendTileKey(out, prefix, x, y);
        out.push_back('=');
        if constexpr (std::is_same_v<decltype(value), std::string_view>)
            out.append(value);
        else
            out.append(byteTexts()[value]);
        out.append("\r\n");
    };
    static constexpr std::string_view kBlockedPrefix[] = {"Dr0", "Dr1", "Dr2", "Dr3"};
    header(kBlocks);
    std::string texts;
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            const TileDirBlockRecord& block = extra.DirBlock(x, y);
            tileLine(text, "En", x, y, block.Enabled);
            if (block.Enabled == 1) {
                for (int d = 0; d <= 3; ++d)
                    tileLine(text, kBlockedPrefix[d], x, y, block.Blocked[d]);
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

    const MapSettings& settings = readSettings(map);
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            TileDirBlockRecord& block = extra.DirBlock(x, y);
            block.Enabled = settings.enabled(x, y);
            for (int d = 0; d <= 3; ++d)
                block.Blocked[d] = block.Enabled == 1 ? settings.blocked[std::size_t(d)](x, y) : 0;
            if (IncomingMap.Tile(x, y).Type == TileKindMapText)
                extra.TileText(x, y) = settings.texts(x, y);
        }
    }
    extra.CaptureArea = settings.captureArea;
    extra.IsCaptureMap = settings.isCaptureMap;
    extra.HidePets = settings.hidePets;
}

std::int32_t GetMapFileRevision(std::int32_t map)
{
    const auto bytes = platform::readFile(platform::programPath(MapFileName(map)));
    if (!bytes || bytes->size() != MapFileSize)
        return 0;
    std::int32_t revision = 0;
    Reader(std::string_view(*bytes).substr(kRevisionOffset)).i32(revision);
    return revision;
}

std::int16_t GetMapBlockSum(std::int32_t map)
{
    return readSettings(map).blockSum;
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
