// The pictures of the generated packs as a player sees them: no picture carries its index number, pictures
// with different numbers differ, ground and wall families join without seams, and the night tiles are the
// day tiles in moonlight.
#include "client/records/modGraphicsPack.h"
#include "platform/draw/SmallDigits.h"
#include "tests/client/render/ComposedScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace velmora;
using platform::draw::Rect;
using platform::draw::Rgb;
using platform::draw::rgb;
using platform::draw::Surface;

namespace {

Surface loadPack(int pack)
{
    auto sheet =
        ReadGraphicsPackFile((test::builtProgramFolder() / "data" / ("velmoradata." + std::to_string(pack))).string());
    return sheet ? *sheet : Surface();
}

// Where the art used to print a picture's number: in the bottom-right corner of tiles and items, the top-left
// corner of sprites and spell animations.
enum class Corner { TopLeft, BottomRight };

struct PackLayout {
    const char* name;
    int pack;
    int cell;          // pictures are cell x cell pixels
    bool rowIsPicture; // a sprite or an animation: one picture a row, numbered by row; else one a cell
    Corner corner;
};

constexpr PackLayout packs[] = {
    {"tiles", PackTiles, 32, false, Corner::BottomRight},
    {"night tiles", PackTilesNight, 32, false, Corner::BottomRight},
    {"items", PackItems, 32, false, Corner::BottomRight},
    {"sprites", PackSprites, 32, true, Corner::TopLeft},
    {"large sprites", PackBigSprites, 64, true, Corner::TopLeft},
    {"spells", PackSpells, 32, true, Corner::TopLeft},
    {"large spells", PackBigSpells, 96, true, Corner::TopLeft},
};

// Whether `number` stands in the small digit font at (x, y) of `s`: every lit glyph pixel in one colour and
// every other pixel of its backing box in another, whatever the two colours are.
bool showsNumber(const Surface& s, int x, int y, long number)
{
    const Surface shape = platform::draw::smallNumberPicture(number, rgb(255, 255, 255), rgb(0, 0, 1));
    if (x < 0 || y < 0 || x + shape.width() > s.width() || y + shape.height() > s.height())
        return false;
    std::optional<Rgb> lit, unlit;
    for (int row = 0; row < shape.height(); ++row)
        for (int col = 0; col < shape.width(); ++col) {
            auto& seen = shape.pixel(col, row) == rgb(255, 255, 255) ? lit : unlit;
            const Rgb p = s.pixel(x + col, y + row);
            if (seen && *seen != p)
                return false;
            seen = p;
        }
    return lit != unlit;
}

bool showsNumberInCorner(const Surface& sheet, int left, int top, int cell, Corner corner, long number)
{
    if (corner == Corner::TopLeft)
        return showsNumber(sheet, left, top, number);
    const int width = platform::draw::smallNumberWidth(number);
    return showsNumber(sheet, left + cell - width - 1, top + cell - 8, number);
}

int luminance(Rgb c)
{
    return (int((c >> 16) & 0xFF) * 299 + int((c >> 8) & 0xFF) * 587 + int(c & 0xFF) * 114) / 1000;
}

// Tiles of one row of a 7-column sheet, as pictures the seam measure reads.
struct Tiles {
    const Surface& sheet;
    int row;
    Rgb at(int variant, int x, int y) const { return sheet.pixel(variant * 32 + x, row * 32 + y); }
};

// The mean step in light between two neighbouring columns (x, x + 1) of one tile, and across the join of
// tile a's right edge and tile b's left edge (rows likewise, `across` false: a's bottom and b's top).
double stepInside(const Tiles& t, int variant, int x, bool across)
{
    int sum = 0;
    for (int i = 0; i < 32; ++i)
        sum += across ? std::abs(luminance(t.at(variant, x, i)) - luminance(t.at(variant, x + 1, i)))
                      : std::abs(luminance(t.at(variant, i, x)) - luminance(t.at(variant, i, x + 1)));
    return sum / 32.0;
}

double stepAtJoin(const Tiles& t, int a, int b, bool across)
{
    int sum = 0;
    for (int i = 0; i < 32; ++i)
        sum += across ? std::abs(luminance(t.at(a, 31, i)) - luminance(t.at(b, 0, i)))
                      : std::abs(luminance(t.at(a, i, 31)) - luminance(t.at(b, i, 0)));
    return sum / 32.0;
}

// The joins of a family's variants (leaving out `skip`) that show a seam: a step in light at the join larger
// than any step the pictures have inside, between any two neighbouring columns or rows, plus a small margin.
std::vector<std::string> seamsOf(const Tiles& t, int skip = -1)
{
    std::vector<std::string> seams;
    for (bool across : {true, false}) {
        double inside = 0;
        for (int v = 0; v < 7; ++v)
            for (int x = 0; x < 31 && v != skip; ++x)
                inside = std::max(inside, stepInside(t, v, x, across));
        for (int a = 0; a < 7; ++a)
            for (int b = 0; b < 7; ++b)
                if (a != skip && b != skip && stepAtJoin(t, a, b, across) > inside + 3)
                    seams.push_back(std::to_string(a) + (across ? " left of " : " above ") + std::to_string(b) + ": " +
                                    std::to_string(stepAtJoin(t, a, b, across)) + " > " + std::to_string(inside));
    }
    return seams;
}

constexpr int PlaceholderTile = 19;

} // namespace

