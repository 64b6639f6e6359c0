// The pet menu, the quest, duel and party panels, the guild-shop tag, the password prompt over the play field,
// the server's text prompt and the escape menu: what each sends and what it shows.
#include "client/records/PartyRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/modINI.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmInput.h"
#include "client/ui/game/frmOptions.h"
#include "client/ui/game/frmQuitMenu.h"
#include "client/ui/game/modQuests.h"
#include "client/ui/game/modSessionUtilities.h"
#include "platform/ui/Keyboard.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace velmora::test {
namespace {

class SocialPanelsTest : public GameWindowTest {
public:
    // Resets the globals these tests change, so the next test starts with no chat room prompt, no
    // party, no held guild shop and no logout countdown.
    void TearDown() override
    {
        ChatRoomPasswordPrompt = false;
        InParty = false;
        IsPartyLeader = 0;
        ResetPartyList();
        BrowsedGuildShop.GuildIndex = 0;
        LogoutCountdown = 0;
        GameWindowTest::TearDown();
    }

    // Runs `inside` once the modal window T is up (from the event loop), then `open` that shows it.
    template <typename T>
    static void whileOpen(const std::function<void(T&)>& inside, const std::function<void()>& open)
    {
        // The timer fires only when an event loop runs, and a modal open() runs one; if open()
        // returns without the window going modal, ran stays false and the check fails.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            // ASSERT_TRUE here only leaves the lambda; the failure is still recorded for the test.
            ASSERT_TRUE(platform::forms::isLoaded<T>());
            inside(platform::forms::get<T>());
        });
        open();
        EXPECT_TRUE(ran);
    }
};

TEST_F(SocialPanelsTest, PetMenuShowsThePetAndKeepsBarsWithinTheirFrames)
{
    auto& g = game();
    PlayerRecord& p = me();
    // The blanks around the name are trimmed on display, as the lblPetName check below shows.
    p.PetName = " Rex ";
    p.PetLevel = 4;
    p.PetStr = 12;
    p.PetDef = 9;
    p.PetPoints = 0;
    p.PetResting = 1;
    struct Bars {
        std::int32_t hp, maxHp, exp, nextExp;
        // Widths scale the 172-pixel frame by value / maximum and clamp to 0..172: 40/80 gives 86,
        // 25/100 gives 43, 90/80 clamps to 172, and a zero or negative maximum gives 0.
        int hpWidth, expWidth; // of 172-pixel frames
        // The experience tooltip is not clamped: 25/100 shows 25%, -10/100 shows -10% while its
        // bar is 0, and a maximum of 0 or below shows 0%.
        const char* tip;
    };
    const Bars rows[] = {
        {40, 80, 25, 100, 86, 43, "25%"}, {90, 80, 100, 100, 172, 172, "100%"}, {5, 0, 7, 0, 0, 0, "0%"},
        {5, -3, 7, -1, 0, 0, "0%"},       {-5, 80, -10, 100, 0, 0, "-10%"},
    };
    for (const Bars& r : rows) {
        p.PetHP = r.hp, p.PetMaxHP = r.maxHp, p.PetExp = r.exp, p.PetNextExp = r.nextExp;
        OpenPetMenu();
        EXPECT_EQ(g.shpPetHP->width(), r.hpWidth) << r.hp << "/" << r.maxHp;
        EXPECT_EQ(g.shpPetExp->width(), r.expWidth) << r.exp << "/" << r.nextExp;
        EXPECT_EQ(g.picPetExpBorder->toolTip().toStdString(), r.tip);
        // The HP label shows the raw pair, unclamped, for example 90/80 or -5/80.
        EXPECT_EQ(textOf(g.lblPetHP), std::to_string(r.hp) + "/" + std::to_string(r.maxHp));
    }
    EXPECT_FALSE(g.picPetMenu->isHidden());
    EXPECT_EQ(textOf(g.lblPetName), "Rex");
    EXPECT_EQ(textOf(g.lblPetLevel), "4");
    // PetResting 1 with PetFollowing 0 gives this text; setting PetFollowing below changes only
    // the first word.
    EXPECT_EQ(textOf(g.lblPetBehavior), "Wandering, Resting");
    EXPECT_EQ(textOf(g.lblPetMood), "Normal");
    EXPECT_TRUE(g.picPetAddSTR->isHidden()) << "no points";
    p.PetPoints = 1;
    p.PetFollowing = 1;
    // Changing the record does not update the panel; both refreshes are needed before the checks.
    RefreshPetStats();
    RefreshPetBehavior();
    EXPECT_FALSE(g.picPetAddSTR->isHidden());
    EXPECT_EQ(textOf(g.lblPetBehavior), "Following, Resting");

    // The sprite timer draws the pet standing, in the menu and, while it follows, beside the play field.
    p.PetSprite = 2;
    // Sprite 2's expected frame is the 32×32 cell at (96, 64) of the sprite sheet, where 64 is 2 ×
    // 32.
    const QImage standing = frmGFX.picSprites.image().copy(96, 64, 32, 32).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(standing.isNull());
    g.picFollower->show();
    // With follower slot 0 the follower picture is not drawn with the pet; slot 2 below draws it.
    p.FollowerSlot = 0;
    g.tmrPetSprite_Timer();
    EXPECT_EQ(g.picPetSprite->image().copy(0, 0, 32, 32).convertToFormat(QImage::Format_RGB32), standing);
    EXPECT_NE(g.picFollower->image().copy(0, 0, 32, 32).convertToFormat(QImage::Format_RGB32), standing);
    p.FollowerSlot = 2;
    g.tmrPetSprite_Timer();
    EXPECT_EQ(g.picFollower->image().copy(0, 0, 32, 32).convertToFormat(QImage::Format_RGB32), standing);
    g.picFollower->hide();

    g.cmdPetClose_Click();
    EXPECT_TRUE(g.picPetMenu->isHidden());
}

