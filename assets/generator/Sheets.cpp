#include "assets/generator/Sheets.h"

#include <array>
#include <cmath>

namespace velmora::art {

namespace {

constexpr int Cell = 32;

// A bright colour from a hue angle (degrees), for the families of sprites, items and spells.
Rgb hue(int degrees, int light = 100)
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
    auto f = [&](double v) { return int(60 + v * 170); };
    return shade(rgb(f(r), f(g), f(b)), light);
}

void cellNumber(Canvas c, int size, long value)
{
    c.number(size - Canvas::numberWidth(value) - 1, size - 8, value);
}

// ---- tiles -------------------------------------------------------------------------------------------

constexpr std::array<Rgb, 10> groundColours = {
    rgb(70, 140, 60),  rgb(120, 96, 60), rgb(210, 190, 120), rgb(50, 90, 170), rgb(128, 128, 128),
    rgb(150, 105, 60), rgb(150, 70, 60), rgb(225, 230, 240), rgb(90, 70, 90),  rgb(60, 110, 90)};

void paintGround(Canvas c, int row, int col, int n)
{
    const Rgb base = shade(groundColours[std::size_t(row % 10)], 85 + col * 5);
    c.texture(0, 0, Cell, Cell, base, n, 18 + col * 4);
    switch (row % 10) {
    case 3: // water: light ripples
        for (int i = 0; i < 4; ++i)
            c.line(4 + 7 * i, 8 + 5 * (i % 2) + col, 8 + 7 * i, 8 + 5 * (i % 2) + col, shade(base, 140));
        break;
    case 4: // stone floor: slabs
    case 6: // brick floor
        for (int y = 0; y < Cell; y += 8)
            c.box(0, y, Cell, 1, shade(base, 65));
        for (int y = 0; y < Cell; y += 8)
            c.box(((y / 8) % 2) * 8 + 4, y, 1, 8, shade(base, 65));
        break;
    case 5: // wood floor: planks
        for (int x = 0; x < Cell; x += 6)
            c.box(x, 0, 1, Cell, shade(base, 70));
        break;
    default:
        if (col == 2) // flowers in the grass family
            for (int i = 0; i < 5; ++i)
                c.dot(noise(n, i) % 30 + 1, noise(i, n) % 30 + 1, hue(noise(n, i, 3)));
        break;
    }
}

void paintWall(Canvas c, int row, int col, int n)
{
    const Rgb base = shade(groundColours[std::size_t((row + 4) % 10)], 75 + col * 6);
    c.texture(0, 0, Cell, Cell, base, n, 20);
    for (int y = 0; y < Cell; y += 8) {
        c.box(0, y, Cell, 1, shade(base, 55));
        for (int x = (y / 8 % 2) * 8; x < Cell; x += 16)
            c.box(x, y, 1, 8, shade(base, 55));
    }
    if (col == 6) { // a door
        c.box(9, 6, 14, 26, rgb(110, 70, 30));
        c.frame(9, 6, 14, 26, rgb(60, 36, 16));
        c.dot(20, 20, rgb(230, 200, 60));
    }
}

void paintObject(Canvas c, int kind, int n)
{
    const Rgb tint = hue(noise(n, 7) * 3);
    switch (kind % 8) {
    case 0: // flowers
        for (int i = 0; i < 6; ++i) {
            const int x = 6 + noise(n, i) % 20, y = 8 + noise(i, n) % 18;
            c.line(x, y, x, y + 4, rgb(40, 120, 40));
            c.disc(x, y, 1, tint);
        }
        break;
    case 1: // bush
        c.ellipse(4, 10, 24, 18, rgb(40, 110, 40));
        c.ellipse(8, 12, 10, 8, rgb(70, 150, 60));
        break;
    case 2: // rock
        c.ellipse(5, 12, 22, 16, rgb(120, 120, 115));
        c.ellipse(8, 14, 10, 6, rgb(165, 165, 160));
        break;
    case 3: // sign post
        c.box(15, 16, 3, 14, rgb(100, 70, 40));
        c.plate(6, 6, 20, 11, rgb(170, 130, 80));
        break;
    case 4: // chest
        c.plate(6, 12, 20, 14, rgb(140, 90, 40));
        c.box(6, 17, 20, 2, rgb(200, 170, 60));
        c.box(15, 16, 3, 4, rgb(230, 210, 80));
        break;
    case 5: // barrel
        c.ellipse(9, 8, 14, 20, rgb(130, 85, 45));
        c.box(9, 12, 14, 1, rgb(70, 70, 70));
        c.box(9, 22, 14, 1, rgb(70, 70, 70));
        break;
    case 6: // fence
        for (int x = 2; x < Cell; x += 10)
            c.box(x, 8, 3, 20, rgb(150, 110, 70));
        c.box(0, 12, Cell, 2, rgb(120, 85, 50));
        c.box(0, 21, Cell, 2, rgb(120, 85, 50));
        break;
    default: // crate
        c.plate(6, 8, 20, 20, rgb(170, 120, 60));
        c.line(7, 9, 24, 26, rgb(110, 75, 35));
        c.line(24, 9, 7, 26, rgb(110, 75, 35));
        break;
    }
}

void paintFringe(Canvas c, int kind, int n)
{
    switch (kind % 4) {
    case 0: // tree crown
        c.disc(16, 14, 13, rgb(30, 95, 35));
        c.disc(12, 10, 6, rgb(55, 135, 50));
        for (int i = 0; i < 8; ++i)
            c.dot(6 + noise(n, i) % 20, 4 + noise(i, n) % 20, rgb(80, 160, 70));
        break;
    case 1: // roof
        for (int y = 0; y < 24; ++y)
            c.box(0, y, Cell, 1, (y / 4) % 2 ? rgb(150, 50, 40) : rgb(120, 40, 32));
        break;
    case 2: // arch
        c.box(0, 0, Cell, 8, rgb(140, 140, 135));
        c.box(0, 0, 6, 28, rgb(140, 140, 135));
        c.box(26, 0, 6, 28, rgb(140, 140, 135));
        break;
    default: // hanging vines
        for (int x = 3; x < Cell; x += 6)
            c.line(x, 0, x + noise(n, x) % 3 - 1, 10 + noise(x, n) % 16, rgb(50, 140, 60));
        break;
    }
}

void paintPlaceholder(Canvas c)
{
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x)
            c.dot(x, y, ((x / 4 + y / 4) % 2) ? rgb(24, 24, 40) : rgb(40, 40, 64));
    c.text(12, 9, "?", rgb(200, 200, 230));
}

} // namespace

