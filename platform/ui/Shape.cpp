/*
 * Fills the whole widget with one colour, scheduling a repaint on each change; mouse events pass
 * through it.
 */
#include "platform/ui/Shape.h"

#include <QPainter>

namespace velmora::platform {

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(const QColor& color)
{
    fill_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), fill_);
}

} // namespace velmora::platform