TEST_F(SocialPanelsTest, AutoAttackLocksItsBoxAndTheAppearanceGoesOnce)
{
    auto& g = game();
    me().PetAutoAttack = 1;
    OpenPetMenu(); // the box takes the pet's setting, which counts as a click
    EXPECT_FALSE(g.chkPetAutoAttack->isEnabled());
    EXPECT_TRUE(g.tmrPetAutoAttack->Enabled());
    EXPECT_EQ(g.tmrPetAutoAttack->Interval(), 500);
    // The click on the locked box is ignored and sends no request.
    QTest::mouseClick(g.chkPetAutoAttack, Qt::LeftButton); // locked: nothing
    // One tick of the 500 ms timer unlocks the box and stops the timer.
    g.tmrPetAutoAttack_Timer();
    EXPECT_TRUE(g.chkPetAutoAttack->isEnabled());
    EXPECT_FALSE(g.tmrPetAutoAttack->Enabled());
    g.chkPetAutoAttack->setValue(0);

    // The pet messages fill the list and select the pet's look: one request per new look.
    g.PetAppearanceSent = 0;
    for (int round = 0; round < 2; ++round) {
        g.cmbPetAppearance->Clear();
        for (const char* look : {"Normal", "1", "2"})
            g.cmbPetAppearance->AddItem(QString::fromLatin1(look));
        g.cmbPetAppearance->setListIndex(2);
    }
    g.cmbPetAppearance->setListIndex(0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"pet 10 1", "pet 10 0", "pet 11 2", "pet 11 0"}));

    g.lblPetHotkeyHelp_Click();
    EXPECT_EQ(chatLines(), (std::vector<ChatLine>{
                               {"Pet hotkeys: [ 1 ] = Attack, [ 2 ] = Stop, [ 3 ] = Follow, [ 4 ] = Rest", 10, 7}}));
}

