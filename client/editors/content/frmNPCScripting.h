#pragma once
// The NPC conversation editor: the script of one map NPC slot, EditedNpcScript, as a list of messages. Each
// message is a statement, up to five responses leading to other messages (or ending the conversation), and in
// the tab area an item given or taken, quest conditions and effects, and an action (open a shop, begin or stop
// following the player). Statement, responses and targets reach the message through the per-message Save; the
// tab area's controls store into the selected message at once. Save sends the whole script (`SendSaveNpcScript`),
// Cancel discards it.
//
// The editor's state lives here only: CurrentConvIndex (the list position the controls show, -1 for none), the
// NOT SAVED mark (lblNotSaved), the six-option group of the tab area (four actions, "Give", "Take") and
// ConvShopPickActive (the index list is choosing a shop for the selected message).
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

#include <array>
#include <cstdint>

class QButtonGroup;
class QLabel;

namespace velmora {

struct ConvMessage;

inline constexpr int ConvResponses = 5;
// True while the index list is choosing the shop of the selected message.
extern bool ConvShopPickActive;

class frmNPCScripting : public platform::Form {
    Q_OBJECT
public:
    frmNPCScripting();

    // Public members.
    void SetCurrentConvIndex(std::int16_t index) { CurrentConvIndex = index; }
    void ShowGiveItem(std::int32_t item, std::int32_t value);
    void ShowTakeItem(std::int32_t item, std::int32_t value);
    void ActionStopFollowSel();
    void ActionStartFollowSel();
    void ActionNoneSel();
    int GetOptResNum() const;
    void RefreshConvList();

    // The index list's answers to the shop pick: Ok on shop n, or Cancel.
    void ApplyShopPick(std::int32_t shop);
    void CancelShopPick();

    void lstConvos_Click();
    void cmdSaveConvo_Click();
    void cmdNewConvo_Click();
    void cmdDeleteConvo_Click();
    void cmdHelp_Click();
    void txtStatement_Change();
    void txtResponseOptions_Change(int index);
    void cmbToChoices_Click(int index);
    void optAction_Click(int index);
    void chkFollowFailQuest_Click(int index);
    void scrlQuestProg_Change(int index);
    void scrlQuestProgLevel_Change(int index);
    void chkFailQuest_Click();
    void optResNum_Click(int index);
    void cmdViewQuest_Click(int index);
    void cmdNewItem_Click();

    // The message the tab area stores into: element (selected position + 1), element 0 without a selection.
    ConvMessage& selectedMessage();
    bool notSaved() const;

    std::int16_t CurrentConvIndex = -1;

    QLabel* Label1 = nullptr;
    platform::TextBox* txtScriptName = nullptr;
    platform::CommandButton* cmdHelp = nullptr;
    platform::ListBox* lstConvos = nullptr;
    platform::CommandButton* cmdNewConvo = nullptr;
    platform::CommandButton* cmdDeleteConvo = nullptr;
    platform::MultiLineTextBox* txtStatement = nullptr;
    platform::CommandButton* cmdSaveConvo = nullptr;
    QLabel* lblNotSaved = nullptr;
    std::array<platform::OptionButton*, ConvResponses> optResNum{};
    std::array<platform::TextBox*, ConvResponses> txtResponseOptions{};
    std::array<platform::ComboBox*, ConvResponses> cmbToChoices{};
    platform::TabControl* tabOptions = nullptr;
    platform::CommandButton* cmdSave = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

    // "Items".
    std::array<platform::OptionButton*, 2> optGiveTake{};
    platform::ScrollBar* scrlNum = nullptr;
    QLabel* lblNum = nullptr;
    QLabel* lblItemName = nullptr;
    platform::ScrollBar* scrlValue = nullptr;
    QLabel* lblValue = nullptr;
    platform::CommandButton* cmdNewItem = nullptr;
    std::array<QLabel*, 2> lblGiveTake{};
    // "Current Quest", "Quest Progression", "Response Visibility".
    std::array<platform::ScrollBar*, 3> scrlQuestProg{};
    std::array<QLabel*, 3> lblQuestProgNum{};
    std::array<QLabel*, 3> lblQuestProgName{};
    std::array<platform::ScrollBar*, 3> scrlQuestProgLevel{};
    std::array<QLabel*, 3> lblQuestProgLevel{};
    std::array<platform::CommandButton*, 3> cmdViewQuest{};
    platform::CheckBox* chkFailQuest = nullptr;
    // "Action".
    QLabel* lblRespAction = nullptr;
    std::array<platform::OptionButton*, 4> optAction{};
    platform::Frame* frmStartFollowingSpecs = nullptr;
    std::array<platform::CheckBox*, 2> chkFollowFailQuest{};
    platform::Frame* frmStopFollowingSpecs = nullptr;
    platform::ScrollBar* scrlMapNum = nullptr;
    QLabel* lblMapNum = nullptr;
    platform::ScrollBar* scrlNpcNum = nullptr;
    QLabel* lblNpcNum = nullptr;

private:
    void buildLeft();
    void buildRight();
    void buildItems(QWidget* page);
    void buildQuestTab(QWidget* page, int index, const char* explanation, int explanationHeight, const char* levelCaption);
    void buildAction(QWidget* page);
    // The selection steps for position p: the message's values in every control.
    void showMessage(int position);
    void showAction(const ConvMessage& m);
    void clearControls();
    void showOpenShop(std::int32_t shop);
    // The "None" display without storing an action: also shows an action no option stands for.
    void showNoAction();
    void setNotSaved(bool on);
    void warnNoSelection();
    // Selects an option of the six-option group (or a response option) without running its click steps.
    void chooseQuietly(platform::OptionButton* option);
    // Sets a bar whose change stores into the message without storing (a value it cannot show stays stored).
    void showBar(platform::ScrollBar* bar, long long value);
    void refreshTargetEntries();

    QButtonGroup* sixOptions_ = nullptr;
    // Set while code sets controls whose change or click would otherwise store or act.
    bool quiet_ = false;
};

// The editor's procedures.
void OpenNpcScripting();
void SaveNpcScript();
void CloseNpcScripting();

// The list entry of message k, as the conversation list shows it, and as the target lists show it.
QString ConvListEntry(int k, const ConvMessage& m);
QString ConvTargetEntry(int k, const ConvMessage& m);
// The give or take label for an item and amount: "none" below item 1, else the item's name, with the amount for
// an item counted in amounts or currency.
QString ConvItemText(std::int32_t item, std::int32_t value);

} // namespace velmora
