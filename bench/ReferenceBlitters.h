#pragma once
// The drawing libraries the benchmarks measure our surfaces against, over the same pixels: QPainter on
// QImage (the colour key turned into alpha once, beforehand) and SDL's software blitter on SDL surfaces that
// view a surface's pixels (colour key set on the sheets).
#include "platform/draw/Surface.h"

#include <QImage>
#include <SDL.h>
#include <memory>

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

struct FreeSdlSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSdlSurface>;

// An SDL surface over a surface's pixels (no copy); SDL's XRGB8888 is our pixel layout.
inline SdlSurface sdlView(const platform::draw::Surface& s, bool colourKey)
{
    SdlSurface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<platform::draw::Rgb*>(s.scanLine(0)), s.width(),
                                                       s.height(), 32, int(s.bytesPerLine()),
                                                       SDL_PIXELFORMAT_XRGB8888));
    if (view && colourKey)
        SDL_SetColorKey(view.get(), SDL_TRUE, 0);
    return view;
}

} // namespace velmora::bench
