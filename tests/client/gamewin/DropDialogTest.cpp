// The drop-amount dialog: the counter held within 1..the amount, typed amounts read from their start and
// rounded half to even, refusals, "All", Cancel and the close box, and a slot that changes while it is open.
#include "client/ui/game/frmDrop.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLabel>
#include <limits>

namespace velmora::test {
namespace {

class DropDialogTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        define(1, "Gold", 12);
        define(2, "Red Potion", 5);
        put(1, 1, 120);
        put(2, 2, 5);
        SelectedInvSlot = 1;
        game().lblDropItem->setEnabled(false);
    }

    static frmDrop& dialog() { return platform::forms::get<frmDrop>(); }
    static std::string amount() { return textOf(dialog().lblAmmount); }
    static void closeDialog()
    {
        platform::forms::unload<frmDrop>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(DropDialogTest, OpensFromTheDesignStateForTheSelectedSlot)
{
    auto& d = dialog();
    EXPECT_EQ(d.Caption(), QStringLiteral("Velmora (Drop Item)"));
    EXPECT_EQ(textOf(d.lblName), "Gold");
    EXPECT_EQ(amount(), "1/120");
    EXPECT_TRUE(d.optDropInc->Value());
    EXPECT_FALSE(d.txtGoldDrop->isEnabled());
    EXPECT_EQ(d.txtGoldDrop->Text(), QStringLiteral("0"));
    EXPECT_EQ(d.txtGoldDrop->maxLength(), 10);
    EXPECT_TRUE(d.cmdMaxVal->isEnabled()) << "\"All\" stays usable in the counter mode the dialog opens in";
    EXPECT_TRUE(d.cmdPlus1000->isEnabled());

    // The list style takes the list's selected line.
    closeDialog();
    InvStyle = 1;
    RefreshInventoryList();
    game().lstInv->setListIndex(1);
    EXPECT_EQ(dialog().slot(), 2);
    EXPECT_EQ(textOf(dialog().lblName), "Red Potion");
}

TEST_F(DropDialogTest, TheCounterStaysWithinOneAndTheAmountHeld)
{
    auto& d = dialog();
    const std::pair<std::int32_t, const char*> steps[] = {
        {1000, "120/120"}, {-1000, "1/120"}, {-1, "1/120"}, {10, "11/120"}, {100, "111/120"}, {-100, "11/120"},
    };
    for (const auto& [step, shown] : steps) {
        d.cmdStep_Click(step);
        EXPECT_EQ(amount(), shown) << step;
    }
    // Near the largest amount a step does not wrap round.
    me().Inv[1].Value = std::numeric_limits<std::int32_t>::max();
    d.DropCount = std::numeric_limits<std::int32_t>::max() - 500;
    d.cmdStep_Click(1000);
    EXPECT_EQ(d.DropCount, std::numeric_limits<std::int32_t>::max());
    // "All" in counter mode only writes the disabled box; Ok sends the counter.
    me().Inv[1].Value = 120;
    d.cmdStep_Click(-1000);
    EXPECT_EQ(amount(), "120/120") << "a smaller amount held pulls the counter down";
    d.cmdStep_Click(-1000);
    d.cmdStep_Click(10);
    d.cmdMaxVal_Click();
    EXPECT_EQ(d.txtGoldDrop->Text(), QStringLiteral("120"));
    d.cmdOk_Click();
    EXPECT_FALSE(platform::forms::isLoaded<frmDrop>());
    EXPECT_EQ(SelectedInvSlot, 0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"MAPDROPITEM 1 11 0"}));
}

TEST_F(DropDialogTest, TypedAmounts)
{
    struct Case {
        const char* typed;
        std::optional<int> dropped; // nothing: refused with the box
    };
    const Case cases[] = {
        {"12abc", 12},
        {"abc", std::nullopt},
        {"0", std::nullopt},
        {"-3", std::nullopt},
        {"0.5", std::nullopt},
        {"2.5", 2},
        {"3.5", 4},
        {"5000", 120},
        {"1", 1},
        {"9999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SelectedInvSlot = 1;
        ScriptedDialogs dialogs;
        if (!c.dropped)
            dialogs.expectMessage(QStringLiteral("Invalid gold ammount!"), QStringLiteral("Velmora"),
                                  platform::MsgResult::Ok);
        auto& d = dialog();
        d.optDropCust->click();
        EXPECT_TRUE(d.txtGoldDrop->isEnabled());
        EXPECT_TRUE(d.cmdMaxVal->isEnabled());
        EXPECT_FALSE(d.cmdPlus1->isEnabled());
        d.txtGoldDrop->setText(QString::fromLatin1(c.typed));
        d.cmdOk_Click();
        EXPECT_EQ(platform::forms::isLoaded<frmDrop>(), !c.dropped) << "a refusal keeps the dialog open";
        const std::vector<std::string> expected =
            c.dropped ? std::vector<std::string>{"MAPDROPITEM 1 " + std::to_string(*c.dropped) + " 0"}
                      : std::vector<std::string>{};
        EXPECT_EQ(sent(), expected);
        if (!c.dropped)
            closeDialog();
    }
}

TEST_F(DropDialogTest, CancelAndTheCloseBoxEnableBothDropLabels)
{
    auto& g = game();
    for (const bool closeBox : {false, true}) {
        g.lblDropItem->setEnabled(false);
        g.lblDropItem2->setEnabled(false);
        auto& d = dialog();
        if (closeBox)
            d.close();
        else
            d.cmdCancel_Click();
        EXPECT_FALSE(platform::forms::isLoaded<frmDrop>());
        EXPECT_TRUE(g.lblDropItem->isEnabled()) << closeBox;
        EXPECT_TRUE(g.lblDropItem2->isEnabled()) << closeBox;
    }
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

TEST_F(DropDialogTest, AnUpdateWhileOpenDropsNoOtherSlot)
{
    // The list's selection moves to its first line when the list is refreshed: the dialog keeps its slot.
    InvStyle = 1;
    RefreshInventoryList();
    game().lstInv->setListIndex(1);
    auto& d = dialog();
    deliver("8", {"7", "1", "3", "0", "0", ""});
    EXPECT_EQ(game().lstInv->ListIndex(), 0);
    d.cmdStep_Click(1);
    d.cmdOk_Click();
    EXPECT_EQ(sent(), (std::vector<std::string>{"MAPDROPITEM 2 2 0"}));

    // The potions leave their slot: nothing is dropped, the labels come back, the dialog closes.
    game().lstInv->setListIndex(1);
    game().lblDropItem2->setEnabled(false);
    auto& again = dialog();
    deliver("8", {"2", "0", "0", "0", "0", ""});
    again.cmdOk_Click();
    EXPECT_FALSE(platform::forms::isLoaded<frmDrop>());
    EXPECT_TRUE(game().lblDropItem2->isEnabled());
    EXPECT_EQ(sent(), std::vector<std::string>{});
}

} // namespace
} // namespace velmora::test
