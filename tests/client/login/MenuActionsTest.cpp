// The menu-action dispatcher and the data sync: the server-down report, the stages of the revision
// stamps with their exact sizes, the caches written at the first log-in and read at the next, damaged
// cache entries, and the use-character action.
#include "client/core/modGameLogic.h"
#include "client/records/ContentRecords.h"
#include "client/records/RecordCaches.h"
#include "client/records/modINI.h"
#include "client/records/modOptions.h"
#include "tests/client/login/LoginFixture.h"

#include <QTimer>

namespace velmora::test {
namespace {

// Fixture for this file's tests, adding a helper that reads one data-sync stage message from the
// fake server.
class MenuActionsTest : public LoginTest {
protected:
    // The next "LOG" message: its stage field and how many stamps follow it.
    std::pair<std::string, std::size_t> nextStage(FakeServer& server)
    {
        // An absent message records a failure and yields an empty pair, so the caller's comparison
        // fails instead of dereferencing nothing.
        const auto message = server.nextMessage();
        if (!message) {
            ADD_FAILURE() << "no LOG message";
            return {};
        }
        EXPECT_EQ(message->id, "LOG");
        // With no fields there is no stage to report; the id check above has already flagged a
        // wrong message.
        if (message->fields.empty())
            return {};
        // The first field is the stage and every later field is one stamp; a message of "1"
        // followed by 2000 stamps gives {"1", 2000}.
        return {message->fields.front(), message->fields.size() - 1};
    }
};

TEST_F(MenuActionsTest, ConnectingWithTheServerDownReportsItAndUnlocksTheWindow)
{
    // The site named here is what ends the server-down report below.
    folder_.write("data/client.ini", "[WEB]\r\nGameSite=https://velmora.example\r\n");
    RefusingPort refused;
    pointAt(refused.port());
    // A pending log-in action is set so the failed connect must hand the log-in controls back.
    PendingMenuAction = MenuActionLogin;
    RunMenuAction(MenuActionConnect);
    // One connect attempt and two retries come before the report.
    EXPECT_EQ(statusLines(),
              (std::vector<std::string>{
                  "Connecting to server...", "Retrying connection...", "Retrying connection...",
                  "Server seems to be down, please try reconnecting later or visit https://velmora.example"}));
    // After the failure the log-in button is usable again and the wait picture is gone.
    EXPECT_TRUE(menu().picLogin->isEnabled());
    EXPECT_TRUE(menu().picPleaseWait->isHidden());
}

TEST_F(MenuActionsTest, AnActionWithoutItsOwnConnectFindsTheDroppedConnectionInTheClosingCheck)
{
    menu().txtNAName->setText(QStringLiteral("Mira"));
    RunMenuAction(MenuActionNewAccount);
    // No client.ini is written here, so the report ends after "visit " with no site.
    EXPECT_EQ(statusLines(),
              (std::vector<std::string>{"Sending new account information...",
                                        "Server seems to be down, please try reconnecting later or visit "}));
}

TEST_F(MenuActionsTest, DataSyncSendsThreeStampStagesOfExactSizesThenTheDataRequestThenNothing)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    // Message "3" starts loading game data and sends the first stamp stage.
    deliver("3", {"1", "10", "w", "d", "1", "5", "3"});
    // Each stage has a fixed stamp count: 1000, then 2000, then 500, then none.
    EXPECT_EQ(nextStage(server), std::make_pair(std::string("0"), std::size_t{1000}));
    // "5q" acknowledges a stage and makes the client send the next one.
    deliver("5q");
    EXPECT_EQ(nextStage(server), std::make_pair(std::string("1"), std::size_t{2000}));
    deliver("5q");
    EXPECT_EQ(nextStage(server), std::make_pair(std::string("2"), std::size_t{500}));
    deliver("5q");
    // Stage 3 carries no stamps; it is the request for the data itself.
    EXPECT_EQ(nextStage(server), std::make_pair(std::string("3"), std::size_t{0}));
    deliver("5q");
    // An acknowledgement after stage 3 must not start another stage.
    EXPECT_TRUE(server.expectNothing(150));
    EXPECT_EQ(statusLines(), (std::vector<std::string>{"Loading game data...", "Checking for data updates...",
                                                       "Receiving game data..."}));
    // Each of the three caches exists once the sync has run.
    for (const char* cache : {"data/miscdata1.ini", "data/miscdata2.ini", "data/miscdata3.ini"})
        EXPECT_TRUE(std::filesystem::exists(folder_.file(cache))) << cache;
}

TEST_F(MenuActionsTest, ANextStageArrivingWhileStampsAreAppendedIsSentFirstAndNested)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    // The counter is set directly so this call sends stage 0 without the startup message.
    DataSyncStage = 0;
    QTimer::singleShot(0, [] { deliver("5q"); }); // handled in the pump after the first stamp
    // Events are pumped while stamps are appended, so the queued "5q" sends stage 1 in full before
    // stage 0 is finished, which is why stage 1 arrives first.
    SendDataSyncStage();
    EXPECT_EQ(nextStage(server), std::make_pair(std::string("1"), std::size_t{2000}));
    EXPECT_EQ(nextStage(server), std::make_pair(std::string("0"), std::size_t{1000}));
    // The counter stays at 1 because the nested call advanced it and the outer call does not
    // advance it again.
    EXPECT_EQ(DataSyncStage, 1);
}

