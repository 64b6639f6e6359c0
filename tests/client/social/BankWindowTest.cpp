// The item bank: "8a" read slot by slot and its limits, "8b", both grids drawn every tick (locked cells past the
// account, the worn mark and the soulbound X), one selection at a time, the detail labels, deposits and
// withdrawals with their amounts and refusals, the double click, and every way the window closes.
#include "client/ui/social/frmItemBank.h"
#include "client/ui/social/frmPlayerTrade.h"
#include "tests/client/social/SocialFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace velmora::test {
namespace {

using Fields = std::vector<std::string>;

class BankWindowTest : public SocialTest {
public:
    void SetUp() override
    {
        SocialTest::SetUp();
        put(1, 2, 30); // potions
        put(2, 3, 0, 40, 1);
        me().WeaponSlot = 2;
    }

    static frmItemBank& bank() { return platform::forms::get<frmItemBank>(); }
    // An "8a" of `count` slots: slot 1 holds 7 gold, slot 2 a sword "Edge", the rest are empty.
    static void openBank(int count = 40)
    {
        Fields f{std::to_string(count), "1", "7", "0", "", "3", "1", "35", "Edge"};
        for (int j = 3; j <= count; ++j)
            f.push_back("0");
        deliver("8a", f);
    }
    static void click(platform::PictureBox* grid, int x, int y)
    {
        if (grid == bank().picInvShow)
            bank().picInvShow_MouseUp(1, 0, float(x), float(y));
        else
            bank().picBankShow_MouseUp(1, 0, float(x), float(y));
    }
    static QRgb pixel(platform::PictureBox* grid, int x, int y) { return grid->image().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(BankWindowTest, TheWholeBankIsReadSlotBySlotAndOpensTheWindow)
{
    deliver("8a", {"3", "0", "0", "5", "10", "1", ""}); // slots 1 and 2 take one field each
    EXPECT_EQ(BankSlotCount, 3);
    EXPECT_EQ(BankSlots[1].Item, 0);
    EXPECT_EQ(BankSlots[3].Item, 5);
    EXPECT_EQ(BankSlots[3].Value, 10);
    EXPECT_TRUE(ItemBankWindowShown());
    EXPECT_EQ(bank().Caption(), QStringLiteral("Item Bank"));

    deliver("8b", {"3", "0"});
    EXPECT_EQ(BankSlots[3].Item, 0);
    EXPECT_EQ(BankSlots[3].Value, 10) << "an emptied slot keeps its other fields";
    deliver("8b", {"4", "2", "1", "1", ""});
    EXPECT_FALSE(BankSlots.contains(4));

    // No account: the line, no window, the old slots kept.
    bank().lblClose_Click();
    settle();
    deliver("8a", {"0"});
    EXPECT_EQ(lastOf(chatLines()), (ChatLine{"You don't appear to have access to a bank account!", 15, 7}));
    EXPECT_FALSE(ItemBankWindowShown());
    // More slots than the grid has cells: dropped before anything changes.
    Fields tooMany{std::to_string(BankSlotCap + 1)};
    tooMany.insert(tooMany.end(), std::size_t(BankSlotCap + 1), "0");
    deliver("8a", tooMany);
    EXPECT_EQ(BankSlotCount, 0);
    EXPECT_FALSE(ItemBankWindowShown());
    deliver("8a", {"3", "0", "0", "5", "10", "1", ""});
    deliver("8a", tooMany);
    EXPECT_EQ(BankSlotCount, 3);
    EXPECT_EQ(BankSlots[3].Item, 5);
}

TEST_F(BankWindowTest, GridsDrawLockedCellsWornMarksAndSoulboundSlots)
{
    openBank(40);
    auto& w = bank();
    w.tmrBank_Timer();
    const QImage locked = frmGFX.picContainerSlotLocked.image();
    EXPECT_EQ(pixel(w.picBankShow, 32 * 4 + 16, 32 * 3 + 13), locked.pixel(16, 13) & 0xFFFFFF) << "slot 41 locked";
    EXPECT_NE(pixel(w.picBankShow, 32 * 3 + 16, 32 * 3 + 13), locked.pixel(16, 13) & 0xFFFFFF) << "slot 40 open";
    // Slot 2 of the inventory is worn and soulbound: the X's red lies over the cell.
    EXPECT_EQ(pixel(w.picInvShow, 32 + 6, 4), frmGFX.picContainerSlotX.image().pixel(6, 4) & 0xFFFFFF);
    // A locked cell or the same slot again changes nothing.
    click(w.picBankShow, 32 * 5, 32 * 3);
    EXPECT_EQ(w.SelectedBankSlot, 0);
}

TEST_F(BankWindowTest, OneSlotIsSelectedAtATimeWithItsDetails)
{
    openBank();
    auto& w = bank();
    click(w.picInvShow, 0, 0); // the first pixel of slot 1
    EXPECT_EQ(w.SelectedInvSlot, 1);
    EXPECT_EQ(textOf(w.lblItemName_Inv), "30 Red Potion");
    EXPECT_TRUE(w.txtInvVal->isVisible());
    EXPECT_FALSE(w.lblItemDur_Inv->isVisible());
    click(w.picInvShow, 32, 0);
    EXPECT_EQ(textOf(w.lblItemName_Inv), "Sword");
    EXPECT_EQ(textOf(w.lblItemDur_Inv), "dur 40/50");
    EXPECT_EQ(inkOf(w.lblItemName_Inv), QColor(108, 234, 190)) << "soulbound";
    EXPECT_FALSE(w.txtInvVal->isVisible());

    click(w.picBankShow, 33, 1);
    EXPECT_EQ(w.SelectedInvSlot, 0);
    EXPECT_EQ(w.SelectedBankSlot, 2);
    EXPECT_FALSE(w.lblItemName_Inv->isVisible());
    EXPECT_EQ(textOf(w.lblItemName_Bank), "Edge (Sword)");
    EXPECT_EQ(textOf(w.lblItemDur_Bank), "dur 35/50");
    EXPECT_EQ(inkOf(w.lblItemName_Bank), QColor(192, 192, 192));
    click(w.picInvShow, 32 * 4, 32 * 16); // past slot 100
    EXPECT_EQ(w.SelectedBankSlot, 2);
}

TEST_F(BankWindowTest, DepositsAndWithdrawalsCheckTheirAmounts)
{
    openBank();
    auto& w = bank();
    ScriptedDialogs dialogs;
    click(w.picInvShow, 0, 0);
    for (const char* refused : {"0", "-5", "", "2147366919"}) {
        dialogs.expectMessage(QStringLiteral("Invalid value!"), QStringLiteral("Velmora"), platform::MsgResult::Ok);
        w.txtInvVal->setText(QString::fromLatin1(refused));
        w.lblDeposit_Click();
    }
    w.txtInvVal->setText(QStringLiteral("2147366918"));
    w.lblDeposit_Click();
    w.txtInvVal->setText(QStringLiteral("2.5"));
    w.lblDeposit_Click();
    click(w.picInvShow, 32, 0); // the sword: no amount box
    w.lblDeposit_Click();
    w.picInvShow_DblClick();
    click(w.picBankShow, 0, 0);
    w.txtBankVal->setText(QStringLiteral("3"));
    w.lblWithdraw_Click();
    w.picBankShow_DblClick(); // the whole stack
    EXPECT_EQ(sent(), (std::vector<std::string>{"bankdep 1 2147366918", "bankdep 1 2", "bankdep 2 0", "bankdep 2 0",
                                                "bankwdrl 1 3", "bankwdrl 1 7"}));

    // Nothing moves while a player trade is open.
    deliver("2a", {"2"});
    sent();
    for (auto action : {&frmItemBank::lblDeposit_Click, &frmItemBank::lblWithdraw_Click,
                        &frmItemBank::picInvShow_DblClick, &frmItemBank::picBankShow_DblClick}) {
        dialogs.expectMessage(
            QStringLiteral("You can't do that while trading with another player!\r\nClose the trade and try again..."),
            QStringLiteral("Velmora"), platform::MsgResult::Ok);
        if (action == &frmItemBank::lblDeposit_Click || action == &frmItemBank::picInvShow_DblClick)
            click(w.picInvShow, 0, 0);
        else
            click(w.picBankShow, 0, 0);
        (w.*action)();
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(BankWindowTest, TheWindowClosesAndForgetsTheAccount)
{
    openBank();
    say("/trade Orin");
    EXPECT_EQ(lastOf(chatLines()), (ChatLine{"You must close the bank first!", 15, 7}));
    EXPECT_TRUE(sent().empty());

    // Closing it (as a step does) forgets the account.
    CloseItemBankWindow();
    settle();
    EXPECT_EQ(BankSlotCount, 0);
    EXPECT_EQ(BankSlots.last(), 0);
    EXPECT_FALSE(ItemBankWindowShown());

    // Entering a map closes it too.
    openBank();
    deliver("p", {"12", "0", "0"});
    settle();
    EXPECT_FALSE(ItemBankWindowShown());
    EXPECT_EQ(BankSlotCount, 0);
}

} // namespace
} // namespace velmora::test
