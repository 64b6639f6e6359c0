// The bytes of every play request against one golden file (tokens made with a fixed scramble draw, and read
// back beside them; enciphered requests shown deciphered too), and the senders' own rules: the refusals, the
// resting limits, the swap and drop bookkeeping.
#include "client/codec/modEncryption.h"
#include "client/core/LayerHooks.h"
#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/net/modPlayRequests.h"
#include "client/records/modOptions.h"
#include "client/records/modTypes.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Form.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Golden.h"
#include "tests/support/TempProgramFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Each test connects to its own fake server with a fixed scramble draw, token seed 17 and counter
// 1, so token bytes repeat from run to run. Player 1 of a three-player table stands at 5, 7 on map
// 12, and chat lines the requests add are collected in `chat_`.
class PlayRequestsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        InstallLayerHooks();
        SetupConnection();
        GameConnection().setServer("127.0.0.1", server_.port());
        ASSERT_TRUE(OpenServerConnection() && server_.waitForClient());
        // Every scramble draw returns 0, so scrambled and enciphered output is the same on each
        // run.
        SetScrambleDraw([](int) { return 0; });
        SetGameChatLineHook([this](std::string_view text, int, int) { chat_.emplace_back(text); });
        ActionTokenSeed = 17;
        ActionTokenCounter = 1;
        ASSERT_TRUE(CreatePlayerTable(3, PlayerTableCap));
        MyIndex = 1;
        me().Map = 12;
        me().X = 5;
        me().Y = 7;
        CurrentMapExtra = MapExtraRecord{};
        Items.fill(ItemRecord{});
        InvStyle = 0;
        ItemRequestAllowed = true;
    }
    void TearDown() override
    {
        // The hooks capture `this` and are cleared before the fixture goes away.
        SetScrambleDraw({});
        SetGameChatLineHook({});
        DropConnection();
        platform::forms::destroyAll();
    }

    static PlayerRecord& me() { return Players[MyIndex]; }

    // What the server receives for one request as a golden-file entry: the bytes, any field that reads as an
    // action token, and an enciphered request's plain text.
    std::string entry(const std::string& name, const std::function<void()>& send)
    {
        const std::size_t before = server_.received().size();
        send();
        // An "end" marker after the request shows where its bytes stop.
        TransmitMessage(buildMessage("end"));
        EXPECT_TRUE(pumpUntil([&] { return server_.received().find("end\xFE\xED", before) != std::string::npos; }))
            << name;
        std::string bytes = server_.received().substr(before);
        // Five bytes are cut off: the three of "end" and the two framing bytes 0xFE 0xED after it.
        bytes.resize(bytes.size() - 5);
        server_.waitForMessage("end");
        std::string out = "# " + name + "\n" + (bytes.empty() ? "(nothing)" : describeBytes(bytes, 1 << 20)) + "\n";
        for (const ProtocolMessage& m : parseMessages(bytes)) {
            // An id starting with "*" carries a hex cipher of the whole request, which is shown
            // deciphered with the client's key.
            if (m.id.starts_with("*")) {
                out += "deciphered: " + describeBytes(BlockDecryptHex(m.id.substr(1), CipherKey()), 1 << 20) + "\n";
                continue;
            }
            for (const std::string& field : m.fields) {
                if (const auto token = FakeServer::actionToken(field))
                    out += "token: " + std::to_string(token->seed) + "s" + std::to_string(token->counter) + "\n";
            }
        }
        return out;
    }

    std::vector<std::string> sentIds()
    {
        // Ids are read up to the marker, so the result lists only what was sent since the last
        // reading.
        TransmitMessage(buildMessage("end"));
        std::vector<std::string> ids;
        while (auto m = server_.nextMessage()) {
            if (m->id == "end")
                break;
            ids.push_back(m->id);
        }
        return ids;
    }

    // The clock starts at 500000 ms and moves only when a test advances it.
    platform::ManualClock clock_{500'000};
    TempProgramFolder folder_;
    FakeServer server_;
    std::vector<std::string> chat_;
};

