// The market window rebuilds its grid from all 32,768 listings the server may send (every listing index a 16-bit
// row number can hold). Read ReloadItemList as a ratio to FillTableWidget, which writes the same 4 x 32,768 cell
// texts into a plain QTableWidget of that size: a small multiple means the rebuild spends its time in the grid,
// not in filtering, formatting or finding free rows.
#include "client/records/ContentRecords.h"
#include "client/records/MarketRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/social/frmMarket.h"

#include <QApplication>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

using namespace velmora;

namespace {

constexpr int kListings = MarketListingCap + 1;

void setUpMarket()
{
    CreatePlayerTable(1, PlayerTableCap);
    MyIndex = 1;
    AssignPlayerName(1, "Mira");
    Items[3].Name = "Long Sword";
    Items[3].Type = 1;
    Items[3].Data1 = 40;
    for (int i = 0; i < kListings; ++i)
        StoreMarketListing(i, {"id" + std::to_string(i), "12/01", 3, 1, i % 41, 1000 + i, i % 2 ? "Orin" : "Tess"});
}

void ReloadItemList(benchmark::State& state)
{
    auto& market = platform::forms::get<frmMarket>();
    for (auto _ : state)
        market.ReloadItemList();
    state.SetItemsProcessed(state.iterations() * kListings);
}
BENCHMARK(ReloadItemList)->Unit(benchmark::kMillisecond);

void FillTableWidget(benchmark::State& state)
{
    QTableWidget table(kListings + 1, 4);
    for (auto _ : state) {
        table.clearContents();
        for (int i = 0; i < kListings; ++i) {
            const MarketListing& l = MarketListings[i];
            table.setItem(i + 1, 0, new QTableWidgetItem(QString::fromStdString(l.Date)));
            table.setItem(i + 1, 1, new QTableWidgetItem(QString::fromStdString(Items[l.Item].Name.trimmed())));
            table.setItem(i + 1, 2, new QTableWidgetItem(QString::number(l.Price)));
            table.setItem(i + 1, 3, new QTableWidgetItem(QString::fromStdString(l.Seller)));
        }
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * kListings);
}
BENCHMARK(FillTableWidget)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    setUpMarket();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::forms::destroyAll();
    return 0;
}
