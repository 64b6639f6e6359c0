// The log-in road in the real program: a person creates an account, logs in (with and without the saved
// password), meets refusals and the message of the day, sees the three character slots, creates, deletes and
// uses a character, and the client synchronises its record caches; a second log-in reports what the caches
// hold. The fake server plays the game server's part.
#include "client/records/ContentRecords.h"
#include "client/records/RecordCaches.h"
#include "platform/sys/Ini.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Members are built in declaration order, so folder_ exists before client_ takes its path; each
// test gets a fresh fake server, folder and client process.
class LoginRoadE2ETest : public ::testing::Test {
protected:
    // The settings file must be written before the client starts, because the client reads the
    // server's loopback port and the web site from it. The ASSERT ends the test when the client
    // fails to start, printing what it reported.
    void SetUp() override
    {
        folder_.write("data/client.ini",
                      loopbackServerSettings(server_.port()) + "[WEB]\r\nGameSite=https://velmora.example\r\n");
        ASSERT_TRUE(client_.start()) << client_.errors();
    }

    // A person's actions, each answered by the program's remote control.
    void type(const std::string& box, const std::string& text)
    {
        EXPECT_EQ(client_.command("type " + box + " " + text), "typed");
    }
    void click(const std::string& control) { EXPECT_EQ(client_.command("click " + control), "clicked") << control; }
    // A click whose handler shows a message box: the click runs from the program's event loop.
    void clickExpectingBox(const std::string& control)
    {
        // The reply "later" arrives before the click runs, so the box can be awaited and answered
        // afterwards with answerBox.
        EXPECT_EQ(client_.command("later click " + control), "later");
    }
    std::string text(const std::string& control) { return client_.command("text " + control); }
    // Only the exact reply "visible 1" counts as shown; any other reply, an error included, reads
    // as hidden.
    bool visible(const std::string& control) { return client_.command("visible " + control) == "visible 1"; }
    void answerBox(const std::string& expectedText, const std::string& answer)
    {
        // The answer is sent even if the wait failed, so a missing box reports twice rather than
        // stopping the test.
        EXPECT_TRUE(client_.waitForBox(expectedText)) << expectedText;
        EXPECT_EQ(client_.command("answer " + answer), "answered");
    }

    // The next request, which must have been sent enciphered.
    ProtocolMessage nextDeciphered()
    {
        // A missing or plain request adds a failure and returns an empty message. The callers'
        // checks on id and fields then fail instead of reading past the end.
        const auto request = server_.nextMessage();
        if (!request || !request->enciphered) {
            ADD_FAILURE() << "no enciphered request";
            return {};
        }
        return *request;
    }

    // Connect, version check and the account request that "4i" lets through.
    ProtocolMessage passVersionCheck()
    {
        // The order is fixed: the client connects and sends "updaterchk", the server's "4y" lets
        // "vchk" follow, and "4i" lets the account request go out.
        EXPECT_TRUE(server_.waitForClient());
        EXPECT_TRUE(server_.expectMessage("updaterchk", {"0"}));
        server_.send("4y", {"1"});
        const auto vchk = server_.nextMessage();
        EXPECT_TRUE(vchk && vchk->id == "vchk");
        // This guard keeps a short "vchk" from being sliced past its end; its first four fields
        // are compared as a whole.
        if (vchk && vchk->fields.size() >= 4) {
            EXPECT_EQ(std::vector<std::string>(vchk->fields.begin(), vchk->fields.begin() + 4),
                      (std::vector<std::string>{"0", "9", "8", "36"}));
        }
        server_.send("4i", {"0"});
        return nextDeciphered();
    }

    void logIn(const std::string& name, const std::string& password, bool savePassword)
    {
        click("picLogin");
        // Empty "settext" clears both boxes, so the typed text replaces whatever an earlier log-in
        // or the saved settings left there.
        EXPECT_EQ(client_.command("settext txtName "), "typed");
        EXPECT_EQ(client_.command("settext txtPassword "), "typed");
        type("txtName", name);
        type("txtPassword", password);
        // The box reads "text X" when ticked, and it is clicked only when that differs from
        // savePassword. For example, ticked with savePassword false gives one click that unticks
        // it.
        if ((text("chkSavePassword") == "text X") != savePassword)
            click("chkSavePassword");
        click("picConnect");
    }

    void sendCharacterList(const std::string& account)
    {
        // Slot 0 holds Aria, slot 1 is empty and slot 2 holds the level-520 Boss, as the
        // character-list test reads back.
        server_.send("2", {account, "Aria", "Mage", "12", "1", "0", "", "", "0", "0", "0", "Boss", "Knight", "520", "2",
                           "2", "0"});
        EXPECT_TRUE(pumpUntil([&] { return visible("picCharsMenu"); }));
    }