TEST_F(PlayRequestsTest, EveryPlayRequestMatchesTheGoldenBytes)
{
    // Inventory slot 4 holds the potion (item 7) and slot 6 the worn weapon (item 8).
    Items[7].Type = 5; // a potion
    Items[8].Type = 1; // a weapon: worn
    me().Inv[4].Item = 7;
    me().Inv[6].Item = 8;

    std::string golden;
    golden += entry("a step up from 5, 7 on map 12 while walking", [] {
        me().Dir = 0;
        me().Moving = 1;
        SendPlayerMove(12, 5, 7);
    });
    golden += entry("a turn to the right", [] {
        me().Moving = 0;
        me().Dir = 3;
        SendPlayerDirection();
    });
    golden += entry("the neighbouring map to the right", [] { SendRequestNewMap(); });
    golden += entry("a potion used while running", [] {
        me().Moving = 2;
        SendUseItem(4);
    });
    // The refusal adds the chat line checked at the end, yet still uses up a token, so the next
    // entry's token skips one.
    golden += entry("a worn item while running: refused, its token used up", [] { SendUseItem(6); });
    golden += entry("the next token skips one", [] { SendUseHotkey(3); });
    golden += entry("a drop of slot 4, amount 0, no container open", [] { SendDropItem(4, 0); });
    // Standing at 6, 4 and facing direction 0 puts the container in front at 6, 3.
    golden += entry("a drop into the container in front, at 6, 3", [] {
        me().X = 6;
        me().Y = 4;
        me().Dir = 0;
        CurrentMapExtra.ContainerOpen = -1;
        SendDropItem(4, 0);
    });
    golden += entry("a swap of slots 3 and 9", [] { SendSwapInventory(3, 9); });
    golden += entry("ring 1 to ring 3", [] { SendMoveRing(1, 3); });
    golden += entry("no follower: nothing to release", [] { SendReleaseFollower(); });
    golden += entry("the follower released", [] {
        me().FollowerSlot = 4;
        SendReleaseFollower();
    });
    golden += entry("F5 bound to inventory slot 40", [] { SendSetHotkey(5, 2, 40); });
    golden += entry("rest", [] { SendRest(); });
    golden += entry("who is online", [] { SendWhosOnline(); });
    golden += entry("the top players of all classes, then of class 2", [] {
        SendRequestTopPlayers(0);
        SendRequestTopPlayers(3);
    });
    golden += entry("a map text search, blanks kept", [] { SendSearchMapText(" old well "); });
    golden += entry("respawn", [] { SendMapRespawn(); });
    golden += entry("the messages of the day", [] {
        SendSetMotd("Welcome!");
        SendSetAdminMotd("Staff meeting at noon");
    });
    golden += entry("global chat: ON, on and oN switch it on; off and anything else off", [] {
        for (const char* word : {"ON", "on", "oN", "off", "maybe"})
            SendGlobalChatToggle(word);
    });
    golden += entry("shutdown, then instant shutdown", [] {
        SendShutdownServer(1);
        SendShutdownServer(2);
    });

    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/net/golden/play_requests.txt"), golden));
    EXPECT_EQ(chat_, std::vector<std::string>{"Cannot change equipment while moving!"});
}

TEST_F(PlayRequestsTest, ATextThatWouldBreakTheFramingIsNotSent)
{
    // 0xFE and 0xED are the framing bytes, so the two texts containing one of them are refused.
    // Only the admin message is sent.
    SendSearchMapText("well\xFEmessage");
    SendSetMotd("cut\xEDhere");
    SendSetAdminMotd("fine");
    EXPECT_EQ(sentIds(), std::vector<std::string>{"SETADMINMOTD"});
}

TEST_F(PlayRequestsTest, RestingIsLimitedAndRefusedWithALine)
{
    SendRest();
    clock_.advance(800);
    SendRest();
    // Resting needs strictly more than 800 ms since the last attempt; at exactly 800 the second
    // request is dropped silently.
    EXPECT_EQ(sentIds(), std::vector<std::string>{"rest"}) << "800 ms are not more than 800";

    clock_.advance(1);
    me().Poisoned = 1;
    SendRest();
    // Even at 801 ms, poison refuses the rest with a line and restarts the wait from now.
    EXPECT_EQ(me().AttackTimer, clock_.now()) << "a refused attempt also starts a new wait";
    clock_.advance(801);
    me().Poisoned = 0;
    me().Resting = 1;
    SendRest();
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(chat_, (std::vector<std::string>{"You try to rest but the poison makes you feel sick...",
                                               "You are already resting!"}));
}

TEST_F(PlayRequestsTest, ASwapEndsAndADropWaitsForTheServerWhateverIsSent)
{
    // Slots 0 and 101 are out of range and nothing is sent, while 100 and 1 are sent. In every
    // case the pending swap source is cleared.
    for (const auto& [first, second, sent] :
         {std::tuple{0, 9, false}, std::tuple{3, 101, false}, std::tuple{100, 1, true}}) {
        SCOPED_TRACE(testing::Message() << first << ", " << second);
        SwapSourceSlot = 3;
        SendSwapInventory(static_cast<std::int16_t>(first), static_cast<std::int16_t>(second));
        EXPECT_EQ(SwapSourceSlot, 0);
        EXPECT_EQ(sentIds(), sent ? std::vector<std::string>{"swapinv"} : std::vector<std::string>{});
    }

    std::vector<int> dropStyles;
    SetPlayRequestWindowHooks({[&](std::uint8_t style) { dropStyles.push_back(style); }, {}});
    InvStyle = 1;
    SendDropItem(2, 5);
    // After a drop, no further item request is allowed until the server answers.
    EXPECT_FALSE(ItemRequestAllowed);
    EXPECT_EQ(dropStyles, std::vector<int>{1});
    // The drop hook captures a local vector, so the default hooks are put back.
    InstallLayerHooks();
}

} // namespace
} // namespace velmora::test
