// The account panels as a person uses them: typing, clicking, the refusals with their exact texts, the
// saved log-in, and a log-in that goes through the version check to the enciphered request.
#include "client/core/modGameLogic.h"
#include "client/records/modINI.h"
#include "tests/client/login/LoginFixture.h"

#include <QTimer>
#include <optional>

namespace velmora::test {
namespace {

using platform::MsgIcon;
using platform::MsgResult;

// Sends the client to the fake server's port before each test, so a connection that gets past the
// checks is counted there.
class AccountPanelsTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        pointAt(server_.port());
    }
    static void fill(platform::TextBox* box, const char* text) { box->setText(QString::fromUtf8(text)); }
    ProtocolMessage nextDeciphered() { return nextDecipheredFrom(server_); }

    // Pumps for 100 ms with a condition that never holds, giving a connection time to arrive
    // before the count is read.
    void expectNoConnection()
    {
        pumpUntil([] { return false; }, 100);
        EXPECT_EQ(server_.connectionCount(), 0);
    }

    FakeServer server_;
};

// Each case fills some boxes, clicks one control and expects one refusal; nothing is sent or connected.
TEST_F(AccountPanelsTest, EveryRefusalComesBeforeAnyConnection)
{
    // Each case expects either a message box, with its icon, or a status line, never both.
    struct Case {
        const char* why;
        std::function<void(frmMainMenu&, LoginPanels&)> fill;
        std::function<QWidget*(frmMainMenu&, LoginPanels&)> control;
        const char* refusal;    // message box text, or nullptr
        const char* statusLine; // status line instead of a box, or nullptr
        MsgIcon icon = MsgIcon::None;
    };
    using M = frmMainMenu;
    using P = LoginPanels;
    // The cases fix the order of the checks: the name before an empty password, the terms box
    // before the name, a mismatch before an empty name, and a trailing blank counts as a
    // difference.
    const Case cases[] = {
        {"log in: a backslash before the empty password is looked at", [](M& m, P&) { fill(m.txtName, "Mi\\ra"); },
         [](M&, P& p) { return p.picConnect; }, "Invalid username.", nullptr},
        {"retrieval with an empty name", [](M& m, P&) { fill(m.txtName, "   "); },
         [](M&, P& p) { return p.lblRetrieveEmail; }, "Please enter a username.", nullptr},
        {"retrieval with a slash", [](M& m, P&) { fill(m.txtName, "a/b"); },
         [](M&, P& p) { return p.lblRetrieveEmail; }, "Invalid username.", nullptr},
        {"new account: the unticked terms box comes first", [](M& m, P&) { fill(m.txtNAName, "a/b"); },
         [](M&, P& p) { return p.cmdCreateNewAccount; }, "You must agree to the terms and conditions!", nullptr},
        {"new account: slash",
         [](M& m, P&) {
             m.chkTermsConditions->setTicked(true);
             fill(m.txtNAName, "a/b");
         },
         [](M&, P& p) { return p.cmdCreateNewAccount; }, "Invalid username.", nullptr},
        {"new account: mismatch is found before the empty name",
         [](M& m, P& p) {
             m.chkTermsConditions->setTicked(true);
             fill(m.txtNAPass, "secret");
             fill(p.txtNAPass2, "Secret");
         },
         [](M&, P& p) { return p.cmdCreateNewAccount; }, "Confirmation password does not match, please try again!",
         nullptr, MsgIcon::Exclamation},
        {"new account: a trailing blank mismatches",
         [](M& m, P& p) {
             m.chkTermsConditions->setTicked(true);
             fill(m.txtNAName, "Mira");
             fill(m.txtNAPass, "secret");
             fill(p.txtNAPass2, "secret ");
         },
         [](M&, P& p) { return p.cmdCreateNewAccount; }, "Confirmation password does not match, please try again!",
         nullptr, MsgIcon::Exclamation},
        {"delete account: backslash", [](M& m, P&) { fill(m.txtAccountNameDel, "x\\y"); },
         [](M&, P& p) { return p.cmdDeleteAccount; }, "Invalid username.", nullptr},
        {"change password: mismatch is a status line",
         [](M& m, P& p) {
             fill(m.txtCPAccountName, "Mira");
             fill(m.txtNewPassword, "new");
             fill(p.txtNewPassword2, "New");
         },
         [](M&, P& p) { return p.picOkChangePass; }, nullptr,
         "Confirmation password does not match, please try again!"},
        // The whole trimmed name is looked at, as on the other panels, before the empty boxes.
        {"change password: a slash inside the name", [](M& m, P&) { fill(m.txtCPAccountName, " Mi/ra"); },
         [](M&, P& p) { return p.picOkChangePass; }, "Invalid username.", nullptr},
        {"change password: a backslash at the end of the name",
         [](M& m, P& p) {
             fill(m.txtCPAccountName, "Mira\\");
             fill(m.txtOldPassword, "a");
             fill(m.txtNewPassword, "b");
             fill(p.txtNewPassword2, "b");
         },
         [](M&, P& p) { return p.picOkChangePass; }, "Invalid username.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto& m = menu();
        auto& p = panels();
        // The fixture is shared across cases, so every box, the terms tick and the status line are
        // reset first.
        for (platform::TextBox* box :
             {m.txtName, m.txtPassword, m.txtNAName, m.txtNAPass, p.txtNAPass2, m.txtAccountNameDel, m.txtPasswordDel,
              m.txtCPAccountName, m.txtOldPassword, m.txtNewPassword, p.txtNewPassword2})
            box->clear();
        m.chkTermsConditions->setTicked(false);
        m.txtStatusMessage->clearText();
        c.fill(m, p);
        // The fake dialog must expect the box before the click, because the handler asks it while
        // the click runs.
        if (c.refusal)
            dialogs_.expectMessage(QString::fromUtf8(c.refusal), kTitle, MsgResult::Ok);
        click(c.control(m, p));
        if (c.refusal) {
            ASSERT_FALSE(dialogs_.shown().empty());
            EXPECT_EQ(lastOf(dialogs_.shown()).icon, c.icon);
            EXPECT_TRUE(statusLines().empty());
        } else {
            EXPECT_EQ(lastStatus(), c.statusLine);
        }
        // No box is left expected, so each expected box was shown.
        EXPECT_EQ(dialogs_.pending(), 0u);
    }
    // No case may connect, and none may write the save flag of the saved log-in.
    expectNoConnection();
    EXPECT_TRUE(platform::trimBlanks(GetIniString(SavedLoginFile(), "LOGIN", "SavePass")).empty());
}

TEST_F(AccountPanelsTest, EveryPanelBoxRefusesTheProtocolCharactersAndTakesAtMost20)
{
    auto& m = menu();
    auto& p = panels();
    m.picLoginMenu->show();
    // Each box's parent is shown first so the typed keys reach the box. The thorn and the accented
    // i are refused, leaving "abc", and 3 plus 23 letters are cut to 20.
    for (platform::TextBox* box :
         {m.txtName, m.txtPassword, m.txtNAName, m.txtNAPass, p.txtNAPass2, m.txtAccountNameDel, m.txtPasswordDel,
          m.txtCPAccountName, m.txtOldPassword, m.txtNewPassword, p.txtNewPassword2, m.txtNewCharName}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->parentWidget()->show();
        type(box, QStringLiteral("a\u00FEb\u00EDc"));
        EXPECT_EQ(box->text(), QStringLiteral("abc"));
        type(box, QStringLiteral("defghijklmnopqrstuvwxyz"));
        EXPECT_EQ(box->text().size(), 20);
    }
}

// Blanks count as empty: a password of blanks, an empty new name with matching empty passwords, an
// empty delete password and an old password of blanks each end the handler with no line, no box
// and no connection.
TEST_F(AccountPanelsTest, EmptyRequiredBoxesDoNothingSilently)
{
    auto& m = menu();
    auto& p = panels();
    fill(m.txtName, "Mira");
    fill(m.txtPassword, "    ");
    click(p.picConnect);
    m.chkTermsConditions->setTicked(true);
    click(p.cmdCreateNewAccount); // empty name and passwords that match
    fill(m.txtAccountNameDel, "Mira");
    click(p.cmdDeleteAccount);
    fill(m.txtCPAccountName, "Mira");
    fill(m.txtOldPassword, "  ");
    for (platform::TextBox* box : {m.txtNewPassword, p.txtNewPassword2})
        fill(box, "pw");
    click(p.picOkChangePass);
    EXPECT_TRUE(statusLines().empty());
    EXPECT_TRUE(dialogs_.shown().empty());
    expectNoConnection();
}

// Only the name box is emptied; the passwords stay for the next try.
TEST_F(AccountPanelsTest, AHighAsciiAccountNameIsRefusedAndOnlyTheNameBoxIsEmptied)
{
    auto& m = menu();
    m.chkTermsConditions->setTicked(true);
    fill(m.txtNAName, "Zoë");
    fill(m.txtNAPass, "pw");
    fill(panels().txtNAPass2, "pw");
    dialogs_.expectMessage(QStringLiteral("You cannot use high ascii chars in your name, please reenter."), kTitle,
                           MsgResult::Ok);
    click(panels().cmdCreateNewAccount);
    EXPECT_TRUE(m.txtNAName->text().isEmpty());
    EXPECT_EQ(m.txtNAPass->text(), QStringLiteral("pw"));
    expectNoConnection();
}

// Enter in the password box logs in with the trimmed name. The client connects and sends
// "updaterchk" first; the reply "4y" brings "vchk", and the reply "4i" brings the enciphered
// "xlogin1x" whose first two fields are name and password.
TEST_F(AccountPanelsTest, LogInByEnterGoesThroughTheVersionCheckAndSavesTheNameWithoutThePassword)
{
    auto& m = menu();
    m.picLoginMenu->show();
    m.chkSavePassword->setTicked(false);
    type(m.txtName, QStringLiteral("  Mira  "));
    type(m.txtPassword, QStringLiteral("secret"));
    QTest::keyClick(m.txtPassword, Qt::Key_Return);

    ASSERT_TRUE(server_.waitForClient());
    EXPECT_TRUE(server_.expectMessage("updaterchk", {"0"}));
    EXPECT_EQ(LoginAccountName, "Mira");
    EXPECT_EQ(m.txtPassword->text(), QStringLiteral("secret")) << "Enter is swallowed";
    EXPECT_EQ(LoadSavedName(), "Mira");
    EXPECT_EQ(LoadSavedPassword(), "");
    // With the box unticked the save flag is written as "1" and the saved password is empty.
    EXPECT_EQ(GetIniString(SavedLoginFile(), "LOGIN", "SavePass"), "1");

    server_.send("4y", {"1"});
    ASSERT_TRUE(server_.waitForMessage("vchk").has_value());
    server_.send("4i", {"0"});
    const ProtocolMessage login = nextDeciphered();
    EXPECT_EQ(login.id, "xlogin1x");
    EXPECT_EQ(std::vector<std::string>(login.fields.begin(), login.fields.begin() + 2),
              (std::vector<std::string>{"Mira", "secret"}));
    EXPECT_EQ(statusLines(),
              (std::vector<std::string>{"Connecting to server...", "Connected, checking for client updates...",
                                        "Sending login information..."}));
}

// With the box ticked the saved password is written, and the flag as "0", even when the connection
// is refused.
TEST_F(AccountPanelsTest, LogInWithTheSaveBoxTickedSavesThePasswordEvenWhenTheServerIsDown)
{
    RefusingPort refused;
    pointAt(refused.port());
    auto& m = menu();
    m.chkSavePassword->setTicked(true);
    fill(m.txtName, " Mira ");
    fill(m.txtPassword, " secret ");
    click(panels().picConnect);
    EXPECT_EQ(platform::trimBlanks(LoadSavedPassword()), "secret");
    EXPECT_EQ(GetIniString(SavedLoginFile(), "LOGIN", "SavePass"), "0");
    EXPECT_EQ(LoadSavedName(), "Mira");
}

// The cases share one connection, so the client is awaited only while none exists, and the buttons
// are enabled again after each request so the next click acts.
TEST_F(AccountPanelsTest, NewAccountDeleteAndChangePasswordSendTheirPanelsBoxesAfterTheVersionCheck)
{
    struct Case {
        const char* identifier;
        std::function<void(frmMainMenu&, LoginPanels&)> fill;
        std::function<QWidget*(LoginPanels&)> control;
        std::vector<std::string> firstFields;
    };
    const Case cases[] = {
        {"xnewaccount1x",
         [](frmMainMenu& m, LoginPanels& p) {
             m.chkTermsConditions->setTicked(true);
             fill(m.txtNAName, " New Name ");
             fill(m.txtNAPass, "pw");
             fill(p.txtNAPass2, "pw");
         },
         [](LoginPanels& p) { return p.cmdCreateNewAccount; },
         {"New Name", "pw"}},
        {"xdelaccount1x",
         [](frmMainMenu& m, LoginPanels&) {
             fill(m.txtAccountNameDel, "Old");
             fill(m.txtPasswordDel, "pw");
         },
         [](LoginPanels& p) { return p.cmdDeleteAccount; },
         {"Old", "pw"}},
        {"xnewpassword1x",
         [](frmMainMenu& m, LoginPanels& p) {
             fill(m.txtCPAccountName, "Mira");
             fill(m.txtOldPassword, "a");
             fill(m.txtNewPassword, "b");
             fill(p.txtNewPassword2, "b");
         },
         [](LoginPanels& p) { return p.picOkChangePass; },
         {"Mira", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        c.fill(menu(), panels());
        click(c.control(panels()));
        if (server_.connectionCount() == 0) {
            ASSERT_TRUE(server_.waitForClient());
        }
        ASSERT_TRUE(server_.waitForMessage("updaterchk").has_value());
        // Answering the version check with "4i" alone is enough here for the enciphered request to
        // follow.
        server_.send("4i", {"0"});
        const ProtocolMessage request = nextDeciphered();
        EXPECT_EQ(request.id, c.identifier);
        ASSERT_GE(request.fields.size(), c.firstFields.size());
        EXPECT_EQ(std::vector<std::string>(request.fields.begin(), request.fields.begin() + c.firstFields.size()),
                  c.firstFields);
        menu().EnableButtons();
    }
}

// The connect step pumps, and a reply handled there may end the program: the saved log-in must already be
// on disk by then. A zero timer runs at the first pump inside the log-in handler.
TEST_F(AccountPanelsTest, TheSavedLogInIsOnDiskBeforeTheConnectStepPumps)
{
    // A refused port makes the connect step fail after its pump.
    RefusingPort refused;
    pointAt(refused.port());
    auto& m = menu();
    m.chkSavePassword->setTicked(false);
    fill(m.txtName, "Mira");
    fill(m.txtPassword, "secret");
    std::optional<std::string> savedName, savePass;
    // A zero timer fires at the first event pump, reading the files as they are at that moment.
    QTimer::singleShot(0, [&] {
        savedName = LoadSavedName();
        savePass = GetIniString(SavedLoginFile(), "LOGIN", "SavePass");
    });
    // Calls the handler directly, so the timer can only fire inside it.
    picConnect_Click();
    ASSERT_TRUE(savedName.has_value()) << "the connect step did not pump";
    EXPECT_EQ(*savedName, "Mira");
    EXPECT_EQ(*savePass, "1");
}

// A refusal written to the status box leaves the keyboard in the box the person was typing in.
TEST_F(AccountPanelsTest, AStatusLineRefusalKeepsTheFocusInTheTextBox)
{
    auto& m = menu();
    auto& p = panels();
    // The window must be active, or focus cannot be checked.
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    m.picChangePass->show();
    fill(m.txtCPAccountName, "Mira");
    fill(m.txtNewPassword, "new");
    fill(p.txtNewPassword2, "New");
    p.txtNewPassword2->setFocus();
    click(p.picOkChangePass);
    ASSERT_EQ(lastStatus(), "Confirmation password does not match, please try again!");
    EXPECT_EQ(QApplication::focusWidget(), p.txtNewPassword2)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    // A typed key landing in the confirmation box proves the focus really stayed there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("w"));
    EXPECT_EQ(p.txtNewPassword2->text(), QStringLiteral("Neww"));
}

} // namespace
} // namespace velmora::test