    // An empty string until data.ini exists, so the find-based polls keep waiting rather than
    // failing.
    std::string dataIni() { return folder_.read("data/data.ini").value_or(""); }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(LoginRoadE2ETest, NewAccountIsSentEncipheredWithTheIdentityAfterTheVersionCheck)
{
    click("picNewAccount");
    type("txtNAName", "  Mira Vale ");
    type("txtNAPass", "s3cret");
    type("txtNAPass2", "s3cret");
    click("chkTermsConditions");
    click("cmdCreateNewAccount");

    const ProtocolMessage request = passVersionCheck();
    EXPECT_EQ(request.id, "xnewaccount1x");
    ASSERT_EQ(request.fields.size(), 5u);
    // Leading and trailing spaces are trimmed, and the inner space is kept.
    EXPECT_EQ(request.fields[0], "Mira Vale");
    EXPECT_EQ(request.fields[1], "s3cret");
    EXPECT_FALSE(request.fields[2].empty()); // the machine's identity
    // 38 characters are 32 hex digits, 4 hyphens and 2 braces.
    EXPECT_EQ(request.fields[4].size(), 38u) << "the machine key: a braced GUID";

    server_.send("0", {"Your account has been created."});
    answerBox("Your account has been created.", "Ok");
    EXPECT_GE(client_.countStatus("Your account has been created."), 1);
    EXPECT_EQ(client_.command("enabled picLogin"), "enabled 1");
}

TEST_F(LoginRoadE2ETest, LogInWithoutSavingThePasswordThenWithSavingIt)
{
    // " Mira " goes out as "Mira", and the trimmed name is what data.ini keeps.
    logIn(" Mira ", "s3cret", false);
    const ProtocolMessage login = passVersionCheck();
    EXPECT_EQ(login.id, "xlogin1x");
    EXPECT_EQ(login.fields.at(0), "Mira");
    EXPECT_EQ(login.fields.at(1), "s3cret");
    // With the box unticked, this log-in leaves SavePass=1 and no stored password. The saving
    // log-in below leaves SavePass=0.
    EXPECT_TRUE(pumpUntil([&] { return dataIni().find("SavePass=1") != std::string::npos; })) << dataIni();
    EXPECT_EQ(platform::Ini::getString(folder_.file("data/data.ini"), "LOGIN", "Password", ""), "");
    EXPECT_EQ(platform::Ini::getString(folder_.file("data/data.ini"), "LOGIN", "Name", ""), "Mira");

    sendCharacterList("mira");
    // Leaving the character menu drops the connection. Waiting for that makes the second log-in
    // open a new one, which the test waits for.
    click("cmdCancelChar");
    EXPECT_TRUE(server_.waitForDisconnect());

    logIn("Mira", "s3cret", true);
    ASSERT_TRUE(server_.waitForClient());
    EXPECT_TRUE(pumpUntil([&] { return dataIni().find("SavePass=0") != std::string::npos; })) << dataIni();
    const std::string saved = platform::Ini::getString(folder_.file("data/data.ini"), "LOGIN", "Password", "");
    EXPECT_FALSE(saved.empty());
    // The stored value is checked only for being non-empty and not containing the typed password.
    EXPECT_EQ(saved.find("s3cret"), std::string::npos) << "never in the clear";
}

TEST_F(LoginRoadE2ETest, WrongPasswordAndRefusalsShowTheirTexts)
{
    logIn("Mira", "wrong", false);
    passVersionCheck();
    server_.send("0", {"Wrong password."});
    answerBox("Wrong password.", "Ok");
    EXPECT_EQ(client_.countStatus("Wrong password."), 1);
    EXPECT_EQ(client_.command("enabled picLogin"), "enabled 1");

    click("picLogin");
    // In C++ this is Mi\ra; the client refuses the backslash before connecting, so the server
    // hears nothing within 200 ms.
    EXPECT_EQ(client_.command("settext txtName Mi\\ra"), "typed");
    clickExpectingBox("picConnect");
    answerBox("Invalid username.", "Ok");
    EXPECT_TRUE(server_.expectNothing(200));
}

TEST_F(LoginRoadE2ETest, MessageOfTheDayIsShownOnceADay)
{
    logIn("Mira", "pw", false);
    passVersionCheck();
    // The message of the day arrives before the character list, and it shows once the list has
    // been drawn.
    server_.send("6l", {"Double experience this weekend!"});
    sendCharacterList("Mira");
    EXPECT_TRUE(visible("picMotd"));
    EXPECT_EQ(text("lblMotd"), "text Double experience this weekend!");
    click("cmdCloseMotd");
    server_.send("6l", {"Double experience this weekend!"});
    // This list has every slot empty.
    server_.send("2", {"Mira", "", "", "0", "0", "0", "", "", "0", "0", "0", "", "", "0", "0", "0", "0"});
    // A 200 ms pump lets the client handle both messages before checking that the second message
    // of the day stayed hidden.
    pumpUntil([] { return false; }, 200);
    EXPECT_FALSE(visible("picMotd"));
    // The date is formatted with the system locale's short format, the form expected in the MOTD
    // Date entry.
    const std::string today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    EXPECT_EQ(platform::Ini::getString(folder_.file("data/data.ini"), "MOTD", "Date", ""), today);
}

TEST_F(LoginRoadE2ETest, CharacterListCreateDeleteAndUseWithTheDataSync)
{
    logIn("Mira", "pw", false);
    passVersionCheck();
    sendCharacterList("Mira");
    EXPECT_EQ(text("lblCharName#0"), "text Aria");
    EXPECT_EQ(text("lblCharName#1"), "text Free Character Slot");
    EXPECT_EQ(text("lblCharacterLevel#2"), "text 520");
    EXPECT_TRUE(visible("picUseChar"));
    EXPECT_FALSE(visible("picUseCharInvisible"));

    // Create in the free slot. The level-520 character is staff, so the Ultimate option is not offered.
    click("picCharSprite#1");
    click("picNewChar");
    EXPECT_TRUE(server_.expectMessage("getclasses", {}));
    server_.send("4", {"1", "Warrior", "120", "30", "0", "9", "8", "5", "2", "4", "Ranger", "100", "50", "0", "6", "6",
                       "9", "4", "5"});
    EXPECT_TRUE(pumpUntil([&] { return visible("picNewCharMenu"); }));
    EXPECT_FALSE(visible("chkUltimate"));
    // Index 1 is Ranger, so lblHP shows its 100.
    EXPECT_EQ(client_.command("select cmbClass 1"), "selected");
    EXPECT_EQ(text("lblHP"), "text 100");
    // The double space collapses to one in the request.
    type("txtNewCharName", "Dawn  Rider");
    click("picAddChar");
    const ProtocolMessage add = nextDeciphered();
    EXPECT_EQ(add.id, "addchar");
    EXPECT_EQ(add.fields, (std::vector<std::string>{"Dawn Rider", "0", "1", "2", "0"}));

    // Delete slot 1 after the question.
    sendCharacterList("Mira");
    // The first sprite control goes out as slot "1" in both "delchar" and "usechar".
    click("picCharSprite#0");
    clickExpectingBox("picDelChar");
    answerBox("Are you sure you wish to delete this character?", "Yes");
    const ProtocolMessage del = nextDeciphered();
    EXPECT_EQ(del.id, "delchar");
    EXPECT_EQ(del.fields, (std::vector<std::string>{"1"}));

    // Use slot 1: the acceptance loads the caches and the stages go out with their exact sizes.
    sendCharacterList("Mira");
    click("picCharSprite#0");
    click("picUseChar");
    EXPECT_TRUE(server_.expectMessage("usechar", {"1", "Mira"}));
    // "3" accepts the character. The client then loads its caches before the first "LOG" stage.
    server_.send("3", {"1", "50", "https://velmora.example", "https://give.example", "1", "100", "20"});
    // The expected field counts per stage, not counting the stage number itself. Stage 3 carries
    // none.
    const std::size_t sizes[] = {1000, 2000, 500, 0};
    for (int stage = 0; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        // The first stage comes after the caches are loaded, which on a busy machine under a sanitizer takes a while.
        const auto message = server_.nextMessage(stage == 0 ? 20000 : 3 * kDefaultWaitMs);
        ASSERT_TRUE(message && message->id == "LOG");
        EXPECT_EQ(message->fields.at(0), std::to_string(stage));
        EXPECT_EQ(message->fields.size() - 1, sizes[stage]);
        // "5q" asks for the next stage; none follows the last.
        if (stage < 3)
            server_.send("5q");
    }
    for (const char* cache : {"data/miscdata1.ini", "data/miscdata2.ini", "data/miscdata3.ini"})
        EXPECT_TRUE(folder_.read(cache).has_value()) << cache;
    // Each status line is shown exactly once over the whole sync.
    EXPECT_EQ(client_.countStatus("Checking for data updates..."), 1);
    EXPECT_EQ(client_.countStatus("Receiving game data..."), 1);
}

TEST_F(LoginRoadE2ETest, ASecondLogInReportsTheRevisionsTheCachesHold)
{
    // The caches of an earlier session, written by the client's own cache code.
    ClearItemRecords();
    EnsureMiscData2();
    Items[7].Revision = 33;
    // Resetting to 0 after the save leaves 33 only in what was saved.
    SaveMiscData2Record(7);
    Items[7].Revision = 0;

    logIn("Mira", "pw", false);
    passVersionCheck();
    sendCharacterList("Mira");
    click("picUseChar");
    EXPECT_TRUE(server_.expectMessage("usechar", {"1", "Mira"}));
    server_.send("3", {"1", "50", "w", "d", "1", "100", "20"});
    ASSERT_TRUE(server_.nextMessage(3 * kDefaultWaitMs).has_value()); // NPC stamps, after reading the caches
    server_.send("5q");
    const auto items = server_.nextMessage(3 * kDefaultWaitMs);
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(items->fields.at(0), "1");
    // The fields after the stage number line up with item numbers here. Field 7 carries item 7's
    // saved 33, and field 8, an item never saved, carries 0.
    EXPECT_EQ(items->fields.at(7), "33");
    EXPECT_EQ(items->fields.at(8), "0");
}

} // namespace
} // namespace velmora::test
