// The bundled fixed-width fonts: every character single-byte game text can hold has a glyph, and text is
// drawn transparently and cut at the surface's edges.
#include "platform/draw/BitmapFont.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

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
    const BitmapFont::Step around[] = {{1, 1}, {-1, -1}};
    for (const auto& [x, y] : {std::pair{std::numeric_limits<int>::min(), 0}, std::pair{std::numeric_limits<int>::max(), 0},
                               std::pair{0, std::numeric_limits<int>::min()}, std::pair{0, std::numeric_limits<int>::max()}})
        font.drawOutlinedText(s, x, y, longText, rgb(255, 255, 255), rgb(9, 9, 9), around);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(s.pixel(x, y), 0u);
}

TEST(BitmapFont, AnOutlinedTextInOnePassMatchesItsPassesPixelForPixelAndInTheDrawLog)
{
    // Steps as the game's names use them, in their order, with one outside a pixel that is left out and the
    // centre, which the text itself covers.
    const BitmapFont::Step steps[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {0, 0}, {2, 0}};
    const Rgb ink = rgb(255, 255, 0), outline = rgb(0, 0, 0), ground = rgb(20, 90, 40);
    const struct {
        int x, y;
        std::string text;
    } cases[] = {
        {5, 4, "Mira"},                       // wholly inside
        {-13, 3, "Player12 [GM]"},            // over the left edge, a cell and a pixel beyond
        {50, -9, "WW WW"},                    // over the top edge
        {61, 30, "a\x81" "b\x7F" " c"},        // over the right and bottom edges; characters without glyphs
        {-1, -1, "x"},                        // the outline alone reaches the surface on two sides
        {8, 45, "under"},                     // only the top outline row shows
        {-71, 10, std::string(12, 'W')},      // most cells left of the surface
        {3, 8, ""},
        {-2'000'000'000, 5, "far"},
        {5, 2'000'000'000, "far"},
    };
    for (auto cell : {BitmapFont::Cell::Medium13, BitmapFont::Cell::Large16}) {
        const BitmapFont& font = BitmapFont::get(cell);
        for (const auto& c : cases) {
            for (const bool held : {false, true}) {
                Surface passes(72, 46), onePass(72, 46);
                std::vector<DrawCall> passesLog, onePassLog;
                for (Surface* s : {&passes, &onePass})
                    s->fill(s->rect(), ground);
                passes.setDrawLog(&passesLog);
                onePass.setDrawLog(&onePassLog);
                for (const auto& step : steps)
                    if (step.dx >= -1 && step.dx <= 1 && step.dy >= -1 && step.dy <= 1)
                        font.drawText(passes, c.x + step.dx, c.y + step.dy, c.text, outline);
                font.drawText(passes, c.x, c.y, c.text, ink);
                if (held)
                    onePass.beginFrame();
                font.drawOutlinedText(onePass, c.x, c.y, c.text, ink, outline, steps);
                if (held)
                    onePass.endFrame();
                const std::string where = c.text + " at " + std::to_string(c.x) + "," + std::to_string(c.y) +
                                          (held ? " held" : "") + " height " + std::to_string(font.height());
                ASSERT_EQ(onePassLog.size(), passesLog.size()) << where;
                for (std::size_t i = 0; i < passesLog.size(); ++i) {
                    EXPECT_EQ(onePassLog[i].target, passesLog[i].target) << where << " call " << i;
                    EXPECT_EQ(onePassLog[i].colour, passesLog[i].colour) << where << " call " << i;
                    EXPECT_EQ(onePassLog[i].text, passesLog[i].text) << where << " call " << i;
                }
                for (int y = 0; y < passes.height(); ++y)
                    for (int x = 0; x < passes.width(); ++x)
                        ASSERT_EQ(onePass.pixel(x, y), passes.pixel(x, y)) << where << " pixel " << x << "," << y;
            }
        }
    }
}
