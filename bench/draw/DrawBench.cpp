// How the drawing stand-in composes a full map view (7 tile layers over 16 x 12 tiles, 20 characters,
// their names) into a 512 x 384 back buffer. The same copies are timed four ways: our surfaces, QPainter
// on QImage (the colour key turned into alpha once, beforehand), SDL's software blitter on SDL surfaces of
// the same pixel format (colour key and run-length encoding set on the sheets), and our surfaces without the
// key. Each is run for the keyed copies alone (the per-pixel compare and select) and for every copy of the
// scene. Every keyed-row variant the processor runs is timed on the keyed copies and on one 32 x 32 cell.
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

// The keyed copies through one row variant (argument: its index in keyedCopyVariants()).
void KeyedRows(benchmark::State& state)
{
    const auto& variant = platform::draw::keyedCopyVariants()[std::size_t(state.range(0))];
    Surface back(512, 384);
    const std::ptrdiff_t toStride = std::ptrdiff_t(back.bytesPerLine() / sizeof(platform::draw::Rgb));
    for (auto _ : state) {
        for (const auto& c : fixture->keyedCopies)
            variant.copy(back.scanLine(c.y) + c.x, toStride, c.sheet->scanLine(c.source.top) + c.source.left,
                         std::ptrdiff_t(c.sheet->bytesPerLine() / sizeof(platform::draw::Rgb)), c.source.width(),
                         c.source.height());
        benchmark::DoNotOptimize(back.scanLine(0));
    }
}

// One 32 x 32 cell of the sprite sheet through one row variant, again and again (target rows in cache).
void KeyedCell(benchmark::State& state)
{
    const auto& variant = platform::draw::keyedCopyVariants()[std::size_t(state.range(0))];
    Surface back(512, 384);
    const Surface& sheet = fixture->sheets.sprites;
    for (auto _ : state) {
        variant.copy(back.scanLine(100) + 100, std::ptrdiff_t(back.bytesPerLine() / sizeof(platform::draw::Rgb)),
                     sheet.scanLine(0), std::ptrdiff_t(sheet.bytesPerLine() / sizeof(platform::draw::Rgb)), 32, 32);
        benchmark::DoNotOptimize(back.scanLine(100));
        benchmark::ClobberMemory();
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
    SdlSurface back = sdlView(backPixels, bench::SdlKey::None);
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
        f.sdlOpaque.emplace(sheet, sdlView(*sheet, bench::SdlKey::None));
        f.sdlKeyed.emplace(sheet, sdlView(*sheet, bench::SdlKey::KeyRle));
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
          std::pair{"SurfaceUnkeyed", &SurfaceUnkeyed}})
        benchmark::RegisterBenchmark(name, function)
            ->ArgName("keyed")
            ->Arg(1)
            ->Arg(0)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
    const auto variants = platform::draw::keyedCopyVariants();
    for (std::size_t v = 0; v < variants.size(); ++v) {
        benchmark::RegisterBenchmark((std::string("KeyedRows/") + variants[v].name).c_str(), &KeyedRows)
            ->Arg(int(v))
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("KeyedCell/") + variants[v].name).c_str(), &KeyedCell)
            ->Arg(int(v))
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kNanosecond);
    }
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
        ratio("Surface" + work, "SurfaceUnkeyed" + work);
    }
    for (const auto& variant : variants)
        ratio(std::string("KeyedRows/") + variant.name + "/" + std::to_string(&variant - variants.data()),
              "Surface/keyed:1");
    ratio("SurfaceScene", "Surface/keyed:0");
    return 0;
}