Surface paintTiles(bool night)
{
    Surface sheet(7 * Cell, TileRows * Cell);
    Canvas canvas(sheet);
    for (int n = 0; n < 7 * TileRows; ++n) {
        const int row = n / 7, col = n % 7;
        Canvas c = canvas.cell(col * Cell, row * Cell);
        const int family = row % 60;
        if (n == 19)
            paintPlaceholder(c);
        else if (family < 10)
            paintGround(c, family, col, n);
        else if (family < 20)
            paintWall(c, family, col, n);
        else if (family < 40)
            paintObject(c, family + col, n);
        else
            paintFringe(c, family + col, n);
    }
    if (night) // moonlight: darker and bluer, colour key kept
        for (int y = 0; y < sheet.height(); ++y)
            for (Rgb* p = sheet.scanLine(y); p != sheet.scanLine(y) + sheet.width(); ++p)
                *p = *p == Clear ? Clear : mix(shade(*p, 45), rgb(20, 30, 80), 25);
    for (int n = 0; n < 7 * TileRows; ++n)
        cellNumber(canvas.cell(n % 7 * Cell, n / 7 * Cell), Cell, n);
    return sheet;
}

void paintCharacter(Canvas c, int sprite, int direction, int step)
{
    const Rgb tunic = hue(sprite * 47), trousers = shade(hue(sprite * 47 + 180), 60);
    const Rgb skin = std::array{rgb(240, 200, 160), rgb(200, 150, 110), rgb(140, 95, 60)}[std::size_t(sprite % 3)];
    const Rgb hair =
        std::array{rgb(70, 45, 20), rgb(230, 200, 90), rgb(30, 30, 30), rgb(170, 70, 30)}[std::size_t(sprite % 4)];
    const Rgb outline = rgb(20, 16, 12);
    if (direction < 0) { // lying body
        c.ellipse(3, 18, 26, 10, shade(tunic, 60));
        c.disc(6, 22, 4, shade(skin, 70));
        c.box(22, 20, 8, 3, shade(trousers, 70));
        c.box(22, 25, 8, 3, shade(trousers, 70));
        c.line(10, 29, 24, 29, rgb(120, 20, 20));
        return;
    }
    const int legSwing = step == 1 ? 2 : 0;
    // legs
    if (direction <= 1) {
        c.box(12, 22, 3, 7 - legSwing, trousers);
        c.box(17, 22, 3, 7 + legSwing - (legSwing ? 2 : 0), trousers);
    } else {
        c.box(14 - legSwing, 22, 3, 7, trousers);
        c.box(15 + legSwing, 22, 3, 7, shade(trousers, 80));
    }
    // body and arms
    c.box(11, 13, 10, 10, tunic);
    c.frame(11, 13, 10, 10, shade(tunic, 60));
    const bool attacking = step == 2;
    if (direction == 2 || direction == 3) {
        const int dx = direction == 3 ? 1 : -1;
        const int handX = attacking ? 16 + dx * 10 : 16 + dx * 2;
        c.line(16, 15, handX, attacking ? 16 : 21, skin);
        if (attacking)
            c.line(handX, 16, handX + dx * 5, 11, rgb(210, 210, 220));
    } else {
        c.box(8, 14, 3, 7, tunic);
        c.box(21, 14, 3, attacking ? 3 : 7, tunic);
        if (attacking)
            c.line(24, 14, 28, direction == 0 ? 5 : 25, rgb(210, 210, 220));
    }
    // head
    c.disc(16, 8, 5, skin);
    c.ring(16, 8, 5, outline);
    switch (direction) {
    case 0: // back: hair covers the head
        c.disc(16, 8, 4, hair);
        break;
    case 1:
        c.box(12, 3, 9, 3, hair);
        c.dot(14, 8, outline);
        c.dot(18, 8, outline);
        break;
    case 2:
        c.box(13, 3, 8, 3, hair);
        c.box(18, 3, 3, 6, hair);
        c.dot(13, 8, outline);
        break;
    default:
        c.box(12, 3, 8, 3, hair);
        c.box(12, 3, 3, 6, hair);
        c.dot(19, 8, outline);
        break;
    }
}

