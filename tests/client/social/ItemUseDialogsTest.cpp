// The item-use dialogs: the sprite chooser (its scroll maximum and list for players and staff, the preview on the
// own player, Done with the token still there or gone), the naming kit (its list, preview and refusals) and the
// class change (the own class refused).
#include "client/core/modGameLoop.h"
#include "client/core/modItemUse.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/ui/social/frmChangeClass.h"
#include "client/ui/social/frmRenameEquip.h"
#include "client/ui/social/frmSpriteChange2.h"
#include "tests/client/social/SocialFixture.h"
#include "tests/support/ScriptedDialogs.h"

namespace velmora::test {
namespace {

using List = std::vector<std::int16_t>;

// Tests for the sprite chooser, naming kit and class change dialogs. SetUp defines item 10 as the
// sprite token, 11 as the naming kit and 12 as the class scroll, which the tests then put into
// slots.
class ItemUseDialogsTest : public SocialTest {
public:
    void SetUp() override
    {
        SocialTest::SetUp();
        define(10, "Sprite Token", 17, 10);
        define(11, "Naming Kit", 27, 11);
        define(12, "Class Scroll", 34, 12);
        define(4, "Helmet", 3, 4, 20);
        define(5, "Gloves", 20, 5, 20);
        // Makes every sprite from 0 to 10 choosable, so a test sees no hidden sprites unless it
        // calls choosable again with a shorter list.
        choosable({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    }
    void TearDown() override
    {
        // PreviewSprite is a global that a click in the chooser sets. Resetting it keeps one
        // test's preview out of the next test's frames.
        PreviewSprite = 0;
        SocialTest::TearDown();
    }
    // Rebuilds SpriteAvailable for `count` sprites and flags only the listed ones. The list
    // expectations below show that any sprite left out is not choosable for players.
    static void choosable(const std::vector<int>& sprites, int count = 10)
    {
        SpriteCount = static_cast<std::int16_t>(count);
        SpriteAvailable.recreate(count, SpriteCap);
        for (int s : sprites)
            SpriteAvailable[s] = 1;
    }
};

TEST_F(ItemUseDialogsTest, ChooserListsForPlayersAndStaff)
{
    // Three rows over sprites 0..10, all choosable: the last page starts at 8 either way.
    EXPECT_EQ(SpriteScrollMax(3, false), 8);
    EXPECT_EQ(SpriteScrollMax(3, true), 8);
    // The chosen sprite 0 lies above a page that starts at 8, so it takes the top row, followed by
    // 9 and 10. The list has one entry more than there are rows, and here that extra entry is -1.
    EXPECT_EQ(SpriteListRows(8, 3, 0, false), (List{0, 9, 10, -1}));
    struct Row {
        const char* what;
        std::int32_t first;
        std::int32_t chosen;
        bool staff;
        List expected;
    };
    choosable({0, 2, 5, 6, 7, 9});
    // Players page through 0, 2, 5, 6, 7 and 9 only, so a full last page starts at sprite 6. Staff
    // still page through all eleven sprites, so their last page starts at 8.
    EXPECT_EQ(SpriteScrollMax(3, false), 6) << "the last page shows 6, 7 and 9";
    EXPECT_EQ(SpriteScrollMax(3, true), 8);
    // In the two "chosen" cases, the chosen sprite replaces an edge row. From first 5 the page 5,
    // 6, 7 becomes 2, 6, 7, and from first 0 the page 0, 2, 5 becomes 0, 2, 9.
    const Row rows[] = {
        {"players see choosable sprites only", 0, 0, false, {0, 2, 5, -1}},
        {"staff see every sprite", 0, 0, true, {0, 1, 2, -1}},
        {"a chosen sprite above the list takes the top row", 5, 2, false, {2, 6, 7, -1}},
        {"a chosen sprite below the list takes the last row", 0, 9, false, {0, 2, 9, -1}},
        {"rows past the last sprite stay empty", 7, 7, false, {7, 9, -1, -1}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SpriteListRows(r.first, 3, r.chosen, r.staff), r.expected) << r.what;
}

TEST_F(ItemUseDialogsTest, ChooserPreviewsTheSpriteAndDoneSendsTheToken)
{
    put(4, 10);
    auto& w = platform::forms::get<frmSpriteChange2>();
    w.SetInvNum(4);
    w.showModeless(&game());
    EXPECT_TRUE(SpriteChangeShown()) << "the own player is drawn with the sprite being chosen";
    EXPECT_GE(w.rows(), 3);
    // The y of 2*32+3 = 67 falls in row index 2 of 32-pixel rows, which on the first page holds
    // sprite 2.
    w.picSprite_MouseDown(1, 0, 5, 2 * 32 + 3);
    EXPECT_EQ(PreviewSprite, 2);
    EXPECT_EQ(w.lblSprite->text(), QStringLiteral("2"));
    w.lblDone_Click();
    settle();
    // The request carries the token's slot first and then the chosen sprite.
    EXPECT_EQ(sent(), std::vector<std::string>{"tokensc 4 2"});
    EXPECT_FALSE(SpriteChangeShown());

    // The token left the slot meanwhile.
    auto& again = platform::forms::get<frmSpriteChange2>();
    again.SetInvNum(4);
    again.showModeless(&game());
    // The slot is emptied after the chooser opens, so this shows that Done checks the slot again
    // instead of trusting what SetInvNum saw.
    put(4, 0);
    again.lblDone_Click();
    settle();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(chatLines().back(), (ChatLine{"Unable to proceed.", 12, 7}));
    EXPECT_FALSE(platform::forms::isLoaded<frmSpriteChange2>());
}

// The play field draws the own player with the sprite being chosen while the chooser is open, exactly as a
// player of that sprite is drawn, and with the own sprite again once it is closed.
TEST_F(ItemUseDialogsTest, ThePlayFieldPreviewsTheChosenSpriteOnTheOwnPlayer)
{
    SetupDirectDrawAndSound();
    const auto frame = [] {
        RunFrame();
        return game().picScreen->snapshot();
    };
    me().Sprite = 5;
    const QImage ownSprite = frame();
    me().Sprite = 2;
    const QImage spriteTwo = frame();
    me().Sprite = 5;
    // Without two distinct frames, the preview comparisons below would pass even if no preview
    // were drawn.
    ASSERT_NE(ownSprite, spriteTwo) << "the two sprites must look different on the field";

    put(4, 10);
    auto& w = platform::forms::get<frmSpriteChange2>();
    w.SetInvNum(4);
    w.showModeless(&game());
    w.picSprite_MouseDown(1, 0, 5, 2 * 32 + 3);
    ASSERT_EQ(PreviewSprite, 2);
    EXPECT_EQ(frame(), spriteTwo) << "previewed on the field";
    w.lblDone_Click();
    settle();
    // Discards the request Done sent, since its content is checked in the test above.
    sent();
    EXPECT_EQ(frame(), ownSprite) << "the own sprite again once the chooser is closed";
    ReleaseDirectX();
}

TEST_F(ItemUseDialogsTest, NamingKitListsSlotsAndRefusesBadNames)
{
    put(1, 11);
    // Slot 2 holds a sword at durability 40. Together with WeaponSlot = 2, this yields the
    // "(worn)" entry.
    put(2, 3, 0, 40);
    put(3, 5, 0, 10);
    put(4, 2, 6);
    me().WeaponSlot = 2;
    me().GlovesSlot = 3;
    ScriptedDialogs dialogs;
    whileModal([] { UseInventoryItem(1); }, [&] {
        auto& w = platform::forms::get<frmRenameEquip>();
        EXPECT_EQ(w.Caption(), QStringLiteral("Customize Equipment (Velmora)"));
        EXPECT_EQ(w.kitInvNum(), 1);
        // One entry per inventory slot: entry k names slot k+1, and empty slots read "<n/a>".
        EXPECT_EQ(w.cmbInv->ListCount(), 100);
        EXPECT_EQ(w.cmbInv->List(1), QStringLiteral("2: Sword (worn)"));
        EXPECT_EQ(w.cmbInv->List(2), QStringLiteral("3: Gloves")) << "worn gloves are not marked";
        EXPECT_EQ(w.cmbInv->List(3), QStringLiteral("4: Red Potion (6)"));
        EXPECT_EQ(w.cmbInv->List(5), QStringLiteral("6: <n/a>"));
        EXPECT_EQ(w.txtItemName->maxLength(), 20);
        w.cmbInv->setListIndex(1);
        w.txtItemName->setText(QStringLiteral("Edge"));
        EXPECT_EQ(w.lblItemName->text(), QStringLiteral("Edge (Sword)"));
        // The expected message is queued before the click that raises it. The accented letter is
        // refused as not a letter or number.
        dialogs.expectMessage(QStringLiteral("Please only use letters and numbers!"), QStringLiteral("Velmora"),
                              platform::MsgResult::Ok);
        w.txtItemName->setText(QStringLiteral("Ed\u00e9"));
        w.cmdSave_Click();
        dialogs.expectMessage(QStringLiteral("That name contains inappropriate language!"), QStringLiteral("Velmora"),
                              platform::MsgResult::Ok);
        w.txtItemName->setText(QStringLiteral("shit blade"));
        w.cmdSave_Click();
        // Neither refused name reached the server.
        EXPECT_TRUE(sent().empty());
        // The surrounding spaces are trimmed, while the hyphen, comma and '#' pass the check, as
        // the request below shows.
        w.txtItemName->setText(QStringLiteral(" Old-Edge, #1 "));
        w.cmdSave_Click();
    });
    // The kit's slot comes first, then the slot being named, then the name.
    EXPECT_EQ(sent(), std::vector<std::string>{"nameequip 1 2 Old-Edge, #1"});
}

TEST_F(ItemUseDialogsTest, ClassItemRefusesTheOwnClass)
{
    ClassCount = 2;
    // Indices 0 to 2 are filled below, so ClassCount = 2 covers three classes.
    ASSERT_TRUE(Classes.recreate(2, 2));
    // The spaces around the name are trimmed in the list, as List(0) shows.
    Classes[0].Name = " Warrior ";
    Classes[1].Name = "Mage";
    Classes[2].Name = "Rogue";
    me().Class = 1;
    put(5, 12);
    ScriptedDialogs dialogs;
    whileModal([] { UseInventoryItem(5); }, [&] {
        auto& w = platform::forms::get<frmChangeClass>();
        EXPECT_EQ(w.Caption(), QStringLiteral("Change Class (Velmora)"));
        EXPECT_EQ(w.cmbClass->List(0), QStringLiteral("Warrior"));
        // The list opens on the player's own class, 1, so pressing Ok at once is refused.
        EXPECT_EQ(w.cmbClass->ListIndex(), 1);
        EXPECT_EQ(w.InvNum, 5);
        dialogs.expectMessage(QStringLiteral("That is already your class!"), QStringLiteral("Velmora"),
                              platform::MsgResult::Ok);
        w.cmdOk_Click();
        EXPECT_TRUE(w.isVisible());
        w.cmbClass->setListIndex(2);
        w.cmdOk_Click();
    });
    // The chosen class comes before the scroll's slot.
    EXPECT_EQ(sent(), std::vector<std::string>{"changeclass 2 5"});
    // ClassCount and Classes are globals, so they are reset for later tests.
    ClassCount = 0;
    Classes.recreate(0, 0);
}

} // namespace
} // namespace velmora::test
