#include "platform/ui/PictureBox.h"

#include "platform/sys/PixelLoops.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>

namespace velmora::platform {

namespace {

constexpr QRgb kColour = 0x00FFFFFFu;
constexpr QRgb kOpaque = 0xFF000000u;

// One loop per operation: a plain loop over a row that the compiler can vectorise.
template <class Combine>
VELMORA_PIXEL_LOOP void combineRows(QImage& target, const QImage& from, std::int64_t x, std::int64_t y,
                                    std::int64_t sx, std::int64_t sy, std::int64_t left, std::int64_t top,
                                    std::int64_t right, std::int64_t bottom, Combine combine)
{
    for (std::int64_t row = top; row < bottom; ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(int(sy + row))) + sx;
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(int(y + row))) + x;
        for (std::int64_t col = left; col < right; ++col)
            out[col] = combine(out[col], in[col] & kColour) | kOpaque;
    }
}

// The picture a box holds is its own size, at least one pixel each way.
QSize imageSize(const QWidget& box)
{
    return {std::max(1, box.width()), std::max(1, box.height())};
}

struct Copy {
    QRgb operator()(QRgb, QRgb s) const { return s; }
};
struct And {
    QRgb operator()(QRgb d, QRgb s) const { return d & s; }
};
struct Paint {
    QRgb operator()(QRgb d, QRgb s) const { return d | s; }
};

} // namespace

void bitBlt(QImage& target, int x, int y, int w, int h, const QImage& source, int sx, int sy, RasterOp op)
{
    if (source.isNull() || target.isNull() || w <= 0 || h <= 0)
        return;
    const QImage from = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                            ? source
                            : source.convertToFormat(QImage::Format_RGB32);
    if (target.format() != QImage::Format_RGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    // Clip the rectangle to both pictures, moving source and target corners together (64-bit sums, so no
    // corner far outside can wrap round).
    std::int64_t left = 0, top = 0, right = w, bottom = h;
    left = std::max({left, -std::int64_t(x), -std::int64_t(sx)});
    top = std::max({top, -std::int64_t(y), -std::int64_t(sy)});
    right = std::min({right, std::int64_t(target.width()) - x, std::int64_t(from.width()) - sx});
    bottom = std::min({bottom, std::int64_t(target.height()) - y, std::int64_t(from.height()) - sy});
    if (left >= right || top >= bottom)
        return;
    switch (op) {
    case RasterOp::SrcCopy:
        combineRows(target, from, x, y, sx, sy, left, top, right, bottom, Copy{});
        break;
    case RasterOp::SrcAnd:
        combineRows(target, from, x, y, sx, sy, left, top, right, bottom, And{});
        break;
    case RasterOp::SrcPaint:
        combineRows(target, from, x, y, sx, sy, left, top, right, bottom, Paint{});
        break;
    }
}

PictureBox::PictureBox(QWidget* parent) : MouseControl<QWidget>(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

QImage opaqueImage(const QImage& picture)
{
    if (picture.format() == QImage::Format_RGB32) {
        // The pixels taken for straight ARGB32 and converted back in place: Qt sets every top byte on that way,
        // with one copy instead of two.
        QImage opaque = picture.copy();
        opaque.reinterpretAsFormat(QImage::Format_ARGB32);
        opaque.convertTo(QImage::Format_RGB32);
        return opaque;
    }
    // Through ARGB32: Qt sets the top byte of every RGB32 pixel on that way.
    return picture.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
}

void PictureBox::setPicture(const QImage& picture)
{
    // Windows set the same picture again and again (a chat tab marked unread at every line): convert once,
    // and on a box showing that picture alone paint nothing again (its repaint also repainted what it lies
    // over, the chat box under the tab strip). Converted now, not when first shown: the picture may be a view
    // of pixels its owner frees or redraws.
    if (!picture.isNull() && picture.cacheKey() == pictureSource_ && cleared_)
        return;
    if (picture.isNull() || picture.cacheKey() != pictureSource_) {
        picture_ = opaqueImage(picture);
        pictureSource_ = picture.isNull() ? 0 : picture.cacheKey();
    }
    Cls();
}

void PictureBox::setBackColor(const QColor& color)
{
    backColor_ = color;
    Cls();
}

void PictureBox::Cls()
{
    cleared_ = true;
    update();
}

QImage& PictureBox::drawing()
{
    if (!cleared_) {
        fitImage();
        return image_;
    }
    // Cleared whole: a box of a new size needs none of what it held.
    const QSize size = imageSize(*this);
    if (image_.size() != size)
        image_ = QImage(size, QImage::Format_RGB32);
    QPainter p(&image_);
    paintBlank(p, image_.rect());
    cleared_ = false;
    return image_;
}

void PictureBox::paintFrom(int x, int y, const QImage& sheet, const QRect& source)
{
    const QRect src = source.intersected(sheet.rect());
    if (src.isEmpty()) {
        return;
    }
    QPainter p(&drawing());
    p.drawImage(QPoint(x + src.x() - source.x(), y + src.y() - source.y()), sheet, src);
    update();
}

void PictureBox::paintFromKeyed(int x, int y, const QImage& sheet, const QRect& source, QRgb keyColor)
{
    const QImage from = sheet.convertToFormat(QImage::Format_RGB32);
    const QRect src = source.intersected(from.rect());
    const QRgb key = keyColor | 0xFF000000u;
    drawing();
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

void PictureBox::BitBlt(int x, int y, int w, int h, const QImage& source, int sx, int sy, RasterOp op)
{
    bitBlt(image(), x, y, w, h, source, sx, sy, op);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (cleared_)
        paintBlank(p, rect()); // what the drawing would hold, painted without making it
    else
        p.drawImage(0, 0, image_);
}

void PictureBox::paintBlank(QPainter& p, const QRect& area) const
{
    QColor back = backColor_;
    back.setAlpha(255); // the drawing is opaque, whatever the colour says
    p.fillRect(area, back);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    MouseControl<QWidget>::resizeEvent(e);
    if (!cleared_)
        fitImage();
}

void PictureBox::fitImage()
{
    const QSize size = imageSize(*this);
    if (image_.size() == size)
        return;
    QImage grown(size, QImage::Format_RGB32);
    QPainter p(&grown);
    paintBlank(p, grown.rect());
    p.drawImage(0, 0, image_);
    p.end();
    image_ = grown;
}

} // namespace velmora::platform
