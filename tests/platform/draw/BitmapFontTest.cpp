// The bundled fixed-width fonts: every character single-byte game text can hold has a glyph, and text is
// drawn transparently and cut at the surface's edges.
#include "platform/draw/BitmapFont.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace velmora::platform::draw;

TEST(BitmapFont, BothCellsCoverTheWholeCodePage)
{
    for (auto cell : {BitmapFont::Cell::Medium13, BitmapFont::Cell::Large16}) {
        const BitmapFont& font = BitmapFont::get(cell);
        EXPECT_EQ(font.height(), cell == BitmapFont::Cell::Medium13 ? 13 : 16);
        for (int c = 0x20; c < 0x100; ++c) {
            const bool undefined = c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
            if (!undefined) {
                EXPECT_NE(font.glyph(static_cast<unsigned char>(c)), nullptr) << "character " << c;
            }
        }
        // The euro sign (0x80) and a letter have ink; the blank has none.
        for (const unsigned char c : {static_cast<unsigned char>(0x80), static_cast<unsigned char>('A')}) {
            int ink = 0;
            for (int row = 0; row < font.height(); ++row)
                ink += font.glyph(c)[row] != 0;
            EXPECT_GT(ink, 0) << int(c);
        }
        for (int row = 0; row < font.height(); ++row)
            EXPECT_EQ(font.glyph(' ')[row], 0);
    }
}

TEST(BitmapFont, DrawsOnlyGlyphPixelsAndAdvancesEightPixels)
{
    const BitmapFont& font = BitmapFont::get(BitmapFont::Cell::Medium13);
    const Rgb ground = rgb(1, 2, 3), ink = rgb(250, 250, 250);
    Surface s(24, font.height());
    s.fill(s.rect(), ground);
    font.drawText(s, 0, 0, "A A", ink);
    for (int row = 0; row < font.height(); ++row)
        for (int col = 0; col < 8; ++col) {
            const bool set = font.glyph('A')[row] & (0x80 >> col);
            EXPECT_EQ(s.pixel(col, row), set ? ink : ground);
            EXPECT_EQ(s.pixel(16 + col, row), s.pixel(col, row)); // the same glyph two cells on
            EXPECT_EQ(s.pixel(8 + col, row), ground);             // the blank between
        }
}

TEST(BitmapFont, TextIsCutAtEveryEdgeWithoutWrapping)
{
    const BitmapFont& font = BitmapFont::get(BitmapFont::Cell::Large16);
    const Rgb ink = rgb(255, 0, 0);
    // Reference: the text drawn whole inside a larger surface.
    Surface whole(40, 40);
    font.drawText(whole, 12, 12, "WM", ink);
    // The same text reaching over each edge of a 16 x 16 window shows exactly the window's part of it.
    const struct {
        int x, y;
    } offsets[] = {{-5, 2}, {3, -7}, {6, 4}, {-9, -9}, {-16, 0}, {16, 0}, {0, 16}};
    for (const auto& o : offsets) {
        Surface cut(16, 16);
        font.drawText(cut, o.x, o.y, "WM", ink);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int wx = x - o.x + 12, wy = y - o.y + 12;
                const Rgb expected = wx >= 0 && wy >= 0 && wx < 40 && wy < 40 ? whole.pixel(wx, wy) : 0;
                ASSERT_EQ(cut.pixel(x, y), expected) << "offset " << o.x << "," << o.y << " pixel " << x << "," << y;
            }
    }
}

TEST(BitmapFont, PositionsAtTheEndsOfTheIntegerRangeDrawNothingAndDoNotOverflow)
{
    const BitmapFont& font = BitmapFont::get(BitmapFont::Cell::Medium13);
    Surface s(16, 16);
    const std::string longText(1000, 'W');
    font.drawText(s, std::numeric_limits<int>::min(), 0, longText, rgb(255, 255, 255));
    font.drawText(s, std::numeric_limits<int>::max(), 0, longText, rgb(255, 255, 255));
    font.drawText(s, 0, std::numeric_limits<int>::min(), longText, rgb(255, 255, 255));
    font.drawText(s, 0, std::numeric_limits<int>::max(), longText, rgb(255, 255, 255));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(s.pixel(x, y), 0u);
}
