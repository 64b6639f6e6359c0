#pragma once
// Chat line cases as table rows: the typed keys (with whatever the row sets up first) against the exact
// requests the server receives, the chat lines printed (text, colour, channel) in every tab they reach, and
// the chat line left afterwards.
#include "client/codec/modEncryption.h"
#include "tests/client/chat/ChatFixture.h"

#include <functional>
#include <map>

namespace velmora::test {

struct Printed {
    std::string text;
    int colour;
    int channel;
};

struct Row {
    const char* name;
    std::string keys;
    std::vector<std::string> sent;
    std::vector<Printed> printed;
    std::string after;
    std::function<void()> setup = {};
    std::function<void()> check = {}; // what else the row must have done (windows shown, say)
};

inline QColor colourOf(int number)
{
    return platform::qbColor(number);
}

// The tabs a line of a channel reaches with every chat filter on.
inline std::vector<int> tabsOf(int channel)
{
    if (channel == -1)
        return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (channel == 1)
        return {1, 0};
    if (channel >= 2 && channel <= 6)
        return {channel, 0, 1};
    return {channel, 0};
}

inline std::string say(const std::string& text)
{
    return "saymsg<FE>" + text + "<FE><ED>";
}

// An enciphered request as a row expects it: "*[", its deciphered text in printable form, "]<ED>".
inline std::string enciphered(const std::string& plain)
{
    return "*[" + plain + "]<ED>";
}

// The messages as sent, each enciphered one with its deciphered text (the cipher's block padding after the
// last separator dropped) in place of its hexadecimal text.
inline std::vector<std::string> readable(std::vector<std::string> messages)
{
    for (std::string& message : messages) {
        if (message.size() < 5 || message.front() != '*' || !message.ends_with("<ED>"))
            continue;
        std::string plain = BlockDecryptHex(message.substr(1, message.size() - 5), CipherKey());
        plain.erase(plain.find_last_of('\xFE') + 1);
        message = enciphered(describeBytes(plain, 1 << 20));
    }
    return messages;
}

class ChatLineTest : public ChatTest {
protected:
    void runRows(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            resetChatState();
            SetPlayerAccess(1, 0);
            Players[1] = PlayerRecord{};
            AssignPlayerName(1, "Mira");
            SetPlayerLevel(1, 12);
            Players[1].AttackTimer = static_cast<std::int32_t>(clock_->now() - 10000);
            clearTabs();
            if (row.setup)
                row.setup();
            const std::size_t before = receivedSoFar();

            type(row.keys);

            EXPECT_EQ(readable(sentSince(before)), row.sent);
            std::map<int, std::vector<BoxLine>> expected;
            for (const Printed& p : row.printed) {
                for (int t : tabsOf(p.channel))
                    expected[t].push_back({p.text, colourOf(p.colour)});
            }
            for (int t = 0; t < frmMainVelmora::kChatTabs; ++t)
                EXPECT_EQ(tab(t), expected[t]) << "tab " << t;
            EXPECT_EQ(ChatInput, row.after);
            EXPECT_EQ(dialogs_.pending(), 0u);
            if (row.check)
                row.check();
        }
    }
};

} // namespace velmora::test
