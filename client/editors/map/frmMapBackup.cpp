#include "client/editors/map/frmMapBackup.h"

#include "client/net/modMapUpload.h"
#include "client/records/FixedText.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace velmora {

namespace {

constexpr int kCreateTab = 0;
constexpr int kExistingTab = 1;

template <class T> T* named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

frmMapBackup::frmMapBackup()
{
    setObjectName(QStringLiteral("frmMapBackup"));
    setCaption(QStringLiteral("Velmora (Backup Map)"));
    setClientSizeTw(6000, 4800);
    setFixedSize(size());

    SSTab1 = named(new platform::TabControl(this), "SSTab1");
    SSTab1->setTabs(2);
    SSTab1->setTabCaption(kCreateTab, QStringLiteral("Create Backup"));
    SSTab1->setTabCaption(kExistingTab, QStringLiteral("Existing Backups"));
    platform::placeTw(SSTab1, 120, 120, 5760, 4560);

    QWidget* create = SSTab1->page(kCreateTab);
    auto* prompt =
        named(new QLabel(QStringLiteral("Please enter a quick description of this backup:"), create), "lblDesc");
    prompt->setGeometry(8, 8, 360, 18);
    txtDesc = named(new platform::MultiLineTextBox(create), "txtDesc");
    txtDesc->setGeometry(8, 30, 360, 190);
    txtDesc->setMaxLength(kDescriptionMaxLength);
    txtDesc->setScrollBars(platform::ScrollVertical);
    cmdOk = named(new platform::CommandButton(QStringLiteral("Ok"), create), "cmdOk");
    cmdOk->setGeometry(100, 232, 80, 26);
    cmdCancel = named(new platform::CommandButton(QStringLiteral("Cancel"), create), "cmdCancel");
    cmdCancel->setGeometry(196, 232, 80, 26);

    QWidget* existing = SSTab1->page(kExistingTab);
    lstBackups = named(new platform::ListBox(existing), "lstBackups");
    lstBackups->setGeometry(8, 8, 360, 200);
    cmdRestore = named(new platform::CommandButton(QStringLiteral("Restore"), existing), "cmdRestore");
    cmdRestore->setGeometry(8, 232, 80, 26);
    cmdDelete = named(new platform::CommandButton(QStringLiteral("Delete"), existing), "cmdDelete");
    cmdDelete->setGeometry(96, 232, 80, 26);
    chkCreateNew = named(new platform::CheckBox(QStringLiteral("Backup Current Map"), existing), "chkCreateNew");
    chkCreateNew->setGeometry(192, 236, 176, 18);
    chkCreateNew->setChecked(true);

    // In front of the tab pages while the list is awaited.
    picLoading = named(new platform::PictureBox(this), "picLoading");
    picLoading->setBackColor(palette().color(QPalette::Window));
    picLoading->setGeometry(SSTab1->geometry().adjusted(2, 26, -2, -2));
    auto* loading = named(new QLabel(QStringLiteral("Loading..."), picLoading), "lblLoading");
    loading->setAlignment(Qt::AlignCenter);
    loading->setGeometry(0, 0, picLoading->width(), picLoading->height());

    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdRestore->onClick = [this] { cmdRestore_Click(); };
    cmdDelete->onClick = [this] { cmdDelete_Click(); };
}

void frmMapBackup::Form_Load()
{
    SSTab1->setTab(kExistingTab);
    picLoading->show();
    picLoading->QWidget::raise();
    SendRequestMapBackups();
}

void frmMapBackup::ShowBackupList(const std::vector<std::string>& lines)
{
    lstBackups->Clear();
    for (const std::string& line : lines)
        lstBackups->AddItem(platform::toUnicode(line));
    picLoading->hide();
}

void frmMapBackup::cmdOk_Click()
{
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
