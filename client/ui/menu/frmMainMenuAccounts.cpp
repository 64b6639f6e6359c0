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
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

namespace {

std::string trimmedText(const platform::TextBox* box)
{
    // The text is converted with platform::fromUnicode and then trimmed of blanks, so a box of
    // only blanks reads as empty.
    return std::string(platform::trimBlanks(platform::fromUnicode(box->text())));
}

bool hasPathSeparator(std::string_view name)
{
    // Either slash counts, so a name cannot name a path.
    return name.find_first_of("/\\") != std::string_view::npos;
}

void refuse(const char* text, platform::MsgIcon icon = platform::MsgIcon::None)
{
    // An OK-only box titled "Velmora" with the given icon, none by default.
    platform::MsgBox(QString::fromLatin1(text), platform::MsgButtons::OkOnly, icon, QStringLiteral("Velmora"));
}

void startPendingAction(std::uint8_t action)
{
    // The action is stored first; the connect step then carries it out once the server accepts the
    // version check.
    PendingMenuAction = action;
    RunMenuAction(MenuActionConnect);
}

} // namespace

bool HasNonPrintableAscii(std::string_view name)
{
    // Empty input gives false. Each byte is cast to unsigned char, so a byte such as 233 counts as
    // above 126 and does not turn negative; control characters such as tab (9) count as below 32.
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code < 32 || code > 126;
    });
}

// Parented to the menu and named "LoginPanels", which is how BuildLoginPanels finds this object
// again.
LoginPanels::LoginPanels(frmMainMenu& menu) : QObject(&menu)
{
    setObjectName(QStringLiteral("LoginPanels"));
    buildAccountControls(menu);
    buildCharacterControls(menu);
}

