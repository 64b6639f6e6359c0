#pragma once
// The NPC shop window: one row per offer the player's level admits (at most eight, built by "0u"), the selected
// row's items in detail with names, amounts and a statistics line, and Trade, Repair, Repair all and Close.
// Shown modal while the game goes on; closing it tells the shop keeper when a conversation led here. A "0u"
// while it is open builds it afresh from the single first row.
#include "client/ui/social/ctrlShopTrade.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace velmora {

// The statistics line of an item in the shop's detail area, by its type; none for types without one (and for a
// spell outside 1..500). The get side adds the durability or charge the player receives.
std::optional<std::string> ShopStatsLine(std::int32_t item, bool getSide);

class frmTrade2 : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 8;

    frmTrade2();

    void Form_Unload(int& cancel) override;

    // Rows: element 0 always exists; AddRow loads the next one below the last. ResetRows unloads rows 1..7,
    // empties row 0 and forgets which offer each row shows.
    ctrlShopTrade* AddRow();
    void ResetRows();
    int loadedRows() const { return static_cast<int>(ctrlShopTrade_.size()); }
    ctrlShopTrade* row(int index) const;

    void SelectTrade(int index);
    void ctrlShopTrade_GotFocus(int index);

    void picTrade_Click();
    void picRepair_Click();
    void picRepairAll_Click();
    void picClose_Click();
    // Every tick while rows are shown: the selected row's item pictures in the detail area.
    void tmrBltItems_Timer();

    std::uint8_t tradeCount = 0;
    int selectedIndex = 0;
    // The offer number (1..8, its place in "0u") each row 0..7 shows.
    std::array<std::uint8_t, kMaxRows> ShopRowTrade{};

    std::array<platform::PictureBox*, 4> picGive{}; // 1..3 used
    std::array<platform::PictureBox*, 4> picGet{};
    std::array<QLabel*, 4> lblGiveName{};
    std::array<QLabel*, 4> lblGetName{};
    std::array<QLabel*, 4> lblGiveStats{};
    std::array<QLabel*, 4> lblGetStats{};
    platform::PictureBox* picTrade = nullptr;
    platform::PictureBox* picRepair = nullptr;
    platform::PictureBox* picRepairAll = nullptr;
    platform::PictureBox* picClose = nullptr;
    platform::Timer* tmrBltItems = nullptr;

private:
    std::vector<ctrlShopTrade*> ctrlShopTrade_;
};

// Whether the shop window is shown; unloads it when it is loaded.
bool ShopWindowShown();
void CloseShopWindow();

} // namespace velmora
