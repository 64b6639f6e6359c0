#pragma once
// The spell editor: one spell of Spells(1..500). "0t" stores the spell and opens the editor; Ok writes the
// controls into the record and sends `SendSaveSpell`, Cancel discards. The frame of the chosen spell type holds its
// data controls (exactly one of the four frames shows); the other data fields keep their values on saving. A
// stored value a control cannot show (a level above 500, a sound or animation above 255, a chance outside its
// slider ...) is shown at the nearest value and sent back unchanged unless its control was changed. The preview
// shows the spell sheet's cell of the shared animation frame SpellPreviewFrame.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <array>
#include <cstdint>

class QLabel;

namespace velmora {

inline constexpr int SpellTypeCount = 9; // "Add HP" .. "Cure Poison"
inline constexpr int SpellTypeGiveItem = 6;
inline constexpr int SpellTypeScan = 7;
inline constexpr int SpellTypeCurePoison = 8;
inline constexpr int SpellTypeSubHp = 3;

class frmSpellEditor : public platform::Form {
    Q_OBJECT
public:
    frmSpellEditor();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }

    void cmbType_Click();
    void scrlItemNum_Change();
    void optAnimType_Click(int index);
    void cmdTestSFX_Click();
    void tmrSpell_Timer();
    // The preview cell the timer copies for the shown animation and the given frame.
    void drawPreview(int frame);

    platform::TextBox* txtName = nullptr;
    platform::ComboBox* cmbClassReq = nullptr;
    platform::ScrollBar* scrlLevelReq = nullptr;
    QLabel* lblLevelReq = nullptr;
    platform::ScrollBar* scrlMagiReq = nullptr;
    QLabel* lblMagiReq = nullptr;
    platform::ComboBox* cmbType = nullptr;
    QLabel* lblDelayCaption = nullptr;
    platform::ScrollBar* scrlDelay = nullptr;
    QLabel* lblDelay = nullptr;
    QLabel* Label12 = nullptr;
    platform::Frame* fraSFX = nullptr;
    platform::ScrollBar* scrlSFX = nullptr;
    QLabel* lblSFX = nullptr;
    platform::CommandButton* cmdTestSFX = nullptr;

    platform::Frame* fraVitals = nullptr;
    platform::ScrollBar* scrlVitalMod = nullptr;
    QLabel* lblVitalMod = nullptr;
    platform::ScrollBar* scrlMPUse = nullptr;
    QLabel* lblMPUse = nullptr;
    QLabel* lblPoisonCaption = nullptr;
    platform::Slider* sldPoisonChance = nullptr;
    QLabel* lblPoison = nullptr;
    platform::Frame* fraPoison = nullptr;
    platform::Slider* sldChance = nullptr;
    QLabel* lblChance = nullptr;
    platform::ScrollBar* scrlPoisonMP = nullptr;
    QLabel* lblPoisonMP = nullptr;
    platform::Frame* fraScan = nullptr;
    platform::ScrollBar* scrlScanMP = nullptr;
    QLabel* lblScanMP = nullptr;
    platform::Frame* fraGiveItem = nullptr;
    platform::ScrollBar* scrlItemNum = nullptr;
    QLabel* lblItemNum = nullptr;
    QLabel* lblItemValueCaption = nullptr;
    platform::ScrollBar* scrlItemValue = nullptr;
    QLabel* lblItemValue = nullptr;

    std::array<platform::OptionButton*, 2> optAnimType{};
    platform::Frame* frmAnim1 = nullptr;
    platform::PictureBox* picSpell = nullptr;
    platform::ScrollBar* scrlAnim = nullptr;
    QLabel* lblAnim = nullptr;
    platform::Frame* frmAnim2 = nullptr;
    platform::PictureBox* picSpell2 = nullptr;
    platform::ScrollBar* scrlAnim2 = nullptr;
    QLabel* lblAnim2 = nullptr;
    platform::ComboBox* cmbAnimOffset = nullptr;
    platform::Timer* tmrSpell = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::ChangeMarks marks;

private:
    void buildDataFrames();
    void buildAnimation();
    std::int16_t editorIndex_ = 0;
};

void OpenSpellEditor(std::int16_t spell);
void SaveSpellFromEditor();
void CloseSpellEditor();

} // namespace velmora
