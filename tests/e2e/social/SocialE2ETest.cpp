// Trade, shop, bank, party, dice and the item-use dialogs in the real program, as a person and the server would
// work them: a player trade asked for, answered, offered into, readied, talked in and walked away from; the item
// bank opened from its tile, its grids and amounts, refused while trading, closed by a step; a shop with its rows,
// repairs and a rebuild while open; the party panel with Kick; dice prompts answered and ended; a naming kit and a
// class item used from the inventory. Two client processes, each with many checks.
#include "client/render/GameArt.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/e2e/ItemCache.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QElapsedTimer>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class SocialE2ETest : public ::testing::Test {
protected:
    enum Item { Gold = 1, Potion, Sword, Helmet, NamingKit, ClassScroll, Crown = 8 };
    // Inventory: 900 gold, 50 potions, a whole sword, a helmet at 3 of 20, the naming kit and the class scroll.
    enum Slot { GoldSlot = 1, PotionSlot, SwordSlot, HelmetSlot, KitSlot, ScrollSlot };

    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        writeItemCache({
            {Gold, "Gold", 1, 12, 0},
            {Potion, "Red Potion", 2, 5, 30},
            {Sword, "Sword", 3, 1, 50, 1, 12},
            {Helmet, "Helmet", 4, 3, 20},
            {NamingKit, "Naming Kit", 5, 27, 0},
            {ClassScroll, "Class Scroll", 6, 34, 0},
            {Crown, "Crown", 8, 4, 0},
        });
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_, {"Mira", true}), "");
        entered_.start();
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, Right));
        server_.send("g", playerData(2, "Orin", kMap, 8, 6, Down));
        // Three classes, Mira of class 1 at level 10.
        std::vector<std::string> classes{"2"};
        for (const char* name : {"Warrior", "Mage", "Rogue"})
            classes.insert(classes.end(), {name, "10", "10", "10", "1", "1", "1", "1", "0"});
        server_.send("5", classes);
        server_.send("d", {"5", "5", "5", "5", "1", "10", "0", "100", "0"});
        MapFixture map = fixtureMap();
        map.number = kMap;
        map.tile(5, 6).type = 24; // the bank, right of Mira
        ASSERT_TRUE(sendUnknownMap(server_, map));
        ASSERT_TRUE(pumpUntil([&] { return command("own") == "own 7 4 6 3 0 0"; })) << command("own");
        sendInventory();
        drain();
    }

    void sendInventory()
    {
        std::vector<std::string> fields;
        auto slot = [&](int item, int value, int dur) {
            fields.insert(fields.end(), {std::to_string(item), std::to_string(value), std::to_string(dur), "0", ""});
        };
        slot(Gold, 900, 0);
        slot(Potion, 50, 0);
        slot(Sword, 1, 50);
        slot(Helmet, 1, 3);
        slot(NamingKit, 1, 0);
        slot(ClassScroll, 1, 0);
        for (int s = 7; s <= 100; ++s)
            slot(0, 0, 0);
        server_.send("7", fields);
    }

    // Mira back on (4, 6) facing `dir`, as the server places her.
    void place(int dir)
    {
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, dir));
        server_.send("m", {"4", "6"});
        ASSERT_TRUE(pumpUntil([&] { return command("own") == "own 7 4 6 " + std::to_string(dir) + " 0 0"; }))
            << command("own");
        drain();
    }
    // Returns once the client has handled what the server sent before: a chat line sent after it has arrived.
    void handled(const std::string& marker)
    {
        server_.send("v", {marker, "15", "7"});
        ASSERT_TRUE(pumpUntil([&] { return lastChatLine().ends_with(marker); })) << lastChatLine();
    }
    // Whatever the client sent so far (a step, a turn) is read and set aside.
    void drain()
    {
        while (server_.nextMessage(150)) {
        }
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    void later(const std::string& line) { EXPECT_EQ(command("later " + line), "later") << line; }
    void setText(const std::string& box, const std::string& text)
    {
        EXPECT_EQ(command("settext " + box + " " + text), "typed") << box;
    }
    void select(const std::string& list, int line)
    {
        EXPECT_EQ(command("select " + list + " " + std::to_string(line)), "selected") << list;
    }
    void mouse(const std::string& control, const std::string& action, int x, int y)
    {
        EXPECT_EQ(command("mouse " + control + " " + action + " 1 0 " + std::to_string(x) + " " + std::to_string(y)),
                  "mouse")
            << control;
    }
    void key(const std::string& action, const std::string& name, int mask = 0)
    {
        EXPECT_EQ(command("gamekey " + action + " " + name + " " + std::to_string(mask)), "key") << name;
    }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    void answerBox(const std::string& boxText, const std::string& reply)
    {
        ASSERT_TRUE(client_.waitForBox(boxText)) << boxText;
        EXPECT_EQ(command("answer " + reply), "answered");
    }
    // The chat line typed on the play field and sent with Enter, past the chat line's half-second lock.
    void say(const std::string& line)
    {
        EXPECT_EQ(command("type frmMainVelmora.picScreen " + line), "typed");
        pumpUntil([] { return false; }, 550);
        EXPECT_EQ(command("key frmMainVelmora.picScreen Return"), "pressed");
    }
    QStringList chatLines()
    {
        const std::string answer = command("lines frmMainVelmora.txtChat#7");
        return QString::fromStdString(answer.size() >= 6 ? answer.substr(6) : answer).split(QLatin1Char('\t'));
    }
    std::string lastChatLine() { return chatLines().last().toStdString(); }
    QImage grab(const std::string& control)
    {
        const std::string file = (folder_.path() / "grab.png").string();
        EXPECT_EQ(command("grab " + control + " " + file), "grabbed") << control;
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }
    static QImage storePicture(const char* name)
    {
        const auto picture = LoadStorePicture(name);
        // Through ARGB32, which gives surface pixels (top byte 0) the opaque top byte a grab has.
        return picture ? picture->image().convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32)
                       : QImage();
    }
    // The centre of grid cell `slot` (1..) of a grid `columns` cells wide.
    static std::pair<int, int> cell(int slot, int columns)
    {
        return {(slot - 1) % columns * 32 + 16, (slot - 1) / columns * 32 + 16};
    }
    // Waits until `ms` have passed since entering, so the item-use wait the log-in started is over.
    void waitSinceEntry(int ms)
    {
        pumpUntil([&] { return entered_.elapsed() > ms; }, ms + 1000);
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
    QElapsedTimer entered_;
};

