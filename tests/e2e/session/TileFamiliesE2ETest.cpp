// The client's own art in play: a map laid with every ground and wall family, each in a block of mixed
// variants, shows exactly the painted tiles, nothing drawn over them. VELMORA_E2E_HOLD_MS keeps the window
// open that long once the map shows, for a person watching the run under Xvfb (VELMORA_E2E_QPA=xcb).
#include "client/records/modGraphicsPack.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kPlaceholderTile = 19;

// Ground rows 0-9 and 60-69, wall rows 10-19 and 70-79, in blocks of 2 x 2 tiles, eight blocks a line;
// the last line's eight blocks are grass. Each block mixes four of its row's seven variants.
MapFixture everyFamilyMap()
{
    std::vector<int> rows;
    for (int first : {0, 60, 10, 70})
        for (int row = first; row < first + 10; ++row)
            rows.push_back(row);
    MapFixture map;
    map.number = 9;
    map.name = ""; // no caption: every pixel of the field is a tile's
    for (int y = 0; y < kMapFixtureHeight; ++y)
        for (int x = 0; x < kMapFixtureWidth; ++x) {
            const std::size_t block = static_cast<std::size_t>(y / 2 * 8 + x / 2);
            const int row = block < rows.size() ? rows[block] : 0;
            int tile = row * 7 + (x + 3 * y + int(block)) % 7;
            if (tile == kPlaceholderTile)
                tile = row * 7;
            map.tile(x, y).ground = static_cast<std::int16_t>(tile);
        }
    return map;
}

TEST(TileFamiliesE2ETest, AMapOfEveryFamilyShowsThePaintedTilesAndNothingOverThem)
{
    FakeServer server;
    TempProgramFolder folder;
    folder.write("data/client.ini", loopbackServerSettings(server.port()));
    ASSERT_TRUE(copyBuiltArt(folder.path()));
    ClientProcess client(folder.path());
    ASSERT_TRUE(client.start()) << client.errors();
    ASSERT_EQ(enterGame(client, server), "");

    const MapFixture map = everyFamilyMap();
    ASSERT_TRUE(sendUnknownMap(server, map));
    const auto sheet = ReadGraphicsPackFile((builtProgramFolder() / "data" / "velmoradata.0").string());
    ASSERT_TRUE(sheet);
    const QImage tiles = sheet->image().convertToFormat(QImage::Format_RGB32);
    QImage expected(512, 384, QImage::Format_RGB32);
    for (int y = 0; y < kMapFixtureHeight; ++y)
        for (int x = 0; x < kMapFixtureWidth; ++x) {
            const int tile = map.tile(x, y).ground;
            const QImage cell = tiles.copy(tile % 7 * 32, tile / 7 * 32, 32, 32);
            for (int row = 0; row < 32; ++row)
                for (int col = 0; col < 32; ++col)
                    expected.setPixel(x * 32 + col, y * 32 + row, cell.pixel(col, row));
        }

    const std::string file = (folder.path() / "field.png").string();
    QImage shown;
    EXPECT_TRUE(pumpUntil([&] {
        if (client.command("savefield " + file) != "saved")
            return false;
        shown = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
        return shown == expected;
    })) << "the play field differs from the painted tiles";

    if (const char* hold = std::getenv("VELMORA_E2E_HOLD_MS"))
        pumpUntil([] { return false; }, std::atoi(hold));
}

} // namespace
} // namespace velmora::test
