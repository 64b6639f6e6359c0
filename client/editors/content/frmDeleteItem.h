#pragma once
// Asks the server to delete one item definition and chooses where the item goes from: the definition, player
// inventories and map containers, player spells, NPC drops, shop trades and map spawns. The caller hands the
// item number over with SetItem and shows the dialog modeless over the game window; Ok sends `SendDeleteItem` and
// closes, Cancel closes. Each opening starts with all six boxes checked.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <cstdint>

class QLabel;

namespace velmora {

class frmDeleteItem : public platform::Form {
    Q_OBJECT
public:
    frmDeleteItem();

    // Stores the item number and shows its name; a number outside 1..2000 shows "*Error, try again.*" and
    // disables Ok.
    void SetItem(std::int32_t num);
    std::int32_t item() const { return item_; }

    void cmdOk_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    platform::TextBox* txtItemName = nullptr;
    QLabel* Label2 = nullptr;
    platform::CheckBox* chkClearItem = nullptr;
    platform::CheckBox* chkPlayerInv = nullptr;
    platform::CheckBox* chkPlayerSpells = nullptr;
    platform::CheckBox* chkNPCDrops = nullptr;
    platform::CheckBox* chkShopTrades = nullptr;
    platform::CheckBox* chkMapSpawns = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    std::int32_t item_ = 0;
};

// Hands `item` to the dialog and shows it modeless over the game window.
void ShowDeleteItemDialog(std::int32_t item);

} // namespace velmora
