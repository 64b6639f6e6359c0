// The tile sheet: ground and wall families whose seven variants join without seams, objects and the upper
// layer's pictures (tree crowns, roofs, arches ...), and the placeholder tile.
//
// Rows by what they hold: 0-9 and 60-69 ground, 10-19 and 70-79 walls, 20-39 and 80-99 objects, 40-59 the
// upper layer. A row of ground or wall is one family, its seven cells the variants.
//
// Seams: every pattern of a family (grain, ripples, slabs, bricks, planks) is a function of the position inside
// a 32 x 32 cell that wraps round at the cell's edges, and the smooth shading noise takes the values on the
// cell's edges from the family alone, so any variant meets any other (and itself) without a step. What makes
// variants differ lies inside: the noise's inner points, speckles, and decorations kept clear of the edges.
#include "assets/generator/Sheets.h"

#include <array>
#include <cmath>

namespace velmora::art {

namespace {

constexpr int Cell = 32;
constexpr int PlaceholderTile = 19; // drawn for a map that is not loaded
constexpr double Pi = 3.14159265358979;

// ---- seamless shading ----------------------------------------------------------------------------------

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Smooth noise 0..255 over a cell, on a lattice of `step` pixels that wraps at the cell's edges. Lattice
// points on the edges (first lattice row or column) depend on the family only; inner ones on the variant too.
int edgeSharedNoise(int x, int y, int family, int variant, int step)
{
    const int points = Cell / step;
    auto at = [&](int lx, int ly) {
        lx %= points;
        ly %= points;
        const int key = lx * 37 + ly;
        return double(lx == 0 || ly == 0 ? noise(family, key, step) : noise(family, key, step * 101 + variant + 1));
    };
    const int lx = x / step, ly = y / step;
    const double fx = smooth(double(x % step) / step), fy = smooth(double(y % step) / step);
    const double top = at(lx, ly) * (1 - fx) + at(lx + 1, ly) * fx;
    const double bottom = at(lx, ly + 1) * (1 - fx) + at(lx + 1, ly + 1) * fx;
    return int(top * (1 - fy) + bottom * fy);
}

// A wave across the cell that repeats a whole number of times, so it wraps.
int wave(int position, double amplitude, int repeats = 1, double phase = 0)
{
    return int(std::lround(amplitude * std::sin(2 * Pi * repeats * position / Cell + phase)));
}

int wrap(int v)
{
    return ((v % Cell) + Cell) % Cell;
}

// ---- ground --------------------------------------------------------------------------------------------

enum class Ground {
    Grass, Earth, Sand, Water, Slabs, Planks, Bricks, Snow, Rock, Marsh,
    Forest, Cobbles, Mud, DeepWater, Marble, Carpet, Lava, Ice, Ash, Furrows,
};

struct GroundFamily {
    Ground style;
    Rgb base;
    int roughness;     // percent of light the smooth noise adds or takes
    Rgb accent, other; // colours of the variants' decorations
};

constexpr std::array<GroundFamily, 20> groundFamilies = {{
    {Ground::Grass, rgb(74, 140, 58), 12, rgb(240, 220, 80), rgb(230, 120, 170)},
    {Ground::Earth, rgb(122, 92, 58), 12, rgb(150, 140, 125), rgb(80, 58, 36)},
    {Ground::Sand, rgb(212, 188, 122), 7, rgb(240, 225, 205), rgb(160, 140, 110)},
    {Ground::Water, rgb(48, 92, 170), 10, rgb(200, 225, 250), rgb(60, 130, 70)},
    {Ground::Slabs, rgb(134, 132, 126), 8, rgb(90, 120, 70), rgb(80, 78, 74)},
    {Ground::Planks, rgb(150, 104, 60), 6, rgb(90, 60, 34), rgb(185, 185, 190)},
    {Ground::Bricks, rgb(152, 74, 60), 6, rgb(110, 52, 44), rgb(90, 120, 70)},
    {Ground::Snow, rgb(226, 230, 242), 5, rgb(255, 255, 255), rgb(110, 90, 70)},
    {Ground::Rock, rgb(92, 78, 92), 14, rgb(130, 115, 130), rgb(52, 44, 52)},
    {Ground::Marsh, rgb(70, 104, 74), 14, rgb(110, 150, 60), rgb(46, 78, 84)},
    {Ground::Forest, rgb(60, 86, 42), 14, rgb(170, 110, 40), rgb(120, 70, 30)},
    {Ground::Cobbles, rgb(120, 116, 108), 6, rgb(150, 146, 136), rgb(90, 86, 80)},
    {Ground::Mud, rgb(94, 70, 46), 12, rgb(130, 110, 90), rgb(70, 52, 34)},
    {Ground::DeepWater, rgb(26, 54, 120), 10, rgb(120, 160, 220), rgb(20, 40, 90)},
    {Ground::Marble, rgb(222, 218, 208), 4, rgb(150, 150, 160), rgb(190, 170, 150)},
    {Ground::Carpet, rgb(150, 36, 44), 4, rgb(220, 180, 70), rgb(40, 40, 110)},
    {Ground::Lava, rgb(72, 32, 24), 10, rgb(255, 150, 40), rgb(255, 220, 90)},
    {Ground::Ice, rgb(180, 220, 236), 6, rgb(240, 250, 255), rgb(120, 170, 200)},
    {Ground::Ash, rgb(72, 70, 68), 10, rgb(230, 110, 40), rgb(110, 108, 104)},
    {Ground::Furrows, rgb(112, 80, 46), 8, rgb(90, 160, 60), rgb(80, 56, 32)},
}};

// Light (percent) of a ground pixel from the family's pattern, the same in every variant.
int groundPattern(Ground style, int x, int y, int family, int variant)
{
    switch (style) {
    case Ground::Grass: { // blades three pixels tall, wrapping
        int light = 0;
        for (int k = 0; k < 3; ++k) {
            const int seed = noise(x, wrap(y + k), family * 7 + 1);
            light += seed < 26 ? -16 : seed > 234 ? 14 : 0;
        }
        return light;
    }
    case Ground::Sand: {
        const int r = (y + wave(x, 2.5)) & 7;
        return r == 0 ? -9 : r == 1 ? 7 : 0;
    }
    case Ground::Water:
    case Ground::DeepWater: {
        const int r = (y + wave(x, 2, 2)) & 15;
        const int crest = r == 0 ? 26 : r == 1 ? 10 : 0;
        return style == Ground::Water ? crest : crest / 2;
    }
    case Ground::Slabs: {
        const int sx = x % 16, sy = y % 16;
        if (sx == 0 || sy == 0)
            return -38;
        if (sx == 1 || sy == 1)
            return 10;
        if (sx == 15 || sy == 15)
            return -10;
        return noise(x / 16 + 2 * (y / 16), variant, family) % 12 - 6; // each slab inside the cell
    }
    case Ground::Planks: {
        const int plank = x / 8;
        if (x % 8 == 0)
            return -34;
        const int grain = noise(x, family, 3) < 70 ? -8 : 0;
        return grain + noise(plank, family, 9) % 14 - 7 + ((y + wave(y, 1.0, 1, plank)) % 11 == 0 ? -5 : 0);
    }
    case Ground::Bricks:
    case Ground::Cobbles: {
        if (style == Ground::Cobbles) { // rounded stones in an 8-pixel grid, none crossing an edge
            const int cx = x % 8, cy = y % 8;
            const bool corner = (cx == 1 || cx == 7) && (cy == 1 || cy == 7);
            if (cx == 0 || cy == 0 || corner)
                return -40;
            return (cx <= 2 && cy <= 2 ? 12 : 0) + noise(x / 8 + 4 * (y / 8), variant, family) % 18 - 9;
        }
        const int row = y / 8, offset = row % 2 * 8, bx = wrap(x - offset);
        if (y % 8 == 0 || bx % 16 == 0)
            return -36;
        const bool crossesEdge = offset && bx >= 16;
        const int tone = noise(row * 2 + bx / 16, family, 5) % 14 - 7;
        return tone + (crossesEdge ? 0 : noise(row * 2 + bx / 16, variant, family) % 10 - 5) + (y % 8 == 1 ? 8 : 0);
    }
    case Ground::Snow:
        return noise(x, y, family * 3 + variant) > 250 ? 12 : 0;
    case Ground::Marble: {
        const int vein = edgeSharedNoise(x, y, family + 40, variant, 8);
        return ((x / 16 + y / 16) % 2 ? 6 : -10) + (std::abs(vein - 128) < 4 ? -16 : 0);
    }
    case Ground::Carpet: {
        const int d = std::abs(x % 16 - 8) + std::abs(y % 16 - 8);
        return d == 6 || d < 2 ? 1000 : (x + y) % 2 ? -4 : 0; // 1000: the motif's colour
    }
    case Ground::Ice: {
        const int streak = (x + y) % 16;
        const int crack = std::abs(edgeSharedNoise(x, y, family + 40, variant, 4) - 128) < 3 ? 22 : 0;
        return (streak == 0 ? 18 : streak == 1 ? 7 : 0) + crack;
    }
    case Ground::Furrows: {
        const int r = (y + wave(x, 1.0)) % 8;
        return r == 0 || r == 1 ? -22 : r == 2 ? 8 : 0;
    }
    default:
        return 0;
    }
}

// Decorations of a variant, kept clear of the cell's edges (3 pixels), so they never cut a seam.
void decorateGround(Canvas c, const GroundFamily& f, int variant, int n)
{
    auto at = [&](int i, int k) { return 4 + noise(n, i, k) % 24; };
    switch (variant) {
    case 1: // a few tufts or small stones in the ground's own colours: the quiet variant a map is mostly laid with
        for (int i = 0; i < 4; ++i) {
            const int x = at(i, 1), y = at(i, 2);
            c.box(x, y, 2, 2, shade(f.base, 78));
            c.dot(x, y, shade(f.base, 122));
        }
        break;
    case 2: // flowers, pebbles or sparkles in the accent colours
        for (int i = 0; i < 6; ++i)
            c.dot(at(i, 3), at(i, 4), i % 2 ? f.accent : f.other);
        for (int i = 0; i < 3; ++i)
            c.disc(6 + noise(n, i, 5) % 20, 6 + noise(n, i, 6) % 20, 1, f.accent);
        break;
    case 3: { // a crack or a trail; on water and ice a light streak
        const bool liquid = f.style == Ground::Water || f.style == Ground::DeepWater || f.style == Ground::Ice;
        const Rgb colour = shade(f.base, liquid ? 135 : 62);
        int x = 6 + noise(n, 7) % 6, y = 6 + noise(n, 8) % 6;
        for (int i = 0; i < 4; ++i) {
            const int nx = std::min(26, x + 3 + noise(n, i, 9) % 4), ny = std::min(26, y + 2 + noise(n, i, 10) % 5);
            c.line(x, y, nx, ny, colour);
            x = nx;
            y = ny;
        }
        break;
    }
    case 4: // a clump with a few bright points (on water a lighter shallow)
        c.ellipse(9 + noise(n, 11) % 6, 10 + noise(n, 12) % 6, 10, 7,
                  shade(f.base, f.style == Ground::Water || f.style == Ground::DeepWater ? 112 : 82));
        for (int i = 0; i < 3; ++i)
            c.dot(12 + noise(n, i, 16) % 8, 12 + noise(n, i, 17) % 6, f.accent);
        break;
    case 5: // ripples on water and ice; elsewhere a few larger stones
        if (f.style == Ground::Water || f.style == Ground::DeepWater || f.style == Ground::Ice)
            c.ring(16, 16, 6 + noise(n, 13) % 4, shade(f.base, 125));
        else
            for (int i = 0; i < 3; ++i)
                c.ellipse(6 + noise(n, i, 18) % 18, 6 + noise(n, i, 19) % 18, 4, 3, shade(f.other, 95));
        break;
    case 6: // a scatter of the second colour
        for (int i = 0; i < 12; ++i)
            c.dot(at(i, 14), at(i, 15), f.other);
        break;
    default:
        break;
    }
}

void paintGround(Canvas c, int family, int variant, int n)
{
    const GroundFamily& f = groundFamilies[std::size_t(family)];
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            int light = 100 + (edgeSharedNoise(x, y, family, variant, 8) - 128) * f.roughness / 128 +
                        (edgeSharedNoise(x, y, family + 20, variant, 4) - 128) * f.roughness / 256;
            const int speckle = noise(x, y, n + 500);
            light += speckle < 12 ? -9 : speckle > 243 ? 9 : 0;
            const int pattern = groundPattern(f.style, x, y, family, variant);
            Rgb colour = pattern == 1000 ? shade(f.accent, light) : shade(f.base, light + pattern);
            const int contour = std::abs(edgeSharedNoise(x, y, family, variant, 8) - 128);
            if (f.style == Ground::Marsh && edgeSharedNoise(x, y, family, variant, 8) < 96)
                colour = mix(colour, f.other, 55); // standing water
            else if (f.style == Ground::Lava && contour < 7)
                colour = mix(f.accent, f.other, 40 - contour * 5); // glowing cracks
            else if (f.style == Ground::Mud && edgeSharedNoise(x, y, family + 20, variant, 4) > 190)
                colour = shade(colour, 125); // wet shine
            else if ((f.style == Ground::Forest || f.style == Ground::Ash) && speckle > 249)
                colour = f.accent; // fallen leaves, embers
            c.dot(x, y, colour);
        }
    decorateGround(c, f, variant, n);
}

// ---- walls ---------------------------------------------------------------------------------------------

enum class Trim { Blocks, Logs, Hedge, Timber, Bamboo, Plates, Stripes, Crystal };

struct WallFamily {
    Trim trim;
    Rgb base, joint;
    int blockWidth, blockHeight; // blocks of alternate rows shift by half a block
};

constexpr std::array<WallFamily, 20> wallFamilies = {{
    {Trim::Blocks, rgb(128, 128, 124), rgb(72, 72, 70), 16, 8},   // grey stone
    {Trim::Blocks, rgb(160, 70, 52), rgb(190, 180, 160), 8, 4},   // red brick
    {Trim::Blocks, rgb(206, 176, 118), rgb(150, 124, 80), 16, 16}, // sandstone
    {Trim::Blocks, rgb(66, 66, 74), rgb(36, 36, 42), 16, 8},       // basalt
    {Trim::Logs, rgb(130, 86, 48), rgb(80, 50, 26), 32, 8},        // logs
    {Trim::Timber, rgb(226, 218, 196), rgb(96, 62, 34), 16, 16},   // plaster and timber
    {Trim::Hedge, rgb(46, 110, 44), rgb(30, 72, 30), 32, 32},      // hedge
    {Trim::Blocks, rgb(170, 214, 232), rgb(120, 170, 200), 16, 16}, // ice blocks
    {Trim::Blocks, rgb(110, 118, 100), rgb(60, 90, 50), 16, 8},    // mossy stone
    {Trim::Blocks, rgb(96, 80, 104), rgb(50, 40, 56), 8, 8},       // dungeon
    {Trim::Blocks, rgb(226, 224, 218), rgb(170, 168, 160), 32, 16}, // marble blocks
    {Trim::Blocks, rgb(210, 180, 90), rgb(150, 126, 60), 8, 4},    // yellow brick
    {Trim::Crystal, rgb(40, 30, 56), rgb(110, 90, 150), 16, 16},   // obsidian
    {Trim::Blocks, rgb(110, 96, 80), rgb(70, 60, 50), 32, 32},     // cave rock face
    {Trim::Plates, rgb(120, 126, 134), rgb(70, 74, 80), 16, 16},   // iron plates
    {Trim::Bamboo, rgb(170, 168, 90), rgb(110, 108, 50), 4, 32},   // bamboo
    {Trim::Blocks, rgb(190, 120, 80), rgb(140, 84, 52), 32, 16},   // adobe
    {Trim::Stripes, rgb(90, 50, 100), rgb(200, 170, 90), 8, 32},   // wallpaper
    {Trim::Blocks, rgb(150, 148, 140), rgb(96, 94, 88), 32, 16},   // granite
    {Trim::Crystal, rgb(120, 200, 210), rgb(220, 250, 255), 16, 16}, // crystal
}};

int wallPattern(const WallFamily& w, int x, int y, int family, int variant)
{
    switch (w.trim) {
    case Trim::Logs: {
        const int r = y % 8;
        return r == 0 ? 1000 : r == 1 || r == 7 ? -14 : r == 3 || r == 4 ? 10 : 0;
    }
    case Trim::Hedge: {
        const int seed = noise(x, y, family);
        return seed < 40 ? -22 : seed > 220 ? 16 : 0;
    }
    case Trim::Timber:
        return x % 16 < 2 || y % 16 < 2 || (x % 16 - 2 == y % 16 - 2 && x / 16 == y / 16) ? 1000 : 0;
    case Trim::Bamboo: {
        const int pole = x / 4;
        if (x % 4 == 0)
            return 1000;
        return (x % 4 == 1 ? 12 : 0) + ((y + pole * 5) % 16 == 0 ? -28 : 0);
    }
    case Trim::Plates: {
        const int px = x % 16, py = y % 16;
        if (px == 0 || py == 0)
            return 1000;
        const bool rivet = (px == 2 || px == 14) && (py == 2 || py == 14);
        return rivet ? 40 : px == 1 || py == 1 ? 12 : 0;
    }
    case Trim::Stripes:
        return x % 8 < 2 ? 1000 : (x % 8 == 4 && y % 8 == 0) ? 1000 : 0;
    case Trim::Crystal: {
        const int a = (x + y) % 16, b = (x - y + Cell) % 16;
        return a == 0 || b == 0 ? 1000 : a < 8 ? 10 : -6;
    }
    default: {
        const int row = y / w.blockHeight;
        const int offset = row % 2 * (w.blockWidth / 2), bx = wrap(x - offset);
        const bool verticalJoints = w.blockWidth < Cell || offset;
        if (y % w.blockHeight == 0 || (verticalJoints && bx % w.blockWidth == 0))
            return 1000;
        // A block that runs over the cell's edge (or a whole row without joints) takes its tone from the family.
        const int block = row * 8 + bx / w.blockWidth;
        const bool crossesEdge = !verticalJoints || bx / w.blockWidth * w.blockWidth + offset + w.blockWidth > Cell;
        return noise(block, family, 5) % 16 - 8 + (crossesEdge ? 0 : noise(block, variant, family) % 10 - 5) +
               (y % w.blockHeight == 1 ? 12 : y % w.blockHeight == w.blockHeight - 1 ? -10 : 0);
    }
    }
}

void paintWall(Canvas c, int family, int variant, int n)
{
    const WallFamily& w = wallFamilies[std::size_t(family)];
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            const int light = 100 + (edgeSharedNoise(x, y, family + 60, variant, 8) - 128) * 10 / 128;
            const int speckle = noise(x, y, n + 900);
            const int pattern = wallPattern(w, x, y, family, variant);
            const Rgb colour = pattern == 1000 ? shade(w.joint, light)
                                               : shade(w.base, light + pattern + (speckle < 14 ? -8 : speckle > 241 ? 8 : 0));
            c.dot(x, y, colour);
        }
    switch (variant) {
    case 1: // moss or soot at the foot
        for (int i = 0; i < 14; ++i)
            c.dot(4 + noise(n, i) % 24, 20 + noise(i, n) % 8, shade(w.base, 60));
        break;
    case 2: // a crack
        c.line(10 + noise(n, 1) % 8, 5, 14 + noise(n, 2) % 6, 16, shade(w.base, 55));
        c.line(14 + noise(n, 2) % 6, 16, 12 + noise(n, 3) % 8, 26, shade(w.base, 55));
        break;
    case 4: // a window
        c.box(10, 8, 12, 14, rgb(60, 80, 110));
        c.box(11, 9, 4, 5, rgb(150, 190, 220));
        c.frame(9, 7, 14, 16, rgb(70, 48, 26));
        c.box(15, 8, 2, 14, rgb(70, 48, 26));
        c.box(10, 14, 12, 2, rgb(70, 48, 26));
        break;
    case 5: // a torch in its bracket
        c.box(15, 12, 3, 12, rgb(90, 60, 30));
        c.disc(16, 9, 3, rgb(255, 160, 40));
        c.disc(16, 9, 1, rgb(255, 240, 150));
        break;
    case 6: // a door on its step, clear of the bottom edge like every decoration
        c.box(9, 5, 14, 23, rgb(110, 70, 30));
        c.frame(9, 5, 14, 23, rgb(60, 36, 16));
        c.box(15, 6, 1, 21, rgb(86, 54, 24));
        c.dot(20, 18, rgb(230, 200, 60));
        c.box(7, 28, 18, 1, rgb(150, 146, 136));
        break;
    default:
        break;
    }
}

