#pragma once
// The item editor: one item definition, Items(N), changed by staff and sent back whole. "0d" fills the record and
// opens the editor (OpenItemEditor); Ok writes the controls back into the record and sends `SendSaveItem`, Cancel
// discards. The page "Specs" shows the panel of the chosen item type; the right-hand part of the window, shown
// only while the window is widened, asks the server which NPCs and shops use the item ("Shop/Npc Check").
//
// A stored value a control cannot show (a picture above 800, a block chance of 36, a check box holding 2 ...) is
// shown at the nearest value the control has and sent back unchanged unless that control was changed; the
// normalisations the editor makes on purpose (a level requirement below 1 saved as 1, an unknown guild as none,
// an unknown bank size as 60, the type panels' resets) stay.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <array>
#include <cstdint>
#include <vector>

class QLabel;

namespace velmora {

inline constexpr int ItemEditorNarrowTw = 5250;
inline constexpr int ItemEditorWideTw = 11145;
// The item whose type, carry rule and guild requirement the editor never changes.
inline constexpr std::int32_t ItemLockedByServer = 122;

class frmItemEditor : public platform::Form {
    Q_OBJECT
public:
    frmItemEditor();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }

    // The type panels' members.
    void LoadPetCaptureTypes(std::uint8_t kind);
    void RemoveWeaponPoisonLabels();
    void AddWeaponPoisonLabels();

    void Form_Load() override;
    void cmbName_Change();
    void cmbName_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void chkDelete_Click();
    void tmrPic_Timer();

    // Type panels.
    void cmbType_Click();
    void optPetCaptureType_Click(int index);
    void scrlSpell_Change();
    void scrlBuffSprite_Change();
    void txtGuildLvlReq_KeyPress(int& keyAscii);

    // Usage check.
    void cmdScanShopNpc_Click();
    void cmdScan_Click();
    void cmdEditNPC_Click();
    void cmdEditShop_Click();
    void cmdCloseNpcShopCheck_Click();
    // "3a" and "3b": a hit of the scan, and its progress (kind 0 NPCs, 1 shops).
    void AddScanHit(int kind, std::int32_t number);
    void SetScanProgress(int kind, std::int32_t number);
    const std::vector<std::int32_t>& scanNumbers(int kind) const { return kind == 0 ? ScanNpcNumbers : ScanShopNumbers; }

    // General part.
    QLabel* lblName = nullptr;
    platform::ComboBox* cmbName = nullptr;
    platform::CommandButton* cmdScanShopNpc = nullptr;
    platform::ScrollBar* scrlPic = nullptr;
    QLabel* lblPic = nullptr;
    platform::PictureBox* picPic = nullptr;
    platform::ComboBox* cmbType = nullptr;
    platform::ScrollBar* scrlLevel = nullptr;
    QLabel* lblLevel = nullptr;
    platform::CheckBox* chkCarryOne = nullptr;
    platform::CheckBox* chkDistanceGrab = nullptr;
    platform::ComboBox* cmbGuildReq = nullptr;
    platform::TabControl* tabSpecs = nullptr;
    platform::Frame* fraSoulbound = nullptr;
    platform::CheckBox* chkSoulEnabled = nullptr;
    platform::ComboBox* cmbSoulType = nullptr;
    platform::MultiLineTextBox* txtDesc = nullptr;
    platform::ListBox* lstClassReq = nullptr;
    platform::CheckBox* chkDiceRoll = nullptr;
    platform::CheckBox* chkDelete = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::Timer* tmrPic = nullptr;

