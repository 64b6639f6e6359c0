/*
 * Runs a game session as a loop of frames. Each frame drops stale held-key flags, stops when the
 * socket has closed, and restores lost surfaces. It then draws the layers in a fixed order,
 * presents them, steps movement, attacks and bombs, checks the lag test, toggles the blink and
 * waits out the minimum frame time. Most drawing goes through FrameHooks, a table of std::function
 * filled with the default routines. call() skips an empty entry, so any routine can be swapped or
 * cleared. The file also holds the visibility rules shared with the frame texts, and the log-out
 * path back to the program's end or the start window.
 */
#include "client/core/modGameLoop.h"

#include "client/core/LayerHooks.h"
#include "client/core/modAttack.h"
#include "client/core/modFrameText.h"
#include "client/core/modGameLogic.h"
#include "client/core/modItemUse.h"
#include "client/core/modMovement.h"
#include "client/core/modSmoothMotion.h"
#include "client/net/modAccountRequests.h"
#include "client/net/modClientTCP.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/modOptions.h"
#include "client/records/MapEditorRecord.h"
#include "client/render/modBarDrawing.h"
#include "client/render/modContainerDrawing.h"
#include "client/render/modDirectX.h"
#include "client/render/modEditorPanels.h"
#include "client/render/modMapObjects.h"
#include "client/render/modNameDrawing.h"
#include "client/render/modNpcDrawing.h"
#include "client/render/modPetDrawing.h"
#include "client/render/modPlayerDrawing.h"
#include "client/render/modSpellDrawing.h"
#include "client/render/modText.h"
#include "client/render/modTileDrawing.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/DoEvents.h"
#include "platform/ui/EventWait.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MsgBox.h"

#include <algorithm>

