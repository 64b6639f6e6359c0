#include "client/ui/game/ctrlPet.h"

#include "client/ui/game/PanelLook.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <tuple>

namespace velmora {

namespace {
namespace build = platform::build;
using platform::tw;
} // namespace

ctrlPet::ctrlPet(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctrlPet"));
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::PointingHandCursor);

    // The plate and the picture only show; a press anywhere on the row is the row's.
    picPetBorder = build::picture(this, "picPetBorder", {0, 0, kWidthTw, kPlainHeightTw});
    picPetBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    picPetSprite = build::picture(picPetBorder, "picPetSprite", {20, 10, 480, 480});
    picPetSprite->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The row's texts in the narrow design font, so "Outstanding Bill:" ends before the bill that stands 1320
    // twips in.
    const std::tuple<QLabel**, const char*, QString, platform::RectTw> texts[] = {
        {&lblPetName, "lblPetName", {}, {600, 0, 2295, 240}},
        {&lblLevelCaption, "lblLevelCaption", QStringLiteral("Level:"), {600, 240, 600, 240}},
        {&lblPetLevel, "lblPetLevel", {}, {1200, 240, 1200, 240}},
        {&lblBillText, "lblBillText", QStringLiteral("Outstanding Bill:"), {0, 480, 1320, 240}},
        {&lblBill, "lblBill", {}, {1320, 480, 1600, 240}},
    };
    for (const auto& [target, name, text, at] : texts) {
        // The bill in a light red, which reads on the selected plate as well as on the plain one.
        const QColor ink = target == &lblBill ? QColor(255, 160, 160) : panel_look::kPanelInk;
        *target = build::label(
            picPetBorder, name, text, at,
            panel_look::captionLook({.font = platform::designFont("Arial", 11), .ink = panel_look::ink(ink)}));
    }
    lblBillText->hide();
    lblBill->hide();

    tmrPetSprite = new platform::Timer(this, 50, false);
    tmrPetSprite->setObjectName(QStringLiteral("tmrPetSprite"));
    tmrPetSprite->onTick = [this] { tmrPetSprite_Timer(); };

    SetSelected(false);
    applyHeight(kPlainHeightTw);
}

void ctrlPet::setSprite(std::int32_t sprite)
{
    sprite_ = sprite;
    tmrPetSprite->setEnabled(true);
}

void ctrlPet::SetName(std::string_view name)
{
    name_ = std::string(name);
    lblPetName->setText(platform::toUnicode(name));
}

void ctrlPet::setLevel(std::int32_t level)
{
    level_ = static_cast<std::int16_t>(std::clamp<std::int32_t>(level, INT16_MIN, INT16_MAX));
    lblPetLevel->setText(QString::number(level_));
}

void ctrlPet::setBill(std::int32_t bill)
{
    bill_ = bill;
    const bool owing = bill >= 1;
    if (owing)
        lblBill->setText(QString::number(bill) + QStringLiteral(" gold"));
    lblBillText->setVisible(owing);
    lblBill->setVisible(owing);
    applyHeight(owing ? kBillHeightTw : kPlainHeightTw);
}

void ctrlPet::SetSelected(bool selected)
{
    picPetBorder->setBackColor(selected ? selectedColour() : normalColour());
    picPetBorder->Cls();
}

void ctrlPet::tmrPetSprite_Timer()
{
    DrawStandingSprite(*picPetSprite, sprite_);
}

void ctrlPet::setTopTw(int twips)
{
    topTw_ = twips;
    move(x(), tw(twips));
}

void ctrlPet::applyHeight(std::int16_t heightTw)
{
    height_ = heightTw;
    resize(tw(kWidthTw), tw(heightTw));
    picPetBorder->setGeometry(0, 0, tw(kWidthTw), tw(heightTw));
}

void ctrlPet::mousePressEvent(QMouseEvent* e)
{
    // The row takes the focus, whose GotFocus (platform::FocusEvents) the shelter selects it by. A window that
    // is not active yet records the focus and raises it once the activation arrives.
    e->accept();
    window()->activateWindow();
    setFocus(Qt::MouseFocusReason);
}

void ctrlPet::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The row's width is fixed whatever it is given.
    if (width() != tw(kWidthTw))
        resize(tw(kWidthTw), height());
}

} // namespace velmora