TEST_F(SocialPanelsTest, ThePetPanelsHotkeysBoxWritesItsOptionForTheOwnCharacter)
{
    auto& g = game();
    AssignPlayerName(MyIndex, "Mira");
    // The options file's folder must exist before the box can write its setting.
    std::filesystem::create_directories(OptionsFile().parent_path());
    for (const int wanted : {1, 0, 1}) {
        g.chkPetHotkeys->setValue(wanted); // a change of the box counts as its click
        EXPECT_EQ(PetHotkeys, wanted);
        // The default "9" matches neither value, so a missing key fails the check; the section is
        // named after the player's own character.
        EXPECT_EQ(GetIniInt(OptionsFile(), "Mira", "PetHotkeys", "9"), wanted);
    }
}

TEST_F(SocialPanelsTest, AbandonAsksAndSendsOnlyForTheQuestChosen)
{
    auto& g = game();
    const QString question = QStringLiteral("Are you sure you wish to completely abandon all progress on that quest?");
    Quests[4].Name = "Wolves";
    Quests[9].Name = "Lost Ring";
    me().Quest[2].QuestNum = 4;
    me().Quest[7].QuestNum = 9;
    g.cmdQuests_Click();
    ASSERT_EQ(g.lstQuests->ListCount(), 2);
    ScriptedDialogs dialogs;
    g.cmdAbandonQuest_Click(); // no line chosen: no question
    g.lstQuests->setListIndex(1);
    // Answering No sends nothing; only the Yes on the next call produces the QUITQUEST 7 request.
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::No);
    g.cmdAbandonQuest_Click();
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::Yes);
    g.cmdAbandonQuest_Click();
    // A quest message while the question is open empties the slot: Yes then sends nothing.
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::Yes).whenReady([] {
        // Message 6c for slot 7 with quest 0 empties that slot while the question is open, and the
        // list loses its line.
        deliver("6c", {"7", "0", "0", "", ""});
        return true;
    });
    g.cmdAbandonQuest_Click();
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(sent(), (std::vector<std::string>{"QUITQUEST 7"}));
    EXPECT_EQ(g.lstQuests->ListCount(), 1);
}

TEST_F(SocialPanelsTest, DuelBoxAnswersAndDrawToggles)
{
    auto& g = game();
    placePlayer(3, "Bob", 6, 7);
    // Player 3 challenges: only the challenge box is shown, with the challenger's name.
    ShowDuelChallenge(3);
    EXPECT_FALSE(g.picDuel->isHidden());
    EXPECT_TRUE(g.picDueling->isHidden());
    EXPECT_EQ(textOf(g.lblDuelName), "Bob");
    g.lblDuelAccept_Click();
    EXPECT_TRUE(g.picDuel->isHidden());
    ShowRunningDuel(3);
    EXPECT_FALSE(g.picDueling->isHidden());
    EXPECT_EQ(textOf(g.lblDuelingPlayerName), "Bob");
    // Each click flips the label but sends the same duel 0; forfeit sends duel 1.
    g.lblDuelDraw_Click();
    EXPECT_EQ(textOf(g.lblDuelDraw), "Cancel Draw");
    g.lblDuelDraw_Click();
    EXPECT_EQ(textOf(g.lblDuelDraw), "Draw");
    g.lblDuelDraw_Click();
    EXPECT_EQ(textOf(g.lblDuelDraw), "Cancel Draw");
    g.lblDuelForfeit_Click();
    EXPECT_FALSE(g.picDuel->isHidden()) << "the server ends the duel";
    // Ending the duel view hides the box and resets the draw label to Draw.
    EndDuelView();
    EXPECT_TRUE(g.picDuel->isHidden());
    EXPECT_EQ(textOf(g.lblDuelDraw), "Draw");
    EXPECT_EQ(sent(), (std::vector<std::string>{"duelans 1", "duel 0", "duel 0", "duel 0", "duel 1"}));

    // Hover: a link lights up, the box's own background puts its links back.
    const QColor normal = platform::colorFromBgr(0x956831), lit = platform::colorFromBgr(0xDCB498);
    EXPECT_EQ(inkOf(g.lblDuelAccept), normal);
    g.duelLabel_MouseMove(g.lblDuelAccept);
    // Moving over the running duel's Draw link lights it and leaves the Accept link lit.
    g.duelLabel_MouseMove(g.lblDuelDraw);
    EXPECT_EQ(inkOf(g.lblDuelAccept), lit);
    g.picDuel_MouseMove();
    EXPECT_EQ(inkOf(g.lblDuelAccept), normal);
    EXPECT_EQ(inkOf(g.lblDuelDraw), lit) << "the running duel's links are put back by its own box";
}

