#pragma once
// The buy window of a guild's shop: the offers of the shop the server sent last (BrowsedGuildShop), "Buy"
// asks for the selected offer (`SendGuildBuyItem`) and the window stays open. Modeless, owned by the game window.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"

namespace velmora {

class frmGuildBuy : public platform::Form {
    Q_OBJECT
public:
    frmGuildBuy();
    void lblBuy_Click();
    void lblCancel_Click();

    platform::ClickLabel* lblGuildShopBG = nullptr;
    platform::ClickLabel* lblGuildShop = nullptr;
    platform::ListBox* lstGuildTrade = nullptr;
    platform::ClickLabel* lblBuy = nullptr;
    platform::ClickLabel* lblCancel = nullptr;
};

// Shows the buy window modeless over the game window.
void ShowGuildBuyWindow();

} // namespace velmora
