#pragma once
// The item information window: a small borderless window (4800 x 4215 twips) describing one item of the own
// inventory: picture, name, type, durability or charge, binding rule and description, with a staff link into
// the item editor. It is dragged by its handle imgDrag and closed by "Close". ShowItemInformation fills and
// shows it when the server answers an information request.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>

class QLabel;
class QPlainTextEdit;

namespace velmora {

class frmItemInfo : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kWidthTw = 4800;
    static constexpr int kHeightTw = 4215;

    frmItemInfo();

    void SetItemNum(std::int32_t itemNum) { itemNum_ = itemNum; }
    std::int32_t getItemNum() const { return itemNum_; }

    void lblEdit_Click();
    void lblClose_Click();
    void imgDrag_MouseDown(int button, int shift, float x, float y);
    void imgDrag_MouseUp(int button, int shift, float x, float y);
    void tmrPic_Timer();
    void tmrWindowDrag_Timer();

    platform::PictureBox* picPic = nullptr;
    QLabel* lblItemName = nullptr;
    QLabel* lblItemType = nullptr;
    QLabel* lblDurText = nullptr;
    QLabel* lblItemDur = nullptr;
    QLabel* lblItemSoulbound = nullptr;
    QPlainTextEdit* txtItemDesc = nullptr;
    platform::ClickLabel* lblEdit = nullptr;
    platform::ClickLabel* lblClose = nullptr;
    platform::PictureBox* imgDrag = nullptr;
    platform::Timer* tmrPic = nullptr;
    platform::Timer* tmrWindowDrag = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawItemInfoPicture();

    std::int32_t itemNum_ = 0;
    bool dragging_ = false;
    float dragX_ = 0; // the press point within imgDrag, in twips
    float dragY_ = 0;
    QImage background_;
};

// The name of an item type as the window shows it: "Weapon", "Armor", ... "Potion" for items counted in amounts,
// "*Unknown*" for the rest.
std::string ItemInfoTypeText(std::int32_t item);

// Fills the window for `item` from the own inventory slot InfoSlot (which it then forgets) and shows it
// modeless over the game window. Nothing for an item outside 1..2000.
void ShowItemInformation(std::int32_t item);

} // namespace velmora
