// The conversation editor as a person uses it, step by step, with the script's shape checked after every step;
// its save and the script a "0l" built from it reopens.
#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmNPCScripting.h"
#include "client/records/LoginRecords.h"
#include "platform/ui/DoEvents.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/editors/EditorFixture.h"
#include "tests/support/ContentEditMessages.h"
#include "tests/support/ModalCheck.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTest>
#include <QTimer>

namespace velmora::test {
namespace {

class ConversationEditorTest : public EditorTest {
public:
    void SetUp() override
    {
        EditorTest::SetUp();
        MapCount = 30;
        define(5, "Gold", 12);
        define(8, "Sword", 1);
        Quests[7].Name = "Escort";
    }

    static frmNPCScripting& conv() { return platform::forms::get<frmNPCScripting>(); }

    // One message as "0l" carries it.
    static std::vector<std::string> message(const std::string& say, int action, int shop, int arg1, int arg2,
                                            std::vector<std::pair<int, std::string>> responses, int quest1 = 0)
    {
        std::vector<std::string> f{say, "0", std::to_string(action), std::to_string(shop), std::to_string(arg1),
                                   std::to_string(arg2)};
        responses.resize(5);
        for (const auto& [target, text] : responses)
            f.insert(f.end(), {std::to_string(target), text, "0", "0"});
        f.insert(f.end(), {"0", "0", "0", "0", std::to_string(quest1), "1", "0", "0", "0"});
        return f;
    }

    // After every step: each target list has count + 1 entries, each stored target lies within the count, and the
    // list texts are those of their messages.
    static void expectConsistent(const char* step)
    {
        SCOPED_TRACE(step);
        frmNPCScripting& e = conv();
        const NpcScriptRecord& s = EditedNpcScript;
        ASSERT_EQ(e.lstConvos->ListCount(), s.MessageCount);
        ASSERT_EQ(s.Messages.last(), s.MessageCount);
        for (platform::ComboBox* targets : e.cmbToChoices) {
            ASSERT_EQ(targets->ListCount(), s.MessageCount + 1);
            EXPECT_EQ(targets->List(0), QStringLiteral(">End Convo<"));
        }
        for (int k = 1; k <= s.MessageCount; ++k) {
            EXPECT_EQ(e.lstConvos->List(k - 1), ConvListEntry(k, s.Messages[k])) << "message " << k;
            for (const ConvResponseSlot& r : s.Messages[k].Response)
                EXPECT_LE(r.Target, s.MessageCount) << "message " << k;
        }
    }
};

TEST_F(ConversationEditorTest, APersonEditsAScriptStepByStep)
{
    std::vector<std::string> script{"9", "4", "Greeter", "3"};
    for (const auto& m : {message("Hello", 0, 0, 0, 0, {{2, "Shop?"}, {3, "Walk?"}}), message("Buy", 1, 12, 0, 0, {}),
                          message("Follow me", 2, 0, 7, 0, {}, 7)})
        script.insert(script.end(), m.begin(), m.end());
    deliver("0l", script);
    frmNPCScripting& e = conv();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.lstConvos->ListIndex(), 0) << "opens on message 1";
    EXPECT_EQ(e.CurrentConvIndex, 0);
    EXPECT_TRUE(e.tabOptions->isEnabled());
    EXPECT_EQ(e.cmbToChoices[0]->List(2), QStringLiteral("2: *Open Shop 12*"));
    EXPECT_EQ(e.cmbToChoices[0]->List(3), QStringLiteral("3: *Follow Player* (Fail quest #7)"));
    EXPECT_EQ(e.cmbToChoices[0]->ListIndex(), 2);
    EXPECT_FALSE(e.cmbToChoices[2]->isEnabled()) << "an empty response";
    expectConsistent("opened");

    e.cmdNewConvo->click();
    EXPECT_EQ(e.lstConvos->List(3), QStringLiteral("4: New"));
    expectConsistent("new");

    e.lstConvos->setListIndex(3);
    e.txtStatement->setText(QStringLiteral("  Bye now "));
    e.txtResponseOptions[0]->setText(QStringLiteral("Thanks"));
    EXPECT_TRUE(e.cmbToChoices[0]->isEnabled());
    e.cmbToChoices[0]->setListIndex(1);
    EXPECT_TRUE(e.notSaved());
    e.cmdSaveConvo->click();
    EXPECT_FALSE(e.notSaved());
    EXPECT_EQ(EditedNpcScript.Messages[4].Num, 1);
    EXPECT_EQ(EditedNpcScript.Messages[4].Statement.trimmed(), "Bye now");
    EXPECT_EQ(EditedNpcScript.Messages[4].Response[1].Target, 1);
    EXPECT_EQ(e.cmbToChoices[1]->List(4), QStringLiteral("4: Bye now"));
    expectConsistent("per-message save");