Surface paintSprites()
{
    Surface sheet(13 * Cell, SpriteRows * Cell);
    Canvas canvas(sheet);
    for (int s = 0; s < SpriteRows; ++s)
        for (int col = 0; col < 13; ++col) {
            Canvas c = canvas.cell(col * Cell, s * Cell);
            paintCharacter(c, s, col == 12 ? -1 : col / 3, col % 3);
            c.number(0, 0, s);
        }
    return sheet;
}

Surface paintBigSprites()
{
    // Large creatures: painted at 32 x 32 and doubled, so they keep the pixel look.
    constexpr int Big = 64;
    Surface sheet(13 * Big, BigSpriteRows * Big);
    Surface small(Cell, Cell);
    for (int s = 0; s < BigSpriteRows; ++s)
        for (int col = 0; col < 13; ++col) {
            small.fill(small.rect(), Clear);
            Canvas c(small);
            const int direction = col == 12 ? -1 : col / 3, step = col % 3;
            const Rgb skin = hue(s * 71 + 20, 80);
            if (direction < 0) {
                c.ellipse(2, 18, 28, 12, shade(skin, 55));
            } else {
                c.ellipse(4, 8 + (step == 1 ? 1 : 0), 24, 20, skin);
                c.ellipse(8, 14, 16, 10, shade(skin, 125));
                c.box(8, 26, 4, 5 - (step == 1 ? 2 : 0), shade(skin, 70));
                c.box(20, 26, 4, 5, shade(skin, 70));
                c.line(8, 9, 5, 3, rgb(235, 230, 210));
                c.line(23, 9, 26, 3, rgb(235, 230, 210));
                if (direction != 0) {
                    const int eyeShift = direction == 2 ? -3 : direction == 3 ? 3 : 0;
                    c.dot(12 + eyeShift, 13, rgb(255, 230, 40));
                    c.dot(19 + eyeShift, 13, rgb(255, 230, 40));
                }
                if (step == 2)
                    c.box(direction == 2 ? 0 : 26, 16, 6, 3, rgb(255, 120, 40));
            }
            sheet.bltStretch({col * Big, s * Big, col * Big + Big, s * Big + Big}, small, small.rect(), false);
            Canvas(sheet).cell(col * Big, s * Big).number(0, 0, s);
        }
    return sheet;
}

