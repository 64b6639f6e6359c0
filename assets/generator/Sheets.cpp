/*
 * Paints the character, big-creature, item, spell and weather sheets, each by looping over cells
 * and drawing into a Canvas cell view whose coordinates start at that cell's corner. Colours come
 * from the row or picture index through hue and small fixed palettes, so neighbouring rows differ.
 * paintCharacter draws one 32 x 32 figure; paintSprites calls it for every cell, with the
 * direction taken from the column divided by 3 and the step from the column modulo 3.
 * paintBigSprites draws each creature on one reused 32 x 32 surface and stretches it into a 64 x
 * 64 cell. Rain and snow place their drops and flakes by noise of the indices and wrap inside each
 * frame.
 */
#include "assets/generator/Sheets.h"

#include <array>
#include <cmath>

namespace velmora::art {

namespace {

// Cell size of the sprite and item sheets; the spell sheets take their cell size as a parameter
// instead.
constexpr int Cell = 32;
constexpr double Pi = 3.14159265358979;

} // namespace

void paintCharacter(Canvas c, int sprite, int direction, int step)
{
    // The tunic's hue steps by 47 per sprite, and the trousers take the hue 180 further on, shaded
    // to 60 percent of the light.
    const Rgb tunic = hue(sprite * 47), trousers = shade(hue(sprite * 47 + 180), 60);
    // Skin cycles with sprite % 3 and hair with sprite % 4, so the pairing repeats every 12
    // sprites; for example, sprite 5 gets the third skin and the second hair.
    const Rgb skin = std::array{rgb(240, 200, 160), rgb(200, 150, 110), rgb(140, 95, 60)}[std::size_t(sprite % 3)];
    const Rgb hair =
        std::array{rgb(70, 45, 20), rgb(230, 200, 90), rgb(30, 30, 30), rgb(170, 70, 30)}[std::size_t(sprite % 4)];
    const Rgb outline = rgb(20, 16, 12);
    // The lying body ignores step, so it is the same picture for any step value.
    if (direction < 0) { // lying body
        c.ellipse(3, 18, 26, 10, shade(tunic, 60));
        c.disc(6, 22, 4, shade(skin, 70));
        c.box(22, 20, 8, 3, shade(trousers, 70));
        c.box(22, 25, 8, 3, shade(trousers, 70));
        c.line(10, 29, 24, 29, rgb(120, 20, 20));
        return;
    }
    // Walking (step 1) sets legSwing to 2; every other step leaves the legs still.
    const int legSwing = step == 1 ? 2 : 0;
    // legs
    if (direction <= 1) {
        c.box(12, 22, 3, 7 - legSwing, trousers);
        // For legSwing 2 this gives 7 + 2 - 2 = 7, so only the first leg shortens, to 5 pixels.
        c.box(17, 22, 3, 7 + legSwing - (legSwing ? 2 : 0), trousers);
    } else {
        // In side views the legs spread sideways instead: at x 12 and 17 while walking, at x 14
        // and 15 otherwise. The far leg is darker.
        c.box(14 - legSwing, 22, 3, 7, trousers);
        c.box(15 + legSwing, 22, 3, 7, shade(trousers, 80));
    }
    // body and arms
    c.box(11, 13, 10, 10, tunic);
    c.frame(11, 13, 10, 10, shade(tunic, 60));
    const bool attacking = step == 2;
    if (direction == 2 || direction == 3) {
        // dx is -1 facing left and +1 facing right. An attacking arm reaches 10 pixels out, to x 6
        // or x 26, at shoulder height; otherwise it hangs 2 pixels out, down to y 21. The blade
        // continues 5 pixels further out and upwards.
        const int dx = direction == 3 ? 1 : -1;
        const int handX = attacking ? 16 + dx * 10 : 16 + dx * 2;
        c.line(16, 15, handX, attacking ? 16 : 21, skin);
        if (attacking)
            c.line(handX, 16, handX + dx * 5, 11, rgb(210, 210, 220));
    } else {
        // Front and back views: when attacking, the right arm shortens to 3 pixels and a blade
        // runs from x 24. It points up (to y 5) in the back view and down (to y 25) in the front
        // view.
        c.box(8, 14, 3, 7, tunic);
        c.box(21, 14, 3, attacking ? 3 : 7, tunic);
        if (attacking)
            c.line(24, 14, 28, direction == 0 ? 5 : 25, rgb(210, 210, 220));
    }
    // head
    c.disc(16, 8, 5, skin);
    c.ring(16, 8, 5, outline);
    // Hair and eyes are drawn after the outlined head so they cover it. Case 2 (left) puts the eye
    // at x 13; the default case mirrors it, so any direction above 3 looks like right.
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
    // Thirteen columns per sprite row: four directions of three steps, then the lying body. For
    // example, column 7 gives direction 2 (left) and step 1 (walking).
    Surface sheet(13 * Cell, SpriteRows * Cell);
    Canvas canvas(sheet);
    for (int s = 0; s < SpriteRows; ++s)
        for (int col = 0; col < 13; ++col) {
            Canvas c = canvas.cell(col * Cell, s * Cell);
            paintCharacter(c, s, col == 12 ? -1 : col / 3, col % 3);
        }
    return sheet;
}

Surface paintBigSprites()
{
    // Large creatures: painted at 32 x 32 and doubled, so they keep the pixel look.
    constexpr int Big = 64;
    // The big sheet keeps the sprite layout at 64 pixels per cell; every creature is painted at 32
    // x 32 on small and then doubled.
    Surface sheet(13 * Big, BigSpriteRows * Big);
    Surface small(Cell, Cell);
    for (int s = 0; s < BigSpriteRows; ++s)
        for (int col = 0; col < 13; ++col) {
            // small is reused for every cell, so it must be cleared first; otherwise the previous
            // creature's pixels would show through.
            small.fill(small.rect(), Clear);
            Canvas c(small);
            const int direction = col == 12 ? -1 : col / 3, step = col % 3;
            // Hue steps by 71 per creature row, with 80 as hue's second argument.
            const Rgb skin = hue(s * 71 + 20, 80);
            if (direction < 0) {
                c.ellipse(2, 18, 28, 12, shade(skin, 55));
            } else {
                // Walking lowers the body by 1 pixel and shortens the left leg by 2 pixels.
                c.ellipse(4, 8 + (step == 1 ? 1 : 0), 24, 20, skin);
                c.ellipse(8, 14, 16, 10, shade(skin, 125));
                c.box(8, 26, 4, 5 - (step == 1 ? 2 : 0), shade(skin, 70));
                c.box(20, 26, 4, 5, shade(skin, 70));
                // s % 3 chooses the head ornament, so the ornaments repeat every three rows.
                switch (s % 3) { // horns, ears or a crest
                case 0:
                    c.line(8, 9, 5, 3, rgb(235, 230, 210));
                    c.line(23, 9, 26, 3, rgb(235, 230, 210));
                    break;
                case 1:
                    c.box(7, 5, 3, 5, shade(skin, 80));
                    c.box(22, 5, 3, 5, shade(skin, 80));
                    break;
                default:
                    for (int x = 10; x <= 22; x += 4)
                        c.line(x, 8, x + 1, 4, hue(s * 71 + 200));
                    break;
                }
                // The back view (direction 0) shows no eyes. Eyes shift 3 pixels towards the
                // facing side in side views.
                if (direction != 0) {
                    const int eyeShift = direction == 2 ? -3 : direction == 3 ? 3 : 0;
                    c.dot(12 + eyeShift, 13, rgb(255, 230, 40));
                    c.dot(19 + eyeShift, 13, rgb(255, 230, 40));
                }
                // The attack flash sits on the left edge for direction 2 and otherwise at x 26,
                // where its 6-pixel width reaches x 31.
                if (step == 2)
                    c.box(direction == 2 ? 0 : 26, 16, 6, 3, rgb(255, 120, 40));
            }
            // Doubles each drawing into its 64 x 64 cell of the sheet.
            sheet.bltStretch({col * Big, s * Big, col * Big + Big, s * Big + Big}, small, small.rect(), false);
        }
    return sheet;
}

Surface paintItems()
{
    Surface sheet(7 * Cell, ItemRows * Cell);
    Canvas canvas(sheet);
    // Pictures are numbered in reading order, 7 per row; p % 7 gives the column and p / 7 the row.
    for (int p = 0; p < 7 * ItemRows; ++p) {
        Canvas c = canvas.cell(p % 7 * Cell, p / 7 * Cell);
        // Ten kinds in turn, each picture its own tint (the hues come round after 360 pictures; those beyond
        // are turned 13 degrees), and an ornament by group of ten.
        const int group = p / 10;
        // For example, p = 23 is an armour (23 % 10 = 3) in group 2, so it gets a glint; from p =
        // 360 on, 13 is added to the hue.
        const Rgb tint = hue(p * 29 + p / 360 * 13), metal = rgb(190, 195, 205);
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
            c.disc(19, 15, 5, mix(rgb(250, 215, 80), tint, 30));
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
        if (group % 3 == 1) // an inlaid stone
            c.disc(24, 24, 1, hue(group * 97 + 190));
        else if (group % 3 == 2) // a glint
            c.dot(7, 7, rgb(255, 255, 230));
    }
    return sheet;
}

Surface paintSpells(int size, int rows)
{
    // Each row is one animation of SpellFrames frames at size x size pixels; the header gives 32
    // and 96 as the sizes.
    Surface sheet(SpellFrames * size, rows * size);
    Canvas canvas(sheet);
    for (int a = 0; a < rows; ++a)
        for (int f = 0; f < SpellFrames; ++f) {
            Canvas c = canvas.cell(f * size, a * size);
            // Frames 0 to 7 use light 110; later frames fade by 12 each, so frame 11 gets 110 - 4
            // * 12 = 62.
            const Rgb colour = hue(a * 53 + 10, f < 8 ? 110 : 110 - (f - 7) * 12);
            // The radius grows with the frame. At size 32, frame 11 gives 2 + 11 * 13 / 12 = 13;
            // at size 96 it gives 2 + 11 * 45 / 12 = 43.
            const int centre = size / 2, radius = 2 + f * (size / 2 - 3) / SpellFrames;
            switch (a % 4) { // a ring, a star, a spiral or a square burst
            case 0:
                c.ring(centre, centre, radius, colour);
                if (radius > 4)
                    c.ring(centre, centre, radius - 3, shade(colour, 70));
                break;
            case 1:
                for (int ray = 0; ray < 8; ++ray) {
                    const double angle = ray * Pi / 4 + f * 0.2;
                    c.line(centre, centre, centre + int(radius * std::cos(angle)), centre + int(radius * std::sin(angle)),
                           ray % 2 ? shade(colour, 70) : colour);
                }
                break;
            case 2:
                // The spiral places radius * 6 dots, each 1/6 pixel further out, so the last dot
                // lands just inside the radius.
                for (int i = 0; i < radius * 6; ++i) {
                    const double angle = i * 0.2 + f * 0.5, r = i / 6.0;
                    c.dot(centre + int(r * std::cos(angle)), centre + int(r * std::sin(angle)), colour);
                }
                break;
            default:
                // A square of side 2 * radius + 1, centred like the ring.
                c.frame(centre - radius, centre - radius, 2 * radius + 1, 2 * radius + 1, colour);
                if (radius > 4)
                    c.frame(centre - radius + 3, centre - radius + 3, 2 * radius - 5, 2 * radius - 5, shade(colour, 70));
                break;
            }
            // The bright core shrinks as frames pass: at size 32, frame 0 gives 12 * 32 / 96 = 4;
            // frame 11 gives 0, which max raises to 1.
            c.disc(centre, centre, std::max(1, (SpellFrames - f) * size / 96), rgb(255, 250, 220));
            for (int i = 0; i < size / 4; ++i) { // sparks flying outwards
                // The spark angle depends only on row and spark index, so a spark keeps its
                // direction across frames while its distance varies.
                const double angle = noise(a, i) * 6.283 / 256;
                const int r = radius + noise(i, a, f) % 5;
                c.dot(centre + int(r * std::cos(angle)), centre + int(r * std::sin(angle)), shade(colour, 130));
            }
        }
    return sheet;
}

Surface paintWeatherRain()
{
    // Four 256 x 256 frames one under the other in the right half; the left half holds a light fog.
    Surface sheet(512, 1024);
    Canvas canvas(sheet);
    // Fog: a grey dot wherever the noise of the pixel falls below 6, over all 1024 rows of the
    // left half.
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 256; ++x)
            if (noise(x, y) < 6)
                canvas.dot(x, y, rgb(140, 140, 150));
    for (int f = 0; f < 4; ++f) {
        Canvas c = canvas.cell(256, 256 * f);
        for (int i = 0; i < 140; ++i) {
            // Each frame moves the drops 64 pixels down, modulo 256. After four frames the offset
            // is 256, so frame 3 leads back into frame 0.
            const int x = noise(i, 1) % 256, y = (noise(i, 2) + noise(i, 3) * 4 + f * 64) % 256;
            // A streak is 7 pixels long and leans one pixel left for every two rows.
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
            // Drift is a sine of at most 3 pixels. The modulo is applied twice so that a negative
            // sum still lands in 0..63.
            const int x = ((noise(i, 5) + int(3 * std::sin((f + i) * 0.45))) % 64 + 64) % 64;
            // Integer fall per frame: frame 13 is 13 * 64 / 14 = 59 pixels down.
            const int y = (noise(i, 6) + f * 64 / 14) % 64;
            c.dot(x, y, rgb(245, 245, 255));
            // Every third flake gets two dimmer neighbours. They wrap too, so a flake on the edge
            // stays inside its frame.
            if (i % 3 == 0) {
                c.dot((x + 1) % 64, y, rgb(220, 220, 235));
                c.dot(x, (y + 1) % 64, rgb(220, 220, 235));
            }
        }
    }
    return sheet;
}

} // namespace velmora::art