TEST_F(SocialPanelsTest, PartyRowsKeepTheWholePlayerNumberForKick)
{
    auto& g = game();
    // Three member records; a member whose second field is 0 leaves an empty row, and the six rows
    // keep their positions.
    ASSERT_TRUE(PartyMembers.recreate(3, PartyMemberCap));
    PartyMembers[1] = {"Mira", 1, 1, "Harbour"};
    PartyMembers[2] = {"Gone", 0, 7, "Fields"};
    PartyMembers[3] = {"Bob", 1, 300, "Cave"};
    InParty = true;
    IsPartyLeader = 0;
    g.cmdParty_Click();
    EXPECT_FALSE(g.picParty->isHidden());
    // While the player is not the leader, the kick link stays hidden until IsPartyLeader is 1 and
    // the panel is refreshed.
    EXPECT_TRUE(g.lblPartyKick->isHidden());
    const PartyPanelRow empty{};
    EXPECT_EQ(g.PartyRows, (std::array<PartyPanelRow, 6>{PartyPanelRow{"Mira", "Harbour", 1}, empty,
                                                         PartyPanelRow{"Bob", "Cave", 300}, empty, empty, empty}));
    IsPartyLeader = 1;
    RefreshPartyPanel();
    EXPECT_FALSE(g.lblPartyKick->isHidden());
    // With no player selected, kick sends nothing.
    g.PartySelectedPlayer = 0;
    g.lblPartyKick_Click();
    g.PartySelectedPlayer = 300;
    g.lblPartyKick_Click();
    // Leaving sends its request but leaves the panel open until Close is clicked.
    g.lblPartyLeave_Click();
    EXPECT_FALSE(g.picParty->isHidden());
    g.lblPartyClose_Click();
    EXPECT_TRUE(g.picParty->isHidden());
    EXPECT_EQ(sent(), (std::vector<std::string>{"partykick 300", "LEAVEPARTY"}));
}

TEST_F(SocialPanelsTest, GuildShopTagAsksTheServerUnlessItsShopIsHeld)
{
    auto& g = game();
    GuildList[3].Acronym = "DG";
    struct Case {
        // held is the GuildIndex of the shop already browsed, tag is the caption, mapGuild is the
        // map's guild, and asks says whether shopguildbuy is expected.
        std::int16_t held;
        const char* tag;
        std::uint8_t mapGuild;
        bool asks;
    };
    // No request is sent when the held index names a guild whose acronym matches the trimmed tag,
    // or when the map has guild 0 and the held index is 0 or -1; a held index of 70, outside the
    // guild list, counts as no guild.
    const Case cases[] = {
        {3, " DG ", 0, false}, // the held shop is this guild's: shown from what is held
        {3, "XX", 5, true},    // another guild's offers: asked for again
        {0, "DG", 5, true},    {0, "DG", 0, false}, {70, "DG", 5, true}, // a number outside the guild list is no guild
        {-1, "DG", 0, false},
    };
    for (const Case& c : cases) {
        BrowsedGuildShop.GuildIndex = c.held;
        CurrentMap.Guild = c.mapGuild;
        g.lblGuildShop->setCaption(QString::fromLatin1(c.tag));
        g.lblGuildShop_Click();
        EXPECT_EQ(sent(), c.asks ? std::vector<std::string>{"shopguildbuy"} : std::vector<std::string>{})
            << c.held << " " << c.tag << " " << int(c.mapGuild);
    }
}