    // The question about unsaved edits: Cancel stays, No drops them, Yes stores them.
    e.txtStatement->setText(QStringLiteral("Changed"));
    {
        ScriptedDialogs dialogs;
        const QString q = QStringLiteral("Save current changes first?");
        dialogs.expectMessage(q, QStringLiteral("Velmora"), platform::MsgResult::Cancel);
        e.lstConvos->setListIndex(0);
        EXPECT_EQ(e.lstConvos->ListIndex(), 3);
        EXPECT_TRUE(e.notSaved());
        dialogs.expectMessage(q, QStringLiteral("Velmora"), platform::MsgResult::No);
        e.lstConvos->setListIndex(0);
        EXPECT_EQ(e.CurrentConvIndex, 0);
        EXPECT_EQ(EditedNpcScript.Messages[4].Statement.trimmed(), "Bye now");
        e.lstConvos->setListIndex(3);
        e.txtStatement->setText(QStringLiteral("Farewell"));
        dialogs.expectMessage(q, QStringLiteral("Velmora"), platform::MsgResult::Yes);
        e.lstConvos->setListIndex(0);
        EXPECT_EQ(e.CurrentConvIndex, 0);
        EXPECT_EQ(EditedNpcScript.Messages[4].Statement.trimmed(), "Farewell");
        EXPECT_EQ(EditedNpcScript.Messages[4].Num, 2);
    }
    expectConsistent("save question");

    // Showing a message sets the action options and follow-fail boxes from it.
    e.lstConvos->setListIndex(2);
    EXPECT_TRUE(e.optAction[2]->Value());
    EXPECT_EQ(e.chkFollowFailQuest[0]->Value(), 1);
    EXPECT_EQ(e.lblRespAction->text(), QStringLiteral("Follow Player (Fail quest #7)"));
    EXPECT_EQ(e.txtStatement->Text(), QStringLiteral("*Follow Player*"));
    e.chkFollowFailQuest[1]->click(); // its quest (progression) is 0: stays clear, nothing fails
    EXPECT_EQ(e.chkFollowFailQuest[0]->Value(), 0);
    EXPECT_EQ(e.chkFollowFailQuest[1]->Value(), 0);
    EXPECT_EQ(EditedNpcScript.Messages[3].ActionArg1, 0);
    EXPECT_EQ(e.lblRespAction->text(), QStringLiteral("Follow Player"));
    e.chkFollowFailQuest[0]->click();
    EXPECT_EQ(EditedNpcScript.Messages[3].ActionArg1, 7);
    e.optAction[3]->click();
    EXPECT_EQ(EditedNpcScript.Messages[3].Action, 3);
    EXPECT_EQ(e.scrlNpcNum->value(), 7);
    EXPECT_FALSE(e.frmStopFollowingSpecs->isHidden());
    e.scrlMapNum->setValue(12);
    EXPECT_EQ(EditedNpcScript.Messages[3].ActionArg2, 12);
    e.optAction[2]->click();
    EXPECT_EQ(EditedNpcScript.Messages[3].Action, 2);
    EXPECT_EQ(EditedNpcScript.Messages[3].ActionArg1, 7) << "switching keeps the value";

    // The action displays fill the statement box, which marks the message: stored before moving on.
    EXPECT_TRUE(e.notSaved());
    e.cmdSaveConvo->click();
    EXPECT_EQ(EditedNpcScript.Messages[3].Statement.trimmed(), "*Follow Player*");

    // Open Shop through the modal shop list: Ok on entry 3 stores shop 4; Cancel returns to None.
    e.lstConvos->setListIndex(0);
    QTimer::singleShot(0, [] {
        frmIndex& list = platform::forms::get<frmIndex>();
        EXPECT_TRUE(list.isModalShowing());
        EXPECT_EQ(list.lstIndex->ListCount(), ShopCount);
        EXPECT_EQ(list.lstIndex->List(2), QStringLiteral("3: Armoury"));
        list.lstIndex->setListIndex(3);
        list.cmdOk->click();
    });
    e.optAction[1]->click();
    EXPECT_FALSE(ConvShopPickActive);
    EXPECT_EQ(EditedNpcScript.Messages[1].Action, 1);
    EXPECT_EQ(EditedNpcScript.Messages[1].ActionValue, 4);
    EXPECT_EQ(e.lblRespAction->text(), QStringLiteral("Open Shop 4"));
    e.optAction[0]->click();
    QTimer::singleShot(0, [] { platform::forms::get<frmIndex>().cmdCancel->click(); });
    e.optAction[1]->click();
    EXPECT_TRUE(e.optAction[0]->Value());
    EXPECT_EQ(EditedNpcScript.Messages[1].Action, 0);
    EXPECT_FALSE(ConvShopPickActive);

