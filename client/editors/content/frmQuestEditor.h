#pragma once
// The quest editor: one quest definition, Quests(N), changed by staff and sent back whole. "6b" stores the quest
// and opens the editor modal inside its handler (OpenQuestEditor returns when it closes). The editor works on a
// copy, EditedQuest; Ok copies it back and sends `SendSaveQuest`, Cancel leaves Quests(N) as it was.
//
// `SendSaveQuest` carries no quest-level "Fail on Death": the box shows what the server sent but cannot be changed,
// so no edit is lost without a word. An experience above the bar's 32767 is shown at 32767 and sent back
// unchanged unless the bar is moved.
#include "client/records/ContentRecords.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

#include <array>
#include <cstdint>

class QLabel;

namespace velmora {

// The working copy the quest editor changes.
extern QuestRecord EditedQuest;

class frmQuestEditor : public platform::Form {
    Q_OBJECT
public:
    frmQuestEditor();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }

    void scrlProgMax_Change();
    void lstProgress_Click();
    void optGoal_Click(int kind);
    void txtProg_Change();
    void chkDeathFailProg_Click();
    void scrlNpcNum_Change();
    void scrlGoalValue_Change();
    void cmdProgHelp_Click();
    // Rebuilds the step list from EditedQuest, no line selected.
    void RefreshSteps();
    // The step of the selected line, nullptr without one.
    QuestProgressStep* selectedStep();

    platform::TextBox* txtName = nullptr;
    platform::ScrollBar* scrlExp = nullptr;
    QLabel* lblExp = nullptr;
    platform::CheckBox* chkRepeatable = nullptr;
    platform::CheckBox* chkDeathFail = nullptr;
    platform::MultiLineTextBox* txtDesc = nullptr;
    platform::TabControl* SSTab1 = nullptr;
    platform::ScrollBar* scrlProgMax = nullptr;
    QLabel* lblScrlMax = nullptr;
    platform::ListBox* lstProgress = nullptr;
    platform::CommandButton* cmdProgHelp = nullptr;
    platform::MultiLineTextBox* txtProg = nullptr;
    platform::Frame* Frame3 = nullptr;
    platform::CheckBox* chkDeathFailProg = nullptr;
    std::array<platform::OptionButton*, 2> optGoal{};
    platform::Frame* frmNpcNum = nullptr;
    platform::ScrollBar* scrlNpcNum = nullptr;
    QLabel* lblNpcNum = nullptr;
    QLabel* lblNpcName = nullptr;
    platform::Frame* frmGoalValue = nullptr;
    platform::ScrollBar* scrlGoalValue = nullptr;
    QLabel* lblGoalValue = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    platform::ChangeMarks marks;

private:
    std::int16_t editorIndex_ = 0;
    bool loading_ = false;
};

// The editor's procedures. The editor opens above the window that is modal at that moment (the quest picker),
// else above the window whose "View" asked for the quest while it is still shown (a tile dialog, the
// conversation editor), else above the game window.
void OpenQuestEditor(std::int16_t quest);
// A "View" button names its window before it asks the server for a quest.
void SetQuestEditorRequester(platform::Form* window);
void SaveQuestFromEditor();
void CloseQuestEditor();

} // namespace velmora
