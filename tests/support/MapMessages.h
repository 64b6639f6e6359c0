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

// The editor's data of a map ("3r"): what the map file does not hold. Which fields travel depends on the map
// it is read against (its moral and each tile's kind and Data4), so the builder reads the MapFixture too.
struct MapExtraFixtureTile {
    std::int16_t chestSpawnSecs = 0, chestQuest = 0; // chest tiles (17)
    std::uint8_t chestQuestLevel = 0;
    std::int16_t itemQuest = 0; // item tiles (3)
    std::uint8_t itemQuestLevel = 0;
    std::string text{};                        // every other kind
    std::array<std::int32_t, 5> giveItem{};    // resource tiles (12); value and chance only for an item above 0
    std::array<std::int32_t, 5> giveValue{};
    std::array<std::int32_t, 5> giveChance{};
    std::array<std::int32_t, 4> keyWarp{};     // key doors (5) with Data4 1: map, x, y, level
    std::uint8_t tileType = 0;                 // only when the map has tile types
    std::uint8_t enabled = 0;                  // 1: the four blocked flags follow
    std::array<std::uint8_t, 4> blocked{};
    std::uint8_t noFootprints = 0;
};

struct MapExtraFixtureSlot {
    std::int16_t killQuest = 0;
    std::uint8_t killLevel = 0;
    std::int16_t visQuest = 0;
    std::uint8_t visLevel = 0;
    std::uint8_t tileType = 0, minionOf = 0;
    std::string minionMsg;
    std::uint8_t hasConv = 0;
};

struct MapExtraFixture {
    std::string lastEditor, comments;
    std::int16_t weather = 0;
    std::uint8_t captureArea = 0, isCaptureMap = 0, tileTypeCount = 0;
    std::int16_t savageDrop = 0; // sent only on a map of moral 3
    std::array<MapExtraFixtureTile, kMapFixtureWidth * kMapFixtureHeight> tiles{};
    std::array<MapExtraFixtureSlot, 15> npcSlots{};
    std::uint8_t noDrops = 0, noDuels = 0;
    std::int32_t deathMap = 0, pkLimit = 0;
    std::uint8_t blind = 0, playerClip = 0, hidePets = 0;
    std::uint8_t deathX = 0, deathY = 0; // sent only with a death map above 0
    std::uint8_t tutorial = 0, minionOnlyOne = 0;

    MapExtraFixtureTile& tile(int x, int y) { return tiles[static_cast<std::size_t>(x + kMapFixtureWidth * y)]; }
};

std::vector<std::string> mapExtraFields(const MapFixture& map, const MapExtraFixture& extra);
std::string mapExtraMessage(const MapFixture& map, const MapExtraFixture& extra); // "3r"

std::string mapAnnouncementMessage(const MapFixture& map);           // "p"
std::string wholeMapMessage(const MapFixture& map);                  // "q"
std::string mapItemsMessage(const MapFixture& map);                  // "r"
std::string mapNpcsMessage(const MapFixture& map, int applyNow = 0); // "s"
std::string mapDoneMessage();                                        // "t"

} // namespace velmora::test
