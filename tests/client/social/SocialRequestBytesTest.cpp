// The exact bytes of every request the trade, shop, repair, bank, party, dice and item-use windows send, against
// one golden file. Tokens are made with a fixed scramble draw.
#include "client/codec/modEncryption.h"
#include "client/core/modItemUse.h"
#include "client/ui/social/ctrlDiceRoll.h"
#include "client/ui/social/ctrlParty.h"
#include "client/ui/social/frmChangeClass.h"
#include "client/ui/social/frmFixItem.h"
#include "client/ui/social/frmItemBank.h"
#include "client/ui/social/frmPlayerTrade.h"
#include "client/ui/social/frmRenameEquip.h"
#include "client/ui/social/frmSpriteChange2.h"
#include "client/ui/social/frmTrade2.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/social/SocialFixture.h"

namespace velmora::test {
namespace {

class SocialRequestBytesTest : public SocialTest {
public:
    void SetUp() override
    {
        SocialTest::SetUp();
        // A draw that always returns 0 makes every scrambled token the same on each run, so the
        // bytes can match a stored file.
        SetScrambleDraw([](int) { return 0; });
    }
    void TearDown() override
    {
        // The empty function hands the draw back to its default for later tests.
        SetScrambleDraw({});
        SocialTest::TearDown();
    }
};

TEST_F(SocialRequestBytesTest, EveryRequestMatchesTheGoldenBytes)
{
    std::string golden;
    // Each call records the bytes that `send` produced under its name. The entries are appended in
    // the order the test runs, so that order must match the golden file.
    auto add = [&](const std::string& name, const std::function<void()>& send) {
        golden += requestGoldenEntry(server_, name, send);
    };
    put(1, 2, 50);
    put(2, 3, 0, 40);
    put(3, 10);
    define(4, "Helmet", 3, 4, 20);
    define(10, "Sprite Token", 17, 10);

    deliver("1y", {"2"});
    add("accept the trade", [&] { say("/yes"); });
    deliver("2a", {"2"});
    auto& trade = platform::forms::get<frmPlayerTrade>();
    trade.lstInv->setListIndex(1);
    trade.txtValue->setText(QStringLiteral("20"));
    add("offer 20 potions", [&] { trade.cmdTrade_Click(); });
    add("ready", [&] { trade.picLocReady_Click(); });
    trade.txtTradeMsg->setText(QStringLiteral("deal"));
    add("trade chat", [&] {
        // 13 is the Enter key code, the same one say() passes to ParseChatLine.
        int enter = 13;
        trade.txtTradeMsg_KeyDown(enter, 0);
    });
    add("cancel the trade", [&] { trade.cmdCancel_Click(); });
    settle();

    // A nonzero TalkNpcNum makes Close send "closeshop", as ShopWindowTest shows.
    TalkNpcNum = 3;
    // The second field switches repairs on, so Repair and Repair all are offered alongside the
    // single trade.
    whileModal([] { deliver("0u", {"1", "1", "1", "0", "1", "3", "-1"}); }, [&] {
        auto& shop = platform::forms::get<frmTrade2>();
        add("buy offer 1", [&] { shop.picTrade_Click(); });
        add("repair all", [&] { shop.picRepairAll_Click(); });
        auto& fix = platform::forms::get<frmFixItem>();
        // The sword in slot 2 is at 40 of its 50 durability, so it is the only damaged entry.
        ASSERT_TRUE(fix.LoadList());
        add("repair the first damaged slot, 2", [&] { fix.chkFix_Click(); });
        // The repair form is unloaded before the shop closes, so it does not outlive the modal
        // loop.
        platform::unloadForm(&fix);
        add("close the shop", [&] { shop.picClose_Click(); });
    });
    settle();

    deliver("8a", {"2", "1", "7", "0", "", "0"});
    auto& bank = platform::forms::get<frmItemBank>();
    bank.picInvShow_MouseUp(1, 0, 0, 0);
    bank.txtInvVal->setText(QStringLiteral("12"));
    add("deposit 12 from slot 1", [&] { bank.lblDeposit_Click(); });
    bank.picBankShow_MouseUp(1, 0, 0, 0);
    add("withdraw the whole stack of bank slot 1", [&] { bank.picBankShow_DblClick(); });
    bank.lblClose_Click();
    settle();

    game().picParty->show();
    deliver("8i", {"1", "1", "300", "Orin", "Harbour", "1"});
    game().ctrlParty->row_Click(1);
    add("kick player 300", [&] { game().lblPartyKick_Click(); });
    define(8, "Crown", 4, 8);
    // Answering roll 12 hides prompt 0, so roll 13 reuses that same prompt.
    deliver("8n", {"12", "8", "0"});
    add("roll for roll 12", [&] { game().DiceRolls[0]->cmdRoll_Click(); });
    deliver("8n", {"13", "8", "0"});
    add("pass roll 13", [&] { game().DiceRolls[0]->cmdNoRoll_Click(); });

    SpriteCount = 10;
    SpriteAvailable.recreate(10, SpriteCap);
    for (int sprite = 0; sprite <= 10; ++sprite)
        SpriteAvailable[sprite] = 1;
    auto& chooser = platform::forms::get<frmSpriteChange2>();
    chooser.SetInvNum(3);
    chooser.showModeless(&game());
    // A y of 36 falls in row index 1, which on the first page holds sprite 1.
    chooser.picSprite_MouseDown(1, 0, 4, 32 + 4);
    add("token in slot 3 for sprite 1", [&] { chooser.lblDone_Click(); });
    settle();

    define(11, "Naming Kit", 27, 11);
    put(5, 11);
    whileModal([] { UseInventoryItem(5); }, [&] {
        auto& rename = platform::forms::get<frmRenameEquip>();
        // Entry 1 names slot 2, the sword.
        rename.cmbInv->setListIndex(1);
        rename.txtItemName->setText(QStringLiteral("Edge"));
        add("name slot 2 Edge with the kit in slot 5", [&] { rename.cmdSave_Click(); });
    });
    define(12, "Class Scroll", 34, 12);
    put(6, 12);
    // Classes gets indices 0 and 1, so entry 1 of the list is class 1.
    ClassCount = 1;
    ASSERT_TRUE(Classes.recreate(1, 1));
    whileModal([] { UseInventoryItem(6); }, [&] {
        auto& change = platform::forms::get<frmChangeClass>();
        change.cmbClass->setListIndex(1);
        add("class 1 with the item in slot 6", [&] { change.cmdOk_Click(); });
    });
    ClassCount = 0;
    Classes.recreate(0, 0);

    // The whole concatenated string must match the file, so a change to any single request fails
    // this test.
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/social/golden/social_requests.txt"), golden));
}

} // namespace
} // namespace velmora::test
