// The shop window: "0u" read field by field (amounts only for counted items, no maximum after -1, empty offers
// of three fields), the level limits with the red-name default, the rows and their backgrounds, Trade, Repair
// with its dialog, Repair all, Close with "closeshop" once, a second "0u" while open and the refusals.
#include "client/incoming/ShopMessages.h"
#include "client/ui/social/ctrlShopTrade.h"
#include "client/ui/social/frmFixItem.h"
#include "client/ui/social/frmTrade2.h"
#include "tests/client/social/SocialFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace velmora::test {
namespace {

using Fields = std::vector<std::string>;

class ShopWindowTest : public SocialTest {
public:
    void SetUp() override
    {
        SocialTest::SetUp();
        define(4, "Helmet", 3, 4, 20);
        define(5, "Ring", 19, 5, 10);
        define(6, "Fire Tome", 13, 6, 7);
        Spells[7].Name = "Fire Bolt";
        me().Level = 10;
    }
    void TearDown() override
    {
        Spells[7].Name = "";
        SocialTest::TearDown();
    }

    static frmTrade2& shop() { return platform::forms::get<frmTrade2>(); }
    // The offers a "0u" with these offer fields reads.
    static std::vector<ShopOfferRead> read(const Fields& offers, int count)
    {
        Fields all{"0u", "3", "1", std::to_string(count)};
        all.insert(all.end(), offers.begin(), offers.end());
        all.push_back("");
        return ReadShopOffers(IncomingFields(all));
    }
    // A "0u" of a repairing shop with three offers: 100 gold for a sword (levels 1..0 = default), a potion for
    // levels 20..30, and a helmet given for nothing (minimum -1).
    static Fields threeOffers(const char* repairs = "1")
    {
        return {"12", repairs, "3",
                "1", "1", "1", "100", "3", "1", "0",      // gives 100 gold, gets a sword
                "0", "1", "2", "5", "20", "30",           // gets 5 potions at 20..30
                "1", "0", "4", "-1"};                     // gives a helmet, any level
    }
};

TEST_F(ShopWindowTest, OffersAreReadFieldByField)
{
    // An empty offer takes three fields; a counted item carries its amount; -1 has no maximum after it.
    auto offers = read({"0", "0", "5", "1", "1", "2", "7", "3", "-1", "0", "2", "3", "4", "2", "9"}, 3);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_FALSE(offers[0].hasItems);
    EXPECT_EQ(offers[1].giveItems[0], 2);
    EXPECT_EQ(offers[1].giveValues[0], 7);
    EXPECT_EQ(offers[1].getItems[0], 3);
    EXPECT_EQ(offers[1].getValues[0], 0) << "a sword carries no amount";
    EXPECT_EQ(offers[1].minLevel, -1);
    EXPECT_EQ(offers[1].maxLevel, 500);
    EXPECT_EQ(offers[2].getItems[0], 3);
    EXPECT_EQ(offers[2].getItems[1], 4);
    EXPECT_EQ(offers[2].minLevel, 2);
    EXPECT_EQ(offers[2].maxLevel, 9);

    // The default limit: 500, or 1000 with the red name; a maximum of 0 means the default too.
    for (const auto& [redName, expected] : {std::pair{0, 500}, std::pair{1, 1000}}) {
        me().RedName = static_cast<std::uint8_t>(redName);
        EXPECT_EQ(read({"0", "1", "3", "5", "0"}, 1)[0].maxLevel, expected);
        EXPECT_EQ(read({"0", "1", "3", "-1"}, 1)[0].maxLevel, expected);
    }
    me().RedName = 0;
}

TEST_F(ShopWindowTest, AdmittedOffersBecomeRowsAndTradeSendsTheirNumber)
{
    whileModal([] { deliver("0u", threeOffers()); }, [this] {
        auto& w = shop();
        EXPECT_EQ(w.Caption(), QStringLiteral("Shop Trade"));
        EXPECT_EQ(w.tradeCount, 2);
        EXPECT_EQ(w.loadedRows(), 2);
        EXPECT_EQ(w.ShopRowTrade[0], 1);
        EXPECT_EQ(w.ShopRowTrade[1], 3);
        EXPECT_EQ(w.row(1)->y(), w.row(0)->y() + w.row(0)->height()) << "rows stack directly";
        EXPECT_TRUE(w.picRepair->isVisible());
        // Row 0 selected: its give side shows "100 Gold" without a line, the get side the sword's line.
        EXPECT_EQ(w.selectedIndex, 0);
        EXPECT_TRUE(w.row(0)->IsSelected());
        EXPECT_EQ(textOf(w.lblGiveName[1]), "100 Gold");
        EXPECT_FALSE(w.lblGiveStats[1]->isVisible());
        EXPECT_EQ(textOf(w.lblGetName[1]), "Sword");
        EXPECT_EQ(textOf(w.lblGetStats[1]), "Str: 12 Dur: 50");
        EXPECT_FALSE(w.picGive[2]->isVisible());
        EXPECT_EQ(w.row(0)->picGiveVal[0]->isVisible(), true);
        EXPECT_EQ(w.row(0)->picGive[0]->toolTip(), QStringLiteral("100 Gold"));
        // The helmet row gives only: its background lacks the get half.
        EXPECT_EQ(w.row(1)->picture(), frmGFX.picShopTrade_NR.image().convertToFormat(w.row(1)->picture().format()));
        w.ctrlShopTrade_GotFocus(1);
        EXPECT_FALSE(w.row(0)->IsSelected());
        EXPECT_EQ(w.row(1)->picture(),
                  frmGFX.picShopTradeSel_NR.image().convertToFormat(w.row(1)->picture().format()));
        EXPECT_EQ(textOf(w.lblGiveStats[1]), "Def: 0");
        w.picTrade_Click();
        EXPECT_EQ(sent(), std::vector<std::string>{"traderequest 3"});
        w.picRepairAll_Click();
        EXPECT_EQ(sent(), std::vector<std::string>{"fixall"});
        w.picClose_Click();
    });
    settle();
    EXPECT_TRUE(sent().empty()) << "no conversation led here: no \"closeshop\"";
    EXPECT_TRUE(game().picTrade->isEnabled());
}

// An amount tag is a badge in the lower right corner of its item's picture: it covers at most the bottom quarter of
// the 32 x 32 picture drawn 2 pixels inside the box, no more of its width than the number needs, and stays inside
// the row.
TEST_F(ShopWindowTest, AmountTagsLeaveTheItemPicturesInView)
{
    define(8, "Coins", 12);
    ctrlShopTrade row(nullptr);
    for (const std::int32_t amount : {5, 100, 2000000000}) {
        SCOPED_TRACE(amount);
        for (int slot = 1; slot <= 3; ++slot) {
            row.SetGiveValue(slot, amount);
            row.SetGiveItem(slot, 8);
            row.SetGetValue(slot, amount);
            row.SetGetItem(slot, 8);
        }
        for (const auto& [pictures, tags, labels] :
             {std::tie(row.picGive, row.picGiveVal, row.lblGiveVal), std::tie(row.picGet, row.picGetVal, row.lblGetVal)})
            for (std::size_t k = 0; k < 3; ++k) {
                const QRect picture = pictures[k]->geometry();
                const QRect drawn = picture.adjusted(2, 2, -2, -2);
                const QRect tag = tags[k]->geometry();
                ASSERT_FALSE(tags[k]->isHidden());
                EXPECT_EQ(textOf(labels[k]), std::to_string(amount));
                EXPECT_LE((drawn & tag).height(), drawn.height() / 4);
                EXPECT_EQ(tag.right(), picture.right()) << "in the picture's corner";
                EXPECT_TRUE(row.rect().contains(tag));
                if (amount < 1000) {
                    EXPECT_LE(tag.width(), picture.width() * 2 / 3);
                }
            }
    }
}

TEST_F(ShopWindowTest, ASecondShopWhileOpenRebuildsAndCloseTellsTheKeeperOnce)
{
    TalkNpcNum = 4;
    whileModal([] { deliver("0u", threeOffers()); }, [this] {
        me().Level = 25; // now the potion offer is admitted too
        deliver("0u", threeOffers("0"));
        auto& w = shop();
        EXPECT_EQ(w.tradeCount, 3);
        EXPECT_EQ(w.loadedRows(), 3);
        EXPECT_EQ(w.ShopRowTrade[1], 2);
        EXPECT_FALSE(w.picRepair->isVisible());
        w.close(); // the frame closes as Close does
    });
    settle();
    EXPECT_EQ(sent(), std::vector<std::string>{"closeshop"});
    EXPECT_EQ(TalkNpcNum, 0);
}

TEST_F(ShopWindowTest, ShopsWithNothingToOfferOrTooManyRows)
{
    // Nothing admitted and no repairs: no window, the shop button enabled again.
    game().picTrade->setEnabled(false);
    me().Level = 600;
    deliver("0u", threeOffers("0"));
    settle();
    EXPECT_FALSE(ShopWindowShown());
    EXPECT_TRUE(game().picTrade->isEnabled());

    // The same for a repairing shop: the window with Repair and Repair all only.
    whileModal([] { deliver("0u", threeOffers("1")); }, [] {
        EXPECT_FALSE(shop().picTrade->isVisible());
        EXPECT_TRUE(shop().picRepairAll->isVisible());
        shop().picClose_Click();
    });
    settle();

    // Nine rows to show: dropped before anything changes.
    me().Level = 10;
    Fields nine{"1", "0", "9"};
    for (int i = 0; i < 9; ++i)
        nine.insert(nine.end(), {"0", "1", "3", "-1"});
    deliver("0u", nine);
    settle();
    EXPECT_FALSE(platform::forms::isLoaded<frmTrade2>());
}

TEST_F(ShopWindowTest, StatisticsLinesByItemType)
{
    struct Row {
        std::int16_t type;
        std::int32_t data1;
        std::int32_t data2;
        bool getSide;
        const char* line; // nullptr: no line
    };
    const Row rows[] = {
        {1, 50, 12, false, "Str: 12"},
        {1, 50, 12, true, "Str: 12 Dur: 50"},
        {22, 30, 4, true, "Def: 4 Dur: 30"},
        {26, 9, 3, true, "Magi: 3 Chrg: 9"},
        {13, 7, 0, false, "Teaches spell: Fire Bolt"},
        {13, 501, 0, false, nullptr},
        {6, 25, 0, true, "Effect: +25 mp"},
        {10, 5, 0, false, "Effect: -5 sp"},
        {15, 0, 0, false, "Effect: cures poison"},
        {16, 0, 0, true, "Effect: ??"},
        {12, 0, 0, false, nullptr},
        {19, 10, 2, true, nullptr},
    };
    for (const Row& r : rows) {
        define(9, "Thing", r.type, 9, r.data1);
        Items[9].Data2 = r.data2;
        const auto line = ShopStatsLine(9, r.getSide);
        if (r.line == nullptr)
            EXPECT_FALSE(line.has_value()) << r.type;
        else
            EXPECT_EQ(line.value_or("-"), r.line) << r.type;
    }
}

TEST_F(ShopWindowTest, RepairListsDamagedEquipmentAndFixesByToken)
{
    auto& fix = platform::forms::get<frmFixItem>();
    put(7, 4, 0, 3);   // a helmet at 3 of 20
    put(9, 5, 0, 1);   // a ring: never listed
    put(10, 3, 0, 50); // a sword at full durability
    put(11, 2001);     // outside the item table
    ASSERT_TRUE(fix.LoadList());
    EXPECT_EQ(fix.cmbItem->ListCount(), 1);
    EXPECT_EQ(fix.cmbItem->List(0), QStringLiteral("Helmet: 7"));
    EXPECT_EQ(fix.FixSlots, std::vector<std::int16_t>{7}) << "entry 0 is slot 7";
    fix.chkFix_Click();
    fix.chkFix_Click();
    const auto fixes = sentSince(server_);
    ASSERT_EQ(fixes.size(), 2u);
    EXPECT_EQ(fixes[0].id, "fixitem");
    EXPECT_EQ(fixes[0].fields[1], "7");
    EXPECT_EQ(fixes[1].fields[1], "7");
    EXPECT_NE(fixes[0].fields[0], fixes[1].fields[0]) << "each request has a token of its own";

    // Nothing to repair.
    put(7, 4, 0, 20);
    platform::forms::unload<frmFixItem>();
    settle();
    whileModal([] { deliver("0u", threeOffers()); }, [] {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Nothing to repair!"), QStringLiteral("Velmora"),
                              platform::MsgResult::Ok);
        shop().picRepair_Click();
        shop().picClose_Click();
    });
}

