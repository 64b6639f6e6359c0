// The player trade and the party's dice in the real program: a request answered with "/yes", the window the
// server opens, offers with amounts typed, refused and lowered, the two sides and the ready marks, the trade chat,
// walking away cancels, the server's end closes; then a party list, a kick and two dice rolls answered.
#include "client/records/ContentRecords.h"
#include "client/records/RecordCaches.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

enum Item { Potion = 1, Sword, Crown };

class SocialE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        // The definitions an earlier session left in the cache, written by the client's own cache code.
        ClearItemRecords();
        EnsureMiscData2();
        const std::tuple<int, const char*, int, int, int> definitions[] = {
            {Potion, "Red Potion", 2, 5, 0}, {Sword, "Long Sword", 3, 1, 60}, {Crown, "Crown", 4, 3, 10}};
        for (const auto& [number, name, pic, type, data1] : definitions) {
            Items[number].Name = name;
            Items[number].Pic = static_cast<std::int16_t>(pic);
            Items[number].Type = static_cast<std::int16_t>(type);
            Items[number].Data1 = data1;
            Items[number].Revision = 1;
            SaveMiscData2Record(number);
        }
        ClearItemRecords();
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_, {"Mira", true}), "");
        server_.send("g", playerData(1, "Mira", 7, 4, 6, 0));
        server_.send("g", playerData(2, "Orin", 7, 5, 6, 0));
        std::vector<std::string> inventory;
        for (int s = 1; s <= 100; ++s) {
            const std::string item = s == 1 ? "1" : s == 2 ? "2" : "0";
            const std::string value = s == 1 ? "50" : "0";
            for (const std::string& f : {item, value, std::string(s == 2 ? "40" : "0"), std::string("0"), std::string()})
                inventory.push_back(f);
        }
        server_.send("7", inventory);
        ASSERT_TRUE(pumpUntil([&] { return server_.expectNothing(50); }));
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    void say(const std::string& line)
    {
        EXPECT_EQ(command("type frmMainVelmora.picScreen " + line), "typed");
        client_.waitSinceWelcome(550);
        EXPECT_EQ(command("key frmMainVelmora.picScreen Return"), "pressed");
    }
    void offer(int entry, const std::string& typed = {})
    {
        EXPECT_EQ(command("select frmPlayerTrade.lstInv " + std::to_string(entry)), "selected");
        if (!typed.empty())
            EXPECT_EQ(command("settext frmPlayerTrade.txtValue " + typed), "typed");
        click("frmPlayerTrade.cmdTrade");
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(SocialE2ETest, ATradeFromRequestToEnd)
{
    server_.send("1y", {"2"});
    ASSERT_TRUE(pumpUntil([&] {
        return command("lines frmMainVelmora.txtChat#7").find("Orin has requested to trade with you") !=
               std::string::npos;
    }));
    say("/yes");
    ASSERT_TRUE(server_.expectMessage("traderesponse", {"1"}));
    server_.send("2a", {"2"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmPlayerTrade"); }));
    EXPECT_EQ(text("frmPlayerTrade.lblRemName"), "Orin");

    offer(1, "80"); // more than the 50 held
    ASSERT_TRUE(server_.expectMessage("tradeoffer", {"1", "50"}));
    EXPECT_EQ(text("frmPlayerTrade.txtValue"), "50");
    EXPECT_EQ(command("settext frmPlayerTrade.txtValue abc"), "typed");
    EXPECT_EQ(command("later click frmPlayerTrade.cmdTrade"), "later");
    EXPECT_TRUE(client_.waitForBox("Invalid value!"));
    EXPECT_EQ(command("answer Ok"), "answered");
    offer(2); // the sword right after: amount 0
    ASSERT_TRUE(server_.expectMessage("tradeoffer", {"2", "0"}));

    server_.send("2c", {"0", "1", "50", "0", ""});
    server_.send("2c", {"2", "2", "2", "1", "33", ""});
    ASSERT_TRUE(pumpUntil([&] { return text("frmPlayerTrade.lblRemItemDur") == "dur 33/60"; }));
    EXPECT_EQ(text("frmPlayerTrade.lblLocItemValue"), "50");

    click("frmPlayerTrade.picLocReady");
    click("frmPlayerTrade.picLocReady");
    ASSERT_TRUE(server_.expectMessage("tradeready", {"1"}));
    ASSERT_TRUE(server_.expectMessage("tradeready", {"0"}));
    server_.send("2d", {"2", "1"});
    server_.send("2e", {"Orin: ok", "11"});
    ASSERT_TRUE(pumpUntil([&] {
        return command("lines frmPlayerTrade.rtbTradeChat").find("Orin: ok") != std::string::npos;
    }));
    EXPECT_NE(command("lines frmPlayerTrade.rtbTradeChat").find("Orin is ready to trade."), std::string::npos);

    EXPECT_EQ(command("settext frmPlayerTrade.txtTradeMsg deal"), "typed");
    EXPECT_EQ(command("key frmPlayerTrade.txtTradeMsg Return"), "pressed");
    ASSERT_TRUE(server_.expectMessage("trademsg", {"deal"}));

    // Walking away cancels; the server's end then closes the state.
    EXPECT_EQ(command("gamekey press Right 0"), "key");
    EXPECT_TRUE(server_.waitForMessage("canceltrade").has_value());
    EXPECT_EQ(command("gamekey release Right 0"), "key");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmPlayerTrade"); }));
    server_.send("2b");
}

TEST_F(SocialE2ETest, PartyKickAndDiceRolls)
{
    click("frmMainVelmora.cmdParty");
    server_.send("8i", {"2", "1", "300", "Orin", "Harbour", "1", "17", "Sela", "Woods", "1"});
    ASSERT_TRUE(pumpUntil([&] { return text("frmMainVelmora.lblPlayerName#0") == "Orin"; }));
    click("frmMainVelmora.lblPlayerName#0");
    click("frmMainVelmora.lblPartyKick");
    ASSERT_TRUE(server_.expectMessage("partykick", {"300"}));
    server_.send("8j", {"2", "Caves"});
    ASSERT_TRUE(pumpUntil([&] { return text("frmMainVelmora.lblLocation#1") == "Caves"; }));
    server_.send("8k");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmMainVelmora.picParty"); }));

    server_.send("8n", {"12", "3", "0"});
    server_.send("8n", {"13", "3", "0"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmMainVelmora.DiceRolls#1"); }));
    EXPECT_TRUE(visible("frmMainVelmora.DiceRolls#0"));
    click("frmMainVelmora.cmdRoll#0");
    ASSERT_TRUE(server_.expectMessage("itemdiceroll", {"12", "1"}));
    server_.send("8o", {"13"});
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmMainVelmora.DiceRolls#1"); }));
}

} // namespace
} // namespace velmora::test
