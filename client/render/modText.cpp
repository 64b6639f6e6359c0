/*
 * Keeps one global font pointer, which CreateGameFont switches between the two bundled bitmap
 * cells by height alone and which is registered with the session state reset. DrawOutlinedText
 * checks and rounds the position, then hands the text, both colours and a fixed set of six outline
 * offsets to whichever font GameFont points to at that moment.
 */
#include "client/render/modText.h"

#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Colors.h"

#include <cmath>

namespace velmora {

using platform::draw::BitmapFont;

const BitmapFont* GameFont = &BitmapFont::get(BitmapFont::Cell::Large16);
VELMORA_STATE_RESET(modText, GameFont);

void CreateGameFont(std::string_view, std::uint8_t height)
{
    // Any height up to 8 takes the 13-pixel cell, so SelectGameFont's 10 gives Large16 and its 8
    // gives Medium13.
    GameFont = &BitmapFont::get(height <= 8 ? BitmapFont::Cell::Medium13 : BitmapFont::Cell::Large16);
}

void SelectGameFont(std::uint8_t kind)
{
    switch (kind) {
    case 0:
        CreateGameFont("Fixedsys", 10);
        break;
    case 1:
        CreateGameFont("Tahoma", 8);
        break;
    default:
        break;
    }
}

std::uint32_t PaletteColour(int index)
{
    const QColor c = platform::qbColor(index);
    // The channels are repacked one by one, so the result has the Windows byte layout that
    // DrawOutlinedText's colour arguments take.
    return platform::draw::toColorRef(c.red(), c.green(), c.blue());
}

void DrawOutlinedText(platform::draw::Surface& target, double x, double y, std::string_view text, std::uint32_t colour,
                      std::uint32_t outlineColour)
{
    // A position far outside any surface (or not a number) draws nothing rather than overflowing.
    constexpr double limit = 1 << 20;
    if (text.empty() || !(std::fabs(x) < limit) || !(std::fabs(y) < limit))
        return;
    // Half to even means 2.5 gives 2 and 3.5 gives 4; the outline and the main text share this one
    // rounded origin.
    const int px = int(platform::roundHalfEven(x)), py = int(platform::roundHalfEven(y));
    const auto outline = platform::draw::fromColorRef(outlineColour);
    static constexpr BitmapFont::Step outlineSteps[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}};
    GameFont->drawOutlinedText(target, px, py, text, platform::draw::fromColorRef(colour), outline, outlineSteps);
}

} // namespace velmora
