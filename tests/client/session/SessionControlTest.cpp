// The server's session messages in one process: entry with the enciphered echo number, the echo, the account
// already online, status lines for the start window and the re-layout.
#include "client/incoming/SessionControl.h"

#include "client/records/ContentRecords.h"
#include "client/ui/menu/frmSendGetData.h"
#include "platform/ui/Colors.h"
#include "tests/client/session/SessionFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTextBlock>
#include <QTextDocument>
#include <functional>

namespace velmora::test {
namespace {

// Adds to the session fixture a way to run checks inside the game loop. The checks that follow
// deliver("6") find the session already ended, so the loop runs and finishes within that one
// delivery.
class SessionControlTest : public SessionTest {
protected:
    // Runs `script` in the session's first frame, then leaves to the start window (the own player must be
    // staff, who leave at once). A session still running after many frames is ended as a failure.
    void inFirstFrame(std::function<void()> script)
    {
        // Counting restarts for each session, since EchoNumbersSpanZeroTo999 installs a new hook
        // on every pass of its loop.
        frames_ = 0;
        // The hook replaces StepPlayer for the rest of the test, and the base TearDown puts back
        // the default routines.
        FrameHooks.StepPlayer = [this, script = std::move(script)] {
            if (++frames_ == 1) {
                script();
                RequestLogout(1);
            } else if (frames_ > 100) {
                // Showing the start window and clearing InGame is what lets the loop stop, so a
                // stuck session fails the test instead of hanging it.
                ADD_FAILURE() << "the session did not end";
                menu().show();
                InGame = false;
            }
        };
    }
    int frames_ = 0;

