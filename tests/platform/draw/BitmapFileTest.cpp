// Windows bitmap files read from memory: the 8- and 24-bit forms the packs and pictures use, and a clear
// refusal of anything else or anything cut short.
#include "platform/draw/Surface.h"
#include "platform/draw/SurfaceView.h"
#include "tests/support/PaintCounter.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace velmora::platform::draw;

namespace {

void put32(std::string& s, std::int64_t v)
{
    for (int i = 0; i < 4; ++i)
        s.push_back(char((std::uint64_t(v) >> (8 * i)) & 0xFF));
}
void put16(std::string& s, int v)
{
    s.push_back(char(v & 0xFF));
    s.push_back(char((v >> 8) & 0xFF));
}

// A bitmap file with the given header fields; `pixels` are the raw rows as stored.
std::string bitmapFile(std::int64_t width, std::int64_t height, int bits, const std::string& palette,
                       const std::string& pixels, int compression = 0)
{
    std::string s = "BM";
    put32(s, 54 + palette.size() + pixels.size());
    put32(s, 0);
    put32(s, 54 + palette.size());
    put32(s, 40);
    put32(s, width);
    put32(s, height);
    put16(s, 1);
    put16(s, bits);
    put32(s, compression);
    put32(s, pixels.size());
    put32(s, 0);
    put32(s, 0);
    put32(s, palette.size() / 4);
    put32(s, 0);
    return s + palette + pixels;
}

std::optional<Surface> read(const std::string& file)
{
    return Surface::fromBitmap(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
}

} // namespace

TEST(BitmapFile, Reads24BitRowsPaddedBottomUpAndTopDown)
{
    // 3 x 2 pixels, rows padded from 9 to 12 bytes; stored bottom row first.
    const std::string bottomRow = std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9) + std::string(3, '\0');
    const std::string topRow = std::string("\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12", 9) + std::string(3, '\0');
    auto up = read(bitmapFile(3, 2, 24, "", bottomRow + topRow));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->width(), 3);
    EXPECT_EQ(up->height(), 2);
    EXPECT_EQ(up->pixel(0, 0), rgb(0x0C, 0x0B, 0x0A)); // stored blue, green, red
    EXPECT_EQ(up->pixel(2, 1), rgb(0x09, 0x08, 0x07));

    auto down = read(bitmapFile(3, -2, 24, "", bottomRow + topRow));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->pixel(0, 0), rgb(0x03, 0x02, 0x01));
}

TEST(BitmapFile, Reads8BitThroughThePaletteAndBlackensIndicesBeyondIt)
{
    const std::string palette = std::string("\x00\x00\xFF\x00", 4) + std::string("\xFF\x00\x00\x00", 4);
    auto s = read(bitmapFile(3, 1, 8, palette, std::string("\x01\x00\x07\x00", 4)));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pixel(0, 0), rgb(0, 0, 255));
    EXPECT_EQ(s->pixel(1, 0), rgb(255, 0, 0));
    EXPECT_EQ(s->pixel(2, 0), rgb(0, 0, 0));
}

TEST(BitmapFile, WrittenFileReadsBackTheSamePixelsAndQtAgrees)
{
    Surface s(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            s.setPixel(x, y, rgb(x * 50, y * 80, 7));
    const std::string file = s.toBitmap();
    auto back = read(file);
    ASSERT_TRUE(back);
    QImage qt = QImage::fromData(QByteArray(file.data(), qsizetype(file.size())), "BMP");
    ASSERT_FALSE(qt.isNull());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(back->pixel(x, y), s.pixel(x, y));
            EXPECT_EQ(qt.pixel(x, y) & 0xFFFFFF, s.pixel(x, y));
        }
}

TEST(BitmapFile, RefusesWhatItCannotReadWithoutAllocating)
{
    const std::string row(4, '\0');
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"not a bitmap", "XX" + bitmapFile(1, 1, 24, "", row).substr(2)},
        {"16-bit", bitmapFile(1, 1, 16, "", row)},
        {"32-bit", bitmapFile(1, 1, 32, "", row)},
        {"run-length compressed", bitmapFile(1, 1, 8, std::string(4, '\0'), row, 1)},
        {"zero width", bitmapFile(0, 1, 24, "", row)},
        {"pixels cut short", bitmapFile(2, 2, 24, "", row)},
        {"header only", bitmapFile(1, 1, 24, "", "").substr(0, 30)},
        {"huge width, few bytes", bitmapFile(2000000000, 1, 24, "", row)},
        {"huge area, few bytes", bitmapFile(16000, 16000, 24, "", row)},
        {"most negative height", bitmapFile(1, -2147483648LL, 24, "", row)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(read(c.file));
    }
}

TEST(SurfacePresentation, WrapsThePixelsWithoutACopyAndPaintsThem)
{
    Surface s(8, 4);
    s.fill({0, 0, 8, 4}, rgb(10, 20, 30));
    s.fill({4, 2, 8, 4}, rgb(200, 100, 50));
    const QImage wrapped = s.image();
    EXPECT_EQ(static_cast<const void*>(wrapped.constBits()), static_cast<const void*>(s.scanLine(0)));

    SurfaceView view;
    view.resize(4, 2);
    view.present(&s, {4, 2, 8, 4}); // the lower-right quarter
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, rgb(200, 100, 50));
    EXPECT_EQ(shown.pixel(3, 1) & 0xFFFFFF, rgb(200, 100, 50));
}

TEST(SurfacePresentation, RowsOfAWholeNumberOfKilobytesKeepTheirPixelsThroughEveryView)
{
    // 512 pixels make rows of 2 KB, which are laid out a cache line apart: the wrapped image, a copy, the
    // bitmap file and a presentation must all still see the picture row by row.
    Surface s(512, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 512; ++x)
            s.setPixel(x, y, rgb(x & 0xFF, y * 60, x >> 8));
    const QImage wrapped = s.image();
    EXPECT_GT(wrapped.bytesPerLine(), 512 * 4);
    EXPECT_EQ(wrapped.pixel(511, 2) & 0xFFFFFF, rgb(255, 120, 1));
    EXPECT_EQ(wrapped.pixel(0, 1) & 0xFFFFFF, rgb(0, 60, 0));

    Surface copy(512, 3);
    ASSERT_TRUE(copy.bltFast(0, 0, s, s.rect(), false));
    const std::string file = copy.toBitmap();
    const auto back = Surface::fromBitmap(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    ASSERT_TRUE(back);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 512; ++x)
            ASSERT_EQ(back->pixel(x, y), s.pixel(x, y)) << x << "," << y;
    EXPECT_TRUE(Surface::fromImage(wrapped.copy()).image() == wrapped);

    SurfaceView view;
    view.resize(2, 2);
    view.present(&s, {510, 1, 512, 3});
    EXPECT_EQ(view.grab().toImage().pixel(1, 1) & 0xFFFFFF, rgb(255, 120, 1));
}

TEST(SurfacePresentation, AShownViewPaintsWithinPresentAsAFlipWould)
{
    // The game loop draws a frame and shows it before it goes on; no event-loop turn (and no wake-up of the
    // loop) stands between the two.
    velmora::test::PaintCounter count;
    Surface s(8, 4);
    s.fill(s.rect(), rgb(10, 200, 30));
    SurfaceView view;
    view.resize(8, 4);
    view.show();
    QCoreApplication::processEvents();
    view.installEventFilter(&count);
    view.present(&s, s.rect());
    EXPECT_EQ(count.paints, 1);
    view.hide();
    view.present(&s, s.rect()); // a hidden view paints nothing
    EXPECT_EQ(count.paints, 1);
}