namespace velmora {

using platform::draw::Rect;
using platform::draw::rgb;

std::int32_t LastFrameTick = 0;
std::int32_t FrameDelta = 0;
std::int32_t FrameCountStart = 0;
std::int16_t FrameCounter = 0;
std::int16_t FramesPerSecond = 0;
std::int32_t FrameStartTick = 0;
// The key handler sets these; releaseHeldKeys clears them.
bool UpKeyHeld = false;
bool DownKeyHeld = false;
bool LeftKeyHeld = false;
bool RightKeyHeld = false;
bool ControlKeyHeld = false;
bool AltKeyHeld = false;
bool ShiftKeyHeld = false;

FrameRoutines DefaultFrameRoutines()
{
    FrameRoutines routines;
    routines.DrawMapMarker = [](int marker) { DrawMapMarker(marker); };
    routines.DrawMapItem = [](int slot) { DrawMapItem(slot); };
    routines.DrawBomb = [](int entry) { DrawBomb(entry); };
    routines.DrawMapNpc = [](int slot) { DrawMapNpc(slot); };
    routines.DrawPlayer = [](int player) { DrawPlayer(player); };
    routines.DrawPlayerPet = [](int player) { DrawPlayerPet(player); };
    routines.DrawMapNpcSpell = [](int slot) { DrawMapNpcSpell(slot); };
    routines.DrawWeatherOverlay = DrawWeatherOverlay;
    routines.DrawMapNpcHealthBar = [](int slot) { DrawMapNpcHealthBar(slot); };
    routines.DrawMapNpcTimerBar = [](int slot) { DrawMapNpcTimerBar(slot); };
    routines.DrawPlayerStatus = [](int player) { DrawPlayerStatus(player); };
    routines.DrawPetHealthBar = [](int player) { DrawPetHealthBar(player); };
    routines.DrawBombExplosion = [](int entry) { DrawBombExplosion(entry); };
    routines.DrawPlayerNameAndGuild = [](int player) { DrawPlayerNameAndGuild(player); };
    routines.DrawPlayerFloatingTexts = [](int player) { DrawPlayerFloatingTexts(player); };
    routines.DrawPetName = [](int player) { DrawPetName(player); };
    routines.DrawPetFloatingTexts = [](int player) { DrawPetFloatingTexts(player); };
    routines.DrawPlayerEmote = [](int player) { DrawPlayerEmote(player); };
    routines.DrawEditorCursorTile = DrawEditorCursorTile;
    routines.DrawWebLinkIcon = DrawWebLinkIcon;
    routines.DrawTileNumber = DrawTileNumber;
    routines.DrawDirectionalBlocks = DrawDirectionalBlocks;
    routines.DrawNoFootprintMark = DrawNoFootprintMark;
    routines.DrawMapNpcFloatingTexts = [](int slot) { DrawMapNpcFloatingTexts(slot); };
    routines.DrawOpenContainer = DrawOpenContainer;
    routines.DrawTilePresetGrid = DrawTilePresetGrid;
    routines.DrawCustomTilesetPanel = DrawCustomTilesetPanel;
    routines.DrawMapNameItemIcon = DrawMapNameItemIcon;
    routines.AdvanceMapNpcStep = [](int slot) { AdvanceMapNpcStep(slot); };
    routines.AdvancePlayerStep = [](int player) { AdvancePlayerStep(player); };
    routines.AdvancePetStep = [](int player) { AdvancePetStep(player); };
    routines.StepPlayer = StepPlayer;
    routines.RunHeldAttackOrTalk = RunHeldAttackOrTalk;
    routines.AdvanceBombs = AdvanceBombs;
    return routines;
}

// Filled with the default routines when the program starts; the drawing code reads entries only
// through call() or a null check.
FrameRoutines FrameHooks = DefaultFrameRoutines();
VELMORA_STATE_RESET(modGameLoop, LastFrameTick, FrameDelta, FrameCountStart, FrameCounter, FramesPerSecond,
    FrameStartTick, UpKeyHeld, DownKeyHeld, LeftKeyHeld, RightKeyHeld, ControlKeyHeld, AltKeyHeld, ShiftKeyHeld,
    FrameHooks);

namespace {

constexpr int kViewWidth = 512, kViewHeight = 384;

std::int32_t tickNow()
{
    return static_cast<std::int32_t>(platform::GetTickCount());
}

// Args are deduced from the hook's type, and the values convert at the call. An empty hook makes
// the call do nothing.
template <typename... Args, typename... Values> void call(const std::function<void(Args...)>& hook, Values... values)
{
    if (hook)
        hook(values...);
}

const PlayerRecord& me()
{
    return Players[MyIndex];
}

// A pet shows when it is on our map outside a duel. The only exception is a following pet whose
// owner is hidden from us.
bool petShown(std::int32_t n)
{
    const PlayerRecord& p = Players[n];
    if (p.PetMap != me().Map || DuelActive != 0)
        return false;
    return !(IsHiddenFromOwnPlayer(n) && p.PetFollowing != 0);
}

bool mapNpcHasPicture(int slot)
{
    const std::int16_t npc = MapNpcs[slot].Num;
    return npc >= 1 && npc <= NpcCount && Npcs[npc].Sprite != -1;
}

// Our own follower NPC is left out of the map NPC layer while it is on our map, though it still
// steps.
bool mapNpcShown(int slot)
{
    const bool follower = me().FollowerSlot == slot && me().FollowerMap == me().Map;
    return mapNpcHasPicture(slot) && !follower;
}

// GetAsyncKeyState's high bit is set while a key is physically down. A flag whose key is up is
// cleared, which covers a release the key handler never saw; flags are never set here.
void releaseHeldKeys()
{
    const struct {
        int key;
        bool* held;
    } keys[] = {{platform::vk::Up, &UpKeyHeld},           {platform::vk::Down, &DownKeyHeld},
                {platform::vk::Left, &LeftKeyHeld},       {platform::vk::Right, &RightKeyHeld},
                {platform::vk::Control, &ControlKeyHeld}, {platform::vk::Menu, &AltKeyHeld},
                {platform::vk::Shift, &ShiftKeyHeld}};
    for (const auto& k : keys) {
        if ((platform::GetAsyncKeyState(k.key) & 0x8000) == 0 && *k.held)
            *k.held = false;
    }
}

// The layer between the lower tiles and the fringes: markers, items and unexploded bombs, then
// NPCs, then players with their pets. Step animation advances inside this drawing loop, so it
// moves only while frames are drawn.
void drawObjectsBelowFringes()
{
    if (DBodies == 0) {
        for (int m = 1; m <= MapMarkerCount; ++m)
            call(FrameHooks.DrawMapMarker, m);
    }
    if (DuelActive == 0) {
        for (int slot = 1; slot <= MapItemSlotCount; ++slot) {
            if (MapItems[slot].Num > 0)
                call(FrameHooks.DrawMapItem, slot);
        }
        const auto& bombs = CurrentMapExtra.Bombs;
        for (int i = bombs.first(); i <= bombs.last(); ++i) {
            if (bombs[i].Fuse != 0 && bombs[i].Exploded == 0)
                call(FrameHooks.DrawBomb, i);
        }
    }
    if (DuelActive == 0 && !ReceivingMapData) {
        for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
            if (MapNpcs[slot].Num < 1 || MapNpcs[slot].Num > NpcCount)
                continue;
            if (mapNpcShown(slot))
                call(FrameHooks.DrawMapNpc, slot);
            call(FrameHooks.AdvanceMapNpcStep, slot); // a follower is not drawn here but still moves
        }
    }
    for (int n = 1; n <= HighIndex; ++n) {
        if (IsPlayerSlotInUse(n) && PlayerRuleAllows(n)) {
            call(FrameHooks.DrawPlayer, n);
            call(FrameHooks.AdvancePlayerStep, n);
        }
        // Each pet is drawn right after its owner, over that player but under players of higher
        // slots.
        if (Players[n].HasPet == 1 && petShown(n)) {
            call(FrameHooks.DrawPlayerPet, n);
            call(FrameHooks.AdvancePetStep, n);
        }
    }
}

// Four one-pixel strips along the inside of r; right and bottom are exclusive.
void fillFrame(const Rect& r, platform::draw::Rgb colour)
{
    BackBuffer.fill({r.left, r.top, r.right, r.top + 1}, colour);
    BackBuffer.fill({r.left, r.top, r.left + 1, r.bottom}, colour);
    BackBuffer.fill({r.right - 1, r.top, r.right, r.bottom}, colour);
    BackBuffer.fill({r.left, r.bottom - 1, r.right, r.bottom}, colour);
}

// Drawn over the fringes: the editor's white box around the middle map of the 3 x 3 view, a blue
// duel border, NPC spells, weather, NPC bars, player status, our pet's health bar and explosions.
void drawObjectsAboveFringes()
{
    if (ScrlMaps != 0 && InEditor)
        fillFrame({512, 384, 1024, 768}, rgb(255, 255, 255));
    if (DuelActive == 1)
        fillFrame({0, 0, kViewWidth, kViewHeight}, rgb(0, 0, 255));
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
        if (DuelActive == 0 && MapNpcs[slot].SpellAnim != -1)
            call(FrameHooks.DrawMapNpcSpell, slot);
    }
    call(FrameHooks.DrawWeatherOverlay);
    if (DuelActive == 0) {
        for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
            if (mapNpcHasPicture(slot)) {
                call(FrameHooks.DrawMapNpcHealthBar, slot);
                call(FrameHooks.DrawMapNpcTimerBar, slot);
            }
        }
    }
    for (int n = 1; n <= HighIndex; ++n) {
        if (!IsPlayerSlotInUse(n))
            continue;
        if (PlayerRuleAllows(n))
            call(FrameHooks.DrawPlayerStatus, n);
        // Only our own pet gets a health bar, and only with no follower NPC out.
        if (n == MyIndex && me().HasPet == 1 && me().PetMap == me().Map && me().FollowerSlot == 0)
            call(FrameHooks.DrawPetHealthBar, n);
    }
    if (DuelActive == 0) {
        const auto& bombs = CurrentMapExtra.Bombs;
        for (int i = bombs.first(); i <= bombs.last(); ++i) {
            if (bombs[i].Exploded == 1 && bombs[i].Fuse != 0)
                call(FrameHooks.DrawBombExplosion, i);
        }
    }
}

