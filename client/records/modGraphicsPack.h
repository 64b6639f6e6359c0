#pragma once
// Graphics packs: the client's picture sheets, shipped as "data\velmoradata.0" to ".8".
//
// A pack is a little-endian file: an int16 entry count, four unused bytes, then one 508-byte directory
// record per entry (int32 size, int32 offset counted from 1, the enciphered entry name as 500 characters
// of hexadecimal text padded with blanks), and the entries' data anywhere after the directory. Every entry
// is a complete Windows bitmap file; the sheet is the last entry. The sheet is decoded in memory: no
// file is written and no entry name is used.
#include "platform/draw/Surface.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace velmora {

// What each pack holds.
enum GraphicsPackNumber : std::uint8_t {
    PackTiles = 0,
    PackSpells = 1,
    PackItems = 2,
    PackBigSpells = 3,
    PackWeather1 = 4, // 512 x 1024
    PackWeather2 = 5, // 896 x 64
    PackSprites = 6,
    PackTilesNight = 7,
    PackBigSprites = 8,
};
inline constexpr int GraphicsPackCount = 9;
inline constexpr int GraphicsPackHeaderSize = 6;
inline constexpr int GraphicsPackRecordSize = 508;
inline constexpr int GraphicsPackNameSize = 500;

// "data\velmoradata.<pack>", below the program folder.
std::string GraphicsPackFile(int pack);

// The sheet of a pack held in memory (the last entry), or nothing when the count is not positive, the
// directory or the last entry lies beyond the data, or the entry is not a bitmap the drawing layer reads.
// Sheets are decoded once per content (platform/draw/DecodedBitmaps); the surface returned shares its pixels
// with the store until it is changed.
std::optional<platform::draw::Surface> ReadGraphicsPack(std::span<const std::uint8_t> pack);
// The same for a pack file; every size is checked against the file before anything is read into memory.
std::optional<platform::draw::Surface> ReadGraphicsPackFile(const std::string& path);

// Where a pack's sheet goes: the drawing set-up registers its surface (with the size its surface
// description gives, 0 meaning the picture's own size) and the picture store its picture box.
struct GraphicsPackTarget {
    platform::draw::Surface* surface = nullptr; // not yet created: the surface step is skipped
    int width = 0, height = 0;
    std::function<void(const platform::draw::Surface&)> picture; // the sheet at its own size
};
void SetGraphicsPackTarget(int pack, GraphicsPackTarget target);
void ClearGraphicsPackTargets();

// Loads pack N and hands its sheet to the pack's targets; true when it did. A missing, short or malformed
// pack changes nothing: surfaces and pictures keep what they held. Shows nothing.
bool LoadGraphicsPack(std::uint8_t pack);

} // namespace velmora
