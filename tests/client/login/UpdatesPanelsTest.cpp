// The start window's panels that the server opens: the terms update after a log-in (with the terms window
// both terms links open) and the download of a fresh updater.
#include "client/ui/menu/frmTermsConditions.h"
#include "tests/client/login/LoginFixture.h"
#include "tests/support/HttpTestServer.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

namespace velmora::test {
namespace {

// Login fixture with two helpers for the terms tests: textOf reads a label as a std::string for
// comparisons, and showTermsUpdate delivers a character list as message "2" and checks that the
// terms-update panel came up.
class UpdatesPanelsTest : public LoginTest {
protected:
    static std::string textOf(const QLabel* label) { return label->text().toStdString(); }

    // The character list with the terms flag set, as the log-in answers when the terms changed.
    void showTermsUpdate()
    {
        LoginAccountName = "Mira";
        deliver("2", {"Mira", "Aria", "Mage", "12", "1", "0", "", "", "0", "0", "0", "", "", "0", "0", "0", "1"});
        // A fatal failure inside a helper returns only from the helper. The calling test goes on,
        // but it is already marked failed.
        ASSERT_FALSE(menu().picTermsConditionsUpdate->isHidden());
    }
};

// ---- Terms ----------------------------------------------------------------------------------------------

TEST_F(UpdatesPanelsTest, BothTermsLinksOpenTheTermsModallyRebuiltAndFromTheTop)
{
    auto& m = menu();
    // Shown before the terms update, so both panels are up while each terms link is tried.
    m.picNewAccountMenu->show();
    showTermsUpdate();
    for (platform::ClickLabel* link : {panels().lblTermsConditions, m.lblTermsConditions2}) {
        // Each link is opened twice. The second opening checks that the end scroll position and
        // the scribbled text left by the first did not survive the close.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(link->objectName().toStdString() + " opening " + std::to_string(opening));
            bool seen = false;
            // A zero-delay timer fires once the modal showing started by the click is processing
            // events, so the checks see the open window. Closing it at the end lets the click
            // return.
            QTimer::singleShot(0, [&] {
                seen = true;
                auto& terms = platform::forms::get<frmTermsConditions>();
                EXPECT_TRUE(terms.isModalShowing());
                EXPECT_EQ(QApplication::activeModalWidget(), &terms) << "the start window takes no clicks";
                EXPECT_EQ(terms.windowTitle(), QStringLiteral("Terms and Conditions"));
                EXPECT_EQ(terms.txtTermsConditions->toPlainText().toStdString(), TermsAndConditionsText());
                QScrollBar* scroll = terms.txtTermsConditions->verticalScrollBar();
                EXPECT_EQ(scroll->value(), 0);
                EXPECT_GT(scroll->maximum(), 0) << "the text is longer than the window";
                // Read to the end and close: the next opening starts afresh.
                scroll->setValue(scroll->maximum());
                terms.txtTermsConditions->setPlainText(QStringLiteral("scribbled"));
                terms.close();
            });
            click(link);
            // If seen were false, the click returned before the timer ran, and none of the checks
            // inside it took place.
            EXPECT_TRUE(seen);
            // Closing unloads the form, so the next get<frmTermsConditions>() builds it anew with
            // fresh text and the scroll bar at the top.
            EXPECT_FALSE(platform::forms::isLoaded<frmTermsConditions>());
        }
    }
    // Opening and closing the terms only reads them; both tick boxes stay as they were.
    EXPECT_FALSE(m.chkTermsConditions->isTicked()) << "reading ticks nothing";
    EXPECT_FALSE(m.chkTermsConditions2->isTicked());

    const std::string text = TermsAndConditionsText();
    // rfind with position 0 can only match at the start. It returns 0 exactly when the text begins
    // with this heading, and npos otherwise.
    EXPECT_EQ(text.rfind("Terms and Conditions for Velmora\nlast modified December 14th, 2013\n\nYou agree:\n\n1. ", 0),
              0u);
    EXPECT_NE(text.find("\n\n3. "), std::string::npos);
    EXPECT_NE(text.find("\n\n8. these terms and conditions are subject to change at any time.\n"), std::string::npos);
}

TEST_F(UpdatesPanelsTest, TermsOkWithoutTheTickRefusesAndWithItSendsOneAcceptance)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    auto& m = menu();
    showTermsUpdate();

