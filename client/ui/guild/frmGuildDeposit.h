#pragma once
// The guild bank's amount dialog: how many of a counted item to store (deposit) or take (withdrawal), by a
// counter moved in steps of 1, 10, 100 and 1000 and kept within 1..the slot's amount, or by a typed number.
// GuildBankDepositMode says which way it serves. The slot and its item are taken when it opens; at Ok a slot
// that no longer holds that item sends nothing and the dialog closes. Modal, made anew at each opening.
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <array>
#include <cstdint>

namespace velmora {

class frmGuildDeposit : public platform::Form {
    Q_OBJECT
public:
    static constexpr double kMaxTypedAmount = 2147366918;

    frmGuildDeposit();

    // Takes the slot (inventory slot when depositing, bank slot when withdrawing) and its item.
    void open(std::int32_t slot);
    void cmdStep_Click(std::int32_t step);
    void optDropCust_Click();
    void optDropInc_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    std::int32_t BankAmount = 1;

    platform::ClickLabel* lblName = nullptr;
    platform::ClickLabel* lblAmmount = nullptr;
    platform::OptionButton* optDropInc = nullptr;
    platform::OptionButton* optDropCust = nullptr;
    std::array<platform::CommandButton*, 8> steps{}; // +1, +10, +100, +1000, -1, -10, -100, -1000
    platform::TextBox* txtGoldDrop = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    std::int32_t slotItem() const;
    std::int32_t held() const;
    void RefreshAmount();

    std::int32_t slot_ = 0;
    std::int32_t item_ = 0;
    bool deposit_ = true;
};

// Opens the dialog for the slot with the caption given and returns when it has closed.
void ShowGuildDepositDialog(std::int32_t slot, const QString& caption);

} // namespace velmora
