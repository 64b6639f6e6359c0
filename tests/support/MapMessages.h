#pragma once
// A map as the server describes it, and the messages that bring it to the client: the announcement "p",
// the whole map "q", the map items "r", the map NPCs "s" and the closing "t". Plain data, independent of
// the client's records, so in-process tests and end-to-end scripts share one fixture.
//
//   const MapFixture map = fixtureMap();
//   server.sendRaw(mapAnnouncementMessage(map));          // client answers "needmap" "yes" (unknown map)
//   server.sendRaw(wholeMapMessage(map) + mapItemsMessage(map) + mapNpcsMessage(map) + mapDoneMessage());
//
// Every builder returns a whole wire message (fields, separators, terminator); the ...Fields forms give
// the fields alone, for tests that change or cut them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::test {

struct MapFixtureTile {
    std::int16_t ground = 0, mask = 0, anim = 0, mask2 = 0, fringe = 0, fringeAnim = 0, fringe2 = 0;
    std::uint8_t type = 0; // 22: a map-text tile, whose text travels with it
    std::int16_t data1 = 0, data2 = 0, data3 = 0;
    std::int32_t data4 = 0;
    std::uint8_t enabled = 0;              // 1: directional blocks follow
    std::array<std::uint8_t, 4> blocked{}; // up, down, left, right; sent only when enabled is 1
    std::string text;                      // sent only for a map-text tile
};

struct MapFixtureItem {
    std::int16_t num = 0; // 0: empty slot
    std::int32_t value = 0;
    std::int16_t extra = 0;
    std::uint8_t x = 0, y = 0;
};

struct MapFixtureNpc {
    std::int16_t num = 0; // 0: empty slot
    std::uint8_t x = 0, y = 0, dir = 0, emote = 0, spare = 0;
};

inline constexpr int kMapFixtureWidth = 16;
inline constexpr int kMapFixtureHeight = 12;
inline constexpr std::uint8_t kMapTextTile = 22;

struct MapFixture {
    std::int32_t number = 1;
    std::string name;
    std::int32_t revision = 1;
    std::uint8_t moral = 0;
    std::int16_t up = 0, down = 0, left = 0, right = 0;
    std::uint8_t music = 0;
    std::int16_t bootMap = 0;
    std::uint8_t bootX = 0, bootY = 0;
    std::int16_t shop = 0;
    std::array<MapFixtureTile, kMapFixtureWidth * kMapFixtureHeight> tiles{}; // tile (x, y) at x + 16 y
    std::array<std::int16_t, 15> npc{};                                       // the map's NPC numbers
    std::uint8_t indoors = 0, guild = 0, captureArea = 0, isCaptureMap = 0, hidePets = 0;
    std::array<MapFixtureItem, 60> items{}; // what "r" sends
    std::array<MapFixtureNpc, 15> npcs{};   // what "s" sends

    MapFixtureTile& tile(int x, int y) { return tiles[static_cast<std::size_t>(x + kMapFixtureWidth * y)]; }
    const MapFixtureTile& tile(int x, int y) const { return tiles[static_cast<std::size_t>(x + kMapFixtureWidth * y)]; }
};

// Map 7, "Fixture Vale", revision 3: grass with a pond, trees (mask layer), a fence (fringe layer), one
// tile with directional blocks ((3, 2), up and left: block sum 7), one map-text tile ((6, 9), "Welcome"),
// one item and one NPC.
MapFixture fixtureMap();

// A map with every field drawn from a fixed-seed generator: layers, kinds, blocks, texts (without the
// protocol's separator and terminator), items with empty runs, NPCs.
MapFixture randomMapFixture(unsigned seed);

// The directional-block sum the server announces: for each enabled tile, its blocked directions, x and y.
std::int32_t mapBlockSum(const MapFixture& map);

std::vector<std::string> mapAnnouncementFields(const MapFixture& map); // number, revision, block sum
std::vector<std::string> wholeMapFields(const MapFixture& map);
// Empty slots in a row are sent as one run field "0x<5 n>", as the server does.
std::vector<std::string> mapItemsFields(const MapFixture& map);
std::vector<std::string> mapNpcsFields(const MapFixture& map, int applyNow = 0);

std::string mapAnnouncementMessage(const MapFixture& map);           // "p"
std::string wholeMapMessage(const MapFixture& map);                  // "q"
std::string mapItemsMessage(const MapFixture& map);                  // "r"
std::string mapNpcsMessage(const MapFixture& map, int applyNow = 0); // "s"
std::string mapDoneMessage();                                        // "t"

} // namespace velmora::test
