#include "platform/ui/PictureBox.h"

#include <QPainter>
#include <QResizeEvent>

namespace velmora::platform {

PictureBox::PictureBox(QWidget* parent) : MouseControl<QWidget>(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    Cls();
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    Cls();
}

void PictureBox::setBackColor(const QColor& color)
{
    backColor_ = color;
    Cls();
}

void PictureBox::Cls()
{
    image_.fill(backColor_);
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
    update();
}

void PictureBox::paintFrom(int x, int y, const QImage& sheet, const QRect& source)
{
    const QRect src = source.intersected(sheet.rect());
    if (src.isEmpty()) {
        return;
    }
    QPainter p(&image_);
    p.drawImage(QPoint(x + src.x() - source.x(), y + src.y() - source.y()), sheet, src);
    update();
}

void PictureBox::paintFromKeyed(int x, int y, const QImage& sheet, const QRect& source, QRgb keyColor)
{
    const QImage from = sheet.convertToFormat(QImage::Format_RGB32);
    const QRect src = source.intersected(from.rect());
    const QRgb key = keyColor | 0xFF000000u;
    for (int sy = src.top(); sy <= src.bottom(); ++sy) {
        const int dy = y + sy - source.y();
        if (dy < 0 || dy >= image_.height()) {
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(sy));
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(dy));
        for (int sx = src.left(); sx <= src.right(); ++sx) {
            const int dx = x + sx - source.x();
            if (dx >= 0 && dx < image_.width() && (in[sx] | 0xFF000000u) != key) {
                out[dx] = in[sx];
            }
        }
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    MouseControl<QWidget>::resizeEvent(e);
    // What was drawn stays; new area shows the back colour and the picture.
    QImage grown(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    grown.fill(backColor_);
    QPainter p(&grown);
    if (!picture_.isNull()) {
        p.drawImage(0, 0, picture_);
    }
    p.drawImage(0, 0, image_);
    p.end();
    image_ = grown;
}

} // namespace velmora::platform
