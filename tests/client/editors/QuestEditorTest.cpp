// The quest editor opened modal by "6b", its steps, "SAVEQUEST" and the quest a "6b" built from it shows; the
// quest requirement picker for its four requesters and the requests it refuses.
#include "client/editors/content/frmNpcEditor.h"
#include "client/editors/content/frmQuestEditor.h"
#include "client/editors/content/frmQuestProgress.h"
#include "client/editors/map/MapEditorState.h"
#include "client/records/GameSession.h"
#include "client/records/MapRecords.h"
#include "platform/ui/DoEvents.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/editors/EditorFixture.h"
#include "tests/support/ContentEditMessages.h"

#include <QTimer>

namespace velmora::test {
namespace {

// Fixture for the quest editor: helpers that build "6b" fields for quest 12 and run checks while
// the editor, which is modal, is open.
class QuestEditorTest : public EditorTest {
public:
    // Fetched through the form registry on each call rather than held, so each check sees the
    // editor the current "6b" opened.
    static frmQuestEditor& questEditor() { return platform::forms::get<frmQuestEditor>(); }

    // "6b" for quest 12 with the given steps (each: text, fail, kind[, npc, value]).
    static std::vector<std::string> quest(const std::string& exp, const std::string& count,
                                          const std::vector<std::string>& steps)
    {
        // Quest number, name, description, experience and step count come first, then two fields
        // fixed at "1". The step fields follow flat: three for a step of kind 0, five for kind 1
        // (the NPC and its value).
        std::vector<std::string> f{"12", "Rats", "Clear the cellar", exp, count, "1", "1"};
        f.insert(f.end(), steps.begin(), steps.end());
        return f;
    }

