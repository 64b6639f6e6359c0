#pragma once
// The global market: a grid of the offers the server listed (MarketListings), a filter by item kind, one action
// button whose meaning follows the chosen row ("Purchase" another's offer, "Withdraw" an own one) and an offer
// panel over the grid that lists the own inventory ("Offer"). The window never changes the listings or the
// inventory; it sends a request and shows one status line until the server's answer replaces it.
#include "platform/ui/Buttons.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/TextBox.h"

#include <QColor>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;

namespace velmora {

class frmMarket : public platform::Form {
    Q_OBJECT
public:
    static constexpr double kMaxAmount = 2147366918;
    static inline const QColor kRowBack{241, 189, 86};
    static inline const QColor kRowChosen{191, 169, 132};

    frmMarket();
    void Form_Load() override;

    void ClearItemList();
    void ReloadItemList();
    bool IsOnList(std::int32_t i) const;
    void AddItemtoList(std::int32_t i);
    // Writes the cells of the newest shown offer's row (the grid grows by a row when needed).
    void AddItem(const std::string& date, const std::string& itemText, const std::string& priceText,
                 const std::string& seller);
    void Market_Message(const std::string& text);
    void Market_ClearMessage();
    static void FlexGridRowColor(platform::FlexGrid& grid, std::int32_t row, const QColor& colour);
    void Market_UpdateInventory();

    void gridMarket_Click();
    void cmdPurchase_Click();
    void cmdOfferItem_Click();
    void lstInv_Click();
    void cmbListType_Click();
    void cmdClose_Click();

    // The number of offers the grid shows.
    int shownOffers() const { return static_cast<int>(RowListingIds.size()) - 1; }

    std::vector<std::string> RowListingIds{""};
    std::vector<std::int16_t> RowListingIndexes{0};
    std::int16_t SelectedRow = 0;

    QLabel* lblListType = nullptr;
    QLabel* lblSort = nullptr;
    platform::ComboBox* cmbListType = nullptr;
    platform::ComboBox* cmbSort = nullptr;
    platform::FlexGrid* gridMarket = nullptr;
    QWidget* picOfferItem = nullptr;
    platform::ListBox* lstInv = nullptr;
    QLabel* lblOfferAmmount = nullptr;
    platform::TextBox* txtOfferAmmount = nullptr;
    QLabel* Label3 = nullptr;
    platform::TextBox* txtOfferPrice = nullptr;
    QLabel* Label1 = nullptr;
    platform::CommandButton* cmdOfferItem = nullptr;
    platform::CommandButton* cmdPurchase = nullptr;
    platform::CommandButton* cmdClose = nullptr;
    QLabel* lblMessage = nullptr;

private:
    void offerChosenSlot();
};

// The item cell of listing i: amount for counted items and currency, a durability note for worn kinds.
std::string FormatMarketItemCell(std::int32_t i);
// Whether an item of this type passes filter entry `filter` of the list-type box.
bool MarketFilterShows(int filter, std::int32_t item);
// Whether the market window is loaded and shown (never creates it).
bool MarketWindowShown();

} // namespace velmora
