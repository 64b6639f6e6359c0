/*
 * Turns the server's chat, notice, ping and speech messages into chat-box lines through
 * AddChatLine or AddBroadcastLine. A few handlers also keep state: the last private sender, the
 * notice text, colour and timer. Speech lines take their text from the NPC and shop records and
 * replace "$player" with the own name.
 */
#include "client/incoming/ChatMessages.h"

#include "client/core/modChatLine.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modFileUtils.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatCommands.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/sys/Clock.h"

#include <limits>

namespace velmora {

namespace {

// An explicit colour holds red, green and blue in its three low bytes.
constexpr std::int32_t kLargestExplicitColour = 0xFFFFFF;

// Every "$player" (exact case) becomes the own player's name.
std::string withOwnName(std::string text)
{
    static constexpr std::string_view kPlaceholder = "$player";
    const std::string name = GetPlayerName(MyIndex);
    // The search resumes after the inserted name, so a name that itself contains "$player" is not
    // replaced again: "Hi $player" with name "Ann" is found at 3, becomes "Hi Ann", and the next
    // search starts at 6.
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + name.size()))
        text.replace(at, kPlaceholder.size(), name);
    return text;
}

} // namespace

void HandleChatLine(const IncomingFields& f)
{
    const std::string text = f.text(1);
    const std::int16_t colour = f.int16(2);
    const std::int16_t channel = f.int16(3);
    AddChatLine(text, colour, channel, 0);
}

void HandleColouredChatLine(const IncomingFields& f)
{
    const std::string text = f.text(1);
    // The colour is bounded above by 0xFFFFFF; colour number 0 goes with it, so the explicit value
    // decides the line's colour.
    const std::int32_t rgb = f.int32(2, std::numeric_limits<std::int32_t>::min(), kLargestExplicitColour);
    const std::int16_t channel = f.int16(3);
    // 0 or less: colour number 0, black.
    AddChatLine(text, 0, channel, rgb);
}

void HandlePrivateMessage(const IncomingFields& f)
{
    const std::string sender = f.text(1);
    const std::string message = f.text(2);
    const std::int16_t colour = f.int16(3);
    const std::int16_t channel = f.int16(4);
    AddChatLine(sender + " tells you, '" + message + "'", colour, channel, 0);
    LastPrivateSender = sender;
}

void HandleBroadcast(const IncomingFields& f)
{
    const std::string sender = f.text(1);
    const std::string message = f.text(2);
    const std::uint8_t nameColour = f.byte(3);
    const std::uint8_t textColour = f.byte(4);
    // When ShowBroadcast is nonzero, only the own player's broadcasts are shown; when it is 0,
    // every broadcast is shown.
    if (sender != GetPlayerName(MyIndex) && ShowBroadcast != 0)
        return;
    AddBroadcastLine(sender, message, nameColour, textColour);
}

void HandleNotice(const IncomingFields& f)
{
    const std::string notice = f.trimmed(1);
    const std::uint8_t colour = f.byte(2);
    NoticeText = notice;
    NoticeColour = colour;
    // The notice restarts its count at 1 and enables the main window's message timer; its chat
    // line goes to channel -1.
    NoticeTicks = 1;
    platform::forms::get<frmMainVelmora>().tmrTorvaldMsg->setEnabled(true);
    AddChatLine(notice, colour, -1, 0);
}

void HandlePingReply(const IncomingFields&)
{
    // The difference of two 32-bit ticks, as the stored tick is kept.
    const auto now = static_cast<std::uint32_t>(platform::GetTickCount());
    // Unsigned subtraction wraps, so the result stays right across a tick rollover: a start of
    // 0xFFFFFFF0 and a current tick of 0x10 give 32.
    const auto elapsed = static_cast<std::int32_t>(now - static_cast<std::uint32_t>(PingStartTick));
    AddChatLine("Ping: " + std::to_string(elapsed), 13, 7, 0);
}

void HandleNpcAttackSpeech(const IncomingFields& f)
{
    const std::int32_t npc = f.index(1, 1, NpcCount);
    const std::string name = Npcs[npc].Name.trimmed();
    const std::string article = IsVowel(name.substr(0, 1)) ? "An" : "A";
    AddChatLine(article + " " + name + " says, '" + withOwnName(Npcs[npc].AttackSay.trimmed()) + "' to you.", 7, 3, 0);
}

void HandleShopSpeech(const IncomingFields& f)
{
    const std::int32_t farewell = f.int32(1);
    const std::int32_t shop = f.index(2, 1, ShopCount);
    const ShopRecord& record = Shops[shop];
    // A farewell value of 0 selects the join speech; any other value selects the leave speech.
    const std::string said = (farewell == 0 ? record.JoinSay : record.LeaveSay).trimmed();
    AddChatLine(record.Name.trimmed() + " says, '" + withOwnName(said) + "'", 7, 3, 0);
}

} // namespace velmora
