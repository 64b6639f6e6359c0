/*
 * Dresses controls that platform::build creates, mostly through platform::setInk with a record of
 * foreground, background, dimmed colour and the parts it applies to. paintWindowPicture and
 * dressPictureButton load the window's art. dressPictureBox and dressPictureButton return the
 * control they were given, so they can wrap a builder call.
 */
#include "client/ui/social/WindowLooks.h"

#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QPalette>

namespace velmora::looks {

namespace {

// The mailer's disabled captions and buttons (the chooser's "n/a") stay readable on its dark grey.
const QColor kMailDimmedInk(160, 152, 140);

} // namespace

void dressDarkWindow(QWidget* w)
{
    platform::setInk(w, {.fore = panel_look::kPanelInk, .back = kWindowBack, .dimmed = panel_look::kDisabledInk});
}

platform::PictureBox* dressPictureBox(platform::PictureBox* box, bool visible)
{
    box->setFocusPolicy(Qt::NoFocus);
    box->setVisible(visible);
    return box;
}

void dressMailWindow(QWidget* w)
{
    platform::setInk(w, {.fore = panel_look::kPanelInk, .back = QColor(28, 28, 28), .dimmed = kMailDimmedInk});
    // A second pass sets only the dimmed colour, this time for the button parts, so disabled
    // buttons match disabled captions.
    platform::setInk(w, {.dimmed = kMailDimmedInk, .parts = platform::ButtonInk});
}

void dressGreenOnBlack(QWidget* w)
{
    // Captions and boxes both get green on black.
    platform::setInk(w,
                     {.fore = QColor(0, 255, 0), .back = Qt::black, .parts = platform::CaptionInk | platform::BoxInk});
}

void paintWindowPicture(QWidget* w, const char* window)
{
    const QImage picture = LoadWindowPicture(window);
    // When no art is found, the window keeps its palette.
    if (picture.isNull())
        return;
    QPalette p = w->palette();
    p.setBrush(QPalette::Window, QBrush(platform::opaqueImage(picture)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

platform::PictureBox* dressPictureButton(platform::PictureBox* button, const char* window, const char* tip)
{
    // The art file is chosen by the button's object name, so the builder must have named the
    // button before this call.
    button->setPicture(platform::opaqueImage(LoadWindowPicture(window, button->objectName().toLatin1().constData())));
    if (tip)
        button->setToolTip(QString::fromLatin1(tip));
    return button;
}

QFont titleFont()
{
    return platform::bitmapUiFont(platform::BitmapUiFont::Title);
}

} // namespace velmora::looks
