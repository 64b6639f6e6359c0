#include "client/ui/game/frmCTF.h"

#include "client/records/modFileUtils.h"
#include "client/render/GameArt.h"
#include "client/ui/game/PetWindowsLayout.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMainVelmoraControls.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/MouseControl.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

namespace velmora {

namespace {

namespace cl = pet_windows_layout::ctf;
using pet_windows_layout::RectTw;

void place(QWidget* w, const RectTw& r)
{
    platform::placeTw(w, r.left, r.top, r.width, r.height);
}

platform::CommandButton* button(QWidget* parent, const char* name, const char* caption, const RectTw& r)
{
    auto* b = new platform::CommandButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    place(b, r);
    return b;
}

} // namespace

frmCTF::frmCTF()
{
    setObjectName(QStringLiteral("frmCTF"));
    setCaption(QStringLiteral("Capture the Flag"));
    setBorderlessFixedSizeTw(cl::Client.width, cl::Client.height);
    background_ = LoadWindowPicture("frmCTF");

    imgDragMove = new platform::PictureBox(this);
    imgDragMove->setObjectName(QStringLiteral("imgDragMove"));
    place(imgDragMove, cl::DragMove);
    imgDragMove->setFocusPolicy(Qt::NoFocus);
    imgDragMove->setPicture(background_.copy(imgDragMove->geometry()));
    imgDragMove->setCursor(Qt::SizeAllCursor);
    imgDragMove->setMouseInTwips(true);

    lblGameStatus =
        game_controls::caption(this, "lblGameStatus", QRect(), Qt::AlignLeft, QStringLiteral("Game status: Waiting"));
    place(lblGameStatus, cl::Status);
    List1 = new platform::ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    place(List1, cl::List);

    cmdJoin = button(this, "cmdJoin", "Join Game", cl::Join);
    cmdStart = button(this, "cmdStart", "Start Game", cl::Start);
    cmdCancel = button(this, "cmdCancel", "Cancel", cl::Cancel);
    cmdCancel->onClick = [this] { cmdCancel_Click(); };

    tmrWindowDrag = new platform::Timer(this, 1, true);
    tmrWindowDrag->setObjectName(QStringLiteral("tmrWindowDrag"));
    imgDragMove->onMouseDown = [this](int b, int s, float x, float y) { imgDragMove_MouseDown(b, s, x, y); };
    imgDragMove->onMouseUp = [this](int b, int s, float x, float y) { imgDragMove_MouseUp(b, s, x, y); };
    tmrWindowDrag->onTick = [this] { tmrWindowDrag_Timer(); };
}

void frmCTF::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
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
    setLeft(static_cast<int>(std::lround(x - dragX_)));
    setTop(static_cast<int>(std::lround(y - dragY_)));
    platform::DoEvents();
}

void ShowCaptureTheFlagLobby()
{
    auto& lobby = platform::forms::get<frmCTF>();
    if (lobby.isVisible()) {
        static_cast<QWidget&>(lobby).raise();
        return;
    }
    lobby.showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