    // Give and take.
    e.optGiveTake[0]->click();
    EXPECT_FALSE(e.optAction[0]->Value()) << "one group of six";
    e.scrlNum->setValue(5);
    e.scrlValue->setValue(30);
    e.cmdNewItem->click();
    EXPECT_EQ(textOf(e.lblGiveTake[0]), "Gold 30");
    e.optGiveTake[1]->click();
    e.scrlNum->setValue(8);
    e.cmdNewItem->click();
    EXPECT_EQ(textOf(e.lblGiveTake[1]), "Sword");
    EXPECT_EQ(EditedNpcScript.Messages[1].GiveItem, 5);
    EXPECT_EQ(EditedNpcScript.Messages[1].TakeItem, 8);

    // Quest bars: response 3's condition only; View at 17 asks for quest 17, at 0 for nothing.
    e.optResNum[2]->click();
    e.scrlQuestProg[2]->setValue(17);
    EXPECT_EQ(EditedNpcScript.Messages[1].Response[3].QuestNum, 17);
    EXPECT_EQ(EditedNpcScript.Messages[1].Response[1].QuestNum, 0);
    e.cmdViewQuest[2]->click();
    e.scrlQuestProg[0]->setValue(0);
    EXPECT_FALSE(e.scrlQuestProgLevel[0]->isEnabled());
    e.cmdViewQuest[0]->click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"EDITQUEST 17"}));

    // Delete message 2 of 4: message 3 moves down whole, targets to 2 end, targets above move down.
    e.cmdSaveConvo->click();
    const ConvMessage third = EditedNpcScript.Messages[3];
    e.lstConvos->setListIndex(1);
    e.cmdDeleteConvo->click();
    EXPECT_EQ(EditedNpcScript.MessageCount, 3);
    EXPECT_EQ(EditedNpcScript.Messages[2], third);
    EXPECT_EQ(EditedNpcScript.Messages[1].Response[1].Target, 0);
    EXPECT_EQ(EditedNpcScript.Messages[1].Response[2].Target, 2);
    EXPECT_EQ(e.lstConvos->ListIndex(), -1);
    EXPECT_EQ(e.CurrentConvIndex, -1);
    EXPECT_FALSE(e.tabOptions->isEnabled());
    EXPECT_FALSE(e.notSaved());
    expectConsistent("delete");

    // Without a selection: warnings, nothing stored, no target list emptied.
    {
        ScriptedDialogs dialogs;
        const QString warning = QStringLiteral("You must select a conversation message from the list on the left first!");
        dialogs.expectMessage(warning, QStringLiteral("Velmora"), platform::MsgResult::Ok);
        e.cmdSaveConvo->click();
        dialogs.expectMessage(warning, QStringLiteral("Velmora"), platform::MsgResult::Ok);
        e.cmbToChoices[1]->onClick();
        dialogs.expectMessage(warning, QStringLiteral("Velmora"), platform::MsgResult::Ok);
        e.cmdDeleteConvo->click();
        dialogs.expectMessage(QStringLiteral("You must select a conversation index first!"), QStringLiteral("Velmora"),
                              platform::MsgResult::Ok);
        e.cmdNewItem_Click(); // the tab area is disabled: only code reaches it
    }
    expectConsistent("no selection");

    // One message of each action: 1 opens shop 12, 2 follows, 3 stops following NPC 5 on map 7, 4 says nothing.
    e.lstConvos->setListIndex(0);
    QTimer::singleShot(0, [] {
        frmIndex& list = platform::forms::get<frmIndex>();
        list.lstIndex->setListIndex(11);
        list.cmdOk->click();
    });
    e.optAction[1]->click();
    e.cmdSaveConvo->click();
    e.lstConvos->setListIndex(2);
    e.optAction[3]->click();
    e.scrlNpcNum->setValue(5);
    e.scrlMapNum->setValue(7);
    e.cmdSaveConvo->click();
    e.cmdNewConvo->click();
    expectConsistent("one of each action");

    // Save: the whole script, then the editor is gone and the record empty.
    std::string golden = requestGoldenEntry(server_, "save the script, actions 0 to 3", [&e] { e.cmdSave->click(); });
    const auto saved = server_.waitForMessage("SAVENPCSCRIPT");
    ASSERT_TRUE(saved);
    EXPECT_EQ(EditedNpcScript.MessageCount, 0);
    EXPECT_EQ(EditedNpcScript.NpcSlot, 0);
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/editors/golden/npc_script_saves.txt"), golden));

    // A "0l" built from the save reopens the same script.
    platform::DoEvents();
    deliver("0l", npcScriptFromSave(saved->fields));
    expectConsistent("reopened");
    conv().cmdSave->click();
    const auto again = server_.waitForMessage("SAVENPCSCRIPT");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->fields, saved->fields);
}