// The web-link icon is offered in every mode; the other marks only in the editor, and the cursor
// tile only on tab 0.
void drawEditorMarks()
{
    const auto& show = MapEditor;
    if (InEditor && show.ShowCursorTile && show.Tab == 0)
        call(FrameHooks.DrawEditorCursorTile);
    call(FrameHooks.DrawWebLinkIcon);
    if (!InEditor)
        return;
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            if (show.ShowTileTypes && CurrentMapExtra.TileType(x, y) > 0)
                call(FrameHooks.DrawTileNumber, x, y);
            if (show.ShowDirBlocks)
                call(FrameHooks.DrawDirectionalBlocks, x, y);
            if (show.ShowNoFootprints)
                call(FrameHooks.DrawNoFootprintMark, x, y);
        }
    }
}

// The map caption's place, where the savage map's item icon goes.
void drawMapNameItemIcon()
{
    if (CurrentMap.Moral != 3)
        return;
    const std::string name = CurrentMap.Name.trimmed();
    const TextOrigin origin = FrameTextOrigin();
    call(FrameHooks.DrawMapNameItemIcon, origin.x + 256 - static_cast<int>(name.size()) * 4, origin.y + 1);
}

// Mode 0 does not return; mode 1 returns to the start window; any other mode does nothing.
void leaveGame(std::uint8_t mode)
{
    if (mode == 0)
        ShutdownProgram();
    else if (mode == 1)
        ReturnToMenu();
}

} // namespace

