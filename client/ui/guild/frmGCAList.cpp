/*
 * Builds the capture-area list window and fills it from CaptureAreas. LoadAreas creates one
 * ctrlGCA row per named area, maps area numbers to row elements in rowOfArea_, fills each row
 * through UpdateArea and sizes the scroll bar to the rows' total height in twips. Scrolling
 * restacks every row from the scroll value. A separate one-second timer redraws the hold-all
 * countdown from CaptureHoldAll and switches itself off when the hold ends. OpenCaptureAreaList is
 * the way in and does nothing when the list is already shown.
 */
#include "client/ui/guild/frmGCAList.h"

#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/guild/GuildLooks.h"
#include "client/ui/guild/modGuild.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/DateTime.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QPixmap>

namespace velmora {

namespace {

// Row height in twips. Rows stand kRowHeightTw + kRowGapTw = 1907 twips apart.
constexpr int kRowHeightTw = 1905;
constexpr int kRowGapTw = 2;
// The visible height of the list frame in twips; a longer stack of rows enables the scroll bar.
constexpr int kListHeightTw = 7455;

} // namespace

frmGCAList::frmGCAList()
{
    namespace build = platform::build;
    build::window(this, "frmGCAList", QStringLiteral("Velmora (Guild Capture Areas)"), 6255, 8220,
                  platform::designFont("Arial", 12));
    platform::setInk(this, {.fore = QColor(230, 220, 190), .back = QColor(24, 24, 24), .steady = true});
    // When the window picture is missing, the dark ink set just above remains the background.
    if (const QImage art = LoadWindowPicture("frmGCAList"); !art.isNull()) {
        QPalette p = palette();
        p.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(platform::opaqueImage(art))));
        setPalette(p);
    }

    build::clickLabel(this, "Label2", QStringLiteral("Guild Capture Areas"), {120, 60, 6015, 285},
                      guild_look::captionLook({.align = Qt::AlignCenter, .font = guild_look::boldFont(this)}));
    picListBorder =
        build::picture(this, "picListBorder", {120, 360, 5655, kListHeightTw}, {.back = QColor(64, 64, 64)});
    picListBorder->setFocusPolicy(Qt::StrongFocus);
    // Element 0 of ctrlArea comes from the design. LoadAreas reuses it for the first named area
    // and loads the rest at run time.
    auto* first = new ctrlGCA(picListBorder);
    build::place(first, "ctrlArea", {60, 0, 5535, kRowHeightTw});
    ctrlArea.add(0, first);
    scrlList = build::scrollBar(this, "scrlList", {5760, 360, 375, kListHeightTw},
                                {.max = 99, .largeStep = 10, .orientation = Qt::Vertical});
    lblPoint = build::clickLabel(this, "lblPoint", QString(), {240, 7860, 4695, 255},
                                 guild_look::captionLook({.ink = platform::steady(QColor(192, 255, 192))}));
    cmdClose = build::clickLabel(this, "cmdClose", QStringLiteral("Close"), {5040, 7920, 1095, 255},
                                 guild_look::buttonLook(this));
    tmrHoldAll = new platform::Timer(this, 1000, false);

    scrlList->onChange = [this] { scrlList_Change(); };
    scrlList->onScroll = [this] { scrlList_Change(); };
    tmrHoldAll->onTick = [this] { tmrHoldAll_Timer(); };
    cmdClose->onClick = [this] { cmdClose_Click(); };
}

void frmGCAList::Form_Load()
{
    // Row 0 is set back to the design row height, converted to pixels by platform::tw.
    ctrlArea[0].resize(ctrlArea[0].width(), platform::tw(kRowHeightTw));
}

ctrlGCA* frmGCAList::rowOfArea(int area) const
{
    auto it = rowOfArea_.find(area);
    // The lookup takes two steps, area to element and then element to control; a miss at either
    // step gives nullptr.
    return it == rowOfArea_.end() ? nullptr : ctrlArea.find(it->second);
}

