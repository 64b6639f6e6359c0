#pragma once
// The wheel of chance: a wheel turning over its background, one of 48 frames (288 x 288 pixels, stacked in a
// strip) every third tick of a 1 ms timer, which runs at the system tick. Opened modeless over the game window
// by top staff; it has no members of its own beyond the animation.
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>

namespace velmora {

class frmWheelofChance : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kFrames = 48;
    static constexpr int kFrameSize = 288;
    static constexpr int kWheelX = 41;
    static constexpr int kWheelY = 42;

    frmWheelofChance();

    void Timer1_Timer();
    std::int16_t Frame() const { return frame_; }
    std::uint8_t TickCount() const { return ticks_; }

    platform::PictureBox* Picture1 = nullptr; // the view, over its background picture
    platform::PictureBox* Picture2 = nullptr; // hidden: the strip of frames, frame f at y = f * 288
    platform::Timer* Timer1 = nullptr;

private:
    std::int16_t frame_ = 0;
    std::uint8_t ticks_ = 0;
};

} // namespace velmora
