#include "client/ui/social/WindowLooks.h"

#include "client/render/GameArt.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QPalette>

namespace velmora::looks {

void setInk(QWidget* w, const QColor& ink)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, ink);
    p.setColor(QPalette::Inactive, QPalette::WindowText, ink);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 112, 100));
    w->setPalette(p);
}

void dressDarkWindow(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kWindowBack);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    setInk(w, kWindowInk);
}

QLabel* dressCaption(QLabel* label)
{
    label->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    setInk(label, kWindowInk);
    return label;
}

platform::ClickLabel* dressCommandPlate(platform::ClickLabel* label)
{
    label->setStyleSheet(QString::fromLatin1(game_layout::CommandPlateStyle));
    dressCaption(label);
    return label;
}

platform::PictureBox* dressPictureBox(platform::PictureBox* box, bool visible)
{
    box->setFocusPolicy(Qt::NoFocus);
    box->setVisible(visible);
    return box;
}

void dressMailWindow(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(28, 28, 28));
    w->setPalette(p);
    w->setAutoFillBackground(true);
    setInk(w, kWindowInk);
    // Disabled captions (the chooser's "n/a") stay readable on the dark grey.
    QPalette dim = w->palette();
    dim.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 152, 140));
    dim.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(160, 152, 140));
    w->setPalette(dim);
}

void dressGreenOnBlack(QWidget* w)
{
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::Base, QPalette::Window}) {
            p.setColor(group, role, Qt::black);
        }
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, QColor(0, 255, 0));
        p.setColor(group, QPalette::WindowText, QColor(0, 255, 0));
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void paintWindowPicture(QWidget* w, const char* window)
{
    const QImage picture = LoadWindowPicture(window);
    if (picture.isNull())
        return;
    QPalette p = w->palette();
    p.setBrush(QPalette::Window, QBrush(platform::opaqueImage(picture)));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

platform::PictureBox* dressPictureButton(platform::PictureBox* button, const char* window, const char* tip)
{
    button->setPicture(platform::opaqueImage(LoadWindowPicture(window, button->objectName().toLatin1().constData())));
    if (tip)
        button->setToolTip(QString::fromLatin1(tip));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QFont titleFont()
{
    return platform::bitmapUiFont(platform::BitmapUiFont::Title);
}

} // namespace velmora::looks