void frmGCAList::LoadAreas()
{
    // Every named area gets its own row, in area order one under the other, also where unnamed areas lie
    // between them.
    rowOfArea_.clear();
    int count = 0;
    // Area numbers run from 1 to CaptureAreaCount. Example: areas 1 and 3 named and area 2 unnamed
    // give rows 0 and 1, with rowOfArea_ holding {1:0, 3:1}.
    for (int a = 1; a <= CaptureAreaCount; ++a) {
        if (CaptureAreas[a].Name.empty())
            continue;
        // Row 0 already exists and is reused. Later rows are loaded and then placed relative to
        // row 0's geometry.
        ctrlGCA* row = count == 0 ? &ctrlArea[0] : ctrlArea.load(count);
        if (count > 0) {
            const QRect first = platform::geometryTw(&ctrlArea[0]);
            // Example: row 2 sits 2 * 1907 = 3814 twips below the top of row 0, with the same x
            // and width.
            platform::placeTw(row, first.x(), first.y() + count * (kRowHeightTw + kRowGapTw), first.width(),
                              kRowHeightTw);
            row->show();
        }
        rowOfArea_[a] = count;
        ++count;
    }
    // Rows are filled only after every row exists, walking the map in area order.
    for (const auto& [area, element] : rowOfArea_)
        UpdateArea(static_cast<std::int16_t>(area));
    // With no named area the design row is hidden, and the scroll bar keeps its previous state.
    if (count == 0)
        ctrlArea[0].hide();
    if (count > 0) {
        // The total height leaves out the last gap. Example: 5 rows give 5 * 1907 - 2 = 9533
        // twips, more than 7455, so the bar runs from 0 to 2078 twips and moves one row height per
        // step.
        const int total = count * (kRowHeightTw + kRowGapTw) - kRowGapTw;
        if (total <= kListHeightTw) {
            scrlList->setEnabled(false);
        } else {
            scrlList->setMinimum(0);
            scrlList->setMaximum(total - kListHeightTw);
            scrlList->setSingleStep(kRowHeightTw);
            scrlList->setPageStep(kRowHeightTw);
            scrlList->setEnabled(true);
        }
    }
    // Only Active == 1 starts the countdown, and its first line is drawn at once instead of after
    // the first tick.
    if (CaptureHoldAll.Active == 1) {
        tmrHoldAll->setEnabled(true);
        lblPoint->setText(platform::toUnicode(HoldAllLine()));
    } else {
        tmrHoldAll->setEnabled(false);
        lblPoint->setText(QString());
    }
}

void frmGCAList::UpdateArea(std::int16_t gcanum)
{
    // An area without a row, or a row without a record, returns before any label is touched.
    ctrlGCA* row = rowOfArea(gcanum);
    if (!row || !CaptureAreas.contains(gcanum))
        return;
    const CaptureAreaRecord& r = CaptureAreas[gcanum];
    row->SetAreaIndex(gcanum);
    row->SetAreaName(r.Name);
    // A guild number outside the guild list is no guild.
    const bool owned = GuildList.contains(r.OwnerGuild);
    if (!owned)
        row->SetOwnerName("*unclaimed*", 0);
    else
        row->SetOwnerName(GuildListName(r.OwnerGuild), r.HeldTime);
    row->SetTakenPercent(r.TakenPercent);
    // When there is no player record for MyIndex, the player's own guild counts as 0.
    const std::int16_t ownGuild = Players.contains(MyIndex) ? Players[MyIndex].GuildNum : 0;
    // Colour 12 is used for a share taken by a guild other than the player's own. A zero share, or
    // the player's own guild capturing, uses colour 10.
    row->SetTakenColor(r.TakenPercent != 0 && r.CapturingGuild != ownGuild ? 12 : 10);
    const bool attacker = GuildList.contains(r.CapturingGuild);
    // The status cases are tested in order. A share of 1 to 99 whose capturer is the owner and a
    // listed guild reads as disputed. A full share, an unlisted capturer, or a capturer equal to
    // the owner shows nothing. Any other case names the capturer. Example: owner 4, listed
    // capturer 7 and a share of 40 give "Being captured by" followed by guild 7's name.
    if (r.TakenPercent >= 1 && r.TakenPercent <= 99 && r.CapturingGuild == r.OwnerGuild && attacker)
        row->SetStatus("Area In Dispute");
    else if (r.TakenPercent >= 100 || !attacker || r.CapturingGuild == r.OwnerGuild)
        row->SetStatus("");
    else
        row->SetStatus("Being captured by " + GuildListName(r.CapturingGuild));
    // An unlisted record guild clears the record, and the RecordMark of 0 means the record never
    // rises.
    if (!GuildList.contains(r.RecordGuild))
        row->SetRecordInfo("", 0, 0);
    else
        row->SetRecordInfo(GuildListName(r.RecordGuild), r.RecordTime, r.RecordMark);
}

