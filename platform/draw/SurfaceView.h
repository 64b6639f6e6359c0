#pragma once
// Presentation of a surface on screen: the play field shows the back buffer by wrapping its pixels in a
// QImage for the paint, without copying them.
#include "platform/draw/Surface.h"

#include <QPainter>
#include <QWidget>

namespace velmora::platform::draw {

// Paints `source` of `surface` with its top-left corner at `at`. A rectangle that leaves the surface is
// cut to it.
void presentSurface(QPainter& painter, QPoint at, const Surface& surface, const Rect& source);

// A widget that shows a window of a surface, e.g. the 512 x 384 view of a larger back buffer.
class SurfaceView : public QWidget {
public:
    explicit SurfaceView(QWidget* parent = nullptr);

    // Shows `source` of `surface`: a shown view paints it at once, as a flip did, without a turn of the event
    // loop; later paints show it too. The surface must outlive the view or be replaced by another call
    // (nullptr shows nothing).
    void present(const Surface* surface, const Rect& source);
    const Surface* surface() const { return surface_; }
    const Rect& source() const { return source_; }
    // What the view shows, as a copy at the view's size (black where the surface does not reach).
    QImage snapshot() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintInto(QPainter& painter) const;

    const Surface* surface_ = nullptr;
    Rect source_;
};

} // namespace velmora::platform::draw