TEST(PackPictures, TheNumberFinderSeesANumberOnlyWhereItStands)
{
    Surface cell(32, 32);
    cell.fill(cell.rect(), rgb(70, 140, 60));
    EXPECT_FALSE(showsNumberInCorner(cell, 0, 0, 32, Corner::BottomRight, 123)) << "plain ground";
    const Surface number = platform::draw::smallNumberPicture(123, rgb(90, 90, 200), rgb(20, 20, 28));
    cell.bltFast(32 - number.width() - 1, 24, number, number.rect(), false);
    EXPECT_TRUE(showsNumberInCorner(cell, 0, 0, 32, Corner::BottomRight, 123)) << "in any colours";
    EXPECT_FALSE(showsNumberInCorner(cell, 0, 0, 32, Corner::BottomRight, 128)) << "another number";
    EXPECT_FALSE(showsNumberInCorner(cell, 0, 0, 32, Corner::TopLeft, 123)) << "another corner";
}

TEST(PackPictures, NoPictureCarriesItsNumber)
{
    for (const PackLayout& p : packs) {
        SCOPED_TRACE(p.name);
        const Surface sheet = loadPack(p.pack);
        ASSERT_FALSE(sheet.isNull());
        const int columns = sheet.width() / p.cell;
        std::vector<int> numbered;
        for (int top = 0; top + p.cell <= sheet.height(); top += p.cell)
            for (int col = 0; col < columns; ++col) {
                const int number = p.rowIsPicture ? top / p.cell : top / p.cell * columns + col;
                if (showsNumberInCorner(sheet, col * p.cell, top, p.cell, p.corner, number))
                    numbered.push_back(number);
            }
        EXPECT_TRUE(numbered.empty()) << "first numbered picture: " << numbered.front();
    }
}

TEST(PackPictures, PicturesWithDifferentNumbersDiffer)
{
    for (const PackLayout& p : packs) {
        SCOPED_TRACE(p.name);
        const Surface sheet = loadPack(p.pack);
        ASSERT_FALSE(sheet.isNull());
        const int columns = sheet.width() / p.cell, perPicture = p.rowIsPicture ? columns : 1;
        std::map<std::vector<Rgb>, int> seen; // a picture's pixels, and its number
        for (int first = 0; first < columns * (sheet.height() / p.cell); first += perPicture) {
            std::vector<Rgb> pixels;
            for (int c = first; c < first + perPicture; ++c)
                for (int y = 0; y < p.cell; ++y)
                    for (int x = 0; x < p.cell; ++x)
                        pixels.push_back(sheet.pixel(c % columns * p.cell + x, c / columns * p.cell + y));
            if (std::all_of(pixels.begin(), pixels.end(), [](Rgb c) { return c == 0; }))
                continue; // a blank picture
            const int number = first / perPicture;
            const auto [at, added] = seen.emplace(std::move(pixels), number);
            EXPECT_TRUE(added) << "pictures " << at->second << " and " << number << " are the same";
        }
    }
}

TEST(PackPictures, GroundAndWallFamiliesJoinWithoutSeams)
{
    for (int pack : {PackTiles, PackTilesNight}) {
        const Surface sheet = loadPack(pack);
        ASSERT_FALSE(sheet.isNull());
        for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, // ground
                        10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79}) { // walls
            const int skip = row == PlaceholderTile / 7 ? PlaceholderTile % 7 : -1;
            const auto seams = seamsOf({sheet, row}, skip);
            EXPECT_TRUE(seams.empty()) << "pack " << pack << ", row " << row << ": " << seams.size()
                                       << " seams, first " << seams.front();
        }
    }
}

TEST(PackPictures, TheSeamFinderSeesAVariantOfAnotherLight)
{
    // A family whose variants share a speckled texture, the third one a little lighter: the old way of telling
    // variants apart, which shows every tile's outline on the map.
    Surface sheet(7 * 32, 32);
    for (int v = 0; v < 7; ++v)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int speckle = (x * 7 + y * 13) % 5 == 0 ? 12 : 0;
                const int light = 100 + speckle + (v == 2 ? 20 : 0);
                sheet.setPixel(v * 32 + x, y, rgb(light, light, light));
            }
    EXPECT_FALSE(seamsOf({sheet, 0}).empty());
    EXPECT_TRUE(seamsOf({sheet, 0}, 2).empty()) << "the others join";
}

TEST(PackPictures, NightTilesAreTheDayTilesDarkerAndBluerWithTheColourKeyKept)
{
    const Surface day = loadPack(PackTiles), night = loadPack(PackTilesNight);
    ASSERT_FALSE(day.isNull());
    ASSERT_EQ(night.rect(), day.rect());
    int keyLost = 0, notDarker = 0;
    double dayBlue = 0, dayLight = 0, nightBlue = 0, nightLight = 0;
    for (int y = 0; y < day.height(); ++y)
        for (int x = 0; x < day.width(); ++x) {
            const Rgb d = day.pixel(x, y), n = night.pixel(x, y);
            if ((d == 0) != (n == 0)) {
                ++keyLost;
                continue;
            }
            if (d == 0)
                continue;
            // The moonlight's own blue lifts the darkest pixels a little; every other one gets darker.
            notDarker += luminance(n) >= luminance(d) && luminance(d) > 16 ? 1 : 0;
            dayBlue += d & 0xFF;
            nightBlue += n & 0xFF;
            dayLight += luminance(d);
            nightLight += luminance(n);
        }
    EXPECT_EQ(keyLost, 0);
    EXPECT_EQ(notDarker, 0);
    EXPECT_GT(nightBlue / nightLight, 1.2 * dayBlue / dayLight) << "blue takes a larger share of the light";
}
