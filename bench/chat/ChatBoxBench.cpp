// Lines added to a chat box the way the game window writes them (caret at the end, a colour, a line break and
// the text), each written into the document as the event loop writes waiting text, and the box repainted by a
// turn of the event loop, before the next: the worst case of the shown tab, which writes at most every
// RichTextBox::kWriteIntervalMs and so often takes several lines at once.
//
// - ChatLines/0: into an empty box: the box is emptied (untimed) before every batch of lines.
// - ChatLines/1: into a full box: the box holds its limit of 1,000 lines from the start and keeps it, so every
//   line added makes the oldest go.
// The summary prints lines per second of each and the time per line of the full box over that of the empty
// one: the cost of a line must not grow with the lines kept (goal: 1.5 or less).
#include "bench/MedianReporter.h"
#include "platform/ui/RichTextBox.h"

#include <QApplication>
#include <QColor>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

using namespace velmora;

namespace {

constexpr int kLimit = 1000;
constexpr int kBatch = 200; // lines per timed batch; the empty box stays far below its limit

const QStringList& lines()
{
    static const QStringList texts = [] {
        QStringList all;
        for (int i = 0; i < 64; ++i)
            all << QStringLiteral("Player%1: line %2 of a busy map's chat, now and then long enough to wrap %3")
                       .arg(i % 20)
                       .arg(i)
                       .arg(QString(i % 7 == 0 ? 60 : 4, QLatin1Char('x')));
        return all;
    }();
    return texts;
}

const QColor kColours[] = {QColor(255, 255, 255), QColor(226, 154, 65), QColor(100, 165, 253), QColor(96, 189, 119)};

// The chat tab as the game window builds it.
void prepare(platform::RichTextBox& box)
{
    box.setGeometry(0, 0, 641, 121);
    box.setStyleSheet(QStringLiteral("QTextEdit { background: black; }"));
    box.setMaxParagraphs(kLimit);
    box.show();
}

void addLine(platform::RichTextBox& box, int n)
{
    box.selectEnd();
    box.setSelColor(kColours[n % 4]);
    box.insertText(QStringLiteral("\r\n") + lines()[n % lines().size()]);
    box.selectEnd();
    box.writeWaiting(); // the event loop waits kWriteIntervalMs between two writes; this is the worst case
    QCoreApplication::processEvents();
}

void ChatLines(benchmark::State& state)
{
    const bool full = state.range(0) != 0;
    platform::RichTextBox box;
    prepare(box);
    int n = 0;
    if (full) {
        for (int i = 0; i < kLimit; ++i)
            addLine(box, n++);
    }
    for (auto _ : state) {
        if (!full) {
            state.PauseTiming();
            box.clearText();
            state.ResumeTiming();
        }
        for (int i = 0; i < kBatch; ++i)
            addLine(box, n++);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    if (full && box.document()->blockCount() != kLimit)
        state.SkipWithError("the full box does not hold its limit");
}

} // namespace

BENCHMARK(ChatLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    auto medians = bench::runAndCollectMedians(argc, argv); // microseconds per batch
    bench::printMedians(medians);
    for (const char* name : {"ChatLines/0", "ChatLines/1"}) {
        const auto batch = medians.find(name);
        if (batch != medians.end() && batch->second > 0)
            std::printf("%s: %.0f lines per second\n", name, kBatch / (batch->second * 1e-6));
    }
    const auto empty = medians.find("ChatLines/0");
    const auto full = medians.find("ChatLines/1");
    if (empty != medians.end() && full != medians.end() && empty->second > 0) {
        const double ratio = full->second / empty->second;
        std::printf("ratio full box / empty box per line = %.2f (goal: 1.5 or less) %s\n", ratio,
                    ratio <= 1.5 ? "met" : "MISSED");
    }
    return 0;
}
