/*
 * A 192 x 48 picture box that asks whether to roll for an item. SetItem stores the roll number,
 * picture and name, and a 50 ms timer redraws the picture into picPic. Roll sends choice 1 and
 * Pass sends choice 0 with the stored roll number. Either one then hides the game window's prompt
 * at ThisIndex. The buttons are click areas over rectangles in the background, so the drawing and
 * the clicks share kRollArea and kPassArea.
 */
#include "client/ui/social/ctrlDiceRoll.h"

#include "client/net/modActionRequests.h"
#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/social/ItemPictures.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QPainter>

namespace velmora {

namespace {

// These pixel rectangles serve both the fallback drawing and the click areas, so moving one moves
// both.
constexpr QRect kRollArea{48, 26, 64, 18};
constexpr QRect kPassArea{120, 26, 64, 18};

// The prompt's background with its two buttons, from the art or drawn plainly.
QImage background()
{
    // Art that is found is used as it is; only the plain fallback draws the buttons. The art must
    // show them at these same rectangles for the clicks to line up.
    QImage art = LoadWindowPicture("ctrlDiceRoll");
    if (!art.isNull())
        return art;
    QImage plain(ctrlDiceRoll::kWidth, ctrlDiceRoll::kHeight, QImage::Format_RGB32);
    plain.fill(QColor(40, 34, 30));
    QPainter p(&plain);
    p.setPen(QColor(235, 225, 200));
    // The rectangle is shrunk by one because drawRect covers one pixel beyond the width and
    // height.
    p.drawRect(plain.rect().adjusted(0, 0, -1, -1));
    for (const auto& [area, text] : {std::pair{kRollArea, "Roll"}, std::pair{kPassArea, "Pass"}}) {
        p.fillRect(area, QColor(96, 70, 44));
        p.drawRect(area.adjusted(0, 0, -1, -1));
        p.drawText(area, Qt::AlignCenter, QString::fromLatin1(text));
    }
    return plain;
}

} // namespace

ctrlDiceRoll::ctrlDiceRoll(QWidget* parent) : platform::PictureBox(parent)
{
    setObjectName(QStringLiteral("ctrlDiceRoll"));
    resize(kWidth, kHeight);
    setPicture(background());
    namespace build = platform::build;
    using platform::RectTw;
    picPic =
        looks::dressPictureBox(build::picture(this, "picPic", RectTw::fromPixels(8, 8, 32, 32), {.back = Qt::black}));
    lblName = build::label(this, "lblName", QStringLiteral("Item Name"), RectTw::fromPixels(48, 6, 136, 16),
                           panel_look::captionLook({.font = platform::designFont("Arial Narrow", 12)}));
    // The buttons are drawn on the background: click areas over them, with the hand pointer.
    cmdRoll = new platform::ClickArea(this);
    build::place(cmdRoll, "cmdRoll", RectTw::fromPixels(kRollArea));
    cmdNoRoll = new platform::ClickArea(this);
    build::place(cmdNoRoll, "cmdNoRoll", RectTw::fromPixels(kPassArea));
    for (platform::ClickArea* button : {cmdRoll, cmdNoRoll})
        button->setCursor(Qt::PointingHandCursor);
    cmdRoll->onClick = [this] { cmdRoll_Click(); };
    cmdNoRoll->onClick = [this] { cmdNoRoll_Click(); };
    tmrPic = new platform::Timer(this, 50, true);
    tmrPic->onTick = [this] { tmrPic_Timer(); };
}

void ctrlDiceRoll::SetItem(std::int16_t rollIndex, std::int16_t spritenum, std::string_view name)
{
    RollIndex = rollIndex;
    // A negative picture number makes the timer draw nothing.
    RollItemPicture = spritenum;
    RollItemName = std::string(name);
    lblName->setText(platform::toUnicode(name));
}

void ctrlDiceRoll::answer(int choice)
{
    // The choice is sent before anything is hidden, so it goes out even when ThisIndex names no
    // prompt.
    SendDiceRollChoice(RollIndex, choice);
    auto& game = platform::forms::get<frmMainVelmora>();
    // ThisIndex must be set by the game window; an index out of range leaves the prompt shown.
    if (ThisIndex >= 0 && ThisIndex < static_cast<int>(game.DiceRolls.size()))
        game.DiceRolls[std::size_t(ThisIndex)]->hide();
}

void ctrlDiceRoll::cmdRoll_Click()
{
    answer(1);
}

void ctrlDiceRoll::cmdNoRoll_Click()
{
    answer(0);
}

void ctrlDiceRoll::tmrPic_Timer()
{
    // The picture fills the 32 x 32 picPic from its corner.
    item_pictures::drawItemPicture(*picPic, 0, 0, RollItemPicture);
}

} // namespace velmora
