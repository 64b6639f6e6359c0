#pragma once
// The chat output: every line the player reads in the game window's chat box goes through AddChatLine or,
// for broadcasts, AddBroadcastLine. They own the ten chat boxes txtChat(0..9) and the tab pictures.
//
// Channels and their tabs: -1 every tab; 0 the "All" tab only; 1 the conversation tab (and "All"); 2 to 6
// broadcast, map, private, guild and admin (own tab, the conversation tab, and "All" when the chat filter
// shows the channel); 7 to 9 action, logging and trading (own tab, and "All" when shown); 10 guild area
// capture messages (tab 5, and "All" when shown). Any other channel, below -1 or above 10, goes to the "All"
// tab only and is never logged. Map, private, guild and admin lines are also written to the chat log.
//
// A line is appended as a line break followed by the text, so a box's first line is empty. A line in a tab
// that is not the selected one marks that tab unread. Each tab keeps its last ChatTabLines lines.
#include <cstdint>
#include <string_view>

namespace velmora {

inline constexpr int ChatTabLines = 1000;

// Colour numbers: 0..15 the 16-colour palette, 16 orange, 17 sky blue, 18 green; 19 pink and 20 purple for
// broadcast names only. A colour number outside 0..18 (or an unknown name colour) keeps the tab's current
// colour, that of its previous line. rgb: an explicit colour (red + 256 green + 65536 blue) used when 1 or
// more.
void AddChatLine(std::string_view text, int colour, int channel, std::int32_t rgb = 0);

// The sender's name in the name colour (19, 20, 0..15 or 17; others keep the current colour), ": ", then
// the text in the palette colour textColour (0..15; others keep the name's colour), in the broadcast tab,
// the conversation tab and, when the broadcast filter allows, the "All" tab; logged as "<name>: <text>".
void AddBroadcastLine(std::string_view name, std::string_view text, int nameColour, int textColour);

// For channels 2..10 whether the chat filter shows them in the "All" tab; true for every other channel.
bool IsChatChannelShown(int channel);

// "Emote list:" and the emote keywords, in magenta on the action channel.
void ShowEmoteList();

// Empties all ten chat boxes.
void ClearChatTabs();

} // namespace velmora
