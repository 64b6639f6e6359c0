/*
 * Shows the maps as a list whose row r is map r + 1, filled in two steps. FillMapReportList first
 * adds a numbered placeholder for each map. Each name that arrives then goes through ShowMapName,
 * which also moves the progress bar and turns the controls on at the last map. Search looks for
 * the trimmed text from the top or past the selection. The warp button warps to the chosen map or,
 * while the map editor window is shown, sends a copy request for it and closes the list.
 */
#include "client/admin/frmMapReport.h"

#include "client/admin/StaffWindows.h"
#include "client/admin/TypedText.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/net/modChatRequests.h"
#include "client/net/modStaffRequests.h"
#include "client/records/LoginRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/UiFonts.h"

#include <QPointer>

namespace velmora {

namespace build = platform::build;

frmMapReport::frmMapReport()
{
    build::window(this, "frmMapReport", "Velmora (Map Report)", 4800, 6480, platform::designFont("Arial", 11));
    lstMapReport = build::listBox(this, "lstMapReport", {120, 120, 4560, 4140});
    pgLoadMaps = build::progressBar(this, "pgLoadMaps", {120, 4350, 4560, 255});
    // Hidden until FillMapReportList has set its range.
    pgLoadMaps->hide();
    txtSearch = build::textBox(this, "txtSearch", {120, 4740, 2700, 345});
    cmdSearch = build::button(this, "cmdSearch", "Search", {2940, 4725, 1020, 375});
    cmdSearchNext = build::button(this, "cmdSearchNext", ">>", {4020, 4725, 660, 375});
    cmdWarp = build::button(this, "cmdWarp", "Warp to", {120, 5280, 4560, 405});
    cmdCLose = build::button(this, "cmdCLose", "Close", {120, 5820, 4560, 405});
    cmdSearch->onClick = [this] { cmdSearch_Click(); };
    cmdSearchNext->onClick = [this] { cmdSearchNext_Click(); };
    cmdWarp->onClick = [this] { cmdWarp_Click(); };
    cmdCLose->onClick = [this] { cmdCLose_Click(); };
}

void frmMapReport::setSearchEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lstMapReport, txtSearch, cmdSearch, cmdSearchNext, cmdWarp})
        control->setEnabled(enabled);
}

void frmMapReport::ShowMapName(std::int32_t n, const std::string& name)
{
    pgLoadMaps->setValue(n);
    // Overwrites row n - 1, which FillMapReportList created; the controls come on only when map
    // MapCount arrives.
    lstMapReport->setList(n - 1, QString::number(n) + QStringLiteral(": ") + platform::toUnicode(name));
    if (n == MapCount)
        setSearchEnabled(true);
}

void frmMapReport::searchFrom(int from)
{
    const QString wanted = admin::trimmedBlanks(txtSearch->Text());
    // A negative start is clamped to 0; an empty search text matches the first row tried, since
    // every text contains the empty string.
    for (int row = std::max(from, 0); row < lstMapReport->ListCount(); ++row) {
        if (lstMapReport->List(row).contains(wanted, Qt::CaseInsensitive)) {
            lstMapReport->setListIndex(row);
            return;
        }
    }
}

void frmMapReport::cmdSearch_Click()
{
    searchFrom(0);
}

void frmMapReport::cmdSearchNext_Click()
{
    // With nothing selected ListIndex is -1, so this searches from row 0.
    searchFrom(lstMapReport->ListIndex() + 1);
}

void frmMapReport::cmdWarp_Click()
{
    const int row = lstMapReport->ListIndex();
    // Without a chosen map nothing goes out, in copy mode too: a copy onto map 0 names no map.
    if (row < 0)
        return;
    // The mode follows whether the map editor is shown, not the button caption.
    if (MapEditorWindowShown()) {
        SendCopyMapHere(row + 1);
        platform::unloadForm(this);
        return;
    }
    SendWarpToMap(row + 1);
}

void frmMapReport::cmdCLose_Click()
{
    platform::unloadForm(this);
}

void FillMapReportList()
{
    frmMapReport& report = platform::forms::get<frmMapReport>();
    // DoEvents can close the form, so the guarded pointer and isUnloaded are checked after each
    // row; a closed form stops the fill with the bar still hidden.
    const QPointer<frmMapReport> alive(&report);
    // Emptied first, so that row r stays map r + 1 at every opening.
    report.lstMapReport->Clear();
    for (std::int32_t n = 1; n <= MapCount; ++n) {
        report.lstMapReport->AddItem(QString::number(n) + QStringLiteral(": "));
        platform::DoEvents();
        if (!alive || report.isUnloaded())
            return;
    }
    report.pgLoadMaps->setMin(0);
    report.pgLoadMaps->setMax(MapCount);
    report.pgLoadMaps->show();
}

frmMapReport* ShownMapReport()
{
    if (!platform::forms::isLoaded<frmMapReport>())
        return nullptr;
    frmMapReport& report = platform::forms::get<frmMapReport>();
    return report.isVisible() && !report.isUnloaded() ? &report : nullptr;
}

void OpenMapReport()
{
    FillMapReportList();
    frmMapReport& report = platform::forms::get<frmMapReport>();
    report.cmdWarp->setText(QStringLiteral("Warp to"));
    report.setSearchEnabled(false);
    report.showModeless(&platform::forms::get<frmMainVelmora>());
    // The names are asked for only after the placeholder rows are in, so each ShowMapName
    // overwrites an existing row.
    SendMapReportRequest();
}

void OpenMapCopyReport(platform::Form& mapEditor)
{
    FillMapReportList();
    frmMapReport& report = platform::forms::get<frmMapReport>();
    report.cmdWarp->setText(QStringLiteral("Copy Map"));
    report.showModeless(&mapEditor);
    SendMapReportRequest();
}

void CloseMapReportWithEditor()
{
    if (ShownMapReport())
        platform::forms::unload<frmMapReport>();
}

} // namespace velmora
