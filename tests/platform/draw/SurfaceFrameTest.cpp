// Held frames: a surface that holds a frame's calls gives exactly the pixels of drawing them at once, and
// leaves its pixels alone only when the same calls on the same sources repeat over unchanged pixels.
#include "platform/draw/BitmapFont.h"
#include "platform/draw/Surface.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace velmora::platform::draw;

namespace {

// A target and its own sheet: one pair draws through held frames, its twin draws at once.
struct Scene {
    // The sheet and target sizes are fixed so that every call in frame() stays inside them and is
    // accepted.
    Surface sheet{8, 4};
    Surface target{12, 10};
    // brief holds a source that a step creates before the frame and destroys during it.
    std::unique_ptr<Surface> brief;
    // The target logs each accepted call here; the held and direct scenes must log the same
    // number.
    std::vector<DrawCall> log;
    Scene()
    {
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                sheet.setPixel(x, y, (x + y) % 3 == 0 ? 0 : rgb(10 * x, 20 * y, 99));
        target.setDrawLog(&log);
    }
};

using Step = std::function<void(Scene&)>;

// The calls of an ordinary frame: a plain and a keyed copy, a fill, a stretch and a text.
Step frame(Rgb fillColour, std::string text)
{
    // The colour and text are captured by copy, so each Step keeps its own.
    return [=](Scene& s) {
        s.target.bltFast(0, 0, s.sheet, {0, 0, 8, 4}, false);
        s.target.bltFast(3, 5, s.sheet, {2, 0, 6, 4}, true);
        s.target.fill({1, 2, 5, 4}, fillColour);
        s.target.bltStretch({6, 4, 12, 10}, s.sheet, {0, 0, 4, 3}, true);
        BitmapFont::get(BitmapFont::Cell::Medium13).drawText(s.target, 2, 1, text, rgb(255, 255, 0));
    };
}

} // namespace

TEST(SurfaceFrame, HeldFramesGiveThePixelsOfDrawingAtOnce)
{
    // Frames are compared with the one just before: "back to the first" repeats the first frame's
    // calls yet must draw, since "another fill colour" came between.
    const Step plain = frame(rgb(1, 2, 3), "ab");
    const struct {
        const char* name;
        Step before; // done at once between frames, on both scenes
        Step calls;
        bool drawn; // false: the held frame is the last one again and the pixels are left alone
    } frames[] = {
        {"first frame", {}, plain, true},
        {"the same frame again", {}, plain, false},
        {"and again", {}, plain, false},
        {"another fill colour", {}, frame(rgb(4, 5, 6), "ab"), true},
        {"back to the first", {}, plain, true},
        {"another text", {}, frame(rgb(1, 2, 3), "ax"), true},
        {"repeated", {}, frame(rgb(1, 2, 3), "ax"), false},
        {"the sheet changed between frames", [](Scene& s) { s.sheet.setPixel(1, 1, rgb(7, 7, 7)); },
         frame(rgb(1, 2, 3), "ax"), true},
        {"the target written between frames where the frame draws",
         [](Scene& s) {
             // Written at once, before beginFrame: the held frame must notice that the pixels no
             // longer hold the last frame's result, and draw again.
             s.target.fill({0, 0, 2, 2}, rgb(200, 0, 0));
         },
         frame(rgb(1, 2, 3), "ax"), true},
        {"a row handed out between frames", [](Scene& s) { s.target.scanLine(9)[11] = rgb(0, 200, 0); },
         frame(rgb(1, 2, 3), "ax"), true},
        {"steady again", {}, frame(rgb(1, 2, 3), "ax"), false},
        {"read in the middle",
         {},
         [&](Scene& s) {
             // Read between the calls of a held frame, the pixel must already show the fill.
             s.target.fill({0, 0, 12, 10}, rgb(9, 9, 9));
             EXPECT_EQ(s.target.pixel(4, 4), rgb(9, 9, 9)) << "a read sees what was drawn before it";
             plain(s);
         },
         true},
        {"a copy within the target",
         {},
         [&](Scene& s) {
             plain(s);
             // Copying the target into itself, keyed, after plain has drawn reads pixels that this
             // same frame wrote.
             s.target.bltFast(4, 0, s.target, {0, 0, 8, 4}, true);
         },
         true},
        {"the sheet changes in the middle",
         {},
         [](Scene& s) {
             s.target.bltFast(0, 0, s.sheet, {0, 0, 4, 4}, false);
             // The first copy must keep the sheet's pixels from before this fill, and the second
             // must show the fill.
             s.sheet.fill({0, 0, 8, 4}, rgb(50, 60, 70));
             s.target.bltFast(4, 0, s.sheet, {0, 0, 4, 4}, false);
         },
         true},
        {"a source that is gone before the frame ends",
         [](Scene& s) {
             s.brief = std::make_unique<Surface>(3, 3);
             s.brief->fill({0, 0, 3, 3}, rgb(1, 100, 1));
         },
         [](Scene& s) {
             s.target.bltFast(1, 1, *s.brief, {0, 0, 3, 3}, false);
             // The brief surface is destroyed before endFrame, yet the result must match drawing
             // from it at once.
             s.brief.reset();
             s.target.bltFast(5, 5, s.sheet, {0, 0, 2, 2}, false);
         },
         true},
        {"a source moved away in the middle",
         {},
         [](Scene& s) {
             s.target.bltFast(0, 6, s.sheet, {0, 0, 8, 4}, false);
             // After the move s.sheet is empty; the keyed copy draws from taken, and the
             // assignment gives the sheet back for later frames.
             Surface taken = std::move(s.sheet);
             s.target.bltFast(0, 0, taken, {0, 0, 8, 4}, true);
             s.sheet = taken;
         },
         true},
    };

    // held draws every frame between beginFrame and endFrame, while direct runs the same calls at
    // once; after each frame both targets must hold the same pixels.
    Scene held, direct;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        for (Scene* s : {&held, &direct})
            if (f.before)
                f.before(*s);
        // The content id must change exactly when endFrame reports drawing; for example, it must
        // not change at all for "the same frame again".
        const std::uint64_t before = held.target.contentId();
        held.target.beginFrame();
        f.calls(held);
        EXPECT_EQ(held.target.endFrame(), f.drawn);
        f.calls(direct);
        EXPECT_EQ(held.target.contentId() != before, f.drawn);
        EXPECT_TRUE(samePixels(held.target, direct.target));
        EXPECT_EQ(held.log.size(), direct.log.size()) << "every accepted call is logged, repeated or not";
    }
}