    // Delivers "6b" and runs `inside` while the modal editor is open.
    static void openWith(const std::vector<std::string>& fields, std::function<void(frmQuestEditor&)> inside)
    {
        // The zero-delay timer is queued before deliver because deliver shows the editor modally.
        // The timer then fires from the modal's event loop with the editor showing, and `inside`
        // has to press Ok or Cancel for deliver to return.
        QTimer::singleShot(0, [inside] { inside(questEditor()); });
        deliver("6b", fields);
    }
};

TEST_F(QuestEditorTest, StepsGoalsAndTextsGoOutInTheSaveOrder)
{
    Npcs[12].Name = "Rat";
    std::string golden;
    openWith(quest("250", "5", {"One", "0", "0", "Two", "1", "0", "Three", "0", "1", "12", "5", "Four", "0", "0",
                                "Five", "0", "0"}),
             [&](frmQuestEditor& e) {
                 EXPECT_TRUE(e.isModalShowing());
                 // Five delivered steps give five lines, and none is selected yet.
                 EXPECT_EQ(e.lstProgress->ListCount(), 5);
                 EXPECT_EQ(e.lstProgress->ListIndex(), -1);
                 EXPECT_TRUE(e.chkDeathFail->isChecked());
                 EXPECT_FALSE(e.chkDeathFail->isEnabled()) << "not carried by the save";
                 e.txtProg->setText(QStringLiteral("ignored")); // no line selected: no step changes
                 e.scrlProgMax->setValue(2);
                 e.scrlProgMax->setValue(4);
                 // Two blanks on each side of "to".
                 EXPECT_EQ(textOf(e.lblScrlMax), "1  to  4");
                 EXPECT_EQ(e.lstProgress->List(0), QStringLiteral("1: One"));
                 EXPECT_EQ(e.lstProgress->List(1), QStringLiteral("2: Two"));
                 EXPECT_EQ(e.lstProgress->List(2), QStringLiteral("3: "));
                 // List lines count from 0 and steps from 1, so index 2 edits step 3.
                 e.lstProgress->setListIndex(2);
                 e.optGoal[1]->click();
                 // The NPC frame becomes usable only once goal kind 1 is chosen.
                 EXPECT_TRUE(e.frmNpcNum->isEnabled());
                 e.scrlNpcNum->setValue(12);
                 e.scrlGoalValue->setValue(5);
                 EXPECT_EQ(textOf(e.lblNpcName), "Rat");
                 e.txtProg->setText(QStringLiteral("Kill rats"));
                 EXPECT_EQ(e.lstProgress->List(2), QStringLiteral("3: Kill rats"));
                 e.chkDeathFailProg->click();
                 e.lstProgress->setListIndex(1);
                 EXPECT_EQ(e.chkDeathFailProg->Value(), 1);
                 e.lstProgress->setListIndex(3);
                 e.optGoal[1]->click();
                 e.optGoal[0]->click(); // back to elsewhere: three fields, its numbers kept
                 e.txtName->setText(QStringLiteral("Rats!"));
                 e.scrlExp->setValue(300);
                 golden += requestGoldenEntry(server_, "save quest 12", [&e] { e.cmdOk->click(); });
             });
    // After Ok the editor is either unloaded or hidden.
    EXPECT_FALSE(platform::forms::isLoaded<frmQuestEditor>() && questEditor().isVisible());
    const auto saved = server_.waitForMessage("SAVEQUEST");
    ASSERT_TRUE(saved);
    // The saved record has 4 steps, the scroll's maximum, not the 5 the "6b" delivered.
    EXPECT_EQ(Quests[12].StepCount, 4);
    EXPECT_EQ(Quests[12].Steps[4].NpcNum, 1) << "kept while the goal is elsewhere";
    EXPECT_EQ(Quests[12].FailOnDeath, 1);
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/editors/golden/quest_saves.txt"), golden));

    // A "6b" built from the save shows the same quest; Cancel leaves Quests(12) as the server sent it.
    const QuestRecord before = Quests[12];
    // The editor is reopened from the fields of the save just sent, so these checks read back the
    // values edited above.
    openWith(questForEditingFromSave(saved->fields, "1"), [](frmQuestEditor& e) {
        EXPECT_EQ(e.txtName->Text(), QStringLiteral("Rats!"));
        EXPECT_EQ(e.scrlExp->value(), 300);
        EXPECT_EQ(e.lstProgress->List(2), QStringLiteral("3: Kill rats"));
        e.lstProgress->setListIndex(2);
        EXPECT_TRUE(e.optGoal[1]->Value());
        EXPECT_EQ(e.scrlNpcNum->value(), 12);
        e.txtName->setText(QStringLiteral("Changed"));
        e.scrlProgMax->setValue(1);
        e.cmdCancel->click();
    });
    EXPECT_EQ(Quests[12].Name.trimmed(), "Rats!");
    EXPECT_EQ(Quests[12].StepCount, 4);
    EXPECT_EQ(Quests[12].Steps[3], before.Steps[3]);
    // Cancel sends no message.
    EXPECT_TRUE(sent().empty());
}

TEST_F(QuestEditorTest, NoStepsAndNoExperienceOpenAsOneAndLargeExperienceGoesBackUnchanged)
{
    openWith(quest("0", "0", {}), [](frmQuestEditor& e) {
        // Experience 0 and step count 0 open at 1, and one empty line is shown.
        EXPECT_EQ(e.scrlExp->value(), 1);
        EXPECT_EQ(e.scrlProgMax->value(), 1);
        EXPECT_EQ(e.lstProgress->List(0), QStringLiteral("1: "));
        e.cmdOk->click();
    });
    auto saved = server_.waitForMessage("SAVEQUEST");
    ASSERT_TRUE(saved);
    // Before the steps the save has one field fewer than the "6b". Its single step goes out as an
    // empty text with two zeros.
    EXPECT_EQ(saved->fields, (std::vector<std::string>{"12", "Rats", "Clear the cellar", "1", "1", "1", "", "0", "0"}));
    openWith(quest("50000", "1", {"Only", "0", "0"}), [](frmQuestEditor& e) {
        EXPECT_EQ(e.scrlExp->value(), 32767);
        e.cmdOk->click();
    });
    saved = server_.waitForMessage("SAVEQUEST");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->fields[3], "50000");
}

// A window that asked for the editor before a session reset is not the owner of an editor opened after it.
TEST(QuestEditorRequester, TheSessionResetForgetsTheWindowThatAsked)
{
    platform::Form asking; // outside the window registry: the reset leaves it open
    asking.show();
    SetQuestEditorRequester(&asking);
    ResetSessionState();
    // A QPointer reads null if the parent is destroyed, so the comparison never reads a freed
    // widget.
    QPointer<QWidget> owner;
    QTimer::singleShot(0, [&owner] {
        frmQuestEditor& e = platform::forms::get<frmQuestEditor>();
        owner = e.parentWidget();
        e.cmdCancel->click();
    });
    // This opens the editor modally; the timer above cancels it and records its parent.
    OpenQuestEditor(1);
    EXPECT_NE(owner.data(), &asking);
    // The editor is unloaded here, before `asking` goes out of scope.
    ResetSessionState(); // the editor goes before the window it may belong to
}

// The picker on the requester's stored pair, Ok writing the choice back.
struct Requester {
    // Label for SCOPED_TRACE.
    const char* name;
    // Shows the picker modally for this requester.
    std::function<void()> open;
    // Reads back the (quest, level) pair this requester keeps.
    std::function<std::pair<int, int>()> stored;
};

TEST_F(QuestEditorTest, ThePickerWritesBackToEachRequesterAndRefusesBadSlots)
{
    Quests[3].Name = "Rats";
    // Map NPC slot 4 starts on quest 3, level 2, so the picker must open on quest 3 and show
    // "Rats".
    CurrentMapExtra.NpcQuestKillQuest[4] = 3;
    CurrentMapExtra.NpcQuestKillLevel[4] = 2;
    EditorSignQuest = 0;
    Npcs[7].Name = "Guard";
    // The drop requester needs an open NPC editor. Its button 4 writes Drop[5].
    OpenNpcEditor(7);
    const std::vector<Requester> table{
        {"sign", [] { ShowQuestPicker(QuestPickSign, EditorSignQuest, EditorSignQuestLevel, nullptr); },
         [] { return std::pair<int, int>{EditorSignQuest, EditorSignQuestLevel}; }},
        {"map NPC kill", [] { ShowMapNpcQuestPicker(QuestPickMapNpcKill, 4, nullptr); },
         [] { return std::pair<int, int>{CurrentMapExtra.NpcQuestKillQuest[4], CurrentMapExtra.NpcQuestKillLevel[4]}; }},
        {"map NPC visible", [] { ShowMapNpcQuestPicker(QuestPickMapNpcVisible, 15, nullptr); },
         [] { return std::pair<int, int>{CurrentMapExtra.NpcQuestVisQuest[15], CurrentMapExtra.NpcQuestVisLevel[15]}; }},
        {"NPC drop", [] { platform::forms::get<frmNpcEditor>().cmdQuest[4]->click(); },
         [] { return std::pair<int, int>{Npcs[7].Drop[5].Quest, Npcs[7].Drop[5].QuestLevel}; }},
    };
    for (const Requester& r : table) {
        SCOPED_TRACE(r.name);
        // Taken before opening, so the callback can check that the picker starts on the stored
        // quest.
        const auto before = r.stored();
        QTimer::singleShot(0, [before] {
            frmQuestProgress& p = platform::forms::get<frmQuestProgress>();
            EXPECT_EQ(p.scrlQuestProg->value(), before.first);
            // The level scroll is enabled only when a quest other than 0 is chosen.
            EXPECT_EQ(p.scrlQuestProgLevel->isEnabled(), before.first != 0);
            EXPECT_EQ(textOf(p.lblQuestProgName), before.first == 3 ? "Rats" : "none");
            p.scrlQuestProg->setValue(9);
            p.scrlQuestProgLevel->setValue(4);
            p.cmdOk->click();
        });
        r.open();
        // Ok has written 9 and 4 into this requester's own storage.
        EXPECT_EQ(r.stored(), (std::pair<int, int>{9, 4}));
    }
    // Drop 5 now holds quest 9.
    EXPECT_EQ(platform::forms::get<frmNpcEditor>().cmdQuest[4]->text(), QStringLiteral("Quest: yes"));
    // Quest 0 stored for a drop reads "Quest: no"; Cancel stores nothing; View asks for the quest.
    QTimer::singleShot(0, [] {
        frmQuestProgress& p = platform::forms::get<frmQuestProgress>();
        p.scrlQuestProg->setValue(0);
        p.cmdOk->click();
    });
    platform::forms::get<frmNpcEditor>().cmdQuest[4]->click();
    EXPECT_EQ(platform::forms::get<frmNpcEditor>().cmdQuest[4]->text(), QStringLiteral("Quest: no"));
    QTimer::singleShot(0, [] {
        frmQuestProgress& p = platform::forms::get<frmQuestProgress>();
        p.scrlQuestProg->setValue(17);
        p.cmdViewQuest->click();
        p.cmdCancel->click();
    });
    // The picker opens on 1, 1, but Cancel leaves the 9 stored by the loop.
    ShowQuestPicker(QuestPickSign, 1, 1, nullptr);
    EXPECT_EQ(EditorSignQuest, 9);
    // View asks for the scroll's quest, 17, even though the picker is then cancelled.
    EXPECT_EQ(sent(), (std::vector<std::string>{"EDITQUEST 17"}));

    // Refused: a map NPC slot outside 1..15, an unknown requester, a drop slot past 4, no NPC editor.
    const auto snapshot = [] { return std::make_tuple(CurrentMapExtra, Npcs[7], EditorSignQuest); };
    const auto before = snapshot();
    // The slot is set before the picker shows. The requester is set inside the callback, just
    // before the apply reads it.
    const auto applyWith = [](std::uint8_t requester, std::int16_t slot) {
        QuestPickNpcSlot = slot;
        QTimer::singleShot(0, [requester] {
            QuestPickRequester = requester;
            frmQuestProgress& p = platform::forms::get<frmQuestProgress>();
            p.scrlQuestProg->setValue(5);
            ApplyQuestRequirement();
        });
        platform::forms::get<frmQuestProgress>().showModal(nullptr);
    };
    // Map NPC slots 0 and 16 are outside 1..15, and 5 names no requester.
    applyWith(QuestPickMapNpcKill, 0);
    applyWith(QuestPickMapNpcVisible, 16);
    applyWith(5, 1);
    // DropSel 5 is past the 4 drop slots the apply accepts.
    platform::forms::get<frmNpcEditor>().DropSel = 5;
    applyWith(QuestPickNpcDrop, 1);
    CloseNpcEditor();
    // Pending events are processed so the closed NPC editor is gone before the last apply.
    platform::DoEvents();
    applyWith(QuestPickNpcDrop, 1);
    // None of the five refused applies changed the map extra, NPC 7 or the sign quest.
    EXPECT_TRUE(snapshot() == before);
}

} // namespace
} // namespace velmora::test
