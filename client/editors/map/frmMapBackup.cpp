/*
 * Builds a two-tab window for the server's map backups. The first tab sends a new backup with a
 * description; the second lists the existing backups for Restore and Delete. Form_Load opens on
 * the second tab, covers the pages with a "Loading..." panel and asks for the list. ShowBackupList
 * fills the box and hides the panel when the answer arrives. Restore and Delete send the chosen
 * line's position, so the box keeps the server's order.
 */
#include "client/editors/map/frmMapBackup.h"

#include "client/net/modMapUpload.h"
#include "client/records/FixedText.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"

#include <QLabel>

namespace velmora {

namespace {

namespace build = platform::build;
using platform::RectTw;

// These are the tab indexes: the constructor captions both pages, and Form_Load opens on the
// existing-backups page.
constexpr int kCreateTab = 0;
constexpr int kExistingTab = 1;

} // namespace

frmMapBackup::frmMapBackup()
{
    build::window(this, "frmMapBackup", QStringLiteral("Velmora (Backup Map)"), 6000, 4800);

    SSTab1 = new platform::TabControl(this);
    SSTab1->setTabs(2);
    SSTab1->setTabCaption(kCreateTab, QStringLiteral("Create Backup"));
    SSTab1->setTabCaption(kExistingTab, QStringLiteral("Existing Backups"));
    build::place(SSTab1, "SSTab1", {120, 120, 5760, 4560});

    // The pages' controls are placed in pixels.
    QWidget* create = SSTab1->page(kCreateTab);
    build::label(create, "lblDesc", QStringLiteral("Please enter a quick description of this backup:"),
                 RectTw::fromPixels(8, 8, 360, 18));
    // The box itself caps the description at 255 characters, so the text sent on OK stays within
    // that length.
    txtDesc =
        build::textArea(create, "txtDesc", RectTw::fromPixels(8, 30, 360, 190), {.maxLength = kDescriptionMaxLength});
    cmdOk = build::button(create, "cmdOk", QStringLiteral("Ok"), RectTw::fromPixels(100, 232, 80, 26));
    cmdCancel = build::button(create, "cmdCancel", QStringLiteral("Cancel"), RectTw::fromPixels(196, 232, 80, 26));

    QWidget* existing = SSTab1->page(kExistingTab);
    lstBackups = build::listBox(existing, "lstBackups", RectTw::fromPixels(8, 8, 360, 200));
    cmdRestore = build::button(existing, "cmdRestore", QStringLiteral("Restore"), RectTw::fromPixels(8, 232, 80, 26));
    cmdDelete = build::button(existing, "cmdDelete", QStringLiteral("Delete"), RectTw::fromPixels(96, 232, 80, 26));
    chkCreateNew = build::checkBox(existing, "chkCreateNew", QStringLiteral("Backup Current Map"),
                                   RectTw::fromPixels(192, 236, 176, 18));
    // The box starts checked, so Restore sends true for backing up the current map unless the box
    // is cleared.
    chkCreateNew->setChecked(true);

    // In front of the tab pages while the list is awaited.
    const QRect pages = SSTab1->geometry().adjusted(2, 26, -2, -2);
    picLoading =
        build::picture(this, "picLoading", RectTw::fromPixels(pages), {.back = palette().color(QPalette::Window)});
    build::label(picLoading, "lblLoading", QStringLiteral("Loading..."),
                 RectTw::fromPixels(0, 0, pages.width(), pages.height()), {.align = Qt::AlignCenter});

    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdRestore->onClick = [this] { cmdRestore_Click(); };
    cmdDelete->onClick = [this] { cmdDelete_Click(); };
}

void frmMapBackup::Form_Load()
{
    SSTab1->setTab(kExistingTab);
    picLoading->show();
    // It is raised on each load so it stays above the pages while the list is awaited.
    picLoading->QWidget::raise();
    SendRequestMapBackups();
}

void frmMapBackup::ShowBackupList(const std::vector<std::string>& lines)
{
    // The box is cleared first, so a second answer replaces the list instead of adding to it; each
    // line is converted from cp1252 for display.
    lstBackups->Clear();
    for (const std::string& line : lines)
        lstBackups->AddItem(platform::toUnicode(line));
    picLoading->hide();
}

void frmMapBackup::cmdOk_Click()
{
    // An empty description is sent as it is, and the form closes without waiting for the server.
    SendBackUpMap(trimBlanks(platform::fromUnicode(txtDesc->Text())));
    platform::unloadForm(this);
}

void frmMapBackup::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void frmMapBackup::cmdRestore_Click()
{
    const int line = lstBackups->ListIndex();
    // A negative index means nothing is chosen, and then no request is sent.
    if (line < 0)
        return;
    SendRestoreMapBackup(line, chkCreateNew->isChecked());
}

void frmMapBackup::cmdDelete_Click()
{
    const int line = lstBackups->ListIndex();
    if (line < 0)
        return;
    SendDeleteMapBackup(line);
}

} // namespace velmora
