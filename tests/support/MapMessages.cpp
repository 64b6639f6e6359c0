/*
 * Builds the map fixtures and turns them into the field lists and wire messages for "p", "q", "r",
 * "s", "t" and "3r". Each ...Fields function writes fields in the server's order and leaves out
 * those that depend on another value: blocks only for enabled tiles, text only for map-text tiles,
 * and the "3r" fields chosen by tile kind. Each ...Message function only wraps its list with
 * buildMessage. Because mapBlockSum feeds the announcement, the announced sum always follows the
 * blocks the fixture holds.
 */
#include "tests/support/MapMessages.h"

#include "tests/support/ProtocolMessages.h"

#include <random>
#include <type_traits>

namespace velmora::test {

namespace {

// Each value goes through field(), so integers of every width, the uint8_t fields included, become
// decimal text and strings pass unchanged.
template <typename... T> void add(std::vector<std::string>& fields, const T&... values)
{
    (fields.push_back(field(values)), ...);
}

} // namespace

MapFixture fixtureMap()
{
    MapFixture map;
    map.number = 7;
    map.name = "Fixture Vale";
    map.revision = 3;
    for (int y = 0; y < kMapFixtureHeight; ++y)
        for (int x = 0; x < kMapFixtureWidth; ++x)
            map.tile(x, y).ground = (x * 5 + y * 3) % 11 == 0 ? 2 : 1; // grass, here and there with flowers
    for (int y = 3; y <= 5; ++y)
        for (int x = 10; x <= 12; ++x)
            map.tile(x, y).ground = 22; // a pond
    for (int x = 0; x < kMapFixtureWidth; ++x)
        map.tile(x, 8).ground = 15; // a path
    for (int x = 4; x <= 8; ++x)
        map.tile(x, 0).mask = 146; // a fence
    map.tile(2, 5).mask = 141;     // bushes
    map.tile(13, 9).mask = 141;
    map.tile(9, 1).mask = 142;   // a rock
    map.tile(1, 1).fringe = 280; // tree crowns over the players
    map.tile(14, 2).fringe = 280;

    // Only this tile has enabled 1, so it alone counts in mapBlockSum and alone carries blocked
    // bytes in "q".
    MapFixtureTile& blocked = map.tile(3, 2);
    blocked.enabled = 1;
    blocked.blocked = {1, 0, 1, 0}; // up and left: 2 directions + x 3 + y 2 = 7
    MapFixtureTile& sign = map.tile(6, 9);
    sign.type = kMapTextTile;
    sign.data4 = 0x00FFFF;
    sign.text = "Welcome";

    // The other 59 item slots and 14 NPC slots keep num 0, so "r" sends this item's five fields
    // and then the single run field "0x295" (59 × 5).
    map.npc[0] = 1;
    map.items[0] = {1, 1, 0, 4, 7};
    map.npcs[0] = {1, 8, 6, 1, 0, 0};
    return map;
}

MapFixture randomMapFixture(unsigned seed)
{
    // A fixed seed gives the same map on every run, so a failing seed can be replayed.
    std::mt19937 draw(seed);
    // Both bounds are inclusive, as uniform_int_distribution draws from [lo, hi].
    auto between = [&](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(draw); };
    auto i16 = [&] { return static_cast<std::int16_t>(between(-32768, 32767)); };
    auto u8 = [&] { return static_cast<std::uint8_t>(between(0, 255)); };
    auto text = [&](int longest) {
        std::string t(static_cast<std::size_t>(between(0, longest)), ' ');
        for (char& c : t) {
            // Printable cp1252 bytes without the protocol's separator (0xFE) and terminator (0xED).
            int b = 0;
            do
                b = static_cast<int>(between(0x20, 0xFF));
            while (b == 0x7F || b == 0xFE || b == 0xED);
            c = static_cast<char>(b);
        }
        return t;
    };

    MapFixture map;
    map.number = static_cast<std::int32_t>(between(1, 5000));
    map.name = text(26);
    map.revision = static_cast<std::int32_t>(between(-2147483647L - 1, 2147483647L));
    map.moral = u8();
    map.up = i16(), map.down = i16(), map.left = i16(), map.right = i16();
    map.music = u8();
    map.bootMap = i16();
    map.bootX = u8(), map.bootY = u8();
    map.shop = i16();
    for (MapFixtureTile& t : map.tiles) {
        for (std::int16_t* layer : {&t.ground, &t.mask, &t.anim, &t.mask2, &t.fringe, &t.fringeAnim, &t.fringe2})
            *layer = i16();
        // One tile in four is forced to be a map-text tile so that texts are common; the other
        // draws take any byte, which can also land on 22.
        t.type = between(0, 3) == 0 ? kMapTextTile : u8();
        t.data1 = i16(), t.data2 = i16(), t.data3 = i16();
        t.data4 = static_cast<std::int32_t>(between(-2147483647L - 1, 2147483647L));
        // About one tile in three is forced to enabled 1 and other draws can still hit 1; any
        // other value leaves blocked at zero, which is never sent.
        t.enabled = between(0, 2) == 0 ? 1 : u8();
        if (t.enabled == 1)
            t.blocked = {u8(), u8(), u8(), u8()};
        if (t.type == kMapTextTile)
            t.text = text(12);
    }
    for (std::int16_t& n : map.npc)
        n = i16();
    map.indoors = u8(), map.guild = u8(), map.captureArea = u8(), map.isCaptureMap = u8(), map.hidePets = u8();
    for (MapFixtureItem& item : map.items) {
        // About half the slots get an item whose num is at least 1; the rest keep num 0 and form
        // the empty runs that "r" compresses.
        if (between(0, 1) == 0)
            item = {static_cast<std::int16_t>(between(1, 32767)), static_cast<std::int32_t>(between(0, 1000000)), i16(),
                    u8(), u8()};
    }
    for (MapFixtureNpc& npc : map.npcs)
        npc = {i16(), u8(), u8(), u8(), u8(), u8()};
    return map;
}

std::int32_t mapBlockSum(const MapFixture& map)
{
    std::int32_t sum = 0;
    for (int y = 0; y < kMapFixtureHeight; ++y) {
        for (int x = 0; x < kMapFixtureWidth; ++x) {
            const MapFixtureTile& t = map.tile(x, y);
            // Only tiles with enabled exactly 1 count, and within them only blocked bytes equal to
            // 1; other nonzero bytes add nothing. At most 4 + 15 + 11 per tile over 192 tiles, the
            // sum stays small.
            if (t.enabled != 1)
                continue;
            for (std::uint8_t b : t.blocked)
                sum += b == 1 ? 1 : 0;
            sum += x + y;
        }
    }
    return sum;
}

std::vector<std::string> mapAnnouncementFields(const MapFixture& map)
{
    return {field(map.number), field(map.revision), field(mapBlockSum(map))};
}

std::vector<std::string> wholeMapFields(const MapFixture& map)
{
    std::vector<std::string> f;
    add(f, map.number, map.name, map.revision, map.moral, map.up, map.down, map.left, map.right, map.music, map.bootMap,
        map.bootX, map.bootY, map.shop);
    // Each tile sends thirteen fixed fields, then four blocked bytes only when enabled is 1, then
    // its raw text only for a map-text tile.
    for (const MapFixtureTile& t : map.tiles) {
        add(f, t.ground, t.mask, t.anim, t.mask2, t.fringe, t.fringeAnim, t.fringe2, t.type, t.data1, t.data2, t.data3,
            t.data4, t.enabled);
        if (t.enabled == 1)
            for (std::uint8_t b : t.blocked)
                add(f, b);
        if (t.type == kMapTextTile)
            f.push_back(t.text);
    }
    for (std::int16_t n : map.npc)
        add(f, n);
    add(f, map.indoors, map.guild, map.captureArea, map.isCaptureMap, map.hidePets);
    return f;
}

std::vector<std::string> mapItemsFields(const MapFixture& map)
{
    std::vector<std::string> f;
    // Counts consecutive empty slots. A run of three becomes "0x15": the decimal value of 5 × n
    // after "0x", not hexadecimal.
    int emptyRun = 0;
    auto closeRun = [&] {
        if (emptyRun > 0)
            f.push_back("0x" + std::to_string(5 * emptyRun));
        emptyRun = 0;
    };
    for (const MapFixtureItem& item : map.items) {
        if (item.num == 0) {
            ++emptyRun;
            continue;
        }
        closeRun();
        add(f, item.num, item.value, item.extra, item.x, item.y);
    }
    // This closes a run that reaches the last slot; without it, trailing empty slots would vanish
    // from the message.
    closeRun();
    return f;
}

std::vector<std::string> mapNpcsFields(const MapFixture& map, int applyNow)
{
    // applyNow comes first, then six fields for each of the 15 slots, empty slots included.
    std::vector<std::string> f{field(applyNow)};
    for (const MapFixtureNpc& npc : map.npcs) {
        add(f, npc.num, npc.x, npc.y, npc.dir, npc.emote, npc.spare);
    }
    return f;
}

std::string mapAnnouncementMessage(const MapFixture& map)
{
    return buildMessage("p", mapAnnouncementFields(map));
}

std::string wholeMapMessage(const MapFixture& map)
{
    return buildMessage("q", wholeMapFields(map));
}

std::string mapItemsMessage(const MapFixture& map)
{
    return buildMessage("r", mapItemsFields(map));
}

std::string mapNpcsMessage(const MapFixture& map, int applyNow)
{
    return buildMessage("s", mapNpcsFields(map, applyNow));
}

std::vector<std::string> mapExtraFields(const MapFixture& map, const MapExtraFixture& extra)
{
    std::vector<std::string> f;
    // This lambda hides the namespace add. It copies strings as they are and writes numbers with
    // std::to_string, which prints uint8_t fields as decimal through integer promotion.
    auto add = [&f](auto value) {
        if constexpr (std::is_convertible_v<decltype(value), std::string>)
            f.emplace_back(value);
        else
            f.push_back(std::to_string(value));
    };
    add(extra.lastEditor);
    add(extra.comments);
    add(extra.weather);
    add(extra.captureArea);
    add(extra.isCaptureMap);
    add(extra.tileTypeCount);
    if (map.moral == 3)
        add(extra.savageDrop);
    // Tile i of the extra record is read against tile i of the map; both arrays hold 192 tiles.
    for (std::size_t i = 0; i < extra.tiles.size(); ++i) {
        const MapFixtureTile& tile = map.tiles[i];
        const MapExtraFixtureTile& t = extra.tiles[i];
        // Exactly one of these three groups is sent for each tile, chosen by the map tile's kind.
        if (tile.type == 17) {
            add(t.chestSpawnSecs);
            add(t.chestQuest);
            add(t.chestQuestLevel);
        } else if (tile.type == 3) {
            add(t.itemQuest);
            add(t.itemQuestLevel);
        } else {
            add(t.text);
        }
        if (tile.type == 12) {
            // Every one of the five slots sends its item. For example, items {4, 0, 0, 0, 0} send
            // 4, its value, its chance and then four zeros: seven fields.
            for (std::size_t k = 0; k < 5; ++k) {
                add(t.giveItem[k]);
                if (t.giveItem[k] > 0) {
                    add(t.giveValue[k]);
                    add(t.giveChance[k]);
                }
            }
        }
        // The four key-warp values are sent only when both conditions hold; any other Data4 on
        // kind 5 sends none.
        if (tile.type == 5 && tile.data4 == 1)
            for (std::int32_t v : t.keyWarp)
                add(v);
        // With tileTypeCount 0 no tile sends tileType, so this one count changes the length of
        // every tile's part.
        if (extra.tileTypeCount != 0)
            add(t.tileType);
        add(t.enabled);
        if (t.enabled == 1)
            for (std::uint8_t b : t.blocked)
                add(b);
        add(t.noFootprints);
    }
    // All 15 slots are sent, each with eight fields.
    for (const MapExtraFixtureSlot& s : extra.npcSlots) {
        add(s.killQuest);
        add(s.killLevel);
        add(s.visQuest);
        add(s.visLevel);
        add(s.tileType);
        add(s.minionOf);
        add(s.minionMsg);
        add(s.hasConv);
    }
    add(extra.noDrops);
    add(extra.noDuels);
    add(extra.deathMap);
    add(extra.pkLimit);
    add(extra.blind);
    add(extra.playerClip);
    add(extra.hidePets);
    // The coordinates follow the other flags and come only after a death map above 0.
    if (extra.deathMap > 0) {
        add(extra.deathX);
        add(extra.deathY);
    }
    add(extra.tutorial);
    add(extra.minionOnlyOne);
    return f;
}

std::string mapExtraMessage(const MapFixture& map, const MapExtraFixture& extra)
{
    return buildMessage("3r", mapExtraFields(map, extra));
}

// With no fields, the message is the identifier, one separator and the terminator.
std::string mapDoneMessage()
{
    return buildMessage("t");
}

} // namespace velmora::test
