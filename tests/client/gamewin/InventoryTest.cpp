// The inventory grid (what a click selects, swaps and asks, the double click's use, the picture it paints)
// and the commands of the grid and list views (use, drop with the soulbound question, swap, hotkey, close).
#include "client/ui/game/frmDrop.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTimer>

namespace velmora::test {
namespace {

class InventoryTest : public GameWindowTest {
public:
    enum Item { Gold = 1, Potion, Sword, Key, Charm, Bomb };

    void SetUp() override
    {
        GameWindowTest::SetUp();
        define(Gold, "Gold", 12, 1);
        define(Potion, "Red Potion", 5, 2);
        define(Sword, "Long Sword", 1, 3, 60);
        define(Key, "Copper Key", 11, 4);
        define(Charm, "Bone Charm", 17, 5);
        define(Bomb, "Fire Bomb", 18, 6);
        Items[Sword].Revision = 7;
        put(1, Gold, 120);
        put(2, Potion, 5);
        put(3, Sword, 1, 45);
        put(4, Key, 1);
        put(5, Charm, 1, 0, 1);
        put(6, Bomb, 3);
        me().WeaponSlot = 3;
        me().AttackTimer = 0;
        auto& g = game();
        g.picInv->show();
        g.tmrInv->setEnabled(true);
    }

    // A release of `button` at (x, y) of the grid picture.
    static void release(int button, float x, float y) { game().picInvShow_MouseUp(button, 0, x, y); }
    static void selectSlot(int slot, int button = 1)
    {
        release(button, float((slot - 1) % 6 * 32 + 16), float((slot - 1) / 6 * 32 + 16));
    }
    static std::string swapCaption(int view) { return textOf(game().lblSwapItem[std::size_t(view)]); }
};

TEST_F(InventoryTest, AReleaseSelectsTheCellItLiesInWithBoundariesToTheEvenCell)
{
    struct Case {
        float x, y;
        std::int16_t slot;
    };
    const Case cases[] = {
        {0, 0, 1},    {31, 31, 1},  {32, 10, 1}, {33, 10, 2},  {64, 10, 3},   {96, 10, 3},     {128, 10, 5},
        {160, 10, 5}, {191, 10, 6}, {10, 32, 1}, {10, 64, 13}, {10, 543, 97}, {110, 530, 100},
    };
    for (const Case& c : cases) {
        SelectedInvSlot = 50;
        release(1, c.x, c.y);
        EXPECT_EQ(SelectedInvSlot, c.slot) << c.x << "," << c.y;
    }
    // The two cells after slot 100 belong to no slot: nothing changes.
    SelectedInvSlot = 7;
    HotkeyAssignMode = 2;
    release(1, 180, 530);
    EXPECT_EQ(SelectedInvSlot, 7);
    EXPECT_EQ(HotkeyAssignMode, 2);
    // Another slot ends a pending hotkey assignment.
    release(1, 10, 10);
    EXPECT_EQ(HotkeyAssignMode, 0);
}

TEST_F(InventoryTest, SwapsCompleteOnAnotherSlotAndCancelOnTheSameOne)
{
    auto& g = game();
    selectSlot(3);
    g.lblSwapItem_Click(0);
    EXPECT_EQ(swapCaption(0), "Cancel Swap");
    EXPECT_EQ(SwapSourceSlot, 3);
    selectSlot(3); // the same slot: the swap is cancelled, not done with itself
    EXPECT_EQ(SwapSourceSlot, 0);
    EXPECT_EQ(swapCaption(0), "Swap");

    g.lblSwapItem_Click(0);
    selectSlot(4, 2); // a right click moves the selection but leaves the swap pending
    EXPECT_EQ(SelectedInvSlot, 4);
    EXPECT_EQ(SwapSourceSlot, 3);
    selectSlot(6);
    EXPECT_EQ(swapCaption(0), "Swap");
    g.lblSwapItem_Click(0);
    g.lblSwapItem_Click(0); // pressed twice: cancelled
    EXPECT_EQ(swapCaption(0), "Swap");
    EXPECT_EQ(sent(), (std::vector<std::string>{"iteminfochk 0 4 0", "swapinv 3 6"}));
}

TEST_F(InventoryTest, ARightClickAsksAboutTheSlotsItemInTheGridStyleOnly)
{
    selectSlot(3, 2);
    EXPECT_EQ(InfoSlot, 3);
    EXPECT_EQ(textOf(game().lblItemName), "Long Sword") << "the selection moves before the request";
    selectSlot(10, 2); // an empty slot asks nothing
    InvStyle = 1;
    InfoSlot = 0;
    selectSlot(3, 2);
    EXPECT_EQ(InfoSlot, 0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"iteminfochk 0 3 7"}));
}

