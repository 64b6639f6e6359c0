#pragma once
// A chest tile: the item it gives (with its value), the key that opens it and whether the key is taken, the
// seconds until it fills again (0 to 32767) and the quest progress it needs. Shown beside the editor (only when
// not yet visible) by the "Chest" option and by "Load" on a chest tile; OK refuses a spawn time out of range,
// otherwise stores the parameters.
#include "client/editors/map/TileDialogParts.h"

#include <cstdint>

namespace velmora {

class frmMapChest : public platform::Form {
    Q_OBJECT
public:
    frmMapChest();

    void Form_Load() override;
    void scrlGiveItem_Change();
    void scrlKeyItem_Change();
    void cmdOk_Click();
    void cmdCancel_Click();

    // The bar the item search fills: 0 the give item, 1 the key item.
    std::uint8_t SearchTarget = 0;

    ItemSearch search;
    platform::Frame* fraGiveItem = nullptr;
    platform::ScrollBar* scrlGiveItem = nullptr;
    QLabel* lblGiveItem = nullptr;
    QLabel* lblGiveItemName = nullptr;
    ItemValueControls value;
    platform::Frame* fraKey = nullptr;
    platform::ScrollBar* scrlKeyItem = nullptr;
    QLabel* lblKeyItem = nullptr;
    QLabel* lblKeyName = nullptr;
    platform::CheckBox* chkTake = nullptr;
    platform::TextBox* txtSpawnSecs = nullptr;
    QuestProgressBlock quest;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    platform::ScrollBar* GetSearchTargetValue() const;
};

void ShowMapChestDialog();
// "Load" on chest tile (x, y): the dialog filled from it, shown beside the editor, "Chest" chosen.
void LoadChestAttribute(int x, int y);

} // namespace velmora
