// The account panels of the start window: log in, password retrieval, new account, delete account and
// change password. Each checks its boxes first; a request then waits in PendingMenuAction until the
// server has accepted the version check that RunMenuAction(11) starts.
#include "client/core/modGameLogic.h"
#include "client/net/modAccountRequests.h"
#include "client/records/modINI.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmMainMenuPanels.h"
#include "client/ui/menu/frmTermsConditions.h"
#include "client/ui/menu/modMenuActions.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

namespace {

std::string trimmedText(const platform::TextBox* box)
{
    return std::string(platform::trimBlanks(platform::fromUnicode(box->text())));
}

bool hasPathSeparator(std::string_view name)
{
    return name.find_first_of("/\\") != std::string_view::npos;
}

void refuse(const char* text, platform::MsgIcon icon = platform::MsgIcon::None)
{
    platform::MsgBox(QString::fromLatin1(text), platform::MsgButtons::OkOnly, icon, QStringLiteral("Velmora"));
}

void startPendingAction(std::uint8_t action)
{
    PendingMenuAction = action;
    RunMenuAction(MenuActionConnect);
}

} // namespace

bool HasNonPrintableAscii(std::string_view name)
{
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 32 || code > 126;
    });
}

LoginPanels::LoginPanels(frmMainMenu& menu) : QObject(&menu)
{
    setObjectName(QStringLiteral("LoginPanels"));
    buildAccountControls(menu);
    buildCharacterControls(menu);
}

void LoginPanels::buildAccountControls(frmMainMenu& menu)
{
    // Log-in panel: the two boxes, the save box, the two links and the two commands.
    QWidget* login = menu.picLoginMenu;
    menu.txtName = MakeAccountRow(login, QStringLiteral("Account Name:"), "txtName", 240, false);
    menu.txtPassword = MakeAccountRow(login, QStringLiteral("Password:"), "txtPassword", 600, true);
    menu.chkSavePassword = MakePanelTick(login, "chkSavePassword", kAccountBoxLeftTw, 990);
    MakePanelCaption(login, QStringLiteral("Save password?"), kAccountBoxLeftTw + 285, 990, 1290, 240);
    lblRetrieveEmail = MakePanelLink(login, "lblRetrieveEmail", QStringLiteral("Lost your password?"), 120, 1440, 1740);
    menu.lblChangePassword =
        MakePanelLink(login, "lblChangePassword", QStringLiteral("Change Password"), 120, 1740, 1380);
    picConnect = MakePanelCommand(login, "picConnect", QStringLiteral("Login"), kOkCommandLeftTw, kCommandTopTw);
    menu.picCancel =
        MakePanelCommand(login, "picCancel", QStringLiteral("Cancel"), kCancelCommandLeftTw, kCommandTopTw);

    // New account panel.
    QWidget* create = menu.picNewAccountMenu;
    MakePanelTitle(create, QStringLiteral("New Account"));
    menu.txtNAName = MakeAccountRow(create, QStringLiteral("Account Name:"), "txtNAName", kFirstRowTopTw, false);
    menu.txtNAPass =
        MakeAccountRow(create, QStringLiteral("Password:"), "txtNAPass", kFirstRowTopTw + kRowStepTw, true);
    txtNAPass2 = MakeAccountRow(create, QStringLiteral("Password (again):"), "txtNAPass2",
                                kFirstRowTopTw + 2 * kRowStepTw, true);
    // Below the two lines of "Password (again):".
    menu.chkTermsConditions = MakePanelTick(create, "chkTermsConditions", 120, 1650);
    MakePanelCaption(create, QStringLiteral("agree to"), 405, 1650, 750, 240);
    lblTermsConditions =
        MakePanelLink(create, "lblTermsConditions", QStringLiteral("terms and conditions"), 1200, 1650, 1830);
    cmdCreateNewAccount =
        MakePanelCommand(create, "cmdCreateNewAccount", QStringLiteral("Create"), kOkCommandLeftTw, kCommandTopTw);
    menu.cmdCancelNewAccount =
        MakePanelCommand(create, "cmdCancelNewAccount", QStringLiteral("Cancel"), kCancelCommandLeftTw, kCommandTopTw);

    // Delete account panel: the explanation takes two lines below the title.
    QWidget* remove = menu.picDelAccountMenu;
    MakePanelTitle(remove, QStringLiteral("Delete Account"));
    QLabel* explanation =
        MakePanelCaption(remove, QStringLiteral("Enter a account name and password of the account you wish to delete."),
                         120, 390, 3330, 420);
    explanation->setWordWrap(true);
    menu.txtAccountNameDel = MakeAccountRow(remove, QStringLiteral("Account Name:"), "txtAccountNameDel", 900, false);
    menu.txtPasswordDel = MakeAccountRow(remove, QStringLiteral("Password:"), "txtPasswordDel", 900 + kRowStepTw, true);
    cmdDeleteAccount =
        MakePanelCommand(remove, "cmdDeleteAccount", QStringLiteral("Delete"), kOkCommandLeftTw, kCommandTopTw);
    menu.picCancelDel =
        MakePanelCommand(remove, "picCancelDel", QStringLiteral("Cancel"), kCancelCommandLeftTw, kCommandTopTw);

    // Change password panel.
    QWidget* change = menu.picChangePass;
    MakePanelTitle(change, QStringLiteral("Change Password"));
    menu.txtCPAccountName =
        MakeAccountRow(change, QStringLiteral("Account Name:"), "txtCPAccountName", kFirstRowTopTw, false);
    menu.txtOldPassword =
        MakeAccountRow(change, QStringLiteral("Old Password:"), "txtOldPassword", kFirstRowTopTw + kRowStepTw, true);
    menu.txtNewPassword = MakeAccountRow(change, QStringLiteral("New Password:"), "txtNewPassword",
                                         kFirstRowTopTw + 2 * kRowStepTw, true);
    txtNewPassword2 =
        MakeAccountRow(change, QStringLiteral("(again):"), "txtNewPassword2", kFirstRowTopTw + 3 * kRowStepTw, true);
    picOkChangePass =
        MakePanelCommand(change, "picOkChangePass", QStringLiteral("Ok"), kOkCommandLeftTw, kCommandTopTw);
    menu.picCancelChangePass =
        MakePanelCommand(change, "picCancelChangePass", QStringLiteral("Cancel"), kCancelCommandLeftTw, kCommandTopTw);

    picConnect->onClick = [] { picConnect_Click(); };
    lblRetrieveEmail->onClick = [] { lblRetrieveEmail_Click(); };
    cmdCreateNewAccount->onClick = [] { cmdCreateNewAccount_Click(); };
    lblTermsConditions->onClick = [] { lblTermsConditions_Click(); };
    cmdDeleteAccount->onClick = [] { cmdDeleteAccount_Click(); };
    picOkChangePass->onClick = [] { picOkChangePass_Click(); };
    menu.txtName->onKeyPress = [](int& keyAscii) { txtLogin_KeyPress(keyAscii); };
    menu.txtPassword->onKeyPress = [](int& keyAscii) { txtLogin_KeyPress(keyAscii); };
}

