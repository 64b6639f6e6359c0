// Opening the item editor (its lists refilled: 2,000 item names, 1,000 NPCs, 25 viruses, the classes, guilds and pet
// types, then the record loaded) and listing "All Items" in the index list (2,000 lines), each against building the
// same lines into lists of texts; opening the NPC editor (its no-aggro list of 2,001 entries and five spell lists of
// 501) against building those lines. All must stay under 50 ms.
#include "bench/MedianReporter.h"
#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmItemEditor.h"
#include "client/editors/content/frmNpcEditor.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

using namespace velmora;

namespace {

void setUpContent()
{
    CreatePlayerTable(1, PlayerTableCap);
    MyIndex = 1;
    Players[1].Access = 5;
    for (int n = 1; n <= ItemCount; ++n) {
        Items[n].Name = "Item " + std::to_string(n);
        Items[n].Type = static_cast<std::int16_t>(n % ItemTypeCount);
    }
    for (int n = 1; n <= NpcCount; ++n)
        Npcs[n].Name = "Npc " + std::to_string(n);
    Items[7].Type = 28; // the pet capture panel fills its own lists too
    for (int n = 1; n <= SpellCount; ++n)
        Spells[n].Name = "Spell " + std::to_string(n);
    Npcs[7].StartHP = "50";
    Npcs[7].ExpGiven = "100";
}

// The reference: the editor's lines built as texts, without any control.
void BuildEditorLines(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList items, npcs, numbered;
        for (int n = 1; n <= ItemCount; ++n) {
            items << QString::fromLatin1(Items[n].Name.trimmed().c_str());
            numbered << QString::number(n) + QStringLiteral(": ") + QString::fromLatin1(Items[n].Name.trimmed().c_str());
        }
        for (int n = 1; n <= NpcCount; ++n)
            npcs << QString::number(n) + QStringLiteral(": ") + QString::fromLatin1(Npcs[n].Name.trimmed().c_str());
        benchmark::DoNotOptimize(items.constData());
        benchmark::DoNotOptimize(npcs.constData());
        benchmark::DoNotOptimize(numbered.constData());
    }
}

void OpenItemEditorOnce(benchmark::State& state)
{
    for (auto _ : state) {
        OpenItemEditor(7);
        QCoreApplication::processEvents();
    }
    if (!VisibleItemEditor())
        state.SkipWithError("the editor did not open");
}

void ListAllItems(benchmark::State& state)
{
    for (auto _ : state) {
        ShowItemCategories();
        platform::forms::get<frmIndex>().cmdOk_Click();
        QCoreApplication::processEvents();
    }
    if (platform::forms::get<frmIndex>().lstIndex->ListCount() != ItemCount)
        state.SkipWithError("the list lost lines");
}

// The reference of the NPC editor: its list lines built as texts, without any control.
void BuildNpcEditorLines(benchmark::State& state)
{
    for (auto _ : state) {
        QStringList items{QStringLiteral("<none>")};
        for (int n = 1; n <= ItemCount; ++n)
            items << QString::number(n) + QStringLiteral(": ") + QString::fromLatin1(Items[n].Name.trimmed().c_str());
        for (int k = 0; k < NpcSpellSlots; ++k) {
            QStringList spells{QStringLiteral("n/a")};
            for (int n = 1; n <= SpellCount; ++n)
                spells << QString::number(n) + QStringLiteral(": ") + QString::fromLatin1(Spells[n].Name.trimmed().c_str());
            benchmark::DoNotOptimize(spells.constData());
        }
        benchmark::DoNotOptimize(items.constData());
    }
}

void OpenNpcEditorOnce(benchmark::State& state)
{
    for (auto _ : state) {
        OpenNpcEditor(7);
        QCoreApplication::processEvents();
    }
    if (!VisibleNpcEditor() || VisibleNpcEditor()->cmbNoAggroItem->ListCount() != ItemCount + 1)
        state.SkipWithError("the editor did not open with its lists");
}

} // namespace

BENCHMARK(BuildNpcEditorLines)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(OpenNpcEditorOnce)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BuildEditorLines)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(OpenItemEditorOnce)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ListAllItems)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    setUpContent();
    auto medians = bench::runAndCollectMedians(argc, argv);
    bench::printMedians(medians);
    bench::printRatio(medians, "OpenItemEditorOnce", "BuildEditorLines");
    bench::printRatio(medians, "ListAllItems", "BuildEditorLines");
    bench::printRatio(medians, "OpenNpcEditorOnce", "BuildNpcEditorLines");
    for (const char* name : {"OpenItemEditorOnce", "ListAllItems", "OpenNpcEditorOnce"}) {
        const auto median = medians.find(name);
        if (median != medians.end())
            std::printf("%s: %.1f ms (goal: under 50 ms) %s\n", name, median->second,
                        median->second < 50.0 ? "met" : "MISSED");
    }
    platform::forms::destroyAll();
    return 0;
}