    void TearDown() override
    {
        // Clears the stubbed draw so a fixed echo number cannot carry into the next test.
        SetEchoNumberDraw({});
        SessionTest::TearDown();
    }
};

TEST_F(SessionControlTest, EntryResetsTheSessionSendsTheEchoNumberAndRunsTheSession)
{
    // Entry is taken only outside a running session, as AnEntryDuringARunningSessionIsIgnored
    // checks.
    InGame = false;
    TradeSelection = 4;
    InPlayerTrade = true;
    ItemRequestAllowed = false;
    // A conversation cache of the last session.
    ConvCache.growTo(9);
    ConvCache.store(9).Msgs.resize(2);
    ConvCache.store(9).Msgs.store(2).Num = 5;
    Players[MyIndex].Access = 2; // leaves at once
    // The conversation script a staff member edited in the last session.
    EditedNpcScript.Name = "Greeter";
    EditedNpcScript.MessageCount = 3;
    EditedNpcScript.Messages.recreate(3, ConvMessageCap);
    menu().show();
    SetEchoNumberDraw([] { return 0.5; }); // 499.5 rounds to the even 500
    bool shown = false;
    inFirstFrame([&] {
        EXPECT_TRUE(InGame);
        EXPECT_EQ(EditedNpcScript.MessageCount, 0) << "the edited script is emptied, count and table in step";
        EXPECT_EQ(EditedNpcScript.Messages.last(), 0);
        EXPECT_TRUE(EditedNpcScript.Name.empty());
        EXPECT_EQ(TradeSelection, -1);
        EXPECT_FALSE(InPlayerTrade);
        EXPECT_TRUE(ItemRequestAllowed);
        EXPECT_EQ(ConvCache.last(), 0) << "a new session starts with the single empty conversation";
        EXPECT_EQ(ConvCache.storedCount(), 0u);
        // The first message the server gets in the session is the enciphered "cld", which carries
        // the echo number as its only field.
        const auto cld = server_.nextMessage();
        ASSERT_TRUE(cld.has_value());
        EXPECT_TRUE(cld->enciphered);
        EXPECT_EQ(cld->id, "cld");
        EXPECT_EQ(cld->fields, std::vector<std::string>{"500"});
        // The fake server echoes the same number back in "6f", and the game window appears once
        // the client has handled it.
        server_.send("6f", {"500"});
        shown = pumpUntil([&] { return game().isVisible(); });
        EXPECT_FALSE(menu().isVisible());
    });
    // This call returns only after the logout has ended the session, which is why the start window
    // and the closing status line can be checked right after it.
    deliver("6");
    EXPECT_TRUE(shown);
    EXPECT_EQ(LoginEchoNumber, 500);
    EXPECT_FALSE(InGame);
    EXPECT_TRUE(menu().isVisible());
    const auto lines = statusLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Loading graphics engine..."), lines.end());
    EXPECT_EQ(lines.back(), "Connection closed.");
}

TEST_F(SessionControlTest, EchoNumbersSpanZeroTo999)
{
    // Each draw is scaled by 999 and rounded. For example, 0.9999 gives 998.9, which rounds to
    // 999, and 0.0015 gives 1.4985, which rounds to 1.
    for (const auto& [draw, number] : {std::pair{0.0, 0}, std::pair{0.9999, 999}, std::pair{0.0015, 1}}) {
        SetEchoNumberDraw([draw = draw] { return draw; });
        InGame = false;
        Players[MyIndex].Access = 2;
        inFirstFrame([] {});
        deliver("6");
        EXPECT_EQ(LoginEchoNumber, number) << draw;
        // Each pass ends with the connection closed, so the next session needs a new one.
        ASSERT_TRUE(reconnect());
    }
}

TEST_F(SessionControlTest, AnEntryDuringARunningSessionIsIgnored)
{
    InGame = false;
    Players[MyIndex].Access = 2;
    SetEchoNumberDraw([] { return 0.5; });
    inFirstFrame([&] {
        const auto cld = server_.nextMessage();
        ASSERT_TRUE(cld.has_value());
        const int framesBefore = frames_;
        SetEchoNumberDraw([] { return 0.1; });
        deliver("6"); // no second session nested in this one, no second echo number
        EXPECT_EQ(LoginEchoNumber, 500);
        // An unchanged frame count shows the nested entry ran no frame of its own.
        EXPECT_EQ(frames_, framesBefore);
        EXPECT_TRUE(InGame);
        // No second "cld" reaches the server.
        EXPECT_TRUE(server_.expectNothing(100));
    });
    deliver("6");
    EXPECT_FALSE(InGame);
    EXPECT_TRUE(menu().isVisible());
}

TEST_F(SessionControlTest, AnEchoOutsideASessionIsIgnored)
{
    InGame = false;
    LoginEchoNumber = 0;
    deliver("6f", {""}); // an empty field reads 0
    EXPECT_FALSE(game().isVisible());
    // The empty field reads 0 and so matches LoginEchoNumber 0, which leaves InGame as the only
    // thing that decides.
    InGame = true;
    deliver("6f", {""});
    EXPECT_TRUE(game().isVisible());
}

TEST_F(SessionControlTest, AccountAlreadyOnlineOnlyWhileThePleaseWaitPanelShows)
{
    // Each row gives the windows shown, the typed account and password, and the answer to the
    // question. sends means a "bootmychr" is expected, and drops means the connection is closed
    // afterwards.
    struct Case {
        const char* name;
        bool startShown, waitShown;
        std::string account, password;
        platform::MsgResult answer;
        const char* warning; // the second box, if any
        bool sends, drops;
    };
    // In the "yes" row the padded account and password go out trimmed, and a password that is only
    // spaces counts as missing.
    const Case cases[] = {
        {"start window hidden", false, true, "Mira", "pw", platform::MsgResult::Yes, nullptr, false, false},
        {"no wait panel", true, false, "Mira", "pw", platform::MsgResult::Yes, nullptr, false, false},
        {"yes", true, true, "  Mira ", " pw ", platform::MsgResult::Yes, nullptr, true, false},
        {"yes without password", true, true, "Mira", "  ", platform::MsgResult::Yes,
         "Unable to kick the character, username or password is missing at login.", false, true},
        {"no", true, true, "Mira", "pw", platform::MsgResult::No, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows that drop the connection leave the next row to open a new one.
        ASSERT_TRUE(SocketIsOpen() || reconnect());
        menu().setVisible(c.startShown);
        menu().picPleaseWait->setVisible(c.waitShown);
        menu().txtName->setText(QString::fromStdString(c.account));
        menu().txtPassword->setText(QString::fromStdString(c.password));
        ScriptedDialogs dialogs;
        // The question is asked only while both the start window and the wait panel show;
        // otherwise nothing is asked and nothing is sent.
        if (c.startShown && c.waitShown)
            dialogs.expectMessage(QStringLiteral("That account is already logged on, would you like to log it off?"),
                                  QStringLiteral("Velmora"), c.answer);
        if (c.warning)
            dialogs.expectMessage(QString::fromLatin1(c.warning), QStringLiteral("Velmora"), platform::MsgResult::Ok);
        deliver("4s");
        EXPECT_EQ(dialogs.pending(), 0u);
        if (c.sends) {
            EXPECT_TRUE(server_.expectMessage("bootmychr", {"Mira", "pw"}));
            ASSERT_TRUE(platform::forms::isLoaded<frmSendGetData>());
            EXPECT_EQ(platform::forms::get<frmSendGetData>().lblStatus->text(),
                      QStringLiteral("Waiting for account logoff confirmation..."));
        } else {
            EXPECT_TRUE(server_.expectNothing(50));
        }
        EXPECT_EQ(!SocketIsOpen(), c.drops);
        if (c.answer == platform::MsgResult::No) {
            EXPECT_TRUE(menu().isVisible());
            EXPECT_TRUE(!platform::forms::isLoaded<frmSendGetData>() ||
                        platform::forms::get<frmSendGetData>().isHidden());
        }
    }
}

TEST_F(SessionControlTest, StatusLinesForTheStartWindow)
{
    // Hands the bytes to the dispatcher unchanged, so a message can be sent without its colour
    // field.
    const auto raw = [](std::string_view bytes) { DispatchServerMessage(std::string(bytes)); };
    menu().show();
    menu().txtStatusMessage->clearText();
    deliver("5b", {"The server restarts soon.", "12"});
    deliver("5b", {"No colour", ""});
    raw("5b\xFE"
        "Only the text"); // the field list ends at field 1
    menu().hide();
    deliver("5b", {"Hidden window", "3"});
    deliver("5p", {"7"});
    // Neither the line without a colour field, nor those sent while the window is hidden, nor the
    // "5p" message adds a status line.
    EXPECT_EQ(statusLines(), (std::vector<std::string>{"The server restarts soon.", "No colour"}));
    // Each line in its palette colour; an empty colour field reads 0 (black).
    std::vector<QColor> colours;
    // Takes the foreground colour of the first fragment of each non-empty block, which gives one
    // colour per status line.
    for (QTextBlock block = menu().txtStatusMessage->document()->begin(); block.isValid(); block = block.next())
        if (!block.text().isEmpty())
            colours.push_back(block.begin().fragment().charFormat().foreground().color());
    EXPECT_EQ(colours, (std::vector<QColor>{platform::qbColor(12), platform::qbColor(0)}));
}

TEST_F(SessionControlTest, RelayoutFitsTheChatBoxesToTheWindow)
{
    auto& g = game();
    g.resize(900, 700);
    g.txtChat[0]->resize(10, 10);
    deliver("3k");
    // "3k" sets the chat box height to the window height, minus the box's top, minus 32. A box at
    // y 500 would get 700 - 500 - 32 = 168.
    EXPECT_EQ(g.txtChat[0]->height(), 700 - g.txtChat[0]->y() - 32);
}

} // namespace
} // namespace velmora::test
