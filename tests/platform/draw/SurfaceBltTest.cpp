// Copies and fills follow DirectDraw's rules: exact black key, whole copies refused at every edge.
#include "platform/draw/Surface.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace velmora::platform::draw;

namespace {

// Tiny pictures written as rows of letters: each letter is a colour, '.' is pure black (the key).
Rgb colourOf(char c)
{
    // Each letter becomes a grey whose three channels all hold its character code, so any one byte
    // of the pixel gives the letter back; '.' maps to 0, the only value the key leaves out.
    return c == '.' ? 0 : rgb(c, c, c);
}

// The width is taken from the first row, so every row must have that length; pixels are set one by
// one with setPixel.
Surface picture(const std::vector<std::string>& rows)
{
    Surface s(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            s.setPixel(x, y, colourOf(rows[y][x]));
    return s;
}

std::vector<std::string> rowsOf(const Surface& s)
{
    std::vector<std::string> rows;
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x)
            row += s.pixel(x, y) == 0 ? '.' : char(s.pixel(x, y) & 0xFF);
        rows.push_back(row);
    }
    return rows;
}

// A 4x3 sheet whose '.' pixels are exact black, so keyed copies skip them.
const std::vector<std::string> sheetRows = {
    "ab.c",
    "d..e",
    "fghi",
};
// The 5x4 target every case starts from; '-' marks pixels a copy did not reach.
const std::vector<std::string> target = {
    "-----",
    "-----",
    "-----",
    "-----",
};

// drawn is what bltFast must return; source is left, top, right, bottom with right and bottom
// exclusive, as the fill cases below show.
struct BltCase {
    const char* name;
    int x, y;
    Rect source;
    bool key;
    bool drawn;
    std::vector<std::string> expected; // empty: the target is unchanged
};

} // namespace

