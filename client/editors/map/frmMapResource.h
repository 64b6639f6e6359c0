#pragma once
// A resource tile: the item a player must use on it, the message the player then reads, the delay, and up to
// five give items, each with its value and its chance (1 out of N). Shown beside the editor (only when not yet
// visible) by the "Resource" option and by "Load" on a resource tile; OK refuses a missing use item or message,
// otherwise stores the parameters.
#include "client/editors/map/TileDialogParts.h"
#include "platform/ui/MultiLineTextBox.h"

#include <array>
#include <cstdint>

namespace velmora {

class frmMapResource : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kGiveItems = 5;
    static constexpr int kMessageLength = 255;

    // One "Give Item k" frame.
    struct GiveItem {
        platform::Frame* frame = nullptr;
        platform::CheckBox* chkItem = nullptr;
        platform::ScrollBar* scrlNum = nullptr;
        QLabel* lblNum = nullptr;
        QLabel* lblItemName = nullptr;
        ItemValueControls value; // lblTxtVal, scrlValue, lblValue
        QLabel* lblDropChance = nullptr;
        platform::TextBox* txtChance = nullptr;
    };

    frmMapResource();

    void Form_Load() override;
    void scrlUseNum_Change();
    void chkItem_Click(int k);
    void scrlNum_Change(int k);
    void scrlValue_Change(int k);
    void txtChance_Change(int k);
    void cmdOk_Click();
    void cmdCancel_Click();

    // The bar the item search fills: 0 the use item, k (1..5) give item k.
    std::uint8_t SearchTarget = 0;

    ItemSearch search;
    platform::ScrollBar* scrlUseNum = nullptr;
    QLabel* lblUseNum = nullptr;
    QLabel* lblUseItemName = nullptr;
    platform::MultiLineTextBox* txtMessage = nullptr;
    platform::ScrollBar* scrlDelay = nullptr;
    QLabel* txtDelay = nullptr;
    std::array<GiveItem, kGiveItems> give; // give item k at k - 1
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    platform::ScrollBar* GetSearchTargetValue() const;
};

void ShowMapResourceDialog();
// "Load" on resource tile (x, y): the dialog filled from it, shown beside the editor, "Resource" chosen.
void LoadResourceAttribute(int x, int y);

} // namespace velmora
