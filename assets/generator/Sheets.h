#pragma once
// The picture sheets of the nine graphics packs, at the layouts the drawing code reads:
// tiles and items 7 cells of 32 x 32 per row; sprites one row of 32 per sprite with 4 directions x 3 steps
// and the lying body in the 13th column; spell animations 12 frames per row (32 and 96 pixels); big sprites
// the sprite layout at 64 x 64; two weather sheets of 512 x 1024 and 896 x 64.
#include "assets/generator/Canvas.h"

namespace velmora::art {

inline constexpr int TileRows = 100;
inline constexpr int SpriteRows = 100;
inline constexpr int ItemRows = 60;
inline constexpr int SpellRows = 40;
inline constexpr int BigSpellRows = 20;
inline constexpr int BigSpriteRows = 30;
inline constexpr int SpellFrames = 12;

// What a row of the tile sheet holds: ground and wall rows are one family each (seven variants that join
// without seams), object rows and the upper layer's rows hold pictures over a transparent background.
enum class TileKind { Ground, Wall, Object, Upper };
TileKind tileKind(int row);
// The family of a ground or wall row, 0..19.
int tileFamily(int row);
Surface paintTiles(bool night);
Surface paintSprites();
Surface paintBigSprites();
Surface paintItems();
Surface paintSpells(int cellSize, int rows);
Surface paintWeatherRain();
Surface paintWeatherSnow();

// One 32 x 32 character (direction 0 up, 1 down, 2 left, 3 right; step 0 standing, 1 walking, 2 attacking;
// direction -1 the lying body), shared by the sprite sheet and the start window's art.
void paintCharacter(Canvas c, int sprite, int direction, int step);

} // namespace velmora::art
