// The local copies of maps: the map file's fixed layout and the settings file beside it, what reading them
// back gives, how damaged values read, the block sum, and the neighbours of the scrolling view.
#include "client/records/MapCache.h"

#include "platform/sys/Ini.h"
#include "tests/support/Golden.h"
#include "tests/support/MapFixtureRecords.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

using test::fixtureMap;

std::int32_t little(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i)
        v |= std::uint32_t(static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)])) << (8 * i);
    return size == 2 ? static_cast<std::int16_t>(v) : static_cast<std::int32_t>(v);
}

class MapCache : public ::testing::Test {
protected:
    void TearDown() override
    {
        IncomingMap = MapRecord{};
        CurrentMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        NeighbourMaps.fill(NeighbourMapRecord{});
        NeighbourMapNums.fill(0);
    }

    // Stages the fixture as a transfer leaves it and writes its cache.
    static void saveFixture(const test::MapFixture& fixture)
    {
        IncomingMap = test::toMapRecord(fixture);
        CurrentMapExtra = MapExtraRecord{};
        test::applyMapExtras(fixture, CurrentMapExtra);
        ASSERT_TRUE(SaveMapCache(fixture.number));
    }

    test::TempProgramFolder folder_;
};

TEST_F(MapCache, FixtureMapFilesMatchTheirGoldenCopies)
{
    saveFixture(fixtureMap());
    const auto bytes = folder_.read("maps/map7.velmora");
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), MapFileSize);
    EXPECT_TRUE(test::matchesGoldenFile(test::sourcePath("tests/client/records/golden/map7.velmora"), *bytes));

    // Anchors of the layout, independent of the golden copy.
    EXPECT_EQ(bytes->substr(0, 20), "Fixture Vale        ");
    EXPECT_EQ(little(*bytes, 20, 4), 3);             // Revision
    const std::size_t sign = 42 + 25 * (6 + 16 * 9); // tile (6, 9)
    EXPECT_EQ(little(*bytes, sign, 2), fixtureMap().tile(6, 9).ground);
    EXPECT_EQ(static_cast<std::uint8_t>((*bytes)[sign + 14]), TileKindMapText);
    EXPECT_EQ(little(*bytes, sign + 21, 4), 0x00FFFF);             // Data4
    EXPECT_EQ(little(*bytes, 42 + 25 * (4 + 16 * 0) + 2, 2), 146); // tile (4, 0) Mask
    EXPECT_EQ(little(*bytes, 4842, 2), 1);                         // Npc(1)

    const auto settings = folder_.read("maps/mapdata/map7.ini");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(test::matchesGoldenFile(test::sourcePath("tests/client/records/golden/map7.ini"), *settings));
    EXPECT_EQ(GetMapBlockSum(7), 7);
    EXPECT_EQ(GetMapFileRevision(7), 3);
}

TEST_F(MapCache, ANewCopyLeavesNoKeyOfTheOldOne)
{
    saveFixture(fixtureMap());
    test::MapFixture plain = fixtureMap(); // no blocks, no map text
    plain.tile(3, 2) = {};
    plain.tile(6, 9) = {};
    saveFixture(plain);

    const std::string settings = folder_.read("maps/mapdata/map7.ini").value_or("");
    EXPECT_EQ(settings.find("Dr"), std::string::npos);
    EXPECT_EQ(settings.find("[MT]"), std::string::npos);
    std::size_t enKeys = 0;
    for (std::size_t at = settings.find("En["); at != std::string::npos; at = settings.find("En[", at + 1))
        ++enKeys;
    EXPECT_EQ(enKeys, 192u);
    EXPECT_EQ(GetMapBlockSum(7), 0);
}

