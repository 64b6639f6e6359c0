// The item editor from "0d" to "SAVEITEM" and back: every type panel loads its record, a person's changes go out
// in the protocol's order (one golden file), and the saved fields, sent back as "0d", give the same record and the
// same bytes again. Values a control cannot show go back unchanged unless that control was changed.
#include "tests/client/RequestGolden.h"
#include "tests/client/editors/EditorFixture.h"
#include "tests/support/ItemEditMessages.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLocale>
#include <QTest>

namespace velmora::test {
namespace {

// Tests reach the editor only through messages: "0d" opens it and Ok sends "SAVEITEM" to the
// fixture's server_.
class ItemEditorTest : public EditorTest {
public:
    // The record goes out through itemForEditing as a "0d" message, so loading takes the same path
    // as a server reply to an edit request.
    void open(std::int32_t n, const ItemRecord& r) { deliver("0d", itemForEditing(n, r)); }

    // Ok, the bytes it sent as a golden entry, and the fields of its "SAVEITEM".
    std::vector<std::string> save(std::string& golden, const std::string& name)
    {
        // Ok runs inside requestGoldenEntry, which appends the bytes it sends under name, so the
        // golden file holds the rows in the order they are saved.
        golden += requestGoldenEntry(server_, name, [] { itemEditor().cmdOk_Click(); });
        const auto sent = server_.waitForMessage("SAVEITEM");
        // A missing "SAVEITEM" gives an empty field list, so later field comparisons fail instead
        // of reading nothing.
        return sent ? sent->fields : std::vector<std::string>{};
    }