TEST_F(ShopWindowTest, SummaryAndEditorCopiesAreStored)
{
    Shops[3].Revision = 9;
    deliver("0p", {"3", "11", "Armoury", "Welcome", "Bye"});
    EXPECT_EQ(Shops[3].Revision, 11);
    EXPECT_EQ(Shops[3].Name.trimmed(), "Armoury");
    Fields edit{"3", "Forge", "Hi", "Later", "1"};
    for (int t = 1; t <= 8; ++t) {
        for (int k = 1; k <= 3; ++k)
            edit.insert(edit.end(), {std::to_string(t), std::to_string(k), "0", "0"});
        edit.insert(edit.end(), {"1", "0", "0", "2.5"});
    }
    deliver("0q", edit);
    EXPECT_EQ(Shops[3].Revision, 11) << "the editor's copy keeps the stamp";
    EXPECT_EQ(Shops[3].Name.trimmed(), "Forge");
    EXPECT_EQ(Shops[3].Trade[8].GiveItem[3], 8);
    EXPECT_EQ(Shops[3].Trade[8].GiveValue[3], 3);
    EXPECT_EQ(Shops[3].Trade[2].Price, 2.5);
    deliver("0p", {"501", "1", "x", "", ""});
    deliver("0q", Fields{"0"});
    EXPECT_EQ(Shops[3].Name.trimmed(), "Forge");
    ClearShopRecords();
}

} // namespace
} // namespace velmora::test
