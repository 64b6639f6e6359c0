// The quest editor's procedures: opening it modal on a quest, saving it back and closing it.
#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmQuestEditor.h"
#include "client/net/modEditorRequests.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace velmora {

QuestRecord EditedQuest;
VELMORA_STATE_RESET(modQuestEditor, EditedQuest);

namespace {

QPointer<platform::Form> questEditorRequester;
VELMORA_STATE_RESET(modQuestEditorRequester, questEditorRequester);

frmQuestEditor& editor()
{
    return platform::forms::get<frmQuestEditor>();
}

// The modal window of this moment, else the window that asked while it is still shown, else the game window.
// The request is answered once: a later "6b" (from the index list) does not open above an old requester.
platform::Form& ownerWindow()
{
    const QPointer<platform::Form> requester = std::exchange(questEditorRequester, nullptr);
    if (auto* modal = dynamic_cast<platform::Form*>(QApplication::activeModalWidget()))
        return *modal;
    if (requester && !requester->isUnloaded() && requester->isVisible())
        return *requester;
    return platform::forms::get<frmMainVelmora>();
}

} // namespace

void OpenQuestEditor(std::int16_t quest)
{
    // A "6b" for another quest while the editor is open refills it from a fresh window.
    if (platform::forms::isLoaded<frmQuestEditor>() && editor().isModalShowing()) {
        platform::unloadForm(&editor());
    }
    frmQuestEditor& e = editor();
    e.SetEditorIndex(quest);
    EditedQuest = Quests[quest];
    e.txtName->setText(platform::toUnicode(EditedQuest.Name.trimmed()));
    e.txtDesc->setText(platform::toUnicode(EditedQuest.Description.trimmed()));
    if (EditedQuest.ExpReward < 1) {
        e.scrlExp->setValue(1);
        EditedQuest.ExpReward = 1;
    } else {
        e.scrlExp->setValue(static_cast<int>(std::min<std::int32_t>(EditedQuest.ExpReward, 32767)));
    }
    if (EditedQuest.StepCount == 0) {
        EditedQuest.StepCount = 1;
        EditedQuest.Steps.recreate(1, QuestStepCap);
    }
    if (e.scrlProgMax->value() == EditedQuest.StepCount)
        e.scrlProgMax_Change();
    else
        e.scrlProgMax->setValue(EditedQuest.StepCount);
    e.chkRepeatable->setValue(EditedQuest.Repeatable != 0 ? 1 : 0);
    e.chkDeathFail->setValue(EditedQuest.FailOnDeath != 0 ? 1 : 0);
    e.scrlNpcNum_Change();
    e.scrlGoalValue_Change();
    e.marks.clear();
    e.showModal(&ownerWindow());
}

void SetQuestEditorRequester(platform::Form* window)
{
    questEditorRequester = window;
}

void SaveQuestFromEditor()
{
    frmQuestEditor& e = editor();
    const std::int16_t n = e.GetEditorIndex();
    EditedQuest.Name = platform::fromUnicode(e.txtName->Text());
    EditedQuest.Description = platform::fromUnicode(e.txtDesc->Text());
    if (e.marks.changed(e.scrlExp) || EditedQuest.ExpReward <= 32767)
        EditedQuest.ExpReward = e.scrlExp->value();
    EditedQuest.Repeatable = static_cast<std::uint8_t>(e.chkRepeatable->Value());
    Quests[n] = EditedQuest;
    SendSaveQuest(n);
    QuestEditMode = false;
    platform::unloadForm(&e);
}

void CloseQuestEditor()
{
    QuestEditMode = false;
    if (platform::forms::isLoaded<frmQuestEditor>())
        platform::unloadForm(&editor());
}

} // namespace velmora