void LoginPanels::buildAccountControls(frmMainMenu& menu)
{
    namespace build = platform::build;
    // An account panel's rows, in the order listed: each caption in the left column, its box beside it.
    struct Row {
        // Filled with the created box, so the panel's member pointer is set as the row is built.
        platform::TextBox** box;
        const char* caption;
        const char* name;
        int topTw;
        bool password;
    };
    const auto addRows = [](QWidget* panel, std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            // Each caption sits at the row's top beside its box; fitAccountCaption wraps the
            // captions that are too wide.
            fitAccountCaption(build::label(panel, "", QString::fromLatin1(row.caption), accountCaptionPlace(row.topTw),
                                           panelCaptionLook()));
            *row.box = dressPanelTextBox(
                build::textBox(panel, row.name, accountBoxPlace(row.topTw), {.maxLength = kAccountTextMaxLength}),
                row.password);
        }
    };

    // Log-in panel: the two boxes, the save box, the two links and the two commands.
    QWidget* login = menu.picLoginMenu;
    addRows(login, {{&menu.txtName, "Account Name:", "txtName", 240, false},
                    {&menu.txtPassword, "Password:", "txtPassword", 600, true}});
    menu.chkSavePassword = new platform::TickLabel(login);
    // The tick box is in the box column, 990 twips down, below the password row at 600.
    build::place(menu.chkSavePassword, "chkSavePassword", {kAccountBoxLeftTw, 990, kTickWidthTw, kTickHeightTw});
    dressPanelTick(menu.chkSavePassword);
    build::label(login, "", QStringLiteral("Save password?"), {kAccountBoxLeftTw + 285, 990, 1290, 240},
                 panelCaptionLook());
    lblRetrieveEmail = build::clickLabel(login, "lblRetrieveEmail", QStringLiteral("Lost your password?"),
                                         {120, 1440, 1740, kLinkHeightTw}, panelLinkLook());
    menu.lblChangePassword = build::clickLabel(login, "lblChangePassword", QStringLiteral("Change Password"),
                                               {120, 1740, 1380, kLinkHeightTw}, panelLinkLook());
    picConnect =
        dressPanelCommand(build::clickLabel(login, "picConnect", QStringLiteral("Login"),
                                            commandPlace(kOkCommandLeftTw, kCommandTopTw), panelCommandLook()));
    menu.picCancel =
        dressPanelCommand(build::clickLabel(login, "picCancel", QStringLiteral("Cancel"),
                                            commandPlace(kCancelCommandLeftTw, kCommandTopTw), panelCommandLook()));

    // New account panel.
    QWidget* create = menu.picNewAccountMenu;
    build::label(create, "", QStringLiteral("New Account"), kTitlePlace, panelTitleLook());
    addRows(create, {{&menu.txtNAName, "Account Name:", "txtNAName", kFirstRowTopTw, false},
                     {&menu.txtNAPass, "Password:", "txtNAPass", kFirstRowTopTw + kRowStepTw, true},
                     {&txtNAPass2, "Password (again):", "txtNAPass2", kFirstRowTopTw + 2 * kRowStepTw, true}});
    // Below the two lines of "Password (again):".
    menu.chkTermsConditions = new platform::TickLabel(create);
    build::place(menu.chkTermsConditions, "chkTermsConditions", {120, 1650, kTickWidthTw, kTickHeightTw});
    dressPanelTick(menu.chkTermsConditions);
    build::label(create, "", QStringLiteral("agree to"), {405, 1650, 750, 240}, panelCaptionLook());
    lblTermsConditions = build::clickLabel(create, "lblTermsConditions", QStringLiteral("terms and conditions"),
                                           {1200, 1650, 1830, kLinkHeightTw}, panelLinkLook());
    cmdCreateNewAccount =
        dressPanelCommand(build::clickLabel(create, "cmdCreateNewAccount", QStringLiteral("Create"),
                                            commandPlace(kOkCommandLeftTw, kCommandTopTw), panelCommandLook()));
    menu.cmdCancelNewAccount =
        dressPanelCommand(build::clickLabel(create, "cmdCancelNewAccount", QStringLiteral("Cancel"),
                                            commandPlace(kCancelCommandLeftTw, kCommandTopTw), panelCommandLook()));

    // Delete account panel: the explanation takes two lines below the title.
    QWidget* remove = menu.picDelAccountMenu;
    build::label(remove, "", QStringLiteral("Delete Account"), kTitlePlace, panelTitleLook());
    QLabel* explanation =
        build::label(remove, "", QStringLiteral("Enter a account name and password of the account you wish to delete."),
                     {120, 390, 3330, 420}, panelCaptionLook());
    explanation->setWordWrap(true);
    addRows(remove, {{&menu.txtAccountNameDel, "Account Name:", "txtAccountNameDel", 900, false},
                     {&menu.txtPasswordDel, "Password:", "txtPasswordDel", 900 + kRowStepTw, true}});
    cmdDeleteAccount =
        dressPanelCommand(build::clickLabel(remove, "cmdDeleteAccount", QStringLiteral("Delete"),
                                            commandPlace(kOkCommandLeftTw, kCommandTopTw), panelCommandLook()));
    menu.picCancelDel =
        dressPanelCommand(build::clickLabel(remove, "picCancelDel", QStringLiteral("Cancel"),
                                            commandPlace(kCancelCommandLeftTw, kCommandTopTw), panelCommandLook()));

    // Change password panel.
    QWidget* change = menu.picChangePass;
    build::label(change, "", QStringLiteral("Change Password"), kTitlePlace, panelTitleLook());
    addRows(change, {{&menu.txtCPAccountName, "Account Name:", "txtCPAccountName", kFirstRowTopTw, false},
                     {&menu.txtOldPassword, "Old Password:", "txtOldPassword", kFirstRowTopTw + kRowStepTw, true},
                     {&menu.txtNewPassword, "New Password:", "txtNewPassword", kFirstRowTopTw + 2 * kRowStepTw, true},
                     {&txtNewPassword2, "(again):", "txtNewPassword2", kFirstRowTopTw + 3 * kRowStepTw, true}});
    picOkChangePass =
        dressPanelCommand(build::clickLabel(change, "picOkChangePass", QStringLiteral("Ok"),
                                            commandPlace(kOkCommandLeftTw, kCommandTopTw), panelCommandLook()));
    menu.picCancelChangePass =
        dressPanelCommand(build::clickLabel(change, "picCancelChangePass", QStringLiteral("Cancel"),
                                            commandPlace(kCancelCommandLeftTw, kCommandTopTw), panelCommandLook()));

    // The handlers capture nothing; each one finds the window through platform::forms when it
    // runs.
    picConnect->onClick = [] { picConnect_Click(); };
    lblRetrieveEmail->onClick = [] { lblRetrieveEmail_Click(); };
    cmdCreateNewAccount->onClick = [] { cmdCreateNewAccount_Click(); };
    lblTermsConditions->onClick = [] { lblTermsConditions_Click(); };
    cmdDeleteAccount->onClick = [] { cmdDeleteAccount_Click(); };
    picOkChangePass->onClick = [] { picOkChangePass_Click(); };
    // Both log-in boxes share one key handler, so Enter in either starts the log-in.
    menu.txtName->onKeyPress = [](int& keyAscii) { txtLogin_KeyPress(keyAscii); };
    menu.txtPassword->onKeyPress = [](int& keyAscii) { txtLogin_KeyPress(keyAscii); };
}

