/*
 * Writes the frame's texts onto the back buffer in two passes, which the frame drawing calls
 * before and after the emotes and the limited-sight mask. The first pass handles the names and
 * rising texts of players, then of pets, and a duel leaves the pets out. The second handles NPC
 * rising texts, the tile marks, the chat line, the capture area, the caption and the status lines.
 * editorLettersShown decides which pass draws the tile marks, so they appear once per frame. The
 * chat line returns how many rows it wrapped into, and the status lines start that many rows
 * higher.
 */
#include "client/core/modFrameText.h"

#include "client/core/GameWindowState.h"
#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/net/modClientTCP.h"
#include "client/records/ContentRecords.h"
#include "client/records/LoginRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/modOptions.h"
#include "client/records/MapEditorRecord.h"
#include "client/render/ViewPlacement.h"
#include "client/render/modDirectX.h"
#include "client/render/modText.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

using platform::draw::toColorRef;

constexpr std::uint32_t kWhite = toColorRef(255, 255, 255);
constexpr std::uint32_t kOrange = toColorRef(255, 128, 0);

// A colour of the tables below: a palette index, or a Windows colour value when `rgb` is set.
struct TextColour {
    int index = 0;
    bool rgb = false;
    std::uint32_t value = 0;
    std::uint32_t ref() const { return rgb ? value : PaletteColour(index); }
};
constexpr TextColour palette(int index)
{
    return {index, false, 0};
}
constexpr TextColour rgbColour(std::uint32_t value)
{
    return {0, true, value};
}

// outline is a palette index for the outline colour, and 0 gives the same outline as plain text.
// shift is added to the tile's left edge, so "Chest" (40 pixels, wider than the 32-pixel tile)
// starts 2 pixels before the tile.
struct EditorLetter {
    std::uint8_t kind;
    std::string_view text;
    TextColour colour;
    int outline;
    int shift; // from the tile's left edge
};
// Every entry whose kind matches the tile's type is drawn, so a kind listed twice would get two
// overlapping labels.
constexpr EditorLetter kEditorLetters[] = {
    {TileKindBlocked, "B", palette(12), 0, 12},      {TileKindWarp, "W", palette(9), 0, 12},
    {TileKindItem, "I", palette(15), 0, 12},         {TileKindNpcAvoid, "N", palette(15), 0, 12},
    {TileKindKeyDoor, "K", palette(15), 0, 12},      {TileKindKeyOpen, "O", palette(15), 0, 12},
    {TileKindPasswordDoor, "P", palette(13), 0, 12}, {TileKindSprite, "Sp", palette(6), 0, 12},
    {TileKindDamage, "D", palette(12), 0, 12},       {TileKindHeal, "H", palette(11), 0, 12},
    {TileKindUrl, "U", palette(5), 0, 12},           {TileKindSign, "Sn", palette(14), 0, 12},
    {TileKindQuest, "Q", rgbColour(kOrange), 0, 12}, {TileKindMailbox, "M", palette(14), 0, 12},
    {TileKindChest, "Chest", palette(8), 0, -2},     {TileKindItemHolder, "Hldr", palette(6), 0, -2},
    {TileKindGameMenu, "Game", palette(2), 0, -2},   {TileKindMapText, "Text", palette(2), 0, -2},
    {TileKindBank, "Bank", palette(14), 8, -2},      {TileKindPetShelter, "Pet", palette(10), 0, 5},
    {TileKindResource, "Src", palette(5), 8, 5},     {TileKindGuildCapture, "GCP", rgbColour(kOrange), 0, 5},
    {TileKindProperty, "Pr", palette(5), 0, 5},
};

// The caption's colours by the map's Moral; Safe Zone and unknown values are white.
struct CaptionColours {
    TextColour text;
    int outline;
};
// For example, Moral 5 gives palette-0 text with a palette-8 outline. Moral 1, like any value not
// listed, gives white with the plain outline.
CaptionColours captionColours(std::uint8_t moral)
{
    switch (moral) {
    case 0:
        return {palette(12), 0};
    case 2:
        return {palette(7), 0};
    case 3:
        return {palette(14), 0};
    case 4:
        return {rgbColour(toColorRef(226, 154, 65)), 0};
    case 5:
        return {palette(0), 8};
    default:
        return {palette(15), 0};
    }
}

// Assumes a fixed 8-pixel advance per character. Each centring here is x minus half this width,
// e.g. a 10-character caption at 256 - 40 = 216.
int textWidth(std::string_view text)
{
    return static_cast<int>(text.size()) * 8;
}

void write(int x, int y, std::string_view text, std::uint32_t colour, int outline = 0)
{
    DrawOutlinedText(BackBuffer, x, y, text, colour, PaletteColour(outline));
}

// Whether the mouse is over map tile (x, y).
bool mouseOn(int x, int y)
{
    return MouseMapTile() == ViewPoint{x, y};
}

bool editorLettersShown()
{
    return InEditor && MapEditor.ShowAttributes;
}

