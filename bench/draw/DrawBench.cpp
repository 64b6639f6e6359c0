// How the drawing stand-in composes a full map view (7 tile layers over 16 x 12 tiles, 20 characters,
// their names) into a 512 x 384 back buffer. The same copies are timed four ways: our surfaces, QPainter
// on QImage (the colour key turned into alpha once, beforehand), SDL's software blitter on SDL surfaces of
// the same pixel format (colour key set on the sheets), and one plain memcpy of as many bytes. Each is run
// for the keyed copies alone (the per-pixel compare and select) and for every copy of the scene.
// Prints the median of each and their ratios. Needs the art of a build: run it from build/<preset>/bench.
#include "bench/MedianReporter.h"
#include "bench/ReferenceBlitters.h"
#include "client/render/modText.h"
#include "platform/draw/PixelRows.h"
#include "tests/client/render/ComposedScene.h"

#include <QImage>
#include <QPainter>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace velmora;
using bench::keyedImage;
using bench::SdlSurface;
using bench::sdlView;
using platform::draw::Surface;

namespace {

struct Fixture {
    test::SceneSheets sheets;
    test::Scene scene;
    std::vector<test::SceneCopy> keyedCopies;
    // QPainter's sources: the sheet as it is (copies without key) and with black turned transparent.
    std::map<const Surface*, QImage> opaque, keyed;
    // SDL's sources: the same pixels, without and with the colour key.
    std::map<const Surface*, SdlSurface> sdlOpaque, sdlKeyed;
};

Fixture* fixture = nullptr;

const std::vector<test::SceneCopy>& copiesOf(const benchmark::State& state)
{
    return state.range(0) ? fixture->keyedCopies : fixture->scene.copies;
}

std::size_t bytesOf(const std::vector<test::SceneCopy>& copies)
{
    std::size_t bytes = 0;
    for (const auto& c : copies)
        bytes += std::size_t(c.source.width()) * c.source.height() * sizeof(platform::draw::Rgb);
    return bytes;
}

void SurfaceScene(benchmark::State& state)
{
    Surface back(512, 384);
    for (auto _ : state) {
        test::composeScene(back, fixture->scene);
        benchmark::DoNotOptimize(back.scanLine(0));
    }
}

void SurfaceCopies(benchmark::State& state)
{
    const auto& copies = copiesOf(state);
    Surface back(512, 384);
    for (auto _ : state) {
        for (const auto& c : copies)
            back.bltFast(c.x, c.y, *c.sheet, c.source, c.colourKey);
        benchmark::DoNotOptimize(back.scanLine(0));
    }
}

// The same rectangles copied without the key: one memmove per row.
void SurfaceUnkeyed(benchmark::State& state)
{
    const auto& copies = copiesOf(state);
    Surface back(512, 384);
    for (auto _ : state) {
        for (const auto& c : copies)
            back.bltFast(c.x, c.y, *c.sheet, c.source, false);
        benchmark::DoNotOptimize(back.scanLine(0));
    }
}

// The keyed copies through the portable row loop (what a processor without AVX2 runs).
void PortableKeyed(benchmark::State& state)
{
    Surface back(512, 384);
    for (auto _ : state) {
        for (const auto& c : fixture->keyedCopies)
            platform::draw::copyRowsKeyedPortable(back.scanLine(c.y) + c.x, back.width(),
                                                  c.sheet->scanLine(c.source.top) + c.source.left, c.sheet->width(),
                                                  c.source.width(), c.source.height());
        benchmark::DoNotOptimize(back.scanLine(0));
    }
}

void QPainterCopies(benchmark::State& state)
{
    const auto& copies = copiesOf(state);
    QImage back(512, 384, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&back);
        for (const auto& c : copies) {
            const QImage& from = c.colourKey ? fixture->keyed[c.sheet] : fixture->opaque[c.sheet];
            painter.drawImage(QPoint(c.x, c.y), from,
                              QRect(c.source.left, c.source.top, c.source.width(), c.source.height()));
        }
        painter.end();
        benchmark::DoNotOptimize(back.constBits());
    }
}

