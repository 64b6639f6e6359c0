#include "platform/draw/SurfaceView.h"

#include <algorithm>

namespace velmora::platform::draw {

void presentSurface(QPainter& painter, QPoint at, const Surface& surface, const Rect& source)
{
    const QRect wanted(source.left, source.top, source.width(), source.height());
    const QRect cut = wanted.intersected(QRect(0, 0, surface.width(), surface.height()));
    if (cut.isEmpty())
        return;
    painter.drawImage(at + (cut.topLeft() - wanted.topLeft()), surface.image(), cut);
}

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::present(const Surface* surface, const Rect& source)
{
    surface_ = surface;
    source_ = source;
    update();
}

void SurfaceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintInto(painter);
}

void SurfaceView::paintInto(QPainter& painter) const
{
    painter.fillRect(rect(), Qt::black);
    if (surface_)
        presentSurface(painter, QPoint(0, 0), *surface_, source_);
}

QImage SurfaceView::snapshot() const
{
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintInto(painter);
    return image;
}

} // namespace velmora::platform::draw
