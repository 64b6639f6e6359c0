#pragma once
// Where the things of the map view go in the back buffer, the rules every character-layer routine shares.
//
// A tile (x, y) of the 16 x 12 view has its top-left pixel at (32 x, 32 y). A moving character adds its pixel
// offsets and the sum is rounded to a whole pixel, halves to the even neighbour. Pictures that would reach
// past an edge of the 512 x 384 view are cut there where a routine says so, always in view coordinates; only
// then, in the 3 x 3 view (ScrlMaps), is the position moved into the middle cell of the back buffer, where the
// current map lies, by (512, 384). Pictures are copied with the colour key (black is transparent); a copy
// whose rectangle leaves its sheet or the back buffer draws nothing.
#include "platform/draw/Surface.h"
#include "platform/sys/Clock.h"

#include <cstdint>
#include <string_view>

namespace velmora {

inline constexpr int kTileSize = 32;
inline constexpr int kViewWidth = 512;
inline constexpr int kViewHeight = 384;

// A pixel position rounded half to even; values beyond the back buffer's reach give a position no copy
// accepts.
int RoundPixel(double value);

struct ViewPoint {
    int x = 0, y = 0;
    bool operator==(const ViewPoint&) const = default;
};

// Where the current map's view lies in the back buffer: (512, 384) in the 3 x 3 view, else (0, 0).
ViewPoint MapCellShift();

// Where neighbour slot s (0 above, then clockwise) lies in the 3 x 3 view, in map widths and heights from the
// current map.
struct NeighbourCell {
    int cx, cy;
};
inline constexpr NeighbourCell kNeighbourCells[8] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                                     {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};

// A character's body position on tile (x, y) with its pixel offsets: (32 x + xOffset, 32 y + yOffset - 4),
// rounded.
ViewPoint CharacterPosition(int tileX, int tileY, double xOffset, double yOffset);

// "Now" for the drawing: the tick count in milliseconds, as 32 bits.
std::int32_t DrawingNow();

// The map tile under the mouse (MouseTileX/Y are play-field tiles): in the 3 x 3 view the play field's
// top-left tile is the own tile less (7, 5).
ViewPoint MouseMapTile();

// The picture a walking character shows: 2 while its attack is less than 500 ms old; else, not attacking,
// 1 in the first half of a step by its facing (up: yOffset < 16, down: yOffset < -16, left: xOffset < 16,
// right: xOffset < -16), otherwise 0. Clears the attack flag and time once the attack is more than 1000 ms
// old. Tick comparisons are wrap-safe.
int CharacterStep(std::uint8_t& attacking, platform::StoredTick& attackTimer, int dir, double xOffset, double yOffset);

// One picture on its way into the view: a cell of a sheet meant for view position (x, y). The cuts change
// the cell and the position in view coordinates; draw() moves it into the current map's cell and copies it.
class ViewCopy {
public:
    ViewCopy(const platform::draw::Surface& sheet, const platform::draw::Rect& cell, int x, int y)
        : sheet_(sheet), cell_(cell), x_(x), y_(y)
    {
    }
    // A picture that would start above the view starts lower in its cell and is drawn at `drawnAt`.
    ViewCopy& cutTop(int drawnAt = 0);
    ViewCopy& cutLeft();
    // A picture `height` (`width`) pixels high (wide) that would pass the view's bottom (right) edge loses the
    // excess at the bottom (right) of its cell.
    ViewCopy& cutBottom(int height);
    ViewCopy& cutBottom() { return cutBottom(cell_.height()); }
    ViewCopy& cutRight(int width);
    // Moves the picture without cutting it (a shift that comes after the cuts).
    ViewCopy& moveBy(int dx, int dy);
    void draw(bool colourKey = true) const;

private:
    const platform::draw::Surface& sheet_;
    platform::draw::Rect cell_;
    int x_, y_;
};

// `cell` of `sheet` scaled into `target` (view coordinates), with the colour key, moved into the current map's
// cell.
void DrawStretchedInView(const platform::draw::Surface& sheet, const platform::draw::Rect& cell,
                         const platform::draw::Rect& target);
// A filled rectangle in view coordinates, moved into the current map's cell.
void FillInView(const platform::draw::Rect& area, platform::draw::Rgb colour);
// Outlined game text at view position (x, y), moved into the current map's cell; colours are Windows colour
// values.
void DrawTextInView(double x, double y, std::string_view text, std::uint32_t colour, std::uint32_t outline);

} // namespace velmora
