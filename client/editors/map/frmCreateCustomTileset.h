#pragma once
// "New Tileset": asks the server for a new custom tileset of a name and a height (`SendNewCustomTileset`). The new set
// reaches the editor like any other, through the tileset messages; no reply is awaited here.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

class QLabel;

namespace velmora {

class frmCreateCustomTileset : public platform::Form {
    Q_OBJECT
public:
    frmCreateCustomTileset();

    void Form_Load() override;
    void cmdOk_Click();
    void cmdCancel_Click();

    platform::TextBox* txtCustomTilesetName = nullptr;
    platform::ScrollBar* scrlCustomTilesetHeight = nullptr;
    QLabel* lblCustomTilesetHeight = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;
};

} // namespace velmora
