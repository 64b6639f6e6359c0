#pragma once
// The guild shop's sell dialog: one inventory item put on sale with an amount and a price in gold
// (`SendGuildSellItem`). Both boxes take digits only (and Backspace); an empty box or a number above the 32-bit
// range gives "Invalid value!" and the dialog stays. Modal, made anew at each opening.
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/TextBox.h"

namespace velmora {

class frmGuildSellItem : public platform::Form {
    Q_OBJECT
public:
    frmGuildSellItem();
    void Form_Load() override;
    void cmbItemGive_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::ComboBox* cmbItemGive = nullptr;
    platform::ClickLabel* lblAmmount = nullptr;
    platform::TextBox* txtItemGiveValue = nullptr;
    platform::ClickLabel* lblOutOf = nullptr;
    platform::TextBox* txtItemGetValue = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

} // namespace velmora