TEST(SurfaceFrame, ContentIdNamesThePixels)
{
    Surface a(4, 4);
    const std::uint64_t fresh = a.contentId();
    // Two new surfaces of the same size and pixels still get different ids.
    EXPECT_NE(fresh, Surface(4, 4).contentId()) << "each new picture has its own id";
    EXPECT_EQ(Surface().contentId(), 0u);

    const Surface copy = a;
    EXPECT_EQ(copy.contentId(), fresh) << "a copy holds the same pixels";
    EXPECT_EQ(a.pixel(1, 1), 0u);
    (void)a.image();
    EXPECT_EQ(a.contentId(), fresh) << "reading changes nothing";

    const struct {
        const char* name;
        std::function<bool(Surface&)> act;
        bool changes;
    } calls[] = {
        {"fill",
         [](Surface& s) {
             return s.fill({0, 0, 2, 2}, 5);
         },
         true},
        {"refused fill",
         [](Surface& s) {
             // Returns true when refused: {0, 0, 9, 2} reaches x=9 on a 4-wide surface.
             return !s.fill({0, 0, 9, 2}, 5);
         },
         false},
        {"copy",
         [&](Surface& s) {
             return s.bltFast(1, 1, copy, {0, 0, 2, 2}, false);
         },
         true},
        {"refused copy",
         [&](Surface& s) {
             // Refused: a 2x2 copy at (3,3) would reach 5 on a 4x4 surface.
             return !s.bltFast(3, 3, copy, {0, 0, 2, 2}, false);
         },
         false},
        {"setPixel", [](Surface& s) { return s.setPixel(0, 0, 1), true; }, true},
        {"a writable row", [](Surface& s) { return s.scanLine(2) != nullptr; }, true},
    };
    for (const auto& c : calls) {
        const std::uint64_t before = a.contentId();
        EXPECT_TRUE(c.act(a)) << c.name;
        // Each accepted write gives a new id; a refused one keeps the old id.
        EXPECT_EQ(a.contentId() != before, c.changes) << c.name;
    }
}
