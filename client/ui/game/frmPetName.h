#pragma once
// Naming a new pet ("6z") or renaming the active one with an item ("8e"), shown modal by the server's message.
// Ok checks the name (letters, digits, blanks and "_"; no forbidden word; at least three characters) and sends
// `SendMakePet` (the dialog stays until the server's "7s") or `SendRenamePet` (the dialog closes).
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>

namespace velmora {

class frmPetName : public platform::Form {
    Q_OBJECT
public:
    frmPetName();

    void SetPetTypeNum(std::int16_t index, bool isRenaming, std::int16_t invNum = 0);
    void txtName_KeyPress(int& keyAscii);
    void cmdOk_Click();
    void cmdCancel_Click();
    void tmrSprite_Timer();

    std::int16_t PetTypeNum() const { return petType_; }
    bool IsRenaming() const { return renaming_; }
    std::int16_t InvNum() const { return invNum_; }

    platform::PictureBox* picSprite = nullptr;
    platform::TextBox* txtName = nullptr;
    platform::ClickLabel* cmdOk = nullptr;
    platform::ClickLabel* cmdCancel = nullptr;
    platform::Timer* tmrSprite = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage background_;
    std::int16_t petType_ = 0;
    bool renaming_ = false;
    std::int16_t invNum_ = 0;
};

// The server's "6z" (a new pet of `petType`) and "8e" (renaming with the item in `invSlot`): the values go to the
// dialog, which is shown modal when it is not on screen yet; the call returns when it closes.
void OpenPetNaming(std::int16_t petType);
void OpenPetRenaming(std::int16_t invSlot);
// The server's "7s": closes the dialog when it is on screen.
void ClosePetNaming();

} // namespace velmora
