/*
 * Paints the generated pictures: resource overlays and animation sheets, status marks, the five
 * sign boards, the eight time-of-day icons, the start window with its panels, and the four
 * tutorial pages. Each paint function fills a vector of surfaces, most of them named, and nearly
 * every surface comes from running a drawing lambda on a fresh surface through a canvas. Helpers
 * such as picture, parchment, button and tutorialFrame are shared by several pictures. The start
 * window's and tutorial pages' geometry comes from menu_layout rectangles or literal values passed
 * through tw, so the art lines up with where those screens place their controls. Seeds captured by
 * reference and incremented per picture give each board or panel its own texture.
 */
#include "assets/generator/Pictures.h"

#include "assets/generator/Sheets.h"
#include "client/ui/menu/frmMainMenuLayout.h"

#include <cmath>
#include <functional>
#include <initializer_list>

namespace velmora::art {

namespace {

// Shared dark edge colour: the emote faces' ring, the poison blob's eyes and the chat bubble's
// dots all use it.
const Rgb Outline = rgb(24, 20, 16);

// Makes a w by h surface, wraps it in a canvas and runs paint on it before returning it, so paint
// must not keep the canvas past the call.
Surface picture(int w, int h, const std::function<void(Canvas&)>& paint)
{
    Surface s(w, h);
    Canvas c(s);
    paint(c);
    return s;
}

// Takes the canvas by value because callers pass the sub-canvas returned by cell; coordinates are
// local to a 21 px cell. The face disc (centre 10, radius 9) reaches from 1 to 19, inside the
// cell. Values 0 to 7 pick a face and any other value falls to the laugh, which is how the ninth
// emote (e = 8) is drawn.
void emote(Canvas c, int e)
{
    const Rgb face = rgb(250, 210, 70);
    c.disc(10, 10, 9, face);
    c.ring(10, 10, 9, Outline);
    const Rgb ink = rgb(60, 30, 10);
    switch (e) {
    case 0: // smile
        c.dot(7, 7, ink), c.dot(13, 7, ink), c.line(6, 12, 10, 15, ink), c.line(10, 15, 14, 12, ink);
        break;
    case 1: // sad
        c.dot(7, 7, ink), c.dot(13, 7, ink), c.line(6, 15, 10, 12, ink), c.line(10, 12, 14, 15, ink);
        break;
    case 2: // angry
        c.line(5, 5, 8, 7, ink), c.line(15, 5, 12, 7, ink), c.box(7, 13, 7, 1, ink);
        break;
    case 3: // heart
        c.disc(7, 8, 3, rgb(220, 30, 40)), c.disc(13, 8, 3, rgb(220, 30, 40));
        // Lower half of the heart: row y is 13 - 2(y - 9) wide and starts at 4 + (y - 9), so row 9
        // spans x 4 to 16 and row 15 is the single pixel at x 10, the point.
        for (int y = 9; y < 16; ++y)
            c.box(4 + (y - 9), y, 13 - 2 * (y - 9), 1, rgb(220, 30, 40));
        break;
    case 4: // question
        c.text(6, 3, "?", rgb(40, 40, 200));
        break;
    case 5: // exclamation
        c.text(6, 3, "!", rgb(200, 30, 30));
        break;
    case 6: // music
        c.box(8, 4, 1, 9, ink), c.box(8, 4, 6, 2, ink), c.box(13, 4, 1, 8, ink), c.disc(7, 13, 2, ink),
            c.disc(12, 12, 2, ink);
        break;
    case 7: // sweat
        c.dot(7, 8, ink), c.dot(13, 8, ink), c.box(7, 13, 6, 1, ink), c.disc(16, 5, 2, rgb(90, 160, 240));
        break;
    default: // laugh
        c.line(5, 7, 8, 6, ink), c.line(12, 6, 15, 7, ink), c.ellipse(6, 11, 9, 5, ink);
        break;
    }
}

// Pole, then 16 one-pixel cloth columns lifted by a sine. lround of 1.5 sin keeps dy within -2 to
// 2 (column x = 0 at wave 0 gives sin 0, so dy 0). Each wave step shifts the phase by three
// columns, which is what makes the three rows of CTFFLAGS differ.
void flag(Canvas c, Rgb colour, int wave)
{
    c.box(8, 4, 2, 26, rgb(120, 90, 60));
    for (int x = 0; x < 16; ++x) {
        const int dy = int(std::lround(1.5 * std::sin((x + wave * 3) * 0.6)));
        c.box(10 + x, 5 + dy, 1, 11, colour);
    }
}

void footprints(Canvas c, int frame)
{
    // Frames 0 to 3 pass 100, 85, 70 and 55 to shade, so each later frame's prints are drawn with
    // a smaller value.
    const Rgb print = shade(rgb(90, 70, 50), 100 - frame * 15);
    c.ellipse(9, 6, 5, 8, print);
    c.ellipse(18, 16, 5, 8, print);
}

void arrowBar(Canvas c, int direction)
{
    const Rgb red = rgb(220, 40, 40);
    // 0 draws the bar along the top edge, 1 the bottom, 2 the left, and every other value the
    // right edge.
    switch (direction) {
    case 0:
        c.box(2, 1, 28, 3, red);
        break;
    case 1:
        c.box(2, 28, 28, 3, red);
        break;
    case 2:
        c.box(1, 2, 3, 28, red);
        break;
    default:
        c.box(28, 2, 3, 28, red);
        break;
    }
}

} // namespace

std::vector<NamedPicture> paintResourcePictures()
{
    std::vector<NamedPicture> out;
    // paint runs at once inside picture, so a lambda that captures loop variables by reference
    // (the tints below) uses them before the loop moves on.
    auto add = [&](const char* name, int w, int h, const std::function<void(Canvas&)>& paint) {
        out.push_back({name, picture(w, h, paint)});
    };

    // Two rows of red over two rows of blue, four pixels high.
    add("HPMPBARS", 32, 4, [](Canvas& c) {
        c.box(0, 0, 32, 2, rgb(220, 40, 40));
        c.box(0, 2, 32, 2, rgb(50, 90, 230));
    });
    add("HPMPBARSBORDER", 30, 6, [](Canvas& c) { c.frame(0, 0, 30, 6, rgb(60, 50, 40)); });
    add("NPCHPBORDER", 30, 4, [](Canvas& c) { c.frame(0, 0, 30, 4, rgb(60, 50, 40)); });
    add("POISON", 20, 16, [](Canvas& c) {
        c.disc(10, 9, 6, rgb(80, 200, 60));
        c.box(9, 1, 3, 3, rgb(80, 200, 60));
        c.dot(8, 8, Outline), c.dot(12, 8, Outline);
    });
    // Seven 32 px frames. Frame f draws min(f % 4, 2) + 1 z's, each 8 px right of and 8 px above
    // the last, and odd frames are lifted one pixel, so the counts run 1, 2, 3, 3, 1, 2, 3.
    add("RESTING", 224, 32, [](Canvas& c) {
        for (int f = 0; f < 7; ++f)
            for (int k = 0; k < 3; ++k)
                if (k <= f % 4)
                    c.cell(32 * f, 0).text(4 + 8 * k, 18 - 8 * k - f % 2, "z", rgb(220, 230, 255));
    });
    add("FROZEN", 40, 40, [](Canvas& c) {
        c.frame(2, 2, 36, 36, rgb(170, 220, 255));
        c.frame(3, 3, 34, 34, rgb(120, 180, 240));
        // Eight diagonal streaks from (4 + 4i, 4) on the top edge to (4, 4 + 4i) on the left edge,
        // filling the top-left corner.
        for (int i = 0; i < 8; ++i)
            c.line(4 + 4 * i, 4, 4, 4 + 4 * i, rgb(200, 235, 255));
    });
    // Nine 21 px cells stacked vertically, which gives the 189 px height.
    add("EMOTES", 21, 189, [](Canvas& c) {
        for (int e = 0; e < 9; ++e)
            emote(c.cell(0, 21 * e), e);
    });
    add("SUNKDEMON", 256, 96, [](Canvas& c) {
        for (int side = 0; side < 2; ++side) {
            Canvas d = c.cell(128 * side, 0);
            // face mirrors the eye: on the left half it is at x 78 and on the right half at x 50;
            // the rest of the body is the same in both halves.
            const int face = side == 0 ? 1 : -1;
            d.ellipse(24, 24, 80, 64, rgb(110, 30, 30));
            d.ellipse(40, 40, 48, 30, rgb(150, 50, 40));
            d.line(40, 28, 30, 6, rgb(230, 220, 200));
            d.line(88, 28, 98, 6, rgb(230, 220, 200));
            d.disc(64 + face * 14, 40, 4, rgb(255, 220, 40));
            d.box(40, 86, 12, 10, rgb(80, 20, 20));
            d.box(76, 86, 12, 10, rgb(80, 20, 20));
        }
    });
    add("BIGBLUEBIRD", 768, 92, [](Canvas& c) {
        // Twelve 64 px frames; flap cycles 0, 8, 16 with cell % 3, lowering the wing tips from y
        // 24 to 40 and back.
        for (int cell = 0; cell < 12; ++cell) {
            Canvas b = c.cell(64 * cell, 0);
            const int flap = (cell % 3) * 8;
            b.ellipse(14, 30, 36, 44, rgb(40, 90, 210));
            b.ellipse(20, 40, 24, 26, rgb(150, 190, 250));
            b.line(14, 40, 2, 24 + flap, rgb(30, 70, 180));
            b.line(50, 40, 62, 24 + flap, rgb(30, 70, 180));
            b.disc(32, 22, 9, rgb(40, 90, 210));
            b.box(30, 28, 5, 3, rgb(250, 190, 40));
            b.box(24, 74, 3, 14, rgb(250, 190, 40));
            b.box(37, 74, 3, 14, rgb(250, 190, 40));
        }
    });
    add("POTIONICONS", 49, 11, [](Canvas& c) {
        const Rgb colours[7] = {rgb(220, 40, 40),  rgb(50, 90, 230),  rgb(60, 200, 80),  rgb(240, 200, 40),
                                rgb(170, 60, 220), rgb(240, 130, 30), rgb(230, 230, 240)};
        // Seven 7 px slots across the 49 px strip: the cap starts at 7p + 2 (3 wide) and the body
        // at 7p + 1 (5 wide), one colour from the table per slot.
        for (int p = 0; p < 7; ++p) {
            c.box(7 * p + 2, 0, 3, 3, rgb(200, 210, 220));
            c.box(7 * p + 1, 3, 5, 7, colours[p]);
        }
    });
    add("MAPEDITORICON", 16, 15, [](Canvas& c) {
        c.line(2, 12, 12, 2, rgb(240, 200, 60));
        c.line(3, 13, 13, 3, rgb(200, 160, 40));
        c.line(2, 13, 3, 13, rgb(60, 60, 60));
        c.dot(13, 2, rgb(240, 120, 140));
    });
    add("CHATBUBBLE", 21, 20, [](Canvas& c) {
        c.ellipse(1, 1, 19, 14, rgb(245, 245, 245));
        c.line(5, 13, 3, 18, rgb(245, 245, 245));
        c.line(6, 13, 4, 18, rgb(245, 245, 245));
        for (int i = 0; i < 3; ++i)
            c.box(6 + 4 * i, 7, 2, 2, Outline);
    });
    add("WEBLINK", 43, 40, [](Canvas& c) {
        c.disc(21, 18, 15, rgb(60, 120, 220));
        c.ring(21, 18, 15, rgb(220, 230, 255));
        c.box(6, 18, 31, 1, rgb(220, 230, 255));
        c.ellipse(14, 3, 15, 31, rgb(60, 120, 220));
        c.text(9, 27, "www", rgb(255, 255, 255));
    });
    add("DUELICON", 24, 24, [](Canvas& c) {
        c.line(3, 20, 20, 3, rgb(210, 210, 220));
        c.line(3, 3, 20, 20, rgb(210, 210, 220));
        c.box(2, 17, 5, 2, rgb(160, 110, 50));
        c.box(17, 17, 5, 2, rgb(160, 110, 50));
    });
    add("CTFFLAGS", 64, 96, [](Canvas& c) {
        // Blue team in the left column, red in the right; row r passes wave r, so each column is
        // three frames of cloth.
        for (int team = 0; team < 2; ++team) {
            const Rgb colour = team == 0 ? rgb(40, 80, 230) : rgb(220, 40, 40);
            for (int row = 0; row < 3; ++row)
                flag(c.cell(32 * team, 32 * row), colour, row);
        }
    });
    add("CONTAINERSLOT", 32, 32, [](Canvas& c) {
        c.box(0, 0, 32, 32, rgb(60, 50, 40));
        c.box(2, 2, 28, 28, rgb(35, 30, 25));
        c.frame(0, 0, 32, 32, rgb(150, 120, 80));
    });
    add("PARTYICON", 24, 13, [](Canvas& c) {
        for (int i = 0; i < 3; ++i)
            c.line(4 + 6 * i, 10, 7 + 6 * i, 3, rgb(80, 220, 90)),
                c.line(7 + 6 * i, 3, 10 + 6 * i, 10, rgb(80, 220, 90));
    });
    // Four L-shaped corner brackets, each arm 6 px long and 2 px thick, leaving the middle of the
    // 24 by 13 icon empty.
    add("TARGETICON", 24, 13, [](Canvas& c) {
        const Rgb red = rgb(240, 50, 40);
        c.box(0, 0, 6, 2, red), c.box(0, 0, 2, 6, red), c.box(18, 0, 6, 2, red), c.box(22, 0, 2, 6, red);
        c.box(0, 11, 6, 2, red), c.box(0, 7, 2, 6, red), c.box(18, 11, 6, 2, red), c.box(22, 7, 2, 6, red);
    });
    add("BOMBANI", 64, 352, [](Canvas& c) {
        // Eleven frames of two 32 px variants (352 = 11 x 32). Column 0 draws a radius-1 yellow
        // spark, column 1 a radius-2 orange one.
        for (int f = 0; f < 11; ++f)
            for (int col = 0; col < 2; ++col) {
                Canvas b = c.cell(32 * col, 32 * f);
                b.disc(15, 19, 9, rgb(50, 50, 60));
                b.dot(12, 15, rgb(140, 140, 160));
                const int fuse = 10 - f; // the fuse burns down frame by frame
                // fuse = 10 - f, so frame 0 puts the tip at (24, 6) and frame 10 at (19, 11), the
                // fuse's base on the bomb.
                b.line(19, 11, 19 + fuse / 2, 11 - fuse / 2, rgb(200, 180, 120));
                b.disc(19 + fuse / 2, 11 - fuse / 2, col == 0 ? 1 : 2, col == 0 ? rgb(255, 200, 40) : rgb(255, 90, 30));
            }
    });
    add("EXPLOSION", 180, 1215, [](Canvas& c) {
        // Nine frames of 135 px (1215 = 9 x 135). Radius grows as 12 + 7f, from 12 to 68, while
        // the shade value falls by 7 each frame.
        for (int f = 0; f < 9; ++f) {
            Canvas e = c.cell(0, 135 * f);
            const int r = 12 + f * 7;
            e.disc(90, 68, r, shade(rgb(200, 60, 20), 100 - f * 7));
            e.disc(90, 68, r * 2 / 3, shade(rgb(250, 160, 40), 100 - f * 7));
            // The bright core is drawn only in the first six frames.
            if (f < 6)
                e.disc(90, 68, r / 3, rgb(255, 245, 200));
            // 24 sparks lie 6 px outside the outer disc at angles taken from noise(i, f), so each
            // frame scatters them differently.
            for (int i = 0; i < 24; ++i) {
                const double a = noise(i, f) * 6.283 / 256;
                e.dot(90 + int((r + 6) * std::cos(a)), 68 + int((r + 6) * std::sin(a)), rgb(255, 200, 80));
            }
        }
    });
    add("TILENUMS", 18, 226, [](Canvas& c) {
        // Numbers 1 to 25 placed 9 px apart from y 1; the last starts at 1 + 9 x 24 = 217, within
        // the 226 px height.
        for (int n = 1; n <= 25; ++n)
            c.number(1, 9 * (n - 1) + 1, n, rgb(255, 240, 80));
    });
    add("DIRBLOCKS", 32, 128, [](Canvas& c) {
        // One 32 px cell per direction, top to bottom in arrowBar's order 0 to 3.
        for (int d = 0; d < 4; ++d)
            arrowBar(c.cell(0, 32 * d), d);
    });
    add("PRESETTILEGRID", 320, 320, [](Canvas& c) {
        // Eleven lines at 0, 32 and so on up to 320; min clamps the last to 319 so it falls on the
        // final pixel row and column rather than outside the 320 px picture.
        for (int i = 0; i <= 10; ++i) {
            c.box(std::min(32 * i, 319), 0, 1, 320, rgb(200, 200, 200));
            c.box(0, std::min(32 * i, 319), 320, 1, rgb(200, 200, 200));
        }
    });
    add("FOOTPRINTS", 128, 32, [](Canvas& c) {
        for (int f = 0; f < 4; ++f)
            footprints(c.cell(32 * f, 0), f);
    });
    add("NOFOOTPRINTS", 32, 32, [](Canvas& c) {
        footprints(c, 0);
        // Two lines one pixel apart form a two-pixel-thick slash over frame 0's prints.
        c.line(3, 3, 28, 28, rgb(230, 40, 40));
        c.line(4, 3, 29, 28, rgb(230, 40, 40));
    });
    // Overlays the set holds but no drawing step shows (night and dawn tints, dithered).
    const struct {
        const char* name;
        Rgb colour;
        int step;
    } tints[] = {{"NIGHT", rgb(10, 10, 50), 2}, {"NIGHT2", rgb(5, 5, 30), 2}, {"DAWN", rgb(120, 60, 40), 3}};
    // A pixel is set where (x + y) is a multiple of step: step 2 gives a checkerboard, step 3
    // every third diagonal.
    for (const auto& tint : tints)
        add(tint.name, 32, 32, [&](Canvas& c) {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if ((x + y) % tint.step == 0)
                        c.dot(x, y, tint.colour);
        });
    return out;
}

std::vector<NamedPicture> paintStatusMarks()
{
    std::vector<NamedPicture> out;
    // A 16 px dark square with a green drop: rows 2 to 6 widen from 1 to 5 pixels above the disc,
    // and a light dot marks a highlight.
    out.push_back({"imgPoisoned", picture(16, 16, [](Canvas& c) {
                       c.box(0, 0, 16, 16, rgb(30, 40, 30));
                       c.disc(8, 10, 4, rgb(60, 190, 60));
                       for (int y = 2; y < 7; ++y)
                           c.box(8 - (y - 2) / 2, y, 1 + (y - 2), 1, rgb(60, 190, 60));
                       c.dot(6, 9, rgb(200, 255, 200));
                   })});
    out.push_back({"imgInvisible", picture(14, 14, [](Canvas& c) {
                       c.box(0, 0, 14, 14, rgb(40, 40, 60));
                       c.ellipse(1, 4, 12, 6, rgb(200, 210, 240));
                       c.disc(7, 7, 2, rgb(60, 70, 120));
                   })});
    return out;
}

// One 405 by 261 board per style, in table order.
std::vector<Surface> paintSigns()
{
    struct Style {
        Rgb face, edge, grain;
    };
    const Style styles[] = {
        {rgb(110, 70, 35), rgb(60, 35, 15), rgb(90, 55, 25)},    // wood
        {rgb(105, 105, 110), rgb(55, 55, 60), rgb(85, 85, 92)},  // stone
        {rgb(150, 120, 80), rgb(90, 60, 30), rgb(130, 100, 65)}, // parchment
        {rgb(80, 90, 100), rgb(35, 40, 45), rgb(65, 72, 80)},    // iron
        {rgb(45, 50, 70), rgb(20, 22, 35), rgb(35, 40, 58)},     // dark slate
    };
    std::vector<Surface> out;
    // seed is captured by reference and incremented inside the lambda, so the boards get texture
    // seeds 90 to 94.
    int seed = 90;
    for (const Style& style : styles) {
        out.push_back(picture(405, 261, [&](Canvas& c) {
            c.texture(0, 0, 405, 261, style.face, seed++, 10);
            // Grain or seams across the board, then a bevelled border with a nail or rivet in each corner.
            for (int y = 12; y < 261; y += 37)
                c.box(8, y, 389, 1, style.grain);
            // Six nested frames, blending edge toward face with values 0, 15 up to 75, drawn
            // outermost first.
            for (int i = 0; i < 6; ++i)
                c.frame(i, i, 405 - 2 * i, 261 - 2 * i, mix(style.edge, style.face, i * 15));
            // The corner nails sit 14 px in from each edge: 405 - 15 = 390 and 261 - 15 = 246.
            for (const auto& [x, y] :
                 {std::pair{14, 14}, std::pair{390, 14}, std::pair{14, 246}, std::pair{390, 246}}) {
                c.disc(x, y, 4, shade(style.edge, 70));
                c.dot(x - 1, y - 1, mix(style.face, rgb(255, 255, 255), 40));
            }
        }));
    }
    return out;
}

std::vector<Surface> paintTimeCycle()
{
    // Phase 0 is midnight, 4 noon; the sun or moon rides an arc across the sky above the horizon.
    const Rgb skies[8][2] = {
        {rgb(8, 10, 40), rgb(20, 24, 70)},       {rgb(20, 20, 70), rgb(90, 60, 110)},
        {rgb(90, 120, 200), rgb(250, 170, 110)}, {rgb(80, 150, 230), rgb(170, 210, 250)},
        {rgb(60, 140, 240), rgb(150, 200, 255)}, {rgb(80, 150, 230), rgb(190, 210, 240)},
        {rgb(70, 70, 150), rgb(250, 140, 70)},   {rgb(25, 25, 80), rgb(110, 70, 120)},
    };
    std::vector<Surface> out;
    for (int phase = 0; phase < 8; ++phase) {
        out.push_back(picture(29, 29, [&](Canvas& c) {
            // Sky rows 0 to 20 pass y * 100 / 20, from 0 at the top to 100 at row 20; rows 21 to
            // 28 are ground, drawn at the end.
            for (int y = 0; y < 21; ++y)
                c.box(0, y, 29, 1, mix(skies[phase][0], skies[phase][1], y * 100 / 20));
            // Phases 2 to 6 show the sun; 7, 0 and 1 show the moon and stars.
            const bool day = phase >= 2 && phase <= 6;
            // Position on the arc: rising at the left, highest at noon (sun) or midnight (moon).
            const double angle =
                day ? 3.14159265 * (phase - 2 + 0.5) / 5.0 : 3.14159265 * ((phase + 1) % 8 + 0.5) / 3.0;
            // Small angles sit at the left. Phase 2: 10 cos(0.314) = 9.51 rounds to 10 and 12
            // sin(0.314) = 3.71 rounds to 4, giving (4, 14); at pi / 2 the disc is at (14, 6).
            const int cx = 14 - int(std::lround(10 * std::cos(angle)));
            const int cy = 18 - int(std::lround(12 * std::sin(angle)));
            if (day) {
                c.disc(cx, cy, 4, rgb(255, 220, 60));
                c.ring(cx, cy, 5, rgb(255, 170, 40));
            } else {
                // Five stars at x 3, 8, 13, 18, 23, each at a height from 2 to 9 chosen by noise.
                for (int star = 0; star < 5; ++star)
                    c.dot(3 + 5 * star, 2 + noise(star, phase) % 8, rgb(250, 250, 220));
                // A crescent: the full moon with a disc of the sky behind it taken out.
                c.disc(cx, cy, 4, rgb(235, 235, 215));
                // The cut-out disc takes the gradient colour of the row at its own centre (cy -
                // 1), matching the sky that surrounds it.
                c.disc(cx + 2, cy - 1, 3, mix(skies[phase][0], skies[phase][1], (cy - 1) * 100 / 20));
            }
            // Ground band over the last eight rows, its seed varying with the phase; the border
            // frame is drawn last so it sits over both sky and ground.
            c.texture(0, 21, 29, 8, rgb(50, 110, 45), 60 + phase, 14);
            c.frame(0, 0, 29, 29, rgb(60, 45, 25));
        }));
    }
    return out;
}

namespace {

using platform::tw;

void parchment(Canvas& c, int w, int h, int seed)
{
    // A textured fill, then a dark, a mid and a light frame, each one pixel further in.
    c.texture(0, 0, w, h, rgb(214, 196, 156), seed, 16);
    c.frame(0, 0, w, h, rgb(90, 60, 30));
    c.frame(1, 1, w - 2, h - 2, rgb(150, 110, 60));
    c.frame(2, 2, w - 4, h - 4, rgb(235, 220, 185));
}

// A plate with its caption centred, as the menu's buttons are drawn.
void button(Canvas& c, const menu_layout::RectTw& place, std::string_view caption, Rgb face)
{
    // Every value from the layout passes through tw first. Captions are centred assuming 8 px per
    // character and 13 px of height: a five-letter caption (40 px) on a 100 px plate starts 30 px
    // in.
    const int w = tw(place.width), h = tw(place.height);
    c.plate(tw(place.left), tw(place.top), w, h, face);
    const int textWidth = int(caption.size()) * 8;
    c.text(tw(place.left) + (w - textWidth) / 2, tw(place.top) + (h - 13) / 2, caption, rgb(255, 230, 160));
}

} // namespace

std::vector<NamedPicture> paintStartWindow()
{
    namespace layout = menu_layout;
    std::vector<NamedPicture> out;
    // The first entry has an empty name and is the window's own background, sized from
    // layout::Window.
    out.push_back({"", picture(tw(layout::Window.width), tw(layout::Window.height), [](Canvas& c) {
                       // Sky, hills and a path; the menu plates on the left, a title strip on top.
                       for (int y = 0; y < 360; ++y)
                           c.box(0, y, 400, 1,
                                 mix(rgb(60, 90, 160), rgb(250, 200, 140), y * 100 / 200 > 100 ? 100 : y * 100 / 200));
                       for (int x = 0; x < 400; ++x) {
                           // The far hill line is 200 plus two sines, so its top stays within
                           // about 27 px of row 200, and each column is filled down to row 360.
                           const int hill = 200 + int(18 * std::sin(x * 0.021) + 9 * std::sin(x * 0.057));
                           c.box(x, hill, 1, 360 - hill, rgb(60, 120, 55));
                           // The nearer hill is drawn over the far one, and the texture then
                           // covers everything from row 250 down.
                           const int near = 250 + int(12 * std::sin(x * 0.033 + 1.0));
                           c.box(x, near, 1, 360 - near, rgb(45, 100, 45));
                       }
                       c.texture(0, 250, 400, 110, rgb(45, 100, 45), 77, 20);
                       Canvas art = c.cell(330, 214);
                       // Two characters drawn into sub-canvases offset to (330, 214) and (300,
                       // 220).
                       paintCharacter(art, 7, 1, 0);
                       paintCharacter(c.cell(300, 220), 12, 3, 1);
                       c.box(0, 0, 400, 15, rgb(50, 35, 20));
                       c.text(6, 1, "Velmora", rgb(250, 220, 140));
                       const layout::RectTw quit = layout::QuitMark;
                       c.plate(tw(quit.left), tw(quit.top), tw(quit.width), tw(quit.height), rgb(150, 40, 30));
                       // The close mark's x is taken from the layout, but its y is the fixed 1 of
                       // the title strip.
                       c.text(tw(quit.left) + 6, 1, "x", rgb(255, 240, 220));
                       // One plate per menu area, with that area's caption and position.
                       for (const layout::MenuArea& area : layout::MenuAreas)
                           button(c, area.place, area.caption, rgb(120, 80, 40));
                       // The status box's frame and the maker's mark in the bottom-right corner.
                       const layout::RectTw status = layout::StatusBox, maker = layout::MakerLink;
                       // The status box is filled 2 px larger than its layout rectangle on every
                       // side, forming a border around it.
                       c.box(tw(status.left) - 2, tw(status.top) - 2, tw(status.width) + 4, tw(status.height) + 4,
                             rgb(40, 30, 20));
                       c.plate(tw(maker.left), tw(maker.top), tw(maker.width), tw(maker.height), rgb(70, 60, 90));
                       c.text(tw(maker.left) + 10, tw(maker.top) + 20, "Velmora", rgb(230, 220, 255));
                       c.text(tw(maker.left) + 18, tw(maker.top) + 36, "games", rgb(200, 190, 230));
                   })});
    // Nine panels of one size, all parchment; seed is captured by reference and runs 1 to 9 in
    // this order.
    const char* panels[] = {"picLoginMenu",   "picNewAccountMenu", "picDelAccountMenu",
                            "picChangePass",  "picCharsMenu",      "picNewCharMenu",
                            "picCreditsMenu", "picUpdater",        "picTermsConditionsUpdate"};
    const int panelW = tw(layout::Panel.width), panelH = tw(layout::Panel.height);
    int seed = 1;
    for (const char* panel : panels)
        out.push_back({panel, picture(panelW, panelH, [&](Canvas& c) { parchment(c, panelW, panelH, seed++); })});
    // The message of the day: green text on a dark board, a title strip and the close button in its corner.
    const int motdW = tw(layout::Motd.width), motdH = tw(layout::Motd.height);
    out.push_back({"picMotd", picture(motdW, motdH, [&](Canvas& c) {
                       c.texture(0, 0, motdW, motdH, rgb(74, 50, 28), 40, 24);
                       c.frame(0, 0, motdW, motdH, rgb(40, 26, 12));
                       c.frame(1, 1, motdW - 2, motdH - 2, rgb(120, 84, 44));
                       c.text(10, 6, "Message of the Day", rgb(250, 220, 140));
                       const layout::RectTw text = layout::MotdText;
                       // The dark text board reaches 8 px beyond the MotdText rectangle on each
                       // side.
                       const int bx = tw(text.left) - 8, by = tw(text.top) - 8;
                       const int bw = tw(text.width) + 16, bh = tw(text.height) + 16;
                       c.box(bx, by, bw, bh, rgb(24, 30, 26));
                       c.frame(bx, by, bw, bh, rgb(40, 26, 12));
                       button(c, layout::MotdClose, "Close", rgb(150, 40, 30));
                   })});
    const int waitW = tw(layout::PleaseWait.width), waitH = tw(layout::PleaseWait.height);
    // The wait box is the same parchment with its own fixed seed.
    out.push_back({"picPleaseWait", picture(waitW, waitH, [&](Canvas& c) { parchment(c, waitW, waitH, 41); })});
    return out;
}

} // namespace velmora::art

