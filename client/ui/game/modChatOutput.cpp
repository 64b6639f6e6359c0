/*
 * Routes each chat line to the game window's chat tabs by channel, masking words through
 * MaskChatWords when SwearFilter is 1, colouring it from a colour number or an explicit RGB value,
 * and writing some channels to log files. appendToTab does all writing to a box; ChatFilter,
 * indexed from channel 2, decides whether a line also reaches the "All" tab.
 */
#include "client/ui/game/modChatOutput.h"

#include "client/core/modChatFilters.h"
#include "client/records/modChatLog.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"

#include <optional>
#include <string>

namespace velmora {

namespace {

constexpr int kAllTab = 0;
constexpr int kConversationTab = 1;
constexpr int kBroadcastTab = 2;
constexpr int kCaptureChannel = 10;
constexpr int kCaptureTab = 5;

frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

// The colour of a chat colour number; nothing keeps the current colour.
std::optional<QColor> chatColour(int colour)
{
    // nullopt makes appendToTab skip setSelColor, so the text takes the colour left by the
    // previous run.
    if (colour >= 0 && colour <= 15)
        return platform::qbColor(colour);
    switch (colour) {
    case 16:
        return QColor(226, 154, 65);
    case 17:
        return QColor(100, 165, 253);
    case 18:
        return QColor(96, 189, 119);
    default:
        return std::nullopt;
    }
}

// Broadcast names know pink and purple, but not orange and green.
std::optional<QColor> broadcastNameColour(int colour)
{
    // 17 (sky blue) passes on to chatColour.
    if (colour == 19)
        return QColor(204, 111, 190);
    if (colour == 20)
        return QColor(217, 0, 201);
    if (colour == 16 || colour == 18)
        return std::nullopt;
    return chatColour(colour);
}

std::optional<QColor> paletteColour(int colour)
{
    return colour <= 15 ? chatColour(colour) : std::nullopt;
}

struct Run {
    std::string text;
    std::optional<QColor> colour;
};

// A line break and the runs at the end of tab t; marks the tab unread unless it is the selected one.
void appendToTab(int tab, std::initializer_list<Run> runs)
{
    auto& g = game();
    platform::RichTextBox& box = *g.txtChat[static_cast<std::size_t>(tab)];
    // Selecting the end first makes every insert land after the last line; only the first run gets
    // the line break, so the runs of one call form one line.
    box.selectEnd();
    bool first = true;
    for (const Run& run : runs) {
        if (run.colour)
            box.setSelColor(*run.colour);
        box.insertText((first ? QStringLiteral("\r\n") : QString()) + platform::toUnicode(run.text));
        first = false;
    }
    box.selectEnd();
    if (tab != CurrentChatTab)
        g.imgMsgBar[static_cast<std::size_t>(tab)]->setPicture(g.picMsgTab_2[static_cast<std::size_t>(tab)]);
}

const char* logFileOf(int channel)
{
    switch (channel) {
    case 3:
        return "mapchat.txt";
    case 4:
        return "PM.txt";
    case 5:
        return "guild.txt";
    case 6:
        return "admin.txt";
    default:
        return nullptr;
    }
}

} // namespace

bool IsChatChannelShown(int channel)
{
    // Channel c reads ChatFilter[c - 2], e.g. channel 5 reads ChatFilter[3].
    if (channel >= 2 && channel <= 10)
        return ChatFilter[static_cast<std::size_t>(channel - 2)] != 0;
    return true;
}

void AddChatLine(std::string_view text, int colour, int channel, std::int32_t rgb)
{
    const std::string line = SwearFilter == 1 ? MaskChatWords(text) : std::string(text);
    // An rgb of 1 or more overrides the colour number.
    const std::optional<QColor> shown =
        rgb >= 1 ? std::optional<QColor>(platform::colorFromBgr(static_cast<std::uint32_t>(rgb))) : chatColour(colour);

    if (channel == -1) {
        // Channel -1 writes every tab and is never logged.
        for (int tab = 0; tab < frmMainVelmora::kChatTabs; ++tab)
            appendToTab(tab, {{line, shown}});
        return;
    }
    // No tab beyond the ten: such a channel is shown like channel 0.
    if (channel > kCaptureChannel)
        channel = 0;
    // Channel 0 lands only in tab 0 because the "All" step below skips it; a channel below -1 has
    // no own tab but still reaches "All". E.g. channel 4 goes to tab 4, to "All" when
    // ChatFilter[2] is set, to tab 1, and to PM.txt.
    if (channel >= 0)
        appendToTab(channel == kCaptureChannel ? kCaptureTab : channel, {{line, shown}});
    if (channel != 0 && IsChatChannelShown(channel))
        appendToTab(kAllTab, {{line, shown}});
    if (channel >= 2 && channel <= 6)
        appendToTab(kConversationTab, {{line, shown}});
    if (const char* file = logFileOf(channel))
        WriteChatLog(line, file);
}

void AddBroadcastLine(std::string_view name, std::string_view text, int nameColour, int textColour)
{
    const std::string message = SwearFilter == 1 ? MaskChatWords(text) : std::string(text);
    const std::string sender = std::string(name) + ": ";
    for (int tab : {kBroadcastTab, kConversationTab, kAllTab}) {
        // ChatFilter[0] is the broadcast channel's filter; the name is never masked, and the log
        // line is written whatever the filter.
        if (tab == kAllTab && ChatFilter[0] == 0)
            continue;
        appendToTab(tab, {{sender, broadcastNameColour(nameColour)}, {message, paletteColour(textColour)}});
    }
    WriteChatLog(sender + message, "broadcast.txt");
}

void ShowEmoteList()
{
    for (const char* line : {"Emote list:", "omg", "no", "?", "heart", "idea", ":)", ":(", "cool"})
        AddChatLine(line, 5, 7, 0);
}

void ClearChatTabs()
{
    for (platform::RichTextBox* box : game().txtChat)
        box->clearText();
}

} // namespace velmora
