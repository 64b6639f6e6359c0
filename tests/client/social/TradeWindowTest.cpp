// The player trade: the request line and the answers, the window opened by "1z"/"2a", both offer panels from
// "2c", the ready marks and trade chat, the Offer rules (amounts read from their start, refused, lowered to what
// is held, non-counted items offered with 0), and the three ways out (Cancel, the frame, walking away).
#include "client/ui/game/modSessionUtilities.h"
#include "client/ui/social/frmPlayerTrade.h"
#include "tests/client/social/SocialFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace velmora::test {
namespace {

class TradeWindowTest : public SocialTest {
public:
    void SetUp() override
    {
        SocialTest::SetUp();
        put(1, 2, 50); // 50 potions
        // Slot 2 holds a sword (item 3) with no count; with WeaponSlot = 2 it is listed as worn.
        put(2, 3, 0, 40);
        put(3, 1, 900);
        me().WeaponSlot = 2;
    }

    // Every helper reaches the window through forms::get, so they all act on the window the tests
    // inspect.
    static frmPlayerTrade& trade() { return platform::forms::get<frmPlayerTrade>(); }
    void open()
    {
        deliver("2a", {"2"});
        // Draining the outbox here leaves sent() holding only what the test's own actions send.
        sent();
    }
    // Entry 0 is ">nothing<", and entry n is inventory slot n.
    static void select(int entry) { trade().lstInv->setListIndex(entry); }
    static void offer(const char* typed)
    {
        trade().txtValue->setText(QString::fromLatin1(typed));
        trade().cmdTrade_Click();
    }
};

TEST_F(TradeWindowTest, RequestAnswersAndOpeningShowAFreshWindow)
{
    // These leftover values are set first so the check below shows that the "1y" request clears
    // them.
    SetMyTradeItem(4);
    SetPartnerTradeReady(1);
    // The field names player slot 2, which becomes PartnerTradeSlot and supplies the name in the
    // chat line.
    deliver("1y", {"2"});
    EXPECT_EQ(GetMyTradeItem(), 0);
    EXPECT_EQ(PartnerTradeSlot, 2);
    ASSERT_FALSE(chatLines().empty());
    EXPECT_EQ(lastOf(chatLines()).text, "Orin has requested to trade with you, type /yes to accept or /no to decline.");
    EXPECT_EQ(lastOf(chatLines()).colour, 14);
    say("/yes");
    EXPECT_EQ(sent(), std::vector<std::string>{"traderesponse 1"});

    // "1z" opens the window for the partner from the request; with nothing selected, the amount
    // box stays hidden.
    deliver("1z");
    auto& w = trade();
    EXPECT_TRUE(InPlayerTrade);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Caption(), QStringLiteral("Velmora (Player Trade)"));
    EXPECT_EQ(textOf(w.lblRemName), "Orin");
    EXPECT_EQ(textOf(w.lblLocName), "Mira");
    EXPECT_EQ(textOf(w.lblRemItemName), "Nothing");
    EXPECT_EQ(textOf(w.lblLocItemDur), "");
    EXPECT_EQ(w.lstInv->ListIndex(), 0);
    EXPECT_EQ(w.lstInv->List(0), QStringLiteral(">nothing<"));
    EXPECT_EQ(w.lstInv->List(1), QStringLiteral("1: Red Potion (50)"));
    EXPECT_EQ(w.lstInv->List(2), QStringLiteral("2: Sword (worn)"));
    EXPECT_FALSE(w.txtValue->isVisible());

    // "/yes" is not honoured while a trade is open.
    say("/yes");
    // Every line sent after the second "/yes" is checked, not only the last one.
    for (const std::string& line : sent())
        EXPECT_FALSE(line.starts_with("traderesponse")) << line;
}

TEST_F(TradeWindowTest, OfferAmountsAreCheckedLoweredAndRounded)
{
    open();
    // ScriptedDialogs answers the message boxes announced through expectMessage.
    ScriptedDialogs dialogs;
    select(1);
    EXPECT_TRUE(trade().txtValue->isVisible());
    // Selecting a counted item shows the amount box, which starts at 1.
    EXPECT_EQ(trade().txtValue->Text(), QStringLiteral("1"));
    const std::pair<const char*, const char*> cases[] = {
        {"80", "tradeoffer 1 50"}, // more than held: lowered to what the slot holds
        {"2.5", "tradeoffer 1 2"}, // halves go to the even neighbour
        {" 7x", "tradeoffer 1 7"}, // the number at the start counts
    };
    // Each case is checked on its own because every sent() call drains what came before.
    for (const auto& [typed, expected] : cases) {
        offer(typed);
        EXPECT_EQ(sent(), std::vector<std::string>{expected}) << typed;
    }
    offer("80");
    sent();
    // After "80" is lowered to 50, the box is rewritten to match the message sent.
    EXPECT_EQ(trade().txtValue->Text(), QStringLiteral("50")) << "the box shows the amount sent";
    // The refusal limit lies between 2147366918, which is accepted and lowered to 50, and
    // 2147366919, which is refused; zero, negatives and text are refused too.
    for (const char* refused : {"0", "-3", "abc", "2147366919"}) {
        // Each refused value raises "Invalid value!", answered with Ok, and nothing is sent.
        dialogs.expectMessage(QStringLiteral("Invalid value!"), QStringLiteral("Velmora"), platform::MsgResult::Ok);
        offer(refused);
        EXPECT_TRUE(sent().empty()) << refused;
    }
    offer("2147366918");
    EXPECT_EQ(sent(), std::vector<std::string>{"tradeoffer 1 50"});
}

