// The server's chat, notice and speech lines arriving through the real connection: where they land, in
// which colours, what they remember, and which malformed ones are dropped whole.
#include "client/incoming/ChatMessages.h"

#include "tests/client/chat/ChatFixture.h"

namespace velmora::test {
namespace {

// Each test calls deliver once per batch and then reads received(t) for the tab it checks; a
// second deliver replaces the earlier lines.
class ChatMessagesTest : public ChatTest {
protected:
    // Empties the tabs, sends the messages, then a last line to every tab, and waits until that one has
    // arrived: everything sent before it has been handled by then.
    void deliver(const std::vector<ProtocolMessage>& messages)
    {
        // Tabs are emptied first so that only this batch's lines, plus the end marker, are
        // collected.
        clearTabs();
        for (const ProtocolMessage& m : messages)
            server_.send(m.id, m.fields);
        server_.send("v", {"-- end --", "0", "-1"});
        // The wait watches tab 9 only. The marker's channel -1 also puts it last in every other
        // tab, which is why each tab drops exactly one line below.
        ASSERT_TRUE(pumpUntil([&] { return !tab(9).empty() && tab(9).back().text == "-- end --"; }));
        for (int t = 0; t < frmMainVelmora::kChatTabs; ++t) {
            std::vector<BoxLine> lines = tab(t);
            lines.pop_back();
            received_[t] = lines;
        }
    }
    std::vector<BoxLine> received(int t) { return received_[t]; }