// The marks and letters on map tiles and the texts of map-text tiles. While the map editor shows its letters,
// they are drawn in the first pass, before the names: a letter lies where the name of a player on the tile
// below it is written, and the name must stay readable.
void drawTileTexts()
{
    // In the scrolled view the current map sits at (512, 384) in the back buffer. ax and ay point
    // 12 and 11 pixels into the tile, where single-letter marks go.
    const bool scrolled = ScrlMaps != 0;
    const int mapLeft = scrolled ? 512 : 0, mapTop = scrolled ? 384 : 0;
    const bool letters = editorLettersShown();
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            const TileRecord& tile = CurrentMap.Tile(x, y);
            const int ax = mapLeft + x * 32 + 12, ay = mapTop + y * 32 + 11;
            if (tile.Type == TileKindMailbox && WaitingMailCount > 0) {
                // On hover the count replaces the "!", centred on the tile and lifted above it.
                // For "12" (16 pixels wide) x is left + 12 - 8 + 4 = left + 8, and y is 17 pixels
                // above the tile's top.
                if (mouseOn(x, y)) {
                    const std::string count = std::to_string(WaitingMailCount);
                    write(ax - textWidth(count) / 2 + 4, ay - 28, count, PaletteColour(14));
                } else {
                    write(ax, ay, "!", PaletteColour(14));
                }
            }
            if (letters) {
                for (const EditorLetter& letter : kEditorLetters) {
                    if (letter.kind == tile.Type)
                        write(mapLeft + x * 32 + letter.shift, ay, letter.text, letter.colour.ref(), letter.outline);
                }
                // A flag's letter tells its team: blue for 0, red for 1, grey for anything else.
                if (tile.Type == TileKindFlag) {
                    const int colour = tile.Data1 == 0 ? 9 : tile.Data1 == 1 ? 12 : 7;
                    write(mapLeft + x * 32, ay, "Flag", PaletteColour(colour));
                }
            }
            // Map texts show only outside the editor, where the "Text" letter marks the tile
            // instead. The text is centred on the tile (16 minus 4 per character) and coloured by
            // Data4's low 24 bits as a Windows colour value, not a palette index.
            if (!InEditor && tile.Type == TileKindMapText) {
                const std::string& text = CurrentMapExtra.TileText(x, y);
                write(mapLeft + x * 32 + 16 - 4 * static_cast<int>(text.size()), ay, text,
                      static_cast<std::uint32_t>(tile.Data4) & 0xFFFFFF);
            }
        }
    }
}

// The chat line being typed; returns how many status lines it takes from the bottom.
int drawChatInput(TextOrigin o)
{
    const std::string& line = ChatInput;
    // With MsgDisplay 0 the line never wraps: only its last 64 characters show, keeping the typing
    // end visible, and no status row is taken.
    if (MsgDisplay == 0) {
        const std::string_view shown =
            line.size() <= 64 ? std::string_view(line) : std::string_view(line).substr(line.size() - 64);
        write(o.x + 0, o.y + 364, shown, kWhite);
        return 0;
    }
    if (line.size() <= 64) {
        write(o.x + 3, o.y + 364, line, kWhite);
        return 0;
    }
    // Longer lines wrap into 63-character rows, and rows k = 0..pieces are drawn. For 130
    // characters, pieces = 3 and rows start at 0, 63, 126 and 189 (empty), at y 336, 352, 368 and
    // 384. The function returns 3, so the status lines move three rows up.
    const int pieces = static_cast<int>(line.size() / 64) + 1;
    for (int k = 0; k <= pieces; ++k) {
        const std::size_t from = 63 * static_cast<std::size_t>(k);
        const std::string_view piece =
            from < line.size() ? std::string_view(line).substr(from, 63) : std::string_view();
        write(o.x + 3, o.y + 381 - 15 * pieces + 16 * k, piece, kWhite);
    }
    return pieces;
}

// The owning guild's tag goes at x 128 and x 384 on the caption's row. On a capture map the taken
// percentage goes below the caption: red when something is taken by a guild other than the
// player's, green otherwise, so 0% is always green.
void drawCaptureArea(TextOrigin o)
{
    const int area = CurrentMapExtra.CaptureArea;
    if (HideMapOwnerTags != 0 || area < 1 || area > CaptureAreaCount)
        return;
    const CaptureAreaRecord& a = CaptureAreas[area];
    const std::string tag = GuildTag(a.OwnerGuild);
    if (!tag.empty()) {
        write(o.x + 128 - textWidth(tag) / 2, o.y + 1, tag, toColorRef(50, 140, 50));
        write(o.x + 384 - textWidth(tag) / 2, o.y + 1, tag, toColorRef(50, 140, 50));
    }
    if (CurrentMapExtra.IsCaptureMap == 1) {
        const std::string taken = std::to_string(a.TakenPercent) + "%";
        const bool losing = a.TakenPercent != 0 && a.CapturingGuild != Players[MyIndex].GuildNum;
        write(o.x + 256 - textWidth(taken) / 2, o.y + 12, taken, PaletteColour(losing ? 12 : 10));
    }
}

