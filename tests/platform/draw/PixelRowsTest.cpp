// The row loops behind keyed copies: every variant the processor runs gives the reference pixels at every
// width (whole vector groups, a partial last group, rows narrower than a group), at every alignment of
// source and target, writes nothing beyond the rows, and walks rows either way. Keyed copies within one
// surface, where source and target overlap, give what a copy from an untouched duplicate gives.
#include "platform/draw/PixelRows.h"
#include "platform/draw/Surface.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace velmora::platform::draw;

namespace {

std::vector<Rgb> randomPixels(std::mt19937& random, std::size_t count)
{
    // A third of them are the key, some with the unused top byte set (still the key).
    std::vector<Rgb> pixels(count);
    for (Rgb& p : pixels) {
        const std::uint32_t r = random();
        p = r % 3 == 0 ? r & 0xFF000000u : r;
    }
    return pixels;
}

TEST(PixelRows, EveryKeyedCopyVariantGivesTheReferencePixelsAndStaysInsideTheRows)
{
    ASSERT_FALSE(keyedCopyVariants().empty());
    EXPECT_STREQ(keyedCopyVariants().front().name, keyedCopyVariant());
    std::mt19937 random(7);
    constexpr int kRows = 3, kStride = 52;
    for (const KeyedCopyVariant& variant : keyedCopyVariants())
        for (int width = 1; width <= 40; ++width)
            for (int fromOffset = 0; fromOffset < 4; ++fromOffset)
                for (int toOffset = 0; toOffset < 4; ++toOffset) {
                    SCOPED_TRACE(std::string(variant.name) + " width " + std::to_string(width) + " offsets " +
                                 std::to_string(fromOffset) + "/" + std::to_string(toOffset));
                    // The source ends with the last row's last pixel, so a read beyond a row would leave it
                    // (and the address sanitizer would say so).
                    const std::vector<Rgb> source =
                        randomPixels(random, std::size_t((kRows - 1) * kStride + fromOffset + width));
                    const std::vector<Rgb> target = randomPixels(random, std::size_t(kRows * kStride));
                    std::vector<Rgb> expected = target;
                    for (int row = 0; row < kRows; ++row)
                        for (int x = 0; x < width; ++x) {
                            const Rgb p = source[std::size_t(row * kStride + fromOffset + x)];
                            if ((p & 0xFFFFFF) != 0)
                                expected[std::size_t(row * kStride + toOffset + x)] = p;
                        }
                    std::vector<Rgb> down = target, up = target;
                    variant.copy(down.data() + toOffset, kStride, source.data() + fromOffset, kStride, width, kRows);
                    // From the last row up, with negative strides.
                    const int last = (kRows - 1) * kStride;
                    variant.copy(up.data() + last + toOffset, -kStride, source.data() + last + fromOffset, -kStride,
                                 width, kRows);
                    EXPECT_EQ(down, expected);
                    EXPECT_EQ(up, expected);
                    if (HasFailure())
                        return;
                }
}

TEST(PixelRows, KeyedCopiesWithinOneSurfaceMatchCopiesFromADuplicate)
{
    // Wide enough for whole groups and a partial last one; moves within the same rows, up, down and across.
    std::mt19937 random(11);
    struct Move {
        int dx, dy;
    };
    const Move moves[] = {{1, 0}, {-3, 0}, {9, 0}, {0, 1}, {0, -2}, {5, 3}, {-7, -1}};
    for (int width = 1; width <= 40; ++width)
        for (const Move& m : moves) {
            SCOPED_TRACE("width " + std::to_string(width) + " by " + std::to_string(m.dx) + "," +
                         std::to_string(m.dy));
            Surface s(60, 12);
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    s.setPixel(x, y, randomPixels(random, 1)[0]);
            const Surface duplicate = s;
            Surface expected = s;
            const Rect from{10, 3, 10 + width, 8};
            ASSERT_TRUE(expected.bltFast(from.left + m.dx, from.top + m.dy, duplicate, from, true));
            ASSERT_TRUE(s.bltFast(from.left + m.dx, from.top + m.dy, s, from, true));
            bool same = true;
            for (int y = 0; y < s.height() && same; ++y)
                for (int x = 0; x < s.width() && same; ++x)
                    same = s.pixel(x, y) == expected.pixel(x, y);
            EXPECT_TRUE(same);
        }
}

} // namespace
