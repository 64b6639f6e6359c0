#pragma once
// A small village as tile numbers of the generated tile sheet, for drawing fixtures: grass with a pond and a
// path, a house with a roof and a door, flowers, bushes, trees with vines and an arch.
namespace velmora::test {

struct VillageTile {
    int ground, mask, anim, mask2, fringe, fringeAnim, fringe2;
};

// Tile (x, y) of the 16 x 12 village.
inline VillageTile villageTileAt(int x, int y)
{
    VillageTile t{(x * 7 + y * 3) % 3, 0, 0, 0, 0, 0, 0};
    const bool pond = (x - 12) * (x - 12) + (y - 8) * (y - 8) * 2 < 10;
    if (pond)
        t.ground = 21 + (x + y) % 3, t.anim = 24 + (x + y) % 3;
    else if (y == 9 || x == 6)
        t.ground = 14 + x % 2; // sand path
    const bool house = x >= 2 && x <= 5 && y >= 2 && y <= 4;
    if (house)
        t.mask = (x == 4 && y == 4) ? 76 : 70 + (x + y) % 5;
    if (x >= 2 && x <= 5 && y == 1)
        t.fringe = 281; // roof over the wall
    if (!house && !pond && (x * 5 + y * 11) % 9 == 0)
        t.mask2 = 140 + (x * 3 + y) % 70; // objects and flowers
    if ((x == 9 || x == 14) && y <= 3)
        t.fringe = 280, t.fringeAnim = 283; // tree crowns with vines
    if (x == 10 && y == 6)
        t.fringe2 = 282; // an arch
    return t;
}

} // namespace velmora::test
