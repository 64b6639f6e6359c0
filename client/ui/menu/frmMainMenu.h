#pragma once
// The start window: the first window the player sees and the one a game session returns to. A fixed-size
// borderless window whose background carries the menu art; five click areas on the left open the account
// panels or quit, a strip along the top moves the window, and all dialogs of the start menu are panels that
// share one place on the right half. A status box at the bottom collects the coloured progress lines.
//
// The window stays loaded for the whole run. Positions inside it are in twips, like the design.
#include "client/ui/menu/PB.h"
#include "client/ui/menu/frmMainMenuLayout.h"
#include "platform/net/DownloadControl.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/RichTextBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

class QLabel;

namespace velmora {

// The address the maker link opens: [WEB] MakerSite of data/client.ini (nothing when empty).
std::string MakerSiteAddress();

class frmMainMenu : public platform::Form {
    Q_OBJECT
public:
    frmMainMenu();

    void Form_Load() override;

    // Locks the window while a request is under way: closes the panels, shows "Please wait..." and
    // disables the account click areas and the panels. Quitting, moving and the maker link stay usable.
    void DisableButtons();
    // Hides "Please wait..." and enables the click areas and panels again; shows no panel.
    void EnableButtons();
    // Hides every panel but the message of the day, and closes the NPC shop window when it is open.
    void CloseAllMenus();
    // 1 when the character was chosen with "Hide", 0 with "Use".
    std::uint8_t getInvisLogin();
    // Fetches a fresh updater program: the address is downloadPath followed directly by filename; the file
    // is always the program folder's velmoraupdater, which the version check sums and the update offers
    // start. Shows its progress on the updater panel.
    void Download_File(const std::string& downloadPath, const std::string& filename);

    // Click areas over the background.
    platform::ClickArea* picNewAccount = nullptr;
    platform::ClickArea* picLogin = nullptr;
    platform::ClickArea* picDeleteAccount = nullptr;
    platform::ClickArea* picCredits = nullptr;
    platform::ClickArea* picQuit = nullptr;
    platform::ClickArea* cmdQuit = nullptr;
    platform::ClickArea* imgDrag = nullptr;
    platform::ClickArea* imgBrightnook = nullptr;

    // Panels.
    platform::PictureBox* picLoginMenu = nullptr;
    platform::PictureBox* picNewAccountMenu = nullptr;
    platform::PictureBox* picDelAccountMenu = nullptr;
    platform::PictureBox* picChangePass = nullptr;
    platform::PictureBox* picCharsMenu = nullptr;
    platform::PictureBox* picNewCharMenu = nullptr;
    platform::PictureBox* picCreditsMenu = nullptr;
    platform::PictureBox* picUpdater = nullptr;
    platform::PictureBox* picTermsConditionsUpdate = nullptr;
    platform::PictureBox* picMotd = nullptr;
    platform::PictureBox* picPleaseWait = nullptr;
    QLabel* lblPleaseWait = nullptr;

    // Status box and progress bar.
    platform::RichTextBox* txtStatusMessage = nullptr;
    platform::ProgressBar* pbLoginProgress = nullptr;
    platform::Timer* tmrWindowDrag = nullptr;

    // Log-in panel.
    platform::TextBox* txtName = nullptr;
    platform::TextBox* txtPassword = nullptr;
    platform::TickLabel* chkSavePassword = nullptr;
    platform::ClickLabel* picCancel = nullptr;
    platform::ClickLabel* lblChangePassword = nullptr;
    // New account panel.
    platform::TextBox* txtNAName = nullptr;
    platform::TextBox* txtNAPass = nullptr;
    platform::TickLabel* chkTermsConditions = nullptr;
    platform::ClickLabel* cmdCancelNewAccount = nullptr;
    // Delete account panel.
    platform::TextBox* txtAccountNameDel = nullptr;
    platform::TextBox* txtPasswordDel = nullptr;
    platform::ClickLabel* picCancelDel = nullptr;
    // Change password panel.
    platform::TextBox* txtCPAccountName = nullptr;
    platform::TextBox* txtOldPassword = nullptr;
    platform::TextBox* txtNewPassword = nullptr;
    platform::ClickLabel* picCancelChangePass = nullptr;
    // Character panels.
    std::array<platform::ClickLabel*, 3> lblCharName{};
    platform::TextBox* txtNewCharName = nullptr;
    platform::ComboBox* cmbClass = nullptr;
    platform::TickLabel* chkUltimate = nullptr;
    // Credits, terms update and message of the day.
    platform::RichTextBox* txtCredits = nullptr;
    platform::ClickLabel* lblCreditsClose = nullptr;
    platform::TickLabel* chkTermsConditions2 = nullptr;
    platform::ClickLabel* lblTermsConditions2 = nullptr;
    platform::ClickLabel* lblTermsConditionsUpdateOk = nullptr;
    platform::ClickLabel* lblTermsConditionsUpdateCancel = nullptr;
    platform::ClickArea* cmdCloseMotd = nullptr;
    // Updater panel.
    QLabel* lblUpdater1 = nullptr; // status line
    QLabel* lblFileName = nullptr;
    velmora::PB* PB = nullptr;     // 0..100
    QLabel* lblUpdater2 = nullptr; // amounts
    platform::ClickLabel* cmdOk = nullptr;
    platform::net::DownloadControl* DL = nullptr; // not visible

    // Click handlers.
    void picNewAccount_Click();
    void picLogin_Click();
    void picDeleteAccount_Click();
    void picCredits_Click();
    void picQuit_Click();
    void cmdQuit_Click();
    void imgBrightnook_Click();
    void picCancel_Click();
    void cmdCancelNewAccount_Click();
    void picCancelDel_Click();
    void picCancelChangePass_Click();
    void lblChangePassword_Click();
    void lblCreditsClose_Click();
    void cmdCloseMotd_Click();

    // Terms update panel.
    void lblTermsConditions2_Click();
    void lblTermsConditionsUpdateOk_Click();
    void lblTermsConditionsUpdateCancel_Click();
    // Updater panel.
    void DL_Progress(std::int64_t bytesRead, std::int64_t bytesTotal, const std::string& key);
    void DL_Completed(std::int64_t bytesRead, std::int64_t bytesTotal, const std::string& key);
    void cmdOk_Click();

    // Moving the window by its top strip.
    void imgDrag_MouseDown(int button, int shift, float x, float y);
    void imgDrag_MouseUp(int button, int shift, float x, float y);
    void tmrWindowDrag_Timer();

    bool isDragActive() const { return MenuDragActive; }

protected:
    // The menu art, drawn once per paint at its own size.
    void paintEvent(QPaintEvent* event) override;

private:
    void buildControls();
    void buildUpdatePanels();
    // A panel's look: its art (named as the panel) and no keyboard focus.
    platform::PictureBox* dressPanel(platform::PictureBox* panel);
    void connectPanelHandlers();
    void stackControls();
    void setLockableEnabled(bool enabled);

    bool MenuDragActive = false;
    float MenuDragX = 0;
    float MenuDragY = 0;
    std::string CurrentDownloadFile; // the server's name of the updater being fetched
    QImage background_;
};

} // namespace velmora
