// The market, mail, chat rooms, who-is-online and player information in the real program, each road in one
// session: "/market" and the grid the listings fill, buying, withdrawing and offering; "/mail" on a mailbox map,
// attaching, sending, reading, deleting, replying and the blocked senders' files; "/chat" and the room's commands
// as owner and member; the who-is-online window by access level with its actions; player information windows.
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

#include <QString>
#include <QStringList>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Fixture that runs the real client in a temporary program folder against a fake server. Members
// are built in declaration order: server_ first, so SetUp can write its port into client.ini, and
// folder_ before client_, because client_ is constructed with folder_.path().
class RoomsE2ETest : public ::testing::Test {
protected:
    enum Item { Gold = 1, Potion, Sword, Charm };

    // Only writes files and does not start the client. The client starts in enter(), after the
    // settings, art and item cache are already in place.
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        // A fatal failure in SetUp keeps gtest from running the test body, so a missing art copy
        // stops the test here.
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        writeItemCache();
    }

    static void writeItemCache()
    {
        // Each entry pairs an Item number with the name that later appears in the grid and lists,
        // such as "Long Sword" and "Red Potion". The remaining numbers are passed through as
        // given.
        test::writeItemCache({{Gold, "Gold", 1, 12, 0},
                              {Potion, "Red Potion", 2, 5, 0},
                              {Sword, "Long Sword", 3, 1, 40},
                              {Charm, "Bone Charm", 5, 17, 0}});
    }

    // Into the game as Mira (player 1) with the given access, Bram (2) and Tess (3) beside her, on map 7 with a
    // mailbox, gold 120, five potions, a worn sword and a soulbound charm.
    void enter(int access)
    {
        // ASSERTs in this helper only return from enter() itself, so each test checks
        // HasFatalFailure() after calling it.
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_, {"Mira", true}), "");
        // Mira's own player data goes out right after entry, carrying the access level under test.
        me(access);
        server_.send("g", playerData(2, "Bram", kMap, 8, 6, 1));
        server_.send("g", playerData(3, "Tess", kMap, 9, 6, 1));
        MapFixture map = fixtureMap();
        map.number = kMap;
        map.tile(12, 2).type = 21;
        // The map is numbered 7 and has one altered tile. sendUnknownMap delivers it as a map the
        // client has not cached.
        ASSERT_TRUE(sendUnknownMap(server_, map));
        std::vector<std::string> inv;
        // Each inventory slot takes five fields: item, value, durability, soulbound flag and an
        // empty field.
        const auto slot = [&](int item, int value, int dur, int soulbound) {
            for (int v : {item, value, dur, soulbound})
                inv.push_back(std::to_string(v));
            inv.push_back("");
        };
        slot(Gold, 120, 0, 0);
        slot(Potion, 5, 0, 0);
        slot(Sword, 1, 12, 0);
        slot(Charm, 1, 0, 1);
        // Slots 5 to 100 are filled empty, which is 96 more after the four real ones. That makes
        // 100 slots and 500 fields in the "7" message.
        for (int s = 5; s <= 100; ++s)
            slot(0, 0, 0, 0);
        server_.send("7", inv);
        server_.send("9", {"0", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        // Waits until the client reports Mira on map 7 at 4,6, as sent in her player data. On
        // timeout the last "own" answer is printed.
        ASSERT_TRUE(pumpUntil([&] { return command("own") == "own 7 4 6 1 0 0"; })) << command("own");
    }
    // Resending player 1's data mid-session changes her access or name. The tests use this to
    // switch access levels and to rename her to "../x".
    void me(int access, const std::string& name = "Mira")
    {
        server_.send("g", playerData(1, name, kMap, 4, 6, 1, access));
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    // Used for clicks that open a message box; answerBox then waits for that box and answers it.
    void later(const std::string& line) { EXPECT_EQ(command("later " + line), "later") << line; }
    void select(const std::string& list, int n) { EXPECT_EQ(command("select " + list + " " + std::to_string(n)), "selected"); }
    void setText(const std::string& box, const std::string& text)
    {
        EXPECT_EQ(command("settext " + box + " " + text), "typed") << box;
    }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    bool enabled(const std::string& control) { return command("enabled " + control) == "enabled 1"; }
    // Polls until the window is visible, so it also waits for windows opened by a server message.
    bool shown(const std::string& window) { return pumpUntil([&] { return visible(window); }); }
    std::string text(const std::string& control) { return after("text ", command("text " + control)); }
    std::string cell(int r, int c)
    {
        return after("cell ", command("cell gridMarket " + std::to_string(r) + " " + std::to_string(c)));
    }
    std::string line(const std::string& list, int i)
    {
        return after("line ", command("line " + list + " " + std::to_string(i)));
    }
    std::vector<std::string> lines(const std::string& control)
    {
        std::vector<std::string> out;
        const std::string answer = after("lines ", command("lines " + control));
        if (answer.empty())
            return out;
        for (const QString& l : QString::fromStdString(answer).split(QLatin1Char('\t')))
            out.push_back(l.toStdString());
        return out;
    }
    static std::string after(const std::string& head, const std::string& answer)
    {
        // Strips the answer's echo of the command word. For head "cell ", the answer "cell 5 Red
        // Potion" gives "5 Red Potion", and the bare "cell" gives "". Any other answer, such as an
        // error, is returned whole, so it shows up in the failing comparison.
        return answer.rfind(head, 0) == 0 ? answer.substr(head.size()) : (answer == head.substr(0, head.size() - 1) ? "" : answer);
    }
    // A chat command typed on the play field and Enter pressed after the chat line's lock.
    void say(const std::string& line)
    {
        EXPECT_EQ(command("type frmMainVelmora.picScreen " + line), "typed");
        // A condition that is never true makes pumpUntil a fixed 550 ms wait while events keep
        // being processed.
        pumpUntil([] { return false; }, 550);
        EXPECT_EQ(command("key frmMainVelmora.picScreen Return"), "pressed");
    }
    void answerBox(const std::string& boxText, const std::string& reply)
    {
        ASSERT_TRUE(client_.waitForBox(boxText)) << boxText;
        EXPECT_EQ(command("answer " + reply), "answered");
    }
    bool expect(const std::string& id, const std::vector<std::string>& fields)
    {
        return server_.expectMessage(id, fields);
    }
    std::string file(const std::string& relative)
    {
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<none>";
    }
    // The room's last line that holds text (the line after the last break is empty).
    std::string lastRoomLine()
    {
        auto all = lines("frmPlayerChat.txtChat");
        // A colour tag alone, such as "{#800080}", is exactly 9 characters starting with '{'.
        // Trailing lines of that shape are dropped.
        while (!all.empty() && all.back().size() == 9 && all.back().front() == '{')
            all.pop_back();
        return all.empty() ? "" : all.back();
    }
    int windowWidth(const std::string& window)
    {
        // Takes the fourth space-separated field of the "geometry" answer. If the answer is too
        // short, QStringList::value gives an empty string and the width reads as 0.
        return QString::fromStdString(command("geometry " + window)).split(' ').value(3).toInt();
    }
    bool waitForText(const std::string& control, const std::string& wanted)
    {
        return pumpUntil([&] { return text(control) == wanted; });
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(RoomsE2ETest, MarketAndMail)
{
    enter(5);
    // enter() may have hit an ASSERT, which only returned from the helper.
    if (HasFatalFailure())
        return;
    say("/market");
    EXPECT_TRUE(expect("mkt_open", {}));
    // Each listing carries index, id, date, item, amount, durability, price and seller. The sword
    // priced 2500000 and the potions at 50 are Orin's; the third listing is Mira's own.
    server_.send("4k", {"0", "s0", "12/01", "3", "1", "12", "2500000", "Orin"});
    server_.send("4k", {"1", "p1", "12/02", "2", "5", "0", "50", "Orin"});
    server_.send("4k", {"2", "m2", "12/03", "3", "1", "40", "700", "Mira"});
    server_.send("4m");
    // The grid is checked only after "4m" has followed the listings.
    ASSERT_TRUE(shown("frmMarket"));
    EXPECT_EQ(cell(1, 1), "Long Sword ~12/40 dur");
    // The price is shown with thousands separators and a trailing "g".
    EXPECT_EQ(cell(1, 2), "2,500,000g");
    EXPECT_EQ(cell(2, 1), "5 Red Potion");
    // With list type 9 only the potion row remains, and row 2 is empty. Type 0 restores all three
    // rows.
    select("cmbListType", 9);
    EXPECT_EQ(cell(1, 1), "5 Red Potion");
    EXPECT_EQ(cell(2, 1), "");
    select("cmbListType", 0);

    // Another's offer beyond every single stack: Purchase shows, disabled; one that pays is bought.
    EXPECT_EQ(command("clickcell gridMarket 1 0"), "clicked");
    EXPECT_EQ(text("cmdPurchase"), "Purchase");
    // Mira holds 120 gold, so the 2,500,000 sword cannot be bought, while the 50-gold potions at
    // row 2 can.
    EXPECT_FALSE(enabled("cmdPurchase"));
    EXPECT_EQ(command("clickcell gridMarket 2 0"), "clicked");
    EXPECT_TRUE(enabled("cmdPurchase"));
    click("cmdPurchase");
    // The purchase names the listing by its index and id from the "4k" fields, here "1" and "p1".
    EXPECT_TRUE(expect("mkt_buy", {"1", "p1"}));
    EXPECT_EQ(text("frmMarket.lblMessage"), "Attempting to purchase item...");
    EXPECT_EQ(command("clickcell gridMarket 3 0"), "clicked");
    // Row 3 is Mira's own listing, so the same button reads Withdraw and sends that listing's "2"
    // and "m2".
    EXPECT_EQ(text("cmdPurchase"), "Withdraw");
    click("cmdPurchase");
    EXPECT_TRUE(expect("mkt_withdrl", {"2", "m2"}));

    // Offering: the sword without an amount, the potions with one, and the refusals.
    click("cmdOfferItem");
    EXPECT_TRUE(visible("picOfferItem"));
    // List index i holds slot i+1. Index 2 is the sword in slot 3, index 1 the potions in slot 2.
    select("frmMarket.lstInv", 2);
    setText("txtOfferPrice", "100");
    click("cmdPurchase");
    EXPECT_TRUE(expect("mkt_sell", {"3", "100"}));
    select("frmMarket.lstInv", 1);
    setText("txtOfferAmmount", "3");
    click("cmdPurchase");
    EXPECT_TRUE(expect("mkt_sell", {"2", "100", "3"}));
    setText("txtOfferAmmount", "0");
    click("cmdPurchase");
    EXPECT_EQ(text("frmMarket.lblMessage"), "Invalid offer ammount.");
    setText("txtOfferAmmount", "3");
    // This price is refused locally, like the zero amount above.
    setText("txtOfferPrice", "2147366919");
    click("cmdPurchase");
    EXPECT_EQ(text("frmMarket.lblMessage"), "Invalid offer price.");
    server_.send("4o", {"2", "1"});
    // Closing and reopening the offer panel relists the inventory. After the "4o" for slot 2, that
    // line carries the ">>" mark.
    click("cmdOfferItem");
    click("cmdOfferItem");
    EXPECT_TRUE(pumpUntil([&] { return line("frmMarket.lstInv", 1) == "2: >>Red Potion (5)"; }))
        << line("frmMarket.lstInv", 1);
    click("cmdOfferItem");

    server_.send("4n", {"Sold!"});
    EXPECT_TRUE(waitForText("frmMarket.lblMessage", "Sold!"));
    server_.send("4r", {"1", "p1", "12/02", "2", "5", "0", "50", "Orin"});
    server_.send("4r", {"5", "k5", "12/05", "2", "2", "0", "9", "Tess"});
    // "4r" resends p1 and adds k5. The grid grows to four rows, not five, with the seller in
    // column 3, so the repeated p1 does not add a row.
    EXPECT_TRUE(pumpUntil([&] { return cell(4, 3) == "Tess"; })) << "the new offer, and no second potion row";
    EXPECT_EQ(cell(5, 0), "");
    click("frmMarket.cmdClose");

    // Mail: the compose window on the mailbox map; a counted item cut to its stack; a soulbound one refused.
    say("/mail");
    ASSERT_TRUE(shown("frmMailboxMsg"));
    click("cmdAttachItem");
    select("frmMailboxMsg.lstInv", 1);
    setText("txtValue", "9");
    click("cmdAttachOk");
    // Asking to attach 9 of a 5-potion stack cuts the value to 5 in both the label and the box.
    EXPECT_EQ(text("lblLocItemValue"), "5");
    EXPECT_EQ(text("txtValue"), "5");
    select("frmMailboxMsg.lstInv", 3);
    // The soulbound charm at list index 3 is refused with a box, so the click must be queued
    // before the box is answered.
    later("click cmdAttachOk");
    answerBox("You can't send soulbound items!", "Ok");
    setText("frmMailboxMsg.txtPlayerName", "Bram");
    setText("txtSubject", "Potions");
    setText("frmMailboxMsg.txtMessage", "For the road.");
    click("cmdSend");
    // The attachment goes out as slot 2 and amount 5, after the recipient, subject and text.
    EXPECT_TRUE(expect("sendmboxmsg", {"Bram", "Potions", "For the road.", "2", "5"}));
    // Sending writes the recipient into data/mailnames.txt with CRLF endings.
    EXPECT_EQ(file("data/mailnames.txt"), "Bram\r\n");

    // The mailbox: lines, reading the third, deleting with both questions, replying.
    server_.send("7h", {"3", "Orin", "Hello", "1", "Bram", "Gift", "0", "Tess", "Boat", "0"});
    ASSERT_TRUE(shown("frmMailboxReceive"));
    EXPECT_EQ(lines("lstMessages"),
              (std::vector<std::string>{"1: 'Hello' from Orin", "2: [new] 'Gift' from Bram", "3: [new] 'Boat' from Tess"}));
    select("lstMessages", 2);
    // The third line is list index 2, and that index is what the request carries.
    EXPECT_TRUE(expect("readmboxmsg", {"2"}));
    server_.send("7i", {"0", "Tess", "Boat", "At the harbour.", "2", "4", "0", ""});
    // After "7i" answers the read, the third line loses its "[new]" mark.
    EXPECT_TRUE(pumpUntil([&] { return line("lstMessages", 2) == "3: 'Boat' from Tess"; }));
    EXPECT_EQ(text("frmMessage"), "From Tess");
    later("click cmdDelete");
    answerBox("Are you sure you wish to delete this message? This action is not reversable!", "Ok");
    answerBox("Would you like to retrieve the attached item first?", "No");
    // Answering No to keeping the attachment sends a 0 after the message index.
    EXPECT_TRUE(expect("delmboxmsg", {"2", "0"}));
    click("cmdReply");
    ASSERT_TRUE(shown("frmMailboxMsg"));
    EXPECT_EQ(text("frmMailboxMsg.txtPlayerName"), "Tess");
    // Reply fills in the sender and prefixes "Re: " to the subject.
    EXPECT_EQ(text("txtSubject"), "Re: Boat");
    click("frmMailboxMsg.cmdCancel");

    // Blocked senders: the revision travels with the request, the list and revision land in the files.
    server_.send("7h", {"1", "Orin", "Hello", "1"});
    ASSERT_TRUE(shown("frmMailboxReceive"));
    click("cmdBlockedList");
    // No revision is stored yet, so the first request carries 0.
    EXPECT_TRUE(expect("vwmbxbl", {"0"}));
    // Revision 7 and two names are written under a folder named for the character: the list to
    // mailblocked.txt and BlockedRev=7 to data.ini.
    server_.send("7q", {"1", "7", "2", "Vex", "Rook"});
    ASSERT_TRUE(shown("frmMailboxBlockList"));
    EXPECT_EQ(file("data/Mira/mailblocked.txt"), "Vex\r\nRook\r\n");
    EXPECT_NE(file("data/Mira/data.ini").find("BlockedRev=7"), std::string::npos) << file("data/Mira/data.ini");
    select("lstBlockedList", 0);
    click("frmMailboxBlockList.cmdRemoveAddress");
    EXPECT_TRUE(expect("mboxunblksndr", {"Vex"}));
    EXPECT_EQ(file("data/Mira/mailblocked.txt"), "Rook\r\n");
    click("cmdBlockedList");
    // The local removal raised the stored revision from 7 to 8, and the next request carries it.
    EXPECT_TRUE(expect("vwmbxbl", {"8"}));

    // A character named "../x" keeps its files below data/.
    me(5, "../x");
    // Waits 200 ms so the new name takes hold before the next "7q".
    pumpUntil([] { return false; }, 200);
    server_.send("7q", {"1", "3", "1", "Vex"});
    // The slash in "../x" becomes "_", so the files land in data/.._x. Nothing is written to x/ at
    // the folder root.
    EXPECT_TRUE(pumpUntil([&] { return file("data/.._x/mailblocked.txt") == "Vex\r\n"; }));
    EXPECT_EQ(file("x/mailblocked.txt"), "<none>");
}

TEST_F(RoomsE2ETest, ChatRoomWhoIsOnlineAndPlayerInformation)
{
    // Access 0: a plain player, so the room's /help lists no commands and no staff actions show.
    enter(0);
    if (HasFatalFailure())
        return;
    say("/chat");
    EXPECT_TRUE(expect("plchat", {}));
    server_.send("4a", {"1", "1", "1", "2", ""});
    ASSERT_TRUE(shown("frmPlayerChat"));
    // The ¤ mark, written in UTF-8 as C2 A4, is on Mira while the first "4a" field is 1. It moves
    // to Bram when that field is 2.
    EXPECT_EQ(lines("lstPlayers"), (std::vector<std::string>{"\xC2\xA4Mira", "Bram"}));
    // An empty topic field shows a placeholder line in cyan at the top of the room.
    EXPECT_EQ(lines("frmPlayerChat.txtChat").front(), "{#00ffff}TOPIC: There is no topic currently set.");
    const auto roomLine = [&](const std::string& typed) {
        setText("frmPlayerChat.txtMessage", typed);
        EXPECT_EQ(command("key frmPlayerChat.txtMessage Return"), "pressed");
    };
    roomLine("/pass abcdefgh");
    // While Mira is marked, "/pass" and "/topic" go out as their own messages, not as room text.
    EXPECT_TRUE(expect("plrchtnwpwd", {"abcdefgh"}));
    roomLine("/topic Rope");
    EXPECT_TRUE(expect("plrchttopic", {"Rope"}));
    select("lstPlayers", 1);
    click("cmdKick");
    EXPECT_TRUE(expect("kckplrcht", {"Bram"}));
    // No step while the room shows.
    EXPECT_EQ(command("gamekey press Left 0"), "key");
    pumpUntil([] { return false; }, 400);
    EXPECT_EQ(command("gamekey release Left 0"), "key");
    // Holding Left for 400 ms while the room shows leaves her position unchanged.
    EXPECT_EQ(command("own"), "own 7 4 6 1 0 0");

    server_.send("4a", {"2", "1", "1", "2", "Rope"});
    EXPECT_TRUE(pumpUntil([&] { return lines("lstPlayers") == std::vector<std::string>{"Mira", "\xC2\xA4" "Bram"}; }));
    roomLine("/kick Bram");
    // Once Bram is marked, "/kick Bram" goes out only as ordinary room text.
    EXPECT_TRUE(expect("plchtmsg", {"/kick Bram"}));
    roomLine("/help");
    EXPECT_TRUE(pumpUntil([&] { return lastRoomLine() == "{#800080}You have no available commands."; })) << lastRoomLine();
    server_.send("4c", {"2", "3"});
    server_.send("4b", {"0", "Tess: hi", "13"});
    EXPECT_TRUE(pumpUntil([&] { return lastRoomLine() == "{#ff00ff}Tess: hi"; })) << lastRoomLine();
    // Tess appears at the end of the player list.
    EXPECT_EQ(lines("lstPlayers").back(), "Tess");
    server_.send("4c", {"0", "0", "1"});
    // After this "4c", Mira's own line is gone and the mark stays on Bram.
    EXPECT_TRUE(pumpUntil([&] { return lines("lstPlayers") == std::vector<std::string>{"\xC2\xA4" "Bram", "Tess"}; }));
    server_.send("4d");
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmPlayerChat"); }));
    server_.send("4g");
    EXPECT_TRUE(pumpUntil([&] { return visible("picPassword"); }));
    setText("txtPassword", "secret");
    click("lblPassOK");
    // "4d" hid the room; "4g" asks for a password, and the typed one is sent.
    EXPECT_TRUE(expect("plrchtentrpwd", {"secret"}));

    // Who is online: the button asks; the list shows by access level.
    click("cmdWhosOnline");
    EXPECT_TRUE(expect("requestonlinelist", {}));
    // The action images expected at each access level. The loop runs last at access 4, so the
    // actions below run with it.
    struct Level {
        int access;
        bool kick, jail, kill, expand;
    };
    int narrow = 0;
    for (const Level& l : {Level{0, false, false, false, false}, Level{1, true, false, false, false},
                           Level{2, true, true, false, true}, Level{4, true, true, true, true}}) {
        me(l.access);
        // Each level is given 150 ms to apply before the list is sent again, and 150 ms more to
        // lay it out.
        pumpUntil([] { return false; }, 150);
        server_.send("2i", {"2", "Bram", "Tess"});
        ASSERT_TRUE(shown("frmWhoOnline"));
        pumpUntil([] { return false; }, 150);
        EXPECT_EQ(visible("imgWOkick"), l.kick) << l.access;
        EXPECT_EQ(visible("imgWOjail"), l.jail) << l.access;
        EXPECT_EQ(visible("imgWOkill"), l.kill) << l.access;
        EXPECT_EQ(visible("imgWOExpand"), l.expand) << l.access;
        // The width seen at the first level is the collapsed width. Every later level must match
        // it until Expand is clicked.
        if (narrow == 0)
            narrow = windowWidth("frmWhoOnline");
        EXPECT_EQ(windowWidth("frmWhoOnline"), narrow) << "collapsed at every level, access " << l.access;
    }
    click("imgWOExpand");
    // 3,975 twips against 3,450: 35 pixels more for the staff column.
    EXPECT_TRUE(pumpUntil([&] { return windowWidth("frmWhoOnline") == narrow + 35; })) << windowWidth("frmWhoOnline");
    // Index 1 of "Bram, Tess" is Tess.
    select("lstWhoOnline", 1);
    click("imgWOjail");
    EXPECT_TRUE(expect("jailplayer", {"Tess"}));
    click("imgWOkick");
    // The kick image sends an empty second field after the name.
    EXPECT_TRUE(expect("KICKPLAYER", {"Tess", ""}));
    later("click imgWOban");
    answerBox("Are you sure you wish to ban Tess?", "No");
    click("imgWOInfo");
    EXPECT_TRUE(expect("playerinforequest", {"Tess"})) << "the ban answered No sent nothing";
    click("imgWOPM");
    say("see you");
    // Choosing the private-message action aims the next typed chat line at Tess.
    EXPECT_TRUE(expect("playermsg123", {"Tess", "see you"})) << "the private-message action filled the chat line";
    click("picIgnoreButton");
    EXPECT_TRUE(expect("ignlst2", {}));
    click("picWhoButton");
    click("picIgnoreButton");
    server_.send("6s", {"2", "Vex", "Rook"});
    EXPECT_TRUE(pumpUntil([&] { return lines("lstIgnore") == std::vector<std::string>{"Vex", "Rook"}; }));
    // Switching to the who tab and back does not ask for the ignore list again. The "6s" count and
    // names fill it.
    EXPECT_TRUE(server_.expectNothing(200)) << "the ignore list is asked for once per opening";
    server_.send("2j", {"2", "Bram"});
    server_.send("2k", {"4", "Vera"});
    // "2j" removes Bram and "2k" adds Vera.
    EXPECT_TRUE(pumpUntil([&] { return lines("lstWhoOnline") == std::vector<std::string>{"Tess", "Vera"}; }));

    // The name chooser and the top players.
    server_.send("6m", {"2", "Bram", "Bramwell"});
    ASSERT_TRUE(shown("frmNameSearchMatch"));
    // Only two names arrived, so the third option reads "n/a".
    EXPECT_EQ(text("optNames#2"), "n/a");
    EXPECT_EQ(command("later click frmNameSearchMatch.cmdOk"), "later");
    EXPECT_TRUE(expect("namesel", {"1", "Bram"}));
    std::vector<std::string> places;
    for (int k = 1; k <= 25; ++k)
        places.push_back("P" + std::to_string(k));
    // Twenty-five names, P1 to P25, in one "3u" message.
    server_.send("3u", places);
    EXPECT_TRUE(pumpUntil([&] { return visible("picTopPlayers"); }));
    EXPECT_TRUE(expect("topplrs", {"0"}));

    // Player information by access level; "<= Do" acts on the named player.
    say("/info Tess");
    // The request carries everything after "/info", including the leading space.
    EXPECT_TRUE(expect("plrinforeq2", {" Tess"})) << "the rest of the line, as typed";
    me(0);
    pumpUntil([] { return false; }, 150);
    server_.send("3q", {"3", "Tess", "00000", "3", "4", "3", "2", "1", "0"});
    ASSERT_TRUE(shown("frmPlayerInfoNorm@0"));
    // The guild field "00000" shows as "-None-". At access 0 the IP box stays hidden.
    EXPECT_EQ(text("frmPlayerInfoNorm@0.lblGuildName"), "Guild: -None-");
    EXPECT_FALSE(visible("frmPlayerInfoNorm@0.txtIPAddress"));
    me(1);
    pumpUntil([] { return false; }, 150);
    server_.send("3q", {"3", "Tess", "Wolves", "3", "1", "Tessa", "Tee", "10.0.0.9", "4", "3", "2", "1", "0"});
    // Window @0 is still open, so this reply opens a second window at @1.
    ASSERT_TRUE(shown("frmPlayerInfoNorm@1"));
    EXPECT_EQ(text("frmPlayerInfoNorm@1.txtIPAddress"), "IP: 10.0.0.9 Also online as: Tessa, Tee");
    click("frmPlayerInfoNorm@0.cmdOk");
    server_.send("3q", {"3", "Tess", "00000", "3", "0", "skip", "10.0.0.9", "4", "3", "2", "1", "0"});
    // With @0 closed, the next reply reuses it. Its IP line lists no other names but still ends in
    // a space.
    EXPECT_TRUE(pumpUntil([&] { return text("frmPlayerInfoNorm@0.txtIPAddress") == "IP: 10.0.0.9 "; }))
        << "slot 0 reused";
    for (int access : {2, 5}) {
        me(access);
        pumpUntil([] { return false; }, 150);
        server_.send("3q", {"3", "acct", "Tess", "00000", "3", "0", "skip", "10.0.0.9", "0", "0", "12", "Harbour",
                            "20", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "4", "3",
                            "2", "1", "0", "1", "Rex", "0", "14", "Den", "1"});
    }
    // Access 2 opens the first staff window at @0, and access 5 the second at @1. Their action
    // lists hold 6 and 9 entries.
    ASSERT_TRUE(shown("frmPlayerInfo@1"));
    EXPECT_EQ(command("count frmPlayerInfo@0.cmbActions"), "count 6");
    EXPECT_EQ(command("count frmPlayerInfo@1.cmbActions"), "count 9");
    EXPECT_EQ(text("frmPlayerInfo@1.lblPetVisible"), "no");
    select("frmPlayerInfo@1.cmbActions", 1);
    click("frmPlayerInfo@1.cmdDo");
    EXPECT_TRUE(expect("KICKPLAYER", {"Tess", ""}));
    select("frmPlayerInfo@1.cmbActions", 8);
    click("frmPlayerInfo@1.cmdDo");
    // Index 1 of the access-5 list kicks, and index 8 sends ADMPK, each naming Tess.
    EXPECT_TRUE(expect("ADMPK", {"Tess"}));
}

} // namespace
} // namespace velmora::test
