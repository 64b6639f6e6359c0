#pragma once
// The chat line: the game window hands every typed character to ParseChatLine (declared with the other key
// routes in modGameLogic.h), which edits ChatInput and, on Enter, sends the line to a chat channel by its
// first characters, runs it as a command, or sends it to the map chat.
//
// Enter is accepted at most once in ChatEnterLockMs. An accepted Enter takes the line out of ChatInput before
// anything is sent, so keys typed while a request goes out start the next line; a command that keeps its
// line puts it back in front of them.
//
// Repeat guards: the same text goes out at most three times in a row through one guard; the fourth and every
// further attempt is refused until a different text has gone through it. Map chat and emote text share one
// guard, trade broadcast and party chat another; broadcasts and private messages have one each. The guards
// live for the whole program.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// What a command runner did with a typed line.
enum class ChatCommandResult {
    NotACommand, // no command took the line: it goes on to the staff commands and the map chat
    Done,        // handled (also when it only printed a usage line or did nothing): the line is cleared
    KeepLine,    // handled, and the line stays in the chat line as typed
};

inline constexpr std::size_t ChatInputLimit = 600;
inline constexpr int ChatEnterLockMs = 500;

struct ChatRepeatGuard {
    std::string LastText;         // the last text the guard let through
    std::uint8_t RepeatCount = 0; // how often in a row it was let through again
};

extern ChatRepeatGuard SayRepeatGuard;
extern ChatRepeatGuard BroadcastRepeatGuard;
extern ChatRepeatGuard TradeRepeatGuard;
extern ChatRepeatGuard PrivateRepeatGuard;

// True while the emote key (the key left of "1") is held: the digits 1 to 9 then send an emote instead of
// being typed. The key handler sets and clears it.
extern bool EmoteKeyHeld;
// The player who sent the last private message; "/r " answers this name.
extern std::string LastPrivateSender;

// Whether the guard lets the text through (recording it) or refuses it (changing nothing). Texts are compared
// with blanks trimmed at both ends, letter case counting.
bool PassRepeatGuard(ChatRepeatGuard& guard, std::string_view text);

} // namespace velmora
