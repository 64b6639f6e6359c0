#pragma once
// Heal and damage tiles: the kind, the amount (a bar times a factor from a list, or "MAX") and the item that
// cancels the effect when worn. The "Health" option presets it from the remembered parameters and shows it
// modal; OK stores kind, amount and item, Cancel keeps them.
#include "client/editors/map/TileDialogParts.h"
#include "platform/ui/ItemList.h"

#include <cstdint>

namespace velmora {

class frmMapHealth : public platform::Form {
    Q_OBJECT
public:
    // The amount of "MAX", and the limit of "10000".
    static constexpr std::int32_t kMaxAmount = 2147366918;

    frmMapHealth();

    void Form_Load() override;
    // The amount from the bar and the factor list.
    std::int32_t Amount() const;
    void ShowAmount();
    void scrlItem_Change();
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::OptionButton* optHeal = nullptr;
    platform::OptionButton* optDamage = nullptr;
    platform::ScrollBar* scrlVital = nullptr;
    platform::ComboBox* cmbMult = nullptr;
    QLabel* lblVital = nullptr;
    platform::ScrollBar* scrlItem = nullptr;
    QLabel* lblItem = nullptr;
    QLabel* lblItemName = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

// The "Health" option: preset from EditorHealthValue (at most the bar's 32767), EditorHealthItem and
// EditorHealthKind, then shown modal.
void ShowMapHealthDialog();

} // namespace velmora
