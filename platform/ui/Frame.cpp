/*
 * Frame is a captioned group box. Line is a widget that takes no mouse input and keeps its
 * geometry on the box around its two ends, grown by the pen width. Each setter that moves an end
 * or changes the width calls place(). The ends stay in parent pixels and are shifted into the
 * widget's own coordinates only when painted.
 */
#include "platform/ui/Frame.h"

#include <QPainter>
#include <algorithm>

namespace velmora::platform {

Frame::Frame(QWidget* parent) : Frame(QString(), parent) {}

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

Line::Line(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::setBorderColor(const QColor& color)
{
    color_ = color;
    update();
}

void Line::setBorderWidth(int width)
{
    width_ = std::max(width, 1);
    place();
}

void Line::place()
{
    // The widget covers the line's box, grown by the pen so a thick line is drawn whole.
    const int pad = width_ / 2;
    // Width 3 gives pad 1, so an end at x spans x-1 to x+1: three pixels, the pen's width.
    const QRect box = QRect(QPoint(std::min(x1_, x2_), std::min(y1_, y2_)), QPoint(std::max(x1_, x2_), std::max(y1_, y2_)))
                          .adjusted(-pad, -pad, width_ - 1 - pad, width_ - 1 - pad);
    setGeometry(box);
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The ends are in parent pixels; subtracting the widget's origin draws them in its own.
    const QPoint origin = geometry().topLeft();
    if (width_ == 1) {
        painter.setPen(QPen(color_, 1));
        painter.drawLine(QPoint(x1_, y1_) - origin, QPoint(x2_, y2_) - origin);
        return;
    }
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
    // The half-pixel offset puts the wide pen's centre on the pixel centres, so it fills the box
    // place() made for it.
    const QPointF half(0.5, 0.5);
    painter.drawLine(QPointF(QPoint(x1_, y1_) - origin) + half, QPointF(QPoint(x2_, y2_) - origin) + half);
}

} // namespace velmora::platform
