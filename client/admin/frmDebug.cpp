/*
 * Shows the values in DebugCounters as columns of readings and lists which player slots are in
 * use. The constructor builds the first counter box and a factory for the rest. Form_Load places
 * the other 22 boxes in a row, clears them all and starts the timer from the current tick. Each
 * tick appends every counter's value once for each whole 500 ms passed. Refresh writes True or
 * False for slots 1 to HighIndex.
 */
#include "client/admin/frmDebug.h"

#include "client/net/modClientTCP.h"
#include "client/records/PlayerRecords.h"
#include "platform/sys/Clock.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

// Zero-initialised; the readings shown are taken from here.
std::array<std::int32_t, DebugCounterCount> DebugCounters{};
VELMORA_STATE_RESET(frmDebug, DebugCounters);

namespace {

namespace build = platform::build;

constexpr int kBoxWidthTw = 420;
constexpr int kBoxGapTw = 5;
constexpr int kMarginTw = 120;
// Twenty-three boxes of 420 twips with 22 gaps of 5 make 9,770 twips; the window adds a 120-twip
// margin on each side.
constexpr int kRowWidthTw = DebugCounterCount * kBoxWidthTw + (DebugCounterCount - 1) * kBoxGapTw;

// A counter's column of readings: read-only, the latest readings only, one per line.
platform::MultiLineTextBox* dressedAsCounter(platform::MultiLineTextBox* box)
{
    box->setLocked(true);
    // Older lines are dropped once 1,000 are held, so a box keeps only the latest readings.
    box->setMaximumBlockCount(DebugBoxLineCap);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

} // namespace

frmDebug::frmDebug()
{
    build::window(this, "frmDebug", QStringLiteral("Velmora (Debug)"), kRowWidthTw + 2 * kMarginTw, 5880,
                  platform::designFont("Arial", 11));

    auto* first = dressedAsCounter(
        build::textArea(this, "txtDebug_0", {kMarginTw, kMarginTw, kBoxWidthTw, 3480}, {.verticalScrollBar = false}));
    // The other counters' boxes are loaded beside it when the window loads.
    txtDebug.setFactory([](QWidget* parent) { return dressedAsCounter(new platform::MultiLineTextBox(parent)); });
    txtDebug.add(0, first);

    txtDebug2 = build::textArea(this, "txtDebug2", {kMarginTw, 3720, 2400, 2040});
    txtDebug2->setLocked(true);
    cmdRefresh = build::button(this, "cmdRefresh", QStringLiteral("Refresh"), {2640, 3720, 1200, 405});
    // Ticks every 500 ms; Form_Load turns it on only after lastReading_ is set.
    tmrDebug = new platform::Timer(this, DebugReadingMs, false);
    tmrDebug->setObjectName(QStringLiteral("tmrDebug"));

    cmdRefresh->onClick = [this] { cmdRefresh_Click(); };
    tmrDebug->onTick = [this] { tmrDebug_Timer(); };
}

void frmDebug::Form_Load()
{
    // Off while boxes are added, so no tick reaches a box that is not loaded yet.
    tmrDebug->setEnabled(false);
    for (int c = 0; c < DebugCounterCount; ++c) {
        if (c > 0) {
            platform::MultiLineTextBox* before = txtDebug.find(c - 1);
            platform::MultiLineTextBox* box = txtDebug.load(c);
            const QRect place = platform::geometryTw(before);
            // Example: box 1 starts at 120 + 420 + 5 = 545 twips, at the same top as box 0.
            platform::moveTw(box, place.x() + place.width() + kBoxGapTw, place.y());
            box->setObjectName(QStringLiteral("txtDebug_%1").arg(c));
            box->setToolTipText(QString::number(c));
            box->show();
        }
        txtDebug.find(c)->setText(QString());
    }
    lastReading_ = platform::GetTickCount();
    tmrDebug->setEnabled(true);
}

void frmDebug::tmrDebug_Timer()
{
    const std::int64_t now = platform::GetTickCount();
    // After a long stall only the readings the boxes can keep are added.
    constexpr std::int64_t kKeptSpan = std::int64_t(DebugReadingMs) * DebugBoxLineCap;
    // Example: a 600,000 ms stall is cut to 500,000, giving 1,000 readings, exactly what a box
    // keeps.
    if (now - lastReading_ > kKeptSpan)
        lastReading_ = now - kKeptSpan;
    // Example: 1,200 ms since the last reading adds two readings, and the 200 ms left over carry
    // to the next tick.
    while (now - lastReading_ >= DebugReadingMs) {
        lastReading_ += DebugReadingMs;
        for (int c = 0; c < DebugCounterCount; ++c)
            txtDebug.find(c)->appendPlainText(QString::number(DebugCounters[std::size_t(c)]));
    }
}

void frmDebug::cmdRefresh_Click()
{
    QStringList lines;
    for (std::int32_t i = 1; i <= HighIndex; ++i)
        lines << (IsPlayerSlotInUse(i) ? QStringLiteral("True") : QStringLiteral("False"));
    // Lines are joined by CRLF with a trailing CRLF; with HighIndex below 1 the box is emptied.
    txtDebug2->setText(lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace velmora