bool IsPlayerInvisible(std::int32_t n)
{
    return Players[n].Invisible == 1;
}

// Staff of equal or lower access than ours stay visible even when invisible.
bool IsHiddenFromOwnPlayer(std::int32_t n)
{
    return IsPlayerInvisible(n) && n != MyIndex && Players[n].Access > me().Access;
}

// During a duel only we and the opponent pass.
bool PlayerRuleAllows(std::int32_t n)
{
    if (Players[n].Map != me().Map || IsHiddenFromOwnPlayer(n))
        return false;
    return !(DuelActive != 0 && n != MyIndex && n != DuelOpponent);
}

// Bombs count as having an amount even when ItemHasAmount says no.
bool SlotItemHasAmount(std::int16_t slot)
{
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    if (item <= 0 || item > ItemCount)
        return false;
    return ItemHasAmount(item) || Items[item].Type == kItemTypeBomb;
}

bool IsEquippedSlot(std::uint8_t slot)
{
    const PlayerRecord& p = me();
    for (std::int32_t worn :
         {p.ArmorSlot, p.WeaponSlot, p.HelmSlot, p.ShieldSlot, p.BootsSlot, p.GlovesSlot, p.NeckSlot})
        if (worn == slot)
            return true;
    for (int ring = 1; ring <= RingSlotCount; ++ring)
        if (p.RingSlot[ring] == slot)
            return true;
    return false;
}

std::string GuildTag(std::int32_t g)
{
    return GuildList.contains(g) ? trimBlanks(GuildList[g].Acronym) : std::string();
}

// The larger of FPSDelay and the screen's refresh interval; for example, 10 against 16 gives 16.
int FrameMinimumMs()
{
    const QWidget* field = GameWindows().loadedPlayField();
    return std::max(int(FPSDelay), platform::ScreenRefreshIntervalMs(field));
}

// FrameDelta is taken before LastFrameTick moves on. After more than 999 ms the count becomes
// FramesPerSecond and restarts at 0, and it stops growing at INT16_MAX.
void UpdateFrameClock()
{
    FrameDelta = tickNow() - LastFrameTick;
    LastFrameTick = tickNow();
    const std::int32_t now = tickNow();
    if (platform::elapsedMoreThan(now, FrameCountStart, 999)) {
        FrameCountStart = now;
        FramesPerSecond = FrameCounter;
        FrameCounter = 0;
    } else if (FrameCounter < INT16_MAX) {
        ++FrameCounter;
    }
}

