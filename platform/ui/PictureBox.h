#pragma once
// A picture box: a control with a backing image that keeps what is drawn on it (the client draws
// into picture boxes and copies from picture sheets held by hidden ones). Mouse events carry
// pixels, or twips where the window asks for them. It can hold other controls, as the panels do.
#include "platform/ui/MouseControl.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace velmora::platform {

// How a picture copy combines each source pixel with the target pixel, as the Windows graphics interface
// names it: SrcCopy replaces it, SrcAnd keeps the colour bits both have, SrcPaint the bits either has. The
// two-half overlays use them together: the mask half with SrcAnd (black where the image goes, white where
// the target stays), then the image half with SrcPaint (black where the target stays).
enum class RasterOp { SrcCopy, SrcAnd, SrcPaint };

// Copies the w x h rectangle at (sx, sy) of `source` to (x, y) of `target` (a 32-bit picture) by `op`. The
// parts that lie outside either picture are left out.
void bitBlt(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy, RasterOp op);

// The picture as an opaque 32-bit picture (0xffRRGGBB), as Qt expects its RGB32 pixels to be: pictures made
// from surfaces carry 0 in the top byte, which Qt would take for transparency when it composes them.
QImage opaqueImage(const QImage& picture);

class PictureBox : public MouseControl<QWidget> {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The picture shown under anything drawn; setting it clears the drawing.
    void setPicture(const QImage& picture);
    // The picture as shown: opaque 32-bit pixels (see opaqueImage).
    const QImage& picture() const { return picture_; }

    void setBackColor(const QColor& color);
    QColor backColor() const { return backColor_; }

    // Clears everything drawn: the back colour, then the picture.
    void Cls();

    // The drawing surface, the size of the control (also while it is hidden, when Qt holds the resize event
    // back). Call Refresh() after drawing into it.
    QImage& image() { return drawing(); }
    const QImage& image() const { return const_cast<PictureBox*>(this)->drawing(); }
    void Refresh() { update(); }

    // Copies the rectangle `source` of `sheet` to (x, y). With a key colour, pixels of exactly that colour
    // are left out. Parts outside the sheet or the box are clipped.
    void paintFrom(int x, int y, const QImage& sheet, const QRect& source);
    void paintFromKeyed(int x, int y, const QImage& sheet, const QRect& source, QRgb keyColor);
    // A copy into the drawing by a raster operation (see bitBlt).
    void BitBlt(int x, int y, int w, int h, const QImage& source, int sx, int sy, RasterOp op);

    // Inner size in pixels.
    int ScaleWidth() const { return width(); }
    int ScaleHeight() const { return height(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The drawing at the control's size, made when first needed: a cleared box holds no pixels of its own
    // (a window builds dozens of panels that are cleared, coloured and given pictures before they are shown
    // or drawn on, and many never are).
    QImage& drawing();
    // Gives the drawing the control's size: what was drawn stays, new area shows the back colour and picture.
    void fitImage();
    // The back colour under the picture over `area`: what a cleared box shows.
    void paintBlank(QPainter& p, const QRect& area) const;

    QImage picture_;
    qint64 pictureSource_ = 0; // cacheKey of the picture picture_ was converted from
    QColor backColor_ = QColor(Qt::black);
    QImage image_;
    bool cleared_ = true; // the drawing is the back colour under the picture and nothing else; image_ is stale
};

} // namespace velmora::platform
