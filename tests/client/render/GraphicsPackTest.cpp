// Graphics packs: every generated pack loads at the layout the drawing code reads; a malformed pack
// changes nothing, allocates nothing it announces, and no file is ever written.
#include "client/codec/modEncryption.h"
#include "client/records/modGraphicsPack.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"
#include "tests/client/render/AllocationProbe.h"
#include "tests/client/render/ComposedScene.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace velmora;
using platform::draw::rgb;
using platform::draw::Surface;
namespace fs = std::filesystem;

namespace {

std::string readPack(int n)
{
    // A pack that cannot be read comes back empty, which the layout test reports as not written.
    auto bytes = platform::readFile(test::builtProgramFolder() / "data" / ("velmoradata." + std::to_string(n)));
    return bytes ? *bytes : std::string();
}

std::string int32(std::int64_t v)
{
    std::string s;
    // Little-endian, low byte first; a negative value keeps its two's-complement bytes, so -5
    // becomes FB FF FF FF.
    for (int i = 0; i < 4; ++i)
        s.push_back(char((std::uint64_t(v) >> (8 * i)) & 0xFF));
    return s;
}

std::string record(std::int64_t size, std::int64_t position)
{
    // A directory record holds the entry's size, then its position, then a name field of blanks.
    return int32(size) + int32(position) + std::string(GraphicsPackNameSize, ' ');
}

std::string header(int count)
{
    // Two bytes of count, low byte first, then four zero bytes; a count of -1 becomes FF FF.
    return std::string{char(count & 0xFF), char((count >> 8) & 0xFF)} + int32(0);
}

std::string smallBitmap(platform::draw::Rgb colour)
{
    // A 3 x 2 sheet in one colour, encoded as a bitmap file.
    Surface s(3, 2);
    s.fill(s.rect(), colour);
    return s.toBitmap();
}

// A pack whose entries follow the directory in order.
std::string packOf(const std::vector<std::string>& entries)
{
    std::string directory, data;
    // Positions count from 1: the first entry begins one past the last byte of the directory. With
    // one entry, that is the header size plus one record size plus one.
    std::int64_t at = GraphicsPackHeaderSize + std::int64_t(entries.size()) * GraphicsPackRecordSize + 1;
    for (const auto& e : entries) {
        directory += record(std::int64_t(e.size()), at + std::int64_t(data.size()));
        data += e;
    }
    return header(int(entries.size())) + directory + data;
}

std::set<fs::path> filesBelow(const fs::path& folder)
{
    std::set<fs::path> files;
    // Every path under the folder; comparing this set before and after a load shows that no file
    // was written.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files.insert(entry.path());
    return files;
}

class PackLoading : public ::testing::Test {
protected:
    // The pack targets are registered globally; clearing them after each test keeps one test's
    // surfaces from being written by another test's load.
    void TearDown() override { ClearGraphicsPackTargets(); }

    // Registers `surface` and a picture box for `pack`; pictures handed over are counted.
    void target(int pack, Surface& surface, int width = 0, int height = 0)
    {
        // The callback counts every picture handed over and keeps a copy of the last one, which
        // the tests compare with the surface.
        SetGraphicsPackTarget(pack, {&surface, width, height, [this](const Surface& s) {
                                         ++pictures;
                                         lastPicture = s;
                                     }});
    }

    test::TempProgramFolder folder;
    int pictures = 0;
    Surface lastPicture;
};

} // namespace

TEST(GeneratedPacks, EveryPackLoadsAtTheLayoutTheDrawingCodeReads)
{
    const struct {
        int pack;
        int cellWidth, columns, cellHeight; // cellHeight 0: a fixed height given below
        int fixedHeight;
    } layouts[] = {
        {PackTiles, 32, 7, 32, 0},      {PackSpells, 32, 12, 32, 0},     {PackItems, 32, 7, 32, 0},
        {PackBigSpells, 96, 12, 96, 0}, {PackWeather1, 512, 1, 0, 1024}, {PackWeather2, 64, 14, 0, 64},
        {PackSprites, 32, 13, 32, 0},   {PackTilesNight, 32, 7, 32, 0},  {PackBigSprites, 64, 13, 64, 0},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE("pack " + std::to_string(l.pack));
        const std::string bytes = readPack(l.pack);
        ASSERT_FALSE(bytes.empty()) << "the art generator did not write the pack";
        // The pack is parsed from the bytes in memory, not from a file.
        auto sheet = ReadGraphicsPack(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->width(), l.cellWidth * l.columns);
        if (l.cellHeight)
            EXPECT_EQ(sheet->height() % l.cellHeight, 0);
        else
            EXPECT_EQ(sheet->height(), l.fixedHeight);
        // The entry name is enciphered with the client's cipher and deciphers to a bitmap file name.
        std::string name =
            BlockDecryptHex(platform::trimBlanks(bytes.substr(14, GraphicsPackNameSize)), DefaultCipherKey);
        // The name field starts at byte 14, after the 6-byte header and the first record's size
        // and position. Its deciphered text is blank-padded too, so it is trimmed again before the
        // suffix is checked.
        name = std::string(platform::trimBlanks(name));
        EXPECT_TRUE(name.size() > 4 && name.ends_with(".bmp")) << name;
    }
    // Night tiles are the day tiles in other colours, at the same size.
    const std::string day = readPack(PackTiles), night = readPack(PackTilesNight);
    // The night pack has the same length as the day pack but different bytes.
    EXPECT_EQ(day.size(), night.size());
    EXPECT_NE(day, night);
}

