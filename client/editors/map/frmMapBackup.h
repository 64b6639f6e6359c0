#pragma once
// "Velmora (Backup Map)": the server's stored backups of the map being edited. Opening asks for the list
// (`SendRequestMapBackups`, answered by "6d"); a backup is named to the server by its line's position. Nothing is kept
// on the client: every opening asks afresh, and Restore and Delete leave the list as it is.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TabControl.h"

#include <string>
#include <vector>

class QLabel;

namespace velmora {

class frmMapBackup : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kDescriptionMaxLength = 255;

    frmMapBackup();

    void Form_Load() override;
    // The server's list ("6d"): one line per backup, its three texts joined by ", "; hides the waiting panel.
    void ShowBackupList(const std::vector<std::string>& lines);
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdRestore_Click();
    void cmdDelete_Click();

    platform::TabControl* SSTab1 = nullptr;
    platform::MultiLineTextBox* txtDesc = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::ListBox* lstBackups = nullptr;
    platform::CommandButton* cmdRestore = nullptr;
    platform::CommandButton* cmdDelete = nullptr;
    platform::CheckBox* chkCreateNew = nullptr;
    platform::PictureBox* picLoading = nullptr;
};

} // namespace velmora
