#pragma once
// Program start-up and shutdown, the start window's status box, and the session-wide flags that start-up
// resets. The game loop, movement and chat modules of this area add their own state beside these.
#include "client/net/modPlayRequests.h"
#include "client/records/GameSession.h"
#include "client/records/ProgramVersion.h"
#include "client/records/MapEditorRecord.h" // InEditor

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Colour indexes of the 16-colour palette used by status lines.
inline constexpr int StatusColourProgress = 7; // light grey: progress lines and refusals
inline constexpr int StatusColourWelcome = 2;  // dark green: the welcome line

// True only when the program runs from the development environment (never in a shipped program).
extern bool DevelopmentMode;

// Session flags.
extern bool ReceivingMapData;   // a map is being received
extern bool NpcListLoaded;      // the staff NPC list has arrived
extern bool GuildInvitePending; // a guild invitation waits for "/guildjoin"

// Movement state: idle until the first map has arrived.
extern bool WaitingForMap;
extern bool AutoRun;
extern bool AutoRunTogglePending;
extern std::optional<std::uint8_t> LastStepX; // empty matches no tile
extern std::optional<std::uint8_t> LastStepY;

// Log-out countdown: mode 0 ends the program, 1 returns to the start window.
extern std::uint8_t LogoutCountdown;
extern std::int32_t LogoutStepTick;
extern std::uint8_t LogoutMode;
extern std::int32_t LagTestStart; // tick of a running "/lag" test, 0 = none

// Ticks that ResetTickTimers sets to the current tick.
extern std::int32_t LastEnterTick;            // the chat line's Enter lock
extern std::int32_t LastRightClickSearchTick; // right-click search on the map view
extern std::int32_t BlinkTick;                // blinking of animated tiles and marks

// Bank slot counts offered by the item editor's bank-expansion slider.
extern std::array<std::int16_t, 3> BankExpansionSlots;

// The chat line being typed.
extern std::string ChatInput;

// The program's entry: prepares everything, shows the start window and returns; the event loop runs after.
// Returns false when start-up could not finish (the reason has been shown); the caller then exits.
bool Main();

// Appends one line to the start window's status box in palette colour `colour` (0..15; out of range reads
// as light grey), takes the focus to the start window when it is visible and pumps pending events.
void AppendMenuStatus(std::string_view text, int colour);

void DetectDevelopmentMode();
void ResetTickTimers();
// Lays out the game window and starts drawing and sound when a game session begins.
void StartGraphics();
void SetWaitingForMap();
// Frees the drawing objects, then ends the program at once: nothing is saved and no message is sent. Bytes
// already handed to the socket still reach the server.
[[noreturn]] void ShutdownProgram();

// Where the game window hands keys: the key handler (down 1 for a press, 0 for a release; modKeyboard) and the
// chat line (one typed character, modChatLine).
void HandleGameKey(int down, int keyCode, int shift);
void ParseChatLine(int keyAscii);
// Asks to leave the game (mode 0 ends the program, 1 returns to the start window): sends `SendLogout`, then
// leaves at once for staff and on Safe Zone and Arena maps, otherwise after a countdown of ten seconds.
void RequestLogout(int mode);
// Hides the game's panels and windows that are shown (the NPC conversation and the party panel) when the
// connection is dropped or a session ends.
void UnloadGameWindows();

} // namespace velmora
