// The start window: its place at start, the panel switching, the lock while a request runs, the drag strip
// and the saved-password box.
#include "assets/sound/MusicTitles.h"
#include "client/core/modMusic.h"
#include "client/net/modClientTCP.h"
#include "client/ui/menu/frmMainMenu.h"
#include "platform/sys/Ini.h"
#include "platform/ui/Twips.h"
#include "tests/client/ui/WindowTestFixture.h"
#include "tests/support/CheckedAccess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCursor>
#include <QTest>
#include <QTextBlock>
#include <functional>

namespace velmora::test {
namespace {

// Tests the start menu form. The checks cover panel placement, which panels each control shows or
// hides, the lock while a request runs, the delete confirmation, dropping the connection on
// log-in, window dragging, the save-password setting read from the ini file and the rebuilt
// credits text. menu() fetches the form and shows it only if it is hidden, waiting until it is
// exposed so clicks can land; later calls reuse the visible form. panels() lists eleven panel
// widgets, and the tests compare shownOf(panels()) against lists of object names. click() presses
// the left button at a control's centre.
class StartWindowTest : public WindowTest {
protected:
    frmMainMenu& menu()
    {
        auto& m = platform::forms::get<frmMainMenu>();
        if (!m.isVisible()) {
            m.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&m));
        }
        return m;
    }

    std::vector<QWidget*> panels()
    {
        auto& m = menu();
        return {m.picLoginMenu,   m.picNewAccountMenu, m.picDelAccountMenu,
                m.picChangePass,  m.picCharsMenu,      m.picNewCharMenu,
                m.picCreditsMenu, m.picUpdater,        m.picTermsConditionsUpdate,
                m.picMotd,        m.picPleaseWait};
    }

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }
};

TEST_F(StartWindowTest, StartsWithNoPanelAndTheAccountPanelsStackedAtTheLogInPlace)
{
    auto& m = menu();
    EXPECT_TRUE(shownOf(panels()).empty());
    EXPECT_EQ(m.Caption(), QStringLiteral("Velmora v0.9.8-36"));
    for (QWidget* panel : {static_cast<QWidget*>(m.picLoginMenu), static_cast<QWidget*>(m.picNewAccountMenu),
                           static_cast<QWidget*>(m.picDelAccountMenu), static_cast<QWidget*>(m.picChangePass),
                           static_cast<QWidget*>(m.picCharsMenu), static_cast<QWidget*>(m.picNewCharMenu),
                           static_cast<QWidget*>(m.picCreditsMenu), static_cast<QWidget*>(m.picUpdater),
                           static_cast<QWidget*>(m.picTermsConditionsUpdate)}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        // All nine account panels share the top-left point (2205,1290) in twips.
        EXPECT_EQ(platform::geometryTw(panel).topLeft(), QPoint(2205, 1290));
    }
    EXPECT_EQ(m.picMotd->pos(), QPoint(platform::tw(185), platform::tw(1200))); // 185 twips is no whole pixel
    // The please-wait panel sits apart from the others, at (2820,2205) in twips.
    EXPECT_EQ(platform::geometryTw(m.picPleaseWait).topLeft(), QPoint(2820, 2205));
}

TEST_F(StartWindowTest, LoadingFillsTheMusicTitles)
{
    // The titles are emptied first, so a match proves that loading filled them.
    MusicTitles.fill("");
    menu();
    for (std::size_t i = 0; i < MusicTitles.size(); ++i)
        EXPECT_EQ(MusicTitles[i], assets::BuiltInMusicTitles[i]);
}

// Each case opens some panels, clicks one control and names the panels shown afterwards.
struct SwitchCase {
    const char* name;
    std::function<std::vector<QWidget*>(frmMainMenu&)> open;
    std::function<QWidget*(frmMainMenu&)> control;
    std::vector<std::string> shownAfter;
};

