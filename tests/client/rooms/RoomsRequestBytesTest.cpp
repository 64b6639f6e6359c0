// The exact bytes of every request the market, mail, chat room, who-is-online and player information windows
// send, against one golden file. Enciphered requests carry their deciphered text.
#include "client/codec/modEncryption.h"
#include "client/net/modChatRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/net/modStaffRequests.h"
#include "client/ui/social/frmMailboxBlockList.h"
#include "client/ui/social/frmMailboxMsg.h"
#include "client/ui/social/frmMailboxReceive.h"
#include "client/ui/social/frmMarket.h"
#include "client/ui/social/frmNameSearchMatch.h"
#include "client/ui/social/frmPlayerChat.h"
#include "client/ui/social/frmWhoOnline.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/rooms/RoomsFixture.h"

#include <filesystem>

namespace velmora::test {
namespace {

// Fixture for the golden request test: every scramble draw returns 0 for the whole test, so each
// enciphered request comes out with the same bytes on every run and can be compared with a stored
// file.
class RoomsRequestBytesTest : public RoomsTest {
public:
    void SetUp() override
    {
        RoomsTest::SetUp();
        // The draw takes any argument and always answers 0; TearDown hands in an empty function to
        // undo this.
        SetScrambleDraw([](int) { return 0; });
        std::filesystem::create_directories(folder_.file("data"));
    }
    void TearDown() override
    {
        // Undone before the base TearDown so the fixed draw cannot reach the tests that run after
        // this one.
        SetScrambleDraw({});
        RoomsTest::TearDown();
    }
};

// All entries are appended to one text in the order of the add calls and compared once at the end.
// The order of the steps is therefore part of the golden file, and adding, removing or moving a
// step changes it.
TEST_F(RoomsRequestBytesTest, EveryRequestMatchesTheGoldenBytes)
{
    std::string golden;
    // requestGoldenEntry runs `send` against server_ and returns that request's entry under
    // `name`. Steps outside add, such as deliveries and clicks, change state but write no entry.
    auto add = [&](const std::string& name, const std::function<void()>& send) {
        golden += requestGoldenEntry(server_, name, send);
    };
    // Inventory slots 1 to 3. The lists below are zero-based, so list index 2 is slot 3 and index
    // 0 is slot 1, as the entry names record.
    put(1, 1, 900);
    put(2, 2, 30);
    put(3, 3, 0, 40);

    add("open the market", [] { SendMarketOpen(); });
    deliver("4k", {"4", "id4", "12/01", "3", "1", "40", "500", "Orin"});
    deliver("4k", {"7", "id7", "12/01", "3", "1", "40", "500", "Mira"});
    deliver("4m");
    auto& market = platform::forms::get<frmMarket>();
    // clickRow counts the header as row 0, so row 1 is the first listing delivered (4) and row 2
    // the second (7).
    clickRow(*market.gridMarket, 1);
    add("buy listing 4", [&] { market.cmdPurchase_Click(); });
    clickRow(*market.gridMarket, 2);
    // The same button gives both the buy and the withdraw entries; which request it sends depends
    // on the chosen row.
    add("withdraw listing 7", [&] { market.cmdPurchase_Click(); });
    market.cmdOfferItem_Click();
    market.lstInv->setListIndex(2);
    market.txtOfferPrice->setText(QStringLiteral("2500000"));
    add("offer the sword in slot 3 for 2500000", [&] { market.cmdPurchase_Click(); });
    // Same button again, now with the offer panel open: list index 1 is slot 2, with an amount as
    // well as a price.
    market.lstInv->setListIndex(1);
    market.txtOfferAmmount->setText(QStringLiteral("12"));
    market.txtOfferPrice->setText(QStringLiteral("30"));
    add("offer 12 potions of slot 2 for 30", [&] { market.cmdPurchase_Click(); });

    auto& compose = platform::forms::get<frmMailboxMsg>();
    compose.cmdAttachItem_Click();
    compose.lstInv->setListIndex(0);
    compose.txtValue->setText(QStringLiteral("250"));
    compose.cmdAttachOk_Click();
    compose.txtPlayerName->setText(QStringLiteral("Bram"));
    compose.txtSubject->setText(QStringLiteral("Gold"));
    compose.txtMessage->setText(QStringLiteral("For the boat."));
    add("mail 250 gold of slot 1 to Bram", [&] { compose.cmdSend_Click(); });
    // Lets queued work finish before the mail list arrives.
    settle();
    deliver("7h", {"3", "Orin", "Hello", "1", "Bram", "Gift", "0", "Tess", "Hi", "0"});
    auto& box = platform::forms::get<frmMailboxReceive>();
    // Choosing a line in the mail list is itself what sends the request, so the selection change
    // runs inside add.
    add("read the third mail: 2", [&] { box.lstMessages->setListIndex(2); });
    // Details of the opened mail; the take, block and delete buttons below act on this mail.
    deliver("7i", {"0", "Tess", "Hi", "x", "2", "5", "0", ""});
    add("take its item", [&] { box.cmdTakeItem_Click(); });
    add("block its sender", [&] { box.cmdBlockSender_Click(); });
    add("delete it, taking the item", [&] {
        // The two boxes are answered in this order: Ok to the first, then Yes to retrieve the
        // item. answering fails the test if either box never appears.
        answering({{"Are you sure you wish to delete this message? This action is not reversable!",
                    platform::MsgResult::Ok},
                   {"Would you like to retrieve the attached item first?", platform::MsgResult::Yes}},
                  [&] { box.cmdDelete_Click(); });
    });
    add("the blocked list, revision 0", [&] { box.cmdBlockedList_Click(); });
    add("delete all", [&] {
        answering({{"Are you sure you wish to delete all messages listed here? (You will also delete any unclaimed "
                    "items attached to any of them and this action can't be reversed!)",
                    platform::MsgResult::Ok}},
                  [&] { box.cmdDeleteAll_Click(); });
    });
    settle();
    deliver("7q", {"1", "7", "1", "Vex"});
    auto& blocked = platform::forms::get<frmMailboxBlockList>();
    // Index 0 is the only blocked name delivered just above, Vex.
    add("unblock Vex", [&] { blocked.UnblockSender(0); });

    add("ask for a chat room", [] { SendPlayerChatRequest(); });
    deliver("4a", {"1", "0", "1", ""});
    auto& room = platform::forms::get<frmPlayerChat>();
    // Sets the typed text and submits it as a line. Plain text and slash commands both go through
    // this same path, which is why each command gets its own entry.
    const auto line = [&](const char* text) {
        room.txtMessage->setText(QString::fromLatin1(text));
        room.SubmitLine();
    };
    add("a room line", [&] { line("hello all"); });
    add("set the room password", [&] { line("/pass abcdefgh"); });
    add("remove the room password", [&] { line("/rempass"); });
    add("kick Bram from the room", [&] { line("/kick Bram"); });
    add("set the topic", [&] { line("/topic Trade talk"); });
    add("leave the room", [&] { room.cmdQuit_Click(); });
    // The password prompt is on the main game window, and its OK label sends the typed password.
    OpenChatRoomPasswordPrompt();
    game().txtPassword->setText(QStringLiteral("secret"));
    add("the room's password", [&] { game().lblPassOK_Click(); });

    add("ask who is online", [] { SendRequestOnlineList(); });
    // Access is raised before the list arrives, because the window sets up its staff pictures when
    // the list comes in. At access 5 all nine are shown.
    setAccess(5);
    deliver("2i", {"1", "Tess"});
    auto& who = platform::forms::get<frmWhoOnline>();
    // Tess is the only name listed; every action below acts on this selection.
    who.lstWhoOnline->setListIndex(0);
    add("ignore Tess", [&] { who.imgWOIgnore_Click(); });
    add("information on Tess", [&] { who.imgWOInfo_Click(); });
    add("kick Tess", [&] { who.imgWOkick_Click(); });
    add("jail Tess", [&] { who.imgWOjail_Click(); });
    add("time-out for Tess", [&] { who.imgWOtimeout_Click(); });
    add("ban Tess", [&] {
        answering({{"Are you sure you wish to ban Tess?", platform::MsgResult::Yes}}, [&] { who.imgWOban_Click(); });
    });
    add("voice for Tess", [&] { who.imgWOvoice_Click(); });
    add("warp to Tess", [&] { who.imgWOWarpTo_Click(); });
    add("warp Tess here", [&] { who.imWOWarpToMe_Click(); });
    add("kill Tess", [&] { who.imgWOkill_Click(); });
    add("ask for the ignore list", [&] { who.picIgnoreButton_Click(); });
    deliver("6s", {"1", "Vex"});
    who.lstIgnore->setListIndex(0);
    add("stop ignoring Vex", [&] { who.imgIgnoreDel_Click(); });
    // The first function delivers the message that opens the modal chooser; the second runs while
    // it is open. optNames[1] is the second name, Bramwell.
    whileModal([] { deliver("6m", {"2", "Bram", "Bramwell"}); }, [&] {
        auto& chooser = platform::forms::get<frmNameSearchMatch>();
        chooser.optNames[1]->setValue(true);
        add("choose Bramwell", [&] { chooser.cmdOk_Click(); });
    });

    // These four requests are sent straight from their functions, with no window involved.
    add("information by chat command", [] { SendPlayerInfoRequest("Tess"); });
    add("put Tess to sleep", [] { SendAdminSleep("Tess"); });
    add("poison Tess", [] { SendAdminPoison("Tess"); });
    add("change Tess's PK status", [] { SendAdminPk("Tess"); });

    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/rooms/golden/rooms_requests.txt"), golden));
}

} // namespace
} // namespace velmora::test