void SdlCopies(benchmark::State& state)
{
    const auto& copies = copiesOf(state);
    Surface backPixels(512, 384);
    SdlSurface back = sdlView(backPixels, false);
    for (auto _ : state) {
        for (const auto& c : copies) {
            SDL_Surface* from = (c.colourKey ? fixture->sdlKeyed : fixture->sdlOpaque)[c.sheet].get();
            SDL_Rect source{c.source.left, c.source.top, c.source.width(), c.source.height()};
            SDL_Rect to{c.x, c.y, 0, 0};
            SDL_BlitSurface(from, &source, back.get(), &to);
        }
        benchmark::DoNotOptimize(backPixels.scanLine(0));
    }
}

void PlainCopy(benchmark::State& state)
{
    const std::size_t bytes = bytesOf(copiesOf(state));
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

} // namespace

int main(int argc, char** argv)
{
    auto sheets = test::loadSceneSheets(test::builtProgramFolder());
    if (!sheets) {
        std::fprintf(stderr, "bench_draw: no graphics packs in %s (build the art first)\n",
                     test::builtProgramFolder().c_str());
        return 1;
    }
    Fixture f{std::move(*sheets), {}, {}, {}, {}, {}, {}};
    f.scene = test::buildScene(f.sheets);
    for (const auto& c : f.scene.copies)
        if (c.colourKey)
            f.keyedCopies.push_back(c);
    for (const Surface* sheet : {&f.sheets.tiles, &f.sheets.sprites}) {
        f.opaque[sheet] = sheet->image().copy();
        f.keyed[sheet] = keyedImage(*sheet);
        f.sdlOpaque.emplace(sheet, sdlView(*sheet, false));
        f.sdlKeyed.emplace(sheet, sdlView(*sheet, true));
        if (!f.sdlOpaque.at(sheet) || !f.sdlKeyed.at(sheet)) {
            std::fprintf(stderr, "bench_draw: SDL surface: %s\n", SDL_GetError());
            return 1;
        }
    }
    fixture = &f;
    SelectGameFont(0);

    // Argument 1: the keyed copies alone; 0: every copy of the scene.
    for (auto [name, function] :
         {std::pair{"Surface", &SurfaceCopies}, std::pair{"QPainter", &QPainterCopies}, std::pair{"SDL", &SdlCopies},
          std::pair{"memcpy", &PlainCopy}, std::pair{"SurfaceUnkeyed", &SurfaceUnkeyed}})
        benchmark::RegisterBenchmark(name, function)
            ->ArgName("keyed")
            ->Arg(1)
            ->Arg(0)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SurfacePortable/keyed:1", &PortableKeyed)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SurfaceScene", &SurfaceScene)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);

    auto m = bench::runAndCollectMedians(argc, argv);
    std::printf("\nper scene: %zu copies, %zu bytes; keyed: %zu copies, %zu bytes; keyed rows: %s\n",
                f.scene.copies.size(), bytesOf(f.scene.copies), f.keyedCopies.size(), bytesOf(f.keyedCopies),
                platform::draw::keyedCopyVariant());
    bench::printMedians(m);
    auto ratio = [&](const std::string& a, const std::string& b) { bench::printRatio(m, a, b); };
    for (const std::string work : {"/keyed:1", "/keyed:0"}) {
        ratio("QPainter" + work, "Surface" + work);
        ratio("SDL" + work, "Surface" + work);
        ratio("Surface" + work, "memcpy" + work);
        ratio("Surface" + work, "SurfaceUnkeyed" + work);
    }
    ratio("SurfacePortable/keyed:1", "Surface/keyed:1");
    ratio("SurfaceScene", "Surface/keyed:0");
    return 0;
}
