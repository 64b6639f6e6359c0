#pragma once
// One offer row of the shop window: up to three items the player gives (left half) and three the player gets
// (right half), each a small picture with an amount tag for counted items and the amount and name as its tool
// tip. Its background shows whether the row is selected and which halves it uses. A press on the row gives it the
// focus.
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

#include <array>
#include <cstdint>

class QLabel;

namespace velmora {

class ctrlShopTrade : public platform::PictureBox {
    Q_OBJECT
public:
    static constexpr int kWidth = 248;
    static constexpr int kHeight = 44;

    explicit ctrlShopTrade(QWidget* parent);

    void SetSelected(bool isSelected);
    // Slots 1..3; another slot or an item above 2000 is ignored. Set the amount before the item.
    void SetGiveItem(int slotnum, std::int32_t itemnum);
    void SetGetItem(int slotnum, std::int32_t itemnum);
    void SetGiveValue(int slotnum, std::int32_t value);
    void SetGetValue(int slotnum, std::int32_t value);
    // Slots 1..3; another slot reads 0.
    std::int16_t GetGiveItem(int slotnum) const;
    std::int16_t GetGetItem(int slotnum) const;
    std::int32_t GetGiveValue(int slotnum) const;
    std::int32_t GetGetValue(int slotnum) const;
    bool IsSelected() const { return isSelected_; }

    // Every 50 ms: the item pictures of the used slots.
    void tmrSprite_Timer();

    std::array<platform::PictureBox*, 3> picGive{};
    std::array<platform::PictureBox*, 3> picGet{};
    std::array<platform::PictureBox*, 3> picGiveVal{};
    std::array<platform::PictureBox*, 3> picGetVal{};
    std::array<QLabel*, 3> lblGiveVal{};
    std::array<QLabel*, 3> lblGetVal{};
    platform::Timer* tmrSprite = nullptr;

private:
    struct Side {
        std::array<std::int16_t, 3> items{};
        std::array<std::int32_t, 3> values{};
    };
    void setItem(Side& side, std::array<platform::PictureBox*, 3>& pictures,
                 std::array<platform::PictureBox*, 3>& tags, std::array<QLabel*, 3>& tagLabels, int slotnum,
                 std::int32_t itemnum);

    Side give_;
    Side get_;
    bool isSelected_ = false;
};

} // namespace velmora
