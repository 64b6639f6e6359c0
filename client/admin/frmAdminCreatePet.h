#pragma once
// Top staff create a pet for a player: the player's and the pet's names, a sprite from the scroll bar, and
// level, strength and defence typed as numbers. Ok checks the three numbers (level 1..500, strength and
// defence 1..32767) and sends `SendAdminNewPet`; the names are sent as typed, trimmed. Opened modeless over the game
// window.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

class QLabel;

namespace velmora {

class frmAdminCreatePet : public platform::Form {
    Q_OBJECT
public:
    frmAdminCreatePet();

    void tmrSprite_Timer();
    void cmdDefaults_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::TextBox* txtPlayer = nullptr;
    platform::TextBox* txtName = nullptr;
    platform::ScrollBar* scrlSprite = nullptr;
    QLabel* lblSprite = nullptr;
    platform::PictureBox* picSprite = nullptr;
    platform::TextBox* txtLevel = nullptr;
    platform::TextBox* txtStr = nullptr;
    platform::TextBox* txtDef = nullptr;
    platform::CommandButton* cmdDefaults = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
    platform::Timer* tmrSprite = nullptr;
};

} // namespace velmora
