#pragma once
// One dice-roll prompt: the offered item's picture and name, and Roll and Pass, each answering the server with
// `SendDiceRollChoice` and hiding the prompt. The game window keeps the prompts in DiceRolls.
#include "platform/ui/ClickArea.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <string>
#include <string_view>

class QLabel;

namespace velmora {

class ctrlDiceRoll : public platform::PictureBox {
    Q_OBJECT
public:
    static constexpr int kWidth = 192;
    static constexpr int kHeight = 48;

    explicit ctrlDiceRoll(QWidget* parent);

    void SetItem(std::int16_t rollIndex, std::int16_t spritenum, std::string_view name);
    std::int16_t GetRollIndex() const { return RollIndex; }

    void cmdRoll_Click();
    void cmdNoRoll_Click();
    // Every 50 ms: the item's picture.
    void tmrPic_Timer();

    std::int16_t RollIndex = 0;
    std::int16_t RollItemPicture = 0;
    std::string RollItemName;
    int ThisIndex = 0;

    platform::PictureBox* picPic = nullptr;
    QLabel* lblName = nullptr;
    platform::ClickArea* cmdRoll = nullptr;
    platform::ClickArea* cmdNoRoll = nullptr;
    platform::Timer* tmrPic = nullptr;

private:
    void answer(int choice);
};

} // namespace velmora
