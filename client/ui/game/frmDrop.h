#pragma once
// The drop-amount dialog: how many of a counted item (an amount, or currency) to drop, by a counter moved in
// steps of 1, 10, 100 and 1000 and kept within 1..the amount held, or by a number typed freely ("All" fills in
// the amount held). Ok sends the drop; Cancel (or the close box) sends nothing and enables the game window's
// drop labels again. Made anew at each opening, modal over the game window.
//
// The slot and its item are taken when the dialog opens (the list view's selection moves to its first line
// whenever the inventory list is refreshed meanwhile). When the slot no longer holds that item at Ok, nothing
// is sent: the drop labels are enabled again and the dialog closes.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <array>
#include <cstdint>

class QLabel;

namespace velmora {

class frmDrop : public platform::Form {
    Q_OBJECT
public:
    // The largest amount a typed number may ask for.
    static constexpr double kMaxTypedAmount = 2147366918;

    frmDrop();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void cmdStep_Click(std::int32_t step); // +1, -1, +10, -10, +100, -100, +1000 or -1000
    void optDropCust_Click();
    void optDropInc_Click();
    void cmdMaxVal_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    std::int32_t DropCount = 1;
    std::int32_t slot() const { return slot_; }

    QLabel* lblName = nullptr;
    QLabel* lblAmmount = nullptr;
    platform::OptionButton* optDropInc = nullptr;
    platform::OptionButton* optDropCust = nullptr;
    platform::CommandButton* cmdPlus1 = nullptr;
    platform::CommandButton* cmdMinus1 = nullptr;
    platform::CommandButton* cmdPlus10 = nullptr;
    platform::CommandButton* cmdMinus10 = nullptr;
    platform::CommandButton* cmdPlus100 = nullptr;
    platform::CommandButton* cmdMinus100 = nullptr;
    platform::CommandButton* cmdPlus1000 = nullptr;
    platform::CommandButton* cmdMinus1000 = nullptr;
    platform::TextBox* txtGoldDrop = nullptr;
    platform::CommandButton* cmdMaxVal = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    // The amount in the slot, read afresh.
    std::int32_t held() const;
    // Pulls the counter into 1..held and shows "<count>/<held>".
    void refreshAmount();
    void setCounterMode(bool counter);
    std::array<platform::CommandButton*, 8> counterButtons() const;

    std::int32_t slot_ = 0;
    std::int32_t item_ = 0;
};

// Opens the dialog for the slot the inventory view in use has selected and returns when it has closed.
void ShowDropDialog();
// Enables both drop labels of the game window again.
void EnableDropLabels();

} // namespace velmora
