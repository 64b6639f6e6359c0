#pragma once
// The rename request for a player whose name is unsuitable. Offered from staff level 4; the server decides.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

namespace velmora {

class frmChangeName : public platform::Form {
    Q_OBJECT
public:
    frmChangeName();

    void cmdOk_Click();
    void cmdCancel_Click();

    platform::TextBox* txtOldName = nullptr;
    platform::TextBox* txtNewName = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

// "/changename": the dialog over the game window; below staff level 4 it closes again before it shows.
void ShowChangeName();

} // namespace velmora
