// The guild windows in the real program. Mira enters with her item definitions cached, her inventory (gold and a
// sword) and the guild's records as the server sends them after entering ("3h", "1d", "1e", "3e", "1p", "1f",
// "1g", "1h").
//   - As founder of Iron Wolves [IW] in the guild's room she runs the guild from its window: members, the tax,
//     a member's right, promotion and removal, an invitation, the bank, the shop, the capture areas, the typed
//     guild commands, the hand-over and the deletion of the guild; leaving it shows the window without a guild.
//   - As a member and then a commander on Red Hand's tagged map she sees the narrower views, the dialog of the
//     message of the day, the refused bank, Red Hand's shop, an arrow key closing windows, and a creation offer.
#include "client/records/ContentRecords.h"
#include "client/records/RecordCaches.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/e2e/ItemCache.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

enum class Seat { Founder, Member, Commander };

class GuildE2ETest : public ::testing::Test {
protected:
    enum Item { Gold = 1, Sword = 3 };

    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        writeItemCache();
    }

    // Gold counts by amount (currency); the sword goes one at a time.
    static void writeItemCache()
    {
        test::writeItemCache({{Gold, "Gold", 1, 12, 0}, {Sword, "Long Sword", 1, 1, 60}});
    }

    // Into the game on a map of `mapGuild` with Mira in the seat given, Bob online.
    void enter(Seat seat, std::uint8_t mapGuild)
    {
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_, {"Mira", true}), "");
        std::vector<std::string> mira = playerData(1, "Mira", kMap, 4, 6, 0);
        mira[11] = "1";  // guild number
        mira[12] = "IW"; // guild tag
        server_.send("g", mira);
        server_.send("g", playerData(2, "Bob", kMap, 6, 6, 0));
        std::vector<std::string> inventory{std::to_string(Gold), "120", "0", "0", "", std::to_string(Sword), "1", "40", "0", ""};
        for (int s = 3; s <= 100; ++s)
            inventory.insert(inventory.end(), {"0", "0", "0", "0", ""});
        server_.send("7", inventory);

        server_.send("3h", {"10", "250", "1000"});
        server_.send("1d", {"Iron Wolves", "IW"});
        sendRoster(seat);
        server_.send("3e", {seat == Seat::Founder ? "Mira" : "Gus", "0"});
        std::vector<std::string> guilds;
        for (int k = 1; k <= 60; ++k) {
            guilds.push_back(k == 1 ? "Iron Wolves" : k == 2 ? "Red Hand" : "");
            guilds.push_back(k == 1 ? "IW" : k == 2 ? "RH" : "");
        }
        server_.send("1p", guilds);
        std::vector<std::string> bank(300, "0");
        bank[3] = std::to_string(Sword); // slot 2: the sword
        bank[4] = "1";
        bank[5] = "55";
        server_.send("1f", bank);
        std::vector<std::string> offers{std::to_string(Gold), "40", "0", "90"}; // slot 1: 40 gold for 90
        for (int k = 2; k <= 20; ++k)
            offers.insert(offers.end(), {"0", "0", "0", "0"});
        server_.send("1g", offers);
        server_.send("1h", {"Raid at nine"});
        sendMap(mapGuild);
    }

    // Level 10: founder, general, 2 commanders, 10 members (name, right, tax), 5 trainees. Mira sits where asked
    // (a member with the right to change the message of the day), Bob is member 1 and Tess trainee 1.
    void sendRoster(Seat mira)
    {
        const std::string founder = mira == Seat::Founder ? "Mira" : "Gus";
        std::vector<std::string> roster{founder, "0", "Vera", "0", "Cora", "1", mira == Seat::Commander ? "Mira" : "", "0"};
        for (int k = 1; k <= 10; ++k) {
            const bool miraHere = mira == Seat::Member && k == 2;
            roster.insert(roster.end(), {k == 1 ? "Bob" : miraHere ? "Mira" : "", miraHere ? "1" : "0", k == 1 ? "2.5" : "0"});
        }
        for (int k = 1; k <= 5; ++k)
            roster.insert(roster.end(), {k == 1 ? "Tess" : "", "0"});
        server_.send("1e", roster);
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
    // A click whose handler opens a modal window or a message box.
    void clickLater(const std::string& control) { EXPECT_EQ(command("later click " + control), "later") << control; }
    void answerBox(const std::string& text, const std::string& answer)
    {
        EXPECT_TRUE(client_.waitForBox(text)) << text;
        EXPECT_EQ(command("answer " + answer), "answered") << text;
    }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    bool enabled(const std::string& control) { return command("enabled " + control) == "enabled 1"; }
    bool shows(const std::string& window) { return command("waitwindow " + window) == "window shown"; }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    QStringList lines(const std::string& list)
    {
        const std::string answer = command("lines " + list);
        return QString::fromStdString(answer.size() >= 6 ? answer.substr(6) : answer).split(QLatin1Char('\t'));
    }
    int width(const std::string& control)
    {
        const QStringList g = QString::fromStdString(command("geometry " + control)).split(QLatin1Char(' '));
        return g.size() > 3 ? g[3].toInt() : -1;
    }
    // The colour in the middle of a control as it is drawn.
    QColor middleColour(const std::string& control)
    {
        const std::string file = (folder_.path() / "grab.png").string();
        EXPECT_EQ(command("grab " + control + " " + file), "grabbed") << control;
        const QImage image(QString::fromStdString(file));
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }
    // The last line of the chat tab of a channel (5 guild, 7 action), without its colour runs.
    std::string lastChatLine(int tab)
    {
        QString last = lines("frmMainVelmora.txtChat#" + std::to_string(tab)).last();
        last.remove(QRegularExpression(QStringLiteral("\\{#[0-9a-f]{6}\\}")));
        return last.toStdString();
    }
    // A typed chat line, sent with Enter after the chat line's half-second lock.
    void typeLine(const std::string& line, bool opensWindow = false)
    {
        EXPECT_EQ(command("type frmMainVelmora.picScreen " + line), "typed") << line;
        pumpUntil([] { return false; }, 550);
        EXPECT_EQ(command(std::string(opensWindow ? "later " : "") + "key frmMainVelmora.picScreen Return"),
                  opensWindow ? "later" : "pressed")
            << line;
    }
    void gameKey(const std::string& action, const std::string& key)
    {
        EXPECT_EQ(command("gamekey " + action + " " + key + " 0"), "key") << key;
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
    int revision_ = 1;
};

TEST_F(GuildE2ETest, TheFounderRunsTheGuildFromItsWindow)
{
    ASSERT_NO_FATAL_FAILURE(enter(Seat::Founder, 1)); // in the own guild's room
    click("cmdGuild");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGuild"); }));
    EXPECT_EQ(text("lblGuildName"), "Iron Wolves");
    EXPECT_EQ(text("lblGuildHyph"), "IW");
    EXPECT_EQ(text("lblGuildLevel"), "10");
    EXPECT_EQ(text("lblGuildExp"), "250 / 1000");
    EXPECT_NEAR(width("picExpIn"), width("picExpOut") / 4.0, 1.0);
    EXPECT_EQ(text("txtGuildMOTD"), "Raid at nine");
    EXPECT_TRUE(visible("txtNewPlayer")) << "the founder invites";
    EXPECT_TRUE(enabled("lblBank#1"));

    // Members: Bob online, Tess offline; the founder selects Bob and sees every request.
    click("lblMembers#0");
    ASSERT_TRUE(visible("picMembers"));
    EXPECT_EQ(text("lblGuildMember#0"), "Bob");
    EXPECT_EQ(text("lblGuildMemberTax#0"), "2.5%");
    EXPECT_EQ(text("lblGuildTrainee#0"), "Tess");
    const QColor bobMark = middleColour("imgMemberOnline#0");
    const QColor tessMark = middleColour("imgTraineeOnline#0");
    EXPECT_GT(bobMark.green(), bobMark.red()) << "online: green";
    EXPECT_GT(tessMark.red(), tessMark.green()) << "offline: red";
    click("lblGuildMember#0");
    ASSERT_TRUE(visible("frmMemberInfo"));
    EXPECT_EQ(text("lblMemberName"), "Bob");
    for (const char* shown : {"chkMemberMOTD", "lblGuildPromote", "lblGuildRemove", "lblGuildDemote", "picSetExp"})
        EXPECT_TRUE(visible(shown)) << shown;

    // The tax at 2.5 %, and Bob's right with its two-tick lock.
    EXPECT_EQ(command("value scrlTax"), "value 25");
    EXPECT_EQ(text("lblTax"), "2.5%");
    click("cmdUpdateMember");
    EXPECT_TRUE(server_.expectMessage("guildmembertax", {"Bob", "2.5"}));
    click("chkMemberMOTD");
    EXPECT_TRUE(server_.expectMessage("memberchangemotd", {"1", "1"}));
    EXPECT_FALSE(enabled("chkMemberMOTD")) << "locked at once";
    EXPECT_TRUE(pumpUntil([&] { return enabled("chkMemberMOTD"); }, 3000)) << "unlocked after two ticks";
    server_.send("1r", {"1", "1"});
    EXPECT_TRUE(pumpUntil([&] { return text("lblGuildMemberMOTD#0") == "\u00fe"; })) << "a ticked box";

    // Promote: the server's seats reselect Bob as a commander. Remove after its question.
    click("lblGuildPromote");
    EXPECT_TRUE(server_.expectMessage("promoteguild", {"1", "1"}));
    server_.send("3f", {"1", "1", "", "0"});
    server_.send("3f", {"2", "2", "Bob", "2.5"});
    EXPECT_TRUE(pumpUntil([&] { return text("lblGuildCommander#1") == "Bob"; }));
    EXPECT_TRUE(visible("frmMemberInfo"));
    EXPECT_EQ(text("lblMemberName"), "Bob");
    clickLater("lblGuildRemove");
    answerBox("Are you sure you wish to remove Bob from the guild?", "Yes");
    EXPECT_TRUE(server_.expectMessage("removeguildmember", {"2", "2"}));
    server_.send("3f", {"2", "2", "", "0"});
    EXPECT_TRUE(pumpUntil([&] { return text("lblGuildCommander#1").empty(); }));
    EXPECT_FALSE(visible("frmMemberInfo")) << "nobody selected after the removal";

    // An invitation by Enter; the announced message of the day reaches the window and the guild chat.
    click("lblMain#0");
    EXPECT_EQ(command("settext txtNewPlayer Ann"), "typed");
    EXPECT_EQ(command("key txtNewPlayer Return"), "pressed");
    EXPECT_TRUE(server_.expectMessage("inviteplayerguild", {"Ann"}));
    EXPECT_EQ(text("txtNewPlayer"), "Ann") << "the box keeps its text";
    server_.send("1i", {"Meet at the keep"});
    EXPECT_TRUE(pumpUntil([&] { return text("txtGuildMOTD") == "Meet at the keep"; }));
    EXPECT_EQ(lastChatLine(5), "Guild MOTD changed to: Meet at the keep");

    // The bank in the guild room: 11 gold deposited through the amount dialog, the sword taken at once.
    click("lblBank#1");
    ASSERT_TRUE(pumpUntil([&] { return visible("picBank"); }));
    EXPECT_TRUE(lines("lstBank").mid(0, 3) == QStringList({"1: <n/a>", "2: Long Sword", "3: <n/a>"}))
        << lines("lstBank").mid(0, 3).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines("lstInv").mid(0, 2) == QStringList({"1: Gold (120)", "2: Long Sword"}))
        << lines("lstInv").mid(0, 2).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(command("select lstInv 0"), "selected");
    clickLater("lblBankStore");
    ASSERT_TRUE(shows("frmGuildDeposit"));
    EXPECT_EQ(text("frmGuildDeposit.lblName"), "Gold");
    click("frmGuildDeposit.cmdPlus10");
    EXPECT_EQ(text("frmGuildDeposit.lblAmmount"), "11/120");
    click("frmGuildDeposit.cmdOk");
    EXPECT_TRUE(server_.expectMessage("guildstoreitem", {"1", "11"}));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmGuildDeposit"); }));
    EXPECT_EQ(command("select lstBank 1"), "selected");
    click("lblBankTake");
    EXPECT_TRUE(server_.expectMessage("guildtakeitem", {"2", "1"}));

    // The shop: 30 gold put on sale for 500, then the first offer removed.
    click("lblShop#2");
    ASSERT_TRUE(pumpUntil([&] { return visible("picShop"); }));
    EXPECT_TRUE(lines("lstGuildTrade").mid(0, 2) == QStringList({"1: 40 Gold for 90 Gold", "Empty Slot"}))
        << lines("lstGuildTrade").mid(0, 2).join(QLatin1Char('|')).toStdString();
    clickLater("lblShopSell");
    ASSERT_TRUE(shows("frmGuildSellItem"));
    EXPECT_EQ(text("frmGuildSellItem.lblOutOf"), "/120");
    EXPECT_EQ(command("settext frmGuildSellItem.txtItemGiveValue 30"), "typed");
    EXPECT_EQ(command("settext frmGuildSellItem.txtItemGetValue 500"), "typed");
    click("frmGuildSellItem.cmdOk");
    EXPECT_TRUE(server_.expectMessage("guildsellitem", {"1", "30", "500"}));
    EXPECT_EQ(command("select lstGuildTrade 0"), "selected");
    click("lblShopRemove");
    EXPECT_TRUE(server_.expectMessage("guildshopremoveitem", {"1"}));

    // Capture areas: named and stated before the list opens, then a state while it is open.
    click("lblMain#2");
    server_.send("7k", {"1", "North Keep"});
    server_.send("7m", {"1", "2", "2", "40", "2", "100", "3600", "1"});
    server_.send("3h", {"10", "300", "1000"}); // handled after the two before it: the moment they are stored
    ASSERT_TRUE(pumpUntil([&] { return text("lblGuildExp") == "300 / 1000"; }));
    click("cmdViewGCAList");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGCAList"); }));
    EXPECT_EQ(text("frmGCAList.lblAreaName"), "North Keep");
    EXPECT_EQ(text("frmGCAList.lblOwnerName"), "Red Hand");
    EXPECT_EQ(text("frmGCAList.lblStatus"), "Area In Dispute");
    EXPECT_EQ(text("frmGCAList.lblTakenPercent"), "40%");
    server_.send("7m", {"1", "1", "0", "0", "1", "100", "5", "0"});
    EXPECT_TRUE(pumpUntil([&] { return text("frmGCAList.lblOwnerName") == "Iron Wolves"; }));
    EXPECT_EQ(text("frmGCAList.lblStatus"), "");
    click("frmGCAList.cmdClose");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmGCAList"); }));

    // The typed commands act on seats by name: a kick, a promotion by a prefix of one seat, a demotion in
    // another letter case.
    typeLine("/guildkick Tess");
    EXPECT_TRUE(server_.expectMessage("removeguildmember", {"0", "1"}));
    typeLine("/promote Tes");
    EXPECT_TRUE(server_.expectMessage("promoteguild", {"0", "1"}));
    typeLine("/demote cora");
    EXPECT_TRUE(server_.expectMessage("demoteguild", {"2", "1"}));

    // The founder quits by handing the guild to Cora...
    typeLine("/quitguild", true);
    ASSERT_TRUE(shows("frmGuildNewFounder"));
    EXPECT_FALSE(enabled("frmGuildNewFounder.cmdOk"));
    click("frmGuildNewFounder.optNewLeader#1");
    EXPECT_EQ(command("lines frmGuildNewFounder.cmbNewLeader#1"), "lines n/a (delete)\tCora");
    EXPECT_EQ(command("select frmGuildNewFounder.cmbNewLeader#1 1"), "selected");
    EXPECT_TRUE(enabled("frmGuildNewFounder.cmdOk"));
    click("frmGuildNewFounder.cmdOk");
    EXPECT_TRUE(server_.expectMessage("quitguild", {"Cora", "0"}));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmGuildNewFounder") && !visible("frmGuild"); }));

    // ... or deletes it from the window's Quit Guild, after its question.
    click("cmdGuild");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGuild"); }));
    clickLater("lblQuitGuild");
    ASSERT_TRUE(shows("frmGuildNewFounder"));
    clickLater("frmGuildNewFounder.cmdDeleteGuild");
    answerBox("Are you sure you wish to completely delete this guild? This action cannot be undone!", "Ok");
    EXPECT_TRUE(server_.expectMessage("quitguild", {"none", "1"}));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmGuildNewFounder") && !visible("frmGuild"); }));

    // Leaving the guild hides the window; opened again it has no guild to show.
    click("cmdGuild");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGuild"); }));
    server_.send("1j");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmGuild"); }));
    click("cmdGuild");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGuild"); }));
    EXPECT_TRUE(visible("picGuildNone"));
    EXPECT_EQ(text("lblNoGuild"), "You are not in a guild!");
    EXPECT_FALSE(enabled("lblTabNone"));
}

