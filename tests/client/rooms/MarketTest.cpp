// The global market: listings stored and grown by the server's messages, the grid built from them (filter, item
// cell, price), the row choice deciding the one action, and the offer panel's checks.
#include "client/records/MarketRecords.h"
#include "client/ui/social/frmMarket.h"
#include "tests/client/rooms/RoomsFixture.h"

namespace velmora::test {
namespace {

// Defines a sword with maximum durability 40, a key of type 11 and item 5 of type 20, which the
// filter test relies on.
class MarketTest : public RoomsTest {
public:
    void SetUp() override
    {
        RoomsTest::SetUp();
        define(3, "Sword", 1, 3, 40);
        define(4, "Key", 11, 4);
        define(5, "Strange Dust", 20, 5);
        clock_.advance(10);
    }

    // "4k" for listing `index`.
    static void listing(int index, const char* id, int item, int value, int dur, int price, const char* seller,
                        const char* kind = "4k")
    {
        // The fields go in the order index, id, date, item, value, durability, price and seller,
        // and the date is always "12/01". Passing "4r" as kind adds a listing while the grid is
        // open.
        deliver(kind, {std::to_string(index), id, "12/01", std::to_string(item), std::to_string(value),
                       std::to_string(dur), std::to_string(price), seller});
    }
    static frmMarket& market() { return platform::forms::get<frmMarket>(); }
    static std::vector<std::string> row(int r)
    {
        std::vector<std::string> cells;
        for (int c = 0; c < 4; ++c)
            cells.push_back(platform::fromUnicode(market().gridMarket->TextMatrix(r, c)));
        return cells;
    }
    static std::string message() { return platform::fromUnicode(market().lblMessage->text()); }
};

TEST_F(MarketTest, ListingsGrowToTheServersIndexAndRefuseIndexesBeyondTheSixteenBitRows)
{
    // The array grows to the given index, 5, and the entries 1 to 4, never named, stay default.
    listing(5, "a5", 3, 1, 12, 100, "Orin");
    EXPECT_EQ(MarketListings.last(), 5);
    EXPECT_EQ(MarketListings[3], MarketListing{});
    EXPECT_EQ(MarketListings[5].Dur, 12);
    listing(MarketListingCap, "top", 3, 1, 40, 1, "Orin");
    EXPECT_EQ(MarketListings.last(), MarketListingCap);
    // One past MarketListingCap and -1 are both dropped.
    listing(MarketListingCap + 1, "over", 3, 1, 40, 1, "Orin");
    listing(-1, "under", 3, 1, 40, 1, "Orin");
    EXPECT_EQ(MarketListings.last(), MarketListingCap) << "the message is dropped";
    ResetMarketListings();
    EXPECT_EQ(MarketListings.last(), 0);
}

TEST_F(MarketTest, TheGridShowsEveryValidListingWithItsItemCellAndGroupedPrice)
{
    // 2500000 is written with comma groups and a g, and durability 12 of 40 adds "~12/40 dur".
    listing(0, "a0", 3, 1, 12, 2500000, "Orin");
    listing(1, "a1", 3, 1, 40, 10, "Mira");
    listing(2, "a2", 2, 25, 0, 7, "Orin");   // a potion: the amount first
    listing(3, "a3", 1, 900, 0, 1000, "Orin"); // currency
    // Item 0 makes no offer, and neither do the empty entries 4 and 5, so four offer rows remain.
    listing(6, "a6", 0, 1, 0, 5, "Orin");    // no item: not an offer
    deliver("4m");
    ASSERT_TRUE(market().isVisible());
    EXPECT_EQ(market().shownOffers(), 4);
    EXPECT_EQ(row(0), (std::vector<std::string>{"Date", "Item", "Price", "Seller"}));
    EXPECT_EQ(row(1), (std::vector<std::string>{"12/01", "Sword ~12/40 dur", "2,500,000g", "Orin"}));
    EXPECT_EQ(row(2)[1], "Sword") << "full durability adds nothing";
    EXPECT_EQ(row(3)[1], "25 Red Potion");
    EXPECT_EQ(row(4)[1], "900 Gold");
    EXPECT_EQ(row(5)[0], "");
    EXPECT_TRUE(market().cmdPurchase->isHidden());
    // The grid keeps 15 rows however few offers there are.
    EXPECT_EQ(market().gridMarket->Rows(), 15);
}

TEST_F(MarketTest, FilterEntriesShowTheirItemTypesAndOtherTakesEveryTypeNoEntryShows)
{
    struct Case {
        int filter;
        std::int16_t type;
        bool shown;
    };
    // Filters 1 to 9 take their own types, and filter 9 takes both 5 and 16. Filter 10 takes types
    // that no other entry names, here 0, 12, 14, 18 and 34, and refuses 17 and 5, which filters 8
    // and 9 show.
    const Case cases[] = {{0, 20, true},  {1, 4, true},   {1, 5, false},  {2, 1, true},  {3, 2, true},
                          {4, 3, true},   {5, 4, true},   {6, 13, true},  {7, 11, true}, {8, 17, true},
                          {9, 5, true},   {9, 16, true},  {9, 12, false}, {10, 0, true}, {10, 12, true},
                          {10, 14, true}, {10, 18, true}, {10, 34, true}, {10, 17, false}, {10, 5, false}};
    for (const Case& c : cases) {
        // Item 7 is redefined with each case's type before the check.
        define(7, "Thing", c.type, 7);
        EXPECT_EQ(MarketFilterShows(c.filter, 7), c.shown) << "filter " << c.filter << ", type " << c.type;
    }
    listing(1, "s", 3, 1, 40, 10, "Orin");
    listing(2, "k", 4, 1, 0, 10, "Orin");
    listing(3, "d", 5, 1, 0, 10, "Orin");
    deliver("4m");
    // Filter 7 keeps only the key, of type 11, which moves into row 1.
    market().cmbListType->setListIndex(7);
    EXPECT_EQ(market().shownOffers(), 1);
    EXPECT_EQ(row(1)[1], "Key");
    // The sword's old row 2 is emptied by the reload but not removed.
    EXPECT_EQ(row(2)[1], "") << "the rows below are only emptied";
    market().cmbListType->setListIndex(10);
    // Filter 10 also shows the type 20 dust.
    EXPECT_EQ(row(1)[1], "Strange Dust");
}

TEST_F(MarketTest, AShownListingIsNotAddedTwiceAndANewOneTakesTheFirstEmptyRow)
{
    listing(0, "a0", 3, 1, 40, 10, "Orin");
    deliver("4m");
    // Listing 0 is already shown, so its "4r" adds no second row. Listing 4 is new and goes to row
    // 2, the first empty one.
    listing(0, "a0", 3, 1, 40, 10, "Orin", "4r");
    EXPECT_EQ(market().shownOffers(), 1);
    listing(4, "a4", 4, 1, 0, 30, "Bram", "4r");
    EXPECT_EQ(market().shownOffers(), 2);
    EXPECT_EQ(row(2)[3], "Bram");
    deliver("4n", {"Offer sold."});
    EXPECT_EQ(message(), "Offer sold.");
    market().cmdClose_Click();
    settle();
    // With the window closed, "4r" still stores the listing and "4n" shows nothing. Reopening with
    // "4m" lists all three offers with an empty message.
    listing(5, "a5", 4, 1, 0, 30, "Bram", "4r");
    deliver("4n", {"not shown later"});
    EXPECT_EQ(MarketListings[5].Id, "a5") << "stored while the window is closed";
    deliver("4m");
    EXPECT_EQ(market().shownOffers(), 3);
    EXPECT_EQ(message(), "");
}

TEST_F(MarketTest, TheChosenRowDecidesPurchaseOrWithdrawAndPurchaseNeedsOneStackThatPays)
{
    // Two stacks of 600 of item 1, the currency, would pay 1000 together. Purchase needs one stack
    // of at least the price, so 600 pays only the 500 listing.
    put(1, 1, 600);
    put(2, 1, 600);
    listing(0, "a0", 3, 1, 40, 1000, "Orin"); // two stacks together would pay, one does not
    listing(1, "a1", 3, 1, 40, 500, "Orin");
    listing(2, "a2", 3, 1, 40, 99999, "Mira");
    deliver("4m");
    auto& m = market();
    // Row r holds listing r - 1, so row 1 is listing 0 at 1000: Purchase shows but stays disabled.
    clickRow(*m.gridMarket, 1);
    EXPECT_EQ(m.SelectedRow, 1);
    EXPECT_EQ(m.cmdPurchase->text(), "Purchase");
    EXPECT_FALSE(m.cmdPurchase->isEnabled());
    EXPECT_TRUE(m.cmdPurchase->isVisible());
    // Listing 2 is sold by Mira, and its row offers Withdraw, enabled even though its 99999 price
    // is beyond either stack.
    clickRow(*m.gridMarket, 3);
    EXPECT_EQ(m.cmdPurchase->text(), "Withdraw");
    EXPECT_TRUE(m.cmdPurchase->isEnabled());
    m.gridMarket->setRow(3);
    EXPECT_EQ(m.gridMarket->CellBackColor(), frmMarket::kRowChosen);
    clickRow(*m.gridMarket, 2);
    EXPECT_TRUE(m.cmdPurchase->isEnabled());
    // Row 6 lies below the last offer, so the choice stays on row 2.
    clickRow(*m.gridMarket, 6); // below the last offer
    EXPECT_EQ(m.SelectedRow, 2);
    // The purchase names the listing index and its id, 1 and a1 for row 2.
    m.cmdPurchase_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"mkt_buy 1 a1"}));
    EXPECT_EQ(message(), "Attempting to purchase item...");
    clickRow(*m.gridMarket, 3);
    m.cmdPurchase_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"mkt_withdrl 2 a2"}));
    EXPECT_EQ(message(), "Attempting to withdrawl offer...");
    // Changing the filter reloads the grid, which clears the chosen row and hides the button.
    m.cmbListType->setListIndex(1); // a reload forgets the row
    EXPECT_EQ(m.SelectedRow, 0);
    EXPECT_TRUE(m.cmdPurchase->isHidden());
}

