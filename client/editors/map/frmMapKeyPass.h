#pragma once
// The password door's password (at most 8 characters) and whether the door closes when stepped on. Shown modal
// by the "Password" option; OK stores the trimmed password and the flag, Cancel keeps the earlier ones.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

namespace velmora {

class frmMapKeyPass : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kPasswordLength = 8;

    frmMapKeyPass();

    void cmdOk_Click();
    void cmdCancel_Click();

    platform::TextBox* txtPassword = nullptr;
    platform::CheckBox* chkStepClose = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

void ShowMapKeyPassDialog();

} // namespace velmora
