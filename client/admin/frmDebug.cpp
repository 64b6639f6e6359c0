#include "client/admin/frmDebug.h"

#include "client/net/modClientTCP.h"
#include "client/records/PlayerRecords.h"
#include "platform/sys/Clock.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

std::array<std::int32_t, DebugCounterCount> DebugCounters{};
VELMORA_STATE_RESET(frmDebug, DebugCounters);

namespace {

using platform::placeTw;

constexpr int kBoxWidthTw = 420;
constexpr int kBoxGapTw = 5;
constexpr int kMarginTw = 120;
constexpr int kRowWidthTw = DebugCounterCount * kBoxWidthTw + (DebugCounterCount - 1) * kBoxGapTw;

platform::MultiLineTextBox* counterBox(QWidget* parent)
{
    auto* box = new platform::MultiLineTextBox(parent);
    box->setLocked(true);
    box->setMaximumBlockCount(DebugBoxLineCap);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

} // namespace

frmDebug::frmDebug()
{
    setObjectName(QStringLiteral("frmDebug"));
    setCaption(QStringLiteral("Velmora (Debug)"));
    setFont(platform::designFont("Arial", 11));
    setFixedSize(platform::tw(kRowWidthTw + 2 * kMarginTw), platform::tw(5880));

    auto* first = counterBox(this);
    first->setObjectName(QStringLiteral("txtDebug_0"));
    placeTw(first, kMarginTw, kMarginTw, kBoxWidthTw, 3480);
    txtDebug.setFactory([](QWidget* parent) { return counterBox(parent); });
    txtDebug.add(0, first);

    txtDebug2 = new platform::MultiLineTextBox(this);
    txtDebug2->setObjectName(QStringLiteral("txtDebug2"));
    txtDebug2->setLocked(true);
    txtDebug2->setScrollBars(platform::ScrollVertical);
    placeTw(txtDebug2, kMarginTw, 3720, 2400, 2040);
    cmdRefresh = new platform::CommandButton(QStringLiteral("Refresh"), this);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    placeTw(cmdRefresh, 2640, 3720, 1200, 405);
    tmrDebug = new platform::Timer(this, DebugReadingMs, false);
    tmrDebug->setObjectName(QStringLiteral("tmrDebug"));

    cmdRefresh->onClick = [this] { cmdRefresh_Click(); };
    tmrDebug->onTick = [this] { tmrDebug_Timer(); };
}

void frmDebug::Form_Load()
{
    tmrDebug->setEnabled(false);
    for (int c = 0; c < DebugCounterCount; ++c) {
        if (c > 0) {
            platform::MultiLineTextBox* before = txtDebug.find(c - 1);
            platform::MultiLineTextBox* box = txtDebug.load(c);
            const QRect place = platform::geometryTw(before);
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
    if (now - lastReading_ > kKeptSpan)
        lastReading_ = now - kKeptSpan;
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
    txtDebug2->setText(lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

} // namespace velmora
