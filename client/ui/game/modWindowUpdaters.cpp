#include "client/ui/game/modWindowUpdaters.h"

#include "client/core/modGameLoop.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"

#include <cmath>

namespace velmora {

namespace {

int barColour(std::int32_t percent, int high, int middle, int low)
{
    if (percent > 50)
        return high;
    if (percent >= 26)
        return middle;
    if (percent >= 1)
        return low;
    return 0;
}

} // namespace

int GetHpBarColour(std::int32_t percent)
{
    return barColour(percent, 2, 14, 12);
}

int GetMpBarColour(std::int32_t percent)
{
    return barColour(percent, 1, 9, 8);
}

void SetMouseTile(float x, float y)
{
    MouseTileX = static_cast<std::int32_t>(std::floor(x / 32.0f));
    MouseTileY = static_cast<std::int32_t>(std::floor(y / 32.0f));
    MousePixelX = x;
    MousePixelY = y;
}

void RefreshInvisibleIndicator()
{
    auto& game = platform::forms::get<frmMainVelmora>();
    const bool invisible = IsPlayerNumber(MyIndex) && IsPlayerInvisible(MyIndex);
    game.lblInvisible->setVisible(invisible);
    game.imgInvisible->setVisible(invisible);
}

} // namespace velmora