// ---- objects -------------------------------------------------------------------------------------------

// Object i of the 280: fourteen kinds in turn, each of them twenty times in other colours and shapes.
void paintObject(Canvas c, int i)
{
    constexpr int Kinds = 14;
    const int kind = i % Kinds, t = i / Kinds;
    const Rgb tint = hue(t * 47 + kind * 13);
    const int s = t % 4; // a size step
    switch (kind) {
    case 0: // flowers
        for (int k = 0; k < 5 + s; ++k) {
            const int x = 6 + noise(i, k) % 20, y = 8 + noise(k, i) % 16;
            c.line(x, y + 1, x, y + 5, rgb(40, 120, 40));
            c.disc(x, y, 1, tint);
            c.dot(x, y, rgb(250, 240, 120));
        }
        break;
    case 1: // bush, with berries in the tint
        c.ellipse(4 - s / 2, 10 - s, 24 + s, 18 + s, mix(rgb(40, 110, 40), tint, 15));
        c.ellipse(8, 12 - s, 10, 8, mix(rgb(70, 150, 60), tint, 15));
        for (int k = 0; k < 3 + s; ++k)
            c.dot(8 + noise(i, k) % 16, 14 + noise(k, i) % 10, tint);
        break;
    case 2: // rock, lichen in the tint
        c.ellipse(5 - s, 12 - s, 22 + 2 * s, 16 + s, rgb(120, 120, 115));
        c.ellipse(8, 14 - s, 10, 6, rgb(165, 165, 160));
        c.ellipse(16 + noise(i, 1) % 6, 20, 4, 3, shade(tint, 70));
        break;
    case 3: // sign post, a board in the tint
        c.box(15, 16, 3, 14, rgb(100, 70, 40));
        c.plate(6 - s, 6, 20 + 2 * s, 11, mix(rgb(170, 130, 80), tint, 35));
        c.box(9, 10, 14, 1, rgb(70, 50, 30));
        break;
    case 4: // chest with metal in the tint
        c.plate(6, 12 - s, 20, 14 + s, rgb(140, 90, 40));
        c.box(6, 17, 20, 2, mix(rgb(200, 170, 60), tint, 45));
        c.box(15, 16, 3, 4, mix(rgb(230, 210, 80), tint, 30));
        break;
    case 5: // barrel with bands in the tint
        c.ellipse(9 - s / 2, 8 - s, 14 + s, 20 + s, rgb(130, 85, 45));
        c.box(9, 12, 14, 1, shade(tint, 55));
        c.box(9, 22, 14, 1, shade(tint, 55));
        break;
    case 6: // fence, painted
        for (int x = 2; x < Cell; x += 10 - s)
            c.box(x, 8, 3, 20, mix(rgb(150, 110, 70), tint, 25));
        c.box(0, 12, Cell, 2, mix(rgb(120, 85, 50), tint, 25));
        c.box(0, 21, Cell, 2, mix(rgb(120, 85, 50), tint, 25));
        break;
    case 7: // crate with a painted mark
        c.plate(6 - s, 8 - s, 20 + s, 20 + s, rgb(170, 120, 60));
        c.line(7, 9, 24, 26, rgb(110, 75, 35));
        c.line(24, 9, 7, 26, rgb(110, 75, 35));
        c.disc(16, 17, 2, tint);
        break;
    case 8: // mushrooms
        for (int k = 0; k < 1 + s; ++k) {
            const int x = 8 + (k * 9 + noise(i, k) % 4) % 18, y = 14 + noise(k, i) % 8;
            c.box(x - 1, y, 3, 6, rgb(230, 225, 205));
            c.ellipse(x - 4, y - 3, 9, 5, tint);
            c.dot(x - 1, y - 2, rgb(255, 255, 255));
        }
        break;
    case 9: // tree stump, moss in the tint
        c.ellipse(7 - s, 14, 18 + 2 * s, 14, rgb(110, 75, 40));
        c.ellipse(8 - s, 11, 16 + 2 * s, 8, rgb(190, 150, 100));
        c.ring(16, 15, 3, rgb(140, 100, 60));
        c.dot(10, 24, mix(rgb(60, 130, 50), tint, 30));
        break;
    case 10: // clay pot
        c.ellipse(9 - s / 2, 12 - s, 14 + s, 16 + s, tint);
        c.box(12, 9 - s, 8, 4, shade(tint, 80));
        c.box(10, 18, 12, 1, shade(tint, 60));
        break;
    case 11: // lamp post with a light in the tint
        c.box(15, 10, 2, 20, rgb(50, 50, 56));
        c.box(12, 28, 8, 2, rgb(50, 50, 56));
        c.disc(16, 7, 3 + s / 2, mix(rgb(255, 240, 170), tint, 40));
        c.frame(12, 3, 9, 8, rgb(50, 50, 56));
        break;
    case 12: // stone pillar
        c.box(11 - s / 2, 4, 10 + s, 26, mix(rgb(190, 186, 176), tint, 15));
        c.box(9 - s / 2, 2, 14 + s, 3, rgb(160, 156, 148));
        c.box(9 - s / 2, 27, 14 + s, 3, rgb(160, 156, 148));
        c.box(14, 6, 1, 20, rgb(150, 146, 140));
        break;
    default: // table with a cloth in the tint
        c.box(6, 14, 20, 4, rgb(130, 90, 50));
        c.box(7, 18, 2, 10, rgb(100, 66, 36));
        c.box(23, 18, 2, 10, rgb(100, 66, 36));
        c.box(9 - s, 12, 14 + 2 * s, 4, tint);
        break;
    }
}

