/*
 * Builds the wheel window and animates it. The constructor sizes the window and the visible
 * picture from the pixel place, loads the background and the hidden frame strip, and starts a
 * timer whose ticks call Timer1_Timer. Each tick paints the current frame at the wheel's offset,
 * and the frame advances once every three ticks, wrapping after the last.
 */
#include "client/admin/frmWheelofChance.h"

#include "client/render/GameArt.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"

namespace velmora {

namespace {

namespace build = platform::build;
using platform::RectTw;

// The window's places are whole pixels.
constexpr int kViewWidth = 370;
constexpr int kViewHeight = 372;
constexpr RectTw kWheelPlace = RectTw::fromPixels(0, 0, kViewWidth, kViewHeight);

} // namespace

frmWheelofChance::frmWheelofChance()
{
    build::window(this, "frmWheelofChance", QStringLiteral("Wheel of Chance"), kWheelPlace.width, kWheelPlace.height);

    Picture1 = build::picture(this, "Picture1", kWheelPlace, {.back = QColor(20, 16, 30)});
    Picture1->setPicture(LoadWindowPicture("frmWheelofChance", "Picture1"));

    // The wheel's frames, one below the other, drawn onto the wheel in turn.
    Picture2 = build::picture(this, "Picture2", RectTw::fromPixels(0, 0, kFrameSize, kFrameSize), {.visible = false});
    Picture2->setPicture(LoadWindowPicture("frmWheelofChance", "Picture2"));

    Timer1 = new platform::Timer(this, 1, true);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->onTick = [this] { Timer1_Timer(); };
}

void frmWheelofChance::Timer1_Timer()
{
    // The source rectangle picks frame_ out of the vertical strip: frame 5 is read from y = 5 *
    // 288 = 1440, a 288-pixel square drawn at (41, 42).
    Picture1->paintFrom(kWheelX, kWheelY, Picture2->picture(), QRect(0, frame_ * kFrameSize, kFrameSize, kFrameSize));
    Picture1->Refresh();
    // ticks_ runs 0, 1, 2, so the frame moves on every third tick; after frame 47 it wraps to 0.
    if (ticks_ == 2) {
        ticks_ = 0;
        frame_ = static_cast<std::int16_t>(frame_ == kFrames - 1 ? 0 : frame_ + 1);
    } else {
        ++ticks_;
    }
}

} // namespace velmora