TEST_F(SocialPanelsTest, PasswordPromptSendsByItsModeAndEnterSendsOnce)
{
    auto& g = shownGame();
    const auto typeAndEnter = [&](const char* text) {
        g.txtPassword->setFocus();
        QTest::keyClicks(g.txtPassword, QString::fromLatin1(text));
        QTest::keyClick(g.txtPassword, Qt::Key_Return);
    };
    // A door: the text as typed, blanks and all; Cancel sends nothing.
    g.picPassword->show();
    typeAndEnter(" abc ");
    EXPECT_TRUE(g.picPassword->isHidden());
    // Sending empties the box, so the next prompt starts blank.
    EXPECT_EQ(g.txtPassword->Text(), QString());
    g.picPassword->show();
    g.lblPassCancel_Click();
    g.picPassword->show();
    // An empty OK still sends the request, with nothing after its space.
    g.lblPassOK_Click(); // empty
    // A chat room: its own requests, and the mode ends with either answer.
    OpenChatRoomPasswordPrompt();
    typeAndEnter("room");
    EXPECT_FALSE(ChatRoomPasswordPrompt);
    OpenChatRoomPasswordPrompt();
    g.lblPassCancel_Click();
    EXPECT_FALSE(ChatRoomPasswordPrompt);
    // Walking away answers a chat room's prompt as Cancel does; a door's prompt only closes.
    OpenChatRoomPasswordPrompt();
    QTest::keyClicks(g.txtPassword, QStringLiteral("xy"));
    // The typed text is dropped: closing sends plrchtpwdcls, the same as Cancel.
    CloseInteractionWindows();
    EXPECT_TRUE(g.picPassword->isHidden());
    EXPECT_FALSE(ChatRoomPasswordPrompt);
    g.picPassword->show();
    CloseInteractionWindows();
    EXPECT_TRUE(g.picPassword->isHidden());
    // The game's key handler sees Enter first (its pick-up), as every key: only the prompt's own requests count.
    std::vector<std::string> prompt = sent();
    std::erase(prompt, "mapgetitem");
    // The door request is the request word, one space, then the text with its blanks, so " abc "
    // gives two spaces in a row.
    EXPECT_EQ(prompt, (std::vector<std::string>{"enterchecknexttile  abc ", "enterchecknexttile ", "plrchtentrpwd room",
                                                "plrchtpwdcls", "plrchtpwdcls"}));
}

TEST_F(SocialPanelsTest, TopPlayersListFillsItsPanelAndTheKindListAsksAgain)
{
    auto& g = game();
    // ClassCount 1, with classes 0 and 1 named, gives the kind list All, Warrior, Mage; the blanks
    // around the first name are trimmed.
    ClassCount = 1;
    ASSERT_TRUE(Classes.recreate(1, 1));
    Classes[0].Name = " Warrior ";
    Classes[1].Name = "Mage";
    std::vector<std::string> places(25);
    for (std::size_t n = 0; n < places.size(); ++n)
        places[n] = "Player" + std::to_string(n + 1);
    ShowTopPlayers(places); // hidden: the panel opens and asks for "All"
    EXPECT_FALSE(g.picTopPlayers->isHidden());
    ASSERT_EQ(g.cmdTopPlayersType->ListCount(), 3);
    EXPECT_EQ(platform::fromUnicode(g.cmdTopPlayersType->List(1)), "Warrior");
    const std::string text = platform::fromUnicode(g.txtTopPlayerList->toPlainText());
    // Each place is numbered from 1, as "n: name" on its own line.
    EXPECT_TRUE(text.starts_with("1: Player1\n2: Player2\n")) << text;
    EXPECT_TRUE(text.ends_with("\n25: Player25")) << text;
    ShowTopPlayers({"<b>Ann</b>"}); // open: only the text changes
    // Places past the names given are shown empty, and the name's markup stays as plain text.
    EXPECT_TRUE(platform::fromUnicode(g.txtTopPlayerList->toPlainText()).starts_with("1: <b>Ann</b>\n2: \n"));
    // Each pick in the kind list asks again with its index, 2 and then 0, after the topplrs 0 sent
    // on opening.
    g.cmdTopPlayersType->setListIndex(2);
    g.cmdTopPlayersType->setListIndex(0);
    g.lblCloseTopPlayers_Click();
    EXPECT_TRUE(g.picTopPlayers->isHidden());
    EXPECT_EQ(sent(), (std::vector<std::string>{"topplrs 0", "topplrs 2", "topplrs 0"}));
    // The class globals are reset so other tests see no classes.
    ClassCount = 0;
    Classes.recreate(0, 0);
}