namespace velmora::art {

namespace {

const Rgb Ink = rgb(70, 45, 20);
const Rgb Paper = rgb(214, 196, 156);
const Rgb Wood = rgb(120, 80, 40);
const Rgb Label = rgb(255, 230, 160);

// Text centred in a box of the given width, in the style of the start window's plates.
void centredText(Canvas& c, int x, int y, int w, std::string_view text, Rgb colour, Rgb outline)
{
    // Centres by 8 px per character; text wider than w starts left of x.
    c.text(x + (w - int(text.size()) * 8) / 2, y, text, colour, outline);
}

// Dark text on the parchment; its outline is the parchment, so it reads as plain print.
void print(Canvas& c, int x, int y, std::string_view text)
{
    // The outline colour is the parchment colour itself.
    c.text(x, y, text, Ink, Paper);
}

void labelPlate(Canvas& c, int x, int y, int w, int h, std::string_view text, Rgb face)
{
    // The caption is centred vertically for 13 px high text.
    c.plate(x, y, w, h, face);
    centredText(c, x, y + (h - 13) / 2, w, text, Label, rgb(24, 16, 8));
}

// A key of a keyboard: a light cap with its name, or an arrow pointing in direction 0 up, 1 down, 2 left,
// 3 right when the name is empty.
void keyCap(Canvas& c, int x, int y, int w, int h, std::string_view name, int arrow = -1)
{
    // A named key returns after its label; an empty name draws an arrow, and any arrow value other
    // than 0 to 2 (including the default -1) gives the right-pointing one.
    const Rgb face = rgb(226, 224, 216), edge = rgb(90, 86, 80);
    // The shadow is two rows right under the cap, shifted one pixel right.
    c.box(x + 1, y + h, w, 2, rgb(60, 50, 40)); // shadow
    c.plate(x, y, w, h, face);
    c.frame(x, y, w, h, edge);
    if (!name.empty()) {
        c.text(x + (w - int(name.size()) * 8) / 2, y + (h - 13) / 2, name, rgb(40, 40, 48), face);
        return;
    }
    const int cx = x + w / 2, cy = y + h / 2;
    // Six rows of 1, 3 up to 11 pixels; case 0 starts the 1 px row at cy - 3, so the tip points
    // up, and the others turn the same triangle.
    for (int i = 0; i < 6; ++i) {
        switch (arrow) {
        case 0:
            c.box(cx - i, cy - 3 + i, 2 * i + 1, 1, edge);
            break;
        case 1:
            c.box(cx - i, cy + 3 - i, 2 * i + 1, 1, edge);
            break;
        case 2:
            c.box(cx - 3 + i, cy - i, 1, 2 * i + 1, edge);
            break;
        default:
            c.box(cx + 3 - i, cy - i, 1, 2 * i + 1, edge);
            break;
        }
    }
}

// A character of the sprite sheet at twice its size; black stays transparent.
void bigCharacter(Surface& page, int x, int y, int sprite, int direction, int step)
{
    // Painted at 32 by 32 on a scratch surface and stretched to 64 by 64 onto the page, so callers
    // pass the Surface, not a Canvas.
    Surface one(32, 32);
    paintCharacter(Canvas(one), sprite, direction, step);
    page.bltStretch({x, y, x + 64, y + 64}, one, one.rect(), true);
}

void grass(Canvas& c, int x, int y, int w, int h, int seed)
{
    c.texture(x, y, w, h, rgb(70, 130, 60), seed, 24);
    c.frame(x, y, w, h, rgb(90, 60, 30));
}

void signpost(Canvas& c, int x, int y)
{
    // A 6 px post under a 46 by 30 plate; the three bars across the plate stand for writing.
    c.box(x + 20, y + 26, 6, 34, rgb(100, 70, 40));
    c.plate(x, y, 46, 30, rgb(160, 115, 60));
    for (int i = 0; i < 3; ++i)
        c.box(x + 8, y + 8 + 6 * i, 30, 2, rgb(90, 60, 30));
}

// Every page: the parchment, the banner with its title, the three lesson labels (the one shown lit) and
// the Menu and Close labels in the bottom corners, where the control's buttons lie.
void tutorialFrame(Canvas& c, int seed, std::string_view title, int lesson)
{
    // Every tutorial page is 400 by 400.
    parchment(c, 400, 400, seed);
    // The banner: a ribbon with folded tails behind a wooden plate.
    c.plate(24, 14, 40, 20, shade(Wood, 75));
    c.plate(336, 14, 40, 20, shade(Wood, 75));
    c.plate(44, 6, 312, 28, shade(Wood, 110));
    c.frame(47, 9, 306, 22, rgb(230, 190, 110));
    centredText(c, 44, 13, 312, title, rgb(255, 236, 180), rgb(24, 16, 8));
    const char* lessons[] = {"Movement", "Attacking", "Reading Signs"};
    // Lesson labels stack 360 units apart from 615, all passed through tw; a label is lit when i +
    // 1 equals lesson, so lesson 0 (the menu page) lights none.
    for (int i = 0; i < 3; ++i)
        labelPlate(c, tw(1665), tw(615 + 360 * i), tw(2475), tw(360), lessons[i],
                   i + 1 == lesson ? rgb(170, 115, 45) : Wood);
    // The buttons reach one pixel past the page's bottom and right edges; the plates end at the edges.
    labelPlate(c, tw(0), tw(5640), tw(855), 400 - tw(5640), "Menu", Wood);
    labelPlate(c, tw(5160), tw(5640), 400 - tw(5160), 400 - tw(5640), "Close", rgb(150, 40, 30));
}

// A lesson page: the frame and the lesson's first lines of text.
void lessonPage(Canvas& c, int seed, std::string_view title, int lesson, std::initializer_list<std::string_view> lines)
{
    tutorialFrame(c, seed, title, lesson);
    // Lesson text starts at y 124, one line every 16 px.
    int y = 124;
    for (const std::string_view line : lines) {
        print(c, 24, y, line);
        y += 16;
    }
}

void paintMenuPage(Surface& page)
{
    Canvas c(page);
    // Seed 60 and lesson 0: the menu page has no lit label.
    tutorialFrame(c, 60, "Game-play Tutorial", 0);
    print(c, 40, 128, "Welcome to Velmora!");
    print(c, 40, 150, "Pick a lesson above to learn how");
    print(c, 40, 166, "to walk, fight and read the signs");
    print(c, 40, 182, "you find on your travels.");
    grass(c, 40, 214, 320, 140, 61);
    // Drawn after the grass so the characters stand on it.
    bigCharacter(page, 90, 250, 7, 1, 0);
    bigCharacter(page, 170, 250, 12, 3, 1);
    signpost(c, 270, 262);
}

void paintMovementPage(Surface& page)
{
    Canvas c(page);
    lessonPage(c, 62, "Movement", 1, {"Use the arrow keys to walk."});
    // Four arrow keys in an inverted T: up above, left, down and right in the row below.
    keyCap(c, 66, 150, 30, 28, "", 0);
    keyCap(c, 32, 182, 30, 28, "", 2);
    keyCap(c, 66, 182, 30, 28, "", 1);
    keyCap(c, 100, 182, 30, 28, "", 3);
    grass(c, 150, 146, 226, 72, 63);
    for (int i = 0; i < 3; ++i)
        c.ellipse(166 + 28 * i, 190 + 8 * (i % 2), 6, 9, rgb(60, 100, 45));
    bigCharacter(page, 250, 150, 7, 3, 1);

    print(c, 24, 236, "Hold Shift while you walk to run.");
    keyCap(c, 24, 272, 62, 28, "Shift");
    c.text(96, 279, "+", Ink, Paper);
    keyCap(c, 112, 272, 30, 28, "", 3);
    grass(c, 150, 258, 226, 72, 64);
    for (int i = 0; i < 3; ++i)
        c.box(222 + 6 * i, 284 + 8 * i, 40 - 8 * i, 2, rgb(235, 240, 220)); // speed lines
    bigCharacter(page, 250, 262, 7, 3, 1);
    print(c, 24, 344, "Let go of Shift to walk again.");
}

void paintAttackingPage(Surface& page)
{
    Canvas c(page);
    lessonPage(c, 65, "Attacking", 2, {"Face your foe and hold Ctrl to", "attack it. Keep holding to go on."});
    keyCap(c, 36, 176, 54, 28, "Ctrl");
    grass(c, 110, 166, 266, 130, 66);
    bigCharacter(page, 150, 196, 12, 3, 2);
    // The foe: a slime, hit.
    c.ellipse(262, 232, 60, 40, rgb(90, 190, 70));
    c.ellipse(274, 238, 22, 12, rgb(160, 230, 140));
    c.disc(280, 248, 3, rgb(20, 30, 20));
    c.disc(302, 248, 3, rgb(20, 30, 20));
    for (int i = 0; i < 4; ++i)
        c.line(248, 224 + 8 * i, 238, 220 + 10 * i, rgb(250, 240, 120)); // the blow
    // The red number is drawn above the slime, to the right of the blow.
    c.number(286, 214, -12, rgb(255, 90, 70));
    print(c, 24, 314, "Let go of Ctrl to stop.");
}

void paintReadingSignsPage(Surface& page)
{
    Canvas c(page);
    lessonPage(c, 67, "Reading Signs", 3, {"Stand before a sign, facing it,", "and press the space bar to read it."});
    // The space key is much wider than the others, 240 px.
    keyCap(c, 80, 168, 240, 26, "Space");
    grass(c, 24, 212, 180, 140, 68);
    signpost(c, 91, 222);
    bigCharacter(page, 82, 284, 12, 0, 0);
    // What the sign says, on a note beside it.
    c.plate(220, 226, 156, 72, rgb(236, 224, 190));
    c.text(232, 236, "Velmora Town", Ink, rgb(236, 224, 190));
    c.text(232, 254, "North: Forest", Ink, rgb(236, 224, 190));
    c.text(232, 272, "East: Harbour", Ink, rgb(236, 224, 190));
    // Joins the note to the sign beside it.
    c.line(220, 262, 140, 240, Ink);
}

} // namespace

std::vector<NamedPicture> paintTutorialPages()
{
    // Pages are named page0 to page3 in this order, so their position here sets the name each one
    // gets.
    void (*const painters[])(Surface&) = {paintMenuPage, paintMovementPage, paintAttackingPage, paintReadingSignsPage};
    std::vector<NamedPicture> out;
    for (std::size_t i = 0; i < std::size(painters); ++i) {
        // Each page is a fresh surface that is painted, then moved into the list.
        Surface page(400, 400);
        painters[i](page);
        out.push_back({"page" + std::to_string(i), std::move(page)});
    }
    return out;
}

} // namespace velmora::art
