// The frame's drawing of a busy map: the seven tile layers with doors, containers, flags and footprints, the
// mailbox mark, a map text, the caption with its guild and capture tags, three status lines and a chat line.
// Side by side with the same copies and texts through QPainter on QImage (the colour key turned into alpha
// once, beforehand; texts in a fixed-width font with the same outline) and with one plain copy of as many
// bytes as the copies move. Prints the median of each and their ratios. Needs the art of a build: run it
// from build/<preset>/bench.
#include "client/core/modFrameText.h"
#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/incoming/LoginReplies.h"
#include "client/net/modClientTCP.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/modDirectX.h"
#include "client/render/modText.h"
#include "client/render/modTileDrawing.h"
#include "tests/client/session/BusyMap.h"
#include "tests/support/BuiltProgram.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace velmora;
using platform::draw::Rect;
using platform::draw::Surface;

namespace {

struct Copy {
    const Surface* sheet;
    Rect source;
    int x, y;
    bool colourKey;
};
struct Text {
    std::string text;
    int x, y;
    QColor colour;
};

struct Fixture {
    std::vector<Copy> copies; // what the frame copies for this map, listed the simple way
    std::vector<Text> texts;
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

// The busy map's copies in the first blink phase, for the QPainter side.
void listCopies(Fixture& f)
{
    auto tile = [&](int n, int x, int y, bool key) { f.copies.push_back({&TileSurface, TileCell(n), x, y, key}); };
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const TileRecord& t = CurrentMap.Tile(x, y);
            const bool open = TileStates(x, y).OpenState != 0;
            tile(t.Ground, 32 * x, 32 * y, false);
            if (t.Mask >= 1 && !(open && (t.Type == TileKindKeyDoor || t.Type == TileKindPasswordDoor)))
                tile(t.Mask, 32 * x, 32 * y, true);
            if (t.Mask2 >= 1 && !(open && (t.Type == TileKindChest || t.Type == TileKindItemHolder)))
                tile(t.Mask2, 32 * x, 32 * y, true);
            const auto& step = CurrentMapExtra.Footprint(x, y);
            if (step.Shown == 1)
                f.copies.push_back({&ResourceSurface(FOOTPRINTS),
                                    {step.Frame * 32, 0, step.Frame * 32 + 32, 32},
                                    32 * x,
                                    32 * y,
                                    true});
            if (t.Type == TileKindFlag && CurrentMapExtra.FlagTaken(x, y) == 0 && (t.Data1 == 0 || t.Data1 == 1))
                f.copies.push_back(
                    {&ResourceSurface(CTFFLAGS), {t.Data1 * 32, 32, t.Data1 * 32 + 32, 64}, 32 * x, 32 * y, true});
        }
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const TileRecord& t = CurrentMap.Tile(x, y);
            if (t.Fringe >= 1)
                tile(t.Fringe, 32 * x, 32 * y, true);
            if (t.Fringe2 > 0)
                tile(t.Fringe2, 32 * x, 32 * y, true);
        }
    for (const Copy& c : f.copies)
        f.copiedBytes += std::size_t(c.source.width()) * c.source.height() * sizeof(platform::draw::Rgb);
}

void listTexts(Fixture& f)
{
    f.texts = {{"!", 428, 75, Qt::yellow},
               {"Well", 8 * 32 + 16 - 16, 7 * 32 + 11, Qt::yellow},
               {ChatInput.substr(ChatInput.size() - 64), 0, 364, Qt::white},
               {"GV", 120, 1, QColor(50, 140, 50)},
               {"GV", 376, 1, QColor(50, 140, 50)},
               {"40%", 244, 12, Qt::red},
               {"Golden Vale", 212, 1, Qt::red},
               {"GV", 492, 1, Qt::green},
               {"Server Shutdown in 30 seconds...", 5, 352, Qt::yellow},
               {"Logging out in 10 seconds...", 5, 337, Qt::red},
               {"FPS: 58", 5, 322, Qt::green}};
}

void FrameDrawing(benchmark::State& state)
{
    for (auto _ : state) {
        DrawFrame();
        benchmark::DoNotOptimize(BackBuffer.scanLine(0));
    }
}

void QPainterSameWork(benchmark::State& state)
{
    QImage back(512, 384, QImage::Format_RGB32);
    QFont font(QStringLiteral("Monospace"));
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    for (auto _ : state) {
        QPainter painter(&back);
        for (const Copy& c : fixture->copies) {
            const QImage& from = c.colourKey ? fixture->keyed[c.sheet] : fixture->opaque[c.sheet];
            painter.drawImage(QPoint(c.x, c.y), from,
                              QRect(c.source.left, c.source.top, c.source.width(), c.source.height()));
        }
        painter.setFont(font);
        for (const Text& t : fixture->texts) {
            const QString text = QString::fromLatin1(t.text.data(), int(t.text.size()));
            painter.setPen(Qt::black);
            for (const QPoint d :
                 {QPoint(1, 1), QPoint(-1, 1), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 0), QPoint(1, 0)})
                painter.drawText(QPoint(t.x, t.y + 12) + d, text);
            painter.setPen(t.colour);
            painter.drawText(QPoint(t.x, t.y + 12), text);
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

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string home = test::builtProgramFolder().string();
    setenv("VELMORA_HOME", home.c_str(), 1); // only read: the packs and the named pictures
    QApplication app(argc, argv);

    CreatePlayerTable(5, PlayerTableCap);
    MyIndex = 1;
    Players[1].Name = "Mira";
    InGame = true;
    ScrlMaps = 0;
    test::buildBusyMap();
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

    Fixture f;
    listCopies(f);
    listTexts(f);
    for (const Surface* sheet : {&TileSurface, &ResourceSurface(FOOTPRINTS), &ResourceSurface(CTFFLAGS)}) {
        f.opaque[sheet] = sheet->image().copy();
        f.keyed[sheet] = keyedImage(*sheet);
    }
    fixture = &f;

    for (auto [name, function] : {std::pair{"FrameDrawing", &FrameDrawing},
                                  std::pair{"QPainterSameWork", &QPainterSameWork}, std::pair{"PlainCopy", &PlainCopy}})
        benchmark::RegisterBenchmark(name, function)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto& m = reporter.medians;
    std::printf("\n%zu copies (%zu bytes) and %zu texts per frame\n", f.copies.size(), f.copiedBytes, f.texts.size());
    for (const auto& [name, time] : m)
        std::printf("median %-18s %10.1f us\n", name.c_str(), time);
    auto ratio = [&](const char* a, const char* b) {
        if (m.count(a) && m.count(b) && m[b] > 0)
            std::printf("ratio %s / %s = %.2f\n", a, b, m[a] / m[b]);
    };
    ratio("FrameDrawing", "QPainterSameWork");
    ratio("FrameDrawing", "PlainCopy");
    ReleaseDirectX();
    return 0;
}
