// Outlined game text: six outline writes at the diagonal and side offsets, then the text on top; fonts
// chosen by kind; positions rounded half to even.
#include "client/render/modText.h"

#include <gtest/gtest.h>

using namespace velmora;
using platform::draw::BitmapFont;
using platform::draw::rgb;
using platform::draw::Surface;

namespace {

constexpr std::uint32_t Red = 0x0000FF, Blue = 0xFF0000; // Windows colour values
const platform::draw::Rgb Ground = rgb(7, 7, 7);

Surface ground(int w, int h)
{
    Surface s(w, h);
    s.fill(s.rect(), Ground);
    return s;
}

bool sameImage(const Surface& a, const Surface& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// The topmost row and column of the glyph's ink (for a character whose top is one pixel wide).
std::pair<int, int> topOfInk(const BitmapFont& font, char c)
{
    for (int row = 0; row < font.height(); ++row)
        for (int col = 0; col < 8; ++col)
            if (font.glyph(static_cast<unsigned char>(c))[row] & (0x80 >> col))
                return {col, row};
    return {-1, -1};
}

class GameText : public ::testing::Test {
protected:
    void SetUp() override { SelectGameFont(1); }
    void TearDown() override { SelectGameFont(0); }
};

} // namespace

TEST_F(GameText, OutlineSurroundsTheTextWhichIsWrittenLast)
{
    // "|" is one pixel wide: above its top pixel nothing is written, since no outline offset is (0, -1).
    const auto [col, row] = topOfInk(*GameFont, '|');
    ASSERT_GE(row, 2);
    Surface s = ground(12, GameFont->height() + 4);
    DrawOutlinedText(s, 2, 2, "|", Red, Blue);
    const int x = 2 + col, y = 2 + row;
    EXPECT_EQ(s.pixel(x, y), rgb(255, 0, 0));     // the text itself, over its own outline
    EXPECT_EQ(s.pixel(x - 1, y), rgb(0, 0, 255)); // (x-1, y) and (x+1, y)
    EXPECT_EQ(s.pixel(x + 1, y), rgb(0, 0, 255));
    EXPECT_EQ(s.pixel(x - 1, y - 1), rgb(0, 0, 255)); // the diagonals above
    EXPECT_EQ(s.pixel(x + 1, y - 1), rgb(0, 0, 255));
    EXPECT_EQ(s.pixel(x, y - 1), Ground); // straight above: untouched
}

TEST_F(GameText, TextAtTheLeftEdgeLosesOnlyItsOutlineColumnAtMinusOne)
{
    // Written at x = 0 the result is what x = 1 gives on a surface one pixel wider, minus its first column.
    Surface atEdge = ground(20, 20), wider = ground(21, 20);
    DrawOutlinedText(atEdge, 0, 3, "Hi!", Red, Blue);
    DrawOutlinedText(wider, 1, 3, "Hi!", Red, Blue);
    Surface cut = ground(20, 20);
    ASSERT_TRUE(cut.bltFast(0, 0, wider, {1, 0, 21, 20}, false));
    EXPECT_TRUE(sameImage(atEdge, cut));
    // The first column does carry outline pixels from the glyphs at x = 0.
    bool outlined = false;
    for (int y = 0; y < 20; ++y)
        outlined |= atEdge.pixel(0, y) == rgb(0, 0, 255);
    EXPECT_TRUE(outlined);
}

TEST_F(GameText, EmptyTextDrawsNothing)
{
    Surface s = ground(16, 16);
    DrawOutlinedText(s, 4, 4, "", Red, Blue);
    EXPECT_TRUE(sameImage(s, ground(16, 16)));
}

TEST_F(GameText, FractionalPositionsRoundHalfToEven)
{
    const struct {
        double x, y;
        int roundedX, roundedY;
    } cases[] = {{2.5, 3.5, 2, 4}, {3.5, 2.5, 4, 2}, {2.4999, 2.6, 2, 3}, {-0.5, 1.5, 0, 2}};
    for (const auto& c : cases) {
        Surface fractional = ground(40, 24), whole = ground(40, 24);
        DrawOutlinedText(fractional, c.x, c.y, "Ab", Red, Blue);
        DrawOutlinedText(whole, c.roundedX, c.roundedY, "Ab", Red, Blue);
        EXPECT_TRUE(sameImage(fractional, whole)) << c.x << ", " << c.y;
    }
}

TEST_F(GameText, PositionsFarOutsideDrawNothing)
{
    Surface s = ground(16, 16);
    DrawOutlinedText(s, 1e300, 0, "x", Red, Blue);
    DrawOutlinedText(s, 0, -1e12, "x", Red, Blue);
    DrawOutlinedText(s, std::nan(""), 0, "x", Red, Blue);
    EXPECT_TRUE(sameImage(s, ground(16, 16)));
}

TEST(GameFont, KindsSelectTheTwoCellsAndOtherKindsChangeNothing)
{
    SelectGameFont(0);
    EXPECT_EQ(GameFont, &BitmapFont::get(BitmapFont::Cell::Large16));
    SelectGameFont(1);
    EXPECT_EQ(GameFont, &BitmapFont::get(BitmapFont::Cell::Medium13));
    SelectGameFont(2);
    EXPECT_EQ(GameFont, &BitmapFont::get(BitmapFont::Cell::Medium13));
    CreateGameFont("Fixedsys", 10);
    EXPECT_EQ(GameFont->height(), 16);
    CreateGameFont("Tahoma", 8);
    EXPECT_EQ(GameFont->height(), 13);
    SelectGameFont(0);
}