    // Every built record has Pic 3, LevelReq 5 and the same description; rows differ only in type
    // and the data fields, and DataText defaults to "0".
    static ItemRecord item(const char* name, std::int16_t type, std::int32_t d1 = 0, std::int32_t d2 = 0,
                           std::int32_t d3 = 0, std::string text = "0", std::int32_t d4 = 0)
    {
        ItemRecord r;
        r.Name = name;
        r.Type = type;
        r.Pic = 3;
        r.LevelReq = 5;
        r.Description = "A thing";
        r.Data1 = d1;
        r.Data2 = d2;
        r.Data3 = d3;
        r.DataText = std::move(text);
        r.Data4 = d4;
        r.ClassReq.recreate(ClassCount, 255);
        return r;
    }
};

// One table row: record is loaded as item number, edit acts in the open window and may check what
// it shows, and check reads Items[number] after Ok.
struct RoundTrip {
    const char* name;
    std::int32_t number;
    ItemRecord record;
    std::function<void(frmItemEditor&)> edit; // what the person does
    std::function<void(const ItemRecord&)> check;
};

TEST_F(ItemEditorTest, EveryPanelRoundTripsThroughSaveItemAndBack)
{
    // Item 5 gets a name and type so rows that list or pick items find a defined entry there.
    Items[5].Name = "Potion";
    Items[5].Type = 5;
    const std::vector<RoundTrip> table{
        {"ring with buffs, Yes and sprite 4", 10, item("Ring", 19, 1, 2, 3, "0\xA7" "0\xA7" "0\xA7" "0\xA7" "0\xA7" "0\xA7" "0\xA7" "0\xA7"),
         [](frmItemEditor& e) {
             // The buff sliders hold the value plus 9999: 10004 saves 5 and 9996 saves -3, as the
             // expected DataText shows.
             e.scrlBuffVal[0]->setValue(9999 + 5);
             e.scrlBuffVal[1]->setValue(9999 - 3);
             e.optNPCHPBuff[1]->setValue(true);
             e.scrlBuffSprite->setValue(4);
             // The sprite label shows one less than the slider, 3 for 4, while the saved field
             // keeps 4.
             EXPECT_EQ(textOf(e.lblBuffSprite), "3");
             EXPECT_EQ(textOf(e.lblBuffValue[1]), "-3");
         },
         [](const ItemRecord& r) {
             // Eight fields, each ended by the same separator byte: the two buff values, four
             // zeros, the Yes option as 1 and the sprite 4.
             EXPECT_EQ(r.DataText, "5\xA7-3\xA7" "0\xA7" "0\xA7" "0\xA7" "0\xA7" "1\xA7" "4\xA7");
             EXPECT_EQ(r.Data1, 1); // a ring keeps Data1..Data3
             EXPECT_EQ(r.Data3, 3);
         }},
        {"bank expansion of 120 opens at level 2", 11, item("Bank", 31, 120),
         [](frmItemEditor& e) { EXPECT_EQ(e.scrlBankExpandSlots->value(), 2); },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 120); }},
        {"bank expansion of 100 opens at level 1 and saves 60", 12, item("Bank", 31, 100),
         [](frmItemEditor& e) { EXPECT_EQ(textOf(e.lblBankExpandSlots), "60"); },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 60); }},
        {"armour keeps Data3", 13, item("Mail", 2, 40, 6, 77, "junk", 9),
         [](frmItemEditor& e) {
             // Durability goes to Data1; the poison slider belongs to weapons and stays hidden for
             // armour.
             e.scrlDurability->setValue(50);
             EXPECT_FALSE(e.sldrWepPoison->isVisibleTo(&e));
         },
         [](const ItemRecord& r) {
             // Armour saves Data1 from the slider and keeps Data3 77, but DataText and Data4 go
             // back as "0" and 0, dropping "junk" and 9.
             EXPECT_EQ(r.Data1, 50);
             EXPECT_EQ(r.Data3, 77);
             EXPECT_EQ(r.DataText, "0");
             EXPECT_EQ(r.Data4, 0);
         }},
        {"weapon poison chance", 14, item("Sword", 1, 40, 6, 12),
         [](frmItemEditor& e) {
             // A weapon shows Data3 as a percentage, 12 as "12%", and the slider writes it back.
             EXPECT_TRUE(e.sldrWepPoison->isVisibleTo(&e));
             EXPECT_EQ(textOf(e.lblWepPoison), "12%");
             e.sldrWepPoison->setValue(30);
         },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data3, 30); }},
        {"shield resets the rest", 15, item("Buckler", 4, 30, 20, 5, "x", 3),
         [](frmItemEditor&) {},
         [](const ItemRecord& r) {
             // Nothing is edited, yet a shield keeps Data2 and clears Data3, DataText and Data4.
             EXPECT_EQ(r.Data2, 20);
             EXPECT_EQ(r.Data3, 0);
             EXPECT_EQ(r.DataText, "0");
             EXPECT_EQ(r.Data4, 0);
         }},
        {"pet capture giving an item", 16, item("Net", 28, 7, 2, 40, "250", 0),
         [](frmItemEditor& e) {
             // Data1 7 selects list position 6, and DataText "250" shows as "25.0%", a chance in
             // tenths of a percent.
             EXPECT_EQ(e.cmbPetCaptureNPC->ListIndex(), 6);
             EXPECT_EQ(textOf(e.lblPetCaptureChance), "25.0%");
             // Switching to the item kind refills the list with all items, opening at position 0;
             // position 4 saves as Data2 5.
             e.optPetCaptureType[1]->setValue(true);
             EXPECT_EQ(e.cmbPetCaptureTypes->ListCount(), ItemCount);
             EXPECT_EQ(e.cmbPetCaptureTypes->ListIndex(), 0);
             e.cmbPetCaptureTypes->setListIndex(4);
         },
         [](const ItemRecord& r) {
             // Data4 1 records the item kind, and the chance text goes back unchanged as "250".
             EXPECT_EQ(r.Data4, 1);
             EXPECT_EQ(r.Data2, 5);
             EXPECT_EQ(r.DataText, "250");
         }},
        {"potion with an icon", 17, item("Elixir", 6, 250, 3),
         [](frmItemEditor& e) {
             // A potion shows its icon list; the chosen position is saved as Data2 with no offset,
             // 7 for 7.
             EXPECT_TRUE(e.cmbPotionGFX->isVisibleTo(&e));
             e.cmbPotionGFX->setListIndex(7);
         },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data2, 7); }},
        {"sprite change denies classes", 18, item("Mask", 17, 1, 3, 0),
         [](frmItemEditor& e) { EXPECT_EQ(e.cmbBlockGuild[1]->List(3), QStringLiteral("Archer")); },
         [](const ItemRecord& r) {
             // The class names fill the deny lists, and Data1 and Data2 go back as loaded.
             EXPECT_EQ(r.Data1, 1);
             EXPECT_EQ(r.Data2, 3);
         }},
        {"mage weapon", 19, item("Staff", 26, 300, 7, 1, "150"),
         [](frmItemEditor& e) { EXPECT_EQ(textOf(e.lblMageWeaponPower), "150%"); },
         [](const ItemRecord& r) {
             // The power held in DataText shows as "150%" and is saved back as the same text, with
             // Data3 kept.
             EXPECT_EQ(r.Data3, 1);
             EXPECT_EQ(r.DataText, "150");
         }},
        {"reset stats for a pet", 20, item("Tonic", 33, 1),
         [](frmItemEditor& e) { EXPECT_TRUE(e.optResetStats[1]->Value()); },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 1); }},
        {"a spell keeps its number", 21, item("Scroll", 13, 4),
         [](frmItemEditor& e) { EXPECT_EQ(textOf(e.lblSpellName), "Fireball"); },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 4); }},
        {"a virus keeps its number", 28, item("Vial", 29, 2),
         [](frmItemEditor& e) { EXPECT_EQ(e.cmbVirusTypes->ListIndex(), 1); },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 2); }},
        {"a pet keeps its type", 29, item("Egg", 24, 3),
         [](frmItemEditor& e) { EXPECT_EQ(e.cmbPetTypes->ListIndex(), 2); },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 3); }},
        {"a key keeps opening every lock", 30, item("Master Key", 11, 1),
         [](frmItemEditor& e) { EXPECT_EQ(e.chkKeyEveryLock->Value(), 1); },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 1); }},
        {"a bomb keeps its damage", 31, item("Bomb", 18, 250),
         [](frmItemEditor& e) { EXPECT_EQ(textOf(e.lblBombDamage), "250"); },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 250); }},
        {"guild level requirement", 27, item("Charter", 14, 5),
         [](frmItemEditor& e) {
             // The guild level is typed text; "12" saves as Data1 12.
             EXPECT_EQ(e.txtGuildLvlReq->Text(), QStringLiteral("5"));
             e.txtGuildLvlReq->setText(QStringLiteral("12"));
         },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 12); }},
        {"a type without a panel leaves its data alone", 22, item("Coin", 12, 9, 8, 7, "text", 6),
         [](frmItemEditor&) {},
         [](const ItemRecord& r) {
             // Type 12 shows no panel, so Data3, DataText and Data4 leave exactly as loaded.
             EXPECT_EQ(r.Data3, 7);
             EXPECT_EQ(r.DataText, "text");
             EXPECT_EQ(r.Data4, 6);
         }},
        {"item 122 keeps type, carry rule and guild", ItemLockedByServer, item("Flag", 25),
         [](frmItemEditor& e) {
             // For this item number the type, carry rule, guild and soulbinding controls are
             // disabled, so the save keeps what was loaded.
             EXPECT_FALSE(e.cmbType->isEnabled());
             EXPECT_FALSE(e.chkCarryOne->isEnabled());
             EXPECT_FALSE(e.cmbGuildReq->isEnabled());
             EXPECT_FALSE(e.chkSoulEnabled->isEnabled()); // type 25 locks soulbinding
             // The check trims the saved description, so it holds whether or not the padding is
             // sent.
             e.txtDesc->setText(QStringLiteral("  Capture  "));
         },
         [](const ItemRecord& r) { EXPECT_EQ(r.Description.trimmed(), "Capture"); }},
        {"values the controls cannot show go back unchanged", 23,
         [] {
             // Each value lies past what its control holds: Pic 900 and Data1 40000 open the
             // sliders at 800 and 32767, yet controls left alone send the loaded values.
             ItemRecord r = item("Odd", 2, 40000, -5, 9);
             r.Pic = 900;
             r.LevelReq = 600;
             r.SoulType = 3;
             r.CarryOne = 2;
             r.ClassReq[1] = 2;
             return r;
         }(),
         [](frmItemEditor& e) {
             EXPECT_EQ(e.scrlPic->value(), 800);
             EXPECT_EQ(e.scrlDurability->value(), 32767);
         },
         [](const ItemRecord& r) {
             // SoulType 3, CarryOne 2 and ClassReq[1] 2 also come back unchanged along with Pic,
             // LevelReq, Data1 and Data2.
             EXPECT_EQ(r.Pic, 900);
             EXPECT_EQ(r.LevelReq, 600);
             EXPECT_EQ(r.SoulType, 3);
             EXPECT_EQ(r.CarryOne, 2);
             EXPECT_EQ(r.Data1, 40000);
             EXPECT_EQ(r.Data2, -5);
             EXPECT_EQ(r.ClassReq[1], 2);
         }},
        {"a changed control sends its own value", 24, item("Odd", 2, 40000),
         [](frmItemEditor& e) { e.scrlDurability->setValue(100); },
         [](const ItemRecord& r) { EXPECT_EQ(r.Data1, 100); }},
        {"level below 1 and an unknown guild are saved as 1 and none", 25,
         [] {
             // LevelReq 0 and GuildReq 61 have no place in their controls: the guild list opens at
             // position 0 and the save writes 1 and 0.
             ItemRecord r = item("Plain", 0);
             r.LevelReq = 0;
             r.GuildReq = 61;
             return r;
         }(),
         [](frmItemEditor& e) { EXPECT_EQ(e.cmbGuildReq->ListIndex(), 0); },
         [](const ItemRecord& r) {
             EXPECT_EQ(r.LevelReq, 1);
             EXPECT_EQ(r.GuildReq, 0);
         }},
        {"a type unknown to the list stays", 26, item("Future", 40, 1, 2, 3, "t", 4),
         [](frmItemEditor& e) { EXPECT_EQ(e.cmbType->ListIndex(), 34); },
         [](const ItemRecord& r) {
             // Type 40 shows as list position 34, yet the save keeps Type 40 and its DataText.
             EXPECT_EQ(r.Type, 40);
             EXPECT_EQ(r.DataText, "t");
         }},
    };
    std::string golden;
    // Each row opens, edits and saves its item, then replays the saved fields as a new "0d" and
    // saves again to prove the round trip.
    for (const RoundTrip& row : table) {
        SCOPED_TRACE(row.name);
        // Items gets the record as well; after Ok it holds what the save wrote, which row.check
        // then reads.
        Items[row.number] = row.record;
        open(row.number, row.record);
        ASSERT_TRUE(itemEditor().isVisible());
        EXPECT_EQ(platform::fromUnicode(itemEditor().Caption()), "Item Editor (Item #" + std::to_string(row.number) + ")");
        row.edit(itemEditor());
        const std::vector<std::string> saved = save(golden, row.name);
        // Ok leaves the editor unloaded or hidden; either counts as closed.
        EXPECT_FALSE(platform::forms::isLoaded<frmItemEditor>() && itemEditor().isVisible());
        row.check(Items[row.number]);
        // The saved fields as the server's record: the editor shows it, and Ok unchanged sends the same bytes.
        const ItemRecord stored = Items[row.number];
        // itemForEditingFromSave turns the sent fields into a server reply, so a save that drops a
        // field shows up as a changed record or changed bytes.
        deliver("0d", itemForEditingFromSave(saved));
        EXPECT_EQ(Items[row.number], stored);
        itemEditor().cmdOk_Click();
        // Pressing Ok with no edits must reproduce the first save field for field.
        const auto again = server_.waitForMessage("SAVEITEM");
        ASSERT_TRUE(again);
        EXPECT_EQ(again->fields, saved);
        // Pending deferred deletions run here, so any window this row scheduled for deletion is
        // gone before the next row opens the editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // All rows' bytes are compared at once after the loop.
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/editors/golden/item_editor_saves.txt"), golden));
}

