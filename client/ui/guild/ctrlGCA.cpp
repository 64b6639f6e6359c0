/*
 * Builds and drives one capture-area row. The constructor lays out the captions, a taken-share bar
 * inside a grey frame and a one-second timer, and each setter stores its value in a field and
 * redraws its label. SetOwnerName and SetRecordInfo switch the timer on when they have something
 * to count; nothing here switches it off. Each tick adds a second to the held time and, when
 * RecordRising is set, to the record as well. Both values are written back to CaptureAreas at
 * whatever AreaIndex holds, so SetAreaIndex decides which record receives the counted values.
 */
#include "client/ui/guild/ctrlGCA.h"

#include "client/records/ContentRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/guild/GuildLooks.h"
#include "client/ui/guild/modGuild.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>

namespace velmora {

namespace {

// Width of the bar's frame in twips. The percent label is centred in it at x = (4095 - 615) / 2 =
// 1740.
constexpr int kBarWidthTw = 4095;

// A row caption in its ink, bold for the names; it only shows text.
platform::build::TextLook rowCaption(const QWidget* row, const QColor& colour, bool bold)
{
    // With bold set, the row's own font is used in bold; otherwise the font stays nullopt and the
    // look keeps its default.
    return guild_look::captionLook({.font = bold ? std::optional<QFont>(guild_look::boldFont(row)) : std::nullopt,
                                    .ink = platform::steady(colour)});
}

} // namespace

ctrlGCA::ctrlGCA(QWidget* parent) : PictureBox(parent)
{
    setObjectName(QStringLiteral("ctrlArea"));
    setFont(platform::designFont("Arial", 12));
    setBackColor(QColor(32, 32, 32));
    setPicture(LoadWindowPicture("ctrlGCA"));
    resize(platform::tw(5535), platform::tw(1905)); // the row's own size until the list places it
    namespace build = platform::build;
    const QColor heading(170, 202, 180), timeHeading(185, 130, 100), time(194, 172, 148);
    lblAreaName = build::clickLabel(this, "lblAreaName", QString(), {120, 60, 5415, 375},
                                    rowCaption(this, QColor(0, 192, 0), true));
    build::clickLabel(this, "Label1", QStringLiteral("Current owners:"), {120, 420, 1440, 255},
                      rowCaption(this, heading, false));
    lblOwnerName = build::clickLabel(this, "lblOwnerName", QStringLiteral("*unclaimed*"), {1560, 390, 3855, 375},
                                     rowCaption(this, QColor(117, 163, 238), true));
    build::clickLabel(this, "Label2", QStringLiteral("Ownership:"), {120, 760, 1200, 255},
                      rowCaption(this, heading, false));
    picTakenBorder =
        build::picture(this, "picTakenBorder", {1320, 720, kBarWidthTw, 375}, {.back = QColor(128, 128, 128)});
    // The bar starts zero wide inside its frame; SetTakenPercent gives it its width and shows it.
    picTakenBar = build::picture(picTakenBorder, "picTakenBar", {0, 0, 0, 375});
    // The bar's colour comes from TakenColor's default of 10 until SetTakenColor replaces it.
    picTakenBar->setBackColor(platform::qbColor(TakenColor));
    picTakenBar->hide();
    // The percentage sits centred on a white ground over the bar.
    platform::build::TextLook percentLook = rowCaption(picTakenBorder, Qt::black, false);
    percentLook.align = Qt::AlignCenter;
    percentLook.ink.back = Qt::white;
    lblTakenPercent = build::clickLabel(picTakenBorder, "lblTakenPercent", QStringLiteral("0%"),
                                        {(kBarWidthTw - 615) / 2, 60, 615, 255}, percentLook);
    lblStatus = build::clickLabel(this, "lblStatus", QString(), {120, 1120, 5295, 300},
                                  rowCaption(this, QColor(192, 0, 0), true));
    build::clickLabel(this, "Label3", QStringLiteral("Current:"), {120, 1380, 720, 225},
                      rowCaption(this, timeHeading, false));
    lblCurrentTime = build::clickLabel(this, "lblCurrentTime", QStringLiteral("n/a"), {840, 1380, 4575, 225},
                                       rowCaption(this, time, false));
    build::clickLabel(this, "Label4", QStringLiteral("Record:"), {120, 1580, 720, 225},
                      rowCaption(this, timeHeading, false));
    lblRecord = build::clickLabel(this, "lblRecord", QStringLiteral("n/a"), {840, 1580, 4575, 225},
                                  rowCaption(this, time, false));
    // The timer ticks every 1000 ms. SetOwnerName and SetRecordInfo enable it; the constructor
    // only wires the tick.
    tmrRecord = new platform::Timer(this, 1000, false);
    tmrRecord->onTick = [this] { tmrRecord_Timer(); };
}

void ctrlGCA::SetAreaName(const std::string& name)
{
    // The name is stored after trimBlanks, and the label shows that trimmed text.
    AreaName = trimBlanks(name);
    lblAreaName->setText(platform::toUnicode(AreaName));
}

void ctrlGCA::SetAreaIndex(std::int32_t area_index)
{
    AreaIndex = area_index;
}

std::string ctrlGCA::FormatHeldTime() const
{
    // Zero seconds reads as n/a instead of a zero duration. CaptureTimeText receives both the
    // seconds and the owner's name.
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
    // Only a real owner (not empty and not *unclaimed*) shows a time and starts the timer. The
    // else branch leaves the timer as it was, so a running record keeps counting.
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
    // An empty record holder means there is no record: the label shows n/a and the timer is not
    // started for it.
    if (!RecordName.empty()) {
        lblRecord->setText(platform::toUnicode(FormatRecordTime()));
        tmrRecord->setEnabled(true);
    } else {
        lblRecord->setText(QStringLiteral("n/a"));
    }
    // Only the byte value 1 makes the record rise each tick; 0 or any other value keeps it fixed.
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
    // Example: 37 % of a 200-pixel frame gives 37 * 200 / 100 = 74 pixels, and integer division
    // drops any fraction. A share of 150 shows "150%" but fills at most the 200 pixels.
    picTakenBar->resize(width, picTakenBorder->height());
    // A zero share hides the bar entirely instead of drawing an empty strip.
    picTakenBar->setVisible(percent != 0);
}

void ctrlGCA::SetTakenColor(int color)
{
    TakenColor = color;
    picTakenBar->setBackColor(platform::qbColor(color));
}

void ctrlGCA::tmrRecord_Timer()
{
    // The lookup is done once per tick. An index without a record still counts on screen but
    // writes nothing back.
    const bool known = CaptureAreas.contains(AreaIndex);
    // The INT32_MAX check keeps the increment from overflowing; at the cap the record stops rising
    // but is still redrawn.
    if (RecordRising && RecordSeconds < INT32_MAX) {
        ++RecordSeconds;
        if (known)
            CaptureAreas[AreaIndex].RecordTime = RecordSeconds;
        lblRecord->setText(platform::toUnicode(FormatRecordTime()));
    }
    // An unclaimed row is reset to n/a on every tick. A held time at its cap is still relabelled
    // each second.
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