LoginPanels& BuildLoginPanels(frmMainMenu& menu)
{
    if (auto* existing = menu.findChild<LoginPanels*>(QStringLiteral("LoginPanels"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new LoginPanels(menu);
}

LoginPanels& MenuPanels()
{
    return BuildLoginPanels(platform::forms::get<frmMainMenu>());
}

void picConnect_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    const std::string name = trimmedText(menu.txtName);
    if (hasPathSeparator(name)) {
        refuse("Invalid username.");
        return;
    }
    const std::string password = trimmedText(menu.txtPassword);
    if (name.empty() || password.empty())
        return;

    LoginAccountName = name;
    // The saved log-in is written before the request starts: the connect step pumps, and a reply handled in
    // it may end the program (an accepted update offer). It is written whether or not the connection is made.
    const bool savePassword = menu.chkSavePassword->isTicked();
    SaveLoginInfo(name, savePassword ? password : std::string());
    PutIniString(SavedLoginFile(), "LOGIN", "SavePass", savePassword ? "0" : "1");
    startPendingAction(MenuActionLogin);
}

void lblRetrieveEmail_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    const std::string name = trimmedText(menu.txtName);
    if (name.empty()) {
        refuse("Please enter a username.");
        return;
    }
    if (hasPathSeparator(name)) {
        refuse("Invalid username.");
        return;
    }
    LoginAccountName = name;
    startPendingAction(MenuActionRequestPassword);
}

void cmdCreateNewAccount_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    auto& panels = MenuPanels();
    if (!menu.chkTermsConditions->isTicked()) {
        refuse("You must agree to the terms and conditions!");
        return;
    }
    const std::string name = trimmedText(menu.txtNAName);
    if (hasPathSeparator(name)) {
        refuse("Invalid username.");
        return;
    }
    // Exact comparison: case and trailing blanks count.
    if (panels.txtNAPass2->text() != menu.txtNAPass->text()) {
        refuse("Confirmation password does not match, please try again!", platform::MsgIcon::Exclamation);
        return;
    }
    if (name.empty() || trimmedText(menu.txtNAPass).empty())
        return;
    if (HasNonPrintableAscii(name)) {
        refuse("You cannot use high ascii chars in your name, please reenter.");
        menu.txtNAName->setText(QString());
        return;
    }
    startPendingAction(MenuActionNewAccount);
}

void lblTermsConditions_Click()
{
    ShowTermsAndConditions();
}

void cmdDeleteAccount_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    const std::string name = trimmedText(menu.txtAccountNameDel);
    if (hasPathSeparator(name)) {
        refuse("Invalid username.");
        return;
    }
    if (name.empty() || trimmedText(menu.txtPasswordDel).empty())
        return;
    startPendingAction(MenuActionDeleteAccount);
}

void picOkChangePass_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    auto& panels = MenuPanels();
    if (panels.txtNewPassword2->text() != menu.txtNewPassword->text()) {
        AppendMenuStatus("Confirmation password does not match, please try again!", StatusColourProgress);
        return;
    }
    // The whole name is checked, as on the other panels: it reaches the server's files.
    if (hasPathSeparator(trimmedText(menu.txtCPAccountName))) {
        refuse("Invalid username.");
        return;
    }
    for (const platform::TextBox* box :
         {menu.txtCPAccountName, menu.txtOldPassword, menu.txtNewPassword, panels.txtNewPassword2}) {
        if (trimmedText(box).empty())
            return;
    }
    startPendingAction(MenuActionChangePassword);
}

void txtLogin_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    keyAscii = 0;
    picConnect_Click();
}

} // namespace velmora