    // Scripted to be answered Ok. pending() of 0 afterwards shows the message was shown.
    dialogs_.expectMessage(QStringLiteral("You must agree to the terms and conditions!"), kTitle,
                           platform::MsgResult::Ok);
    click(m.lblTermsConditionsUpdateOk);
    EXPECT_EQ(dialogs_.pending(), 0u);
    // Refusing must send nothing. expectNothing waits the given time for any message to arrive.
    EXPECT_TRUE(server.expectNothing(100));
    EXPECT_FALSE(m.picTermsConditionsUpdate->isHidden());

    click(m.chkTermsConditions2);
    // Set to a slot other than 1, so the check below shows the acceptance resets it to the first
    // slot.
    SelectedCharSlot = 3;
    click(m.lblTermsConditionsUpdateOk);
    // "tcok" with no fields is the acceptance. The expectNothing after it makes sure it is sent
    // only once.
    EXPECT_TRUE(server.expectMessage("tcok", {}));
    EXPECT_TRUE(server.expectNothing(100));
    EXPECT_TRUE(m.picTermsConditionsUpdate->isHidden());
    EXPECT_FALSE(m.picCharsMenu->isHidden());
    EXPECT_TRUE(m.picLoginMenu->isHidden());
    EXPECT_EQ(SelectedCharSlot, 1) << "the first slot is chosen";
    EXPECT_FALSE(m.chkTermsConditions2->isTicked()) << "unticked for the next time";
}

TEST_F(UpdatesPanelsTest, TermsCancelClosesTheConnectionAndSendsNothing)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    auto& m = menu();
    showTermsUpdate();
    // Ticked first, so the checks below show that cancelling also clears the tick.
    click(m.chkTermsConditions2);
    click(m.lblTermsConditionsUpdateCancel);
    // Cancel ends the connection instead of sending anything. The log-in panel returns with the
    // log-in button enabled.
    EXPECT_TRUE(server.waitForDisconnect());
    EXPECT_TRUE(server.expectNothing(50));
    EXPECT_FALSE(m.picLoginMenu->isHidden());
    EXPECT_TRUE(m.picTermsConditionsUpdate->isHidden());
    EXPECT_FALSE(m.chkTermsConditions2->isTicked());
    EXPECT_TRUE(m.picLogin->isEnabled());
}

// ---- Updater ----------------------------------------------------------------------------------------------

// What each report of the download shows: nothing before the first byte, then the share in whole percent
// (halves to even, 64-bit counts) and the amounts in kilobytes of 1000 bytes; without an announced length
// only the amount read, the bar left as it was.
TEST_F(UpdatesPanelsTest, ProgressShowsTheShareAndTheAmounts)
{
    auto& m = menu();
    // Primed so the first row can show that a report of 0 bytes leaves the status untouched.
    m.lblUpdater1->setText(QStringLiteral("Connecting..."));
    // Each row is one progress report and what it should show. Rows run in order, so a row without
    // a total sees the bar as the previous row left it.
    const struct {
        std::int64_t read, total;
        const char* status;
        std::int32_t percent;
        const char* amounts;
    } steps[] = {
        {0, 40960, "Connecting...", 0, ""},
        {12500, 40960, "Downloading file", 31, "12.5 KB / 40.96 KB"},
        {5000, 0, "Downloading file", 31, "5 KB"},
        {1, 200, "Downloading file", 0, "0.001 KB / 0.2 KB"},
        {3, 200, "Downloading file", 2, "0.003 KB / 0.2 KB"},
        {3000000000LL, 6000000000LL, "Downloading file", 50, "3000000 KB / 6000000 KB"},
        {40960, 40960, "Downloading file", 100, "40.96 KB / 40.96 KB"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.read) + " of " + std::to_string(s.total));
        // Worked shares: 12500 of 40960 is 30.5% and shows 31. 1 of 200 is 0.5% and 3 of 200 is
        // 1.5%, which round half to even to 0 and 2. 3,000,000,000 of 6,000,000,000 needs 64-bit
        // counts to give 50. Amounts divide by 1000, so 12500 bytes is 12.5 KB.
        m.DL_Progress(s.read, s.total, "");
        EXPECT_EQ(textOf(m.lblUpdater1), s.status);
        // For 5000 of 0 the bar stays at 31 from the row before, since no share can be taken
        // without a total.
        EXPECT_EQ(m.PB->value(), s.percent);
        EXPECT_EQ(textOf(m.lblUpdater2), s.amounts);
    }
}

