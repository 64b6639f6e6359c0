#pragma once
// The dialog that sends a new message of the day for the own guild (`SendGuildMotd`). Loaded at each opening
// with the stored text; modal.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

namespace velmora {

class frmGuildNewMOTD : public platform::Form {
    Q_OBJECT
public:
    frmGuildNewMOTD();
    void Form_Load() override;
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::TextBox* txtGuildMOTD = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

} // namespace velmora