    // One snapshot per chat tab, indexed like tab(t).
    std::vector<BoxLine> received_[frmMainVelmora::kChatTabs];
};

// The colours these rows expect: number 15 gives kWhite and 14 kYellow, while channel 7 lines use
// kLightMagenta and speech uses kLightGrey.
const QColor kWhite(255, 255, 255), kLightMagenta(255, 0, 255), kLightGrey(192, 192, 192), kYellow(255, 255, 0);

// Lines on channel 3 or 7 appear both in their own tab and in tab 0, while channel 0 reaches tab 0
// only. For "7w", 255 gives pure red, so red is the lowest byte; negative values give black.
// 16777216, the first value beyond 24 bits, and channel 40000 drop the whole line.
TEST_F(ChatMessagesTest, ChatLinesWithAColourNumberOrAnExplicitColour)
{
    deliver({{"", "v", {"map line", "15", "3"}},
             {"", "u", {"u line", "16", "7"}},
             {"", "w", {"w line", "2", "0"}},
             {"", "x", {"x line", "3", "0"}},
             {"", "y", {"y line", "4", "0"}},
             {"", "7w", {"pure red", "255", "0"}},
             {"", "7t", {"black", "0", "0"}},
             {"", "7w", {"below zero is black", "-5", "0"}},
             {"", "7w", {"too bright: dropped", "16777216", "0"}},
             {"", "v", {"channel beyond 16 bits: dropped", "1", "40000"}}});
    EXPECT_EQ(received(3), (std::vector<BoxLine>{{"map line", kWhite}}));
    EXPECT_EQ(received(7), (std::vector<BoxLine>{{"u line", QColor(226, 154, 65)}}));
    EXPECT_EQ(received(0), (std::vector<BoxLine>{{"map line", kWhite},
                                                 {"u line", QColor(226, 154, 65)},
                                                 {"w line", QColor(0, 128, 0)},
                                                 {"x line", QColor(0, 128, 128)},
                                                 {"y line", QColor(128, 0, 0)},
                                                 {"pure red", QColor(255, 0, 0)},
                                                 {"black", QColor(0, 0, 0)},
                                                 {"below zero is black", QColor(0, 0, 0)}}));
    // Only the channel-3 map line is written to mapchat.txt, stamped with the fixture clock's time
    // and ended by \r\n.
    EXPECT_EQ(logFile("mapchat.txt"), "[12/11/2026] 3:06:46 PM> map line\r\n");
}

TEST_F(ChatMessagesTest, APrivateMessageIsLoggedAndBecomesTheReplyTarget)
{
    // Fields: sender, text, colour 14, channel 4. The line lands in tabs 4, 1 and 0 and is logged
    // to PM.txt.
    deliver({{"", "5x", {"Bob", "meet me at the docks", "14", "4"}}});
    const std::vector<BoxLine> line = {{"Bob tells you, 'meet me at the docks'", kYellow}};
    EXPECT_EQ(received(4), line);
    EXPECT_EQ(received(1), line);
    EXPECT_EQ(received(0), line);
    EXPECT_EQ(logFile("PM.txt"), "[12/11/2026] 3:06:46 PM> Bob tells you, 'meet me at the docks'\r\n");
    EXPECT_EQ(LastPrivateSender, "Bob");
    // The stored sender fills the reply form, which ends with a blank ready for the text.
    type("/r ");
    EXPECT_EQ(ChatInput, "!<Bob> ");
}

TEST_F(ChatMessagesTest, BroadcastsFollowTheShowBroadcastOptionExceptTheOwnOnes)
{
    // With ShowBroadcast 1, Bob's broadcast is not shown but Mira's own still is. Colour numbers
    // 19 and 20, beyond the 16 basic ones, give the expected colours.
    ShowBroadcast = 1;
    deliver({{"", "z", {"Bob", "hidden", "19", "14"}}, {"", "z", {"Mira", "my own", "20", "15"}}});
    EXPECT_EQ(received(2), (std::vector<BoxLine>{{"Mira: my own", QColor(217, 0, 201)}}));
    ShowBroadcast = 0;
    // A colour of 300 does not fit a byte and drops the whole line. broadcast.txt then holds only
    // the two lines that were shown.
    deliver({{"", "z", {"Bob", "shown", "19", "14"}}, {"", "z", {"Bob", "colour beyond a byte: dropped", "300", "1"}}});
    EXPECT_EQ(received(2), (std::vector<BoxLine>{{"Bob: shown", QColor(204, 111, 190)}}));
    EXPECT_EQ(logFile("broadcast.txt"),
              "[12/11/2026] 3:06:46 PM> Mira: my own\r\n[12/11/2026] 3:06:46 PM> Bob: shown\r\n");
}

TEST_F(ChatMessagesTest, ANoticeGoesToEveryTabAndStaysOnThePlayFieldForTwoTimerTicks)
{
    // The notice text is trimmed, printed in every tab, stored with its colour, and starts the
    // tick count at 1 with tmrTorvaldMsg enabled.
    NoticeTicks = 0;
    deliver({{"", "1x", {"  Server restart soon  ", "14"}}});
    for (int t = 0; t < frmMainVelmora::kChatTabs; ++t)
        EXPECT_EQ(received(t), (std::vector<BoxLine>{{"Server restart soon", kYellow}})) << t;
    EXPECT_EQ(NoticeText, "Server restart soon");
    EXPECT_EQ(NoticeColour, 14);
    EXPECT_EQ(NoticeTicks, 1);
    EXPECT_TRUE(game().tmrTorvaldMsg->Enabled());

    NoticeTicks = 2;
    // The count was set to 2 beforehand and drops back to 1. The green colour 2 appears on an
    // empty line at the end of tab 5.
    deliver({{"", "1x", {"   ", "2"}}}); // a new notice restarts the count; blanks give an empty line
    EXPECT_EQ(NoticeText, "");
    EXPECT_EQ(NoticeTicks, 1);
    EXPECT_EQ(received(5).back(), (BoxLine{"", QColor(0, 128, 0)}));
}

TEST_F(ChatMessagesTest, ThePingAnswerPrintsTheMillisecondsSinceThePing)
{
    // Without /ping, PingStartTick is still 0, so the answer prints the whole kStartTick as
    // milliseconds.
    deliver({{"", "4f", {}}}); // no ping asked: the time since the stored tick 0
    EXPECT_EQ(received(7), (std::vector<BoxLine>{{"Ping: " + std::to_string(kStartTick), kLightMagenta}}));

    type("/ping\r");
    // Waiting for the ping request ensures the tick was stamped before the clock moves 123 ms.
    ASSERT_TRUE(server_.waitForMessage("ping").has_value());
    clock_->advance(123);
    deliver({{"", "4f", {}}});
    EXPECT_EQ(received(7).back(), (BoxLine{"Ping: 123", kLightMagenta}));
}

TEST_F(ChatMessagesTest, NpcAndShopkeeperSpeechNamesTheOwnPlayer)
{
    // $player becomes the own name Mira, while "$Player" stays because the match is
    // case-sensitive. "An" precedes a vowel name and "A" a consonant one. "5t" with 0 uses JoinSay
    // and with 2 LeaveSay; NPC 1001, NPC 0 and shop 501 print nothing.
    Npcs[5].Name = "Orc";
    Npcs[5].AttackSay = "Die, $player! $Player";
    Npcs[6].Name = "goblin";
    Npcs[6].AttackSay = "Grr";
    Shops[3].Name = "Old Mill";
    Shops[3].JoinSay = "Welcome, $player.";
    Shops[3].LeaveSay = "Farewell, $player$player.";
    deliver({{"", "5r", {"5"}},
             {"", "5r", {"6"}},
             {"", "5t", {"0", "3"}},
             {"", "5t", {"2", "3"}},
             {"", "5r", {"1001"}},
             {"", "5r", {"0"}},
             {"", "5t", {"0", "501"}}});
    EXPECT_EQ(received(3), (std::vector<BoxLine>{{"An Orc says, 'Die, Mira! $Player' to you.", kLightGrey},
                                                 {"A goblin says, 'Grr' to you.", kLightGrey},
                                                 {"Old Mill says, 'Welcome, Mira.'", kLightGrey},
                                                 {"Old Mill says, 'Farewell, MiraMira.'", kLightGrey}}));
}

} // namespace
} // namespace velmora::test
