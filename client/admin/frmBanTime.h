#pragma once
// The timed ban: a player's name and a reason (given by the chat command), and a time of years, months, days and
// hours chosen here; "Ban" sends `SendTimedBan`.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"

#include <QLabel>
#include <string>
#include <string_view>

namespace velmora {

class frmBanTime : public platform::Form {
    Q_OBJECT
public:
    frmBanTime();

    void Form_Load() override;
    void SetPlayerName(std::string_view vName);
    void SetReason(std::string_view vReason);
    void cmdOk_Click();
    void cmdCancel_Click();

    QLabel* lblPlayerName = nullptr;
    platform::ComboBox* cmbYears = nullptr;
    platform::ComboBox* cmbMonths = nullptr;
    platform::ComboBox* cmbDays = nullptr;
    platform::ComboBox* cmbHours = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    std::string playerName_;
    std::string reason_;
};

// "/bantime": the dialog shown over the game window, then given the name and the reason.
void ShowBanTime(std::string_view name, std::string_view reason);

} // namespace velmora
