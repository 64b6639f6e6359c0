// The admin panel's full load (5,255 rows added one at a time from its timer, events let run after each row,
// behind the loading cover) and the NPC list's grid fill (1,000 rows of eleven cells), each against building the
// same texts into lists. Goals: the panel under 1 s, the grid under 200 ms.
#include "bench/MedianReporter.h"
#include "client/admin/frmAdminPanel.h"
#include "client/admin/frmNPCList.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

using namespace velmora;

namespace {

// Fills the shared records that the panel, the grid and both reference loops read, so it must run
// before any benchmark. Each form benchmark shows a new form, waits until it is full, and then,
// with the clock paused, checks it and unloads it so the next iteration starts from scratch. The
// medians go into ratios and goal lines.
void setUpContent()
{
    // Player 1 is made the local player with access level 5, so the admin forms see an
    // administrator.
    CreatePlayerTable(1, PlayerTableCap);
    MyIndex = 1;
    Players[1].Access = 5;
    for (int n = 1; n <= ItemCount; ++n)
        Items[n].Name = "Item " + std::to_string(n);
    for (int n = 1; n <= NpcCount; ++n) {
        Npcs[n].Name = "Npc " + std::to_string(n);
        Npcs[n].StartHP = std::to_string(n * 10);
        Npcs[n].ExpGiven = std::to_string(n);
        // n % 5 cycles the behaviours 0 to 4, so the grid's behaviour column covers each of them.
        Npcs[n].Behavior = static_cast<std::uint8_t>(n % 5);
    }
}

// The reference: every row of the six lists built as texts, without any control.
void BuildPanelRows(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList rows;
        // Takes the same kinds and ranges the panel walks, so both sides build the same number of
        // rows.
        for (int k = 0; k < AdminListKindCount; ++k)
            for (std::int32_t n = 1; n <= AdminListRange(AdminListKind(k)); ++n)
                rows << AdminListRow(AdminListKind(k), n);
        benchmark::DoNotOptimize(rows.constData());
    }
}

void LoadAdminPanel(benchmark::State& state)
{
    for (auto _ : state) {
        frmAdminPanel& panel = platform::forms::get<frmAdminPanel>();
        panel.show();
        // Waits for posted events instead of spinning, so the panel's timer can add rows until
        // isLoading() turns false.
        while (panel.isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        // The sixth list (index 5) counts as full only at QuestCount rows.
        if (panel.lstIndex[5]->ListCount() != QuestCount)
            state.SkipWithError("the lists are not full");
        platform::unloadForm(&panel);
        // Runs any deferred deletion the unload posted, so the old form is gone before the next
        // get() builds a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// The reference: the grid's cells built as texts.
void BuildGridCells(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList cells;
        for (std::int32_t n = 1; n <= NpcCount; ++n) {
            cells << QString::number(n) << QString::fromLatin1(Npcs[n].Name.trimmed().c_str()) << GetNpcBehaviorText(n)
                  << QString::fromLatin1(Npcs[n].StartHP.c_str()) << QString::fromLatin1(Npcs[n].ExpGiven.c_str())
                  << QString::number(Npcs[n].Str) << QString::number(Npcs[n].Def)
                  << QString::number(Npcs[n].PoisonChance) << GetNpcVisibleText(n)
                  << QString::number(Npcs[n].SpawnTime) << GetNpcSpawnUnitText(n);
        }
        benchmark::DoNotOptimize(cells.constData());
    }
}

void FillNpcGrid(benchmark::State& state)
{
    for (auto _ : state) {
        frmNPCList& list = platform::forms::get<frmNPCList>();
        state.PauseTiming();
        // Npc n is named "Npc n", so row NpcCount only holds "Npc 1000" if the grid reached its
        // last row.
        if (list.fgList->TextMatrix(NpcCount, 1) != QStringLiteral("Npc 1000"))
            state.SkipWithError("the grid is not full");
        platform::unloadForm(&list);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BuildPanelRows)->Unit(benchmark::kMillisecond)->Repetitions(5);
// A single load per repetition, since every load already shows and fills the whole panel.
BENCHMARK(LoadAdminPanel)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BuildGridCells)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(FillNpcGrid)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv)
{
    // The 0 keeps any platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    setUpContent();
    auto medians = bench::runAndCollectMedians(argc, argv);
    bench::printMedians(medians);
    bench::printRatio(medians, "LoadAdminPanel", "BuildPanelRows");
    bench::printRatio(medians, "FillNpcGrid", "BuildGridCells");
    // Prints nothing when a filter left the benchmark out; 'met' needs the median strictly under
    // the goal.
    const auto goal = [&](const char* name, double ms) {
        const auto median = medians.find(name);
        if (median != medians.end())
            std::printf("%s: %.1f ms (goal: under %.0f ms) %s\n", name, median->second, ms,
                        median->second < ms ? "met" : "MISSED");
    };
    goal("LoadAdminPanel", 1000.0);
    goal("FillNpcGrid", 200.0);
    // Forms still alive after the runs are destroyed before the QApplication goes.
    platform::forms::destroyAll();
    return 0;
}
