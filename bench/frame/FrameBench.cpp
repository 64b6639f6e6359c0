// The frame's drawing of two scenes, and the same work through other drawing libraries:
// - busy: a busy map with every tile layer, doors, containers, flags and footprints, the own player, the
//   frame's texts (mailbox mark, map text, caption with guild and capture tags, three status lines, a chat
//   line);
// - crowd: a crowded town over it, with every layer: two dozen players with names, guild names and bars, pets,
//   NPCs with bars and emotes, rising texts, spells on casters and tiles, items, bombs, body markers, the snow
//   overlay and an open container.
// One frame's drawing calls are recorded from the back buffer and replayed: the copies alone through our
// surfaces, through QPainter on QImage, through SDL's software blitter (SDL_BlitSurface on sheets with the
// colour key and run-length encoding, SDL's fast path for keyed sprites, and with the key alone; stretches
// through SDL_BlitScaled with the key alone), and through our surfaces without the key (the baseline: the same rectangles, nothing
// skipped); and the whole frame (copies, fills and texts) through QPainter. Every target has our back
// buffer's row length (512 pixels and one cache line of padding). QPainter gets the colour key as alpha made
// once beforehand, and its texts blitted from the same glyph pictures our text drawing uses, one strip per
// font and colour made beforehand. IdleFrame draws the same frame again and again with nothing in between,
// as an idle view does. Prints the median of each and their ratios. Needs the art of a build: run it from
// build/<preset>/bench.
#include "bench/MedianReporter.h"
#include "bench/ReferenceBlitters.h"
#include "client/core/modFrameText.h"
#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/net/modClientTCP.h"
#include "client/records/LoginRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/render/modText.h"
#include "platform/draw/PixelRows.h"
#include "platform/sys/Clock.h"
#include "tests/client/session/BusyMap.h"
#include "tests/client/session/CrowdedTown.h"
#include "tests/support/BuiltProgram.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace velmora;
using platform::draw::DrawCall;
using platform::draw::Rect;
using platform::draw::Surface;

