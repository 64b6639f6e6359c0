#pragma once
// The item bank: the account's slots (12 x 31 cells, those beyond the account locked) beside the own inventory
// (6 x 17), both redrawn every 20 ms from the records. One slot is selected at a time, in either grid; Deposit
// and Withdraw (or a double click, which moves the whole stack) ask the server, whose answers fill the records.
// Nothing moves while a player trade is open. Unloading it forgets the account until the next "8a".
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>

class QLabel;

namespace velmora {

class frmItemBank : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kCell = 32;
    static constexpr int kInvColumns = 6;
    static constexpr int kInvRows = 17;
    static constexpr int kBankColumns = 12;
    static constexpr int kBankRows = 31;
    static constexpr double kMaxAmount = 2147366918;

    frmItemBank();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void UpdateInvItemSelection();
    void UpdateBankItemSelection();

    // Every 20 ms: both grids.
    void tmrBank_Timer();
    void picInvShow_MouseUp(int button, int shift, float x, float y);
    void picBankShow_MouseUp(int button, int shift, float x, float y);
    void picInvShow_DblClick();
    void picBankShow_DblClick();
    void lblDeposit_Click();
    void lblWithdraw_Click();
    void lblClose_Click();
    void scrlInv_Change();
    void scrlBank_Change();

    std::int32_t SelectedInvSlot = 0;  // 1..100, 0 none
    std::int16_t SelectedBankSlot = 0; // 1..BankSlotCount, 0 none

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* picBankBorder = nullptr;
    platform::PictureBox* picBankShow = nullptr;
    platform::ScrollBar* scrlBank = nullptr;
    QWidget* picInvBorder = nullptr;
    platform::PictureBox* picInvShow = nullptr;
    platform::ScrollBar* scrlInv = nullptr;
    QWidget* picBottom = nullptr;
    QLabel* lblItemName_Bank = nullptr;
    QLabel* lblItemDur_Bank = nullptr;
    platform::TextBox* txtBankVal = nullptr;
    platform::ClickLabel* lblWithdraw = nullptr;
    QWidget* Picture3 = nullptr;
    QLabel* lblItemName_Inv = nullptr;
    QLabel* lblItemDur_Inv = nullptr;
    platform::TextBox* txtInvVal = nullptr;
    platform::ClickLabel* lblDeposit = nullptr;
    platform::ClickLabel* lblClose = nullptr;
    QImage picItemBorder;      // selection frame (left) and its mask (right)
    QImage picBltItemEquipped; // worn mark (left) and its mask (right)
    platform::Timer* tmrBank = nullptr;

private:
    // False, with the trade message shown, while a player trade is open.
    bool notTrading() const;
    // The amount box's value, or nothing (with "Invalid value!" shown) when it is not above 0 or too large.
    bool typedAmount(platform::TextBox* box, std::int32_t& amount) const;
};

// Unloads the bank window when it is shown.
void CloseItemBankWindow();
// Whether the bank window is shown.
bool ItemBankWindowShown();

} // namespace velmora