LoginPanels& BuildLoginPanels(frmMainMenu& menu)
{
    // Only direct children are searched; the first call creates the panels and every later call
    // returns the same object, so controls are never built twice.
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
    // The path check runs before the empty check, so a bad name is refused with a message while
    // empty boxes just do nothing.
    const std::string name = trimmedText(menu.txtName);
    if (hasPathSeparator(name)) {
        refuse("Invalid username.");
        return;
    }
    // The password is trimmed like the name, so blanks around it are not part of what is checked
    // or saved.
    const std::string password = trimmedText(menu.txtPassword);
    if (name.empty() || password.empty())
        return;

    LoginAccountName = name;
    // The saved log-in is written before the request starts: the connect step pumps, and a reply handled in
    // it may end the program (an accepted update offer). It is written whether or not the connection is made.
    const bool savePassword = menu.chkSavePassword->isTicked();
    SaveLoginInfo(name, savePassword ? password : std::string());
    // SavePass "0" means saved, matching how Form_Load reads it back to tick the box; unticked
    // saves an empty password and "1".
    PutIniString(SavedLoginFile(), "LOGIN", "SavePass", savePassword ? "0" : "1");
    startPendingAction(MenuActionLogin);
}

void lblRetrieveEmail_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    const std::string name = trimmedText(menu.txtName);
    // Unlike the log-in, an empty name here is reported with a message.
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
    // Checks run in this order: terms ticked, no path separator, matching passwords, non-empty
    // boxes, then printable name; the first failure ends the click.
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
    // Only the first password box is checked for blanks; it already matches the second.
    if (name.empty() || trimmedText(menu.txtNAPass).empty())
        return;
    if (HasNonPrintableAscii(name)) {
        refuse("You cannot use high ascii chars in your name, please reenter.");
        // The name box is cleared so the player types the name again.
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
    // The password is checked only for being non-blank.
    if (name.empty() || trimmedText(menu.txtPasswordDel).empty())
        return;
    startPendingAction(MenuActionDeleteAccount);
}

void picOkChangePass_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    auto& panels = MenuPanels();
    // A mismatch is reported in the status box, not in a message box as on the new-account panel.
    if (panels.txtNewPassword2->text() != menu.txtNewPassword->text()) {
        AppendMenuStatus("Confirmation password does not match, please try again!", StatusColourProgress);
        return;
    }
    // The whole name is checked, as on the other panels: it reaches the server's files.
    if (hasPathSeparator(trimmedText(menu.txtCPAccountName))) {
        refuse("Invalid username.");
        return;
    }
    // Every one of the four boxes must be non-blank, or the click ends without a message.
    for (const platform::TextBox* box :
         {menu.txtCPAccountName, menu.txtOldPassword, menu.txtNewPassword, panels.txtNewPassword2}) {
        if (trimmedText(box).empty())
            return;
    }
    startPendingAction(MenuActionChangePassword);
}

void txtLogin_KeyPress(int& keyAscii)
{
    // 13 is the carriage return that Enter produces; any other key passes through unchanged.
    if (keyAscii != 13)
        return;
    // Clearing the key keeps the box from taking the Enter itself before the log-in starts.
    keyAscii = 0;
    picConnect_Click();
}

} // namespace velmora