TEST_F(PackLoading, LoadsSurfaceAndPictureAndNightReplacesDay)
{
    folder.write(GraphicsPackFile(PackTiles), readPack(PackTiles));
    folder.write(GraphicsPackFile(PackTilesNight), readPack(PackTilesNight));
    const auto before = filesBelow(folder.path());
    Surface tiles;
    target(PackTiles, tiles);
    // One surface serves both packs, so each load replaces what the previous one put there.
    target(PackTilesNight, tiles);

    LoadGraphicsPack(PackTiles);
    ASSERT_FALSE(tiles.isNull());
    // Pixel (40, 40) lies in tile cell (1, 1), well inside the sheet.
    const auto dayPixel = tiles.pixel(40, 40);
    LoadGraphicsPack(PackTilesNight);
    EXPECT_NE(tiles.pixel(40, 40), dayPixel);
    LoadGraphicsPack(PackTiles);
    EXPECT_EQ(tiles.pixel(40, 40), dayPixel);
    // Each of the three loads hands over a picture, and the last one is the day sheet.
    EXPECT_EQ(pictures, 3);
    EXPECT_EQ(lastPicture.pixel(40, 40), dayPixel);
    EXPECT_EQ(filesBelow(folder.path()), before); // nothing unpacked to disk
}

TEST_F(PackLoading, SurfaceDescriptionSizeScalesTheSheetAndAMissingSurfaceIsSkipped)
{
    folder.write(GraphicsPackFile(PackWeather2), packOf({smallBitmap(rgb(1, 2, 3))}));
    Surface weather;
    // The target asks for 896 x 64, so the 3 x 2 sheet is stretched; as the sheet has one colour,
    // its bottom-right pixel keeps that colour.
    target(PackWeather2, weather, 896, 64);
    LoadGraphicsPack(PackWeather2);
    EXPECT_EQ(weather.width(), 896);
    EXPECT_EQ(weather.height(), 64);
    EXPECT_EQ(weather.pixel(895, 63), rgb(1, 2, 3));
    EXPECT_EQ(lastPicture.width(), 3); // the picture keeps the sheet's own size

    // Before the drawing objects exist only the picture receives the sheet.
    SetGraphicsPackTarget(PackSprites, {nullptr, 0, 0, [this](const Surface&) { ++pictures; }});
    folder.write(GraphicsPackFile(PackSprites), packOf({smallBitmap(rgb(9, 9, 9))}));
    LoadGraphicsPack(PackSprites);
    // One picture comes from the weather load and one from this load.
    EXPECT_EQ(pictures, 2);
}

TEST_F(PackLoading, ASheetIsDecodedOnceSharedByItsTargetsAndDecodedAfreshWhenItsPackChanges)
{
    folder.write(GraphicsPackFile(PackItems), packOf({smallBitmap(rgb(10, 20, 30))}));
    Surface items;
    target(PackItems, items);
    ASSERT_TRUE(LoadGraphicsPack(PackItems));
    // The content id is kept so that a later change shows the sheet was decoded again.
    const std::uint64_t first = items.contentId();
    EXPECT_EQ(std::as_const(items).scanLine(0), std::as_const(lastPicture).scanLine(0))
        << "the surface and the picture share one sheet";

    // Drawing on the surface leaves the picture, and what the next load gives, as the pack has them.
    items.fill(items.rect(), 0);
    EXPECT_EQ(lastPicture.pixel(0, 0), rgb(10, 20, 30));
    ASSERT_TRUE(LoadGraphicsPack(PackItems));
    // An unchanged pack is served from the earlier decode, and the fill on the surface did not
    // reach that copy.
    EXPECT_EQ(items.contentId(), first) << "not decoded again";
    EXPECT_EQ(items.pixel(2, 1), rgb(10, 20, 30));

    // The pack replaced by one of the same length.
    folder.write(GraphicsPackFile(PackItems), packOf({smallBitmap(rgb(10, 20, 31))}));
    // The new pack has the same length but other bytes, and the load still gives the new colour.
    ASSERT_TRUE(LoadGraphicsPack(PackItems));
    EXPECT_EQ(items.pixel(2, 1), rgb(10, 20, 31));
}

