#include "client/admin/frmWheelofChance.h"

#include "client/render/GameArt.h"
#include "platform/ui/Twips.h"

namespace velmora {

namespace {

constexpr int kViewWidth = 370;
constexpr int kViewHeight = 372;

} // namespace

frmWheelofChance::frmWheelofChance()
{
    setObjectName(QStringLiteral("frmWheelofChance"));
    setCaption(QStringLiteral("Wheel of Chance"));
    setFixedSize(kViewWidth, kViewHeight);

    Picture1 = new platform::PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, kViewWidth, kViewHeight);
    Picture1->setBackColor(QColor(20, 16, 30));
    Picture1->setPicture(LoadWindowPicture("frmWheelofChance", "Picture1"));

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(0, 0, kFrameSize, kFrameSize);
    Picture2->setPicture(LoadWindowPicture("frmWheelofChance", "Picture2"));
    Picture2->hide();

    Timer1 = new platform::Timer(this, 1, true);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->onTick = [this] { Timer1_Timer(); };
}

void frmWheelofChance::Timer1_Timer()
{
    Picture1->paintFrom(kWheelX, kWheelY, Picture2->picture(), QRect(0, frame_ * kFrameSize, kFrameSize, kFrameSize));
    Picture1->Refresh();
    if (ticks_ == 2) {
        ticks_ = 0;
        frame_ = static_cast<std::int16_t>(frame_ == kFrames - 1 ? 0 : frame_ + 1);
    } else {
        ++ticks_;
    }
}

} // namespace velmora
