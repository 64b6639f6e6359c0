#include "client/render/modBarDrawing.h"

#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/modOptions.h"
#include "client/render/ViewPlacement.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/render/modPetDrawing.h"
#include "client/render/modTileDrawing.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Numeric.h"

#include <algorithm>

namespace velmora {

using platform::draw::Rect;
using platform::draw::rgb;

namespace {

// A character's unrounded position: bx = 32 x + x offset, by = 32 y + y offset.
struct Anchor {
    double bx, by;
};

// Frame RestFrame of the resting mark, right of and above the character, cut at the view's top.
void drawRestingMark(Anchor a)
{
    const int bx = RoundPixel(a.bx), by = RoundPixel(a.by);
    ViewCopy(ResourceSurface(RESTING), {32 * RestFrame, 0, 32 * RestFrame + 32, 32}, bx + 28, by - 8).cutTop(by).draw();
}

// One fill of a bar: row pair `row` (0 health, 2 mana) of HPMPBARS, round(28 x ratio) wide, ending at the
// bar's right edge. Nothing for a maximum of 0 or less or a value of 0.
void drawBarFill(Anchor a, std::int64_t value, std::int64_t maximum, int row, int dy)
{
    if (maximum <= 0 || value == 0)
        return;
    const double ratio = std::clamp(double(value) / double(maximum), 0.0, 1.0);
    const int w = RoundPixel(28 * ratio);
    ViewCopy(ResourceSurface(HPMPBARS), {0, row, w, row + 2}, RoundPixel(a.bx + 31 - 29 * ratio), RoundPixel(a.by + dy))
        .draw();
}

// A health bar under a pet or map NPC: the border, then the fill.
void drawHealthBar(Anchor a, std::int64_t hp, std::int64_t maxHp)
{
    ViewCopy(ResourceSurface(NPCHPBORDER), {0, 0, 30, 4}, RoundPixel(a.bx + 1), RoundPixel(a.by + 34)).draw();
    drawBarFill(a, hp, maxHp, 0, 35);
}

// A timed bar running from `start` for `duration` ms. True when it has run out and must be cleared.
bool drawTimedBar(Anchor a, std::int32_t start, std::int16_t duration)
{
    if (duration < 1)
        return false;
    const std::int32_t now = DrawingNow();
    if (platform::elapsedMoreThan(now, start, duration))
        return true;
    int x = RoundPixel(a.bx - 3), y = RoundPixel(a.by + 1);
    if (x < 0)
        x = 0;
    if (x + 38 > kViewWidth)
        x = kViewWidth - 38;
    if (y < 0)
        y = 0;
    const auto black = rgb(0, 0, 0);
    FillInView({x, y, x + 38, y + 1}, black);
    FillInView({x, y, x + 1, y + 4}, black);
    FillInView({x + 37, y, x + 38, y + 4}, black);
    FillInView({x, y + 4, x + 38, y + 5}, black);
    const auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(start));
    const auto width = platform::toInt16(double(elapsed) / duration * 36);
    if (width && *width > 0)
        FillInView({x + 1, y + 1, x + 1 + *width, y + 4}, rgb(100, 220, 50));
    return false;
}

} // namespace

void DrawPlayerStatus(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    const PlayerRecord& p = Players[n];
    const Anchor a{double(kTileSize * p.X) + p.XOffset, double(kTileSize * p.Y) + p.YOffset};
    if (p.HasPet == 1)
        DrawPetRestingMark(n);
    if (p.Resting == 1)
        drawRestingMark(a);
    const int bx = RoundPixel(a.bx), by = RoundPixel(a.by);
    if (p.Frozen == 1)
        ViewCopy(ResourceSurface(FROZEN), {0, 0, 40, 40}, bx - 4, by - 4).cutTop(by).cutBottom(40).draw();

    // Rising item pictures: the entry's colour field holds an item picture number.
    for (int k = p.FloatingTexts.first(); k <= p.FloatingTexts.last(); ++k) {
        const FloatingTextRecord& e = p.FloatingTexts[k];
        if (e.InUse != 1 || e.Kind != 1)
            continue;
        const int y = by - 16 - e.Rise;
        DrawStretchedInView(ItemSurface, TileCell(e.TextColour), {bx + 5, y, bx + 26, y + 21});
    }

    const std::string& ownGuild = Players[MyIndex].GuildName;
    if (!p.GuildName.empty() && p.GuildName == ownGuild && hideGuildBars == 0) {
        ViewCopy(ResourceSurface(HPMPBARSBORDER), {0, 0, 30, 6}, RoundPixel(a.bx + 1), RoundPixel(a.by + 34)).draw();
        drawBarFill(a, p.HP, p.MaxHP, 0, 35);
        drawBarFill(a, p.MP, p.MaxMP, 2, 37);
    }
    DrawPlayerTimedBar(n);
}

void DrawPetRestingMark(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    const PlayerRecord& p = Players[n];
    if (!PetMarksShown(p) || p.PetResting != 1)
        return;
    drawRestingMark({double(kTileSize * p.PetX) + p.PetXOffset, double(kTileSize * p.PetY) + p.PetYOffset});
}

void DrawPlayerTimedBar(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    PlayerRecord& p = Players[n];
    if (drawTimedBar({double(kTileSize * p.X) + p.XOffset, double(kTileSize * p.Y) + p.YOffset}, p.BarStartTick,
                     p.BarDuration)) {
        p.BarStartTick = 0;
        p.BarDuration = 0;
        p.BarLock = 0;
    }
}

void DrawPetHealthBar(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    const PlayerRecord& p = Players[n];
    if (!PetMarksShown(p) || p.PetMaxHP == 0)
        return;
    drawHealthBar({double(kTileSize * p.PetX) + p.PetXOffset, double(kTileSize * p.PetY) + p.PetYOffset}, p.PetHP,
                  p.PetMaxHP);
}

void DrawMapNpcHealthBar(std::int32_t slot)
{
    if (!MapNpcs.contains(slot))
        return;
    const MapNpcRecord& npc = MapNpcs[slot];
    if (npc.ShowHealthBar != 1 || npc.HP == 0 || npc.MaxHP == 0)
        return;
    // A large NPC's bar sits under its 64-pixel body.
    const int large = IsLargeNpc(npc) ? 1 : 0;
    drawHealthBar(
        {double(kTileSize * npc.X + npc.XOffset + 16 * large), double(kTileSize * npc.Y + npc.YOffset + 30 * large)},
        npc.HP, npc.MaxHP);
}

void DrawMapNpcTimerBar(std::int32_t slot)
{
    if (!MapNpcs.contains(slot))
        return;
    MapNpcRecord& npc = MapNpcs[slot];
    if (drawTimedBar({double(kTileSize * npc.X + npc.XOffset), double(kTileSize * npc.Y + npc.YOffset)},
                     npc.BarStartTick, npc.BarDuration)) {
        npc.BarStartTick = 0;
        npc.BarDuration = 0;
    }
}

} // namespace velmora