TEST_F(MenuActionsTest, ASecondLogInReportsTheRevisionsTheCachesHoldAndSkipsDamagedEntries)
{
    LoadCachedGameData(); // the first log-in writes the caches from the cleared tables
    // A negative revision must come back unchanged from the cache.
    Npcs[4].Revision = -3;
    SaveMiscData1Record(4);
    Items[7].Revision = 33;
    SaveMiscData2Record(7);
    Items[9].Revision = 5;
    SaveMiscData2Record(9);
    Shops[500].Revision = 2;
    SaveMiscData3Record(500);
    // Entry 8 gets the line of record 9 (a foreign entry), entry 10 text that does not unscramble.
    const auto items = folder_.file("data/miscdata2.ini");
    // Entry 8 now holds record 9's line, which must not be taken as record 8's revision.
    PutIniString(items, "DATA", "N8", GetIniString(items, "DATA", "N9"));
    PutIniString(items, "DATA", "N10", "\x01\x02not a line");
    // The tables are cleared so any revision sent next can only come from the caches.
    ClearNpcRecords();
    ClearItemRecords();
    ClearShopRecords();

    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    deliver("3", {"1", "10", "w", "d", "1", "5", "3"});
    // Stages arrive in order: NPC stamps, item stamps, then shop stamps.
    const auto npcs = server.nextMessage();
    deliver("5q");
    const auto itemStamps = server.nextMessage();
    deliver("5q");
    const auto shops = server.nextMessage();
    ASSERT_TRUE(npcs && itemStamps && shops);
    // Field 0 is the stage, so field N is the stamp of record N; field 4 is NPC 4's revision.
    EXPECT_EQ(npcs->fields.at(4), "-3");
    EXPECT_EQ(itemStamps->fields.at(7), "33");
    EXPECT_EQ(itemStamps->fields.at(8), "0") << "a foreign entry stays cleared";
    EXPECT_EQ(itemStamps->fields.at(9), "5");
    EXPECT_EQ(itemStamps->fields.at(10), "0") << "a damaged entry stays cleared";
    EXPECT_EQ(shops->fields.at(500), "2");
}

TEST_F(MenuActionsTest, UsingAStaffCharacterHiddenSendsTheChoiceAndLoadsThatCharactersOptions)
{
    // Options are kept in one section per character name, so only the Aria section applies.
    folder_.write("data/options.ini", "[Aria]\r\nShowFPS=1\r\n[Other]\r\nShowFPS=0\r\n");
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    LoginAccountName = "Mira";
    // Access 3 in slot 1 marks a staff character, which adds the hidden flag to the request.
    CharSlotAccess[1] = 3;
    // Label index 0 belongs to slot 1; the blanks around the name must not stop the [Aria] section
    // from being found.
    menu().lblCharName[0]->setText(QStringLiteral(" Aria "));
    SelectedCharSlot = 1;
    ShowFPS = 0;
    panels().InvisLogin = 1;
    RunMenuAction(MenuActionUseCharacter);
    // The fields are the slot, the account name and the hidden flag.
    EXPECT_TRUE(server.expectMessage("usechar", {"1", "Mira", "1"}));
    // ShowFPS starts at 0 and is 1 only if Aria's section was read.
    EXPECT_EQ(ShowFPS, 1);
    EXPECT_EQ(lastStatus(), "Sending char data...");
}

TEST_F(MenuActionsTest, PasswordRequestNamesTheLogInAccountNotTheNewAccountBox)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    LoginAccountName = "Mira";
    menu().txtNAName->setText(QStringLiteral("Somebody"));
    RunMenuAction(MenuActionRequestPassword);
    // The request is enciphered, so it is deciphered before its fields are read.
    const ProtocolMessage plain = nextDecipheredFrom(server);
    EXPECT_EQ(plain.id, "reqpass");
    // The log-in account is sent, not the text in the new-account box.
    EXPECT_EQ(plain.fields.at(0), "Mira");
    EXPECT_EQ(lastStatus(), "Sending password request...");
}

} // namespace
} // namespace velmora::test
