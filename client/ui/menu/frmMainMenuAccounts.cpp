// The account panels of the start window: log in, password retrieval, new account, delete account and
// change password. Each checks its boxes first; a request then waits in PendingMenuAction until the
// server has accepted the version check that RunMenuAction(11) starts.
#include "client/core/modGameLogic.h"
#include "client/core/modMenuActions.h"
#include "client/net/modAccountRequests.h"
#include "client/records/modINI.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmMainMenuPanels.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

namespace {

constexpr int kTextMaxLength = 20;

platform::TextBox* makePasswordBox(QWidget* panel, const char* name, int leftTw, int topTw)
{
    auto* box = new platform::TextBox(panel);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(kTextMaxLength);
    box->setPasswordChar(QLatin1Char('*'));
    platform::placeTw(box, leftTw, topTw, 2100, 285);
    return box;
}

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

platform::ClickLabel* MakePanelCommand(QWidget* panel, const char* name, const QString& caption, int leftTw, int topTw,
                                       int widthTw)
{
    auto* label = new platform::ClickLabel(caption, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setCursor(Qt::PointingHandCursor);
    platform::placeTw(label, leftTw, topTw, widthTw, 285);
    return label;
}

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
    picConnect = MakePanelCommand(menu.picLoginMenu, "picConnect", QStringLiteral("Login"), 800, 2300, 900);
    lblRetrieveEmail =
        MakePanelCommand(menu.picLoginMenu, "lblRetrieveEmail", QStringLiteral("Lost your password?"), 150, 1600, 2000);
    menu.txtName->setMaxLength(kTextMaxLength);
    menu.txtPassword->setMaxLength(kTextMaxLength);

    auto* passwordAgain = new QLabel(QStringLiteral("Password (again):"), menu.picNewAccountMenu);
    platform::placeTw(passwordAgain, 150, 1350, 1000, 285);
    txtNAPass2 = makePasswordBox(menu.picNewAccountMenu, "txtNAPass2", 1200, 1350);
    auto* agree = new QLabel(QStringLiteral("agree to"), menu.picNewAccountMenu);
    platform::placeTw(agree, 450, 1800, 700, 285);
    platform::moveTw(menu.chkTermsConditions, 150, 1800);
    lblTermsConditions = MakePanelCommand(menu.picNewAccountMenu, "lblTermsConditions",
                                          QStringLiteral("terms and conditions"), 1150, 1800, 1800);
    cmdCreateNewAccount =
        MakePanelCommand(menu.picNewAccountMenu, "cmdCreateNewAccount", QStringLiteral("Create"), 800, 2300, 900);

    cmdDeleteAccount =
        MakePanelCommand(menu.picDelAccountMenu, "cmdDeleteAccount", QStringLiteral("Delete"), 800, 2300, 900);

    txtNewPassword2 = makePasswordBox(menu.picChangePass, "txtNewPassword2", 1200, 1650);
    auto* again = new QLabel(QStringLiteral("(again):"), menu.picChangePass);
    platform::placeTw(again, 150, 1650, 1000, 285);
    picOkChangePass = MakePanelCommand(menu.picChangePass, "picOkChangePass", QStringLiteral("Ok"), 800, 2300, 900);

    picConnect->onClick = [] { picConnect_Click(); };
    lblRetrieveEmail->onClick = [] { lblRetrieveEmail_Click(); };
    cmdCreateNewAccount->onClick = [] { cmdCreateNewAccount_Click(); };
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
    startPendingAction(MenuActionLogin);

    // The saved log-in is written whether or not the connection could be made.
    const bool savePassword = menu.chkSavePassword->isTicked();
    SaveLoginInfo(name, savePassword ? password : std::string());
    PutIniString(SavedLoginFile(), "LOGIN", "SavePass", savePassword ? "0" : "1");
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
    const std::string account = platform::fromUnicode(menu.txtCPAccountName->text());
    for (const platform::TextBox* box :
         {menu.txtCPAccountName, menu.txtOldPassword, menu.txtNewPassword, panels.txtNewPassword2}) {
        if (trimmedText(box).empty())
            return;
    }
    // Only the first character is looked at here; the server checks the rest.
    if (account.front() == '/' || account.front() == '\\')
        return;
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