TEST_F(UpdatesPanelsTest, CompletionReportsFailuresAndAfterSuccessRunsTheVersionCheckForThePendingRequest)
{
    auto& m = menu();
    // No byte read gives "Couldn't connect" with the button turned to Ok. Bytes short of the
    // total, or with no total, give "Connection lost" and the button stays Cancel. A read of -1
    // changes neither.
    const struct {
        std::int64_t read, total;
        const char* status;
        const char* command;
    } failures[] = {
        {0, 0, "Couldn't connect", "Ok"},       {0, 40960, "Couldn't connect", "Ok"},
        {7, 10, "Connection lost", "Cancel"},   {7, 0, "Connection lost", "Cancel"},
        {-1, 10, "Downloading file", "Cancel"}, // nothing
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(std::to_string(f.read) + " of " + std::to_string(f.total));
        // Both are reset for each row, so a row shows only what its own report changed. The -1 row
        // therefore expects these primed texts back.
        m.lblUpdater1->setText(QStringLiteral("Downloading file"));
        m.cmdOk->setText(QStringLiteral("Cancel"));
        m.DL_Completed(f.read, f.total, "");
        EXPECT_EQ(textOf(m.lblUpdater1), f.status);
        EXPECT_EQ(m.cmdOk->text().toStdString(), f.command);
    }

    // Success: the version check again over the open connection, and its acceptance sends the request the
    // player had started (here a new account), not a log-in.
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    // The updater file the completion finds in the folder; success is then reported as "Finished."
    // and the check below is sent.
    folder_.write("velmoraupdater", std::string("\x10\x20", 2));
    m.txtNAName->setText(QStringLiteral("Aldric"));
    m.txtNAPass->setText(QStringLiteral("pw"));
    // A new-account request is left pending, so the test can see completion resume it rather than
    // start a log-in.
    PendingMenuAction = MenuActionNewAccount;
    m.picUpdater->show();
    // Two bytes of two is a complete download.
    m.DL_Completed(2, 2, "");
    EXPECT_EQ(textOf(m.lblUpdater1), "Finished.");
    EXPECT_TRUE(server.expectMessage("updaterchk", {"48"}));
    EXPECT_EQ(PendingMenuAction, MenuActionNewAccount);
    // After the "4y" answer the version check "vchk" goes out. The "4i" answer then releases the
    // pending new-account request, read deciphered as "xnewaccount1x".
    server.send("4y", {"1"});
    ASSERT_TRUE(server.waitForMessage("vchk").has_value());
    server.send("4i", {"0"});
    EXPECT_EQ(nextDecipheredFrom(server).id, "xnewaccount1x");
}

// Cancel (Ok after a failure) only hides the panel: the download goes on and its end is still reported.
TEST_F(UpdatesPanelsTest, TheUpdaterPanelsCommandHidesThePanelAndTheDownloadGoesOn)
{
    HttpTestServer http;
    const std::string body(3000, 'u');
    // The 3000-byte body is sent in 1000-byte pieces 60 ms apart, so the download is still running
    // when the panel's button is clicked.
    http.serve("/up/fresh", HttpReply::drip(body, 1000, std::chrono::milliseconds(60)));
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    folder_.write("velmoraupdater", "old");
    auto& m = menu();
    // Hidden so the check below can show that hiding the updater panel leaves the start window
    // visible.
    m.hide();
    // "4y" with "0", a base address and a file name starts a download of base plus name, which is
    // "/up/fresh".
    deliver("4y", {"0", http.url("/up/"), "fresh"});
    EXPECT_FALSE(m.picUpdater->isHidden());
    EXPECT_EQ(textOf(m.lblUpdater1), "Connecting...");
    EXPECT_EQ(m.cmdOk->text(), QStringLiteral("Cancel"));

    // The button reads "Cancel" but only hides the panel. DL->isPending() shows the transfer still
    // runs.
    click(m.cmdOk);
    EXPECT_TRUE(m.picUpdater->isHidden());
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(m.DL->isPending());
    // The event loop runs until the download reports "Finished.". The file then holds the whole
    // body, and the updater check goes out as after any success.
    EXPECT_TRUE(pumpUntil([&] { return textOf(m.lblUpdater1) == "Finished."; }));
    EXPECT_EQ(folder_.read("velmoraupdater"), body);
    EXPECT_TRUE(server.waitForMessage("updaterchk").has_value());
    // A single request shows that hiding the panel started no second download.
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_EQ(http.requests()[0].target, "/up/fresh");
}

} // namespace
} // namespace velmora::test