// The callers elsewhere: the chat commands "/pet" and "/mail", and an arrow key that closes the password prompt.
TEST_F(SocialPanelsTest, ChatCommandsAndTheArrowKeysReachThePanels)
{
    auto& g = game();
    const auto say = [&](const char* line) {
        clock_.advance(1000); // past the chat line's Enter lock
        ChatInput = line;
        // 13 is the carriage return code, the Enter that submits the chat line.
        ParseChatLine(13);
    };
    me().HasPet = 1;
    me().FollowerSlot = 3;
    say("/pet");
    EXPECT_TRUE(g.picPetMenu->isHidden()) << "the pet follows as a follower";
    me().FollowerSlot = 0;
    say("/pet");
    EXPECT_FALSE(g.picPetMenu->isHidden());
    say("/mail");
    EXPECT_EQ(chatLines(), (std::vector<ChatLine>{{"There is no mailbox here!", 12, 7}}));
    // Placing a mailbox tile makes MapHasMailbox true.
    CurrentMap.Tile(15, 11).Type = TileKindMailbox;
    EXPECT_TRUE(MapHasMailbox());

    g.picPassword->show();
    // An arrow key press closes the open password prompt.
    HandleGameKey(1, platform::vk::Left, 0);
    EXPECT_TRUE(g.picPassword->isHidden());
    HandleGameKey(0, platform::vk::Left, 0);
}

TEST_F(SocialPanelsTest, ServerPromptAnswersUnderTheServersIdentifier)
{
    struct Case {
        const char* id;
        const char* typed;
        bool ok;
        std::string bytes; // what the server receives
    };
    // The field separator and end marker of a request, named only so the expected bytes can be
    // built.
    const std::string sep = "\xFE", end = "\xED";
    // An answer is the identifier, the trimmed text and 1 for OK; Cancel sends 0 and an empty text
    // whatever was typed, and a text of blanks trims to nothing.
    const Case cases[] = {
        {"askname", "  Ann Lee  ", true, "askname" + sep + "Ann Lee" + sep + "1" + sep + end},
        {"askname", "   ", true, "askname" + sep + sep + "1" + sep + end},
        {"askname", "typed", false, "askname" + sep + sep + "0" + sep + end},
        {"", "x", true, sep + "x" + sep + "1" + sep + end}, // an empty identifier is the server's to choose
    };
    for (const Case& c : cases) {
        // Only the bytes received after this point belong to the case.
        const std::size_t before = server_.received().size();
        whileOpen<frmInput>(
            [&](frmInput& prompt) {
                EXPECT_TRUE(prompt.isModalShowing());
                EXPECT_EQ(prompt.txtMessage->toPlainText(), QStringLiteral("<b>Your</b> name?"));
                EXPECT_EQ(prompt.txtData->Text(), QString()) << "a new prompt starts empty";
                prompt.txtData->setText(QString::fromLatin1(c.typed));
                c.ok ? prompt.cmdOk_Click() : prompt.cmdCancel_Click();
            },
            [&] {
                deliver("3s", {c.id, "<b>Your</b> name?"});
            });
        EXPECT_FALSE(platform::forms::isLoaded<frmInput>());
        sentSince(server_);
        const std::string got = server_.received().substr(before);
        // Only the prefix is compared, since more bytes may follow the answer.
        EXPECT_EQ(got.substr(0, c.bytes.size()), c.bytes) << describeBytes(got, 200);
    }
}

