#pragma once
// The shop editor: one shop of Shops(1..500) with its eight trade offers. "0q" stores the shop and opens the
// editor. "Update " writes the trade controls into the selected offer of Shops(N) at once and rebuilds the
// list (offer 1 selected afterwards); Ok writes the name and texts and sends the whole shop (`SendSaveShop`); Cancel
// sends nothing and keeps the updated offers locally. Selecting an offer loads its items, amounts, payment and
// level range. Prices are written with "." whatever the locale, in the list, the price box and on the wire.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MenuBar.h"
#include "platform/ui/TextBox.h"

#include <QString>
#include <array>
#include <cstdint>

class QLabel;

namespace velmora {

struct ShopTradeSlot;

inline constexpr std::int32_t ShopValueMax = 2147366918;

// The list line of offer `slot` (1..8): "Empty Trade Slot" or "s: <pay> for <get><levels>".
QString ShopTradeLine(int slot, const ShopTradeSlot& offer);

class frmShopEditor : public platform::Form {
    Q_OBJECT
public:
    frmShopEditor();

    std::int16_t GetEditorIndex() const { return editorIndex_; }
    void SetEditorIndex(std::int16_t index) { editorIndex_ = index; }

    void lstTradeItem_Click();
    void optGiveType_Click(int index);
    void cmdUpdate_Click();
    void mnuListMaps_Click();

    platform::MenuBar* menu = nullptr;
    platform::MenuItem* mnuListMaps = nullptr;
    platform::TextBox* txtName = nullptr;
    platform::TextBox* txtJoinSay = nullptr;
    platform::TextBox* txtLeaveSay = nullptr;
    platform::CheckBox* chkFixesItems = nullptr;
    platform::ListBox* lstTradeItem = nullptr;
    std::array<platform::ComboBox*, 3> cmbItemGive{};
    std::array<platform::TextBox*, 3> txtItemGiveValue{};
    std::array<platform::ComboBox*, 3> cmbItemGet{};
    std::array<platform::TextBox*, 3> txtItemGetValue{};
    platform::Frame* Frame1 = nullptr;
    QLabel* lblBetween = nullptr;
    platform::TextBox* txtLeastLevel = nullptr;
    platform::TextBox* txtMostLevel = nullptr;
    std::array<platform::OptionButton*, 2> optGiveType{};
    platform::Frame* frmPaypal = nullptr;
    platform::TextBox* txtPaypalValue = nullptr;
    platform::CommandButton* cmdUpdate = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    void buildTradeControls(QWidget* area);
    std::int16_t editorIndex_ = 0;
};

void OpenShopEditor(std::int16_t shop);
void FillShopTradeList();
void SaveShopFromEditor();
void CloseShopEditor();

} // namespace velmora
