#pragma once
// An item container tile: its slots (1, 4, 9 ... 64), the key that opens it, and either a message shown once
// when it is first opened or the one player character allowed to open it (the two texts exclude each other).
// Shown modal by the "Item Hold" option; the "?" buttons explain the two texts.
#include "client/editors/map/TileDialogParts.h"

namespace velmora {

class frmMapContainer : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kTextLength = 255;

    frmMapContainer();

    void Form_Load() override;
    void scrlKeyItem_Change();
    void txtOpenMsg_Change();
    void txtPlayerLink_Change();
    void cmdOpenMsgHelp_Click();
    void cmdLinkPlayerHelp_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::ScrollBar* scrlSlots = nullptr;
    QLabel* lblSlots = nullptr;
    platform::Frame* fraKey = nullptr;
    ItemSearch search;
    platform::ScrollBar* scrlKeyItem = nullptr;
    QLabel* lblKeyItem = nullptr;
    QLabel* lblKeyName = nullptr;
    platform::CheckBox* chkTake = nullptr;
    platform::Frame* fraOpenMsg = nullptr;
    platform::TextBox* txtOpenMsg = nullptr;
    platform::CommandButton* cmdOpenMsgHelp = nullptr;
    platform::Frame* fraPlayerLink = nullptr;
    platform::TextBox* txtPlayerLink = nullptr;
    platform::CommandButton* cmdLinkPlayerHelp = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

void ShowMapContainerDialog();

} // namespace velmora
