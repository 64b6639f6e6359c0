#pragma once
// The pet type editor: one entry of PetTypes. "6y" stores the type and opens the editor; Ok writes the name,
// sprite, STR, DEF, maximum level and growth flag into the record and sends `SendSavePet`, Cancel discards them. The
// growth list (the levels at which a pet of the type changes sprite) is edited in the record at once: Cancel
// keeps those edits locally, unsent, until the next Ok. A sprite above SpriteCount or a maximum level outside
// 10..500 is shown at the nearest value and sent back unchanged unless its bar was moved; a STR or DEF below 5
// is raised to 5 in the record when the editor opens.
#include "platform/ui/Buttons.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>

class QLabel;

namespace velmora {

inline constexpr int PetGrowthCap = 255;
inline constexpr int PetStatMinimum = 5;

class frmPetEditor : public platform::Form {
    Q_OBJECT
public:
    frmPetEditor();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }

    void lstGrowth_Click();
    void cmdSaveGrowth_Click();
    void cmdDelGrowth_Click();
    void cmdGrowthUp_Click();
    void cmdGrowthDown_Click();
    void scrlMaxLevel_Change();
    void tmrSprite_Timer();

    platform::TextBox* txtName = nullptr;
    platform::ScrollBar* scrlSprite = nullptr;
    QLabel* lblSprite = nullptr;
    platform::PictureBox* picSprite = nullptr;
    platform::ScrollBar* scrlSTR = nullptr;
    QLabel* lblSTR = nullptr;
    platform::ScrollBar* scrlDEF = nullptr;
    QLabel* lblDEF = nullptr;
    platform::ScrollBar* scrlMaxLevel = nullptr;
    QLabel* lblMaxLevel = nullptr;
    platform::CheckBox* chkGrowthSel = nullptr;
    platform::ListBox* lstGrowth = nullptr;
    platform::Frame* fraGrowth = nullptr;
    platform::ScrollBar* scrlGrowthLevel = nullptr;
    QLabel* lblGrowthLevel = nullptr;
    platform::ScrollBar* scrlGrowthSprite = nullptr;
    QLabel* lblGrowthSprite = nullptr;
    platform::PictureBox* picGrowthSprite = nullptr;
    platform::CommandButton* cmdSaveGrowth = nullptr;
    platform::CommandButton* cmdDelGrowth = nullptr;
    platform::CommandButton* cmdGrowthUp = nullptr;
    platform::CommandButton* cmdGrowthDown = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::Timer* tmrSprite = nullptr;
    platform::ChangeMarks marks;

private:
    // The selected position + 1: 0 nothing, 1..count an entry, count + 1 "<add new>".
    int selectedEntry() const { return lstGrowth->ListIndex() + 1; }
    std::int16_t editorIndex_ = 0;
};

void OpenPetEditor(std::int16_t petType);
void FillPetGrowthList();
void SavePetFromEditor();
void ClosePetEditor();

} // namespace velmora