TEST_F(PackLoading, TheLastEntryIsTheSheetAndEarlierEntriesAreIgnored)
{
    // Only the final entry is decoded, so the text in front of it is never read as a picture.
    folder.write(GraphicsPackFile(PackItems), packOf({"not a bitmap at all", smallBitmap(rgb(0, 200, 0))}));
    Surface items;
    target(PackItems, items);
    LoadGraphicsPack(PackItems);
    ASSERT_FALSE(items.isNull());
    EXPECT_EQ(items.pixel(0, 0), rgb(0, 200, 0));
}

TEST_F(PackLoading, MalformedPacksChangeNothingAndAllocateNothingLarge)
{
    const std::string good = smallBitmap(rgb(50, 60, 70));
    // The position of the single entry in a one-record pack, counted from 1 as in packOf.
    const std::int64_t dataAt = GraphicsPackHeaderSize + GraphicsPackRecordSize + 1;
    // Each case breaks one rule: the header, the count, the directory's extent, an entry's size or
    // position, or the bitmap itself. The bitmap's bytes 18 to 25 hold its width and height, which
    // here announce 15000 x 15000.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"one byte", std::string(1, '\x01')},
        {"header cut short", header(1).substr(0, 4)},
        {"count zero", header(0) + record(std::int64_t(good.size()), dataAt) + good},
        {"negative count", header(-1) + record(std::int64_t(good.size()), dataAt) + good},
        {"directory beyond the file", header(3) + record(std::int64_t(good.size()), dataAt) + good},
        {"huge count", header(32767) + record(std::int64_t(good.size()), dataAt) + good},
        {"entry beyond the end", header(1) + record(std::int64_t(good.size()) + 1, dataAt) + good},
        {"entry of two gigabytes", header(1) + record(0x7FFFFFFF, dataAt) + good},
        {"entry size zero", header(1) + record(0, dataAt) + good},
        {"negative size", header(1) + record(-5, dataAt) + good},
        {"offset zero", header(1) + record(std::int64_t(good.size()), 0) + good},
        {"offset past the end", header(1) + record(1, 0x7FFFFFFF) + good},
        {"entry not a bitmap", packOf({std::string(200, 'x')})},
        {"bitmap announcing a huge picture",
         packOf({good.substr(0, 18) + int32(15000) + int32(15000) + good.substr(26)})},
    };
    {
        test::AllocationProbe probe; // the probe itself sees allocations
        // A 1 MiB block must register here, or the 64 KiB limit below could pass without measuring
        // anything.
        auto block = std::make_unique<char[]>(1 << 20);
        EXPECT_GE(probe.largest(), std::size_t(1 << 20));
    }
    // A known 2 x 2 picture, so any change a bad pack makes would show in the width or a pixel.
    Surface sprites(2, 2);
    sprites.fill(sprites.rect(), rgb(1, 1, 1));
    target(PackSprites, sprites);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(GraphicsPackFile(PackSprites), c.bytes);
        const auto before = filesBelow(folder.path());
        test::AllocationProbe probe;
        LoadGraphicsPack(PackSprites);
        // However large a size the pack announces, no single allocation during the load reaches 64
        // KiB.
        EXPECT_LT(probe.largest(), std::size_t(64 * 1024));
        EXPECT_EQ(sprites.width(), 2);
        EXPECT_EQ(sprites.pixel(1, 1), rgb(1, 1, 1));
        // No case hands over a picture, so the count stays 0 through all of them.
        EXPECT_EQ(pictures, 0);
        EXPECT_EQ(filesBelow(folder.path()), before);
    }
}

TEST_F(PackLoading, MissingPackAndPackNumbersWithoutSheetChangeNothing)
{
    Surface tiles(1, 1);
    target(PackTiles, tiles);
    LoadGraphicsPack(PackTiles); // no file
    folder.write(GraphicsPackFile(9), packOf({smallBitmap(rgb(5, 5, 5))}));
    // Pack 9 is written to disk but nothing registered here targets it; loading it leaves the
    // tiles target untouched.
    LoadGraphicsPack(9);
    EXPECT_EQ(tiles.width(), 1);
    EXPECT_EQ(pictures, 0);
}