    // Type panels.
    platform::Frame* fraEquipment = nullptr;
    platform::ScrollBar* scrlDurability = nullptr;
    QLabel* lblDurability = nullptr;
    QLabel* lblEquipAttr = nullptr;
    platform::ScrollBar* scrlStrength = nullptr;
    QLabel* lblStrength = nullptr;
    QLabel* lblWepPoisonLabel = nullptr;
    platform::Slider* sldrWepPoison = nullptr;
    QLabel* lblWepPoison = nullptr;
    platform::Frame* fraShield = nullptr;
    platform::ScrollBar* scrlShieldDur = nullptr;
    QLabel* lblShieldDur = nullptr;
    QLabel* lblShieldBlockText = nullptr;
    platform::Slider* sldrShieldBlock = nullptr;
    QLabel* lblShieldBlock = nullptr;
    platform::Frame* fraVitals = nullptr;
    platform::ScrollBar* scrlVitalMod = nullptr;
    QLabel* lblVitalMod = nullptr;
    QLabel* lblPotionIcon = nullptr;
    platform::ComboBox* cmbPotionGFX = nullptr;
    platform::Frame* fraKey = nullptr;
    platform::CheckBox* chkKeyEveryLock = nullptr;
    platform::Frame* fraSpell = nullptr;
    platform::ScrollBar* scrlSpell = nullptr;
    QLabel* lblSpell = nullptr;
    QLabel* lblSpellName = nullptr;
    platform::Frame* fraGuild = nullptr;
    platform::TextBox* txtGuildLvlReq = nullptr;
    platform::Frame* fraPoison = nullptr;
    platform::Slider* sldChance = nullptr;
    QLabel* lblChance = nullptr;
    platform::Frame* fraSpriteChange = nullptr;
    std::array<platform::ComboBox*, 3> cmbBlockGuild{};
    platform::Frame* fraBomb = nullptr;
    platform::ScrollBar* scrlBombDamage = nullptr;
    QLabel* lblBombDamage = nullptr;
    platform::TabControl* tabBuffs = nullptr;
    std::array<platform::ScrollBar*, 6> scrlBuffVal{};
    std::array<QLabel*, 6> lblBuffValue{};
    platform::ScrollBar* scrlBuffSprite = nullptr;
    QLabel* lblBuffSprite = nullptr;
    platform::PictureBox* picBuffSprite = nullptr;
    std::array<platform::OptionButton*, 2> optNPCHPBuff{};
    platform::Frame* fraPetData = nullptr;
    platform::ComboBox* cmbPetTypes = nullptr;
    platform::Frame* fraVirus = nullptr;
    platform::ComboBox* cmbVirusTypes = nullptr;
    platform::Frame* fraPetCapture = nullptr;
    platform::ComboBox* cmbPetCaptureNPC = nullptr;
    platform::Slider* sldrPetCaptureNPCHP = nullptr;
    QLabel* lblPetCaptureNPCHP = nullptr;
    platform::ScrollBar* scrlPetCaptureChance = nullptr;
    QLabel* lblPetCaptureChance = nullptr;
    std::array<platform::OptionButton*, 2> optPetCaptureType{};
    platform::ComboBox* cmbPetCaptureTypes = nullptr;
    platform::Frame* fraMageWeapon = nullptr;
    platform::ScrollBar* scrlMageWeaponCharge = nullptr;
    QLabel* lblMageWeaponCharge = nullptr;
    platform::ScrollBar* scrlMageWeaponRange = nullptr;
    QLabel* lblMageWeaponRange = nullptr;
    platform::CheckBox* chkMageWeapon2Hands = nullptr;
    platform::Slider* sldrMageWeaponPower = nullptr;
    QLabel* lblMageWeaponPower = nullptr;
    platform::Frame* fraBankExpand = nullptr;
    platform::ScrollBar* scrlBankExpandSlots = nullptr;
    QLabel* lblBankExpandSlots = nullptr;
    platform::Frame* fraResetStats = nullptr;
    std::array<platform::OptionButton*, 2> optResetStats{};

    // Usage check (the right-hand part).
    QWidget* picNpcShopCheck = nullptr;
    platform::ListBox* lstNpcs = nullptr;
    platform::ListBox* lstShops = nullptr;
    platform::ProgressBar* pbNpcs = nullptr;
    platform::ProgressBar* pbShops = nullptr;
    platform::CommandButton* cmdScan = nullptr;
    platform::CommandButton* cmdEditNPC = nullptr;
    platform::CommandButton* cmdEditShop = nullptr;
    platform::CommandButton* cmdCloseNpcShopCheck = nullptr;
    std::vector<std::int32_t> ScanNpcNumbers;
    std::vector<std::int32_t> ScanShopNumbers;

    // Which controls the staff member changed since the record was loaded.
    platform::ChangeMarks marks;
    // The type the loaded record had: the panels keep its unchanged values only while it is still chosen.
    std::int16_t loadedType = 0;
    // The buff text's values as loaded (at most eight), for the values whose controls were not changed.
    std::vector<std::int32_t> loadedBuffs;

private:
    void buildGeneral();
    void buildPanels(QWidget* page);
    void buildUsageCheck();
    void setWide(bool wide);

    std::int16_t editorIndex_ = 0;
};

// The editor's procedures.
void OpenItemEditor(std::int16_t item);
void LoadItemIntoEditor();
void FillGuildRequirementList();
void SaveItemFromEditor();
void CloseItemEditor();
void DrawItemEditorPicture();
void FillDeniedClassLists();
// The item editor when it is loaded and on screen, else nullptr ("3a" and "3b" apply only then).
frmItemEditor* VisibleItemEditor();

// The type panels' part of loading and saving (step 9 of loading, step 6 of saving).
void LoadItemTypePanels(frmItemEditor& e, std::int32_t item);
void SaveItemTypePanels(frmItemEditor& e, std::int32_t item);

// The buff text of rings and necklaces: the eight values each followed by "§".
std::string BuffText(const std::array<std::int32_t, 8>& values);
// Its values as stored: at most eight, a part that is no number reads as 0; empty for a blank text.
std::vector<std::int32_t> BuffTextValues(std::string_view text);
// The bank slots an expansion level of the slots bar gives (levels 1 to 3; others are taken as the nearest).
std::int16_t BankSlotsOfLevel(int level);

} // namespace velmora
