/*
 * Turns the keys typed into the chat line into chat requests. ParseChatLine edits ChatInput one
 * key at a time, and Enter hands the whole line to runLine. runLine picks a channel by the line's
 * first character. Otherwise it tries the player's slash commands and then the staff's through the
 * hook tables, and sends whatever is left as map chat. Four ChatRepeatGuard records hold back
 * repeats: party shares trade's guard and emote shares say's. All of this state is registered with
 * the state reset.
 */
#include "client/core/modChatLine.h"

#include "client/core/LayerHooks.h"
#include "client/core/modChatFilters.h"
#include "client/core/modGameLogic.h"
#include "client/net/modChatRequests.h"
#include "client/records/PartyRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"

#include <utility>
#include <vector>

namespace velmora {

ChatRepeatGuard SayRepeatGuard;
ChatRepeatGuard BroadcastRepeatGuard;
ChatRepeatGuard TradeRepeatGuard;
ChatRepeatGuard PrivateRepeatGuard;
bool EmoteKeyHeld = false;
std::string LastPrivateSender;
VELMORA_STATE_RESET(modChatLine, SayRepeatGuard, BroadcastRepeatGuard, TradeRepeatGuard, PrivateRepeatGuard,
    EmoteKeyHeld, LastPrivateSender);

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kWhite = 15;
constexpr int kRed = 4;

constexpr const char* kRepeatRefusal = "Please refrain from repeating yourself.";

void capChatInput()
{
    if (ChatInput.size() > ChatInputLimit)
        ChatInput.resize(ChatInputLimit);
}

// With a pet on the own map and pet hotkeys on, the digits 1 to 4 of an empty line are pet commands of the
// key handler.
bool isPetKey(int keyAscii)
{
    // Only a key typed on an empty line counts. ParseChatLine then drops the key, so the digit is
    // never typed into the line.
    if (keyAscii < '1' || keyAscii > '4' || !ChatInput.empty() || PetHotkeys != 1 || !IsPlayerNumber(MyIndex))
        return false;
    const PlayerRecord& own = Players[MyIndex];
    return own.HasPet == 1 && own.PetMap == GetPlayerMap(MyIndex);
}

// A collapsed channel text through a guard; refused with the guard's message.
template <typename Send>
void sendGuarded(std::string_view typed, ChatRepeatGuard& guard, const char* refusal, int refusalChannel, Send send)
{
    // Collapsing first makes "hi  there" and "hi there" the same text for the guard. A line of
    // blanks sends nothing and leaves the guard unchanged.
    const std::string text = CollapseSpaces(typed);
    if (text.empty())
        return;
    if (!PassRepeatGuard(guard, text)) {
        GameChatLine(refusal, kWhite, refusalChannel);
        return;
    }
    send(text);
}

void sayLine(std::string_view typed)
{
    sendGuarded(typed, SayRepeatGuard, kRepeatRefusal, 3, [](const std::string& t) { SendSayMessage(t); });
}

void broadcastLine(std::string_view typed)
{
    const std::string text = CollapseSpaces(typed);
    if (text.empty())
        return;
    // The shout test runs before the guard, so a refused shout does not count toward the repeat
    // limit.
    if (IsShoutingText(text)) {
        GameChatLine("Please refrain from using too many capital letters in broadcast.", kWhite, 2);
        return;
    }
    sendGuarded(text, BroadcastRepeatGuard, "Please refrain from repeating yourself in broadcast.", 2,
                [](const std::string& t) { SendBroadcastMessage(t); });
}

void guildLine(std::string_view typed)
{
    // The highest staff level writes to any guild: "|guild|message".
    if (GetPlayerAccess(MyIndex) == 5 && !typed.empty() && typed.front() == '|') {
        // "|abc|hello" splits into "", "abc" and "hello", so piece 1 is the guild, limited to four
        // characters. Any text after a third bar is dropped.
        const std::vector<std::string_view> pieces = SplitAtEvery(typed, '|');
        if (pieces.size() >= 3 && pieces[1].size() <= 4)
            SendAdminGuildMessage(pieces[1], pieces[2]);
        else
            GameChatLine("Message invalid.", kWhite, 5);
        return;
    }
    const std::string text = CollapseSpaces(typed);
    if (!text.empty())
        SendGuildMessage(text);
}

void privateMessage(std::string_view target, std::string_view message)
{
    if (message.empty()) {
        GameChatLine("Usage: !playername msghere", kRed, 4);
        return;
    }
    // The same words to two players are two texts.
    if (!PassRepeatGuard(PrivateRepeatGuard, std::string(message) + std::string(target))) {
        GameChatLine(kRepeatRefusal, kWhite, 4);
        return;
    }
    SendPlayerMessage(message, target);
}

// "!<name> text": the name up to the first ">", the text from the second character after it.
void bracketedPrivateLine(std::string_view afterBang)
{
    const std::size_t close = afterBang.find('>');
    if (close == std::string_view::npos) {
        // Without ">", everything after "<" is the name and the message is empty, which prints the
        // usage line.
        privateMessage(afterBang.substr(1), {});
        return;
    }
    // For "<ann> hi", close is 4 and the message starts at 6, skipping the blank after ">".
    // "<ann>" or "<ann>x" gives an empty message.
    const std::string_view message = close + 2 <= afterBang.size() ? afterBang.substr(close + 2) : std::string_view();
    privateMessage(afterBang.substr(1, close - 1), message);
}

// "!name text": the name up to the first blank, the text after it.
void plainPrivateLine(std::string_view afterBang)
{
    const std::size_t blank = afterBang.find(' ');
    if (blank == std::string_view::npos) {
        privateMessage(afterBang, {});
        return;
    }
    privateMessage(afterBang.substr(0, blank), afterBang.substr(blank + 1));
}

// Runs a whole line; true when it stays in the chat line.
bool runLine(const std::string& line)
{
    const std::string_view rest = line.empty() ? std::string_view() : std::string_view(line).substr(1);
    switch (line.empty() ? '\0' : line.front()) {
    case '\\':
        sayLine(rest);
        return false;
    case '\'':
        broadcastLine(rest);
        return false;
    case '@':
        guildLine(rest);
        return false;
    case '$':
        sendGuarded(rest, TradeRepeatGuard, kRepeatRefusal, 3, [](const std::string& t) { SendBtrdMessage(t); });
        return false;
    case '%':
        if (!InParty) {
            GameChatLine("You are not in a party!", kWhite, 1);
            return false;
        }
        sendGuarded(rest, TradeRepeatGuard, kRepeatRefusal, 3, [](const std::string& t) { SendPartyMessage(t); });
        return false;
    case '-':
        sendGuarded(rest, SayRepeatGuard, kRepeatRefusal, 3, [](const std::string& t) { SendEmoteMessage(t); });
        return false;
    case '!':
        if (line.size() >= 2 && line[1] == '<')
            bracketedPrivateLine(rest);
        else
            plainPrivateLine(rest);
        return false;
    default:
        break;
    }

    // A hook with no target answers NotACommand, the enum's first and value-initialised member, so
    // without windows every other line becomes map chat.
    ChatCommandResult command = GameWindows().runPlayerChatCommand(line);
    if (command == ChatCommandResult::NotACommand)
        command = AdminWindows().runStaffChatCommand(line);
    switch (command) {
    case ChatCommandResult::Done:
        return false;
    case ChatCommandResult::KeepLine:
        return true;
    case ChatCommandResult::NotACommand:
        break;
    }
    // Map chat gets the whole line, its first character included, through the say guard.
    sayLine(line);
    return false;
}

void enterLine()
{
    const std::int64_t now = platform::GetTickCount();
    // Comparing more than ChatEnterLockMs - 1 means at least ChatEnterLockMs must pass. An earlier
    // Enter is ignored and the line is kept as it is.
    if (!platform::elapsedMoreThan(now, LastEnterTick, ChatEnterLockMs - 1))
        return;
    LastEnterTick = static_cast<std::int32_t>(now);

    // The line is taken out before it runs, so a command sees an empty ChatInput. A kept line goes
    // back in front of anything the command put there, and the result is cut to the limit.
    std::string line = std::exchange(ChatInput, std::string());
    if (runLine(line)) {
        ChatInput = line + ChatInput;
        capChatInput();
    }
}

} // namespace

