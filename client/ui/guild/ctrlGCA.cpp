#include "client/ui/guild/ctrlGCA.h"

#include "client/records/ContentRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/guild/GuildControls.h"
#include "client/ui/guild/modGuild.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int kBarWidthTw = 4095;

platform::ClickLabel* rowLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h,
                               const QColor& colour, bool bold)
{
    platform::ClickLabel* l = guildLabel(parent, name, caption, x, y, w, h);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

} // namespace

ctrlGCA::ctrlGCA(QWidget* parent) : PictureBox(parent)
{
    setObjectName(QStringLiteral("ctrlArea"));
    setFont(platform::designFont("Arial", 12));
    setBackColor(QColor(32, 32, 32));
    setPicture(LoadWindowPicture("ctrlGCA"));
    platform::placeTw(this, 0, 0, 5535, 1905);
    lblAreaName = rowLabel(this, "lblAreaName", QString(), 120, 60, 5415, 375, QColor(0, 192, 0), true);
    rowLabel(this, "Label1", QStringLiteral("Current owners:"), 120, 420, 1440, 255, QColor(170, 202, 180), false);
    lblOwnerName = rowLabel(this, "lblOwnerName", QStringLiteral("*unclaimed*"), 1560, 390, 3855, 375,
                            QColor(117, 163, 238), true);
    rowLabel(this, "Label2", QStringLiteral("Ownership:"), 120, 760, 1200, 255, QColor(170, 202, 180), false);
    picTakenBorder = new platform::PictureBox(this);
    picTakenBorder->setObjectName(QStringLiteral("picTakenBorder"));
    picTakenBorder->setBackColor(QColor(128, 128, 128));
    platform::placeTw(picTakenBorder, 1320, 720, kBarWidthTw, 375);
    picTakenBar = new platform::PictureBox(picTakenBorder);
    picTakenBar->setObjectName(QStringLiteral("picTakenBar"));
    platform::placeTw(picTakenBar, 0, 0, 0, 375);
    picTakenBar->setBackColor(platform::qbColor(TakenColor));
    picTakenBar->hide();
    lblTakenPercent = rowLabel(picTakenBorder, "lblTakenPercent", QStringLiteral("0%"), (kBarWidthTw - 615) / 2, 60,
                               615, 255, Qt::black, false);
    lblTakenPercent->setAlignment(Qt::AlignCenter);
    lblTakenPercent->setAutoFillBackground(true);
    QPalette white = lblTakenPercent->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblTakenPercent->setPalette(white);
    lblStatus = rowLabel(this, "lblStatus", QString(), 120, 1120, 5295, 300, QColor(192, 0, 0), true);
    rowLabel(this, "Label3", QStringLiteral("Current:"), 120, 1380, 720, 225, QColor(185, 130, 100), false);
    lblCurrentTime = rowLabel(this, "lblCurrentTime", QStringLiteral("n/a"), 840, 1380, 4575, 225,
                              QColor(194, 172, 148), false);
    rowLabel(this, "Label4", QStringLiteral("Record:"), 120, 1580, 720, 225, QColor(185, 130, 100), false);
    lblRecord = rowLabel(this, "lblRecord", QStringLiteral("n/a"), 840, 1580, 4575, 225, QColor(194, 172, 148), false);
    tmrRecord = new platform::Timer(this, 1000, false);
    tmrRecord->onTick = [this] { tmrRecord_Timer(); };
}

void ctrlGCA::SetAreaName(const std::string& name)
{
    AreaName = trimBlanks(name);
    lblAreaName->setText(platform::toUnicode(AreaName));
}

void ctrlGCA::SetAreaIndex(std::int32_t area_index)
{
    AreaIndex = area_index;
}

std::string ctrlGCA::FormatHeldTime() const
{
    return HeldSeconds == 0 ? std::string("n/a") : CaptureTimeText(HeldSeconds, OwnerName);
}

std::string ctrlGCA::FormatRecordTime() const
{
    return CaptureTimeText(RecordSeconds, RecordName);
}

void ctrlGCA::SetOwnerName(const std::string& name, std::int32_t time)
{
    OwnerName = trimBlanks(name);
    lblOwnerName->setText(platform::toUnicode(OwnerName));
    HeldSeconds = time;
    if (ownerHeld()) {
        lblCurrentTime->setText(platform::toUnicode(FormatHeldTime()));
        tmrRecord->setEnabled(true);
    } else {
        lblCurrentTime->setText(QStringLiteral("n/a"));
    }
}

void ctrlGCA::SetRecordInfo(const std::string& name, std::int32_t time, std::uint8_t Increase_Time)
{
    RecordName = trimBlanks(name);
    RecordSeconds = time;
    if (!RecordName.empty()) {
        lblRecord->setText(platform::toUnicode(FormatRecordTime()));
        tmrRecord->setEnabled(true);
    } else {
        lblRecord->setText(QStringLiteral("n/a"));
    }
    RecordRising = Increase_Time == 1;
}

void ctrlGCA::SetStatus(const std::string& newstatus)
{
    Status = newstatus;
    lblStatus->setText(platform::toUnicode(Status));
}

void ctrlGCA::SetTakenPercent(std::uint8_t percent)
{
    TakenPercent = percent;
    lblTakenPercent->setText(QString::number(percent) + QLatin1Char('%'));
    // The bar stays inside its frame, also for a share above 100.
    const int width = std::min<int>(percent, 100) * picTakenBorder->width() / 100;
    picTakenBar->resize(width, picTakenBorder->height());
    picTakenBar->setVisible(percent != 0);
}

void ctrlGCA::SetTakenColor(int color)
{
    TakenColor = color;
    picTakenBar->setBackColor(platform::qbColor(color));
}

void ctrlGCA::tmrRecord_Timer()
{
    const bool known = CaptureAreas.contains(AreaIndex);
    if (RecordRising && RecordSeconds < INT32_MAX) {
        ++RecordSeconds;
        if (known)
            CaptureAreas[AreaIndex].RecordTime = RecordSeconds;
        lblRecord->setText(platform::toUnicode(FormatRecordTime()));
    }
    if (ownerHeld()) {
        if (HeldSeconds < INT32_MAX)
            ++HeldSeconds;
        if (known)
            CaptureAreas[AreaIndex].HeldTime = HeldSeconds;
        lblCurrentTime->setText(platform::toUnicode(FormatHeldTime()));
    } else {
        lblCurrentTime->setText(QStringLiteral("n/a"));
    }
}

} // namespace velmora
