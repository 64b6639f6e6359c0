#pragma once
// The slash commands every player can type into the chat line, the guild member commands among them. A
// command word of n characters matches when the line's first n characters, lower-cased, equal it; the
// commands are tried in a fixed order, so where one word begins another the longer one is tried first.
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

enum class ChatCommandResult {
    NotACommand, // no command took the line: it goes on to the staff commands and the map chat
    Done,        // handled (also when it only printed a usage line or did nothing): the line is cleared
    KeepLine,    // handled, and the line stays in the chat line as typed
};

// Tick at which "/ping" asked; the server's answer prints the time since.
extern std::int32_t PingStartTick;

ChatCommandResult RunPlayerChatCommand(const std::string& line);

// The function-key line of "/hotkey": "F1: ..." to "F8: ..." joined by ", ".
std::string HotkeyLine();

// The emote number of a "/e " word (trimmed, lower case): 2 to 9 for the listed words, 0 for any other.
std::uint8_t EmoteNumberOfWord(std::string_view word);

} // namespace velmora
