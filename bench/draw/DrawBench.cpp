// How the drawing stand-in composes a full map view (7 tile layers over 16 x 12 tiles, 20 characters,
// their names) into a 512 x 384 back buffer, side by side with the same copies through QPainter on
// QImage (the colour key turned into alpha once, beforehand) and with one plain copy of as many bytes.
// Prints the median of each and their ratios. Needs the art of a build: run it from build/<preset>/bench.
#include "bench/MedianReporter.h"
#include "client/render/modText.h"
#include "tests/client/render/ComposedScene.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

using namespace velmora;
using platform::draw::Surface;

namespace {

struct Fixture {
    test::SceneSheets sheets;
    test::Scene scene;
    // QPainter's sources: the sheet as it is (copies without key) and with black turned transparent.
    std::map<const Surface*, QImage> opaque, keyed;
    std::size_t copiedBytes = 0;
};

Fixture* fixture = nullptr;

QImage keyedImage(const Surface& sheet)
{
    QImage image = sheet.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0)
                line[x] = 0;
    }
    return image;
}

void SurfaceFullScene(benchmark::State& state)
{
    Surface back(512, 384);
    for (auto _ : state) {
        test::composeScene(back, fixture->scene);
        benchmark::DoNotOptimize(back.scanLine(0));
    }
}

void SurfaceCopiesOnly(benchmark::State& state)
{
    Surface back(512, 384);
    for (auto _ : state) {
        for (const auto& c : fixture->scene.copies)
            back.bltFast(c.x, c.y, *c.sheet, c.source, c.colourKey);
        benchmark::DoNotOptimize(back.scanLine(0));
    }
}

void QPainterCopiesOnly(benchmark::State& state)
{
    QImage back(512, 384, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&back);
        for (const auto& c : fixture->scene.copies) {
            const QImage& from = c.colourKey ? fixture->keyed[c.sheet] : fixture->opaque[c.sheet];
            painter.drawImage(QPoint(c.x, c.y), from,
                              QRect(c.source.left, c.source.top, c.source.width(), c.source.height()));
        }
        painter.end();
        benchmark::DoNotOptimize(back.constBits());
    }
}

void PlainCopy(benchmark::State& state)
{
    std::vector<char> from(fixture->copiedBytes, 1), to(fixture->copiedBytes);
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
    Fixture f{std::move(*sheets), {}, {}, {}, 0};
    f.scene = test::buildScene(f.sheets);
    for (const Surface* sheet : {&f.sheets.tiles, &f.sheets.sprites}) {
        f.opaque[sheet] = sheet->image().copy();
        f.keyed[sheet] = keyedImage(*sheet);
    }
    for (const auto& c : f.scene.copies)
        f.copiedBytes += std::size_t(c.source.width()) * c.source.height() * sizeof(platform::draw::Rgb);
    fixture = &f;
    SelectGameFont(0);

    for (auto [name, function] :
         {std::pair{"SurfaceFullScene", &SurfaceFullScene}, std::pair{"SurfaceCopiesOnly", &SurfaceCopiesOnly},
          std::pair{"QPainterCopiesOnly", &QPainterCopiesOnly}, std::pair{"PlainCopy", &PlainCopy}})
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);

    auto m = bench::runAndCollectMedians(argc, argv);
    std::printf("\n%zu copies, %zu bytes copied per scene\n", f.scene.copies.size(), f.copiedBytes);
    for (const auto& [name, time] : m)
        std::printf("median %-20s %10.1f us\n", name.c_str(), time);
    auto ratio = [&](const char* a, const char* b) {
        if (m.count(a) && m.count(b) && m[b] > 0)
            std::printf("ratio %s / %s = %.2f\n", a, b, m[a] / m[b]);
    };
    ratio("QPainterCopiesOnly", "SurfaceCopiesOnly");
    ratio("SurfaceCopiesOnly", "PlainCopy");
    ratio("SurfaceFullScene", "SurfaceCopiesOnly");
    ratio("SurfaceFullScene", "PlainCopy");
    return 0;
}