TEST_F(SocialPanelsTest, ServerPromptRefusesEncipheredAndControlIdentifiersAndTakesANewerQuestion)
{
    // An identifier that starts with * or holds a control character opens no prompt.
    for (const char* id : {"*A1B2", "ask\x01name", "ask\nname"}) {
        deliver("3s", {id, "Q?"});
        EXPECT_FALSE(platform::forms::isLoaded<frmInput>()) << describeBytes(id, 20);
    }
    EXPECT_TRUE(sent().empty());

    // A second question while the prompt is open takes the open window; its close box sends nothing.
    whileOpen<frmInput>(
        [&](frmInput& prompt) {
            // The newer question replaces both the text and the reply identifier in the window
            // already open.
            deliver("3s", {"second", "Second?"});
            EXPECT_EQ(prompt.txtMessage->toPlainText(), QStringLiteral("Second?"));
            EXPECT_EQ(InputBoxReplyId, "second");
            prompt.txtData->setText(QStringLiteral("two"));
            prompt.cmdOk_Click();
        },
        [&] {
            deliver("3s", {"first", "First?"});
        });
    // Closing the window by its close box sends nothing, unlike Cancel.
    whileOpen<frmInput>([&](frmInput& prompt) { prompt.close(); }, [&] { deliver("3s", {"third", "Third?"}); });
    EXPECT_FALSE(platform::forms::isLoaded<frmInput>());
    EXPECT_EQ(sent(), (std::vector<std::string>{"second two 1"}));

    // The answer belongs to the server that asked: after a new connection it goes nowhere.
    FakeServer other;
    whileOpen<frmInput>(
        [&](frmInput& prompt) {
            // The answer is given only after a new connection to another server.
            DropConnection();
            ASSERT_TRUE(connectTo(other));
            prompt.txtData->setText(QStringLiteral("secret"));
            prompt.cmdOk_Click();
        },
        [&] {
            deliver("3s", {"askpass", "Password?"});
        });
    EXPECT_TRUE(sentSince(other).empty());
}

TEST_F(SocialPanelsTest, EscapeMenuLeavesThroughTheLogoutRequest)
{
    // With access 0 and map moral 0, Quit sends logout and sets the countdown to 10, as checked
    // below.
    me().Access = 0;
    CurrentMap.Moral = 0;
    whileOpen<frmQuitMenu>(
        [&](frmQuitMenu& menu) {
            EXPECT_TRUE(menu.isModalShowing());
            const QColor face = platform::colorFromOle(platform::kSystemButtonFace);
            EXPECT_EQ(inkOf(menu.lblQuit), face);
            menu.label_MouseMove(menu.lblQuit);
            EXPECT_EQ(inkOf(menu.lblQuit), QColor(0, 192, 0));
            // The options open over the menu, which stays.
            QTimer::singleShot(0, [&] {
                EXPECT_TRUE(platform::forms::get<frmOptions>().isModalShowing());
                EXPECT_TRUE(platform::forms::isLoaded<frmQuitMenu>());
                platform::forms::get<frmOptions>().cmdOptionsCancel_Click();
            });
            menu.lblOptions_Click();
            // The menu is still modal after the options close; Quit then ends it.
            EXPECT_TRUE(menu.isModalShowing());
            menu.lblQuit_Click();
        },
        [] { game().imgQuit_Click(); });
    EXPECT_FALSE(platform::forms::isLoaded<frmQuitMenu>());
    EXPECT_EQ(LogoutCountdown, 10);
    EXPECT_EQ(sent(), (std::vector<std::string>{"logout"}));

    // Cancel closes the menu and sends nothing.
    whileOpen<frmQuitMenu>([](frmQuitMenu& menu) { menu.lblCancel_Click(); }, [] { ShowQuitMenu(); });
    EXPECT_FALSE(platform::forms::isLoaded<frmQuitMenu>());
    EXPECT_TRUE(sent().empty());
}

} // namespace
} // namespace velmora::test
