#pragma once
// The local copy of every map the server has sent, so that entering a known map costs no transfer. Map N
// is kept in two files below the program folder:
//
//   maps\map<N>.velmora        the whole MapRecord, 4,872 bytes (layout below)
//   maps\mapdata\map<N>.ini    what the drawing and the step rules need beyond it: [DB] En[x,y] for every
//                              tile and Dr0[x,y]..Dr3[x,y] for tiles with directional blocks, [MT] T[x,y]
//                              for map-text tiles, [GENERAL] GCA, GCA_CM and HPts
//
// N is written in decimal, with a minus sign when negative. The files are written from IncomingMap and
// CurrentMapExtra and read back into them.
//
// Map file layout, little-endian, no padding: Name (20 bytes, blank-padded), Revision int32, Moral byte,
// Up, Down, Left, Right int16, Music byte, BootMap int16, BootX, BootY byte, Shop int16, Indoors byte,
// Guild byte, then 192 tiles of 25 bytes with tile (x, y) at 42 + 25 (x + 16 y) (Ground, Mask, Anim,
// Mask2, Fringe, FringeAnim, Fringe2 int16, Type byte, Data1..Data3 int16, Data4 int32), then Npc(1..15)
// int16 at 4,842.
//
// Damaged copies are treated as missing rather than trusted: a map file of any other length than 4,872
// bytes does not count as a copy (the server is asked for the map again), and a settings value that is not
// a whole number in 0..255 reads as 0.
#include "client/records/MapRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::size_t MapFileSize = 4872;

// Relative paths below the program folder, with "\" as everywhere in the client.
std::string MapFileName(std::int32_t map);
std::string MapSettingsFileName(std::int32_t map);

// The map file's bytes for a record, and the record of a map file's bytes (nothing when the length is
// not MapFileSize).
std::string EncodeMapFile(const MapRecord& map);
std::optional<MapRecord> DecodeMapFile(std::string_view bytes);

// A settings value as the cache reads it: a whole decimal number 0..255 (blanks around it allowed),
// anything else 0.
std::uint8_t MapSettingsByte(std::string_view value);

// True when map N has a map file of the right length.
bool MapFileIsUsable(std::int32_t map);

// Writes both files of map N: the map file from IncomingMap (through a temporary file and a rename), the
// settings file anew from CurrentMapExtra and IncomingMap's tile kinds (the old one is deleted first, so no
// key of an older version survives). Creates maps\mapdata when missing. False when a file could not be
// written; the copy then fails the currency test and the map is asked for again.
bool SaveMapCache(std::int32_t map);

// Reads both files of map N: the map into IncomingMap (an empty record when the file is not usable), the
// directional blocks, map-text texts (map-text tiles only; other tiles keep theirs), capture area and
// hide-pets flag into CurrentMapExtra. PlayerClip becomes 0: the cache does not hold it.
void LoadMapCache(std::int32_t map);

// The Revision stored in map N's file; 0 when the file is not usable.
std::int32_t GetMapFileRevision(std::int32_t map);

// The directional-block sum of map N's settings file: for every tile whose En is 1, the number of its
// four Dr values that are 1, plus its x, plus its y.
std::int16_t GetMapBlockSum(std::int32_t map);

// Whether the copy of map N may stand in for the server's: a usable map file with that revision and a
// settings file with that block sum. A block sum that did not arrive as a number counts as different.
bool IsMapCacheCurrent(std::int32_t map, std::int32_t revision, std::optional<std::int32_t> blockSum);

// What the scrolling view draws of map N: name, revision, moral, links, indoors, guild and every tile;
// everything else 0. An empty record when the map file is missing or not usable.
NeighbourMapRecord ReadMapSummary(std::int32_t map);

// Fills NeighbourMaps and NeighbourMapNums for CurrentMap from the cached map files.
void LoadNeighbourMaps();

} // namespace velmora
