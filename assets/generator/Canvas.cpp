/*
 * Implements the colour helpers and the Canvas drawing calls. Every shape passes its coordinates
 * through the canvas origin and clips to the target surface. Shapes are drawn either through dot
 * or, for box, by filling clipped scan-line ranges directly. The noise function and the fixed
 * seeds passed to texture make every run paint identical pixels.
 */
#include "assets/generator/Canvas.h"

#include "platform/draw/BitmapFont.h"
#include "platform/draw/SmallDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace velmora::art {

namespace {

// Shift 16 gives red, 8 green and 0 blue, as shade and mix use it.
int channel(Rgb c, int shift)
{
    return int((c >> shift) & 0xFF);
}

} // namespace

// Percent above 100 lightens, and each channel is clamped to 255. A colour that rounds down to
// pure black becomes rgb(1, 1, 1) so it is not read as transparent. For example, rgb(1, 0, 0) at
// 50 percent becomes 0, which is then lifted to rgb(1, 1, 1).
Rgb shade(Rgb colour, int percent)
{
    if (colour == Clear)
        return Clear;
    auto f = [&](int shift) { return std::clamp(channel(colour, shift) * percent / 100, 0, 255); };
    Rgb out = rgb(f(16), f(8), f(0));
    return out == Clear ? rgb(1, 1, 1) : out;
}

// p is the percent of b. With channels 200 and 100 and p = 25, the result is (200*75 + 100*25) /
// 100 = 175, truncated by integer division.
Rgb mix(Rgb a, Rgb b, int p)
{
    auto f = [&](int shift) { return (channel(a, shift) * (100 - p) + channel(b, shift) * p) / 100; };
    return rgb(f(16), f(8), f(0));
}

Rgb hue(int degrees, int light)
{
    const double h = std::fmod(degrees, 360.0) / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    if (h < 1)
        r = 1, g = x;
    else if (h < 2)
        r = x, g = 1;
    else if (h < 3)
        g = 1, b = x;
    else if (h < 4)
        g = x, b = 1;
    else if (h < 5)
        r = x, b = 1;
    else
        r = 1, b = x;
    // Each channel maps 0..1 onto 60..230. For 90 degrees, h = 1.5 and x = 0.5, so r = 145, g =
    // 230 and b = 60 before shading.
    auto f = [&](double v) { return int(60 + v * 170); };
    return shade(rgb(f(r), f(g), f(b)), light);
}

// Unsigned arithmetic wraps, then xor-shifts spread the bits, and the low byte is kept. The same
// three inputs always give the same value.
int noise(int a, int b, int c)
{
    std::uint32_t h = std::uint32_t(a) * 374761393u + std::uint32_t(b) * 668265263u + std::uint32_t(c) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return int((h ^ (h >> 16)) & 0xFF);
}

void Canvas::dot(int x, int y, Rgb c)
{
    x += ox_;
    y += oy_;
    if (x >= 0 && y >= 0 && x < s_.width() && y < s_.height())
        s_.setPixel(x, y, c);
}

void Canvas::box(int x, int y, int w, int h, Rgb c)
{
    // The end is kept at least at the start, so a box lying fully off the surface fills an empty
    // range rather than a reversed one.
    const int x0 = std::max(0, x + ox_), y0 = std::max(0, y + oy_);
    const int x1 = std::min(s_.width(), x + ox_ + w), y1 = std::min(s_.height(), y + oy_ + h);
    for (int row = y0; row < y1; ++row)
        std::fill(s_.scanLine(row) + x0, s_.scanLine(row) + std::max(x0, x1), c);
}

void Canvas::frame(int x, int y, int w, int h, Rgb c)
{
    box(x, y, w, 1, c);
    box(x, y + h - 1, w, 1, c);
    box(x, y, 1, h, c);
    box(x + w - 1, y, 1, h, c);
}

// This uses a Bresenham walk with a combined error term, and both end points are drawn. From (0,0)
// to (2,1) it draws (0,0), (1,1) and (2,1).
void Canvas::line(int x0, int y0, int x1, int y1, Rgb c)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy;;) {
        dot(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// The threshold r*r + r rounds the edge. With r = 1 it fills the full 3 x 3 square, and with r = 0
// it fills a single dot.
void Canvas::disc(int cx, int cy, int r, Rgb c)
{
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r + r)
                dot(cx + x, cy + y, c);
}

void Canvas::ring(int cx, int cy, int r, Rgb c)
{
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const int d = x * x + y * y;
            // Keeps the points inside the disc of radius r but outside the disc of radius r - 1,
            // using the same rounding as disc.
            if (d <= r * r + r && d >= (r - 1) * (r - 1) + (r - 1))
                dot(cx + x, cy + y, c);
        }
}

void Canvas::ellipse(int x, int y, int w, int h, Rgb c)
{
    const double rx = w / 2.0, ry = h / 2.0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Tests pixel centres against the unit circle, scaled to the box.
            const double dx = (col + 0.5 - rx) / rx, dy = (row + 0.5 - ry) / ry;
            if (dx * dx + dy * dy <= 1.0)
                dot(x + col, y + row, c);
        }
}

void Canvas::texture(int x, int y, int w, int h, Rgb base, int seed, int amount)
{
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Adding ox_ % 7 shifts the speckle pattern between cells at different origins. A
            // noise value below amount darkens to 82 percent, and one above 255 - amount lightens
            // to 118 percent.
            const int n = noise(col + ox_ % 7, row, seed);
            dot(x + col, y + row, n < amount ? shade(base, 82) : n > 255 - amount ? shade(base, 118) : base);
        }
}

int Canvas::numberWidth(long value)
{
    return platform::draw::smallNumberWidth(value);
}

void Canvas::number(int x, int y, long value, Rgb colour)
{
    // Every pixel of the digit picture, including its dark backing, is copied through dot and
    // clipped.
    const Surface picture = platform::draw::smallNumberPicture(value, colour, rgb(20, 20, 28));
    for (int row = 0; row < picture.height(); ++row)
        for (int col = 0; col < picture.width(); ++col)
            dot(x + col, y + row, picture.pixel(col, row));
}

void Canvas::text(int x, int y, std::string_view text, Rgb colour, Rgb outline)
{
    // The eight offset copies in the outline colour are drawn first so the centre copy lands on
    // top. The origin is added by hand because drawText writes to the surface itself.
    const auto& font = platform::draw::BitmapFont::get(platform::draw::BitmapFont::Cell::Medium13);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy)
                font.drawText(s_, ox_ + x + dx, oy_ + y + dy, text, outline);
    font.drawText(s_, ox_ + x, oy_ + y, text, colour);
}

// The face is painted first and the edges over it: light (140 percent) on the top and left, dark
// (55 percent) on the bottom and right.
void Canvas::plate(int x, int y, int w, int h, Rgb face)
{
    box(x, y, w, h, face);
    box(x, y, w, 1, shade(face, 140));
    box(x, y, 1, h, shade(face, 140));
    box(x, y + h - 1, w, 1, shade(face, 55));
    box(x + w - 1, y, 1, h, shade(face, 55));
}

} // namespace velmora::art