bool PassRepeatGuard(ChatRepeatGuard& guard, std::string_view text)
{
    const bool same = platform::trimBlanks(text) == platform::trimBlanks(guard.LastText);
    // Texts are compared without the blanks at either end. A text passes on counts 0, 1 and 2, so
    // the fourth identical line is refused, and it stays refused until a different text resets the
    // count to 0.
    if (same && guard.RepeatCount >= 2)
        return false;
    guard.RepeatCount = same ? static_cast<std::uint8_t>(guard.RepeatCount + 1) : 0;
    guard.LastText = std::string(text);
    return true;
}

void ParseChatLine(int keyAscii)
{
    // While the emote key is held, the digits 1 to 9 send that emote number instead of being
    // typed.
    if (EmoteKeyHeld && keyAscii >= '1' && keyAscii <= '9') {
        SendEmote(static_cast<std::uint8_t>(keyAscii - '0'));
        return;
    }
    if (isPetKey(keyAscii))
        return;
    if (keyAscii == kEnter) {
        enterLine();
        return;
    }
    if (keyAscii == kBackspace) {
        if (!ChatInput.empty())
            ChatInput.pop_back();
        return;
    }
    if (keyAscii < 32 || keyAscii > 126)
        return;
    // A key past the limit is dropped, but the "/r " check below still runs.
    if (ChatInput.size() < ChatInputLimit)
        ChatInput += static_cast<char>(keyAscii);
    // A line that is exactly "/r " in any case becomes a private line to the last sender, such as
    // "!<ann> ". With no sender yet, the line stays as typed.
    if (platform::equalsIgnoreAsciiCase(ChatInput, "/r ") && !LastPrivateSender.empty()) {
        ChatInput = "!<" + LastPrivateSender + "> ";
        capChatInput();
    }
}

} // namespace velmora