void DrawLimitedSightMask()
{
    if (me().Blinded != 1 || InEditor)
        return;
    // The play field's part of the back buffer; in the 3 x 3 view the current map lies at (512, 384).
    const Rect field = CameraSource();
    const int mapLeft = ScrlMaps != 0 ? 512 : 0, mapTop = ScrlMaps != 0 ? 384 : 0;
    // Pixel offsets round half to even, so 0.5 gives 0 and 1.5 gives 2.
    const int px = mapLeft + me().X * 32 + static_cast<int>(platform::roundHalfEven(me().XOffset));
    const int py = mapTop + me().Y * 32 + static_cast<int>(platform::roundHalfEven(me().YOffset));
    // A 96-pixel square, the player's tile and one tile around it. At tile (5, 4) with no scroll:
    // x 128..224, y 96..192. The four bands cover the rest of the field, clipped, and empty ones
    // are skipped.
    const Rect square{px - 32, py - 32, px + 64, py + 64};
    const Rect bands[] = {
        {field.left, field.top, field.right, square.top},
        {field.left, square.bottom, field.right, field.bottom},
        {field.left, square.top, square.left, square.bottom},
        {square.right, square.top, field.right, square.bottom},
    };
    for (Rect band : bands) {
        band.left = std::max(band.left, field.left);
        band.top = std::max(band.top, field.top);
        band.right = std::min(band.right, field.right);
        band.bottom = std::min(band.bottom, field.bottom);
        if (band.left < band.right && band.top < band.bottom)
            BackBuffer.fill(band, rgb(0, 0, 0));
    }
}

void DrawFrame()
{
    // An idle view draws the same calls frame after frame: the back buffer holds them back and leaves its
    // pixels alone when they repeat.
    struct HeldFrame {
        // A scope object, so endFrame also runs on the early return below.
        HeldFrame() { BackBuffer.beginFrame(); }
        ~HeldFrame() { BackBuffer.endFrame(); }
    } held;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            DrawLowerTile(x, y);
    drawObjectsBelowFringes();
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            DrawUpperTile(x, y);
    drawObjectsAboveFringes();
    DrawFrameTextsFirstPass();
    for (int n = 1; n <= HighIndex; ++n) {
        if (IsPlayerSlotInUse(n) && Players[n].Emote != 0 && PlayerRuleAllows(n))
            call(FrameHooks.DrawPlayerEmote, n);
    }
    // The mask comes after names and emotes and covers them. The second text pass comes after the
    // mask, so the chat line, caption and status lines stay visible.
    DrawLimitedSightMask();
    drawEditorMarks();
    DrawFrameTextsSecondPass();
    if (!InGame)
        return; // the log-out countdown ended the session while its line was drawn
    call(FrameHooks.DrawOpenContainer);
    call(FrameHooks.DrawTilePresetGrid);
    call(FrameHooks.DrawCustomTilesetPanel);
    drawMapNameItemIcon();
}

void RunFrame()
{
    const std::int64_t frameStart = platform::GetTickCount();
    FrameStartTick = static_cast<std::int32_t>(frameStart);
    releaseHeldKeys();
    // A closed socket ends the session here; RunGameSession's loop then stops.
    if (!SocketIsOpen())
        InGame = false;
    if (!InGame) {
        ReleaseDirectX();
        return;
    }
    if (IsDisplayLost()) {
        RestoreAllSurfaces();
        LoadAllSurfaces();
    }

    DrawFrame();
    // The log-out countdown may have returned to the start window during the text pass; nothing is
    // presented then.
    if (!InGame)
        return;
    PresentBackBuffer(CameraSource());

    // Movement and actions run after the present, so their effect shows in the next frame.
    call(FrameHooks.StepPlayer);
    call(FrameHooks.RunHeldAttackOrTalk);
    call(FrameHooks.AdvanceBombs);
    CheckLagTimeout();

    const std::int32_t now = tickNow();
    if (platform::elapsedMoreThan(now, BlinkTick, 250)) {
        BlinkState = BlinkState == 0 ? 1 : 0;
        BlinkTick = now;
    }
    platform::WaitForEventsUntil(frameStart + FrameMinimumMs());
}