TEST_F(ItemEditorTest, PersonEditsNameTypePanelGuildAndClasses)
{
    // Items 30 and 31 differ in type, durability and guild so a switch between them is visible.
    Items[30] = item("Club", 1, 10, 2);
    Items[31] = item("Other", 2, 55, 66);
    Items[31].GuildReq = 2;
    open(30, Items[30]);
    frmItemEditor& e = itemEditor();
    // The name list counts from 0, so item 30 sits at position 29.
    EXPECT_EQ(e.cmbName->ListIndex(), 29);
    // A name typed longer than 30 characters is cut while typing.
    e.cmbName->setText(QString(35, QLatin1Char('x')));
    // A 35-character name is cut to 30 as it is set.
    EXPECT_EQ(e.cmbName->Text().size(), 30);
    e.cmbName->setText(QStringLiteral("Great Club"));
    // Type 18 swaps the equipment panel for the bomb panel; the bomb damage is saved as Data1 and
    // Data2 drops to 0.
    e.cmbType->setListIndex(18); // Bomb
    EXPECT_TRUE(e.fraBomb->isVisibleTo(&e));
    EXPECT_FALSE(e.fraEquipment->isVisibleTo(&e));
    e.scrlBombDamage->setValue(250);
    e.cmbGuildReq->setListIndex(60);
    e.lstClassReq->setSelected(0, true);
    e.lstClassReq->setSelected(2, true);
    e.chkDiceRoll->setValue(1);
    std::string golden;
    const auto saved = save(golden, "edited bomb");
    const ItemRecord& r = Items[30];
    EXPECT_EQ(r.Name.trimmed(), "Great Club");
    EXPECT_EQ(r.Type, 18);
    EXPECT_EQ(r.Data1, 250);
    EXPECT_EQ(r.Data2, 0);
    EXPECT_EQ(r.GuildReq, 60);
    EXPECT_EQ(std::vector<std::string>(saved.end() - 3, saved.end()), (std::vector<std::string>{"1", "0", "1"}));

    // Choosing another name loads that item's own copy, guild included; Ok saves that item.
    open(30, Items[30]);
    // Position 30 is item 31: choosing it switches the editor to that item and loads its own guild
    // 2 and durability 55.
    itemEditor().cmbName->setListIndex(30);
    EXPECT_EQ(itemEditor().GetEditorIndex(), 31);
    EXPECT_EQ(itemEditor().cmbGuildReq->ListIndex(), 2);
    EXPECT_EQ(itemEditor().scrlDurability->value(), 55);
    itemEditor().cmdOk_Click();
    const auto other = server_.waitForMessage("SAVEITEM");
    ASSERT_TRUE(other);
    // Field 0 is the item number and field 11 carries durability, here 55 from item 31's own copy.
    EXPECT_EQ(other->fields.at(0), "31");
    EXPECT_EQ(other->fields.at(11), "55");
}

