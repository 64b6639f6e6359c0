#pragma once
// The game session: the loop that draws frame after frame while the own player is in the game, the frame
// itself, the frame clock, the log-out with its countdown and the return to the start window.
//
// The session runs inside the handling of the server's enter-game message; every other event of the session
// (socket data, keys, timers) runs inside the loop's waiting. Nothing spins: between frames the loop waits
// in the event loop until the frame's deadline, handling events as they come, also while minimised.
//
// The frame draws the tile layers and its texts itself. Its other drawing routines and the own player's
// per-frame motion live with other parts of the game and are reached through FrameHooks: the frame decides
// when each runs and with which arguments; a hook that is not installed is skipped.
#include "client/render/modDirectX.h"
#include "platform/draw/Surface.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

// Frame clock (millisecond ticks).
extern std::int32_t LastFrameTick;
extern std::int32_t FrameDelta; // milliseconds since the previous frame
extern std::int32_t FrameCountStart;
extern std::int16_t FrameCounter;
extern std::int16_t FramesPerSecond; // frames of the last whole second
extern std::int32_t FrameStartTick;

// Held-key flags: set by the key handler, cleared by the frame once the key is no longer down.
extern bool UpKeyHeld;
extern bool DownKeyHeld;
extern bool LeftKeyHeld;
extern bool RightKeyHeld;
extern bool ControlKeyHeld;
extern bool AltKeyHeld;
extern bool ShiftKeyHeld;

// The frame's calls into drawing and motion that other parts of the game provide. Arguments: a player
// number (1..HighIndex), a map NPC slot (1..15), a map item slot (1..60), a marker (1..20), a bomb entry, or
// a view tile (x 0..15, y 0..11). All draw into BackBuffer at the object's view position (plus (512, 384)
// in the 3 x 3 view).
struct FrameRoutines {
    std::function<void(int marker)> DrawMapMarker;
    std::function<void(int slot)> DrawMapItem;
    std::function<void(int entry)> DrawBomb;
    std::function<void(int slot)> DrawMapNpc;
    std::function<void(int slot)> AdvanceMapNpcStep;
    std::function<void(int player)> DrawPlayer;
    std::function<void(int player)> AdvancePlayerStep;
    std::function<void(int player)> DrawPlayerPet;
    std::function<void(int player)> AdvancePetStep;
    std::function<void(int slot)> DrawMapNpcSpell;
    std::function<void()> DrawWeatherOverlay;
    std::function<void(int slot)> DrawMapNpcHealthBar;
    std::function<void(int slot)> DrawMapNpcTimerBar;
    std::function<void(int player)> DrawPlayerStatus;
    std::function<void(int player)> DrawPetHealthBar;
    std::function<void(int entry)> DrawBombExplosion;
    std::function<void(int player)> DrawPlayerNameAndGuild;
    std::function<void(int player)> DrawPlayerFloatingTexts;
    std::function<void(int player)> DrawPetName;
    std::function<void(int player)> DrawPetFloatingTexts;
    std::function<void(int player)> DrawPlayerEmote;
    std::function<void()> DrawEditorCursorTile;
    std::function<void()> DrawWebLinkIcon;
    std::function<void(int x, int y)> DrawTileNumber;
    std::function<void(int x, int y)> DrawDirectionalBlocks;
    std::function<void(int x, int y)> DrawNoFootprintMark;
    std::function<void(int slot)> DrawMapNpcFloatingTexts;
    std::function<void()> DrawOpenContainer;
    std::function<void()> DrawTilePresetGrid;
    std::function<void()> DrawCustomTilesetPanel;
    std::function<void(int x, int y)> DrawMapNameItemIcon; // at the map caption's position
    // The own player's per-frame logic, after the view has been shown.
    std::function<void()> StepPlayer;
    std::function<void()> RunHeldAttackOrTalk;
    std::function<void()> AdvanceBombs;
};
// The routines the frame runs: the game's own (DefaultFrameRoutines()); tests replace single entries to watch
// the frame's order. An empty entry is skipped.
extern FrameRoutines FrameHooks;
FrameRoutines DefaultFrameRoutines();

// Runs frames while InGame holds and returns when the session has ended; after a lost connection it takes
// the client back to the start window with "Lost connection detected, shutting down...", the lost-connection
// box and "Connection lost.".
void RunGameSession();
void UpdateFrameClock();
// One frame: draws the whole view, shows it in the play field, runs the own player's per-frame logic,
// turns the blink phase over and waits out the rest of the frame's time.
void RunFrame();
// The drawing of one frame into BackBuffer, from the tile layers to the editor panels (no presentation).
void DrawFrame();
// The shortest frame: the larger of FPSDelay and the play field's screen refresh interval.
int FrameMinimumMs();
// Blackens the play field but for the 3 x 3 tiles round the own player, while the own player is blinded
// (not while editing).
void DrawLimitedSightMask();

// Advances the log-out countdown by one when more than a second has passed since its last step; its last
// step leaves the game (mode 0 ends the program, 1 returns to the start window).
void TickLogoutCountdown();
// Back to the start window: hides the game window, closes the connection, prepares it anew.
void ReturnToMenu();
// Ends a "/lag" test after 5 seconds with "There is no lag.".
void CheckLagTimeout();

// Whether the player's invisible flag is set.
bool IsPlayerInvisible(std::int32_t n);
// An invisible player of higher rank than the own player: neither he nor his following pet is shown.
bool IsHiddenFromOwnPlayer(std::int32_t n);
// Whether the frame shows player n: on the own map, not hidden from the own player, and during a duel only
// the own player and the opponent.
bool PlayerRuleAllows(std::int32_t n);
// Whether the item in the own inventory slot is counted (a potion) or is a bomb.
bool SlotItemHasAmount(std::int16_t slot);
// Whether the slot is one of the own player's worn slots.
bool IsEquippedSlot(std::uint8_t slot);
// The acronym of guild g (1..GuildCount) without its padding blanks; empty for any other number.
std::string GuildTag(std::int32_t g);

} // namespace velmora