Surface paintItems()
{
    Surface sheet(7 * Cell, ItemRows * Cell);
    Canvas canvas(sheet);
    for (int p = 0; p < 7 * ItemRows; ++p) {
        Canvas c = canvas.cell(p % 7 * Cell, p / 7 * Cell);
        const Rgb tint = hue(p * 29), metal = rgb(190, 195, 205);
        switch (p % 10) {
        case 0: // sword
            c.line(8, 24, 24, 8, metal);
            c.line(9, 24, 25, 8, shade(metal, 70));
            c.line(6, 20, 12, 26, tint);
            break;
        case 1: // shield
            c.ellipse(8, 6, 16, 20, tint);
            c.ring(16, 16, 7, shade(tint, 60));
            break;
        case 2: // helmet
            c.ellipse(8, 8, 16, 14, metal);
            c.box(8, 16, 16, 4, shade(tint, 80));
            break;
        case 3: // armour
            c.plate(9, 8, 14, 16, tint);
            c.box(5, 8, 4, 8, tint);
            c.box(23, 8, 4, 8, tint);
            break;
        case 4: // potion
            c.disc(16, 18, 7, tint);
            c.box(14, 7, 4, 5, rgb(200, 220, 230));
            c.dot(13, 15, rgb(255, 255, 255));
            break;
        case 5: // ring
            c.ring(16, 17, 6, rgb(230, 200, 60));
            c.disc(16, 10, 2, tint);
            break;
        case 6: // staff
            c.line(10, 26, 22, 8, rgb(130, 90, 50));
            c.disc(22, 8, 3, tint);
            break;
        case 7: // coins
            c.disc(13, 18, 5, rgb(230, 190, 50));
            c.disc(19, 15, 5, rgb(250, 215, 80));
            break;
        case 8: // scroll
            c.box(8, 10, 16, 12, rgb(230, 215, 170));
            c.box(7, 9, 18, 2, rgb(180, 150, 100));
            c.box(7, 21, 18, 2, rgb(180, 150, 100));
            c.box(10, 14, 12, 1, tint);
            break;
        default: // gem
            c.disc(16, 16, 6, tint);
            c.dot(14, 13, rgb(255, 255, 255));
            break;
        }
        cellNumber(c, Cell, p);
    }
    return sheet;
}

Surface paintSpells(int size, int rows)
{
    Surface sheet(SpellFrames * size, rows * size);
    Canvas canvas(sheet);
    for (int a = 0; a < rows; ++a)
        for (int f = 0; f < SpellFrames; ++f) {
            Canvas c = canvas.cell(f * size, a * size);
            const Rgb colour = hue(a * 53 + 10, f < 8 ? 110 : 110 - (f - 7) * 12);
            const int centre = size / 2, radius = 2 + f * (size / 2 - 3) / SpellFrames;
            c.ring(centre, centre, radius, colour);
            if (radius > 4)
                c.ring(centre, centre, radius - 3, shade(colour, 70));
            c.disc(centre, centre, std::max(1, (SpellFrames - f) * size / 96), rgb(255, 250, 220));
            for (int i = 0; i < size / 4; ++i) { // sparks flying outwards
                const double angle = noise(a, i) * 6.283 / 256;
                const int r = radius + noise(i, a, f) % 5;
                c.dot(centre + int(r * std::cos(angle)), centre + int(r * std::sin(angle)), shade(colour, 130));
            }
            c.number(0, 0, a);
        }
    return sheet;
}

Surface paintWeatherRain()
{
    // Four 256 x 256 frames one under the other in the right half; the left half holds a light fog.
    Surface sheet(512, 1024);
    Canvas canvas(sheet);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 256; ++x)
            if (noise(x, y) < 6)
                canvas.dot(x, y, rgb(140, 140, 150));
    for (int f = 0; f < 4; ++f) {
        Canvas c = canvas.cell(256, 256 * f);
        for (int i = 0; i < 140; ++i) {
            const int x = noise(i, 1) % 256, y = (noise(i, 2) + noise(i, 3) * 4 + f * 64) % 256;
            for (int k = 0; k < 7; ++k) // wraps inside the frame, so the blocks tile
                c.dot((x - k / 2 + 256) % 256, (y + k) % 256, rgb(150, 170, 210));
        }
    }
    return sheet;
}

Surface paintWeatherSnow()
{
    // Fourteen 64 x 64 frames side by side; flakes fall 64 / 14 pixels a frame and drift, wrapping.
    Surface sheet(896, 64);
    Canvas canvas(sheet);
    for (int f = 0; f < 14; ++f) {
        Canvas c = canvas.cell(64 * f, 0);
        for (int i = 0; i < 18; ++i) {
            const int x = ((noise(i, 5) + int(3 * std::sin((f + i) * 0.45))) % 64 + 64) % 64;
            const int y = (noise(i, 6) + f * 64 / 14) % 64;
            c.dot(x, y, rgb(245, 245, 255));
            if (i % 3 == 0) {
                c.dot((x + 1) % 64, y, rgb(220, 220, 235));
                c.dot(x, (y + 1) % 64, rgb(220, 220, 235));
            }
        }
    }
    return sheet;
}

} // namespace velmora::art
