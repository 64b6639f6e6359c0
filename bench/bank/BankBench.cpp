// One tick of the bank window redraws all 472 cells of its two grids (100 inventory, 372 bank), with the selection
// frame, worn marks and soulbound X where they apply. Read BankTick as a ratio to CopyCells, which copies the same
// 472 item pictures of 32 x 32 pixels row by row into a picture of the same size: a small multiple means the
// tick spends its time copying pixels, not finding them.
#include "client/records/BankRecords.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/frmGFX.h"
#include "client/ui/social/frmItemBank.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>

using namespace velmora;

namespace {

constexpr int kCell = 32;
constexpr int kPictures = 70;

void setUpBank()
{
    CreatePlayerTable(1, PlayerTableCap);
    MyIndex = 1;
    frmGFX.picItems = platform::draw::Surface(7 * kCell, kPictures / 7 * kCell);
    frmGFX.picBlank = platform::draw::Surface(kCell, kCell);
    for (int item = 1; item <= 100; ++item) {
        Items[item].Pic = static_cast<std::int16_t>(item % kPictures);
        Items[item].Type = 1;
        Players[1].Inv[item].Item = static_cast<std::int16_t>(item);
        Players[1].Inv[item].Soulbound = item % 10 == 0 ? 1 : 0;
    }
    Players[1].WeaponSlot = 2;
    BankSlotCount = BankSlotCap;
    BankSlots.recreate(BankSlotCap, BankSlotCap);
    for (int j = 1; j <= BankSlotCap; ++j)
        BankSlots[j].Item = static_cast<std::int16_t>(1 + j % 100);
}

void BankTick(benchmark::State& state)
{
    auto& bank = platform::forms::get<frmItemBank>();
    bank.picInvShow_MouseUp(1, 0, 40, 4);
    for (auto _ : state)
        bank.tmrBank_Timer();
    state.SetItemsProcessed(state.iterations() * (100 + BankSlotCap));
}
BENCHMARK(BankTick);

void CopyCells(benchmark::State& state)
{
    const QImage sheet = frmGFX.picItems.image().convertToFormat(QImage::Format_RGB32);
    QImage bank(12 * kCell, 31 * kCell, QImage::Format_RGB32);
    QImage inv(6 * kCell, 17 * kCell, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int cell = 0; cell < 100 + BankSlotCap; ++cell) {
            const bool inBank = cell >= 100;
            QImage& target = inBank ? bank : inv;
            const int n = inBank ? cell - 100 : cell;
            const int columns = inBank ? 12 : 6;
            const int p = 1 + cell % (kPictures - 1);
            for (int row = 0; row < kCell; ++row)
                std::memcpy(target.scanLine((n / columns) * kCell + row) + (n % columns) * kCell * 4,
                            sheet.constScanLine((p / 7) * kCell + row) + (p % 7) * kCell * 4, kCell * 4);
        }
        benchmark::DoNotOptimize(bank.constBits());
        benchmark::DoNotOptimize(inv.constBits());
    }
    state.SetItemsProcessed(state.iterations() * (100 + BankSlotCap));
}
BENCHMARK(CopyCells);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    setUpBank();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::forms::destroyAll();
    return 0;
}
