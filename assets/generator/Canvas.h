#pragma once
// Painting primitives of the art generator: a surface with simple shapes, dithering, a 3 x 5 digit font
// for the pictures that show numbers, and a deterministic noise so every build paints the same pixels.
#include "platform/draw/Surface.h"

#include <cstdint>
#include <string_view>

namespace velmora::art {

using platform::draw::Rgb;
using platform::draw::rgb;
using platform::draw::Surface;

// Pure black is the colour key: it is what "transparent" means in a sheet.
inline constexpr Rgb Clear = 0;

// A colour scaled by percent (never reaching pure black unless it was black), and a mix of two colours.
Rgb shade(Rgb colour, int percent);
Rgb mix(Rgb a, Rgb b, int percentOfB);
// A bright colour from a hue angle (degrees), scaled by `light` percent.
Rgb hue(int degrees, int light = 100);
// A stable pseudo-random value 0..255 from a few integers.
int noise(int a, int b, int c = 0);

class Canvas {
public:
    Canvas(Surface& target, int originX = 0, int originY = 0) : s_(target), ox_(originX), oy_(originY) {}

    // A canvas whose (0, 0) is (x, y) of this one, for painting one cell of a sheet.
    Canvas cell(int x, int y) const { return Canvas(s_, ox_ + x, oy_ + y); }

    void dot(int x, int y, Rgb c);
    void box(int x, int y, int w, int h, Rgb c);
    void frame(int x, int y, int w, int h, Rgb c);
    void line(int x0, int y0, int x1, int y1, Rgb c);
    void disc(int cx, int cy, int r, Rgb c);
    void ring(int cx, int cy, int r, Rgb c);
    // A filled ellipse in the box (x, y, w, h).
    void ellipse(int x, int y, int w, int h, Rgb c);
    // Fills the box with `base`, speckled with lighter and darker dots.
    void texture(int x, int y, int w, int h, Rgb base, int seed, int amount = 12);
    // Digits (and "-") in a 3 x 5 font, 4 pixels per character, with a dark 1-pixel backing so they read
    // on any colour; (x, y) is the top-left corner of the backing.
    void number(int x, int y, long value, Rgb colour = rgb(255, 255, 160));
    static int numberWidth(long value);
    // Text in the bundled 8 x 13 font, outlined in a dark colour.
    void text(int x, int y, std::string_view text, Rgb colour, Rgb outline = rgb(24, 16, 8));
    // A bevelled button-like plate.
    void plate(int x, int y, int w, int h, Rgb face);

private:
    Surface& s_;
    int ox_, oy_;
};

} // namespace velmora::art
