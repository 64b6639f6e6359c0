// The equipment panel: worn pictures and durability labels as its timer writes them, ring moves with the
// picture that follows the pointer, and the panel's look.
#include "platform/ui/Keyboard.h"
#include "platform/ui/Twips.h"
#include "tests/client/gamewin/GameWindowFixture.h"

namespace velmora::test {
namespace {

class EquipmentPanelTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        define(1, "Iron Helm", 3, 8, 60);
        define(2, "Long Sword", 1, 3, 60);
        define(3, "Iron Ring", 19, 4);
        define(4, "Jade Amulet", 21, 9);
        define(5, "Leather Boots", 22, 10, 0);
        put(1, 1, 1, 19);
        put(2, 2, 1, 20);
        put(3, 3);
        put(4, 4);
        put(5, 5, 1, 7);
        put(6, 3);
        me().HelmSlot = 1;
        me().WeaponSlot = 2;
        me().NeckSlot = 4;
        me().BootsSlot = 5;
        me().RingSlot[1] = 3;
        me().RingSlot[3] = 6;
        me().Sprite = 2;
        game().picEquipment->show();
    }
};

TEST_F(EquipmentPanelTest, TheTimerWritesDurabilityInEitherFormWithItsColour)
{
    auto& g = game();
    struct Case {
        std::uint8_t percentage;
        const char *helm, *weapon, *boots;
    };
    for (const Case& c : {Case{0, "19/60", "20/60", "7/0"}, Case{1, "31%", "33%", "7/0"}}) {
        EquipDur = c.percentage;
        g.tmrBitBltEquip_Timer();
        EXPECT_EQ(textOf(g.lblHelmDur), c.helm);
        EXPECT_EQ(textOf(g.lblWeaponDur), c.weapon);
        EXPECT_EQ(textOf(g.lblBootsDur), c.boots) << "no maximum: the two numbers in either form";
        EXPECT_EQ(g.picHelm->toolTip().toStdString(), std::string(c.helm) + " durability");
    }
    EXPECT_EQ(inkOf(g.lblHelmDur), platform::qbColor(12));
    EXPECT_EQ(inkOf(g.lblWeaponDur), platform::qbColor(14));
    EXPECT_FALSE(g.picNeck->isHidden());
    EXPECT_TRUE(g.picShield->isHidden()) << "nothing worn there";

    // A worn slot whose inventory slot is emptied keeps its picture and label; a cleared label stays empty.
    me().Inv[1].Item = 0;
    g.lblArmorDur->setText(QString());
    g.tmrBitBltEquip_Timer();
    EXPECT_FALSE(g.picHelm->isHidden());
    EXPECT_EQ(textOf(g.lblHelmDur), "31%");
    EXPECT_EQ(textOf(g.lblArmorDur), "");

    // The toolbar's button empties the six labels, also when it closes the panel.
    g.picEquip_Click();
    EXPECT_TRUE(g.picEquipment->isHidden());
    for (QLabel* label : {g.lblHelmDur, g.lblArmorDur, g.lblWeaponDur, g.lblShieldDur, g.lblGlovesDur, g.lblBootsDur})
        EXPECT_EQ(textOf(label), "");
}

TEST_F(EquipmentPanelTest, LooksAsDesigned)
{
    auto& g = game();
    g.tmrBitBltEquip_Timer();
    EXPECT_TRUE(matchesGoldenImage(sourcePath("tests/client/gamewin/golden/equipment_panel.png"),
                                   g.picEquipment->grab().toImage().convertToFormat(QImage::Format_RGB32)));
}

TEST_F(EquipmentPanelTest, ARingMovesWhileThePointerStaysOnThePanel)
{
    auto& g = shownGame();
    const QPoint inside = g.mapToGlobal(g.picEquipment->geometry().center()) + QPoint(0, 23);
    platform::setCursorPos(inside);
    g.picRing_MouseDown(0, 1, 0, 5, 5);
    EXPECT_EQ(g.DraggedRing, 1);
    EXPECT_EQ(DragWindow, 7);
    EXPECT_FALSE(g.picRingDrag->isHidden());
    g.tmrWindows_Timer();
    const double wl = g.Left() / double(platform::TwipsPerPixel), wt = g.Top() / double(platform::TwipsPerPixel);
    EXPECT_EQ(g.picRingDrag->pos(), QPoint(int(inside.x() - 20 - wl), int(inside.y() - 20 - wt)));
    g.picRing[0]->Cls();
    g.tmrBitBltEquip_Timer();
    EXPECT_EQ(g.picRing[0]->image().pixel(16, 16), g.picRing[0]->backColor().rgb()) << "the picked-up ring is away";
    const QImage ringPicture = platform::opaqueImage(frmGFX.picItems.image().copy(4 * 32, 0, 32, 32));
    EXPECT_EQ(g.picRingDragSprite->image(), ringPicture) << "it follows the pointer instead";

    g.picRing_MouseDown(1, 1, 0, 5, 5); // an empty ring slot takes it
    EXPECT_EQ(g.DraggedRing, 0);
    EXPECT_TRUE(g.picRingDrag->isHidden());
    EXPECT_FALSE(g.tmrWindows->Enabled());

    // A release on the picture hides it but keeps the ring picked up until the next ring click.
    g.picRing_MouseDown(2, 1, 0, 5, 5);
    g.picRingDrag_MouseUp();
    EXPECT_TRUE(g.picRingDrag->isHidden());
    EXPECT_EQ(g.DraggedRing, 3);
    g.picRing_MouseDown(2, 1, 0, 5, 5); // its own slot: cancelled
    EXPECT_EQ(g.DraggedRing, 0);
    g.picRing_MouseDown(3, 1, 0, 5, 5); // nothing worn there: nothing picked up
    EXPECT_EQ(g.DraggedRing, 0);

    // Off the panel the move is given up; the equipment title and the close link end it too.
    g.picRing_MouseDown(0, 1, 0, 5, 5);
    platform::setCursorPos(g.mapToGlobal(QPoint(20, 20)));
    g.tmrWindows_Timer();
    EXPECT_EQ(g.DraggedRing, 0);
    EXPECT_TRUE(g.picRingDrag->isHidden());
    platform::setCursorPos(inside);
    g.picRing_MouseDown(0, 1, 0, 5, 5);
    g.lblEquipTitle_MouseDown();
    EXPECT_EQ(g.DraggedRing, 0);
    EXPECT_EQ(DragWindow, 2) << "the panel drag starts after";
    g.panelTitle_MouseUp();
    g.picRing_MouseDown(0, 1, 0, 5, 5);
    g.lblEquipClose_Click();
    EXPECT_EQ(g.DraggedRing, 0);
    EXPECT_TRUE(g.picEquipment->isHidden());
    EXPECT_EQ(sent(), (std::vector<std::string>{"mvring 1 2"}));
}

} // namespace
} // namespace velmora::test