// ---- the upper layer -----------------------------------------------------------------------------------

void paintFringe(Canvas c, int j)
{
    constexpr int Kinds = 10;
    const int kind = j % Kinds, t = j / Kinds;
    const Rgb tint = hue(t * 53 + 20);
    switch (kind) {
    case 0: { // tree crown: greens and autumn colours
        const Rgb leaf = t % 3 == 2 ? mix(rgb(160, 90, 30), tint, 30) : mix(rgb(34, 100, 38), tint, 12 + t % 3 * 8);
        c.disc(16, 14, 11 + t % 3, leaf);
        c.disc(12, 10, 6, shade(leaf, 135));
        for (int i = 0; i < 8; ++i)
            c.dot(6 + noise(j, i) % 20, 4 + noise(i, j) % 20, shade(leaf, 160));
        break;
    }
    case 1: // roof tiles, whole cell and wrapping, so a roof of one colour is seamless
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                const int r = y % 8, off = (y / 8) % 2 * 4;
                const bool joint = r == 7 || (x + off) % 8 == 0;
                c.dot(x, y, shade(mix(rgb(150, 50, 40), tint, t * 7), joint ? 60 : r < 2 ? 118 : 100));
            }
        break;
    case 2: // arch
        c.box(0, 0, Cell, 8, mix(rgb(140, 140, 135), tint, 20));
        c.box(0, 0, 6, 28, mix(rgb(140, 140, 135), tint, 20));
        c.box(26, 0, 6, 28, mix(rgb(140, 140, 135), tint, 20));
        c.box(0, 7, Cell, 1, rgb(90, 90, 86));
        break;
    case 3: // hanging vines with blossoms
        for (int x = 3; x < Cell; x += 6)
            c.line(x, 0, x + noise(j, x) % 3 - 1, 10 + noise(x, j) % 16, rgb(50, 140, 60));
        for (int i = 0; i < 4; ++i)
            c.dot(3 + 6 * i, 6 + noise(j, i) % 12, tint);
        break;
    case 4: // pine top
        for (int y = 0; y < 26; ++y)
            c.box(16 - y / 2 - 1, y + 2, y + 2, 1, mix(rgb(24, 80, 48), tint, 10 + t % 4 * 5));
        c.dot(16, 1, rgb(230, 240, 230));
        break;
    case 5: // awning stripes, wrapping sideways
        for (int x = 0; x < Cell; ++x)
            c.box(x, 0, 1, 12 + (x % 8 < 4 ? 1 : 0), x % 8 < 4 ? tint : rgb(235, 230, 220));
        break;
    case 6: // leaf canopy over the whole cell, wrapping
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                const int v = noise(x, y, 77 + t);
                c.dot(x, y, mix(v < 60 ? rgb(24, 70, 28) : v > 200 ? rgb(70, 140, 60) : rgb(40, 104, 40), tint, 10));
            }
        break;
    case 7: // hanging lantern
        c.line(16, 0, 16, 9, rgb(50, 50, 50));
        c.plate(11, 10, 10, 12, rgb(60, 60, 64));
        c.box(13, 12, 6, 8, mix(rgb(255, 220, 120), tint, 40));
        break;
    case 8: // cobweb
        for (int k = 0; k < 5; ++k)
            c.line(0, 0, 28 - k * 6, 4 + k * 6, rgb(220, 220, 230));
        c.line(0, 6 + t, 6 + t, 0, rgb(200, 200, 215));
        c.line(0, 18 + t, 18 + t, 0, rgb(200, 200, 215));
        break;
    default: // a beam with its brackets, wrapping sideways
        c.box(0, 4, Cell, 6, mix(rgb(110, 76, 44), tint, 20));
        c.box(0, 4, Cell, 1, rgb(150, 110, 70));
        c.box(4 + t % 3 * 8, 10, 3, 6, rgb(80, 54, 30));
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

