/*
 * Paints the guild windows' pictures in code with QPainter: a panel background with one tint per
 * GuildPanel, the round online or offline mark, and the tick box. Each call draws a fresh image
 * and returns it by value.
 */
#include "client/ui/guild/GuildArt.h"

#include <QPainter>

namespace velmora {

namespace {

// A parchment-dark background with a frame and a tinted title strip, one tint per panel.
QImage panelPicture(QColor tint)
{
    // A fixed 529 x 417 size; RGB32 has no transparency, so the gradient covers every pixel.
    QImage image(529, 417, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, image.height());
    shade.setColorAt(0, QColor(48, 40, 32));
    shade.setColorAt(1, QColor(24, 20, 16));
    p.fillRect(image.rect(), shade);
    // The 34-pixel title strip takes the tint darkened by darker(260), which brings its brightness
    // down to about 1/2.6.
    p.fillRect(QRect(0, 0, image.width(), 34), tint.darker(260));
    p.setPen(QPen(QColor(150, 120, 70), 2));
    // The width and height minus 3 keep the 2-pixel pen inside the image.
    p.drawRect(QRect(1, 1, image.width() - 3, image.height() - 3));
    p.setPen(QPen(QColor(110, 90, 55), 1));
    p.drawLine(8, 34, image.width() - 9, 34);
    return image;
}

} // namespace

QImage GuildPanelPicture(GuildPanel panel)
{
    // None, and any value outside the enum, get the grey tint.
    switch (panel) {
    case GuildPanel::Main:
        return panelPicture(QColor(190, 150, 60));
    case GuildPanel::Bank:
        return panelPicture(QColor(70, 150, 90));
    case GuildPanel::Shop:
        return panelPicture(QColor(70, 110, 180));
    case GuildPanel::Members:
        return panelPicture(QColor(170, 80, 70));
    case GuildPanel::None:
    default:
        return panelPicture(QColor(120, 120, 120));
    }
}

QImage GuildOnlineMarkPicture(bool online)
{
    QImage image(12, 14, QImage::Format_RGB32);
    // Filled white first, because a new QImage's pixels are uninitialised.
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(online ? QColor(0, 110, 0) : QColor(110, 0, 0), 1));
    p.setBrush(online ? QColor(40, 200, 40) : QColor(200, 40, 40));
    p.drawEllipse(QRectF(1.5, 2.5, 9, 9));
    return image;
}

QImage GuildRightBoxPicture(bool ticked)
{
    QImage image(17, 17, QImage::Format_ARGB32);
    // ARGB32 cleared to transparent, so only the box and the tick show.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(2, 2, 12, 12));
    if (ticked) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 120, 0), 2));
        // Two strokes meet at (7, 11.5) to form the tick.
        p.drawLine(QPointF(4.5, 8.5), QPointF(7, 11.5));
        p.drawLine(QPointF(7, 11.5), QPointF(12, 4.5));
    }
    return image;
}

} // namespace velmora
