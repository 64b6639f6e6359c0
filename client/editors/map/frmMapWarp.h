#pragma once
// The warp tile's destination and level requirement. Shown beside the editor (only when not yet visible) by the
// "Warp" option and by "Load" on a warp tile; OK stores the warp parameters painting writes, Cancel keeps them.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

class QLabel;

namespace velmora {

class frmMapWarp : public platform::Form {
    Q_OBJECT
public:
    frmMapWarp();

    void cmdCurLoc_Click();
    void txtMap_Change();
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::TextBox* txtMap = nullptr;
    platform::ScrollBar* scrlX = nullptr;
    QLabel* lblX = nullptr;
    platform::ScrollBar* scrlY = nullptr;
    QLabel* lblY = nullptr;
    platform::TextBox* txtLevelReq = nullptr;
    platform::CommandButton* cmdCurLoc = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

// The "Warp" option: the dialog beside the editor.
void ShowMapWarpDialog();
// "Load" on warp tile (x, y): the dialog filled from its data, shown beside the editor, "Warp" chosen.
void LoadWarpAttribute(int x, int y);

} // namespace velmora
