#pragma once
// The class-change item's dialog: the player picks a class; Ok sends `SendChangeClass` with the class and the item's
// slot unless it is the own class already. Modal; OpenChangeClassWindow fills and shows it.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"

#include <cstdint>

class QLabel;

namespace velmora {

class frmChangeClass : public platform::Form {
    Q_OBJECT
public:
    frmChangeClass();

    void cmdOk_Click();
    void cmdCancel_Click();

    std::int16_t InvNum = 0;
    QLabel* lblTitle = nullptr;
    platform::ComboBox* cmbClass = nullptr;
    QLabel* lblNote = nullptr;
    platform::ClickLabel* cmdOk = nullptr;
    platform::ClickLabel* cmdCancel = nullptr;
};

} // namespace velmora
