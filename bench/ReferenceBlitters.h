#pragma once
// The drawing libraries the benchmarks measure our surfaces against, over the same pixels: QPainter on
// QImage (the colour key turned into alpha once, beforehand) and SDL's software blitter on SDL surfaces that
// view a surface's pixels (colour key set on the sheets, run-length encoded where asked: SDL's fast path for
// keyed sprites).
#include "platform/draw/BitmapFont.h"
#include "platform/draw/Surface.h"

#include <QImage>
#include <SDL.h>
#include <memory>
#include <string_view>
#include <vector>

namespace velmora::bench {

// The sheet with black made transparent, for QPainter's keyed copies.
inline QImage keyedImage(const platform::draw::Surface& sheet)
{
    QImage image = sheet.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0)
                line[x] = 0;
    }
    return image;
}

// A QImage target with the same row length as our surface of that size (which pads rows of a whole number
// of kilobytes by one cache line), so both write the same memory layout.
class PaddedImage {
public:
    PaddedImage(int width, int height)
        : stride_(platform::draw::Surface(width, height).bytesPerLine()),
          pixels_(stride_ * std::size_t(height) / sizeof(platform::draw::Rgb)),
          image_(reinterpret_cast<uchar*>(pixels_.data()), width, height, qsizetype(stride_), QImage::Format_RGB32)
    {
    }
    QImage& image() { return image_; }

private:
    std::size_t stride_;
    std::vector<platform::draw::Rgb> pixels_;
    QImage image_;
};

// The glyphs of a bitmap font in one colour, side by side (character c at x = 8c), transparent around them:
// the same glyph pictures our text drawing sets pixel by pixel, for QPainter to blit.
inline QImage glyphStrip(const platform::draw::BitmapFont& font, platform::draw::Rgb colour)
{
    using platform::draw::BitmapFont;
    QImage strip(256 * BitmapFont::advance, font.height(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(0);
    for (int c = 0; c < 256; ++c) {
        const unsigned char* rows = font.glyph(static_cast<unsigned char>(c));
        if (!rows)
            continue;
        for (int y = 0; y < font.height(); ++y)
            for (int x = 0; x < BitmapFont::advance; ++x)
                if (rows[y] & (0x80u >> x))
                    strip.setPixel(c * BitmapFont::advance + x, y, 0xFF000000u | colour);
    }
    return strip;
}

// Each character of `text` blitted from its glyph strip, with the first cell's corner at (x, y).
template <typename Painter>
void drawGlyphs(Painter& painter, const QImage& strip, int x, int y, std::string_view text)
{
    using platform::draw::BitmapFont;
    for (unsigned char c : text) {
        painter.drawImage(QPoint(x, y), strip, QRect(c * BitmapFont::advance, 0, BitmapFont::advance, strip.height()));
        x += BitmapFont::advance;
    }
}

struct FreeSdlSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSdlSurface>;

enum class SdlKey { None, Key, KeyRle };

// An SDL surface over a surface's pixels (no copy); SDL's XRGB8888 is our pixel layout.
inline SdlSurface sdlView(const platform::draw::Surface& s, SdlKey key)
{
    SdlSurface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<platform::draw::Rgb*>(s.scanLine(0)), s.width(),
                                                       s.height(), 32, int(s.bytesPerLine()),
                                                       SDL_PIXELFORMAT_XRGB8888));
    if (view && key != SdlKey::None)
        SDL_SetColorKey(view.get(), SDL_TRUE, 0);
    if (view && key == SdlKey::KeyRle)
        SDL_SetSurfaceRLE(view.get(), 1);
    return view;
}

} // namespace velmora::bench
