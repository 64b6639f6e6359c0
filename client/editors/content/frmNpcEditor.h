#pragma once
// The NPC editor: one NPC definition, Npcs(N), changed by staff and sent back whole. "0k" with its open flag
// fills the record and opens the editor (OpenNpcEditor); Ok checks the numbers, writes the controls back into
// the record and sends `SendSaveNpc`; Cancel discards. The window also works out start HP and experience from
// strength and defence ("Calculate"), links each item drop to a quest through the quest picker, asks the server
// for the maps the NPC stands on ("List Maps", answered into the index list) and previews the sprite and its
// death frame.
//
// A stored value a control cannot show (a sprite above the bar, a behaviour above 4, a stat below 0 ...) is
// shown at the nearest value the control has and sent back unchanged unless that control was changed.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <array>
#include <cstdint>

class QLabel;

namespace velmora {

inline constexpr int NpcDropSlots = 5;
inline constexpr int NpcSpellSlots = 5;
// The highest sprite a large NPC may have.
inline constexpr int LargeSpriteCap = 50;
// The bounds "Ok" holds the numbers to.
inline constexpr const char* NpcStartHpCap = "1073678409";
inline constexpr const char* NpcExpGivenCap = "2147366918";
inline constexpr std::int32_t NpcDropChanceCap = 2147366918;

class frmNpcEditor : public platform::Form {
    Q_OBJECT
public:
    frmNpcEditor();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }
    // The drop slot (0..4) whose quest link the picker is choosing.
    std::uint8_t DropSel = 0;

    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdAutoCalc_Click();
    void cmbBehavior_Click();
    void scrlSprite_Change();
    void optSize_Click(int index);
    void chkItem_Click(int slot);
    void scrlNum_Change(int slot);
    void cmdQuest_Click(int slot);
    void chkCastsSpells_Click();
    void chkSpawnOneOnly_Click();
    void mnuListMaps_Click();
    void tmrSprite_Timer();
    // The caption of a drop slot's quest button for a stored quest.
    void showDropQuest(int slot, std::int16_t quest);

    platform::MenuBar* menu = nullptr;
    platform::MenuItem* mnuListMaps = nullptr;
    platform::MenuItem* mnuOptions = nullptr;
    platform::MenuItem* mnuAutoGrab = nullptr;
    platform::MenuItem* mnuDeadBody = nullptr;

    platform::TextBox* txtName = nullptr;
    platform::TextBox* txtAttackSay = nullptr;
    platform::ScrollBar* scrlSprite = nullptr;
    QLabel* lblSprite = nullptr;
    std::array<platform::OptionButton*, 2> optSize{};
    platform::ScrollBar* scrlRange = nullptr;
    QLabel* lblRange = nullptr;
    platform::ScrollBar* scrlSTR = nullptr;
    QLabel* lblSTR = nullptr;
    platform::ScrollBar* scrlDEF = nullptr;
    QLabel* lblDEF = nullptr;
    platform::ScrollBar* scrlSPEED = nullptr;
    QLabel* lblSpeed = nullptr;
    platform::ScrollBar* scrlMAGI = nullptr;
    QLabel* lblMagi = nullptr;
    platform::TextBox* lblStartHP = nullptr;
    platform::TextBox* lblExpGiven = nullptr;
    platform::CommandButton* cmdAutoCalc = nullptr;
    platform::TextBox* txtPoisonChance = nullptr;
    platform::PictureBox* picSprite = nullptr;
    platform::PictureBox* picDSprite = nullptr;

    platform::TabControl* tabMain = nullptr; // "Behavior", "Item Drops", "Spells"
    platform::ComboBox* cmbBehavior = nullptr;
    platform::CheckBox* chkDefendNPCs = nullptr;
    platform::CheckBox* chkHideAggroIcon = nullptr;
    QWidget* picHostile = nullptr;
    platform::CheckBox* chkClass = nullptr;
    platform::ListBox* lstClasses = nullptr;
    platform::ComboBox* cmbNoAggroItem = nullptr;
    QWidget* picFriendly = nullptr;
    platform::ComboBox* cmbScript = nullptr;

    std::array<platform::CheckBox*, NpcDropSlots> chkItem{};
    std::array<platform::TextBox*, NpcDropSlots> txtChance{};
    std::array<platform::ScrollBar*, NpcDropSlots> scrlNum{};
    std::array<QLabel*, NpcDropSlots> lblNum{};
    std::array<QLabel*, NpcDropSlots> lblItemName{};
    std::array<QLabel*, NpcDropSlots> lblTxtVal{};
    std::array<platform::ScrollBar*, NpcDropSlots> scrlValue{};
    std::array<QLabel*, NpcDropSlots> lblValue{};
    std::array<platform::CommandButton*, NpcDropSlots> cmdQuest{};

    platform::CheckBox* chkCastsSpells = nullptr;
    platform::CheckBox* chkHealOther = nullptr;
    std::array<platform::ComboBox*, NpcSpellSlots> cmbSpell{};
    std::array<platform::TextBox*, NpcSpellSlots> txtSpellChance{};
    std::array<platform::TextBox*, NpcSpellSlots> txtSpellDist{};

    platform::TabControl* tabSpawn = nullptr; // "Visible Time", "Spawn Info"
    std::array<platform::OptionButton*, 3> optVisTime{};
    platform::TextBox* txtSpawnTime = nullptr;
    platform::ComboBox* cmbSpawnRateType = nullptr;
    platform::CheckBox* chkSpawnOneOnly = nullptr;
    QLabel* lblSpawnOneCurrent = nullptr;

    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::Timer* tmrSprite = nullptr;

    // Which controls the staff member changed since the record was loaded.
    platform::ChangeMarks marks;

private:
    void buildOutside(QWidget* area);
    void buildBehavior(QWidget* page);
    void buildDrops(QWidget* page);
    void buildSpells(QWidget* page);
    void buildSpawn(QWidget* area);

    std::int16_t editorIndex_ = 0;
};

// The editor's procedures.
void OpenNpcEditor(std::int16_t npc);
// Ok's checks: the first that fails, as its warning text; empty when all pass.
QString NpcEditorRefusal(const frmNpcEditor& e);
void SaveNpcFromEditor();
void CloseNpcEditor();
void DrawNpcEditorSprite();
// The NPC editor when it is loaded and on screen, else nullptr.
frmNpcEditor* VisibleNpcEditor();

} // namespace velmora