TileKind tileKind(int row)
{
    if (row < 10 || (row >= 60 && row < 70))
        return TileKind::Ground;
    if (row < 20 || (row >= 70 && row < 80))
        return TileKind::Wall;
    return row >= 40 && row < 60 ? TileKind::Upper : TileKind::Object;
}

int tileFamily(int row)
{
    return row < 60 ? row % 10 : row % 10 + 10;
}

Surface paintTiles(bool night)
{
    Surface sheet(7 * Cell, TileRows * Cell);
    Canvas canvas(sheet);
    for (int n = 0; n < 7 * TileRows; ++n) {
        const int row = n / 7, col = n % 7;
        Canvas c = canvas.cell(col * Cell, row * Cell);
        if (n == PlaceholderTile) {
            paintPlaceholder(c);
            continue;
        }
        switch (tileKind(row)) {
        case TileKind::Ground:
            paintGround(c, tileFamily(row), col, n);
            break;
        case TileKind::Wall:
            paintWall(c, tileFamily(row), col, n);
            break;
        case TileKind::Object:
            paintObject(c, row < 40 ? (row - 20) * 7 + col : 140 + (row - 80) * 7 + col);
            break;
        case TileKind::Upper:
            paintFringe(c, (row - 40) * 7 + col);
            break;
        }
    }
    if (night) // moonlight: darker and bluer, colour key kept
        for (int y = 0; y < sheet.height(); ++y)
            for (Rgb* p = sheet.scanLine(y); p != sheet.scanLine(y) + sheet.width(); ++p)
                *p = *p == Clear ? Clear : mix(shade(*p, 45), rgb(20, 30, 80), 25);
    return sheet;
}

} // namespace velmora::art
