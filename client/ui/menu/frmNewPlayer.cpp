/*
 * Builds the new-player prompt, a fixed-size dialog that paints one picture and lays two invisible
 * click areas over the signs in it; each click sends the route choice to the server. The picture
 * comes from the window art, and when none loads, plainSigns paints substitute plates at the same
 * layout rectangles, so the clicks still land on visible signs. The free functions show the prompt
 * modally and unload it only when it is both loaded and visible.
 */
#include "client/ui/menu/frmNewPlayer.h"

#include "client/net/modAccountRequests.h"
#include "client/render/GameArt.h"
#include "client/ui/menu/frmNewPlayerLayout.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QPainter>

namespace velmora {

namespace {

namespace layout = new_player_layout;

// Stands in for the picture while it is missing: the two signs as plain plates with their words.
QImage plainSigns()
{
    // Sized from the same layout rectangle that setFixedSize uses in the constructor, so the
    // substitute fills the window exactly.
    QImage image(platform::tw(layout::Window.width), platform::tw(layout::Window.height), QImage::Format_RGB32);
    image.fill(QColor(60, 118, 52));
    QPainter painter(&image);
    painter.setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    // Each plate is drawn in the very rectangle its click area is placed at, so the painted sign
    // and the area that takes the click coincide.
    const auto plate = [&painter](const menu_layout::RectTw& r, const QString& text) {
        const QRect box(platform::tw(r.left), platform::tw(r.top), platform::tw(r.width), platform::tw(r.height));
        painter.fillRect(box, QColor(150, 100, 52));
        painter.setPen(QColor(255, 236, 180));
        painter.drawText(box, Qt::AlignCenter, text);
    };
    plate(layout::Detour, QStringLiteral("Take the tutorial"));
    plate(layout::Skip, QStringLiteral("Skip the tutorial"));
    return image;
}

} // namespace

frmNewPlayer::frmNewPlayer()
{
    setObjectName(QStringLiteral("frmNewPlayer"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(platform::tw(layout::Window.width), platform::tw(layout::Window.height));
    background_ = LoadWindowPicture("frmNewPlayer");
    // A null image means no window picture could be loaded; the drawn substitute keeps the prompt
    // usable instead of leaving it blank.
    if (background_.isNull())
        background_ = plainSigns();

    // Image controls without a picture: the signs of the background take the clicks.
    cmdDetour = new platform::ClickArea(this);
    platform::build::place(cmdDetour, "cmdDetour", layout::Detour);
    cmdSkip = new platform::ClickArea(this);
    platform::build::place(cmdSkip, "cmdSkip", layout::Skip);
    // The areas draw nothing themselves, so the hand cursor is the only sign that these parts of
    // the picture can be clicked.
    for (platform::ClickArea* sign : {cmdDetour, cmdSkip})
        sign->setCursor(Qt::PointingHandCursor);
    cmdDetour->onClick = [this] { cmdDetour_Click(); };
    cmdSkip->onClick = [this] { cmdSkip_Click(); };
}

void frmNewPlayer::Form_Load()
{
    setCaption(QStringLiteral("Velmora"));
}

void frmNewPlayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture is drawn unscaled at the top-left corner; it matches the window only when its
    // size matches the layout.
    painter.drawImage(0, 0, background_);
}

void frmNewPlayer::cmdDetour_Click()
{
    SendNewPlayerRoute(true);
}

void frmNewPlayer::cmdSkip_Click()
{
    SendNewPlayerRoute(false);
}

void ShowNewPlayerPrompt()
{
    platform::forms::get<frmNewPlayer>().showModal();
}

void CloseNewPlayerPrompt()
{
    // Testing isLoaded first means get is only reached for a form that already exists; a prompt
    // that is loaded but hidden stays loaded.
    if (platform::forms::isLoaded<frmNewPlayer>() && platform::forms::get<frmNewPlayer>().isVisible())
        platform::forms::unload<frmNewPlayer>();
}

} // namespace velmora
