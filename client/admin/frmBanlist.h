#pragma once
// The staff's ban list: the bans the server sent (BanEntries), one row "<n>: <account>/<character>" each, the
// details of the chosen ban, a search by one field, the lifting of one ban and the wiping of the whole list. The
// rows and BanListRows are filled together, each row's entry number at the row's own position.
//
// What the window offers depends on the own staff level (lifting from 2, the machine identity and the wipe at
// 5); the server decides every request.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <cstdint>

namespace velmora {

class frmBanlist : public platform::Form {
    Q_OBJECT
public:
    frmBanlist();

    void Form_Load() override;
    void lstBans_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdShowAll_Click();
    void cmdSearch_Click();
    void cmdClose_Click();

    // Empties all ten texts of entry `index` of BanEntries (nothing outside the table).
    void ClearBanEntry(std::int32_t index);
    // Adds the row of entry n and records n as that row's entry.
    void addBanRow(std::int32_t n);
    // Empties the list and restarts BanListRows with the single element 0.
    void clearRows();
    // The run of bans has ended: the buttons can be used.
    void banListComplete();

    platform::ListBox* lstBans = nullptr;
    QLabel* lblDate = nullptr;
    platform::TextBox* txtAccount = nullptr;
    platform::TextBox* txtCharacter = nullptr;
    platform::TextBox* txtIP = nullptr;
    QLabel* lblHD = nullptr;
    QLabel* lblMAC = nullptr;
    QLabel* lblKey = nullptr;
    platform::TextBox* txtHD = nullptr;
    platform::TextBox* txtMAC = nullptr;
    platform::TextBox* txtKey = nullptr;
    platform::TextBox* txtBanner = nullptr;
    platform::MultiLineTextBox* txtReason = nullptr;
    platform::Frame* frmSearch = nullptr;
    platform::ComboBox* cmbSearchType = nullptr;
    platform::TextBox* txtFind = nullptr;
    platform::CommandButton* cmdSearch = nullptr;
    platform::ProgressBar* pbSearch = nullptr;
    QLabel* lblSearchFinish = nullptr;
    platform::CommandButton* cmdShowAll = nullptr;
    platform::CommandButton* cmdDelete = nullptr;
    platform::CommandButton* cmdDeleteAll = nullptr;
    platform::CommandButton* cmdClose = nullptr;

private:
    // Lists every entry that `matches`, the bar following the entries.
    template <class Match> void listEntries(const Match& matches);
};

// "2w": the list shown over the game window, emptied.
void OpenBanList();
// The window when it is loaded and shown, else nullptr.
frmBanlist* ShownBanList();

} // namespace velmora