TEST_F(MarketTest, TheOfferPanelChecksAmountAndPriceBeforeItSends)
{
    // Slot 1 is a sword of durability 40, worn as the weapon, and slot 2 holds 30 of the potion.
    put(1, 3, 0, 40);
    put(2, 2, 30);
    me().WeaponSlot = 1;
    deliver("4o", {"2", "1"});
    deliver("4m");
    auto& m = market();
    m.cmdOfferItem_Click();
    EXPECT_TRUE(m.picOfferItem->isVisible());
    EXPECT_EQ(m.cmdOfferItem->text(), "Buy Item(s)");
    EXPECT_EQ(m.cmdPurchase->text(), "Offer");
    EXPECT_EQ(platform::fromUnicode(m.lstInv->List(0)), "1: Sword (worn)");
    EXPECT_EQ(platform::fromUnicode(m.lstInv->List(1)), "2: >>Red Potion (30)");
    // Slot 7 is empty and shows only its number.
    EXPECT_EQ(platform::fromUnicode(m.lstInv->List(6)), "7:");
    EXPECT_TRUE(m.txtOfferAmmount->isHidden()) << "a sword has no amount";

    struct Case {
        int line;
        const char* amount;
        const char* price;
        const char* message;
        std::vector<std::string> sent;
    };
    // The top price is 2147366918, and anything above it, zero, negative or empty is refused.
    // Fractions round half to even: price 12.5 gives 12, amount 2.5 gives 2 and 3.5 gives 4. The
    // amount is sent as a third value only for the potion.
    const Case cases[] = {
        {0, "1", "2147366918", "Attempting to offer item...", {"mkt_sell 1 2147366918"}},
        {0, "1", "2147366919", "Invalid offer price.", {}},
        {0, "1", "0", "Invalid offer price.", {}},
        {0, "1", "-5", "Invalid offer price.", {}},
        {0, "1", "", "Invalid offer price.", {}},
        {0, "1", "99999999999", "Invalid offer price.", {}},
        {0, "1", "12.5", "Attempting to offer item...", {"mkt_sell 1 12"}},
        {1, "2.5", "10", "Attempting to offer item...", {"mkt_sell 2 10 2"}},
        {1, "3.5", "10", "Attempting to offer item...", {"mkt_sell 2 10 4"}},
        {1, "0", "10", "Invalid offer ammount.", {}},
        {1, "2147366919", "10", "Invalid offer ammount.", {}},
        {6, "1", "10", "Please select an actual item.", {}},
    };
    for (const Case& c : cases) {
        m.lstInv->setListIndex(c.line);
        m.txtOfferAmmount->setText(QString::fromLatin1(c.amount));
        m.txtOfferPrice->setText(QString::fromLatin1(c.price));
        m.cmdPurchase_Click();
        EXPECT_EQ(message(), c.message) << c.amount << " for " << c.price;
        EXPECT_EQ(sent(), c.sent) << c.amount << " for " << c.price;
    }
    m.lstInv->setListIndex(1);
    EXPECT_TRUE(m.txtOfferAmmount->isVisible());
    // The second click returns to the grid with Purchase hidden, since no row is chosen.
    m.cmdOfferItem_Click();
    EXPECT_TRUE(m.gridMarket->isVisible());
    EXPECT_EQ(m.cmdPurchase->text(), "Purchase");
    EXPECT_TRUE(m.cmdPurchase->isHidden());
}

} // namespace
} // namespace velmora::test
