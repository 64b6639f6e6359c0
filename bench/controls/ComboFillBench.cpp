// Filling a combo box with 12,000 lines (six editor lists of 2,001 names), against copying the same lines into
// a QStringList: the fill must stay under 50 ms. A fill line by line (AddItem) is measured beside it.
#include "bench/MedianReporter.h"
#include "platform/ui/ItemList.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

using namespace velmora;

namespace {

constexpr int kLines = 12000;

const QStringList& names()
{
    static const QStringList lines = [] {
        QStringList all;
        all.reserve(kLines);
        for (int i = 0; i < kLines; ++i)
            all << QStringLiteral("Item %1 of the editor's list").arg(i + 1);
        return all;
    }();
    return lines;
}

// The reference: the same lines copied, one by one, into a list of texts.
void QStringListCopy(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList copy;
        for (const QString& line : names())
            copy << line;
        benchmark::DoNotOptimize(copy.constData());
    }
}

void ComboAddItems(benchmark::State& state)
{
    platform::ComboBox combo;
    for (auto _ : state) {
        combo.Clear();
        combo.AddItems(names());
    }
    if (combo.ListCount() != kLines)
        state.SkipWithError("the combo box lost lines");
}

void ComboAddItemEach(benchmark::State& state)
{
    platform::ComboBox combo;
    for (auto _ : state) {
        combo.Clear();
        for (const QString& line : names())
            combo.AddItem(line);
    }
}

} // namespace

BENCHMARK(QStringListCopy)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(ComboAddItems)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(ComboAddItemEach)->Unit(benchmark::kMicrosecond)->Repetitions(5);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    auto medians = bench::runAndCollectMedians(argc, argv);
    bench::printMedians(medians);
    bench::printRatio(medians, "ComboAddItems", "QStringListCopy");
    bench::printRatio(medians, "ComboAddItemEach", "QStringListCopy");
    const auto fill = medians.find("ComboAddItems");
    if (fill != medians.end())
        std::printf("12,000 lines by AddItems: %.1f ms (goal: under 50 ms) %s\n", fill->second / 1000.0,
                    fill->second < 50000.0 ? "met" : "MISSED");
    return 0;
}
