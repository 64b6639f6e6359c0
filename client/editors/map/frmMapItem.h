#pragma once
// The item lying on an item tile: the item (on a bar or found by name), its value where it has one, the quest
// progress a pickup advances and the quest progress without which the item is not shown (both staff of access
// 3 and up). Shown modal by the "Item" option; OK stores all six parameters, Cancel none.
#include "client/editors/map/TileDialogParts.h"
#include "platform/ui/TabControl.h"

#include <array>

namespace velmora {

class frmMapItem : public platform::Form {
    Q_OBJECT
public:
    frmMapItem();

    void Form_Load() override;
    void scrlItem_Change();
    void cmdOk_Click();
    void cmdCancel_Click();

    ItemSearch search;
    platform::ScrollBar* scrlItem = nullptr;
    QLabel* lblItem = nullptr;
    QLabel* lblName = nullptr;
    ItemValueControls value;
    platform::TabControl* tabQuest = nullptr;
    // 0 "Quest Progression (on pickup)", 1 "Current Quest Progress (otherwise no item)".
    std::array<QuestProgressBlock, 2> frmQuest;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

void ShowMapItemDialog();

} // namespace velmora
