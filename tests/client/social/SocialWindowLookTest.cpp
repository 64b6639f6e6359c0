// How the trade, shop, bank, dice and party windows look: golden images of each in a typical state, and the
// shared layout check (nothing clipped, outside its window or covering another control, text readable).
#include "client/ui/game/modDiceRolls.h"
#include "client/ui/social/ctrlDiceRoll.h"
#include "client/ui/social/ctrlParty.h"
#include "client/ui/social/frmChangeClass.h"
#include "client/ui/social/frmFixItem.h"
#include "client/ui/social/frmItemBank.h"
#include "client/ui/social/frmPlayerTrade.h"
#include "client/ui/social/frmRenameEquip.h"
#include "client/ui/social/frmSpriteChange2.h"
#include "client/ui/social/frmTrade2.h"
#include "tests/client/social/SocialFixture.h"
#include "tests/support/LayoutCheck.h"

namespace velmora::test {
namespace {

class SocialWindowLookTest : public SocialTest {
public:
    void SetUp() override
    {
        SocialTest::SetUp();
        // SetUp gives every look test the same items and inventory, so each golden image is drawn
        // from the same state; slot 2's sword shows as worn because WeaponSlot names that slot.
        define(4, "Helmet", 3, 4, 20);
        put(1, 2, 50);
        put(2, 3, 0, 40, 1);
        put(3, 1, 900);
        me().WeaponSlot = 2;
    }
    // The grab is converted to RGB32 before comparison, so the golden match does not depend on the
    // pixel format the grab returns.
    static QImage look(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static std::filesystem::path golden(const char* name)
    {
        // Golden files are kept under tests/client/social/golden; sourcePath turns that relative
        // name into the path the comparison reads.
        return sourcePath(std::string("tests/client/social/golden/") + name);
    }
};

TEST_F(SocialWindowLookTest, TradeWindow)
{
    // Together these messages open a trade, fill both offer panels, set a ready mark and add a
    // chat line, so every part of the window has content.
    deliver("2a", {"2"});
    deliver("2c", {"0", "2", "20", "0", ""});
    deliver("2c", {"2", "2", "3", "1", "40", "Edge"});
    deliver("2d", {"2", "1"});
    deliver("2e", {"Orin: fair?", "11"});
    auto& w = platform::forms::get<frmPlayerTrade>();
    // Selecting the potions and running the item timer once paints the item pictures before the
    // window is checked and grabbed.
    w.lstInv->setListIndex(1);
    w.tmrBltItems_Timer();
    // An empty string from layoutFaults means no control was clipped, outside its window or
    // covering another.
    EXPECT_EQ(layoutFaults(&w), "");
    EXPECT_TRUE(matchesGoldenImage(golden("trade_window.png"), look(&w)));
}

TEST_F(SocialWindowLookTest, ShopWindowWithThreeRows)
{
    // The shop is shown modally: the second function runs while it is open, and its closing click
    // ends that modal show.
    whileModal([] {
        deliver("0u", {"1", "1", "3", "1", "1", "1", "100", "3", "-1", "0", "1", "2", "5", "-1", "1", "0", "4", "-1"});
    }, [this] {
        auto& w = platform::forms::get<frmTrade2>();
        EXPECT_EQ(w.tradeCount, 3);
        // Each loaded row's sprite timer is run once so that every row picture is painted before
        // the grab.
        for (int r = 0; r < w.loadedRows(); ++r)
            w.row(r)->tmrSprite_Timer();
        w.tmrBltItems_Timer();
        // An amount tag lies over the bottom of its item's picture.
        LayoutRules rules;
        rules.mayOverlap = {{QStringLiteral("picGive"), QStringLiteral("picGiveVal")},
                            {QStringLiteral("picGet"), QStringLiteral("picGetVal")}};
        EXPECT_EQ(layoutFaults(&w, rules), "");
        EXPECT_TRUE(matchesGoldenImage(golden("shop_window.png"), look(&w)));
        w.picClose_Click();
    });
}

TEST_F(SocialWindowLookTest, BankWithSelectedWornAndSoulboundSlots)
{
    deliver("8a", {"14", "1", "7", "0", "", "3", "1", "35", "Edge", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                   "0", "0"});
    auto& w = platform::forms::get<frmItemBank>();
    w.picInvShow_MouseUp(1, 0, 40, 4); // the worn, soulbound sword
    // Running the bank timer draws both grids with the selected slot marked.
    w.tmrBank_Timer();
    // The grids scroll inside their frames.
    LayoutRules rules;
    rules.mayLeave = {QStringLiteral("picBankShow"), QStringLiteral("picInvShow")};
    EXPECT_EQ(layoutFaults(&w, rules), "");
    EXPECT_TRUE(matchesGoldenImage(golden("bank_window.png"), look(&w)));
}

TEST_F(SocialWindowLookTest, DicePromptAndPartyPanel)
{
    define(8, "Crown", 4, 8);
    // Resetting the dice rolls makes the prompt this "8n" creates the first entry of DiceRolls.
    ResetDiceRolls();
    deliver("8n", {"12", "8", "0"});
    ctrlDiceRoll& prompt = *game().DiceRolls[0];
    prompt.tmrPic_Timer();
    EXPECT_EQ(layoutFaults(&prompt), "");
    EXPECT_TRUE(matchesGoldenImage(golden("dice_prompt.png"), look(&prompt)));

    // The panel is shown before the party list arrives, so the check and the grab see it as
    // displayed.
    game().picParty->show();
    deliver("8i", {"3", "1", "300", "Orin", "Harbour", "1", "17", "Sela", "Whispering Woods", "0", "5", "x", "y", "1"});
    game().ctrlParty->row_Click(2);
    EXPECT_EQ(layoutFaults(game().picParty), "");
    EXPECT_TRUE(matchesGoldenImage(golden("party_panel.png"), look(game().picParty)));
}

TEST_F(SocialWindowLookTest, DialogsLayOutCleanly)
{
    // A helmet (item 4, defined in SetUp) in slot 7 gives the repair list an entry, and LoadList
    // must report success.
    put(7, 4, 0, 3);
    auto& fix = platform::forms::get<frmFixItem>();
    ASSERT_TRUE(fix.LoadList());
    EXPECT_EQ(layoutFaults(&fix), "");
    EXPECT_EQ(layoutFaults(&platform::forms::get<frmRenameEquip>()), "");
    EXPECT_EQ(layoutFaults(&platform::forms::get<frmChangeClass>()), "");
    SpriteCount = 10;
    SpriteAvailable.recreate(10, SpriteCap);
    // The loop marks indices 0 through 10, so the array recreated with upper bound 10 has to
    // include index 10.
    for (int s = 0; s <= 10; ++s)
        SpriteAvailable[s] = 1;
    auto& chooser = platform::forms::get<frmSpriteChange2>();
    // The chooser is shown without blocking, owned by the game window, so its layout can be
    // checked directly.
    chooser.showModeless(&game());
    EXPECT_EQ(layoutFaults(&chooser), "");
}

} // namespace
} // namespace velmora::test
