#pragma once
// The slash commands every player can type into the chat line, the guild member commands among them. A
// command word of n characters matches when the line's first n characters, lower-cased, equal it; the
// commands are tried in a fixed order, so where one word begins another the longer one is tried first.
#include "client/core/modChatLine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Tick at which "/ping" asked; the server's answer prints the time since.
extern std::int32_t PingStartTick;

ChatCommandResult RunPlayerChatCommand(const std::string& line);

// A typed line as the command tests read it. Positions count from 1 at the line's first character.
class ChatCommandLine {
public:
    explicit ChatCommandLine(const std::string& line);

    // The line begins with the word, compared in lower case (the word is written in lower case).
    bool is(std::string_view word) const { return lower_.compare(0, word.size(), word) == 0; }
    // The line begins with the word in exactly this letter case.
    bool isExact(std::string_view word) const { return line_.compare(0, word.size(), word) == 0; }
    // The whole line, in lower case, is the word.
    bool isWhole(std::string_view word) const { return lower_ == word; }
    std::size_t size() const { return line_.size(); }
    // The characters from `position` to the end, "" when the line is shorter.
    std::string from(std::size_t position) const;

private:
    const std::string& line_;
    std::string lower_;
};

// The function-key line of "/hotkey": "F1: ..." to "F8: ..." joined by ", ".
std::string HotkeyLine();

// The emote number of a "/e " word (trimmed, lower case): 2 to 9 for the listed words, 0 for any other.
std::uint8_t EmoteNumberOfWord(std::string_view word);

} // namespace velmora
