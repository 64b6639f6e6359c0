#pragma once
// The item a guild capture point requires, found on a bar or by name. Shown modal by the "GuildCaptr" option;
// OK stores the item, Cancel keeps the earlier one.
#include "client/editors/map/TileDialogParts.h"

namespace velmora {

class frmMapGuildCapture : public platform::Form {
    Q_OBJECT
public:
    frmMapGuildCapture();

    void Form_Load() override;
    void scrlItem_Change();
    void cmdOk_Click();
    void cmdCancel_Click();

    ItemSearch search;
    QLabel* lblItemNum = nullptr;
    QLabel* lblName = nullptr;
    platform::ScrollBar* scrlItem = nullptr;
    QLabel* lblItem = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

void ShowMapGuildCaptureDialog();

} // namespace velmora