TEST_F(TradeWindowTest, NothingAndUncountedItemsAreOfferedWithAmountZero)
{
    open();
    select(1);
    offer("20");
    // Choosing the sword hides the amount box, and the sword is offered with 0; the empty slot 4
    // is sent as 0 0, exactly like ">nothing<".
    select(2); // a sword right after 20 potions
    EXPECT_FALSE(trade().txtValue->isVisible());
    trade().cmdTrade_Click();
    trade().cmdTrade_Click(); // every click sends
    select(0);
    trade().cmdTrade_Click();
    select(4); // an empty slot
    trade().cmdTrade_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"tradeoffer 1 20", "tradeoffer 2 0", "tradeoffer 2 0",
                                                "tradeoffer 0 0", "tradeoffer 0 0"}));
}

TEST_F(TradeWindowTest, OffersReadyMarksAndChatComeFromTheServer)
{
    open();
    auto& w = trade();
    // Side 0 fills the local panel; the fields after it give item 2 and the value 50 shown.
    deliver("2c", {"0", "2", "50", "0", ""});
    EXPECT_EQ(textOf(w.lblLocItemName), "Red Potion");
    EXPECT_EQ(textOf(w.lblLocItemValue), "50");
    deliver("2c", {"5", "2", "3", "1", "40", "Edge"}); // any side number but 0 is the partner's
    EXPECT_EQ(textOf(w.lblRemItemName), "Edge (Sword)");
    EXPECT_EQ(textOf(w.lblRemItemDur), "dur 40/50");
    EXPECT_EQ(GetPartnerTradeItem(), 3);

    // Each click toggles the local ready flag and sends it, so two clicks send 1 and then 0.
    w.picLocReady_Click();
    w.picLocReady_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"tradeready 1", "tradeready 0"}));
    // Player slot 1 (Mira, the local player) marked ready: the local picture changes,
    // TradeSelection resets to -1, and one chat line is added.
    deliver("2d", {"1", "1"});
    EXPECT_EQ(w.picLocReady->picture(), w.picReadyImg);
    EXPECT_EQ(TradeSelection, -1);
    deliver("2d", {"2", "0"});
    EXPECT_EQ(w.picRemReady->picture(), w.picReadyNone);
    // Flag 2 is stored as it is but adds no chat line, as the check on the chat text below
    // confirms.
    deliver("2d", {"2", "2"});
    EXPECT_EQ(PartnerTradeReady, 2);
    deliver("2e", {"Orin: deal?", "11"});
    EXPECT_EQ(w.rtbTradeChat->toPlainText(), QStringLiteral("Mira is ready to trade.\nOrin: deal?"))
        << "only a flag of 1 adds a line";

    w.txtTradeMsg->setText(QStringLiteral("  yes  "));
    // Key code 13 is Enter: the text is sent with its spaces trimmed, and the box is cleared.
    int enter = 13;
    w.txtTradeMsg_KeyDown(enter, 0);
    EXPECT_EQ(sent(), std::vector<std::string>{"trademsg yes"});
    EXPECT_TRUE(w.txtTradeMsg->Text().isEmpty());
}

TEST_F(TradeWindowTest, TheTradeChatKeepsItsLastThousandLines)
{
    open();
    for (int n = 1; n <= 1005; ++n)
        trade().AddTradeText("line " + std::to_string(n), 15);
    EXPECT_EQ(trade().rtbTradeChat->document()->blockCount(), 1000);
    EXPECT_TRUE(trade().rtbTradeChat->toPlainText().startsWith(QStringLiteral("line 6\n")));
}

TEST_F(TradeWindowTest, EveryWayOutEndsTheTrade)
{
    // Cancel.
    open();
    // A pending own item is set so that Cancel can be seen to reset it.
    SetMyTradeItem(2);
    trade().cmdCancel_Click();
    settle();
    EXPECT_EQ(sent(), std::vector<std::string>{"canceltrade"});
    EXPECT_EQ(GetMyTradeItem(), 0);
    EXPECT_FALSE(PlayerTradeWindowShown());

    // The frame's close box acts as Cancel.
    open();
    trade().close();
    settle();
    EXPECT_EQ(sent(), std::vector<std::string>{"canceltrade"});
    EXPECT_FALSE(PlayerTradeWindowShown());

    // Walking away.
    open();
    CloseInteractionWindows();
    settle();
    EXPECT_EQ(sent(), std::vector<std::string>{"canceltrade"});
    EXPECT_FALSE(PlayerTradeWindowShown());
    // Walking away sends "canceltrade" and hides the window, but InPlayerTrade stays set until the
    // server answers.
    EXPECT_TRUE(InPlayerTrade) << "the server's \"2b\" ends that state";

    // The server's end.
    open();
    deliver("2b");
    settle();
    EXPECT_FALSE(PlayerTradeWindowShown());
    EXPECT_FALSE(InPlayerTrade);
    // An end that comes from the server is not answered with a "canceltrade".
    EXPECT_TRUE(sent().empty());
}

TEST_F(TradeWindowTest, MessagesNamingNoPlayerAreDropped)
{
    for (const auto& [id, fields] : std::vector<std::pair<const char*, std::vector<std::string>>>{
             {"1y", {"7"}}, {"2a", {"0"}}, {"2c", {"1", "9", "3", "1", "1", ""}}, {"2d", {"0", "1"}}}) {
        // Each message comes with no trade open, and none of them may leave a partner slot or an
        // open trade behind.
        deliver(id, fields);
        EXPECT_EQ(PartnerTradeSlot, 0) << id;
        EXPECT_FALSE(InPlayerTrade) << id;
    }
}

} // namespace
} // namespace velmora::test
