// The exact bytes of every request the spell panel, the stat-point buttons, the pet menu, the quest, duel and
// party panels, the guild-shop tag, the password prompt, the top-players panel, the server's text prompt and
// the escape menu send, against one golden file. Tokens are made with a fixed scramble draw.
#include "client/codec/modEncryption.h"
#include "client/records/PartyRecords.h"
#include "client/ui/game/frmInput.h"
#include "client/ui/game/frmQuitMenu.h"
#include "platform/ui/Keyboard.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTimer>
#include <functional>

namespace velmora::test {
namespace {

class PanelRequestBytesTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // The draw ignores its argument and always gives 0, so every token, and with it every byte
        // in the golden file, comes out the same on each run.
        SetScrambleDraw([](int) { return 0; });
    }
    void TearDown() override
    {
        // An empty function puts the default draw back for later tests; the two globals are reset
        // because the chat room entries set the prompt mode and the quit entry starts the logout
        // countdown.
        SetScrambleDraw({});
        ChatRoomPasswordPrompt = false;
        LogoutCountdown = 0;
        GameWindowTest::TearDown();
    }
};

TEST_F(PanelRequestBytesTest, EveryPanelRequestMatchesTheGoldenBytes)
{
    auto& g = game();
    std::string golden;
    // Each request comes after the last one's limits have passed.
    auto add = [&](const std::string& name, const std::function<void()>& send) {
        clock_.advance(5000);
        // Entries are appended in call order, so moving or adding an add call changes the expected
        // golden file.
        golden += requestGoldenEntry(server_, name, send);
    };
    Spells[7].Name = "Fire Bolt";
    // Twenty spell slots, all empty except the first two, which both hold spell 7; list index 1
    // below is the second of these, the one the entry names call slot 2.
    std::vector<std::string> spellList(20, "0");
    spellList[0] = "7";
    spellList[1] = "7";
    deliver("0w", spellList);
    g.lstSpells->setListIndex(1);
    // F4 is bound to slot 2 so that the unbind entry has a binding to remove.
    me().SpellHotkey[2] = 4;
    ScriptedDialogs dialogs;

    add("cast slot 2 with the token of counter 3", [&] { g.lblCast_Click(); });
    add("unbind F4 from slot 2", [&] { g.lblForgetSpell_Click(); });
    add("bind F6 to slot 2", [&] {
        g.lblSpellMem_Click();
        // F1 + 5 is F6: the key pressed after the memorize click is the one that gets bound.
        HandleGameKey(1, platform::vk::F1 + 5, 0);
    });
    add("move slot 2 up", [&] { g.lblSpellUp_Click(); });
    // A server message between the two moves; the entry after it acts on slot 1.
    deliver("2r", {"0"});
    add("move slot 1 down", [&] { g.lblSpellDown_Click(); });
    deliver("2r", {"1"});
    add("remove slot 2 after Yes", [&] {
        dialogs.expectMessage(
            QStringLiteral("Once you remove a spell, you will have to relearn it. Are you sure you wish to do this?"),
            QStringLiteral("Velmora"), platform::MsgResult::Yes);
        g.lblRemoveSpell_Click();
    });
    // The button index picks both the stat and the step, as the entry names record: 0 is strength
    // by 1, 7 speed by 10, 9 defence by 100.
    add("strength +1", [&] { g.statPointButton_Click(0); });
    add("speed +10", [&] { g.statPointButton_Click(7); });
    add("defence +100", [&] { g.statPointButton_Click(9); });

    add("pet attack", [&] { g.cmdPetAttack_Click(); });
    add("pet stop", [&] { g.cmdPetRun_Click(); });
    add("pet rest", [&] { g.cmdPetRest_Click(); });
    add("pet follow", [&] { g.cmdPetFollow_Click(); });
    add("pet strength point", [&] { g.picPetAddSTR_Click(); });
    add("pet defence point", [&] { g.picPetAddDEF_Click(); });
    add("pet auto attack on", [&] { g.chkPetAutoAttack->setValue(1); });
    add("pet appearance 3", [&] {
        // Clearing the last sent look makes the pick of index 3 count as a new look, so it is
        // sent.
        g.PetAppearanceSent = 0;
        for (const char* look : {"Normal", "1", "2", "3"})
            g.cmbPetAppearance->AddItem(QString::fromLatin1(look));
        g.cmbPetAppearance->setListIndex(3);
    });
    add("abandon the pet after Yes", [&] {
        dialogs.expectMessage(
            QStringLiteral("This will permenantly erase your pet and can not be undone, are you sure?"),
            QStringLiteral("Velmora"), platform::MsgResult::Yes);
        g.lblPetDelete_Click();
    });
    add("release the follower", [&] {
        // Slot 4 is the follower slot that the release request names.
        me().FollowerSlot = 4;
        g.picFollower_Click();
    });

    add("abandon the quest of slot 6 after Yes", [&] {
        Quests[3].Name = "Wolves";
        me().Quest[6].QuestNum = 3;
        g.cmdQuests_Click();
        g.lstQuests->setListIndex(0);
        dialogs.expectMessage(QStringLiteral("Are you sure you wish to completely abandon all progress on that quest?"),
                              QStringLiteral("Velmora"), platform::MsgResult::Yes);
        g.cmdAbandonQuest_Click();
    });
    add("accept a duel", [&] { g.lblDuelAccept_Click(); });
    add("decline a duel", [&] { g.lblDuelDecline_Click(); });
    add("offer a draw", [&] { g.lblDuelDraw_Click(); });
    add("forfeit", [&] { g.lblDuelForfeit_Click(); });
    add("kick player 300", [&] {
        // A player number above 255, which the kick request keeps whole.
        g.PartySelectedPlayer = 300;
        g.lblPartyKick_Click();
    });
    add("leave the party", [&] { g.lblPartyLeave_Click(); });
    add("ask for the map's guild shop", [&] {
        // A map guild other than 0 makes the tag send its request.
        CurrentMap.Guild = 2;
        g.lblGuildShop_Click();
    });
    add("door password as typed", [&] {
        g.picPassword->show();
        // The leading and trailing blanks are part of the door password's bytes.
        g.txtPassword->setText(QStringLiteral(" pw "));
        g.lblPassOK_Click();
    });
    add("chat room password", [&] {
        OpenChatRoomPasswordPrompt();
        g.txtPassword->setText(QStringLiteral("room"));
        g.lblPassOK_Click();
    });
    add("chat room prompt cancelled", [&] {
        OpenChatRoomPasswordPrompt();
        g.lblPassCancel_Click();
    });
    add("top players of the second class", [&] {
        for (const char* kind : {"All", "Warrior", "Mage"})
            g.cmdTopPlayersType->AddItem(QString::fromLatin1(kind));
        g.cmdTopPlayersType->setListIndex(2);
    });
    add("server prompt answered", [&] {
        // The prompt opens modally inside deliver, so the answer is given from the event loop once
        // the window is up.
        QTimer::singleShot(0, [] {
            auto& prompt = platform::forms::get<frmInput>();
            prompt.txtData->setText(QStringLiteral("  yes please "));
            prompt.cmdOk_Click();
        });
        deliver("3s", {"questanswer", "Will you help?"});
    });
    add("server prompt cancelled", [&] {
        QTimer::singleShot(0, [] { platform::forms::get<frmInput>().cmdCancel_Click(); });
        deliver("3s", {"questanswer", "Will you help?"});
    });
    add("quit from the escape menu", [&] {
        // Access 0 and map moral 0, as in the escape-menu test, where Quit sends the logout
        // request.
        me().Access = 0;
        CurrentMap.Moral = 0;
        QTimer::singleShot(0, [] { platform::forms::get<frmQuitMenu>().lblQuit_Click(); });
        g.imgQuit_Click();
    });
    // Every scripted Yes was used: each question the entries expected was asked.
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/gamewin/golden/panel_requests.txt"), golden));
}

} // namespace
} // namespace velmora::test
