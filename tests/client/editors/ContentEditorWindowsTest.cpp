// The spell, shop, pet type, virus, weather, music, capture area and available-sprite editors as a person uses
// them: what each shows, what Ok writes and sends, what Cancel keeps, the refusals, the previews' pixels, and the
// shared layout check on each window.
#include "client/core/modMusic.h"
#include "client/editors/content/frmAvailableSprites.h"
#include "client/editors/content/frmGuildCaptureArea.h"
#include "client/editors/content/frmMusicEditor.h"
#include "client/editors/content/frmPetEditor.h"
#include "client/editors/content/frmShopEditor.h"
#include "client/editors/content/frmSpellEditor.h"
#include "client/editors/content/frmVirusEditor.h"
#include "client/editors/content/frmWeatherEditor.h"
#include "client/ui/game/frmMainVelmora.h"
#include "tests/client/editors/EditorFixture.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTest>

namespace velmora::test {
namespace {

// SetUp loads both spell sheets from the fixture's pack folder and gives 20 sprites; the helpers
// read the one message sent, fill the shop amounts, run the layout check and queue an expected
// warning.
class ContentEditorWindowsTest : public EditorTest {
public:
    void SetUp() override
    {
        EditorTest::SetUp();
        // A pack that cannot be read leaves an empty Surface rather than failing here; the spell
        // preview test's width asserts catch that.
        const auto sheet = [&](int pack) {
            return ReadGraphicsPackFile(folder_.file(GraphicsPackFile(pack)).string()).value_or(platform::draw::Surface());
        };
        frmGFX.picSpells = sheet(PackSpells);
        frmGFX.picBigSpells = sheet(PackBigSpells);
        // With SpriteCount 20, the available-sprites list has 21 lines (0 to 20), and the pet
        // test's sprite 900 is shown as 20.
        SpriteCount = 20;
        SpriteAvailable.recreate(SpriteCount, 1000);
    }

    static frmSpellEditor& spell() { return platform::forms::get<frmSpellEditor>(); }
    static frmShopEditor& shop() { return platform::forms::get<frmShopEditor>(); }
    static frmPetEditor& pet() { return platform::forms::get<frmPetEditor>(); }

    // The fields of the one message sent since the last check.
    std::vector<std::string> onlySent(const char* id)
    {
        const auto messages = sentSince(server_);
        EXPECT_EQ(messages.size(), 1u) << id;
        // On a wrong count this returns an empty vector, so a caller's size assert stops the test
        // before it indexes past the end.
        if (messages.size() != 1)
            return {};
        EXPECT_EQ(messages[0].id, id);
        return messages[0].fields;
    }

    // Every give and get amount 1: a loaded empty offer shows 0, which "Update " refuses for a give amount.
    static void fillAmounts(frmShopEditor& e)
    {
        // There are three offers per slot, indexes 0 to 2, and each gets both a give amount and a
        // get amount.
        for (std::size_t k = 0; k < 3; ++k) {
            e.txtItemGiveValue[k]->setText(QStringLiteral("1"));
            e.txtItemGetValue[k]->setText(QStringLiteral("1"));
        }
    }

