#include "platform/draw/SurfaceView.h"

#include <QRegion>

#include <algorithm>

namespace velmora::platform::draw {

namespace {

// The part of `source` inside the surface, and where it lands relative to the source's corner.
struct Cut {
    QRect from;
    QPoint offset;
};

Cut cutToSurface(const Surface& surface, const Rect& source)
{
    const QRect wanted(source.left, source.top, source.width(), source.height());
    const QRect cut = wanted.intersected(QRect(0, 0, surface.width(), surface.height()));
    return {cut, cut.topLeft() - wanted.topLeft()};
}

} // namespace

void presentSurface(QPainter& painter, QPoint at, const Surface& surface, const Rect& source)
{
    const Cut cut = cutToSurface(surface, source);
    if (!cut.from.isEmpty())
        painter.drawImage(at + cut.offset, surface.image(), cut.from);
}

SurfaceView::SurfaceView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::present(const Surface* surface, const Rect& source)
{
    surface_ = surface;
    source_ = source;
    repaint();
}

void SurfaceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintInto(painter);
}

void SurfaceView::paintInto(QPainter& painter) const
{
    // Black only where the surface does not reach: the play field fills the whole view every frame.
    QRegion black(rect());
    if (surface_) {
        const Cut cut = cutToSurface(*surface_, source_);
        black -= QRect(cut.offset, cut.from.size());
    }
    for (const QRect& part : black)
        painter.fillRect(part, Qt::black);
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