TEST_F(InventoryTest, TheHotkeyLabelOffersCountedItemsAndBombs)
{
    auto& g = game();
    for (const auto& [slot, offered] :
         {std::pair{2, true}, std::pair{6, true}, std::pair{1, false}, std::pair{3, false}}) {
        selectSlot(slot);
        EXPECT_EQ(!g.lblInvGMemorize->isHidden(), offered) << slot;
    }
    selectSlot(6);
    g.lblSwapItem_Click(0);
    g.lblInvGMemorize_Click();
    EXPECT_EQ(HotkeyAssignMode, 2);
    EXPECT_EQ(SwapSourceSlot, 0);
    EXPECT_EQ(chatLines(), (std::vector<ChatLine>{{"Press F1 to F8 key you wish to assign this potion to.", 10, 7}}));
    g.lblcancel2_Click(); // closing ends an item assignment ...
    EXPECT_EQ(HotkeyAssignMode, 0);
    EXPECT_TRUE(g.picInv->isHidden());
    EXPECT_FALSE(g.tmrInv->Enabled());
    HotkeyAssignMode = 1; // ... but not a spell's
    g.lblCancel_Click();
    EXPECT_EQ(HotkeyAssignMode, 1);
}

TEST_F(InventoryTest, UsesWaitFor800MsOnTheGridButNotOnTheList)
{
    auto& g = game();
    selectSlot(2);
    g.picInvShow_DblClick();
    g.picInvShow_DblClick(); // the first use restarted the wait
    g.lblUseItem_Click();
    clock_.advance(801);
    g.lblUseItem_Click();
    SelectedInvSlot = 10; // an empty slot is not used
    clock_.advance(801);
    g.picInvShow_DblClick();
    InvStyle = 1;
    RefreshInventoryList();
    g.lstInv->setListIndex(1);
    g.lblUseItem2_Click();
    g.lblUseItem2_Click();
    std::vector<std::string> uses;
    for (const std::string& line : sent())
        uses.push_back(line.substr(0, line.rfind(' '))); // without the token
    EXPECT_EQ(uses, (std::vector<std::string>{"USEITEM 2", "USEITEM 2", "USEITEM 2", "USEITEM 2"}));
}

TEST_F(InventoryTest, GridDropsAPlainItemAtOnceAndAsksBeforeASoulboundOne)
{
    auto& g = game();
    ScriptedDialogs dialogs;
    const QString question =
        QStringLiteral("That item is soulbound and will be permanently destroyed if you drop it.\r\nAre you sure?");
    selectSlot(4);
    g.lblSwapItem_Click(0);
    g.lblDropItem_Click();
    EXPECT_EQ(SelectedInvSlot, 0);
    EXPECT_TRUE(g.lblItemName->isHidden());
    EXPECT_FALSE(g.lblDropItem->isEnabled());
    EXPECT_EQ(SwapSourceSlot, 0);

    g.lblDropItem->setEnabled(true);
    selectSlot(5);
    g.lblSwapItem_Click(0);
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::No);
    g.lblDropItem_Click();
    EXPECT_TRUE(g.lblDropItem->isEnabled());
    EXPECT_EQ(SwapSourceSlot, 5) << "a refused drop leaves the swap pending";
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::Yes);
    g.lblDropItem_Click();

    // The list asks the same question.
    InvStyle = 1;
    RefreshInventoryList();
    g.lstInv->setListIndex(4);
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::No);
    g.lblDropItem2_Click();
    EXPECT_TRUE(g.lblDropItem2->isEnabled());
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(sent(), (std::vector<std::string>{"MAPDROPITEM 4 0 0", "MAPDROPITEM 5 0 0"}));
}

TEST_F(InventoryTest, CountedItemsAreDroppedThroughTheAmountDialog)
{
    auto& g = game();
    selectSlot(1);
    // The dialog is modal: it is answered from the event loop.
    QTimer::singleShot(0, [] {
        auto& dialog = platform::forms::get<frmDrop>();
        EXPECT_EQ(dialog.slot(), 1);
        EXPECT_FALSE(game().lblDropItem->isEnabled());
        dialog.cmdStep_Click(10);
        dialog.cmdOk_Click();
    });
    g.lblDropItem_Click();
    EXPECT_FALSE(platform::forms::isLoaded<frmDrop>());
    EXPECT_EQ(SelectedInvSlot, 0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"MAPDROPITEM 1 11 0"}));
}

TEST_F(InventoryTest, ARefreshOfTheListDoesNotCompleteAPendingSwap)
{
    auto& g = game();
    InvStyle = 1;
    RefreshInventoryList();
    g.lstInv->setListIndex(2);
    g.lblSwapItem_Click(1);
    EXPECT_EQ(swapCaption(1), "Cancel Swap");
    RefreshInventoryList(); // selects line 0 again: no click by the person
    EXPECT_EQ(SwapSourceSlot, 3);
    g.lstInv->setListIndex(5);
    EXPECT_EQ(swapCaption(1), "Swap");
    EXPECT_EQ(sent(), (std::vector<std::string>{"swapinv 3 6"}));
}

TEST_F(InventoryTest, TheGridShowsTheSelectionTheWornMarkAndEmptyCells)
{
    SelectedInvSlot = 2;
    game().tmrInv_Timer();
    // Rows 1 and 2: six items, the sword worn, the potions selected, row 2 empty.
    const QImage grid = game().picInvShow->image().copy(0, 0, 192, 64);
    EXPECT_TRUE(matchesGoldenImage(sourcePath("tests/client/gamewin/golden/inventory_grid.png"), grid));
}

} // namespace
} // namespace velmora::test