    // With VELMORA_LOOK_DIR set, every window checked is also saved as a picture for a person to look at.
    static std::string checked(QWidget* window, const QString& name, const LayoutRules& rules = {})
    {
        // The save happens only when the variable is set and not empty; pending events are
        // processed first so layout and painting are done before grab().
        if (const QString dir = qEnvironmentVariable("VELMORA_LOOK_DIR"); !dir.isEmpty()) {
            QCoreApplication::processEvents();
            window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
        // An empty string means no fault. Callers compare with "" so a failure prints the faults
        // found.
        return layoutFaults(window, rules);
    }

    static void warned(ScriptedDialogs& dialogs, const QString& text)
    {
        // This queues one expected message box with this text, the title Velmora and an Ok answer;
        // callers check that pending() is 0 to prove the box was shown.
        dialogs.expectMessage(text, QStringLiteral("Velmora"), platform::MsgResult::Ok);
    }
};

// ---- Spells ----

TEST_F(ContentEditorWindowsTest, SpellTypeShowsExactlyItsFrame)
{
    Spells[4].Type = 0;
    OpenSpellEditor(4);
    frmSpellEditor& e = spell();
    struct Row {
        int type;
        QWidget* frame;
        bool poisonRow;
    };
    // Types 0, 3 and 5 share the vitals frame, but only type 3 shows the poison chance bar; types
    // 6, 7 and 8 each have a frame of their own.
    const std::vector<Row> table{{0, e.fraVitals, false}, {3, e.fraVitals, true},  {5, e.fraVitals, false},
                                 {6, e.fraGiveItem, false}, {7, e.fraScan, false}, {8, e.fraPoison, false}};
    for (const Row& row : table) {
        e.cmbType->setListIndex(row.type);
        // Every frame except the row's own must be hidden, so a frame left visible by an earlier
        // row fails.
        for (QWidget* f : {static_cast<QWidget*>(e.fraVitals), static_cast<QWidget*>(e.fraGiveItem),
                           static_cast<QWidget*>(e.fraScan), static_cast<QWidget*>(e.fraPoison)})
            EXPECT_EQ(f->isVisible(), f == row.frame) << row.type << " " << f->objectName().toStdString();
        EXPECT_EQ(e.sldPoisonChance->isVisible(), row.poisonRow) << row.type;
    }
    // Cure Poison then Scan: only the scan frame.
    e.cmbType->setListIndex(8);
    e.cmbType->setListIndex(7);
    EXPECT_TRUE(e.fraScan->isVisible());
    EXPECT_FALSE(e.fraPoison->isVisible());
}

TEST_F(ContentEditorWindowsTest, GiveItemLimitsTheAmountByTheItemAndSavesTheBarEvenWhenHidden)
{
    // The three items lead to three bar states below: Potion caps the amount at 32, Gold at 32767,
    // and Sword hides the amount bar.
    define(10, "Potion", 5);
    define(11, "Gold", 12);
    define(12, "Sword", 1);
    // This guards the premise that item 10 has an amount before the bar maximum is checked.
    ASSERT_TRUE(ItemHasAmount(10));
    SpellRecord& s = Spells[4];
    s.Type = SpellTypeGiveItem;
    s.Data1 = 10;
    s.Data2 = 20;
    OpenSpellEditor(4);
    frmSpellEditor& e = spell();
    EXPECT_EQ(e.fraGiveItem->Caption(), QStringLiteral("Give Item Potion"));
    EXPECT_EQ(e.scrlItemValue->maximum(), 32);
    EXPECT_EQ(e.lblItemValue->text(), QStringLiteral("20"));
    e.scrlItemNum->setValue(11);
    EXPECT_EQ(e.scrlItemValue->maximum(), 32767);
    // 30000 is set while Gold allows it. Switching to Sword hides the bar but keeps that value,
    // and Ok sends it as Data2.
    e.scrlItemValue->setValue(30000);
    e.scrlItemNum->setValue(12);
    EXPECT_FALSE(e.scrlItemValue->isVisible());
    EXPECT_EQ(e.fraGiveItem->Caption(), QStringLiteral("Give Item Sword"));
    // Ok sends the spell and unloads the window, as the last check shows.
    e.cmdOk->click();
    const auto f = onlySent("SAVESPELL");
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[10], "12");    // Data1
    EXPECT_EQ(f[11], "30000"); // Data2: the hidden bar's last value
    EXPECT_FALSE(platform::forms::isLoaded<frmSpellEditor>());
}

TEST_F(ContentEditorWindowsTest, SpellSaveRules)
{
    SpellRecord& s = Spells[4];
    s.Name = " Fireball ";
    s.Type = SpellTypeSubHp;
    s.Data1 = 40;
    s.Data2 = 25; // poison chance
    s.MpCost = 9;
    s.LevelReq = 0;
    s.Sound = 300; // above the bar: shown at 255, sent back as it was
    s.AnimKind = 1;
    s.AnimNum = 2;
    OpenSpellEditor(4);
    frmSpellEditor& e = spell();
    // LevelReq 0 is shown as 1, the bar's lowest value, and field 3 below shows it sent back as 1.
    EXPECT_EQ(e.lblLevelReq->text(), QStringLiteral("1"));
    EXPECT_EQ(e.lblSFX->text(), QStringLiteral("255"));
    // With the Sub HP type, the poison bar reads Data2 as a percentage.
    EXPECT_EQ(e.lblPoison->text(), QStringLiteral("25%"));
    // AnimKind 1 opens with the big-animation frame showing.
    EXPECT_TRUE(e.frmAnim2->isVisible());
    e.cmbAnimOffset->setListIndex(2); // "down", then back to the small animation
    e.optAnimType[0]->click();
    EXPECT_TRUE(e.frmAnim1->isVisible());
    e.cmbType->setListIndex(1); // "Add MP": the poison chance stays in Data2
    e.cmdOk->click();
    auto f = onlySent("SAVESPELL");
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[1], "Fireball");
    EXPECT_EQ(f[3], "1");   // LevelReq 0 goes out as 1
    EXPECT_EQ(f[5], "0");   // small
    EXPECT_EQ(f[6], "0");   // offset 0 with the small animation
    EXPECT_EQ(f[7], "300"); // sound kept
    EXPECT_EQ(f[8], "1");
    EXPECT_EQ(f[11], "25"); // Data2 kept
    // A big animation saves the chosen offset.
    OpenSpellEditor(4);
    // Here the offset is chosen after picking the big animation, so field 6 carries 2, whereas the
    // small animation above forced 0.
    spell().optAnimType[1]->click();
    spell().cmbAnimOffset->setListIndex(2);
    spell().cmdOk->click();
    f = onlySent("SAVESPELL");
    ASSERT_EQ(f.size(), 14u);
    EXPECT_EQ(f[5], "1");
    EXPECT_EQ(f[6], "2");
    // Cancel sends nothing and keeps the record.
    const SpellRecord before = Spells[4];
    // SpellEditMode is set by hand so that Cancel's reset of it to false can be seen.
    SpellEditMode = true;
    OpenSpellEditor(4);
    spell().txtName->setText(QStringLiteral("Changed"));
    spell().cmdCancel->click();
    EXPECT_TRUE(sentSince(server_).empty());
    // The whole records are compared, so any field Cancel wrote would fail the test.
    EXPECT_EQ(Spells[4], before);
    EXPECT_FALSE(SpellEditMode);
}

TEST_F(ContentEditorWindowsTest, SpellPreviewCopiesTheSheetCellOfTheAnimationFrame)
{
    // Both sheets must reach past frame 11's cell, which is 32 pixels wide for small spells and 96
    // for big ones.
    ASSERT_GT(frmGFX.picSpells.image().width(), 11 * 32);
    ASSERT_GT(frmGFX.picBigSpells.image().width(), 11 * 96);
    Spells[4].AnimNum = 1;
    OpenSpellEditor(4);
    frmSpellEditor& e = spell();
    // Small animation 1 is read from the sheet's second 32-pixel row, at y=32. Frame f starts at x
    // = f*32, so frame 11 starts at x=352.
    e.scrlAnim->setValue(1);
    for (int frame : {0, 11}) {
        e.drawPreview(frame);
        EXPECT_EQ(e.picSpell->image().copy(0, 0, 32, 32), frmGFX.picSpells.image().copy(frame * 32, 32, 32, 32))
            << frame;
    }
    e.optAnimType[1]->click();
    // Big animation 0 sits on row y=0 of the big sheet; frame 11 starts at x = 11*96 = 1056.
    e.scrlAnim2->setValue(0);
    for (int frame : {0, 11}) {
        e.drawPreview(frame);
        EXPECT_EQ(e.picSpell2->image().copy(0, 0, 96, 96), frmGFX.picBigSpells.image().copy(frame * 96, 0, 96, 96))
            << frame;
    }
    // The timer draws the shared frame.
    SpellPreviewFrame = 11;
    e.tmrSpell_Timer();
    EXPECT_EQ(e.picSpell2->image().copy(0, 0, 96, 96), frmGFX.picBigSpells.image().copy(11 * 96, 0, 96, 96));
}

// ---- Shops ----

TEST_F(ContentEditorWindowsTest, ShopTradeLinesReadAsTheOffersAre)
{
    define(5, "Gold", 12);
    define(9, "Sword", 1);
    ShopTradeSlot levels;
    levels.GiveItem[1] = 5;
    levels.GiveValue[1] = 2;
    levels.GetItem[1] = 9;
    levels.GetValue[1] = 1;
    levels.MinLevel = 10;
    ShopTradeSlot paid;
    paid.PayKind = 1;
    // The price 5.95 appears in the line exactly as written.
    paid.Price = 5.95;
    paid.GetItem[2] = 9;
    paid.GetValue[2] = 1;
    ShopTradeSlot givesOnly;
    givesOnly.GiveItem[3] = 5;
    givesOnly.GiveValue[3] = 1;
    givesOnly.MaxPlayerLevel = 20;
    ShopTradeSlot both = levels;
    both.MaxPlayerLevel = 30;
    struct Row {
        int slot;
        ShopTradeSlot offer;
        const char* line;
    };
    // Each line gives the slot, then what is given ($price for PayKind 1), then what is got, with
    // *nothing* for a missing side. The level part depends on which bounds are set: a minimum
    // alone gives "Level > n", a maximum alone "Level < n", both "Level n - m", and neither "Any
    // Level". Items in the second or third offer still appear, and an empty slot reads "Empty
    // Trade Slot" with no number.
    const std::vector<Row> table{
        {3, levels, "3: 2 Gold (#5) for 1 Sword (#9) (Level > 10)"},
        {1, paid, "1: $5.95 for 1 Sword (#9) (Any Level)"},
        {2, givesOnly, "2: 1 Gold (#5) for *nothing* (Level < 20)"},
        {4, both, "4: 2 Gold (#5) for 1 Sword (#9) (Level 10 - 30)"},
        {5, ShopTradeSlot{}, "Empty Trade Slot"},
    };
    for (const Row& row : table)
        EXPECT_EQ(ShopTradeLine(row.slot, row.offer), QString::fromLatin1(row.line)) << row.line;
}

TEST_F(ContentEditorWindowsTest, ShopUpdateStoresTheSelectedOfferAndOkSendsTheShop)
{
    define(5, "Gold", 12);
    define(9, "Sword", 1);
    Shops[3].Trade[2].MinLevel = 7; // loaded with the offer
    OpenShopEditor(3);
    frmShopEditor& e = shop();
    // The give list has one entry per item plus one more, so list index 9 is item 9.
    EXPECT_EQ(e.cmbItemGive[0]->ListCount(), ItemCount + 1);
    EXPECT_EQ(e.cmbItemGive[0]->List(9), QStringLiteral("9: Sword"));
    // There are eight trade slots, and list index k is slot k+1; index 1 below is slot 2, loaded
    // with MinLevel 7.
    EXPECT_EQ(e.lstTradeItem->ListCount(), 8);
    e.lstTradeItem->setListIndex(1);
    EXPECT_EQ(e.txtLeastLevel->Text(), QStringLiteral("7"));
    EXPECT_EQ(e.txtItemGiveValue[2]->Text(), QStringLiteral("0"));
    fillAmounts(e);
    e.cmbItemGive[0]->setListIndex(5);
    e.txtItemGiveValue[0]->setText(QStringLiteral("2"));
    e.cmbItemGet[0]->setListIndex(9);
    e.txtItemGetValue[0]->setText(QStringLiteral("0")); // a get amount of 0 is stored
    e.txtMostLevel->setText(QStringLiteral("20.5")); // halves to the even neighbour
    // Update writes the form's offer into slot 2, then selects the first line.
    e.cmdUpdate->click();
    EXPECT_EQ(e.lstTradeItem->ListIndex(), 0); // offer 1 selected afterwards
    // The line reads Level 7 - 20: the minimum comes from the record, and the maximum is 20.5
    // rounded to the even 20.
    EXPECT_EQ(e.lstTradeItem->List(1), QStringLiteral("2: 2 Gold (#5) for 0 Sword (#9) (Level 7 - 20)"));
    // A real-money offer in slot 8.
    e.lstTradeItem->setListIndex(7);
    fillAmounts(e);
    // The real-money option shows the price frame, and the line below shows a price in place of a
    // given item.
    e.optGiveType[1]->click();
    EXPECT_TRUE(e.frmPaypal->isVisible());
    e.txtPaypalValue->setText(QStringLiteral("4.5"));
    e.cmbItemGet[1]->setListIndex(9);
    e.cmdUpdate->click();
    // Slot 8's line shows the price and the get item from the second offer; with no levels set it
    // reads Any Level.
    EXPECT_EQ(e.lstTradeItem->List(7), QStringLiteral("8: $4.5 for 1 Sword (#9) (Any Level)"));
    // Selecting slot 8 again loads the stored price back into the box.
    e.lstTradeItem->setListIndex(7);
    EXPECT_EQ(e.txtPaypalValue->Text(), QStringLiteral("4.5"));
    e.txtName->setText(QStringLiteral(" Armoury "));
    e.chkFixesItems->setValue(1);
    e.cmdOk->click();
    const auto f = onlySent("SAVESHOP");
    // SaveShopFields builds the expected fields from the stored record, so the message must match
    // what Update and Ok wrote into Shops[3].
    EXPECT_EQ(f, SaveShopFields(3, Shops[3]));
    ASSERT_EQ(f.size(), 5u + 8u * 16u);
    EXPECT_EQ(f[1], "Armoury");
    // Setting chkFixesItems to 1 shows up as field 4.
    EXPECT_EQ(f[4], "1");
    // Slot k's sixteen fields start at 5 + (k-1)*16. Slot 2 starts at 21 with its first give item,
    // 5, and its field 13 is the maximum level, 20. Slot 8's last field, 5 + 7*16 + 15 = 132, is
    // the price 4.5.
    EXPECT_EQ(f[5 + 16 + 0], "5");
    EXPECT_EQ(f[5 + 16 + 13], "20");
    EXPECT_EQ(f[5 + 7 * 16 + 15], "4.5");
    // Ok also clears ShopEditMode.
    EXPECT_FALSE(ShopEditMode);
}

// Each refusal names the range that applies: give amounts 1.., get amounts and levels 0.., prices 0 without an end.
TEST_F(ContentEditorWindowsTest, ShopUpdateRefusesValuesOutsideTheirRangeAndStoresNothing)
{
    OpenShopEditor(3);
    frmShopEditor& e = shop();
    const ShopRecord before = Shops[3];
    // 2147366918 is the largest value accepted; the rows try one above it.
    const QString fromOne = QStringLiteral("Values must be between 1 and 2147366918!");
    const QString fromZero = QStringLiteral("Values must be between 0 and 2147366918!");
    const QString price = QStringLiteral("The price must be a number of 0 or more!");
    struct Row {
        const char* what;
        std::function<void()> set;
        QString says;
    };
    const std::vector<Row> table{
        {"give 0 in a None row", [&] { e.txtItemGiveValue[2]->setText(QStringLiteral("0")); }, fromOne},
        {"give 2147366919", [&] { e.txtItemGiveValue[0]->setText(QStringLiteral("2147366919")); }, fromOne},
        {"give no number", [&] { e.txtItemGiveValue[1]->setText(QStringLiteral("x")); }, fromOne},
        {"give 0 and get -1: the give amounts first",
         [&] {
             e.txtItemGiveValue[2]->setText(QStringLiteral("0"));
             e.txtItemGetValue[0]->setText(QStringLiteral("-1"));
         },
         fromOne},
        {"get -1", [&] { e.txtItemGetValue[0]->setText(QStringLiteral("-1")); }, fromZero},
        {"get 2147366919", [&] { e.txtItemGetValue[2]->setText(QStringLiteral("2147366919")); }, fromZero},
        {"level 2147366919", [&] { e.txtLeastLevel->setText(QStringLiteral("2147366919")); }, fromZero},
        {"level -1", [&] { e.txtMostLevel->setText(QStringLiteral("-1")); }, fromZero},
        {"negative price", [&] {
             e.optGiveType[1]->click();
             e.txtPaypalValue->setText(QStringLiteral("-1"));
         }, price},
        {"price no number", [&] {
             e.optGiveType[1]->click();
             e.txtPaypalValue->setText(QStringLiteral("abc"));
         }, price},
    };
    // Each row reopens shop 3 and refills the amounts, so the row's own change is the only bad
    // value in the form.
    for (const Row& row : table) {
        OpenShopEditor(3);
        ScriptedDialogs dialogs;
        warned(dialogs, row.says);
        fillAmounts(e);
        row.set();
        e.cmdUpdate->click();
        // pending() at 0 shows the expected warning appeared, and the unchanged record shows
        // Update stored nothing.
        EXPECT_EQ(dialogs.pending(), 0u) << row.what;
        EXPECT_EQ(Shops[3], before) << row.what;
    }
}

TEST_F(ContentEditorWindowsTest, ShopCancelKeepsUpdatedOffersAndListMapsAsksTheServer)
{
    define(9, "Sword", 1);
    // The flag is set by hand so Cancel's reset of it can be seen.
    ShopEditMode = true;
    OpenShopEditor(3);
    fillAmounts(shop());
    shop().cmbItemGet[0]->setListIndex(9);
    // Update stores into Shops[3] at once, so the Cancel below does not undo it.
    shop().cmdUpdate->click();
    shop().mnuListMaps->Click();
    // List Maps sends mapshopsearch with only the shop number.
    EXPECT_EQ(onlySent("mapshopsearch"), std::vector<std::string>{"3"});
    shop().cmdCancel->click();
    EXPECT_TRUE(sentSince(server_).empty());
    EXPECT_FALSE(ShopEditMode);
    EXPECT_EQ(Shops[3].Trade[1].GetItem[1], 9);
    OpenShopEditor(3);
    // The reopened window reads slot 1 from the stored record: no give item shows as *nothing*,
    // next to the amount 1 that fillAmounts set.
    EXPECT_EQ(shop().lstTradeItem->List(0), QStringLiteral("1: *nothing* for 1 Sword (#9) (Any Level)"));
}

// ---- Pet types ----

TEST_F(ContentEditorWindowsTest, PetGrowthListAddsEditsMovesAndDeletes)
{
    // MaxLevel 50 becomes the maximum of the growth level bar.
    PetTypes[3].MaxLevel = 50;
    OpenPetEditor(3);
    frmPetEditor& e = pet();
    const auto lines = [&] {
        std::vector<QString> out;
        for (int i = 0; i < e.lstGrowth->ListCount(); ++i)
            out.push_back(e.lstGrowth->List(i));
        return out;
    };
    EXPECT_EQ(lines(), std::vector<QString>{QStringLiteral("<add new>")});
    EXPECT_EQ(e.scrlGrowthLevel->maximum(), 50);
    const auto add = [&](int level, int sprite) {
        // Selecting the last line, "<add new>", makes Save Growth append an entry instead of
        // editing one.
        e.lstGrowth->setListIndex(e.lstGrowth->ListCount() - 1);
        e.scrlGrowthLevel->setValue(level);
        e.scrlGrowthSprite->setValue(sprite);
        e.cmdSaveGrowth->click();
    };
    add(10, 4);
    EXPECT_EQ(e.lstGrowth->ListIndex(), 0); // the new entry selected
    add(20, 5);
    add(30, 6);
    EXPECT_EQ(lines(), (std::vector<QString>{"Level 10 - Sprite 4", "Level 20 - Sprite 5", "Level 30 - Sprite 6",
                                             "<add new>"}));
    {
        ScriptedDialogs dialogs;
        warned(dialogs, QStringLiteral("You have a growth entry for that level already!\nYou must either delete it "
                                       "first or edit it instead!"));
        // Level 20 already has an entry, so adding it again raises the warning.
        add(20, 9);
        EXPECT_EQ(dialogs.pending(), 0u);
    }
    // An entry may keep its own level; another's is refused.
    e.lstGrowth->setListIndex(1);
    e.scrlGrowthSprite->setValue(7);
    e.cmdSaveGrowth->click();
    EXPECT_EQ(PetTypes[3].Growth[2], (PetGrowthEntry{20, 7}));
    // Up on the first and down on the last do nothing; so do they on "<add new>".
    const auto stable = PetTypes[3].Growth;
    e.lstGrowth->setListIndex(0);
    e.cmdGrowthUp->click();
    e.lstGrowth->setListIndex(2);
    e.cmdGrowthDown->click();
    e.lstGrowth->setListIndex(3);
    e.cmdGrowthUp->click();
    e.cmdDelGrowth->click();
    EXPECT_EQ(PetTypes[3].Growth, stable);
    e.lstGrowth->setListIndex(2);
    e.cmdGrowthUp->click();
    EXPECT_EQ(e.lstGrowth->ListIndex(), 1);
    EXPECT_EQ(PetTypes[3].Growth[2], (PetGrowthEntry{30, 6}));
    e.cmdGrowthDown->click();
    EXPECT_EQ(e.lstGrowth->ListIndex(), 2);
    EXPECT_EQ(PetTypes[3].Growth[3], (PetGrowthEntry{30, 6}));
    // Deleting the level-30 entry leaves two entries and no selection.
    e.cmdDelGrowth->click();
    EXPECT_EQ(PetTypes[3].GrowthCount, 2);
    EXPECT_EQ(e.lstGrowth->ListIndex(), -1);
    // Lowering the maximum level lowers the bar; an entry above it leaves the level bar where it is.
    e.scrlMaxLevel->setValue(15);
    EXPECT_EQ(e.scrlGrowthLevel->maximum(), 15);
    e.scrlGrowthLevel->setValue(3);
    // Selecting the level-20 entry, which is above the new maximum of 15, loads its sprite 7 but
    // leaves the level bar at 3.
    e.lstGrowth->setListIndex(1);
    EXPECT_EQ(e.scrlGrowthLevel->value(), 3);
    EXPECT_EQ(e.scrlGrowthSprite->value(), 7);

    // Cancel keeps the growth edits, unsent; a later Ok sends them.
    PetEditMode = true;
    e.cmdCancel->click();
    EXPECT_TRUE(sentSince(server_).empty());
    EXPECT_FALSE(PetEditMode);
    // Cancel leaves both entries in PetTypes[3], because the growth edits write the record
    // directly.
    EXPECT_EQ(PetTypes[3].GrowthCount, 2);
    OpenPetEditor(3);
    pet().cmdOk->click();
    const auto f = onlySent("SAVEPET");
    // The maximum level is back at 50 because the change to 15 was cancelled. Then come the growth
    // count 2 and the pairs (10, 4) and (20, 7).
    EXPECT_EQ(f, (std::vector<std::string>{"3", "Owl", "0", "5", "5", "50", "0", "2", "10", "4", "20", "7"}));
}

TEST_F(ContentEditorWindowsTest, PetGrowthListStopsAt255Entries)
{
    PetTypeRecord& p = PetTypes[3];
    p.MaxLevel = 500;
    // 254 entries with levels 2 to 255, plus "<add new>", make 255 lines.
    p.GrowthCount = 254;
    p.Growth.recreate(254, 255);
    for (int i = 1; i <= 254; ++i)
        p.Growth[i] = {static_cast<std::int16_t>(i + 1), 1};
    OpenPetEditor(3);
    frmPetEditor& e = pet();
    EXPECT_EQ(e.lstGrowth->ListCount(), 255);
    e.lstGrowth->setListIndex(254);
    e.scrlGrowthLevel->setValue(400);
    e.cmdSaveGrowth->click();
    EXPECT_EQ(p.GrowthCount, 255);
    EXPECT_EQ(e.lstGrowth->ListCount(), 255);
    EXPECT_EQ(e.lstGrowth->List(254), QStringLiteral("Level 400 - Sprite 0"));
}

TEST_F(ContentEditorWindowsTest, PetValuesTheBarsCannotShowGoBackUnchanged)
{
    PetTypes[3].Sprite = 900; // above SpriteCount
    PetTypes[3].MaxLevel = 5; // below 10
    OpenPetEditor(3);
    // The bars clamp what they show: a maximum level of 5 shows as the lowest allowed, 10, and
    // sprite 900 shows as SpriteCount, 20. Ok still sends the record's 900 and 5.
    EXPECT_EQ(pet().lblMaxLevel->text(), QStringLiteral("10"));
    EXPECT_EQ(pet().lblSprite->text(), QStringLiteral("20"));
    pet().cmdOk->click();
    const auto f = onlySent("SAVEPET");
    ASSERT_GE(f.size(), 6u);
    EXPECT_EQ(f[2], "900");
    EXPECT_EQ(f[5], "5");
}

// ---- Viruses, weather, music, capture areas ----

TEST_F(ContentEditorWindowsTest, VirusSpriteFollowsTheChangeSpriteBox)
{
    Viruses[2] = VirusRecord{"Flu", 0, 12, 1, 0, 70}; // a death chance below 1: shown as 1, sent back as 0
    OpenVirusEditor(2);
    frmVirusEditor& e = platform::forms::get<frmVirusEditor>();
    // With the change-sprite box clear, the sprite frame is disabled and its bar starts at 0.
    EXPECT_FALSE(e.frmChangeSprite->isEnabled());
    EXPECT_EQ(e.scrlSprite->value(), 0);
    EXPECT_EQ(e.lblDeathChance->text(), QStringLiteral("1"));
    e.chkChangesSprite->click();
    EXPECT_TRUE(e.frmChangeSprite->isEnabled());
    // Sprite 9 is chosen and then the box is cleared again, so Ok sends and stores sprite 0, not
    // 9.
    e.scrlSprite->setValue(9);
    e.chkChangesSprite->click();
    e.txtName->setText(QStringLiteral(" Pox "));
    e.cmdOk->click();
    EXPECT_EQ(onlySent("SAVEVIRUS"), (std::vector<std::string>{"2", "Pox", "0", "0", "1", "70", "0"}));
    EXPECT_EQ(Viruses[2].Sprite, 0);
}

TEST_F(ContentEditorWindowsTest, WeatherChanceIsCheckedAndTheRestCopiedIntoTheTable)
{
    // WeatherEdit holds the values the window opens with; the index passed to OpenWeatherEditor is
    // the one sent back.
    WeatherEdit = WeatherRecord{"Coast", 1, 300, 30, 2};
    OpenWeatherEditor(7);
    frmWeatherEditor& e = platform::forms::get<frmWeatherEditor>();
    // Type 1 leaves the chance box and slider disabled; option 3 enables them.
    EXPECT_FALSE(e.txtChance->isEnabled());
    EXPECT_FALSE(e.sldChance->isEnabled());
    e.optType[3]->click();
    EXPECT_TRUE(e.txtChance->isEnabled());
    e.sldChance->setValue(45); // the percentages follow every change
    // Rain is 100 minus snow: a snow chance of 45 gives 55% rain.
    EXPECT_EQ(e.lblRainChance->text(), QStringLiteral("55%"));
    EXPECT_EQ(e.lblSnowChance->text(), QStringLiteral("45%"));
    // A chance of zero, of above 32767, a negative one or an empty box each raise the warning and
    // leave the window open.
    for (const char* refused : {"0", "", "40000", "-5"}) {
        ScriptedDialogs dialogs;
        warned(dialogs, QStringLiteral("Change chance must be 1 - 32767!"));
        e.txtChance->setText(QString::fromLatin1(refused));
        e.cmdOk->click();
        EXPECT_EQ(dialogs.pending(), 0u) << refused;
        EXPECT_TRUE(e.isVisible()) << refused;
    }
    // WeatherChangeChance reads the leading digits, so "12abc" gives 12; "12.9" below also sends
    // 12, cut rather than rounded.
    EXPECT_EQ(WeatherChangeChance(QStringLiteral("12abc")), std::optional<std::int16_t>(12));
    e.txtChance->setText(QStringLiteral("12.9"));
    e.txtName->setText(QStringLiteral(" Coast "));
    e.cmdOk->click();
    // The name goes out trimmed but is stored as typed, spaces included; the last field is the
    // slider's 45.
    EXPECT_EQ(onlySent("SAVEWEATHER"), (std::vector<std::string>{"7", "Coast", "3", "12", "45"}));
    EXPECT_EQ(WeatherGroups[7].ChangeChance, 12);
    EXPECT_EQ(WeatherGroups[7].Name, " Coast ");
}

TEST_F(ContentEditorWindowsTest, WeatherValuesTheControlsCannotShowGoBackUnchanged)
{
    WeatherEdit = WeatherRecord{"Odd", 7, 5, 150, 0};
    OpenWeatherEditor(9);
    frmWeatherEditor& e = platform::forms::get<frmWeatherEditor>();
    // Type 7 has no option of its own: the window marks option 3 and shows 100% snow for 150, yet
    // Ok sends 7, 5 and 150 unchanged.
    EXPECT_TRUE(e.optType[3]->Value());
    EXPECT_EQ(e.lblSnowChance->text(), QStringLiteral("100%"));
    e.cmdOk->click();
    EXPECT_EQ(onlySent("SAVEWEATHER"), (std::vector<std::string>{"9", "Odd", "7", "5", "150"}));
}

TEST_F(ContentEditorWindowsTest, MusicShowsTheTitleAndPlaysTheNumber)
{
    MusicTitles[0] = "Morning";
    MusicAreaEdit = MusicAreaRecord{"Harbour", 1, 0};
    OpenMusicEditor(3);
    frmMusicEditor& e = platform::forms::get<frmMusicEditor>();
    // Music number 1 shows MusicTitles[0], "Morning"; numbers 0 and 200 have no title and show
    // nothing.
    EXPECT_EQ(e.lblMusic->text(), QStringLiteral("1"));
    EXPECT_EQ(e.lblSongName->text(), QStringLiteral("Morning"));
    e.scrlMusic->setValue(0);
    EXPECT_EQ(e.lblSongName->text(), QString());
    CurrentMusic = 0;
    e.cmdMusicPlay->click();
    // Play with number 0 leaves CurrentMusic at the 0 preset just before.
    EXPECT_EQ(CurrentMusic, 0);
    e.scrlMusic->setValue(200);
    EXPECT_EQ(e.lblSongName->text(), QString());
    e.chkLoop->setValue(1);
    e.cmdOk->click();
    EXPECT_EQ(onlySent("SAVEMUSIC"), (std::vector<std::string>{"3", "Harbour", "200", "1"}));
    // Ok stores the record at index 3 as well as sending it.
    EXPECT_EQ(MusicAreas[3], (MusicAreaRecord{"Harbour", 200, 1}));
}

TEST_F(ContentEditorWindowsTest, CaptureAreaOkWritesTheNameAndCancelNothing)
{
    // CaptureAreaEdit holds the name the window opens with; CaptureAreas[12] is written only by
    // Ok.
    CaptureAreaEdit.Name = "Keep";
    CaptureAreaEditMode = true;
    OpenCaptureAreaEditor(12);
    frmGuildCaptureArea& e = platform::forms::get<frmGuildCaptureArea>();
    EXPECT_EQ(e.txtName->Text(), QStringLiteral("Keep"));
    e.txtName->setText(QStringLiteral("  Tower "));
    e.cmdCancel->click();
    EXPECT_TRUE(sentSince(server_).empty());
    EXPECT_EQ(CaptureAreas[12].Name, "");
    EXPECT_FALSE(CaptureAreaEditMode);
    OpenCaptureAreaEditor(12);
    platform::forms::get<frmGuildCaptureArea>().txtName->setText(QStringLiteral("  Tower "));
    platform::forms::get<frmGuildCaptureArea>().cmdOk->click();
    EXPECT_EQ(onlySent("SAVEGCA"), (std::vector<std::string>{"12", "Tower"}));
    // The name is sent trimmed but stored as typed, spaces included.
    EXPECT_EQ(CaptureAreas[12].Name, "  Tower ");
}

// ---- Available sprites ----

TEST_F(ContentEditorWindowsTest, AvailableSpritesTogglesByThePersonWriteOnlyTheirFlagAndLine)
{
    SpriteAvailable[4] = 1;
    OpenAvailableSprites();
    frmAvailableSprites& w = platform::forms::get<frmAvailableSprites>();
    // There are 21 lines, for sprites 0 to SpriteCount 20.
    EXPECT_EQ(w.lstSprites->ListCount(), 21);
    // Moving the bar selects the same list line and sets the box from the table, without writing
    // any flag.
    w.scrlSprite->setValue(4);
    EXPECT_EQ(w.lstSprites->ListIndex(), 4);
    EXPECT_EQ(w.chkAvailable->Value(), 1); // set from code: no flag written
    EXPECT_EQ(w.lblNum->text(), QStringLiteral("4"));
    w.scrlSprite->setValue(5);
    // Only a click by the user writes the flag and rewrites that sprite's line.
    QTest::mouseClick(w.chkAvailable, Qt::LeftButton);
    EXPECT_EQ(SpriteAvailable[5], 1);
    EXPECT_EQ(w.lstSprites->List(5), QStringLiteral("sprite 5 is available"));
    EXPECT_EQ(w.lstSprites->List(4), QStringLiteral("sprite 4 is available"));
    EXPECT_EQ(w.lstSprites->List(6), QStringLiteral("sprite 6 is not"));
    // The keyboard toggles too; code never does.
    w.chkAvailable->setFocus();
    QTest::keyClick(w.chkAvailable, Qt::Key_Space);
    EXPECT_EQ(SpriteAvailable[5], 0);
    EXPECT_EQ(w.lstSprites->List(5), QStringLiteral("sprite 5 is not"));
    // Setting the box from code leaves the table as it is.
    w.chkAvailable->setValue(1);
    EXPECT_EQ(SpriteAvailable[5], 0);
    QTest::mouseClick(w.chkAvailable, Qt::LeftButton); // unchecks the box code checked
    EXPECT_EQ(SpriteAvailable[5], 0);
    w.cmdCancel->click();
    EXPECT_TRUE(sentSince(server_).empty());
    // The flags survive Cancel; a later Ok sends them.
    OpenAvailableSprites();
    frmAvailableSprites& again = platform::forms::get<frmAvailableSprites>();
    again.scrlSprite->setValue(7);
    QTest::mouseClick(again.chkAvailable, Qt::LeftButton);
    again.cmdOk->click();
    const auto f = onlySent("availablesprites");
    // There are 21 fields, one per sprite from 0 to 20, carrying the flags left by the earlier
    // session as well as sprite 7's.
    ASSERT_EQ(f.size(), 21u);
    EXPECT_EQ(f[4], "1");
    EXPECT_EQ(f[5], "0");
    EXPECT_EQ(f[7], "1");
}

TEST_F(ContentEditorWindowsTest, AvailableSpritesBeyondTheBarAreReachedThroughTheList)
{
    SpriteCount = 600;
    SpriteAvailable.recreate(600, 1000);
    SpriteAvailable[550] = 1;
    OpenAvailableSprites();
    frmAvailableSprites& w = platform::forms::get<frmAvailableSprites>();
    // The bar stops at 500 even with 600 sprites. Sprites past that are reached by selecting them
    // in the list, which leaves the bar where it was.
    EXPECT_EQ(w.scrlSprite->maximum(), 500);
    w.scrlSprite->setValue(30);
    w.lstSprites->setListIndex(550);
    EXPECT_EQ(w.scrlSprite->value(), 30);
    EXPECT_EQ(w.lblNum->text(), QStringLiteral("550"));
    EXPECT_EQ(w.chkAvailable->Value(), 1);
    // Selecting in the list also sets PreviewSprite to that sprite number.
    EXPECT_EQ(PreviewSprite, 550);
    // With SpriteCount 0 the list holds one line and the bar one position.
    SpriteCount = 0;
    SpriteAvailable.recreate(0, 1000);
    OpenAvailableSprites();
    EXPECT_EQ(w.lstSprites->ListCount(), 1);
    EXPECT_EQ(w.scrlSprite->maximum(), 0);
}

TEST_F(ContentEditorWindowsTest, SpritePreviewsShowTheStandingCell)
{
    const QImage& sheet = frmGFX.picSprites.image();
    ASSERT_GE(sheet.height(), 32 * 4);
    // The expected cell is the 32x32 cell at x=96, y=96 of the sprite sheet, in the fourth column
    // of the fourth row; all three windows below must draw it.
    const QImage cell = sheet.copy(96, 32 * 3, 32, 32);
    OpenAvailableSprites();
    frmAvailableSprites& w = platform::forms::get<frmAvailableSprites>();
    w.scrlSprite->setValue(3);
    w.tmrSprite_Timer();
    EXPECT_EQ(w.picSprite->image().copy(0, 0, 32, 32), cell);
    OpenPetEditor(3);
    pet().scrlSprite->setValue(3);
    pet().scrlGrowthSprite->setValue(3);
    pet().tmrSprite_Timer();
    EXPECT_EQ(pet().picSprite->image().copy(0, 0, 32, 32), cell);
    EXPECT_EQ(pet().picGrowthSprite->image().copy(0, 0, 32, 32), cell);
    Viruses[1] = VirusRecord{"Pox", 1, 3, 0, 1, 1};
    OpenVirusEditor(1);
    platform::forms::get<frmVirusEditor>().tmrSprite_Timer();
    EXPECT_EQ(platform::forms::get<frmVirusEditor>().picSprite->image().copy(0, 0, 32, 32), cell);
}

// ---- Layout ----

TEST_F(ContentEditorWindowsTest, EveryNewEditorPassesTheLayoutCheck)
{
    define(10, "Potion", 5);
    OpenSpellEditor(4);
    // Each spell type shows a different frame, so every type is checked and, when VELMORA_LOOK_DIR
    // is set, saved under its own name.
    for (int type = 0; type < SpellTypeCount; ++type) {
        spell().cmbType->setListIndex(type);
        EXPECT_EQ(checked(&spell(), QStringLiteral("frmSpellEditor_type%1").arg(type)), "") << "spell type " << type;
    }
    spell().optAnimType[1]->click();
    EXPECT_EQ(checked(&spell(), QStringLiteral("frmSpellEditor_big")), "") << "big animation";
    OpenShopEditor(3);
    // The shop is checked with the price frame showing.
    shop().optGiveType[1]->click();
    LayoutRules gaps; // the level boxes sit in the gaps of their label
    gaps.mayOverlap = {{QStringLiteral("lblBetween"), QStringLiteral("txtLeastLevel")},
                       {QStringLiteral("lblBetween"), QStringLiteral("txtMostLevel")}};
    EXPECT_EQ(checked(&shop(), QStringLiteral("frmShopEditor"), gaps), "");
    OpenPetEditor(3);
    EXPECT_EQ(checked(&pet(), QStringLiteral("frmPetEditor")), "");
    OpenVirusEditor(1);
    LayoutRules greyed; // the sprite frame is disabled while "Change Sprite" is clear: grey is how that looks
    greyed.faintByDesign = {QStringLiteral("frmChangeSprite"), QStringLiteral("lblSprite")};
    EXPECT_EQ(checked(&platform::forms::get<frmVirusEditor>(), QStringLiteral("frmVirusEditor_off"), greyed), "");
    // The window is checked again with the frame enabled, this time with no faint controls
    // allowed.
    platform::forms::get<frmVirusEditor>().chkChangesSprite->click();
    EXPECT_EQ(checked(&platform::forms::get<frmVirusEditor>(), QStringLiteral("frmVirusEditor")), "");
    // Type 3 opens the weather window with its chance controls enabled.
    WeatherEdit = WeatherRecord{"Coast", 3, 300, 30, 0};
    OpenWeatherEditor(1);
    EXPECT_EQ(checked(&platform::forms::get<frmWeatherEditor>(), QStringLiteral("frmWeatherEditor")), "");
    MusicAreaEdit = MusicAreaRecord{"Harbour", 1, 1};
    OpenMusicEditor(1);
    EXPECT_EQ(checked(&platform::forms::get<frmMusicEditor>(), QStringLiteral("frmMusicEditor")), "");
    OpenCaptureAreaEditor(1);
    EXPECT_EQ(checked(&platform::forms::get<frmGuildCaptureArea>(), QStringLiteral("frmGuildCaptureArea")), "");
    OpenAvailableSprites();
    EXPECT_EQ(checked(&platform::forms::get<frmAvailableSprites>(), QStringLiteral("frmAvailableSprites")), "");
}

} // namespace
} // namespace velmora::test
