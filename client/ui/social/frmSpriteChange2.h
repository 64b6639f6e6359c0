#pragma once
// The sprite chooser of a sprite-change token: a column of sprites (staff see every sprite, players only those
// they may change to), the chosen one framed and previewed on the own player in the play field; Done sends
// `SendTokenSpriteChange` for the token's slot when the slot still holds a token. Modeless over the game window.
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/Timer.h"

#include <QImage>
#include <cstdint>
#include <vector>

class QLabel;

namespace velmora {

// An empty row of the sprite list.
inline constexpr std::int16_t NoSpriteRow = -1;

// The scroll bar's maximum for a list of `rows` rows: staff can scroll to SpriteCount - rows + 1; players to the
// sprite from which the last rows - 1 choosable sprites (counted from the top) follow.
std::int32_t SpriteScrollMax(int rows, bool staff);
// The `rows` + 1 entries of the list from `first`: every sprite for staff, choosable ones for players, the rows
// after the last listed sprite empty; the chosen sprite kept in view (in the top row when it lies before the
// list, in the last row when after it).
std::vector<std::int16_t> SpriteListRows(std::int32_t first, int rows, std::int32_t chosen, bool staff);

class frmSpriteChange2 : public platform::Form {
    Q_OBJECT
public:
    frmSpriteChange2();

    void Form_Load() override;
    void Form_Resize() override;

    void SetInvNum(std::int32_t slot);
    std::int32_t invNum() const { return invNum_; }
    int rows() const { return rows_; }
    const std::vector<std::int16_t>& visibleList() const { return list_; }

    void LayoutSpriteList();
    void SelectSpriteRow(int row);
    void picSprite_MouseDown(int button, int shift, float x, float y);
    void scrlSprites_Change();
    void tmrSprite_Timer();
    void lblDone_Click();
    void lblCancel_Click();

    QLabel* lblTitle = nullptr;
    QWidget* picSpriteSizer = nullptr;
    platform::PictureBox* picSprite = nullptr;
    platform::ScrollBar* scrlSprites = nullptr;
    QLabel* lblSprite = nullptr;
    QWidget* picButtons = nullptr;
    platform::ClickLabel* lblDone = nullptr;
    platform::ClickLabel* lblCancel = nullptr;
    QImage picItemBorder;
    platform::Timer* tmrSprite = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool staff() const;

    std::int32_t invNum_ = 0;
    std::int32_t first_ = 0;
    int rows_ = 0;
    bool laying_ = false;
    std::vector<std::int16_t> list_{0};
};

} // namespace velmora
