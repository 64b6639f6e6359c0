#pragma once
// One row of the pet shelter: a kept pet's picture, name, level and outstanding bill on a coloured plate. The
// row is 2925 twips wide whatever it is resized to, and 540 twips high, or 735 with a bill line. A click on
// the row gives it the focus, and the shelter selects the row that has the focus.
#include "platform/ui/MouseControl.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>

class QLabel;

namespace velmora {

class ctrlPet : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidthTw = 2925;
    static constexpr int kPlainHeightTw = 540;
    static constexpr int kBillHeightTw = 735;
    static QColor normalColour() { return QColor(55, 44, 23); }
    static QColor selectedColour() { return QColor(86, 70, 37); }

    explicit ctrlPet(QWidget* parent = nullptr);

    void setSprite(std::int32_t sprite);
    void SetName(std::string_view name);
    std::string GetName() const { return name_; }
    void setLevel(std::int32_t level);
    void setBill(std::int32_t bill);
    std::int16_t GetHeight() const { return height_; }
    void SetSelected(bool selected);
    void tmrPetSprite_Timer();

    // The row's top within the shelter's canvas, in twips (kept exactly: 80 twips is not a whole pixel).
    int TopTw() const { return topTw_; }
    void setTopTw(int twips);

    platform::PictureBox* picPetBorder = nullptr;
    platform::PictureBox* picPetSprite = nullptr;
    QLabel* lblPetName = nullptr;
    QLabel* lblLevelCaption = nullptr;
    QLabel* lblPetLevel = nullptr;
    QLabel* lblBillText = nullptr;
    QLabel* lblBill = nullptr;
    platform::Timer* tmrPetSprite = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void applyHeight(std::int16_t heightTw);

    std::int32_t sprite_ = 0;
    std::string name_;
    std::int16_t level_ = 0;
    std::int32_t bill_ = 0;
    std::int16_t height_ = kPlainHeightTw;
    int topTw_ = 0;
};

} // namespace velmora
