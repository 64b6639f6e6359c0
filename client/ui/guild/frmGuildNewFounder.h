#pragma once
// The founder's leaving dialog: hand the guild to a general, a commander or a member (`SendQuitGuild` with the
// name and 0), or delete it (`SendQuitGuild` with "none" and 1). Modal over the guild window, made anew at each
// opening so its lists show the seats as they are.
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"

namespace velmora {

class frmGuildNewFounder : public platform::Form {
    Q_OBJECT
public:
    frmGuildNewFounder();
    void Form_Load() override;
    void optNewLeader_Click(int index);
    void cmbNewLeader_Click(int index);
    void cmdOk_Click();
    void cmdDeleteGuild_Click();
    void cmdCancel_Click();

    platform::ControlArray<platform::OptionButton> optNewLeader;
    platform::ControlArray<platform::ComboBox> cmbNewLeader;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdDeleteGuild = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    // Unloads the guild window and this dialog.
    void closeBoth();
};

// Opens the dialog modally and returns when it has closed.
void ShowGuildNewFounder();

} // namespace velmora
