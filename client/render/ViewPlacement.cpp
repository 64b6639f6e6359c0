/*
 * Implements the shared placement rules of the map view: rounding positions to whole pixels, the
 * shift into the current map's cell of the 3 x 3 back buffer, the map tile under the mouse, and a
 * character's walking picture. ViewCopy applies its cuts against the 512 x 384 view in view
 * coordinates and adds MapCellShift only in draw(), so every cut must come before draw. The
 * stretched, filled and text routines add the same shift but make no cuts. ScrlMaps is read at
 * each call, not stored.
 */
#include "client/render/ViewPlacement.h"

#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/render/modText.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Numeric.h"

#include <cmath>

namespace velmora {

using platform::draw::Rect;

int RoundPixel(double value)
{
    // Far beyond any surface, or not a number: a position every copy refuses.
    constexpr double limit = 1 << 24;
    // The negated test also catches NaN, because every comparison with NaN is false; -16777216
    // lies far left of or above any surface, so the copy is refused.
    if (!(std::fabs(value) < limit))
        return -(1 << 24);
    return static_cast<int>(platform::roundHalfEven(value));
}

ViewPoint MapCellShift()
{
    return ScrlMaps != 0 ? ViewPoint{kViewWidth, kViewHeight} : ViewPoint{0, 0};
}

ViewPoint CharacterPosition(int tileX, int tileY, double xOffset, double yOffset)
{
    // Example: tile (3, 2) with offsets 5.5 and -8 gives x = 96 + 5.5 = 101.5, rounded to the even
    // 102, and y = 64 - 8 - 4 = 52.
    return {RoundPixel(kTileSize * tileX + xOffset), RoundPixel(kTileSize * tileY + yOffset - 4)};
}

std::int32_t DrawingNow()
{
    return static_cast<std::int32_t>(platform::GetTickCount());
}

ViewPoint MouseMapTile()
{
    if (ScrlMaps == 0)
        return {MouseTileX, MouseTileY};
    // Example: own tile (20, 10) and mouse tile (3, 4) give map tile (3 + 20 - 7, 4 + 10 - 5) =
    // (16, 9).
    return {MouseTileX + GetPlayerX(MyIndex) - 7, MouseTileY + GetPlayerY(MyIndex) - 5};
}

int CharacterStep(std::uint8_t& attacking, platform::StoredTick& attackTimer, int dir, double xOffset, double yOffset)
{
    const std::int32_t now = DrawingNow();
    int step = 0;
    if (attacking != 0) {
        // While attacking only the timer decides and the offsets are ignored: within 499 ms the
        // picture is 2, later it is 0.
        step = platform::elapsedMoreThan(now, attackTimer, 499) ? 0 : 2;
    } else {
        // Example for facing 0: yOffset 10 gives 1 and yOffset 20 gives 0. A facing outside 0..3
        // keeps 0.
        switch (dir) {
        case 0:
            step = yOffset < 16 ? 1 : 0;
            break;
        case 1:
            step = yOffset < -16 ? 1 : 0;
            break;
        case 2:
            step = xOffset < 16 ? 1 : 0;
            break;
        case 3:
            step = xOffset < -16 ? 1 : 0;
            break;
        default:
            break;
        }
    }
    // Checked whether or not the character is attacking, so an attack flag left set without a walk
    // still ends after 1000 ms.
    if (platform::elapsedMoreThan(now, attackTimer, 1000)) {
        attacking = 0;
        attackTimer.reset(); // no timer, not tick 0: limits compare against it
    }
    return step;
}

ViewCopy& ViewCopy::cutTop(int drawnAt)
{
    if (y_ < 0) {
        // y_ is negative here, so subtracting it moves the cell's top down by the hidden rows: y =
        // -10 drops the top 10 rows and the picture is drawn at drawnAt.
        cell_.top -= y_;
        y_ = drawnAt;
    }
    return *this;
}

ViewCopy& ViewCopy::cutLeft()
{
    if (x_ < 0) {
        // Example: x = -6 starts the cell 6 pixels further right and draws it at column 0.
        cell_.left -= x_;
        x_ = 0;
    }
    return *this;
}

ViewCopy& ViewCopy::cutBottom(int height)
{
    // Only the cell shrinks and the position stays. Example: y = 370 with height 32 drops 370 + 32
    // - 384 = 18 rows from the bottom.
    if (y_ + height > kViewHeight)
        cell_.bottom -= y_ + height - kViewHeight;
    return *this;
}

ViewCopy& ViewCopy::cutRight(int width)
{
    // Example: x = 500 with width 32 drops 20 columns from the right of the cell.
    if (x_ + width > kViewWidth)
        cell_.right -= x_ + width - kViewWidth;
    return *this;
}

ViewCopy& ViewCopy::moveBy(int dx, int dy)
{
    x_ += dx;
    y_ += dy;
    return *this;
}

void ViewCopy::draw(bool colourKey) const
{
    const ViewPoint shift = MapCellShift();
    // The shift is added only here, after the cuts, so the cuts compare against the view's edges
    // and not those of the back buffer.
    BackBuffer.bltFast(x_ + shift.x, y_ + shift.y, sheet_, cell_, colourKey);
}

void DrawStretchedInView(const platform::draw::Surface& sheet, const Rect& cell, const Rect& target)
{
    const ViewPoint shift = MapCellShift();
    // Unlike ViewCopy this makes no cut against the view's edges, and the colour key is always
    // used.
    BackBuffer.bltStretch(
        {target.left + shift.x, target.top + shift.y, target.right + shift.x, target.bottom + shift.y}, sheet, cell,
        true);
}

void FillInView(const Rect& area, platform::draw::Rgb colour)
{
    const ViewPoint shift = MapCellShift();
    BackBuffer.fill({area.left + shift.x, area.top + shift.y, area.right + shift.x, area.bottom + shift.y}, colour);
}

void DrawTextInView(double x, double y, std::string_view text, std::uint32_t colour, std::uint32_t outline)
{
    const ViewPoint shift = MapCellShift();
    DrawOutlinedText(BackBuffer, x + shift.x, y + shift.y, text, colour, outline);
}

} // namespace velmora