// Typing another item's exact name and pressing Enter renames the item being edited: Enter presses Ok, the
// default button, which saves the item with the edits made so far and not the other item.
TEST_F(ItemEditorTest, TypingAnotherItemsNameWithEnterRenamesTheItemBeingEdited)
{
    Items[30] = item("Club", 1, 10, 2);
    Items[31] = item("Other", 2, 55, 66);
    // A copy of item 31 shows after the save that typing its name left it untouched.
    const ItemRecord other = Items[31];
    open(30, Items[30]);
    frmItemEditor& e = itemEditor();
    e.scrlDurability->setValue(77);
    e.cmbName->lineEdit()->selectAll();
    // Typing a name that matches item 31 leaves the editor on item 30, unlike choosing it from the
    // list.
    QTest::keyClicks(e.cmbName->lineEdit(), QStringLiteral("Other"));
    EXPECT_EQ(e.GetEditorIndex(), 30);
    // Return triggers the default button, Ok, which saves and unloads the editor.
    QTest::keyClick(e.cmbName->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(platform::forms::isLoaded<frmItemEditor>()) << "Ok was pressed";
    const auto saved = server_.waitForMessage("SAVEITEM");
    ASSERT_TRUE(saved);
    // The save goes to item 30 with the typed name and the durability set before typing.
    EXPECT_EQ(saved->fields.at(0), "30");
    EXPECT_EQ(saved->fields.at(1), "Other");
    EXPECT_EQ(saved->fields.at(11), "77");
    EXPECT_EQ(Items[30].Name.trimmed(), "Other");
    EXPECT_EQ(Items[31], other);
}

TEST_F(ItemEditorTest, GuildLevelWarningCancelAndDeleteOld)
{
    // A guild item with Data1 0 has a zero level requirement, which Ok refuses with a message.
    Items[40] = item("Charter", 14, 0);
    open(40, Items[40]);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(QStringLiteral("Level requirement must be higher than 0!"), QStringLiteral("Velmora"),
                              platform::MsgResult::Ok);
        itemEditor().cmdOk_Click();
    }
    // The refused Ok leaves the editor open for correction.
    EXPECT_TRUE(itemEditor().isVisible());
    // Only digits can be typed.
    itemEditor().txtGuildLvlReq->setText(QString());
    itemEditor().txtGuildLvlReq->setFocus();
    // Letters are dropped as they are typed, so "a1b2" leaves "12".
    QTest::keyClicks(itemEditor().txtGuildLvlReq, QStringLiteral("a1b2"));
    EXPECT_EQ(itemEditor().txtGuildLvlReq->Text(), QStringLiteral("12"));

    // Cancel sends nothing and keeps the client's copy.
    itemEditor().cmdCancel_Click();
    // Cancel sends nothing and leaves Items[40] with its Data1 of 0.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(Items[40].Data1, 0);

    // Delete Old: the question, then after "SAVEITEM" the deletion dialog for the same item.
    Items[41] = item("Relic", 0);
    open(41, Items[41]);
    EXPECT_TRUE(itemEditor().chkDelete->isEnabled());
    {
        ScriptedDialogs dialogs;
        const QString warning = QStringLiteral(
            "WARNING: This will erase currently existing instances of this item from player inventories. If you do, "
            "the moment they log in or try to use it the item will erase itself. This action can not be undone!\r\n"
            "Are you sure you wish to do this?");
        // Two answers are queued: No for the first tick, which undoes it, and Yes for the second,
        // which keeps it.
        dialogs.expectMessage(warning, QStringLiteral("Velmora"), platform::MsgResult::No);
        dialogs.expectMessage(warning, QStringLiteral("Velmora"), platform::MsgResult::Yes);
        itemEditor().chkDelete->setValue(1);
        EXPECT_EQ(itemEditor().chkDelete->Value(), 0);
        itemEditor().chkDelete->setValue(1);
        EXPECT_EQ(itemEditor().chkDelete->Value(), 1);
    }
    // Ok first sends the save, then opens the deletion dialog for item 41.
    itemEditor().cmdOk_Click();
    EXPECT_TRUE(server_.waitForMessage("SAVEITEM"));
    ASSERT_TRUE(platform::forms::isLoaded<frmDeleteItem>());
    EXPECT_EQ(platform::forms::get<frmDeleteItem>().item(), 41);
    EXPECT_TRUE(platform::forms::get<frmDeleteItem>().isVisible());

    // Below access 5 "Delete Old" is cleared and disabled.
    me().Access = 4;
    open(41, Items[41]);
    EXPECT_FALSE(itemEditor().chkDelete->isEnabled());
    EXPECT_EQ(itemEditor().chkDelete->Value(), 0);
}

