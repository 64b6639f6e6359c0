// The server's replies on the log-in road: update offers and the version check, the alert, the message
// of the day, the character list, the log-in acceptance with its table sizes, the class lists, the
// action-token reset and the stat-reset offer.
#include "client/incoming/LoginReplies.h"

#include "client/core/LayerHooks.h"
#include "client/core/modGameLogic.h"
#include "client/net/MessageFraming.h"
#include "client/records/BanRecords.h"
#include "client/records/ContentRecords.h"
#include "client/records/PartyRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modINI.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Shell.h"
#include "tests/client/login/LoginFixture.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <fstream>

namespace velmora::test {
namespace {

using platform::MsgResult;

// Builds the fields of a "2" (character list) message: the account name, then three slots of name,
// class, level, sprite and access, then the terms flag. Slot 2 keeps its name but defaults to
// level 0, and slot 3 is fixed at level 600 with the non-integer sprite "2.5", so callers vary
// only what each test needs.
std::vector<std::string> characterList(const std::string& account, int level1 = 12, int access1 = 0, int level2 = 0,
                                       int access3 = 0, int terms = 0)
{
    return {account,
            "Aria",
            "Mage",
            std::to_string(level1),
            "7",
            std::to_string(access1),
            "Gone",
            "Thief",
            std::to_string(level2),
            "3",
            "0",
            "Boss",
            "Knight",
            "600",
            "2.5",
            std::to_string(access3),
            std::to_string(terms)};
}

// One class of a class message: name, HP, MP, third vital, STR, DEF, SPEED, MAGI, sprite.
std::vector<std::string> classFields(const std::string& name, const std::string& sprite)
{
    return {name, "110", "40", "5", "9", "8", "7", "6", sprite};
}

// Leads with "1" and appends two classes. The tests below read this back as ClassCount 1 with two
// combo entries and Classes[1] holding the second sprite, so classes are indexed from 0 and the
// first field is the highest index.
std::vector<std::string> classList(const std::string& secondSprite)
{
    std::vector<std::string> fields{"1"};
    for (const auto& c : {classFields("Warrior", "4"), classFields("Ranger", secondSprite)})
        fields.insert(fields.end(), c.begin(), c.end());
    return fields;
}

// Records every program the client tries to start; `succeed` says whether starting works.
class SpawnRecorder {
public:
    explicit SpawnRecorder(bool succeed)
    {
        // The lambda captures this, so the recorder must outlive every spawn attempt made while it
        // is installed. On success it returns 4242; on failure it returns no value, which the
        // client reports as "The updater could not be started."
        platform::setSpawnFunction([this, succeed](const std::string& program, const std::vector<std::string>& argv,
                                                   const std::filesystem::path&) -> std::optional<int> {
            programs.push_back(program);
            arguments.push_back(argv);
            return succeed ? std::optional<int>(4242) : std::nullopt;
        });
    }
    // Clears the hook on destruction so a later spawn cannot reach the captured pointer of a
    // destroyed recorder.
    ~SpawnRecorder() { platform::setSpawnFunction({}); }
    // Parallel lists with one entry per attempted start, in call order.
    std::vector<std::string> programs;
    std::vector<std::vector<std::string>> arguments;
};

class LoginRepliesTest : public LoginTest {};

// The number is appended after the archive names, and an empty name list leaves only the address
// and the number. One bad name refuses the whole call, even when a valid name comes before it.
TEST_F(LoginRepliesTest, UpdaterArgumentsKeepEachFieldOneArgumentAndRefuseNamesThatAreNotPlainFileNames)
{
    EXPECT_EQ(UpdaterArguments("https://up.example/v2", {"client.zip"}, 4242),
              (std::vector<std::string>{"https://up.example/v2", "client.zip", "4242"}));
    EXPECT_EQ(UpdaterArguments("https://u", {"patch one.zip"}, 7),
              (std::vector<std::string>{"https://u", "patch one.zip", "7"}));
    EXPECT_EQ(UpdaterArguments("https://u", {}, 7), (std::vector<std::string>{"https://u", "7"}));
    // Covers parent references, both path separators, an empty name, a control character and an
    // absolute path.
    for (const char* hostile : {"../velmora", "..", "maps/x.zip", "a\\b.zip", "", "bad\x01.zip", "/etc/passwd"})
        EXPECT_EQ(UpdaterArguments("https://u", {"ok.zip", hostile}, 7), std::nullopt) << hostile;
}

TEST_F(LoginRepliesTest, MultiFileOfferPutsField10FirstSkipsEmptySlotsAndEndsTheClient)
{
    // Accepting ends the program, so the accepted offer runs in a child process that reports what it started.
    // The child starts afresh (threadsafe style): a forked copy of this process could inherit held locks.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The report is deleted first, so a file left by an earlier run cannot satisfy the check after
    // the child exits.
    const auto report = std::filesystem::path(testing::TempDir()) / "velmora-updater-start.txt";
    std::filesystem::remove(report);
    // The spawn hook and the scripted answer are installed inside the child, because only the
    // child runs the accepted offer. The parent sees its arguments only through the report file.
    EXPECT_EXIT(
        {
            platform::setSpawnFunction([&](const std::string&, const std::vector<std::string>& argv,
                                           const std::filesystem::path&) -> std::optional<int> {
                std::ofstream out(report);
                for (const auto& a : argv)
                    out << "[" << a << "]";
                return 99;
            });
            dialogs_.expectMessage(QStringLiteral("Update now?"), kTitle, MsgResult::Yes);
            deliver("4h", {"Update now?", "Later then.", "https://up.example", "a.zip", "b.zip", "0", "0", "0", "0",
                           " z.zip ", "0", "", "0"});
        },
        ::testing::ExitedWithCode(0), "");
    // The leading "][" shows that one argument precedes the address, and the trailing "[" shows
    // that one follows the last name. " z.zip " from field 10 is trimmed and placed first, while
    // the "0" and empty slots are dropped.
    std::ifstream in(report);
    std::string started((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(started.find("][https://up.example][z.zip][a.zip][b.zip]["), std::string::npos) << started;
}

TEST_F(LoginRepliesTest, AHostileOrFailedUpdateStartLeavesTheClientOpenWithAStatusLine)
{
    {
        SpawnRecorder spawns(true);
        dialogs_.expectMessage(QStringLiteral("Update?"), kTitle, MsgResult::Yes);
        // Fields of a "1" offer: question, address, archive name, decline text and a flag. The
        // flag is stored in UpdateRemoveMaps even though the offer is refused.
        deliver("1", {"Update?", "https://u", "../../bin/sh", "No update.", "1"});
        EXPECT_TRUE(spawns.programs.empty());
        EXPECT_EQ(lastStatus(), "The update was refused: an archive name is not a plain file name.");
        EXPECT_EQ(panels().UpdateRemoveMaps, 1);
    }
    {
        SpawnRecorder spawns(false);
        dialogs_.expectMessage(QStringLiteral("Update?"), kTitle, MsgResult::Yes);
        deliver("1", {"Update?", "https://u", "new client.zip", "No update.", "0"});
        ASSERT_EQ(spawns.arguments.size(), 1u);
        // Index 2 holds the archive name, after the argument ahead of the address and the address
        // itself. The space stays inside that one argument.
        EXPECT_EQ(spawns.arguments[0][2], "new client.zip"); // the blank stays inside one argument
        EXPECT_EQ(lastStatus(), "The updater could not be started.");
        EXPECT_TRUE(menu().picLogin->isEnabled());
    }
    // Addresses the updater would refuse (or that could reach Qt's own options) start nothing.
    for (const char* address :
         {"-platformpluginpath", "-platform", "file:///tmp/plugins", "http://plain.example/", "ftp://up.example/"}) {
        SCOPED_TRACE(address);
        // A fresh recorder per address keeps one case's starts out of the next case's check.
        SpawnRecorder spawns(true);
        dialogs_.expectMessage(QStringLiteral("Update?"), kTitle, MsgResult::Yes);
        deliver("1", {"Update?", address, "a.zip", "No update.", "0"});
        EXPECT_TRUE(spawns.programs.empty());
        EXPECT_EQ(lastStatus(), "The update was refused: the update address is not allowed.");
        EXPECT_TRUE(menu().picLogin->isEnabled());
    }
}

TEST_F(LoginRepliesTest, ADeclinedOfferShowsItsTextAndKeepsTheConnectionAndThePendingRequest)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    SpawnRecorder spawns(true);
    // Each declined question is followed by a box with that offer's decline text, so the four
    // answers are scripted in the order the boxes appear.
    dialogs_.expectMessage(QStringLiteral("Update?"), kTitle, MsgResult::No);
    dialogs_.expectMessage(QStringLiteral("Maybe later."), kTitle, MsgResult::Ok);
    dialogs_.expectMessage(QStringLiteral("Many files?"), kTitle, MsgResult::No);
    dialogs_.expectMessage(QStringLiteral("Not now."), kTitle, MsgResult::Ok);
    deliver("1", {"Update?", "https://u", "c.zip", "Maybe later.", "0"});
    // Every file slot is "0", so this multi-file offer names no archives.
    deliver("4h", {"Many files?", "Not now.", "https://u", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_TRUE(spawns.programs.empty());
    EXPECT_TRUE(SocketIsOpen());
    // Nothing reaches the server within 100 ms, so declining sends no request and does not trigger
    // the pending one.
    EXPECT_TRUE(server.expectNothing(100));
}

TEST_F(LoginRepliesTest, UpdaterCheckResultSendsTheVersionCheckOrHandsTheDownloadOver)
{
    // Static because the captureless lambda has no other way to reach the list, and cleared
    // because a static outlives a single run of the test.
    static std::vector<std::string> downloads;
    downloads.clear();
    SetUpdaterDownload([](const std::string& url, const std::string& name) { downloads.push_back(url + "|" + name); });
    FakeServer server;
    ASSERT_TRUE(connectTo(server));

    // Field 1 of "4y" chooses the path: "1", or "0" with no address, sends "vchk", while "2" sends
    // nothing.
    deliver("4y", {"1"});
    EXPECT_TRUE(server.waitForMessage("vchk").has_value());
    deliver("4y", {"0"}); // the list ends with the empty field 2: no download
    EXPECT_TRUE(server.waitForMessage("vchk").has_value());
    deliver("4y", {"2"});
    EXPECT_TRUE(server.expectNothing(100));

    folder_.write("velmoraupdater", "old");
    // Address and name are trimmed before the download is handed over. The existing file is left
    // untouched, because the download only receives the address and the name.
    deliver("4y", {"0", " https://up.example/ ", " velmoraupdater "});
    EXPECT_EQ(downloads, (std::vector<std::string>{"https://up.example/|velmoraupdater"}));
    EXPECT_EQ(folder_.read("velmoraupdater"), "old") << "kept until the new one is complete";
    EXPECT_FALSE(menu().picUpdater->isHidden());

    // A name with a parent reference is refused before the download hook runs, so the list stays
    // at one entry.
    deliver("4y", {"0", "https://up.example/", "../velmora"});
    EXPECT_EQ(downloads.size(), 1u);
    EXPECT_EQ(lastStatus(), "The update was refused: an archive name is not a plain file name.");
    // Clears the hook so later tests do not push into this test's list.
    SetUpdaterDownload(nullptr);
}

TEST_F(LoginRepliesTest, VersionAcceptanceInAnyCaseRunsThePendingRequestAgainEachTime)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    PendingMenuAction = MenuActionLogin;
    menu().txtName->setText(QStringLiteral("Mira"));
    menu().txtPassword->setText(QStringLiteral("pw"));
    // Both the lower-case and the upper-case message re-run the login request, so two enciphered
    // "xlogin1x" messages and two status lines are expected.
    deliver("4i", {"0"});
    deliver("4I", {"0"});
    const auto lines = statusLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Sending login information..."), 2);
    for (int i = 0; i < 2; ++i) {
        const auto login = server.nextMessage();
        ASSERT_TRUE(login.has_value());
        EXPECT_TRUE(login->enciphered);
        EXPECT_EQ(login->id, "xlogin1x");
    }
}

TEST_F(LoginRepliesTest, AlertClosesThePanelsUnlocksTheWindowAndShowsTheText)
{
    // The window is locked first, so that unlocking it shows up as an effect of the alert.
    menu().DisableButtons();
    menu().picCharsMenu->show();
    dialogs_.expectMessage(QStringLiteral("Wrong password."), kTitle, MsgResult::Ok);
    deliver("0", {"Wrong password."});
    EXPECT_TRUE(menu().picCharsMenu->isHidden());
    EXPECT_TRUE(menu().picPleaseWait->isHidden());
    EXPECT_TRUE(menu().picLogin->isEnabled());
    EXPECT_EQ(lastStatus(), "Wrong password.");
}

TEST_F(LoginRepliesTest, MessageOfTheDayIsShownOncePerDayAndAgainWhenItChanges)
{
    // Formatted with the system locale's short date, which is the form the test expects the client
    // to store under MOTD/Date.
    const std::string today =
        platform::fromUnicode(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    const auto file = folder_.file("data/data.ini");

    deliver("6l", {"Welcome back!"});
    EXPECT_FALSE(menu().picMotd->isHidden());
    EXPECT_EQ(panels().lblMotd->text(), QStringLiteral("Welcome back!"));
    EXPECT_EQ(GetIniString(file, "MOTD", "Date"), today);
    EXPECT_EQ(GetIniString(file, "MOTD", "Motd"), "Welcome back!");

    menu().picMotd->hide();
    deliver("6l", {"Welcome back!"});
    EXPECT_TRUE(menu().picMotd->isHidden()) << "the same text on the same day";

    // An older stored date makes the same text count as new again.
    PutIniString(file, "MOTD", "Date", "01/01/1999");
    deliver("6l", {"Welcome back!"});
    EXPECT_FALSE(menu().picMotd->isHidden()) << "the next day";

    menu().picMotd->hide();
    deliver("6l", {"Server moved."});
    EXPECT_FALSE(menu().picMotd->isHidden()) << "a changed text";
}

TEST_F(LoginRepliesTest, CharacterListFillsTheSlotsAndSelectsTheFirst)
{
    LoginAccountName = "Mira";
    menu().picLoginMenu->show();
    // "MIRA" is accepted for the account "Mira", as "mira" is later, so the account name is
    // matched without regard to case.
    deliver("2", characterList("MIRA", 12, 0, 0, 3));

    auto& p = panels();
    EXPECT_EQ(menu().lblCharName[0]->text(), QStringLiteral("Aria"));
    EXPECT_EQ(p.lblCharacterLevel[0]->text(), QStringLiteral("12"));
    EXPECT_EQ(p.lblCharacterClass[0]->text(), QStringLiteral("Mage"));
    EXPECT_EQ(p.lblLevelTbl[0]->text(), QStringLiteral("Level"));
    EXPECT_EQ(p.lblSprite[0]->text(), QStringLiteral("7"));
    // Level 0 is a free slot even when a name came with it.
    EXPECT_EQ(menu().lblCharName[1]->text(), QStringLiteral("Free Character Slot"));
    for (QLabel* l : {static_cast<QLabel*>(p.lblCharacterLevel[1]), static_cast<QLabel*>(p.lblCharacterClass[1]),
                      static_cast<QLabel*>(p.lblLevelTbl[1]), p.lblSprite[1]})
        EXPECT_TRUE(l->text().isEmpty());
    // The sprite field is shown exactly as received, even though it is not a whole number.
    EXPECT_EQ(p.lblSprite[2]->text(), QStringLiteral("2.5"));
    EXPECT_EQ(CharSlotAccess[3], 3);

    EXPECT_FALSE(menu().picCharsMenu->isHidden());
    EXPECT_TRUE(menu().picLoginMenu->isHidden());
    // Slots are numbered from 1, and the first used slot is selected.
    EXPECT_EQ(SelectedCharSlot, 1);
}

TEST_F(LoginRepliesTest, CharacterListForAnotherAccountIsRefusedAndTheTermsFlagShowsTheTermsPanel)
{
    LoginAccountName = "Mira";
    const QString risk = QStringLiteral("An account security-risk error has occurred preventing you from logging in, "
                                        "please try again in a few minutes.");
    dialogs_.expectMessage(risk, kTitle, MsgResult::Ok);
    // A list for another account is refused with a box and a status line, and the character panel
    // stays hidden.
    deliver("2", characterList("Other"));
    EXPECT_TRUE(menu().picCharsMenu->isHidden());
    EXPECT_EQ(lastStatus(), platform::fromUnicode(risk));

    // A terms flag of 1 opens the terms panel in place of the character panel.
    deliver("2", characterList("mira", 12, 0, 0, 0, 1));
    EXPECT_FALSE(menu().picTermsConditionsUpdate->isHidden());
    EXPECT_TRUE(menu().picCharsMenu->isHidden());
}

// A "3" the client cannot use: the status line, the connection dropped, the window usable, nothing sized.
TEST_F(LoginRepliesTest, LogInAcceptanceWithImpossibleNumbersIsRefused)
{
    struct Case {
        const char* why;
        std::vector<std::string> fields;
    };
    // Fields of a "3": own player number, highest player number, two addresses, one unchecked
    // field, sprite count and map count. Each case breaks exactly one limit, for example 11 above
    // a highest number of 10.
    const Case cases[] = {
        {"own number 0", {"0", "10", "w", "d", "0", "5", "3"}},
        {"own number above the highest", {"11", "10", "w", "d", "0", "5", "3"}},
        {"more players than the cap", {"1", "1000000", "w", "d", "0", "5", "3"}},
        {"negative sprite count", {"1", "10", "w", "d", "0", "-1", "3"}},
        {"negative map count", {"1", "10", "w", "d", "0", "5", "-4"}},
        {"map count above the cap", {"1", "10", "w", "d", "0", "5", "2000000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FakeServer server;
        ASSERT_TRUE(connectTo(server));
        // Tables and indices are set to known values first, so the checks below prove that a
        // refused reply resizes and renumbers nothing.
        CreatePlayerTable(4, PlayerTableCap);
        MyIndex = 2;
        HighIndex = 4;
        menu().DisableButtons();
        deliver("3", c.fields);
        EXPECT_EQ(lastStatus(), "The server's log-in reply could not be used; please try again.");
        EXPECT_FALSE(SocketIsOpen());
        EXPECT_TRUE(menu().picLogin->isEnabled());
        EXPECT_EQ(HighIndex, 4);
        EXPECT_EQ(MyIndex, 2);
        EXPECT_EQ(Players.last(), 4);
    }
}

TEST_F(LoginRepliesTest, LogInAcceptanceSizesTheTablesAndWithoutCachesAsksForTheDataAtOnce)
{
    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    // Ends before the sprite count, so the reply is dropped without a status line, a refusal or
    // any request.
    deliver("3", {"1", "5"}); // ends before field 6: ignored
    EXPECT_TRUE(server.expectNothing(100));

    // The manual clock pins the time at 123456, so the timers of the own player can be checked
    // exactly.
    platform::ManualClock clock(123456);
    WaitingMailCount = 4;
    // Mail, ban, party and party-flag state are filled with stale values that a valid log-in must
    // clear.
    BanEntries.recreate(3, 10);
    BanEntries[2].Account = "old";
    BanListRows.recreate(2, 10);
    PartyMembers.recreate(3, PartyMemberCap);
    InParty = true;
    IsPartyLeader = 1;
    deliver("3", {"3", "100", "https://web.example", "https://give.example", "0", "40", "12"});
    // The data request names the own player number from field 1.
    EXPECT_TRUE(server.expectMessage("LOG", {"3"}));
    EXPECT_EQ(Players[3].MapGetTimer, 123456);
    EXPECT_EQ(Players[3].AttackTimer, 123456);
    EXPECT_EQ(WaitingMailCount, 0);
    EXPECT_EQ(BanEntries.last(), 0);
    EXPECT_EQ(BanEntries[0].Account, "");
    EXPECT_EQ(BanListRows.last(), 0);
    // With no party the member table keeps one entry, and that entry is marked not present.
    EXPECT_EQ(PartyMembers.last(), 1); // no party: one entry, not present
    EXPECT_EQ(PartyMembers[1].Present, 0);
    EXPECT_FALSE(InParty);
    EXPECT_EQ(IsPartyLeader, 0);
    EXPECT_EQ(IndexWarpMaps.last(), 12);
    EXPECT_EQ(MyIndex, 3);
    EXPECT_EQ(HighIndex, 100);
    EXPECT_EQ(Players.last(), 100);
    // The highest slot exists but is empty.
    EXPECT_EQ(GetPlayerName(100), "");
    EXPECT_EQ(SpriteAvailable.last(), 40);
    EXPECT_EQ(MapNames.last(), 12);
    EXPECT_EQ(WebSiteAddress, "https://web.example");
    EXPECT_EQ(DonationAddress, "https://give.example");
    EXPECT_EQ(DataSyncStage, 3);
    EXPECT_EQ(statusLines().back(), "Receiving game data...");
}

TEST_F(LoginRepliesTest, ClassListFillsTheCreationPanelAndOffersUltimateOnlyForHighNonStaffCharacters)
{
    struct Case {
        int level;
        int access;
        bool offered;
    };
    // Only the 499 case and the staff case withhold the offer. The staff character of level 600 in
    // slot 3 never brings it on its own, as the level-499 case shows.
    for (const Case c : {Case{500, 0, true}, Case{500, 1, true}, Case{499, 0, false}, Case{900, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.level) + " access " + std::to_string(c.access));
        LoginAccountName = "Mira";
        deliver("2", characterList("Mira", c.level, c.access, 0, 2)); // slot 3: a staff character of level 600
        deliver("4", classList("5"));
        EXPECT_EQ(menu().chkUltimate->isHidden(), !c.offered);
        EXPECT_EQ(panels().lblUltimateCharText->isHidden(), !c.offered);
    }
    EXPECT_FALSE(menu().picNewCharMenu->isHidden());
    EXPECT_EQ(menu().cmbClass->ListCount(), 2);
    EXPECT_EQ(menu().cmbClass->List(1), QStringLiteral("Ranger"));
    EXPECT_EQ(menu().cmbClass->ListIndex(), 0);
    EXPECT_EQ(panels().lblHP->text(), QStringLiteral("110"));
    EXPECT_EQ(panels().lblMagi->text(), QStringLiteral("6"));
    EXPECT_EQ(ClassCount, 1);
    EXPECT_EQ(Classes[1].Sprite, 5);
    // The item and NPC class tables are resized to the class count, which is checked here on item
    // 2000 and NPC 1000.
    EXPECT_EQ(Items[2000].ClassReq.last(), 1);
    EXPECT_EQ(Items[2000].ClassReq[1], 1);
    EXPECT_EQ(Npcs[1000].ClassAttack.last(), 1);
}

TEST_F(LoginRepliesTest, ClassSpriteIsStrictInTheCreationListAndLenientInGame)
{
    // Starting at 0 lets the next check tell a dropped list from one that was stored.
    ClassCount = 0;
    deliver("4", classList(""));
    // The in-game "5" message below carries the same fields but keeps the class, storing sprite 0
    // for the empty field.
    EXPECT_EQ(ClassCount, 0) << "an empty sprite drops the whole creation list";
    deliver("5", classList(""));
    EXPECT_EQ(ClassCount, 1);
    EXPECT_EQ(Classes[1].Sprite, 0);
    EXPECT_TRUE(menu().picNewCharMenu->isHidden()) << "the in-game list opens nothing";
}

TEST_F(LoginRepliesTest, TokenResetAndStatResetOffer)
{
    // The seed is taken from field 1 and the counter restarts at 1.
    deliver("7f", {"77"});
    EXPECT_EQ(ActionTokenSeed, 77);
    EXPECT_EQ(ActionTokenCounter, 1);

    FakeServer server;
    ASSERT_TRUE(connectTo(server));
    const QString question = QStringLiteral("Are you sure you'd like to reset your stats for 500 gold?\r\n"
                                            "This can't be undone!");
    dialogs_.expectMessage(question, kTitle, MsgResult::No);
    dialogs_.expectMessage(question, kTitle, MsgResult::Yes);
    deliver("7n", {"500"});
    deliver("7n", {"500"});
    // Only the second offer, answered Yes, sends "resetstats" with no fields. The No answer sends
    // nothing, which the final 100 ms check confirms.
    EXPECT_TRUE(server.expectMessage("resetstats", {}));
    EXPECT_TRUE(server.expectNothing(100));
}

} // namespace
} // namespace velmora::test