namespace {

constexpr std::int64_t kNow = 1'000'000; // the manual clock's time: attacks and bars stay as built

struct Scene {
    const char* name;
    std::function<void()> show;   // puts the scene into the records
    std::vector<DrawCall> calls;  // one frame's drawing calls on the back buffer
    std::vector<DrawCall> copies; // the copies and stretches among them
    std::size_t copiedBytes = 0;
};

struct Sources {
    // QPainter's sources (as they are, and with black transparent) and SDL's (without the key, with the key
    // and run-length encoded for copies, with the key alone for stretches, which SDL does not run-length).
    std::map<const Surface*, QImage> opaque, keyed;
    std::map<const Surface*, bench::SdlSurface> sdlOpaque, sdlKeyed, sdlKeyedRle;
    // QPainter's glyph strips, by font height and colour.
    std::map<std::pair<int, platform::draw::Rgb>, QImage> glyphs;
};

std::vector<Scene> scenes;
Sources* sources = nullptr;

void showBusyMap()
{
    CreatePlayerTable(5, PlayerTableCap);
    MyIndex = 1;
    Players[1].Name = "Mira";
    Players[1].Map = test::kCrowdMap;
    test::buildBusyMap();
    SetCharacterDrawingQuestions({});
}

void showCrowd()
{
    test::buildCrowdedTown(static_cast<std::int32_t>(kNow));
}

QRect qRect(const Rect& r)
{
    return QRect(r.left, r.top, r.width(), r.height());
}

const QImage& qSource(const DrawCall& c)
{
    return c.colourKey ? sources->keyed[c.source] : sources->opaque[c.source];
}

void replayCopiesWithQPainter(QPainter& painter, const DrawCall& c)
{
    if (c.kind == DrawCall::Kind::Copy)
        painter.drawImage(QPoint(c.target.left, c.target.top), qSource(c), qRect(c.sourceRect));
    else
        painter.drawImage(qRect(c.target), qSource(c), qRect(c.sourceRect));
}

const Scene& sceneOf(const benchmark::State& state)
{
    return scenes[std::size_t(state.range(0))];
}

// Each pass draws the frame in full: the writable row handed out counts as a change of the back buffer, so
// the next frame is never found to repeat the last one.
void Frame(benchmark::State& state)
{
    sceneOf(state).show();
    for (auto _ : state) {
        DrawFrame();
        benchmark::DoNotOptimize(BackBuffer.scanLine(0));
    }
}

// The same frame again and again with nothing in between, as an idle view draws it.
void IdleFrame(benchmark::State& state)
{
    sceneOf(state).show();
    DrawFrame();
    for (auto _ : state) {
        DrawFrame();
        benchmark::DoNotOptimize(BackBuffer.contentId());
    }
}

void SurfaceCopies(benchmark::State& state, bool colourKey)
{
    const Scene& scene = sceneOf(state);
    Surface back(512, 384);
    for (auto _ : state) {
        for (const DrawCall& c : scene.copies) {
            if (c.kind == DrawCall::Kind::Copy)
                back.bltFast(c.target.left, c.target.top, *c.source, c.sourceRect, colourKey && c.colourKey);
            else
                back.bltStretch(c.target, *c.source, c.sourceRect, colourKey && c.colourKey);
        }
        benchmark::DoNotOptimize(back.scanLine(0));
    }
}

void QPainterCopies(benchmark::State& state)
{
    const Scene& scene = sceneOf(state);
    bench::PaddedImage target(512, 384);
    QImage& back = target.image();
    for (auto _ : state) {
        QPainter painter(&back);
        for (const DrawCall& c : scene.copies)
            replayCopiesWithQPainter(painter, c);
        painter.end();
        benchmark::DoNotOptimize(back.constBits());
    }
}

// SDL's blitter; `rle`: the keyed sheets run-length encoded (SDL's fast path for keyed sprites).
void SdlCopies(benchmark::State& state, bool rle)
{
    const Scene& scene = sceneOf(state);
    Surface backPixels(512, 384);
    bench::SdlSurface back = bench::sdlView(backPixels, bench::SdlKey::None);
    auto& keyedCopies = rle ? sources->sdlKeyedRle : sources->sdlKeyed;
    for (auto _ : state) {
        for (const DrawCall& c : scene.copies) {
            SDL_Rect source{c.sourceRect.left, c.sourceRect.top, c.sourceRect.width(), c.sourceRect.height()};
            SDL_Rect to{c.target.left, c.target.top, c.target.width(), c.target.height()};
            if (c.kind == DrawCall::Kind::Copy)
                SDL_BlitSurface((c.colourKey ? keyedCopies : sources->sdlOpaque)[c.source].get(), &source, back.get(),
                                &to);
            else
                SDL_BlitScaled((c.colourKey ? sources->sdlKeyed : sources->sdlOpaque)[c.source].get(), &source,
                               back.get(), &to);
        }
        benchmark::DoNotOptimize(backPixels.scanLine(0));
    }
}

// Every call of the frame through QPainter: copies, stretches, fills and texts (each outline pass of a text is
// a call of its own, as in the frame), the texts' characters blitted from glyph strips.
void QPainterFrame(benchmark::State& state)
{
    const Scene& scene = sceneOf(state);
    bench::PaddedImage target(512, 384);
    QImage& back = target.image();
    for (auto _ : state) {
        QPainter painter(&back);
        for (const DrawCall& c : scene.calls) {
            switch (c.kind) {
            case DrawCall::Kind::Copy:
            case DrawCall::Kind::Stretch:
                replayCopiesWithQPainter(painter, c);
                break;
            case DrawCall::Kind::Fill:
                painter.fillRect(qRect(c.target), QColor::fromRgb(c.colour));
                break;
            case DrawCall::Kind::Text:
                bench::drawGlyphs(painter, sources->glyphs[{c.target.height(), c.colour}], c.target.left,
                                  c.target.top, c.text);
                break;
            }
        }
        painter.end();
        benchmark::DoNotOptimize(back.constBits());
    }
}

// One frame of the scene, as the back buffer records it.
void record(Scene& scene)
{
    scene.show();
    BackBuffer.setDrawLog(&scene.calls);
    DrawFrame();
    BackBuffer.setDrawLog(nullptr);
    for (const DrawCall& c : scene.calls) {
        if (c.kind != DrawCall::Kind::Copy && c.kind != DrawCall::Kind::Stretch)
            continue;
        scene.copies.push_back(c);
        scene.copiedBytes += std::size_t(c.target.width()) * c.target.height() * sizeof(platform::draw::Rgb);
    }
}

// A text call's font, told by its cell height.
const platform::draw::BitmapFont& fontOf(const DrawCall& c)
{
    using platform::draw::BitmapFont;
    const BitmapFont& medium = BitmapFont::get(BitmapFont::Cell::Medium13);
    return c.target.height() == medium.height() ? medium : BitmapFont::get(BitmapFont::Cell::Large16);
}

bool prepareSources(Sources& s)
{
    using bench::SdlKey;
    for (const Scene& scene : scenes) {
        for (const DrawCall& c : scene.calls)
            if (c.kind == DrawCall::Kind::Text && !s.glyphs.count({c.target.height(), c.colour}))
                s.glyphs[{c.target.height(), c.colour}] = bench::glyphStrip(fontOf(c), c.colour);
        for (const DrawCall& c : scene.copies) {
            if (s.opaque.count(c.source))
                continue;
            s.opaque[c.source] = c.source->image().copy();
            s.keyed[c.source] = bench::keyedImage(*c.source);
            s.sdlOpaque.emplace(c.source, bench::sdlView(*c.source, SdlKey::None));
            s.sdlKeyed.emplace(c.source, bench::sdlView(*c.source, SdlKey::Key));
            s.sdlKeyedRle.emplace(c.source, bench::sdlView(*c.source, SdlKey::KeyRle));
            if (!s.sdlOpaque.at(c.source) || !s.sdlKeyed.at(c.source) || !s.sdlKeyedRle.at(c.source)) {
                std::fprintf(stderr, "bench_frame: SDL surface: %s\n", SDL_GetError());
                return false;
            }
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string home = test::builtProgramFolder().string();
    setenv("VELMORA_HOME", home.c_str(), 1); // only read: the packs and the named pictures
    QApplication app(argc, argv);
    platform::ManualClock clock(kNow);

    InGame = true;
    ScrlMaps = 0;
    showBusyMap();
    SetupDirectDrawAndSound();
    if (TileSurface.isNull()) {
        std::fprintf(stderr, "bench_frame: no graphics packs in %s (build the art first)\n", home.c_str());
        return 1;
    }
    SelectGameFont(0);
    WaitingMailCount = 3;
    ServerShutdownCountdown = 30;
    LogoutCountdown = 10;
    LogoutStepTick = std::numeric_limits<std::int32_t>::max(); // the countdown never steps here
    ShowFPS = 1;
    FramesPerSecond = 58;
    ChatInput = "/p Meet me at the well when the bell rings; bring the rope and the lamp.";

    scenes = {{"busy", showBusyMap, {}, {}, 0}, {"crowd", showCrowd, {}, {}, 0}};
    for (Scene& scene : scenes)
        record(scene);
    Sources s;
    if (!prepareSources(s))
        return 1;
    sources = &s;

    const std::pair<const char*, void (*)(benchmark::State&)> benchmarks[] = {
        {"Frame", Frame},
        {"IdleFrame", IdleFrame},
        {"QPainterFrame", QPainterFrame},
        {"SurfaceCopies", [](benchmark::State& st) { SurfaceCopies(st, true); }},
        {"SurfaceUnkeyed", [](benchmark::State& st) { SurfaceCopies(st, false); }},
        {"QPainterCopies", QPainterCopies},
        {"SdlCopies", [](benchmark::State& st) { SdlCopies(st, true); }},
        {"SdlCopiesUnencoded", [](benchmark::State& st) { SdlCopies(st, false); }},
    };
    for (const auto& [name, function] : benchmarks)
        benchmark::RegisterBenchmark(name, function)
            ->ArgName("scene")
            ->Arg(0)
            ->Arg(1)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);

    auto m = bench::runAndCollectMedians(argc, argv);
    std::printf("\nkeyed rows: %s\n", platform::draw::keyedCopyVariant());
    for (std::size_t k = 0; k < scenes.size(); ++k) {
        const Scene& scene = scenes[k];
        std::size_t texts = 0;
        for (const DrawCall& c : scene.calls)
            texts += c.kind == DrawCall::Kind::Text ? 1 : 0;
        std::printf("scene %zu (%s): %zu calls, %zu copies of %zu bytes, %zu text passes\n", k, scene.name,
                    scene.calls.size(), scene.copies.size(), scene.copiedBytes, texts);
    }
    bench::printMedians(m);
    auto ratio = [&](const std::string& a, const std::string& b) { bench::printRatio(m, a, b); };
    for (const std::string scene : {"/scene:0", "/scene:1"}) {
        ratio("Frame" + scene, "QPainterFrame" + scene);
        ratio("IdleFrame" + scene, "Frame" + scene);
        ratio("SurfaceCopies" + scene, "QPainterCopies" + scene);
        ratio("SurfaceCopies" + scene, "SdlCopies" + scene);
        ratio("SurfaceCopies" + scene, "SdlCopiesUnencoded" + scene);
        ratio("SurfaceCopies" + scene, "SurfaceUnkeyed" + scene);
    }
    ReleaseDirectX();
    return 0;
}
