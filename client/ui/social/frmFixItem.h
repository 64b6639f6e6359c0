#pragma once
// The repair dialog of a shop: the player picks one damaged piece of equipment and Fix asks the shop to repair
// it (`SendRepairItem`, with an action token); the dialog stays open for more. Entry k of the list stands for inventory
// slot FixSlots[k].
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"

#include <cstdint>
#include <vector>

class QLabel;

namespace velmora {

// Whether an item of the own slot can be repaired: weapon, armour, helmet, shield, gloves, boots or mage weapon
// below its maximum durability (or charge).
bool IsRepairableSlot(std::int32_t slot);

class frmFixItem : public platform::Form {
    Q_OBJECT
public:
    frmFixItem();

    // Fills the list with the damaged items and answers whether there is anything to repair.
    bool LoadList();
    void chkFix_Click();
    void picCancel_Click();

    std::vector<std::int16_t> FixSlots;
    platform::ComboBox* cmbItem = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    platform::ClickLabel* chkFix = nullptr;
    platform::ClickLabel* picCancel = nullptr;
};

} // namespace velmora