// A person's click on the capture kind already chosen keeps the type chosen in the list: Ok saves that type.
TEST_F(ItemEditorTest, AClickOnTheCaptureKindAlreadyChosenKeepsTheChosenType)
{
    Items[5].Name = "Potion";
    struct Case {
        const char* name;
        std::int32_t kind; // Data4: 0 a pet, 1 an item
        std::int32_t type; // Data2, the pet type or item number
    };
    for (const Case c : {Case{"Pet", 0, 3}, Case{"Item", 1, 5}}) {
        SCOPED_TRACE(c.name);
        // Each case opens an item with one capture kind chosen and its list at Data2 minus 1, pet
        // type 3 at 2 and item 5 at 4.
        Items[60] = item("Net", 28, 7, c.type, 40, "250", c.kind);
        open(60, Items[60]);
        frmItemEditor& e = itemEditor();
        e.tabSpecs->setTab(0);
        platform::OptionButton* chosen = e.optPetCaptureType[std::size_t(c.kind)];
        ASSERT_TRUE(chosen->Value());
        ASSERT_EQ(e.cmbPetCaptureTypes->ListIndex(), c.type - 1);
        // Clicking the option already chosen must not refill the list or move its choice; the save
        // then keeps Data2 and Data4.
        QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(e.cmbPetCaptureTypes->ListIndex(), c.type - 1);
        e.cmdOk_Click();
        EXPECT_EQ(Items[60].Data2, c.type);
        EXPECT_EQ(Items[60].Data4, c.kind);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What choosing a type shows, and the events the panels rely on: value labels follow their controls whether code
// or a person moves them.
TEST_F(ItemEditorTest, TypeChoiceShowsItsPanelAndControlEventsFollow)
{
    Items[50] = item("Thing", 0);
    open(50, Items[50]);
    frmItemEditor& e = itemEditor();
    struct Shown {
        int type;
        QWidget* panel;
    };
    // Each listed type must show its own panel and hide every other panel in this list.
    const std::vector<Shown> panels{{1, e.fraEquipment}, {4, e.fraShield},      {5, e.fraVitals},
                                    {11, e.fraKey},      {13, e.fraSpell},      {14, e.fraGuild},
                                    {15, e.fraPoison},   {17, e.fraSpriteChange}, {18, e.fraBomb},
                                    {19, e.tabBuffs},    {24, e.fraPetData},    {28, e.fraPetCapture},
                                    {29, e.fraVirus},    {26, e.fraMageWeapon}, {31, e.fraBankExpand},
                                    {33, e.fraResetStats}};
    for (const Shown& row : panels) {
        e.cmbType->setListIndex(row.type);
        for (const Shown& other : panels)
            EXPECT_EQ(other.panel->isVisibleTo(&e), other.panel == row.panel) << row.type << " " << other.type;
    }
    // A switch to type 28 on this item starts from defaults: the first NPC, the pet kind, a
    // three-entry list, 10% HP and a 100.0% chance.
    e.cmbType->setListIndex(28);
    EXPECT_EQ(e.cmbPetCaptureNPC->ListIndex(), 0);
    EXPECT_TRUE(e.optPetCaptureType[0]->Value());
    EXPECT_EQ(e.cmbPetCaptureTypes->ListCount(), 3);
    EXPECT_EQ(textOf(e.lblPetCaptureNPCHP), "10%");
    EXPECT_EQ(textOf(e.lblPetCaptureChance), "100.0%");
    // Type 25 forces soulbinding on and disables the soul type choice.
    e.cmbType->setListIndex(25);
    EXPECT_EQ(e.chkSoulEnabled->Value(), 1);
    EXPECT_FALSE(e.cmbSoulType->isEnabled());
    // Leaving type 25 for 12 re-enables carry-one but keeps its checked value.
    e.cmbType->setListIndex(12);
    EXPECT_TRUE(e.chkCarryOne->isEnabled());
    EXPECT_EQ(e.chkCarryOne->Value(), 1); // unlocked, value kept

    struct Follows {
        const char* what;
        std::function<void()> change;
        QLabel* label;
        const char* shows;
    };
    // Each change moves a control in code and reads its label: buff slider 0 shows -9999, sprite 0
    // and spell 0 show empty text, bank slider 3 shows 240 (level 1 is 60, 2 is 120), chance 5
    // shows 0.5% and block chance 36 is capped at 35%.
    const std::vector<Follows> events{
        {"picture", [&] { e.scrlPic->setValue(12); }, e.lblPic, "12"},
        {"level", [&] { e.scrlLevel->setValue(40); }, e.lblLevel, "40"},
        {"buff value", [&] { e.scrlBuffVal[3]->setValue(0); }, e.lblBuffValue[3], "-9999"},
        {"buff sprite 0 empties", [&] { e.scrlBuffSprite->setValue(0); }, e.lblBuffSprite, ""},
        {"bank slots while dragged", [&] { e.scrlBankExpandSlots->setSliderPosition(3); }, e.lblBankExpandSlots, "240"},
        {"capture chance", [&] { e.scrlPetCaptureChance->setValue(5); }, e.lblPetCaptureChance, "0.5%"},
        {"spell 0 names none", [&] { e.scrlSpell->setValue(0); }, e.lblSpellName, ""},
        {"block chance clamps", [&] { e.sldrShieldBlock->setValue(36); }, e.lblShieldBlock, "35%"},
    };
    // Rows run in order on the same window, so each starts from the state the one before left.
    for (const Follows& row : events) {
        row.change();
        EXPECT_EQ(textOf(row.label), row.shows) << row.what;
    }
    // The user's number format: a comma where the locale writes one.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Moving to 6 and back to 5 makes a real change, so the label is redrawn under the new locale.
    e.scrlPetCaptureChance->setValue(6);
    e.scrlPetCaptureChance->setValue(5);
    EXPECT_EQ(textOf(e.lblPetCaptureChance), "0,5%");
    QLocale::setDefault(before);
}

} // namespace
} // namespace velmora::test
