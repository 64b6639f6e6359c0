#pragma once
// A key door: the key item (on a bar or found by name), whether the key is taken away, whether the door closes
// when stepped on, and an optional warp with its level requirement. Shown modal by the "Key" option; OK stores
// the door's parameters and, only with "Warp" checked, the warp parameters.
#include "client/editors/map/TileDialogParts.h"

namespace velmora {

class frmMapKey : public platform::Form {
    Q_OBJECT
public:
    frmMapKey();

    void Form_Load() override;
    void scrlItem_Change();
    void chkWarp_Click();
    void cmdWarpCurLoc_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    ItemSearch search;
    platform::ScrollBar* scrlItem = nullptr;
    QLabel* lblItem = nullptr;
    QLabel* lblName = nullptr;
    platform::CheckBox* chkTake = nullptr;
    platform::CheckBox* chkStepClose = nullptr;
    platform::CheckBox* chkWarp = nullptr;
    platform::Frame* fraWarp = nullptr;
    platform::TextBox* txtWarpMap = nullptr;
    platform::ScrollBar* scrlWarpX = nullptr;
    QLabel* lblWarpX = nullptr;
    platform::ScrollBar* scrlWarpY = nullptr;
    QLabel* lblWarpY = nullptr;
    platform::TextBox* txtWarpLevelReq = nullptr;
    platform::CommandButton* cmdWarpCurLoc = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

void ShowMapKeyDialog();

} // namespace velmora