// An action no option stands for is shown as none, with no option chosen, and kept, in the record and in the save,
// until a person chooses an action.
TEST_F(ConversationEditorTest, AnActionNoOptionStandsForIsKeptUntilAPersonChoosesOne)
{
    std::vector<std::string> script{"9", "4", "Greeter", "2"};
    for (const auto& m : {message("Odd", 7, 0, 3, 4, {}), message("Plain", 0, 0, 0, 0, {})})
        script.insert(script.end(), m.begin(), m.end());
    deliver("0l", script);
    frmNPCScripting& e = conv();
    ASSERT_EQ(e.CurrentConvIndex, 0) << "opens on message 1";
    EXPECT_EQ(EditedNpcScript.Messages[1].Action, 7);
    EXPECT_EQ(e.lblRespAction->text(), QStringLiteral("None"));
    EXPECT_EQ(e.txtStatement->Text(), QStringLiteral("Odd"));
    for (const platform::OptionButton* option : e.optAction)
        EXPECT_FALSE(option->Value());
    e.lstConvos->setListIndex(1);
    EXPECT_TRUE(e.optAction[0]->Value());
    e.lstConvos->setListIndex(0);
    EXPECT_EQ(EditedNpcScript.Messages[1].Action, 7);
    EXPECT_FALSE(e.optAction[0]->Value());

    e.cmdSave->click();
    const auto saved = server_.waitForMessage("SAVENPCSCRIPT");
    ASSERT_TRUE(saved);
    platform::DoEvents();
    deliver("0l", npcScriptFromSave(saved->fields));
    EXPECT_EQ(EditedNpcScript.Messages[1].Action, 7) << "sent back unchanged";

    // "None" chosen by a person stores none.
    conv().optAction[0]->click();
    EXPECT_EQ(EditedNpcScript.Messages[1].Action, 0);
    conv().cmdCancel->click();
}

// A person's click on the action already chosen changes nothing: no shop list opens, and the message's action and
// the statement (one just typed included) stay as they were.
TEST_F(ConversationEditorTest, AClickOnTheActionAlreadyChosenChangesNothing)
{
    struct Case {
        const char* name;
        int action;
        const char* typed; // typed into the statement box before the click, when set
    };
    for (const Case c :
         {Case{"Open Shop", 1, nullptr}, Case{"None", 0, "Typed"}, Case{"Stop Following Player", 3, "Typed"}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> script{"9", "4", "Greeter", "1"};
        const auto m = message("Stored", c.action, 12, 5, 7, {});
        script.insert(script.end(), m.begin(), m.end());
        deliver("0l", script);
        frmNPCScripting& e = conv();
        e.tabOptions->setTab(4);
        platform::OptionButton* chosen = e.optAction[std::size_t(c.action)];
        ASSERT_TRUE(chosen->Value());
        if (c.typed)
            e.txtStatement->setText(QString::fromLatin1(c.typed));
        const QString statement = e.txtStatement->Text();
        const QString shownAction = e.lblRespAction->text();

        // A shop list that opens anyway is counted and cancelled, so the test goes on.
        EXPECT_FALSE(showsModal([&] { QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(5, 5)); }));
        EXPECT_TRUE(chosen->Value());
        EXPECT_EQ(EditedNpcScript.Messages[1].Action, c.action);
        EXPECT_EQ(EditedNpcScript.Messages[1].ActionValue, 12);
        EXPECT_EQ(e.txtStatement->Text(), statement);
        EXPECT_EQ(e.lblRespAction->text(), shownAction);
        e.cmdCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ConversationEditorTest, NewStopsAt255MessagesAndAnEmptyScriptOpensWithNothingSelected)
{
    deliver("0l", {"3", "2", "Empty", "0"});
    frmNPCScripting& e = conv();
    EXPECT_EQ(e.CurrentConvIndex, -1);
    EXPECT_EQ(e.cmbToChoices[0]->ListCount(), 1);
    EXPECT_FALSE(e.tabOptions->isEnabled());
    for (int k = 0; k < ConvMessageCap; ++k)
        e.cmdNewConvo->click();
    EXPECT_EQ(EditedNpcScript.MessageCount, 255);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("A script holds at most 255 messages!"), QStringLiteral("Velmora"),
                              platform::MsgResult::Ok);
        e.cmdNewConvo->click();
    }
    expectConsistent("full");
    e.cmdCancel->click();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(EditedNpcScript.MessageCount, 0);
}

} // namespace
} // namespace velmora::test
