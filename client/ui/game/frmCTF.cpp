/*
 * Builds the capture-the-flag lobby from the ctf rectangles of the pet windows layout, then lets
 * it be dragged by its top strip and closed. A press on imgDragMove records where it landed and
 * sets dragging_. The repeating timer then moves the window on each tick so that point stays under
 * the cursor, and the release clears the flag. Only Cancel is given a click handler.
 */
#include "client/ui/game/frmCTF.h"

#include "client/records/modFileUtils.h"
#include "client/render/GameArt.h"
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/PetWindowsLayout.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MouseControl.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPainter>
#include <cmath>
#include <tuple>

namespace velmora {

namespace {

namespace cl = pet_windows_layout::ctf;
namespace build = platform::build;

} // namespace

frmCTF::frmCTF()
{
    setObjectName(QStringLiteral("frmCTF"));
    setCaption(QStringLiteral("Capture the Flag"));
    setBorderlessFixedSizeTw(cl::Client.width, cl::Client.height);
    background_ = LoadWindowPicture("frmCTF");

    imgDragMove = build::picture(this, "imgDragMove", cl::DragMove, {.pointer = build::Pointer::Move});
    imgDragMove->setFocusPolicy(Qt::NoFocus);
    // The handle shows the slice of the window's picture that lies under its own geometry, so the
    // strip matches the background that paintEvent draws.
    imgDragMove->setPicture(background_.copy(imgDragMove->geometry()));
    // Mouse positions reach the drag handlers in twips, the unit GetCursorPosTwips also reports,
    // so the drag arithmetic never mixes units.
    imgDragMove->setMouseInTwips(true);

    lblGameStatus = build::label(this, "lblGameStatus", QStringLiteral("Game status: Waiting"), cl::Status,
                                 panel_look::captionLook());
    List1 = build::listBox(this, "List1", cl::List);
    List1->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));

    const std::tuple<platform::CommandButton**, const char*, QString, platform::RectTw> buttons[] = {
        {&cmdJoin, "cmdJoin", QStringLiteral("Join Game"), cl::Join},
        {&cmdStart, "cmdStart", QStringLiteral("Start Game"), cl::Start},
        {&cmdCancel, "cmdCancel", QStringLiteral("Cancel"), cl::Cancel},
    };
    for (const auto& [target, name, caption, at] : buttons) {
        *target = build::button(this, name, caption, at);
        (*target)->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    }
    cmdCancel->onClick = [this] { cmdCancel_Click(); };

    // Polls the cursor on a very short period; each tick returns at once unless a drag is under
    // way.
    tmrWindowDrag = new platform::Timer(this, 1, true);
    tmrWindowDrag->setObjectName(QStringLiteral("tmrWindowDrag"));
    imgDragMove->onMouseDown = [this](int b, int s, float x, float y) { imgDragMove_MouseDown(b, s, x, y); };
    imgDragMove->onMouseUp = [this](int b, int s, float x, float y) { imgDragMove_MouseUp(b, s, x, y); };
    tmrWindowDrag->onTick = [this] { tmrWindowDrag_Timer(); };
}

void frmCTF::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The dark fill shows wherever the picture is missing or doesn't cover the window.
    painter.fillRect(rect(), QColor(28, 34, 52));
    if (!background_.isNull())
        painter.drawImage(0, 0, background_);
}

void frmCTF::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void frmCTF::imgDragMove_MouseDown(int, int, float x, float y)
{
    dragX_ = x;
    dragY_ = y;
    dragging_ = true;
}

void frmCTF::imgDragMove_MouseUp(int, int, float, float)
{
    dragging_ = false;
}

void frmCTF::tmrWindowDrag_Timer()
{
    if (!dragging_)
        return;
    float x = 0, y = 0;
    GetCursorPosTwips(x, y);
    // Example: a press at 600,240 within the handle, which sits at the window's origin, with the
    // cursor at 9000,5000 puts the window at left 8400 and top 4760.
    setLeft(static_cast<int>(std::lround(x - dragX_)));
    setTop(static_cast<int>(std::lround(y - dragY_)));
    platform::DoEvents();
}

void ShowCaptureTheFlagLobby()
{
    auto& lobby = platform::forms::get<frmCTF>();
    // A second request for an open lobby only raises it.
    if (lobby.isVisible()) {
        static_cast<QWidget&>(lobby).raise();
        return;
    }
    lobby.showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