void RunGameSession()
{
    GameWindows().focusPlayField();
    SelectGameFont(0);
    FrameCountStart = tickNow();

    while (InGame) {
        // While minimized none of RunFrame's steps run: no socket check, movement, blink or
        // log-out countdown.
        if (!GameWindows().gameWindowMinimized()) {
            UpdateFrameClock();
            RunFrame();
        } else {
            // Nothing is drawn, but messages are still handled, at the pace of frames.
            platform::WaitForEventsUntil(platform::GetTickCount() + FrameMinimumMs());
        }
        platform::DoEvents();
    }

    // ReturnToMenu has shown the start window; the steps below are for a lost connection.
    if (GameWindows().startWindowShown())
        return; // the log-out has already taken the client back to the start window
    GameWindows().showStartWindow();
    GameWindows().hideGameWindow();
    AppendMenuStatus("Lost connection detected, shutting down...", StatusColourProgress);
    ReleaseDirectX();
    UnloadGameWindows();
    // If the session ended with the socket still open, the loss message is skipped.
    if (SocketIsOpen())
        return;
    platform::MsgBox(QStringLiteral("You have lost your connection to Velmora!"), platform::MsgButtons::OkOnly,
                     platform::MsgIcon::None, QStringLiteral("Velmora"));
    ServerShutdownCountdown = 0;
    GameWindows().clearPlayField();
    AppendMenuStatus("Connection lost.", 12);
}

void RequestLogout(int mode)
{
    LogoutMode = static_cast<std::uint8_t>(mode);
    SendLogout();
    // Staff above access 1 and maps with Moral 1 or 2 leave at once; everyone else waits ten steps
    // of TickLogoutCountdown.
    if (me().Access > 1 || CurrentMap.Moral == 1 || CurrentMap.Moral == 2) {
        leaveGame(LogoutMode);
        return;
    }
    LogoutStepTick = tickNow();
    LogoutCountdown = 10;
}

// Each call takes one step once more than 1000 ms have passed since the last. From 10, the tenth
// step reaches 0 and leaves through leaveGame.
void TickLogoutCountdown()
{
    if (LogoutCountdown == 0)
        return;
    const std::int32_t now = tickNow();
    if (!platform::elapsedMoreThan(now, LogoutStepTick, 1000))
        return;
    --LogoutCountdown;
    LogoutStepTick = now;
    if (LogoutCountdown > 0)
        return;
    LogoutCountdown = 0;
    LogoutStepTick = 0;
    leaveGame(LogoutMode);
}

void ReturnToMenu()
{
    GameWindows().closeGameWindow();
    platform::DoEvents();
    GameWindows().enableStartButtons(false);
    GameWindows().showStartWindow();
    platform::DoEvents();
    AppendMenuStatus("Disconnecting...", StatusColourProgress);
    // The connection is dropped and InGame cleared before SetupConnection prepares a new one. The
    // start buttons stay locked until then.
    DropConnection();
    InGame = false;
    platform::DoEvents();
    SetupConnection();
    GameWindows().enableStartButtons(true);
    AppendMenuStatus("Connection closed.", StatusColourProgress);
}

void CheckLagTimeout()
{
    // A test still running after more than 5000 ms writes its line and ends.
    if (LagTestStart > 0 && platform::elapsedMoreThan(tickNow(), LagTestStart, 5000)) {
        GameChatLine("There is no lag.", 16, 7);
        LagTestStart = 0;
    }
}

} // namespace velmora