void drawCaption(TextOrigin o)
{
    const std::string name = CurrentMap.Name.trimmed();
    if (!name.empty()) {
        const CaptionColours c = captionColours(CurrentMap.Moral);
        write(o.x + 256 - textWidth(name) / 2, o.y + 1, name, c.text.ref(), c.outline);
    }
    const std::string tag = CurrentMap.Guild != 0 ? GuildTag(CurrentMap.Guild) : std::string();
    if (!tag.empty()) {
        write(o.x + (editorLettersShown() ? 480 : 492), o.y + 1, tag, PaletteColour(10));
    }
}

// counter starts at the chat line's row count, and each shown line takes the next row up (y = 352
// - 15 * counter). From the bottom the order is shutdown, log-out, notice, FPS.
void drawStatusLines(TextOrigin o, int counter)
{
    auto line = [&](const std::string& text, std::uint32_t colour) {
        write(o.x + 5, o.y + 352 - 15 * counter, text, colour);
        ++counter;
    };
    if (ServerShutdownCountdown >= 1)
        line("Server Shutdown in " + std::to_string(ServerShutdownCountdown) + " seconds...", PaletteColour(14));
    // The countdown advances only from here, so it stands still while no frames are drawn, as when
    // the game window is minimized.
    if (LogoutCountdown != 0) {
        line("Logging out in " + std::to_string(LogoutCountdown) + " seconds...", PaletteColour(12));
        TickLogoutCountdown();
    }
    // The notice of the last "1x", shown until its timer has aged it out.
    if (NoticeTicks != 0)
        line(NoticeText, PaletteColour(NoticeColour));
    if (ShowFPS == 1)
        line("FPS: " + std::to_string(FramesPerSecond), PaletteColour(10));
}

} // namespace

TextOrigin FrameTextOrigin()
{
    const auto camera = CameraSource();
    return {camera.left, camera.top};
}

// Only slots in use that PlayerRuleAllows are considered. Names 0 names everyone below Access 9,
// Names 1 names only the player under the mouse, and any other value names no one.
void DrawFrameTextsFirstPass()
{
    if (editorLettersShown())
        drawTileTexts();
    for (std::int32_t n = 1; n <= HighIndex; ++n) {
        if (!IsPlayerSlotInUse(n) || !PlayerRuleAllows(n))
            continue;
        const PlayerRecord& p = Players[n];
        const bool named = (Names == 0 && p.Access < 9) || (Names == 1 && mouseOn(p.X, p.Y));
        if (named && FrameHooks.DrawPlayerNameAndGuild)
            FrameHooks.DrawPlayerNameAndGuild(n);
        if (HideDamage == 0 && FrameHooks.DrawPlayerFloatingTexts)
            FrameHooks.DrawPlayerFloatingTexts(n);
    }
    if (DuelActive != 0)
        return;
    const std::int16_t ownMap = Players[MyIndex].Map;
    for (std::int32_t n = 1; n <= HighIndex; ++n) {
        const PlayerRecord& p = Players[n];
        if (p.PetMap != ownMap || p.HasPet != 1)
            continue;
        const bool hidden = IsHiddenFromOwnPlayer(n);
        const bool onPet = mouseOn(p.PetX, p.PetY);
        // A pet is named only when its owner has no follower NPC. A following pet also needs its
        // owner visible to us and the mouse on it, even with Names 0.
        const bool nameConsidered =
            p.FollowerSlot == 0 && (p.PetFollowing == 0 || (p.PetFollowing == 1 && !hidden && onPet));
        if (nameConsidered && (Names == 0 || (Names == 1 && onPet)) && FrameHooks.DrawPetName)
            FrameHooks.DrawPetName(n);
        if (!(hidden && p.PetFollowing != 0) && FrameHooks.DrawPetFloatingTexts)
            FrameHooks.DrawPetFloatingTexts(n);
    }
}

// NPC rising texts are picked by the map's NPC list (CurrentMap.Npc), not by the live MapNpcs
// slots.
void DrawFrameTextsSecondPass()
{
    if (DuelActive == 0 && HideDamage == 0 && FrameHooks.DrawMapNpcFloatingTexts) {
        for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
            if (CurrentMap.Npc[slot] > 0)
                FrameHooks.DrawMapNpcFloatingTexts(slot);
        }
    }
    if (!editorLettersShown())
        drawTileTexts();
    const TextOrigin o = FrameTextOrigin();
    // The chat line goes first because its row count is the status lines' starting row.
    const int counter = drawChatInput(o);
    drawCaptureArea(o);
    drawCaption(o);
    if (ReceivingMapData)
        write(o.x + 176, o.y + 192, "Receiving map data...", PaletteColour(14));
    drawStatusLines(o, counter);
}

} // namespace velmora