TEST(SurfaceBlt, CopiesWithAndWithoutKeyAndRefusesAtEveryEdge)
{
    const Surface sheet = picture(sheetRows);
    // Worked case, touches right and bottom edges: source columns 2 to 3 of rows 1 to 2 are ".e"
    // and "hi". Placed at (3,2), they end exactly at x=5 and y=4, the target's size, so the copy
    // is drawn, and the key leaves '-' where '.' was. One pixel further on any side refuses the
    // whole copy instead of clipping it. x=2147483647 plus a width of 2 would overflow int, so
    // that copy must be refused rather than wrap.
    const BltCase cases[] = {
        {"whole sheet, key", 0, 0, {0, 0, 4, 3}, true, true, {"ab-c-", "d--e-", "fghi-", "-----"}},
        {"whole sheet, no key", 1, 1, {0, 0, 4, 3}, false, true, {"-----", "-ab.c", "-d..e", "-fghi"}},
        {"inner rectangle", 2, 0, {1, 1, 3, 3}, false, true, {"--..-", "--gh-", "-----", "-----"}},
        {"touches right and bottom edges", 3, 2, {2, 1, 4, 3}, true, true, {"-----", "-----", "----e", "---hi"}},
        {"black source pixels are left out", 0, 0, {1, 0, 3, 1}, true, true, {"b----", "-----", "-----", "-----"}},
        {"source left of sheet", 0, 0, {-1, 0, 2, 2}, false, false, {}},
        {"source above sheet", 0, 0, {0, -1, 2, 2}, false, false, {}},
        {"source right of sheet", 0, 0, {2, 0, 5, 2}, false, false, {}},
        {"source below sheet", 0, 0, {0, 1, 2, 4}, false, false, {}},
        {"empty source", 0, 0, {1, 1, 1, 2}, false, false, {}},
        {"inverted source", 0, 0, {2, 2, 1, 1}, false, false, {}},
        {"destination left of target", -1, 0, {0, 0, 2, 2}, true, false, {}},
        {"destination above target", 0, -1, {0, 0, 2, 2}, true, false, {}},
        {"destination past right edge", 4, 0, {0, 0, 2, 2}, true, false, {}},
        {"destination past bottom edge", 0, 3, {0, 0, 2, 2}, true, false, {}},
        {"destination at the end of the integer range", 2147483647, 0, {0, 0, 2, 2}, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Surface back = picture(target);
        // A refused copy must also leave every target pixel as it was, which the comparison with
        // target checks.
        EXPECT_EQ(back.bltFast(c.x, c.y, sheet, c.source, c.key), c.drawn);
        EXPECT_EQ(rowsOf(back), c.expected.empty() ? target : c.expected);
    }
}

TEST(SurfaceBlt, KeyIsExactBlackOnly)
{
    Surface sheet(2, 1);
    sheet.setPixel(0, 0, rgb(0, 0, 1));
    sheet.setPixel(1, 0, 0xFF000000); // the unused top byte does not make a pixel opaque
    Surface back(2, 1);
    back.fill(back.rect(), rgb(9, 9, 9));
    // Only the second pixel is the key: rgb(0, 0, 1) is one step from black and is drawn.
    ASSERT_TRUE(back.bltFast(0, 0, sheet, sheet.rect(), true));
    EXPECT_EQ(back.pixel(0, 0), rgb(0, 0, 1));
    EXPECT_EQ(back.pixel(1, 0), rgb(9, 9, 9));
}

TEST(SurfaceBlt, CopyWithinOneSurfaceDoesNotSmear)
{
    // One pixel to the right, keyed: every pixel moves once, none is copied again from its new place.
    Surface row = picture({"abcd."});
    // Copied front to back in place, the first 'a' would be read again from its new place and the
    // row would become "aaaaa". The expected "aabcd" shows each source pixel was read before being
    // overwritten, with pixel 0 keeping its own 'a'.
    ASSERT_TRUE(row.bltFast(1, 0, row, {0, 0, 4, 1}, true));
    EXPECT_EQ(rowsOf(row), (std::vector<std::string>{"aabcd"}));

    // Every direction, keyed or not, plain or stretched (same size, larger, smaller): the result is what
    // the same copy from an untouched duplicate of the surface gives.
    const std::vector<std::string> start = {
        "abcdef", "g.hij.", "klmnop", ".qrs.t", "uvwxyz", "ABC.DE",
    };
    struct Move {
        const char* name;
        Rect source, dest;
    };
    const Move moves[] = {
        {"right", {0, 1, 4, 4}, {1, 1, 5, 4}},          {"left", {2, 1, 6, 4}, {0, 1, 4, 4}},
        {"down", {1, 0, 4, 4}, {1, 2, 4, 6}},           {"up", {1, 2, 4, 6}, {1, 0, 4, 4}},
        {"down and right", {0, 0, 4, 4}, {1, 1, 5, 5}}, {"up and left", {2, 2, 6, 6}, {0, 0, 4, 4}},
    };
    for (const Move& m : moves) {
        for (const bool key : {false, true}) {
            // For "right", dest {1, 1, 5, 4} gives the stretches {1, 1, 6, 5}, clamped to the
            // 6-wide surface, and {1, 1, 4, 2}, one column and two rows smaller than the 4x3
            // source.
            const int w = m.source.width(), h = m.source.height();
            // The same place, one larger where the surface has room, and smaller.
            const Rect stretches[] = {
                m.dest,
                {m.dest.left, m.dest.top, std::min(6, m.dest.right + 1), std::min(6, m.dest.bottom + 1)},
                {m.dest.left, m.dest.top, m.dest.left + w - 1, m.dest.top + h - 2}};
            SCOPED_TRACE(std::string(m.name) + (key ? ", keyed" : ", no key"));
            {
                // expected is drawn from a separate surface with the same start, so it shows what
                // the copy gives when reading and writing never overlap.
                Surface s = picture(start), expected = picture(start);
                const Surface duplicate = picture(start);
                ASSERT_TRUE(expected.bltFast(m.dest.left, m.dest.top, duplicate, m.source, key));
                ASSERT_TRUE(s.bltFast(m.dest.left, m.dest.top, s, m.source, key));
                EXPECT_EQ(rowsOf(s), rowsOf(expected)) << "bltFast";
            }
            for (const Rect& dest : stretches) {
                Surface s = picture(start), expected = picture(start);
                const Surface duplicate = picture(start);
                ASSERT_TRUE(expected.bltStretch(dest, duplicate, m.source, key));
                ASSERT_TRUE(s.bltStretch(dest, s, m.source, key));
                EXPECT_EQ(rowsOf(s), rowsOf(expected)) << "bltStretch to " << dest.width() << "x" << dest.height();
            }
        }
    }
}

TEST(SurfaceBlt, StretchScalesWithKeyAndRefusesOutside)
{
    const Surface sheet = picture({"a.", "bc"});
    Surface back = picture({"-----", "-----", "-----", "-----"});
    // Each sheet pixel becomes a 2x2 block; the keyed '.' leaves its block as '-'.
    ASSERT_TRUE(back.bltStretch({0, 0, 4, 4}, sheet, sheet.rect(), true));
    EXPECT_EQ(rowsOf(back), (std::vector<std::string>{"aa---", "aa---", "bbcc-", "bbcc-"}));

    Surface shrink = picture({"--"});
    // Halving four columns to two takes the first and third, giving "ac".
    ASSERT_TRUE(shrink.bltStretch({0, 0, 2, 1}, picture({"abcd"}), {0, 0, 4, 1}, false));
    EXPECT_EQ(rowsOf(shrink), (std::vector<std::string>{"ac"}));

    const std::vector<std::string> before = rowsOf(back);
    // Refused: the destination would end at x=6 on a 5-wide surface.
    EXPECT_FALSE(back.bltStretch({3, 0, 6, 2}, sheet, sheet.rect(), false));
    // Refused: the source reaches column 3 of a 2-wide sheet.
    EXPECT_FALSE(back.bltStretch({0, 0, 2, 2}, sheet, {0, 0, 3, 2}, false));
    // Refused: a destination with zero width.
    EXPECT_FALSE(back.bltStretch({1, 1, 1, 3}, sheet, sheet.rect(), false));
    EXPECT_EQ(rowsOf(back), before);
}

TEST(SurfaceBlt, FillExcludesRightAndBottomEdgesAndRefusesOutside)
{
    const struct {
        Rect area;
        bool drawn;
        std::vector<std::string> expected;
    } cases[] = {
        {{1, 1, 3, 2}, true, {"----", "-ZZ-", "----"}},   {{0, 0, 4, 3}, true, {"ZZZZ", "ZZZZ", "ZZZZ"}},
        {{3, 0, 4, 3}, true, {"---Z", "---Z", "---Z"}},   {{3, 0, 5, 1}, false, {"----", "----", "----"}},
        {{-1, 0, 2, 1}, false, {"----", "----", "----"}}, {{0, 2, 1, 4}, false, {"----", "----", "----"}},
        {{2, 1, 2, 2}, false, {"----", "----", "----"}},
    };
    // The last four cases are refused whole, not clipped: {3, 0, 5, 1} reaches x=5 on a 4-wide
    // surface, so not even column 3 is filled.
    for (const auto& c : cases) {
        Surface s = picture({"----", "----", "----"});
        EXPECT_EQ(s.fill(c.area, colourOf('Z')), c.drawn);
        EXPECT_EQ(rowsOf(s), c.expected);
    }
}

TEST(SurfaceBlt, LostDisplayRefusesEveryCopyUntilRestored)
{
    const Surface sheet = picture({"ab"});
    Surface back = picture({"--"});
    // Display loss is state outside the surfaces, so the test restores it before ending; left
    // lost, later copies in the same run would be refused.
    forceDisplayLost();
    EXPECT_TRUE(isDisplayLost());
    EXPECT_FALSE(back.bltFast(0, 0, sheet, sheet.rect(), false));
    EXPECT_FALSE(back.bltStretch(back.rect(), sheet, sheet.rect(), false));
    EXPECT_FALSE(back.fill(back.rect(), colourOf('Z')));
    // Refused calls leave the pixels untouched.
    EXPECT_EQ(rowsOf(back), (std::vector<std::string>{"--"}));
    restoreDisplay();
    EXPECT_FALSE(isDisplayLost());
    EXPECT_TRUE(back.bltFast(0, 0, sheet, sheet.rect(), false));
    EXPECT_EQ(rowsOf(back), (std::vector<std::string>{"ab"}));
}

TEST(Surface, SizesOutsideTheLimitsGiveAnEmptySurface)
{
    EXPECT_TRUE(Surface(0, 5).isNull());
    EXPECT_TRUE(Surface(5, -1).isNull());
    // maxSurfaceSide + 1 is the first side past the limit.
    EXPECT_TRUE(Surface(maxSurfaceSide + 1, 1).isNull());
    Surface empty;
    Surface back(2, 2);
    // Copying from the null surface is refused, even for a 1x1 source that fits inside the target.
    EXPECT_FALSE(back.bltFast(0, 0, empty, {0, 0, 1, 1}, false));
}

TEST(Surface, RecreateGivesWhatANewSurfaceWould)
{
    // Same size: the storage stays, the pixels go black, the content is new and the draw log goes.
    std::vector<DrawCall> log;
    Surface back = picture({"abc", "d.e"});
    // The log is a local vector held by pointer; recreate must drop the pointer, which is checked
    // below.
    back.setDrawLog(&log);
    const Rgb* storage = back.scanLine(0);
    const std::uint64_t before = back.contentId();
    back.recreate(3, 2);
    EXPECT_EQ(rowsOf(back), (std::vector<std::string>{"...", "..."}));
    // At the same size the storage address is kept, so a row pointer taken before now sees the
    // black pixels.
    EXPECT_EQ(back.scanLine(0), storage);
    EXPECT_NE(back.contentId(), before);
    EXPECT_EQ(back.drawLog(), nullptr);

    // Another size, or a size outside the limits: as the constructor.
    back.recreate(2, 3);
    EXPECT_EQ(rowsOf(back), (std::vector<std::string>{"..", "..", ".."}));
    // A zero width gives the null surface, as Surface(0, 3) would.
    back.recreate(0, 3);
    EXPECT_TRUE(back.isNull());
    Surface none;
    // recreate on a default surface gives a black 1x1 surface.
    none.recreate(1, 1);
    EXPECT_EQ(rowsOf(none), (std::vector<std::string>{"."}));
}