TEST_F(SocialE2ETest, TradeThenTheBankFromItsTile)
{
    // The request, "/yes", and the window.
    server_.send("1y", {"2"});
    EXPECT_TRUE(pumpUntil([&] {
        return lastChatLine().ends_with("Orin has requested to trade with you, type /yes to accept or /no to decline.");
    })) << lastChatLine();
    say("/yes");
    EXPECT_TRUE(server_.expectMessage("traderesponse", {"1"}));
    server_.send("2a", {"2"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmPlayerTrade"); }));
    EXPECT_EQ(command("line frmPlayerTrade.lstInv 2"), "line 2: Red Potion (50)");

    // 80 of 50 potions: 50 sent and shown; "abc" refused; the sword right after goes with amount 0.
    select("frmPlayerTrade.lstInv", PotionSlot);
    setText("frmPlayerTrade.txtValue", "80");
    click("frmPlayerTrade.cmdTrade");
    EXPECT_TRUE(server_.expectMessage("tradeoffer", {"2", "50"}));
    EXPECT_EQ(text("frmPlayerTrade.txtValue"), "50");
    setText("frmPlayerTrade.txtValue", "abc");
    later("click frmPlayerTrade.cmdTrade");
    answerBox("Invalid value!", "Ok");
    EXPECT_TRUE(server_.expectNothing(200));
    select("frmPlayerTrade.lstInv", SwordSlot);
    click("frmPlayerTrade.cmdTrade");
    EXPECT_TRUE(server_.expectMessage("tradeoffer", {"3", "0"}));

    // Both offers as the server confirms them; ready twice; the partner's ready mark and words.
    server_.send("2c", {"0", "2", "50", "0", ""});
    server_.send("2c", {"2", "2", "3", "1", "40", "Edge"});
    EXPECT_TRUE(pumpUntil([&] { return text("frmPlayerTrade.lblRemItemName") == "Edge (Sword)"; }))
        << text("frmPlayerTrade.lblRemItemName");
    EXPECT_EQ(text("frmPlayerTrade.lblRemItemDur"), "dur 40/50");
    EXPECT_EQ(text("frmPlayerTrade.lblLocItemName"), "Red Potion");
    EXPECT_EQ(text("frmPlayerTrade.lblLocItemValue"), "50");
    click("frmPlayerTrade.picLocReady");
    EXPECT_TRUE(server_.expectMessage("tradeready", {"1"}));
    click("frmPlayerTrade.picLocReady");
    EXPECT_TRUE(server_.expectMessage("tradeready", {"0"}));
    server_.send("2d", {"2", "1"});
    server_.send("2e", {"Orin: deal?", "11"});
    EXPECT_TRUE(pumpUntil([&] {
        const std::string lines = command("lines frmPlayerTrade.rtbTradeChat");
        return lines.find("Orin is ready to trade.") != std::string::npos &&
               lines.find("Orin: deal?") != std::string::npos;
    })) << command("lines frmPlayerTrade.rtbTradeChat");
    setText("frmPlayerTrade.txtTradeMsg", "fair enough");
    EXPECT_EQ(command("key frmPlayerTrade.txtTradeMsg Return"), "pressed");
    EXPECT_TRUE(server_.expectMessage("trademsg", {"fair enough"}));

    // Walking away cancels; the server's "2b" ends the trade.
    key("press", "Left");
    EXPECT_TRUE(server_.waitForMessage("canceltrade").has_value());
    key("release", "Left");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmPlayerTrade"); }));
    server_.send("2b");
    place(Right);

    // The bank tile in front: "openbank"; the server's bank of 40 slots, cells from 41 locked.
    key("press", "Alt", 4);
    EXPECT_TRUE(server_.waitForMessage("openbank").has_value());
    key("release", "Alt", 4);
    std::vector<std::string> bank{"40", "1", "7", "0", "", "3", "1", "35", "Edge"};
    for (int s = 3; s <= 40; ++s)
        bank.push_back("0");
    server_.send("8a", bank);
    ASSERT_TRUE(pumpUntil([&] { return visible("frmItemBank"); }));
    const QImage locked = storePicture("picContainerSlotLocked");
    ASSERT_FALSE(locked.isNull());
    QImage grid;
    EXPECT_TRUE(pumpUntil([&] {
        grid = grab("frmItemBank.picBankShow"); // drawn at the grids' next tick
        return grid.pixel(32 * 4 + 16, 32 * 3 + 13) == locked.pixel(16, 13);
    })) << "slot 41 locked";
    EXPECT_NE(grid.pixel(32 * 3 + 16, 32 * 3 + 13), locked.pixel(16, 13)) << "slot 40 open";

    // One grid selected at a time.
    const auto [gx, gy] = cell(GoldSlot, 6);
    mouse("frmItemBank.picInvShow", "up", gx, gy);
    EXPECT_EQ(text("frmItemBank.lblItemName_Inv"), "900 Gold");
    mouse("frmItemBank.picBankShow", "up", 48, 16);
    EXPECT_FALSE(visible("frmItemBank.lblItemName_Inv"));
    EXPECT_EQ(text("frmItemBank.lblItemName_Bank"), "Edge (Sword)");

    // Deposits: 0 and 2147366919 refused, 2147366918 sent; the sword with amount 0.
    const auto [px, py] = cell(PotionSlot, 6);
    mouse("frmItemBank.picInvShow", "up", px, py);
    for (const char* refused : {"0", "2147366919"}) {
        setText("frmItemBank.txtInvVal", refused);
        later("click frmItemBank.lblDeposit");
        answerBox("Invalid value!", "Ok");
    }
    EXPECT_TRUE(server_.expectNothing(100));
    setText("frmItemBank.txtInvVal", "2147366918");
    click("frmItemBank.lblDeposit");
    EXPECT_TRUE(server_.expectMessage("bankdep", {"2", "2147366918"}));
    const auto [sx, sy] = cell(SwordSlot, 6);
    mouse("frmItemBank.picInvShow", "up", sx, sy);
    click("frmItemBank.lblDeposit");
    EXPECT_TRUE(server_.expectMessage("bankdep", {"3", "0"}));
    // A double click moves the whole stack.
    mouse("frmItemBank.picBankShow", "dblclick", 16, 16);
    EXPECT_TRUE(server_.expectMessage("bankwdrl", {"1", "7"}));
    // One slot changed by the server.
    server_.send("8b", {"5", "2", "9", "0", ""});
    handled("slot 5 filled");
    mouse("frmItemBank.picBankShow", "up", 32 * 4 + 16, 16);
    EXPECT_EQ(text("frmItemBank.lblItemName_Bank"), "9 Red Potion");

    // Nothing moves while a player trade is open; "2b" closes that window.
    server_.send("2a", {"2"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmPlayerTrade"); }));
    mouse("frmItemBank.picInvShow", "up", px, py);
    setText("frmItemBank.txtInvVal", "5");
    later("click frmItemBank.lblDeposit");
    answerBox("You can't do that while trading with another player!\\nClose the trade and try again...", "Ok");
    EXPECT_TRUE(server_.expectNothing(200));
    server_.send("2b");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmPlayerTrade"); }));

    // "/trade" is refused while the bank is open; a step closes it.
    say("/trade Orin");
    EXPECT_TRUE(pumpUntil([&] { return lastChatLine().ends_with("You must close the bank first!"); }))
        << lastChatLine();
    EXPECT_TRUE(server_.expectNothing(200));
    key("press", "Left");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmItemBank"); }));
    key("release", "Left");
}

TEST_F(SocialE2ETest, ShopPartyDiceAndItemUse)
{
    // The shop button, then a shop the keeper opens: of three offers, a level-10 player sees the first (gives
    // only) and the third (gets only).
    server_.send("3n", {"4", "0"});
    click("picTrade");
    EXPECT_TRUE(server_.expectMessage("trade", {}));
    server_.send("0u", {"12", "1", "3",                 //
                        "1", "0", "1", "100", "-1",     // gives 100 gold, any level
                        "0", "1", "2", "5", "20", "30", // gets 5 potions at levels 20..30
                        "0", "1", "3", "1", "0"});      // gets a sword at levels 1 and up
    ASSERT_TRUE(pumpUntil([&] { return visible("frmTrade2"); }));
    EXPECT_EQ(command("modal"), "modal frmTrade2");
    EXPECT_TRUE(visible("frmTrade2.ctrlShopTrade#1"));
    EXPECT_EQ(command("visible frmTrade2.ctrlShopTrade#2"), "missing");
    {
        // The row that only gives shows the background without the get half (selected), the row that only
        // gets the one without the give half.
        const QImage giveOnly = grab("frmTrade2.ctrlShopTrade#0");
        const QImage getOnly = grab("frmTrade2.ctrlShopTrade#1");
        const QImage noRight = storePicture("picShopTradeSel_NR");
        const QImage noLeft = storePicture("picShopTrade_NL");
        ASSERT_FALSE(noRight.isNull());
        ASSERT_FALSE(noLeft.isNull());
        const int half = giveOnly.width() / 2;
        EXPECT_EQ(giveOnly.copy(half, 0, half, giveOnly.height()), noRight.copy(half, 0, half, giveOnly.height()));
        EXPECT_EQ(getOnly.copy(0, 0, half, getOnly.height()), noLeft.copy(0, 0, half, getOnly.height()));
    }
    // Trade on the second row asks for offer 3.
    mouse("frmTrade2.ctrlShopTrade#1", "click", 10, 10);
    click("frmTrade2.picTrade");
    EXPECT_TRUE(server_.expectMessage("traderequest", {"3"}));

    // Repair: the dialog lists the worn helmet; Fix twice sends two requests, each with its own token.
    later("click frmTrade2.picRepair");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmFixItem"); }));
    EXPECT_EQ(command("line frmFixItem.cmbItem 0"), "line Helmet: 4");
    click("frmFixItem.chkFix");
    click("frmFixItem.chkFix");
    std::vector<std::string> tokens;
    for (int n = 0; n < 2; ++n) {
        const auto fix = server_.nextMessage();
        ASSERT_TRUE(fix && fix->id == "fixitem") << (fix ? fix->body : "nothing");
        ASSERT_EQ(fix->fields.size(), 2u);
        EXPECT_EQ(fix->fields[1], "4");
        EXPECT_TRUE(FakeServer::actionToken(fix->fields[0]).has_value()) << fix->fields[0];
        tokens.push_back(fix->fields[0]);
    }
    EXPECT_NE(tokens[0], tokens[1]);
    click("frmFixItem.picCancel");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmFixItem"); }));
    // Mended: nothing left to repair.
    server_.send("8", {"4", "4", "1", "20", "0", ""});
    handled("helmet mended");
    later("click frmTrade2.picRepair");
    answerBox("Nothing to repair!", "Ok");
    click("frmTrade2.picRepairAll");
    EXPECT_TRUE(server_.expectMessage("fixall", {}));

    // A second shop while the window is open rebuilds it: three rows, no repairs.
    server_.send("0u", {"13", "0", "3",                     //
                        "0",  "1", "3", "1", "0",           //
                        "1",  "1", "1", "5", "4", "1", "0", //
                        "1",  "0", "2", "3", "-1"});
    EXPECT_TRUE(pumpUntil([&] { return visible("frmTrade2.ctrlShopTrade#2"); }));
    EXPECT_FALSE(visible("frmTrade2.picRepair"));
    EXPECT_EQ(command("modal"), "modal frmTrade2");
    // Close after a conversation tells the keeper once.
    click("frmTrade2.picClose");
    EXPECT_TRUE(server_.expectMessage("closeshop", {}));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmTrade2"); }));
    EXPECT_TRUE(server_.expectNothing(200));

    // The party: rows from "8i", a row clicked, Kick; a new location; leaving.
    server_.send("8i", {"2", "1", "300", "Orin", "Harbour", "1", "17", "Sela", "Woods", "1"});
    handled("in a party");
    click("cmdParty");
    ASSERT_TRUE(pumpUntil([&] { return visible("picParty"); }));
    EXPECT_EQ(text("lblPlayerName#0"), "Orin");
    EXPECT_EQ(text("lblPlayerName#1"), "Sela");
    EXPECT_EQ(text("lblLocation#1"), "Woods");
    click("lblPlayerName#0");
    click("lblPartyKick");
    EXPECT_TRUE(server_.expectMessage("partykick", {"300"}));
    server_.send("8j", {"1", "Caves"});
    EXPECT_TRUE(pumpUntil([&] { return text("lblLocation#0") == "Caves"; })) << text("lblLocation#0");
    server_.send("8k");
    EXPECT_TRUE(pumpUntil([&] { return !visible("picParty"); }));

    // Two rolls: two prompts and two lines; Roll and Pass answer them; "8o" ends a third.
    server_.send("8n", {"12", std::to_string(Crown), "0"});
    server_.send("8n", {"13", std::to_string(Crown), "0"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmMainVelmora.DiceRolls#1"); }));
    EXPECT_TRUE(visible("frmMainVelmora.DiceRolls#0"));
    EXPECT_EQ(text("frmMainVelmora.lblName#1"), "Crown");
    const QStringList lines = chatLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(QStringLiteral("30 seconds to roll for Crown...")));
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("30 seconds to roll for Crown...")));
    click("frmMainVelmora.cmdRoll#0");
    EXPECT_TRUE(server_.expectMessage("itemdiceroll", {"12", "1"}));
    click("frmMainVelmora.cmdNoRoll#1");
    EXPECT_TRUE(server_.expectMessage("itemdiceroll", {"13", "0"}));
    EXPECT_FALSE(visible("frmMainVelmora.DiceRolls#0"));
    EXPECT_FALSE(visible("frmMainVelmora.DiceRolls#1"));
    server_.send("8n", {"14", std::to_string(Crown), "0"});
    EXPECT_TRUE(pumpUntil([&] { return visible("frmMainVelmora.DiceRolls#0"); }));
    server_.send("8o", {"14"});
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmMainVelmora.DiceRolls#0"); }));

    // The naming kit: its dialog refuses a character outside plain text and a bad word, then sends.
    click("picInventory");
    waitSinceEntry(900);
    const auto [kx, ky] = cell(KitSlot, 6);
    later("mouse picInvShow dblclick 1 0 " + std::to_string(kx) + " " + std::to_string(ky));
    ASSERT_TRUE(pumpUntil([&] { return command("modal") == "modal frmRenameEquip"; })) << command("modal");
    select("frmRenameEquip.cmbInv", SwordSlot - 1);
    for (const auto& [name, refusal] : {std::pair{"Ed\xC3\xA9", "Please only use letters and numbers!"},
                                        std::pair{"shit blade", "That name contains inappropriate language!"}}) {
        setText("frmRenameEquip.txtItemName", name);
        later("click frmRenameEquip.cmdSave");
        answerBox(refusal, "Ok");
    }
    EXPECT_TRUE(server_.expectNothing(100));
    setText("frmRenameEquip.txtItemName", "Old Edge");
    click("frmRenameEquip.cmdSave");
    EXPECT_TRUE(server_.expectMessage("nameequip", {"5", "3", "Old Edge"}));
    EXPECT_TRUE(pumpUntil([&] { return command("modal") == "modal none"; }));

    // The class item: the own class refused, another one sent.
    QElapsedTimer used;
    used.start();
    pumpUntil([&] { return used.elapsed() > 900; }, 2000);
    const auto [cx, cy] = cell(ScrollSlot, 6);
    later("mouse picInvShow dblclick 1 0 " + std::to_string(cx) + " " + std::to_string(cy));
    ASSERT_TRUE(pumpUntil([&] { return command("modal") == "modal frmChangeClass"; })) << command("modal");
    later("click frmChangeClass.cmdOk");
    answerBox("That is already your class!", "Ok");
    EXPECT_TRUE(server_.expectNothing(100));
    select("frmChangeClass.cmbClass", 2);
    click("frmChangeClass.cmdOk");
    EXPECT_TRUE(server_.expectMessage("changeclass", {"2", "6"}));
}

} // namespace
} // namespace velmora::test
