#pragma once
// A player's inventory for staff, looked up by name: the 100 slots as item names, as unique ids with a report of
// duplicated items (two slots holding the same item under the same unique id), or, for the highest level, how
// each item was gained. The server opens the window ("2s") and fills it ("2t"); the views read the slots of
// Players(InspectedPlayer).
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/TextBox.h"

#include <QLabel>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The gained wording of the origin byte of a slot of player n ("" for an unknown origin).
QString GetItemGained(std::int32_t n, std::int32_t slot);
// The duplicate report of player n's slots: "<i> & <j>, " for every pair holding the same item under the same
// trimmed unique id, each pair from both sides, the last from slot 100 without the comma; empty when none.
std::string DuplicatedSlotsReport(std::int32_t n);

class frmAdminPlayerInfo : public platform::Form {
    Q_OBJECT
public:
    frmAdminPlayerInfo();

    void Form_Load() override;
    void cmdLookup_Click();
    void cmbType_Click();
    void cmdCLose_Click();

    void Load_Inv_Names();
    void Load_Inv_IDs();
    void Load_Inv_Gained();
    // The view of a position of the view list: 0 names, 1 unique ids, any other the gained view.
    void showView(int position);

    platform::TextBox* txtName = nullptr;
    platform::CommandButton* cmdLookup = nullptr;
    platform::ComboBox* cmbType = nullptr;
    platform::Frame* frmInv = nullptr;
    platform::ListBox* lstInv = nullptr;
    QLabel* lblDupe = nullptr;
    platform::MultiLineTextBox* txtDuped = nullptr;
    platform::CommandButton* cmdCLose = nullptr;

private:
    // Rows for every slot of the looked-up player; `gained` adds the origin wording.
    void fillRows(bool gained);
};

// "2s": the window shown over the game window (created on first use).
void ShowAdminPlayerInfo();
// "2t" has stored player n's inventory: an open window shows the name and rebuilds its view.
void ShowInspectedInventory(const std::string& name);
// "/playerinv": an open window's list emptied before the request.
void ClearAdminPlayerInventoryList();

} // namespace velmora