TEST_F(MapCache, LoadingReadsBothFilesBack)
{
    test::MapFixture fixture = fixtureMap();
    fixture.tile(6, 9).text = "  Welcome home ";
    fixture.captureArea = 4;
    fixture.isCaptureMap = 1;
    fixture.hidePets = 1;
    saveFixture(fixture);

    IncomingMap = MapRecord{};
    CurrentMapExtra = MapExtraRecord{};
    CurrentMapExtra.PlayerClip = 1;
    CurrentMapExtra.TileText(0, 0) = "kept: not a map-text tile";
    LoadMapCache(7);

    EXPECT_EQ(IncomingMap, test::toMapRecord(fixture));
    EXPECT_EQ(CurrentMapExtra.DirBlock(3, 2), test::toDirBlock(fixture.tile(3, 2)));
    EXPECT_EQ(CurrentMapExtra.TileText(6, 9), "Welcome home");
    EXPECT_EQ(CurrentMapExtra.TileText(0, 0), "kept: not a map-text tile");
    EXPECT_EQ(CurrentMapExtra.CaptureArea, 4);
    EXPECT_EQ(CurrentMapExtra.IsCaptureMap, 1);
    EXPECT_EQ(CurrentMapExtra.HidePets, 1);
    EXPECT_EQ(CurrentMapExtra.PlayerClip, 0);

    // Without its settings file the map reads with no blocks, an empty map text and no capture area.
    std::filesystem::remove(folder_.file("maps/mapdata/map7.ini"));
    LoadMapCache(7);
    EXPECT_EQ(CurrentMapExtra.DirBlock(3, 2), TileDirBlockRecord{});
    EXPECT_EQ(CurrentMapExtra.TileText(6, 9), "");
    EXPECT_EQ(CurrentMapExtra.CaptureArea, 0);
    EXPECT_FALSE(IsMapCacheCurrent(7, 3, 7));
}

TEST_F(MapCache, AHandEditedSettingsFileReadsAsTheSettingsRulesSay)
{
    saveFixture(fixtureMap());
    // Names in any case and with blanks around, a repeated key (the first counts), a repeated section. A tile
    // is named only as the writer names it: other spellings of its number, or a tile off the map, are other keys.
    folder_.write("maps/mapdata/map7.ini", "[db]\r\n"
                                          " EN[1,2] = 1\r\n"
                                          "dr2[1,2]=1\r\n"
                                          "En[1,2]=0\r\n"
                                          "en[02,3]=1\r\nen[2, 3]=1\r\nen[+2,3]=1\r\nen[2,3]x=1\r\nen[16,0]=1\r\n"
                                          "en[3,12]=1\r\nxen[2,3]=1\r\nen[2,3=1\r\n"
                                          "[General]\r\n"
                                          "gca=5\r\n"
                                          "[DB]\r\n"
                                          "en[4,0]=1\r\n");
    platform::Ini::clearCache();
    LoadMapCache(7);
    TileDirBlockRecord leftBlocked;
    leftBlocked.Enabled = 1;
    leftBlocked.Blocked[2] = 1;
    EXPECT_EQ(CurrentMapExtra.DirBlock(1, 2), leftBlocked);
    EXPECT_EQ(CurrentMapExtra.DirBlock(4, 0).Enabled, 1);
    EXPECT_EQ(CurrentMapExtra.DirBlock(0, 0).Enabled, 0);
    EXPECT_EQ(CurrentMapExtra.DirBlock(2, 3).Enabled, 0);
    EXPECT_EQ(CurrentMapExtra.DirBlock(3, 11).Enabled, 0);
    EXPECT_EQ(CurrentMapExtra.CaptureArea, 5);
    EXPECT_EQ(GetMapBlockSum(7), (1 + 1 + 2) + (4 + 0));
}

