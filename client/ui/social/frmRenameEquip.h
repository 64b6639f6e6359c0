#pragma once
// The equipment naming kit's dialog: the player picks an inventory slot and types a name of at most 20
// printable characters; Save sends `SendNameEquipment` with the kit's slot, the chosen slot and the name. Modal.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>

class QLabel;

namespace velmora {

class frmRenameEquip : public platform::Form {
    Q_OBJECT
public:
    frmRenameEquip();

    void Form_Load() override;

    void SetKitInvNum(std::int32_t slot);
    std::int16_t kitInvNum() const { return kitInvNum_; }

    void RefreshRenamePreview();
    void tmrBltItems_Timer();
    void cmdSave_Click();
    void cmdCancel_Click();

    QLabel* lblTitle = nullptr;
    platform::ComboBox* cmbInv = nullptr;
    platform::TextBox* txtItemName = nullptr;
    QLabel* lblItemName = nullptr;
    platform::PictureBox* picLocItem = nullptr;
    platform::ClickLabel* cmdSave = nullptr;
    platform::ClickLabel* cmdCancel = nullptr;
    platform::Timer* tmrBltItems = nullptr;

private:
    std::int32_t chosenSlot() const { return cmbInv->ListIndex() + 1; }

    std::int16_t kitInvNum_ = 0;
};

} // namespace velmora
