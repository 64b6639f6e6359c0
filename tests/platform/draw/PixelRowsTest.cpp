// The row loops behind keyed copies: the vector variant the processor runs gives the portable loop's
// pixels at every width (whole vectors, a partial last group, a single pixel), writes nothing beyond
// the rows, and walks rows either way.
#include "platform/draw/PixelRows.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace velmora::platform::draw;

namespace {

TEST(PixelRows, KeyedCopyVariantsAgreeAndStayInsideTheRows)
{
    std::mt19937 random(7);
    // A third of the source is the key, some of it with the unused top byte set (still the key).
    auto pixel = [&] {
        const std::uint32_t r = random();
        return r % 3 == 0 ? r & 0xFF000000u : r;
    };
    constexpr int kRows = 3, kStride = 48, kGuard = 0x5A5A5A;
    for (int width = 0; width <= 40; ++width) {
        SCOPED_TRACE(width);
        // The source ends with the last row's last pixel, so a read beyond a row would leave it.
        std::vector<Rgb> source((kRows - 1) * kStride + width), target(kRows * kStride);
        for (Rgb& p : source)
            p = pixel();
        for (Rgb& p : target)
            p = kGuard;
        std::vector<Rgb> expected = target;
        for (int row = 0; row < kRows; ++row)
            for (int x = 0; x < width; ++x) {
                const Rgb p = source[std::size_t(row * kStride + x)];
                if ((p & 0xFFFFFF) != 0)
                    expected[std::size_t(row * kStride + x)] = p;
            }

        std::vector<Rgb> chosen = target, portable = target, backwards = target;
        copyRowsKeyed(chosen.data(), kStride, source.data(), kStride, width, kRows);
        copyRowsKeyedPortable(portable.data(), kStride, source.data(), kStride, width, kRows);
        // From the last row up, with negative strides.
        copyRowsKeyed(backwards.data() + (kRows - 1) * kStride, -kStride, source.data() + (kRows - 1) * kStride,
                      -kStride, width, kRows);
        EXPECT_EQ(chosen, expected) << keyedCopyVariant();
        EXPECT_EQ(portable, expected);
        EXPECT_EQ(backwards, expected);
    }
}

} // namespace