TEST_F(StartWindowTest, PanelSwitchingShowsAndHidesOnlyWhatEachControlNames)
{
    const std::vector<SwitchCase> cases = {
        {"new account over an open log-in panel",
         [](frmMainMenu& m) { return std::vector<QWidget*>{m.picLoginMenu}; },
         [](frmMainMenu& m) { return m.picNewAccount; },
         {"picLoginMenu", "picNewAccountMenu"}},
        {"its Cancel uncovers the log-in panel again",
         [](frmMainMenu& m) {
             return std::vector<QWidget*>{m.picLoginMenu, m.picNewAccountMenu};
         },
         [](frmMainMenu& m) { return m.cmdCancelNewAccount; },
         {"picLoginMenu"}},
        {"log-in closes the other panels but not the message of the day",
         [](frmMainMenu& m) {
             return std::vector<QWidget*>{m.picCreditsMenu, m.picMotd};
         },
         [](frmMainMenu& m) { return m.picLogin; },
         {"picLoginMenu", "picMotd"}},
        {"log-in Cancel",
         [](frmMainMenu& m) { return std::vector<QWidget*>{m.picLoginMenu}; },
         [](frmMainMenu& m) { return m.picCancel; },
         {}},
        {"change password leaves the log-in panel",
         [](frmMainMenu& m) { return std::vector<QWidget*>{m.picLoginMenu}; },
         [](frmMainMenu& m) { return m.lblChangePassword; },
         {"picChangePass"}},
        {"change password Cancel returns to log-in",
         [](frmMainMenu& m) { return std::vector<QWidget*>{m.picChangePass}; },
         [](frmMainMenu& m) { return m.picCancelChangePass; },
         {"picLoginMenu"}},
        {"delete account Cancel",
         [](frmMainMenu& m) { return std::vector<QWidget*>{m.picDelAccountMenu}; },
         [](frmMainMenu& m) { return m.picCancelDel; },
         {}},
        {"credits",
         [](frmMainMenu&) { return std::vector<QWidget*>{}; },
         [](frmMainMenu& m) { return m.picCredits; },
         {"picCreditsMenu"}},
        {"credits Close",
         [](frmMainMenu& m) { return std::vector<QWidget*>{m.picCreditsMenu}; },
         [](frmMainMenu& m) { return m.lblCreditsClose; },
         {}},
        {"message of the day close",
         [](frmMainMenu& m) { return std::vector<QWidget*>{m.picMotd}; },
         [](frmMainMenu& m) { return m.cmdCloseMotd; },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& m = menu();
        // Each case starts with every panel hidden and opens only its own, so no case sees panels
        // left by an earlier one.
        for (QWidget* panel : panels())
            panel->hide();
        for (QWidget* panel : c.open(m))
            panel->show();
        click(c.control(m));
        EXPECT_EQ(shownOf(panels()), c.shownAfter);
    }
}

TEST_F(StartWindowTest, ChangePasswordTakesTheNameTypedOnTheLogInPanel)
{
    auto& m = menu();
    m.picLoginMenu->show();
    m.txtName->setText(QStringLiteral("Aldric"));
    // Opening the change-password panel copies the name from the log-in field into its account
    // box.
    click(m.lblChangePassword);
    EXPECT_EQ(m.txtCPAccountName->Text(), QStringLiteral("Aldric"));
}

TEST_F(StartWindowTest, LockingDisablesTheAccountAreasAndPanelsButNotQuitDragOrMakerLink)
{
    auto& m = menu();
    m.picLoginMenu->show();
    m.picMotd->show();
    m.DisableButtons();

    // After locking, the log-in panel is no longer among the shown panels and the please-wait
    // panel is; the message of the day stays.
    EXPECT_EQ(shownOf(panels()), (std::vector<std::string>{"picMotd", "picPleaseWait"}));
    for (QWidget* locked :
         std::initializer_list<QWidget*>{m.picNewAccount, m.picLogin, m.picDeleteAccount, m.picCredits, m.picLoginMenu,
                                         m.picDelAccountMenu, m.picChangePass, m.picCharsMenu, m.picNewAccountMenu,
                                         m.picNewCharMenu, m.picCreditsMenu, m.picTermsConditionsUpdate}) {
        SCOPED_TRACE(locked->objectName().toStdString());
        EXPECT_FALSE(locked->isEnabled());
    }
    for (QWidget* open : std::initializer_list<QWidget*>{m.picQuit, m.cmdQuit, m.imgDrag, m.imgBrightnook})
        EXPECT_TRUE(open->isEnabled()) << open->objectName().toStdString();

    // A click on a locked area does nothing.
    click(m.picNewAccount);
    EXPECT_TRUE(m.picNewAccountMenu->isHidden());

    m.EnableButtons();
    // Unlocking hides the please-wait panel again but does not bring back the log-in panel.
    EXPECT_EQ(shownOf(panels()), (std::vector<std::string>{"picMotd"}));
    EXPECT_TRUE(m.picNewAccount->isEnabled());
    EXPECT_TRUE(m.picLoginMenu->isEnabled());
    click(m.picNewAccount);
    EXPECT_FALSE(m.picNewAccountMenu->isHidden());
}

TEST_F(StartWindowTest, DeleteAccountAsksFirstAndOpensItsPanelOnlyOnYes)
{
    const QString question =
        QStringLiteral("You are on the path for an account deletion which can't be undone, are you sure you want to go "
                       "through with this?");
    // No is tried before Yes, with the credits panel open each time, to see whether the answer
    // closes it.
    for (const auto answer : {platform::MsgResult::No, platform::MsgResult::Yes}) {
        auto& m = menu();
        m.picCreditsMenu->show();
        ScriptedDialogs dialogs;
        dialogs.expectMessage(question, QStringLiteral("Velmora"), answer);
        click(m.picDeleteAccount);
        // Zero pending messages shows that the scripted question was asked and answered.
        EXPECT_EQ(dialogs.pending(), 0u);
        const bool yes = answer == platform::MsgResult::Yes;
        EXPECT_EQ(shownOf(panels()),
                  yes ? std::vector<std::string>{"picDelAccountMenu"} : std::vector<std::string>{"picCreditsMenu"});
        // Closing every panel resets the form before the next answer.
        m.CloseAllMenus();
    }
}

TEST_F(StartWindowTest, LogInFromTheCharacterPanelsDropsTheConnectionFirst)
{
    FakeServer server;
    GameConnection().setServer("127.0.0.1", server.port());
    // The two-second limit keeps a failed connect attempt from stalling the test.
    GameConnection().setAttemptTimeoutMs(2000);
    auto& m = menu();

    for (QWidget* characterPanel : {static_cast<QWidget*>(m.picCharsMenu), static_cast<QWidget*>(m.picNewCharMenu),
                                    static_cast<QWidget*>(m.picCreditsMenu)}) {
        SCOPED_TRACE(characterPanel->objectName().toStdString());
        ASSERT_TRUE(OpenServerConnection());
        ASSERT_TRUE(server.waitForClient());
        characterPanel->show();
        click(m.picLogin);
        // Only the two character panels drop the connection; with the credits panel open, the
        // socket stays open.
        const bool drops = characterPanel != m.picCreditsMenu;
        EXPECT_EQ(SocketIsOpen(), !drops);
        if (drops) {
            EXPECT_TRUE(server.waitForDisconnect());
        }
        EXPECT_EQ(shownOf(panels()), std::vector<std::string>{"picLoginMenu"});
        // The socket is closed after each panel, so the next pass opens a fresh connection.
        DropConnection();
    }
}

TEST_F(StartWindowTest, DragStripMovesTheWindowWithThePointerWhileHeld)
{
    auto& m = menu();
    const QPoint grab(10, 5); // pixels inside the strip
    QTest::mousePress(m.imgDrag, Qt::LeftButton, {}, grab);
    // Pressing on the strip starts a drag that follows the pointer until release.
    ASSERT_TRUE(m.isDragActive());

    QCursor::setPos(300, 200);
    // The window's left edge is the pointer position less the grab offset, both in twips:
    // toTwips(300) minus toTwips(10).
    const int expectedLeft = platform::toTwips(300) - platform::toTwips(grab.x());
    const int expectedTop = platform::toTwips(200) - platform::toTwips(grab.y());
    // The window follows the pointer only once events are processed, so the test polls.
    EXPECT_TRUE(pumpUntil([&] { return m.Left() == expectedLeft && m.Top() == expectedTop; }, 2000))
        << m.Left() << "," << m.Top();

    QTest::mouseRelease(m.imgDrag, Qt::LeftButton, {}, grab);
    EXPECT_FALSE(m.isDragActive());
    // After the release the pointer moves again, and the window must stay where the drag left it.
    QCursor::setPos(400, 260);
    QTest::qWait(30);
    EXPECT_EQ(m.Left(), expectedLeft);
    EXPECT_EQ(m.Top(), expectedTop);
}

TEST_F(StartWindowTest, SavePasswordBoxFollowsTheStoredSetting)
{
    struct Case {
        const char* stored; // nullptr: no key
        bool ticked;
    };
    // A missing key, "0", "yes" and a leading-space-free zero tick the box; any value read as
    // nonzero, such as "1", " 1 ", "300" or "-1", leaves it unticked.
    const Case cases[] = {{nullptr, true}, {"0", true},    {"1", false}, {" 1 ", false},
                          {"yes", true},   {"300", false}, {"-1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        // Forms are destroyed, the ini cache is cleared and the file is removed, so each case
        // builds the form from only the file it writes.
        platform::forms::destroyAll();
        platform::Ini::clearCache();
        std::filesystem::remove(folder_.file("data/data.ini"));
        if (c.stored)
            folder_.write("data/data.ini", std::string("[LOGIN]\r\nSavePass=") + c.stored + "\r\n");
        EXPECT_EQ(platform::forms::get<frmMainMenu>().chkSavePassword->isTicked(), c.ticked);
    }
}

TEST_F(StartWindowTest, TheOlderLogInFileInTheProgramFolderWinsWhileItExists)
{
    folder_.write("data/data.ini", "[LOGIN]\r\nSavePass=0\r\nName=Newer\r\n");
    folder_.write("data.ini", "[LOGIN]\r\nSavePass=1\r\nName=Older\r\n");
    auto& m = platform::forms::get<frmMainMenu>();
    // The root data.ini holds SavePass=1 and the name Older, and both win over data/data.ini.
    EXPECT_FALSE(m.chkSavePassword->isTicked());
    EXPECT_EQ(m.txtName->Text(), QStringLiteral("Older"));
}

TEST_F(StartWindowTest, TheCreditsAreRebuiltFromEmptyAtEachOpeningWithStyledHeadings)
{
    auto& m = menu();
    click(m.picCredits);
    const QString first = m.txtCredits->text();
    click(m.lblCreditsClose);
    click(m.picCredits);
    // Equal text on the second opening shows that the box is cleared before it is filled again.
    EXPECT_EQ(m.txtCredits->text(), first); // never doubled
    EXPECT_TRUE(first.startsWith(QStringLiteral("Velmora v0.9.8-36\nGame Credits\n\nProgramming and Design:\n")));
    // There are 34 lines with no final newline; a trailing newline would add an empty 35th element
    // to the split.
    EXPECT_EQ(first.split(QLatin1Char('\n')).size(), 34);
    EXPECT_FALSE(first.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(m.txtCredits->textCursor().position(), 0); // the box shows the top

    struct Line {
        int number; // 1-based
        QString text;
        bool bold, underline;
    };
    const Line lines[] = {{1, QStringLiteral("Velmora v0.9.8-36"), true, true},
                          {2, QStringLiteral("Game Credits"), true, true},
                          {4, QStringLiteral("Programming and Design:"), true, false},
                          {5, {}, false, false},
                          {13, QStringLiteral("Betatesters"), true, false},
                          {30, QStringLiteral("Special Thanks"), true, false},
                          {34, {}, false, false}};
    for (const Line& line : lines) {
        const QTextBlock block = m.txtCredits->document()->findBlockByNumber(line.number - 1);
        if (!line.text.isEmpty()) {
            EXPECT_EQ(block.text(), line.text);
        }
        const QTextCharFormat format = firstCharFormat(block);
        // The weight counts as bold from QFont::Bold upward, so heavier weights also pass.
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, line.bold) << line.number;
        EXPECT_EQ(format.fontUnderline(), line.underline) << line.number;
        EXPECT_EQ(format.foreground().color(), QColor(Qt::black)) << line.number;
    }
}

} // namespace
} // namespace velmora::test