void frmGCAList::scrlList_Change()
{
    // Rows are restacked from the scroll offset in listed order. Example: a value of 500 puts row
    // 0 at -500 twips and row 1 at 1407.
    int top = -scrlList->value();
    for (int element : ctrlArea.indexes()) {
        ctrlGCA& row = ctrlArea[element];
        const QRect at = platform::geometryTw(&row);
        platform::placeTw(&row, at.x(), top, at.width(), kRowHeightTw);
        top += kRowHeightTw + kRowGapTw;
    }
    // Focus returns to the list frame after every scroll.
    picListBorder->setFocus();
}

std::string frmGCAList::HoldAllLine() const
{
    // The current time is formatted and then parsed back, so it goes through the same parse as the
    // start time. A failure on either side gives "".
    const std::optional<std::time_t> start = platform::parseDateTime(CaptureHoldAll.Start);
    const std::optional<std::time_t> now = platform::parseDateTime(platform::formatDateTime(platform::wallClockNow()));
    if (!start || !now)
        return std::string();
    const std::int64_t elapsed = static_cast<std::int64_t>(*now - *start);
    // Remaining seconds = hold length + ServerTimeOffset - elapsed, in 64 bits. Example: 600 + 0 -
    // 120 = 480.
    const std::int64_t remaining = std::int64_t(CaptureHoldAll.Seconds) + ServerTimeOffset - elapsed;
    const std::string acronym =
        GuildList.contains(CaptureHoldAll.Guild) ? trimBlanks(GuildList[CaptureHoldAll.Guild].Acronym) : std::string();
    return acronym + " wins point in: " + HoldAllCountdownText(remaining);
}

void frmGCAList::tmrHoldAll_Timer()
{
    // Each tick also needs a guild above 0, which LoadAreas does not test. When the check fails,
    // the timer switches itself off and the line is cleared.
    if (CaptureHoldAll.Active == 1 && CaptureHoldAll.Guild > 0) {
        lblPoint->setText(platform::toUnicode(HoldAllLine()));
    } else {
        tmrHoldAll->setEnabled(false);
        lblPoint->setText(QString());
    }
}

void frmGCAList::cmdClose_Click()
{
    platform::unloadForm(this);
}

bool CaptureAreaListShown()
{
    // isLoaded is tested first, so get is only reached for a form that is already loaded.
    return platform::forms::isLoaded<frmGCAList>() && platform::forms::get<frmGCAList>().isVisible();
}

void OpenCaptureAreaList()
{
    if (CaptureAreaListShown())
        return;
    frmGCAList& list = platform::forms::get<frmGCAList>();
    // The rows are built before the window is shown, so it opens already filled.
    list.LoadAreas();
    list.showModeless(&platform::forms::get<frmMainVelmora>());
    // Focus is set on the list frame after showing.
    list.picListBorder->setFocus();
}

} // namespace velmora
