// The guild windows in the real program: Mira, founder of Iron Wolves [IW], opens the guild window, selects and
// promotes a member, invites a player, takes an item from the guild bank in the guild room and follows the
// capture areas; on another guild's tagged map she buys from its shop; the server offers her a new guild.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kMap = 7;

class GuildE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_), "");
        std::vector<std::string> mira = playerData(1, "Mira", kMap, 4, 6, 0);
        mira[11] = "1";  // guild number
        mira[12] = "IW"; // guild tag
        server_.send("g", mira);
        server_.send("g", playerData(2, "Bob", kMap, 6, 6, 0));

        std::vector<std::string> guilds;
        for (int k = 1; k <= 60; ++k) {
            guilds.push_back(k == 1 ? "Iron Wolves" : k == 2 ? "Red Hand" : "");
            guilds.push_back(k == 1 ? "IW" : k == 2 ? "RH" : "");
        }
        server_.send("1p", guilds);
        server_.send("1d", {"Iron Wolves", "IW"});
        server_.send("3h", {"10", "250", "1000"});
        // Level 10: founder, general, 2 commanders, 10 members (name, right, tax), 5 trainees.
        std::vector<std::string> roster{"Mira", "0", "Gus", "0", "Cora", "1", "", "0"};
        for (int k = 1; k <= 10; ++k) {
            roster.insert(roster.end(), {k == 1 ? "Bob" : "", "0", k == 1 ? "2.5" : "0"});
        }
        for (int k = 1; k <= 5; ++k)
            roster.insert(roster.end(), {k == 1 ? "Tess" : "", "0"});
        server_.send("1e", roster);
        server_.send("1h", {"Raid at nine"});
    }

    void sendMap(std::uint8_t guild)
    {
        MapFixture map = fixtureMap();
        map.number = kMap;
        map.guild = guild;
        map.revision = revision_++;
        ASSERT_TRUE(sendUnknownMap(server_, map));
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
    int revision_ = 1;
};

TEST_F(GuildE2ETest, TheFounderRunsTheGuildFromItsWindow)
{
    sendMap(1); // the own guild's room
    click("cmdGuild");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGuild"); }));
    EXPECT_EQ(text("lblGuildName"), "Iron Wolves");
    EXPECT_EQ(text("lblGuildHyph"), "IW");
    EXPECT_EQ(text("lblGuildLevel"), "10");
    EXPECT_EQ(text("lblGuildExp"), "250 / 1000");
    EXPECT_EQ(text("txtGuildMOTD"), "Raid at nine");

    // The member list: Bob selected and promoted; the server's seats reselect him as a commander.
    click("lblMembers#0");
    ASSERT_TRUE(visible("picMembers"));
    EXPECT_EQ(text("lblGuildMember#0"), "Bob");
    EXPECT_EQ(text("lblGuildMemberTax#0"), "2.5%");
    click("lblGuildMember#0");
    EXPECT_TRUE(visible("frmMemberInfo"));
    EXPECT_EQ(text("lblMemberName"), "Bob");
    click("lblGuildPromote");
    EXPECT_TRUE(server_.expectMessage("promoteguild", {"1", "1"}));
    server_.send("3f", {"1", "1", "", "0"});
    server_.send("3f", {"2", "2", "Bob", "2.5"});
    EXPECT_TRUE(pumpUntil([&] { return text("lblGuildCommander#1") == "Bob"; }));
    EXPECT_TRUE(visible("frmMemberInfo"));
    EXPECT_EQ(text("lblMemberName"), "Bob");

    // An invitation by Enter; the announced message of the day reaches the chat.
    click("lblMain#0");
    EXPECT_EQ(command("settext txtNewPlayer Ann"), "typed");
    EXPECT_EQ(command("key txtNewPlayer Return"), "pressed");
    EXPECT_TRUE(server_.expectMessage("inviteplayerguild", {"Ann"}));
    server_.send("1i", {"Meet at the keep"});
    EXPECT_TRUE(pumpUntil([&] { return text("txtGuildMOTD") == "Meet at the keep"; }));

    // The bank in the guild room: a single item is taken at once.
    std::vector<std::string> bank(300, "0");
    bank[3] = "5"; // slot 2: item 5
    bank[4] = "1";
    server_.send("7k", {"1", "North Keep"});
    server_.send("7m", {"1", "2", "2", "40", "2", "100", "3600", "1"});
    server_.send("1f", bank);
    click("lblBank#1");
    ASSERT_TRUE(pumpUntil([&] { return visible("picBank"); }));
    // Slot 2 holds item 5 (no definition sent, so no name); the others nothing.
    EXPECT_TRUE(pumpUntil([&] { return command("lines lstBank").starts_with("lines 1: <n/a>\t2: \t3: <n/a>"); }));
    EXPECT_EQ(command("select lstBank 1"), "selected");
    click("lblBankTake");
    EXPECT_TRUE(server_.expectMessage("guildtakeitem", {"2", "1"}));

    // Capture areas: named and stated before the list opens, then a state while it is open.
    click("lblMain#1");
    click("cmdViewGCAList");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGCAList"); }));
    EXPECT_EQ(text("frmGCAList.lblAreaName"), "North Keep");
    EXPECT_EQ(text("frmGCAList.lblStatus"), "Area In Dispute");
    server_.send("7m", {"1", "1", "0", "0", "1", "100", "5", "0"});
    EXPECT_TRUE(pumpUntil([&] { return text("frmGCAList.lblOwnerName") == "Iron Wolves"; }));
    EXPECT_EQ(text("frmGCAList.lblStatus"), "");

    // Leaving the guild hides the window.
    server_.send("1j");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmGuild"); }));
}

TEST_F(GuildE2ETest, AnotherGuildsShopAndACreationOffer)
{
    sendMap(2);
    ASSERT_TRUE(pumpUntil([&] { return visible("lblGuildShop"); }));
    EXPECT_EQ(text("lblGuildShop"), "RH");
    click("lblGuildShop");
    EXPECT_TRUE(server_.expectMessage("shopguildbuy", {}));
    std::vector<std::string> shop{"Red Hand", "2"};
    for (int k = 1; k <= 20; ++k)
        shop.insert(shop.end(), {"0", "0", "0", "0"});
    server_.send("1s", shop);
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGuildBuy"); }));
    EXPECT_EQ(text("frmGuildBuy.lblGuildShop"), "Red Hand Guild Shop");
    EXPECT_EQ(command("lines frmGuildBuy.lstGuildTrade").substr(0, 14), "lines 1: \t2: \t");
    EXPECT_EQ(command("select frmGuildBuy.lstGuildTrade 1"), "selected");
    click("frmGuildBuy.lblBuy");
    EXPECT_TRUE(server_.expectMessage("guildbuyitem", {"2"}));

    server_.send("1c", {"4711"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmCreateGuild"); }));
    EXPECT_EQ(command("settext frmCreateGuild.txtName Night Owls"), "typed");
    EXPECT_EQ(command("settext frmCreateGuild.txtHyph NO"), "typed");
    click("frmCreateGuild.cmdOk");
    EXPECT_TRUE(server_.expectMessage("createnewguild", {"4711", "Night Owls", "NO"}));
}

} // namespace
} // namespace velmora::test