TEST_F(GuildE2ETest, MemberAndCommanderOnAnotherGuildsMap)
{
    ASSERT_NO_FATAL_FAILURE(enter(Seat::Member, 2)); // Red Hand's tagged map
    ASSERT_TRUE(pumpUntil([&] { return visible("lblGuildShop"); }));
    EXPECT_EQ(text("lblGuildShop"), "RH");

    // A member with the right: the Change label, no invitation; only the tax of her own seat.
    click("cmdGuild");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGuild"); }));
    EXPECT_TRUE(visible("lblSetGuildMOTD"));
    EXPECT_FALSE(visible("txtNewPlayer"));
    click("lblMembers#0");
    click("lblGuildMember#1");
    ASSERT_TRUE(visible("frmMemberInfo"));
    EXPECT_EQ(text("lblMemberName"), "Mira");
    EXPECT_TRUE(visible("picSetExp"));
    for (const char* hidden : {"chkMemberMOTD", "lblGuildPromote", "lblGuildRemove", "lblGuildDemote"})
        EXPECT_FALSE(visible(hidden)) << hidden;
    click("lblGuildMember#0");
    EXPECT_EQ(text("lblMemberName"), "Mira") << "a member cannot select another member";

    // The message of the day: sent from its dialog; opened again, the withdrawn right ("1r") closes it.
    click("lblMain#0");
    clickLater("lblSetGuildMOTD");
    ASSERT_TRUE(shows("frmGuildNewMOTD"));
    EXPECT_EQ(text("frmGuildNewMOTD.txtGuildMOTD"), "Raid at nine");
    EXPECT_EQ(command("settext frmGuildNewMOTD.txtGuildMOTD Bring potions"), "typed");
    click("frmGuildNewMOTD.cmdOk");
    EXPECT_TRUE(server_.expectMessage("newguildmotd", {"Bring potions"}));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmGuildNewMOTD"); }));
    clickLater("lblSetGuildMOTD");
    ASSERT_TRUE(shows("frmGuildNewMOTD"));
    server_.send("1r", {"2", "0"});
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmGuildNewMOTD"); }));
    EXPECT_FALSE(visible("lblSetGuildMOTD"));

    // Outside the own guild's room the bank refuses.
    clickLater("lblBank#1");
    answerBox("You must be in a guild room to use that feature!", "Ok");
    EXPECT_TRUE(visible("picMain"));

    // Made a commander: Bank and Shop disabled with the no-drop pointer.
    sendRoster(Seat::Commander);
    click("lblMembers#0");
    ASSERT_TRUE(pumpUntil([&] { return text("lblGuildCommander#1") == "Mira"; }));
    click("cmdGuild");
    EXPECT_FALSE(enabled("lblBank#1"));
    EXPECT_FALSE(enabled("lblShop#1"));
    EXPECT_EQ(command("pointershape lblBank#1"), "pointershape 12");
    EXPECT_TRUE(visible("lblSetGuildMOTD")) << "a commander changes the message of the day";

    // Red Hand's shop from the map's tag; a purchase keeps the window open.
    click("lblGuildShop");
    EXPECT_TRUE(server_.expectMessage("shopguildbuy", {}));
    std::vector<std::string> shop{"Red Hand", "2"};
    shop.insert(shop.end(), {std::to_string(Sword), "1", "40", "300"});
    for (int k = 2; k <= 20; ++k)
        shop.insert(shop.end(), {"0", "0", "0", "0"});
    server_.send("1s", shop);
    ASSERT_TRUE(pumpUntil([&] { return visible("frmGuildBuy"); }));
    EXPECT_EQ(text("frmGuildBuy.lblGuildShop"), "Red Hand Guild Shop");
    EXPECT_TRUE(lines("frmGuildBuy.lstGuildTrade").mid(0, 2) ==
                QStringList({"1: A Long Sword (dur 40/60) for 300 Gold", "2: "}))
        << lines("frmGuildBuy.lstGuildTrade").mid(0, 2).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(command("select frmGuildBuy.lstGuildTrade 0"), "selected");
    click("frmGuildBuy.lblBuy");
    EXPECT_TRUE(server_.expectMessage("guildbuyitem", {"1"}));
    EXPECT_TRUE(visible("frmGuildBuy"));

    // An arrow key closes the guild and the buy window.
    ASSERT_TRUE(visible("frmGuild"));
    gameKey("press", "Up");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmGuild") && !visible("frmGuildBuy"); }));
    EXPECT_TRUE(server_.waitForMessage("pmv").has_value()) << "the step";
    gameKey("release", "Up");
    while (server_.nextMessage(500)) {
        // the rest of the walk
    }

    // A map without a tag forgets the shop: the next tag asks the server again.
    sendMap(0);
    EXPECT_TRUE(pumpUntil([&] { return !visible("lblGuildShop"); }));
    sendMap(2);
    ASSERT_TRUE(pumpUntil([&] { return visible("lblGuildShop"); }));
    click("lblGuildShop");
    EXPECT_TRUE(server_.waitForMessage("shopguildbuy").has_value());

    // A creation offer: the checks refuse in their order, then the request goes out enciphered.
    server_.send("1c", {"4711"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmCreateGuild"); }));
    const struct {
        const char* name;
        const char* acronym;
        const char* refusal;
    } refusals[] = {
        {"Caf\u00e9 Owls", "N\u00e9", "Please only use letters and numbers in your guild name."},
        {"Moby Dick", "N\u00e9", "Please only use letters and numbers in your guild acronym."},
        {"Moby Dick", "$HIT", "That name contains inappropriate language!"},
        {"Night Owls", "$HIT", "That acronym contains inappropriate language!"},
    };
    for (const auto& r : refusals) {
        EXPECT_EQ(command(std::string("settext frmCreateGuild.txtName ") + r.name), "typed");
        EXPECT_EQ(command(std::string("settext frmCreateGuild.txtHyph ") + r.acronym), "typed");
        clickLater("frmCreateGuild.cmdOk");
        answerBox(r.refusal, "Ok");
        EXPECT_TRUE(visible("frmCreateGuild")) << r.refusal;
    }
    EXPECT_EQ(command("settext frmCreateGuild.txtHyph NO"), "typed");
    click("frmCreateGuild.cmdOk");
    ASSERT_TRUE(pumpUntil([&] { return !server_.unconsumed().empty(); }));
    EXPECT_EQ(server_.unconsumed().front(), '*') << "enciphered";
    EXPECT_TRUE(server_.expectMessage("createnewguild", {"4711", "Night Owls", "NO"}));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmCreateGuild"); }));
}

} // namespace
} // namespace velmora::test