TEST_F(MapCache, ASettingsFileRewrittenBetweenReadsIsReadAnew)
{
    saveFixture(fixtureMap());
    EXPECT_EQ(GetMapBlockSum(7), 7);
    // Rewritten in place within the same moment, at the same length: only the bytes tell the versions apart.
    folder_.write("maps/mapdata/map7.ini", "[DB]\r\nEn[1,1]=1\r\n");
    EXPECT_EQ(GetMapBlockSum(7), 1 + 1);
    folder_.write("maps/mapdata/map7.ini", "[DB]\r\nEn[2,1]=1\r\n");
    EXPECT_EQ(GetMapBlockSum(7), 2 + 1);
    LoadMapCache(7);
    EXPECT_EQ(CurrentMapExtra.DirBlock(2, 1).Enabled, 1);
    EXPECT_EQ(CurrentMapExtra.DirBlock(1, 1).Enabled, 0);
    EXPECT_EQ(CurrentMapExtra.DirBlock(3, 2), TileDirBlockRecord{});
}

TEST_F(MapCache, SettingsValuesOutsideAByteReadAsZero)
{
    const struct {
        const char* value;
        int reads;
    } cases[] = {{"0", 0},   {"1", 1},   {"255", 255}, {"007", 7}, {" 12 ", 12}, {"256", 0},        {"-1", 0},
                 {"1.5", 0}, {"12x", 0}, {"x", 0},     {"", 0},    {"+3", 0},    {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MapSettingsByte(c.value), c.reads) << '"' << c.value << '"';
}

TEST_F(MapCache, OnlyAMapFileOfTheFullLengthCounts)
{
    saveFixture(fixtureMap());
    EXPECT_TRUE(IsMapCacheCurrent(7, 3, 7));
    EXPECT_FALSE(IsMapCacheCurrent(7, 3, std::nullopt));
    for (std::size_t size : {std::size_t{0}, MapFileSize - 1, MapFileSize + 1}) {
        std::string bytes = EncodeMapFile(test::toMapRecord(fixtureMap()));
        bytes.resize(size, '\0');
        folder_.write("maps/map7.velmora", bytes);
        EXPECT_FALSE(MapFileIsUsable(7)) << size;
        EXPECT_EQ(GetMapFileRevision(7), 0) << size;
        EXPECT_FALSE(IsMapCacheCurrent(7, 3, 7)) << size;
        EXPECT_EQ(ReadMapSummary(7), NeighbourMapRecord{}) << size;
    }
}

TEST_F(MapCache, NeighboursComeFromTheCachedFiles)
{
    auto cache = [&](std::int32_t number, const char* name, std::int16_t up, std::int16_t right, std::int16_t left) {
        MapRecord map;
        map.Name = name;
        map.Up = up;
        map.Right = right;
        map.Left = left;
        map.Music = 9;
        map.Tile(1, 1).Ground = static_cast<std::int16_t>(number);
        folder_.write(MapFileName(number), EncodeMapFile(map));
    };
    cache(5, "North", 0, 9, 20); // above the centre; its right neighbour is the corner above right
    cache(9, "North East", 0, 0, 0);
    cache(6, "West", -4, 0, 0); // above left: a negative link is no map, and North's Left does not stand in
    CurrentMap = MapRecord{};
    CurrentMap.Up = 5;
    CurrentMap.Down = 12; // never visited: numbered, but empty
    CurrentMap.Left = 6;
    NeighbourMaps[NeighbourRight].Name = "stale";
    NeighbourMapNums[NeighbourRight] = 3;

    LoadNeighbourMaps();

    const std::array<std::int16_t, 8> numbers = {5, 9, 0, 0, 12, 0, 6, 0};
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(NeighbourMapNums[slot], numbers[static_cast<std::size_t>(slot)]) << slot;
    EXPECT_EQ(NeighbourMaps[NeighbourAbove].Name.trimmed(), "North");
    EXPECT_EQ(NeighbourMaps[NeighbourAbove].Tile(1, 1).Ground, 5);
    EXPECT_EQ(NeighbourMaps[NeighbourAbove].Music, 0); // the summary holds what the view draws
    EXPECT_EQ(NeighbourMaps[NeighbourAboveRight].Name.trimmed(), "North East");
    EXPECT_EQ(NeighbourMaps[NeighbourRight], NeighbourMapRecord{});
    EXPECT_EQ(NeighbourMaps[NeighbourBelow], NeighbourMapRecord{});
}

} // namespace
} // namespace velmora
