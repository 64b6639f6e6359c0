// Copies of a surface share its pixels until one of them changes: whatever way a surface is written, its
// copies keep what they held; a view of a surface always shows that surface's own pixels; content ids follow
// the pixels. Bitmap files are decoded once per content, and what is handed out can be changed freely.
#include "platform/draw/BitmapFont.h"
#include "platform/draw/DecodedBitmaps.h"
#include "platform/draw/Surface.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace velmora::platform::draw;

namespace {
namespace shared_pixels {

constexpr int kWidth = 40, kHeight = 20;

// Every pixel different, and none black (so keyed copies draw them all).
Surface numbered(int salt)
{
    Surface s(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            s.setPixel(x, y, rgb(x + 1, y + 1, salt));
    return s;
}

std::vector<Rgb> pixelsOf(const Surface& s)
{
    std::vector<Rgb> all;
    for (int y = 0; y < s.height(); ++y)
        all.insert(all.end(), s.scanLine(y), s.scanLine(y) + s.width());
    return all;
}

const Rgb* storageOf(const Surface& s)
{
    return s.scanLine(0);
}

struct Writer {
    const char* name;
    std::function<void(Surface&, const Surface& other)> write;
};

// Every way pixels are written.
const std::vector<Writer>& writers()
{
    static const std::vector<Writer> all = {
        {"setPixel", [](Surface& s, const Surface&) { s.setPixel(3, 2, rgb(250, 0, 0)); }},
        {"a writable row", [](Surface& s, const Surface&) { s.scanLine(4)[7] = rgb(0, 250, 0); }},
        {"copy", [](Surface& s, const Surface& o) { s.bltFast(0, 0, o, {0, 0, 8, 8}, false); }},
        {"keyed copy", [](Surface& s, const Surface& o) { s.bltFast(5, 5, o, {0, 0, 8, 8}, true); }},
        {"copy within itself", [](Surface& s, const Surface&) { s.bltFast(2, 1, s, {0, 0, 10, 10}, false); }},
        {"keyed sideways copy within itself",
         [](Surface& s, const Surface&) { s.bltFast(3, 0, s, {0, 0, 10, 10}, true); }},
        {"stretch", [](Surface& s, const Surface& o) { s.bltStretch(s.rect(), o, {0, 0, 4, 4}, false); }},
        {"stretch within itself", [](Surface& s, const Surface&) { s.bltStretch(s.rect(), s, {0, 0, 6, 6}, true); }},
        {"fill", [](Surface& s, const Surface&) { s.fill({1, 1, 9, 9}, rgb(9, 9, 9)); }},
        {"text",
         [](Surface& s, const Surface&) {
             BitmapFont::get(BitmapFont::Cell::Medium13).drawText(s, 0, 0, "Wh", rgb(255, 255, 255));
         }},
        {"recreate at the same size", [](Surface& s, const Surface&) { s.recreate(kWidth, kHeight); }},
        {"a held frame", [](Surface& s, const Surface& o) {
             s.beginFrame();
             s.bltFast(4, 4, o, {0, 0, 8, 8}, false);
             s.fill({0, 0, 3, 3}, rgb(7, 7, 7));
             s.endFrame();
         }},
    };
    return all;
}

// The same bitmap file with one pixel changed, at the same length: a file replaced on disk.
std::string bitmapBytes(Rgb corner)
{
    Surface s(5, 3);
    s.fill(s.rect(), rgb(20, 40, 60));
    s.setPixel(0, 0, corner);
    return s.toBitmap();
}

DecodedBitmap* decode(const std::string& bytes)
{
    return decodeBitmapOnce(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace shared_pixels
} // namespace

using namespace shared_pixels;

TEST(SharedPixels, EveryWriterLeavesTheOtherCopiesAsTheyWere)
{
    const Surface other = numbered(200);
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        {
            // The source written: its copies (one made by construction, one by assignment, one of the copy) stay.
            Surface source = numbered(1);
            const Surface constructed = source;
            Surface assigned(3, 3);
            assigned = source;
            const Surface copyOfCopy = constructed;
            const std::vector<Rgb> before = pixelsOf(source);
            const std::uint64_t id = source.contentId();
            w.write(source, other);
            ASSERT_NE(pixelsOf(source), before) << "the writer must change something";
            EXPECT_NE(source.contentId(), id);
            for (const Surface* copy : {&constructed, static_cast<const Surface*>(&assigned), &copyOfCopy}) {
                EXPECT_EQ(pixelsOf(*copy), before);
                EXPECT_EQ(copy->contentId(), id) << "a copy keeps its source's id until it changes";
            }
        }
        {
            // A copy written: the source and the other copies stay.
            const Surface source = numbered(2);
            Surface copy = source;
            const Surface sibling = copy;
            const std::vector<Rgb> before = pixelsOf(source);
            w.write(copy, other);
            EXPECT_NE(pixelsOf(copy), before);
            EXPECT_EQ(pixelsOf(source), before);
            EXPECT_EQ(pixelsOf(sibling), before);
            EXPECT_NE(copy.contentId(), source.contentId());
            EXPECT_EQ(sibling.contentId(), source.contentId());
        }
    }
}

TEST(SharedPixels, PicturesReadFromFilesAreSharedLikeAnyOther)
{
    const Surface original = numbered(3);
    const std::string file = original.toBitmap();
    auto read = Surface::fromBitmap(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    ASSERT_TRUE(read);
    EXPECT_TRUE(samePixels(*read, original));
    const Surface copy = *read;
    read->setPixel(0, 0, 0);
    EXPECT_TRUE(samePixels(copy, original));

    const Surface fromImage = Surface::fromImage(original.toImage());
    EXPECT_TRUE(samePixels(fromImage, original));
    Surface copyOfImage = fromImage;
    copyOfImage.fill(copyOfImage.rect(), 0);
    EXPECT_TRUE(samePixels(fromImage, original));
}

TEST(SharedPixels, AViewAlwaysShowsItsSurfacesOwnPixels)
{
    Surface s = numbered(4);
    const Surface sharedBefore = s;
    const QImage view = s.image();
    EXPECT_NE(static_cast<const void*>(view.constBits()), static_cast<const void*>(storageOf(sharedBefore)))
        << "the view must not show pixels another surface holds";

    // Later writes of the surface show in the view; the copy made before does not change.
    s.fill({0, 0, 2, 2}, rgb(1, 1, 1));
    EXPECT_EQ(view.pixel(1, 1) & 0xFFFFFF, rgb(1, 1, 1));
    EXPECT_EQ(sharedBefore.pixel(1, 1), rgb(2, 2, 4));

    // Copies made after the view are copies of the pixels: writing them leaves the view alone, and writing the
    // surface leaves them alone.
    Surface copyAfter = s;
    EXPECT_NE(storageOf(copyAfter), storageOf(s));
    copyAfter.setPixel(5, 5, rgb(3, 3, 3));
    EXPECT_EQ(view.pixel(5, 5) & 0xFFFFFF, rgb(6, 6, 4));
    s.setPixel(6, 6, rgb(4, 4, 4));
    EXPECT_EQ(copyAfter.pixel(6, 6), rgb(7, 7, 4));
    EXPECT_NE(copyAfter.contentId(), s.contentId());

    // A picture of the same size assigned to the surface shows in the view, which stays where it was, however
    // long the assigned picture lives (reading a freed view is what the sanitizer build reports).
    const uchar* bits = view.constBits();
    {
        const Surface other = numbered(5);
        s = other;
    }
    EXPECT_EQ(static_cast<const void*>(storageOf(s)), static_cast<const void*>(bits));
    EXPECT_EQ(view.pixel(9, 9) & 0xFFFFFF, rgb(10, 10, 5));
    s = numbered(6);
    EXPECT_EQ(view.pixel(9, 9) & 0xFFFFFF, rgb(10, 10, 6));
    EXPECT_EQ(static_cast<const void*>(storageOf(s)), static_cast<const void*>(bits));
    s.recreate(kWidth, kHeight);
    EXPECT_EQ(view.pixel(9, 9) & 0xFFFFFF, 0u);
}

TEST(SharedPixels, AMovedSurfaceTakesItsPixelsAlong)
{
    Surface s = numbered(7);
    const Rgb* storage = storageOf(s);
    const std::uint64_t id = s.contentId();
    Surface moved = std::move(s);
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(s.contentId(), 0u);
    EXPECT_EQ(storageOf(moved), storage);
    EXPECT_EQ(moved.contentId(), id);

    // A viewed surface stays unshared wherever it moves: a copy of it is a copy of the pixels.
    const QImage view = moved.image();
    Surface again = std::move(moved);
    const Surface copy = again;
    again.setPixel(0, 0, rgb(9, 8, 7));
    EXPECT_EQ(copy.pixel(0, 0), rgb(1, 1, 7));
}

TEST(DecodedBitmaps, SameBytesDecodeOnceAndChangedBytesAfresh)
{
    clearDecodedBitmaps();
    const std::string file = bitmapBytes(rgb(1, 2, 3));
    DecodedBitmap* first = decode(file);
    ASSERT_TRUE(first);
    const std::uint64_t id = first->surface.contentId();
    Surface handedOut = first->surface;

    // What is handed out may be changed without changing what the store hands out next.
    handedOut.fill(handedOut.rect(), 0);
    DecodedBitmap* again = decode(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->surface.contentId(), id) << "not decoded again";
    EXPECT_EQ(again->surface.pixel(0, 0), rgb(1, 2, 3));
    EXPECT_EQ(again->surface.pixel(4, 2), rgb(20, 40, 60));

    // The same length, other bytes: a file replaced on disk.
    const std::string replaced = bitmapBytes(rgb(9, 9, 9));
    ASSERT_EQ(replaced.size(), file.size());
    DecodedBitmap* other = decode(replaced);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->surface.pixel(0, 0), rgb(9, 9, 9));
    EXPECT_NE(other->surface.contentId(), id);

    // The picture as a QImage has the same pixels, and making it leaves the stored surface shareable.
    const QImage& image = decodedImage(*decode(file));
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, rgb(1, 2, 3));
    const Surface fromStore = decode(file)->surface;
    EXPECT_EQ(storageOf(fromStore), storageOf(decode(file)->surface));

    // Not a bitmap: nothing; and after the store is cleared the bytes decode afresh.
    EXPECT_EQ(decode("BM not a bitmap file at all, but long enough to look at the header of one"), nullptr);
    clearDecodedBitmaps();
    DecodedBitmap* fresh = decode(file);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->surface.contentId(), id);
    EXPECT_EQ(fresh->surface.pixel(0, 0), rgb(1, 2, 3));
}
