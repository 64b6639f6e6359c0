/*
 * Writes names, guild names and rising texts into the view. Each public routine checks its player
 * number or NPC slot, then places the text from tile coordinates, pixel offsets and an 8-pixel
 * character width, with colours from the helpers at the top. Player names alone go through
 * nameShift to find their cell of the 3 x 3 block and are drawn straight onto BackBuffer. The
 * other texts go through DrawTextInView.
 */
#include "client/render/modNameDrawing.h"

#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/modOptions.h"
#include "client/render/ViewPlacement.h"
#include "client/render/modDirectX.h"
#include "client/render/modPetDrawing.h"
#include "client/render/modText.h"

#include <optional>
#include <string>

namespace velmora {

namespace {

using platform::draw::toColorRef;

std::uint32_t nameColour(const PlayerRecord& p)
{
    if (p.NameHighlight == 1)
        return toColorRef(226, 154, 65);
    if (p.PkState == 1)
        return PaletteColour(12);
    // Any PkState other than 0 or 1 gives black before the access level is looked at.
    if (p.PkState != 0)
        return 0;
    switch (p.Access) {
    case 0:
        return p.NameMark == 1 ? toColorRef(240, 227, 193) : PaletteColour(6);
    case 1:
        return PaletteColour(8);
    case 2:
        return PaletteColour(3);
    case 3:
        return PaletteColour(1);
    case 4:
        return PaletteColour(4);
    default:
        return 0;
    }
}

std::uint32_t nameOutline(const PlayerRecord& p)
{
    if (p.RedName != 0)
        return PaletteColour(4);
    if (p.Access >= 5)
        return toColorRef(43, 43, 43);
    if (p.NameMark == 1)
        return PaletteColour(6);
    return PaletteColour(0);
}

std::uint32_t guildColour(std::uint8_t rank)
{
    switch (rank) {
    case 4:
        return PaletteColour(4);
    case 3:
        return PaletteColour(2);
    case 2:
        return PaletteColour(9);
    case 1:
        return toColorRef(100, 165, 253);
    case 0:
        return PaletteColour(15);
    default:
        return 0;
    }
}

// Counts bytes, so each byte is taken as one 8-pixel character in the centring done by the
// callers.
int textLength(const std::string& text)
{
    return static_cast<int>(text.size());
}

// The window of the 3 x 3 view round the own player in which the names of players are written: at most 9 tiles
// to the right, 8 to the left, 7 below and 6 above, counted across map borders.
bool insideNameWindow(int blockX, int blockY)
{
    const PlayerRecord& me = Players[MyIndex];
    // With the own player at X 10, names are written for X 2 to 19.
    return blockX - me.X <= 9 && me.X - blockX <= 8 && blockY - me.Y <= 7 && me.Y - blockY <= 6;
}

// Where player p's name is moved to in the back buffer: the current map's cell, or in the 3 x 3 view the
// cell of the map the player is found on; nothing when he is on none of them.
std::optional<ViewPoint> nameShift(const PlayerRecord& p)
{
    if (ScrlMaps == 0)
        return ViewPoint{};
    // A player on the own map is placed in the centre cell only while that map is loaded and he is
    // inside the window. Otherwise the neighbours are searched, so the same map appearing as a
    // neighbour can still catch him.
    if (p.Map == Players[MyIndex].Map && CurrentMap.Revision != 0 && insideNameWindow(p.X, p.Y))
        return ViewPoint{kViewWidth, kViewHeight};
    for (int s = 0; s < 8; ++s) {
        const NeighbourCell c = kNeighbourCells[s];
        if (NeighbourMapNums[s] != p.Map || NeighbourMaps[s].Revision == 0)
            continue;
        // Coordinates on a neighbour are carried into the own map's frame: on the left neighbour
        // (cx -1), X = MapWidth - 3 becomes -3. The shift is then kViewWidth * 0, the left cell.
        if (insideNameWindow(p.X + MapWidth * c.cx, p.Y + MapHeight * c.cy))
            return ViewPoint{kViewWidth * (1 + c.cx), kViewHeight * (1 + c.cy)};
    }
    return std::nullopt;
}

// Rising texts of one owner standing on tile (tileX, tileY) with its pixel offsets. `lift` is 4 for players
// and pets, 0 for map NPCs; `right` moves the texts of a large NPC.
void drawRisingTexts(const FloatingTextList& list, int tileX, int tileY, double xOffset, double yOffset, bool textsOnly,
                     int lift, int right)
{
    for (int k = list.first(); k <= list.last(); ++k) {
        const FloatingTextRecord& e = list[k];
        if (e.InUse != 1 || (textsOnly && e.Kind != 0))
            continue;
        // A text with TileX or TileY of -1 follows its owner's tile; any other value pins it to
        // that tile.
        const int column = e.TileX == -1 ? tileX : e.TileX;
        const int row = e.TileY == -1 ? tileY : e.TileY;
        // Centres the text on the tile's middle: a 5-character text starts at 16 - 20 = -4 and
        // ends at 36.
        const int x = RoundPixel(16 - 4 * textLength(e.Text) + kTileSize * column + xOffset);
        // Rise grows as the text climbs, moving it further up from 16 pixels above the tile.
        const int y = RoundPixel(kTileSize * row + yOffset - 16 - e.Rise + lift);
        DrawTextInView(x + right, y, e.Text, PaletteColour(e.TextColour), PaletteColour(e.OutlineColour));
    }
}

} // namespace

void DrawPlayerNameAndGuild(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    const PlayerRecord& p = Players[n];
    const auto shift = nameShift(p);
    if (!shift)
        return;
    const std::string name = GetPlayerName(n);
    const std::string& guild = p.GuildName;
    const double centre = kTileSize * p.X + p.XOffset + 16;
    const int y = RoundPixel(kTileSize * p.Y + p.YOffset - 20) + shift->y;
    const int g = textLength(guild), len = textLength(name);
    if (!guild.empty()) {
        // The guild and name are centred as one line of g + len + 1 characters. With centre 100, g
        // 3 and len 5, the guild starts at 64 and ends at 88, and the name starts at 100 - 8 = 92.
        DrawOutlinedText(BackBuffer, RoundPixel(centre - 8.0 * (g + len + 1) / 2) + shift->x, y, guild,
                         guildColour(p.GuildRank), PaletteColour(0));
        DrawOutlinedText(BackBuffer, RoundPixel(centre - 8.0 * (len - g) / 2) + shift->x, y, name, nameColour(p),
                         nameOutline(p));
    } else {
        // Without a guild the name alone is centred: 4 pixels back per character.
        DrawOutlinedText(BackBuffer, RoundPixel(centre - 4.0 * len) + shift->x, y, name, nameColour(p), nameOutline(p));
    }
}

void DrawPetName(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    const PlayerRecord& p = Players[n];
    if (!PetMarksShown(p))
        return;
    // The pet name is trimmed before its length is taken, so padding does not move it off centre.
    const std::string name = p.PetName.trimmed();
    const double centre = kTileSize * p.PetX + p.PetXOffset + 16;
    DrawTextInView(RoundPixel(centre - 4.0 * textLength(name)), RoundPixel(kTileSize * p.PetY + p.PetYOffset - 18),
                   name, PaletteColour(15), PaletteColour(0));
}

void DrawPlayerFloatingTexts(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    const PlayerRecord& p = Players[n];
    drawRisingTexts(p.FloatingTexts, p.X, p.Y, p.XOffset, p.YOffset, true, 4, 0);
}

void DrawPetFloatingTexts(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    const PlayerRecord& p = Players[n];
    if (!PetMarksShown(p))
        return;
    drawRisingTexts(p.PetFloatingTexts, p.PetX, p.PetY, p.PetXOffset, p.PetYOffset, true, 4, 0);
}

void DrawMapNpcFloatingTexts(std::int32_t slot)
{
    if (!MapNpcs.contains(slot))
        return;
    const MapNpcRecord& npc = MapNpcs[slot];
    // Map NPCs pass false for textsOnly, so every entry in use is drawn whatever its kind, and no
    // lift is added.
    drawRisingTexts(npc.FloatingTexts, npc.X, npc.Y, npc.XOffset, npc.YOffset, false, 0, IsLargeNpc(npc) ? 16 : 0);
}

} // namespace velmora
