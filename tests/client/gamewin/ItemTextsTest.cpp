// The texts the player reads about item slots: display names, the inventory list, the trade list and offer
// panels, the labels under the grid with their colours, the equipment panel's durability text, and the item
// information window's fields.
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmItemInfo.h"
#include "platform/ui/Colors.h"
#include "tests/client/gamewin/GameWindowFixture.h"

#include <QPlainTextEdit>

namespace velmora::test {
namespace {

// Names each item number the tests use, so that cases read by name; the entries are filled in
// SetUp below.
class ItemTextsTest : public GameWindowTest {
public:
    // The numbering starts at 1 because item 0 stands for an empty slot in the cases below; 2001,
    // used as an item beyond the table, lies outside this range.
    enum Item { Gold = 1, Potion, Sword, Key, Ring, Gloves, Staff, Charm, Amulet, Armour, Bow };

    // Runs the base fixture's set-up first, then fills the table entries the tests read, so every
    // test in this fixture starts from the same names and maxima.
    void SetUp() override
    {
        GameWindowTest::SetUp();
        define(Gold, "Gold", 12);
        define(Potion, "Red Potion", 5);
        // The fifth number is the maximum shown after the slash: the sword's trade offer reads
        // "dur 45/60". The information test raises Data1 to 50, and the window then shows 12/50.
        define(Sword, "Long Sword", 1, 3, 60);
        define(Key, "Copper Key", 11);
        define(Ring, "Iron Ring", 19);
        define(Gloves, "Leather Gloves", 20, 1, 20);
        // The staff's maximum of 10 is shown as a charge, "chrg 3/10", where the sword's is shown
        // as "dur".
        define(Staff, "Oak Staff", 26, 1, 10);
        define(Charm, "Bone Charm", 17);
        define(Amulet, "Jade Amulet", 21);
        define(Armour, "Chain Mail", 2, 1, 80);
        define(Bow, "Short Bow", 25);
    }
};

// Each case sets only the item number and the suffix on a fresh slot. A custom name is trimmed and
// put first, with the item's name in brackets, but only for the kinds the cases mark as nameable.
TEST_F(ItemTextsTest, DisplayNamesPutACustomNameFirstOnNameableItemsOnly)
{
    struct Case {
        std::int32_t item;
        std::string suffix;
        std::string name;
    };
    const Case cases[] = {
        {0, "Blade", ""},                         // no item
        {2001, "", ""},                           // beyond the table
        {Sword, " Blade ", "Blade (Long Sword)"}, // trimmed custom name first
        {Sword, "   ", "Long Sword"},             // a blank custom name is none
        {Ring, "Promise", "Promise (Iron Ring)"}, // rings are nameable
        {Key, "Front door", "Copper Key"},        // keys are not
        {Potion, "Mine", "Red Potion"},
    };
    // A fresh InventorySlot for each case, so nothing set by the previous case carries over.
    for (const Case& c : cases) {
        InventorySlot slot;
        // Item is 16 bits wide in the slot; 2001 fits, so the out-of-table case reaches the table
        // lookup unchanged.
        slot.Item = static_cast<std::int16_t>(c.item);
        slot.Suffix = c.suffix;
        // The streamed item and suffix are printed only on failure, so a failing case can be told
        // from the others.
        EXPECT_EQ(GetSlotDisplayName(slot), c.name) << c.item << " '" << c.suffix << "'";
    }
}

// Fills slots 1 to 7, marks the equipped ones through the slot fields, then checks the inventory
// list and the trade list line by line.
TEST_F(ItemTextsTest, InventoryAndTradeListsHoldOneLinePerSlot)
{
    put(1, Gold, 250);
    // The mark on slot 1 gives the ">>" prefix in the inventory list; the trade list leaves it
    // out.
    me().Inv[1].Marked = 1;
    put(2, Potion, 3);
    // Slot 3 carries a custom name. The inventory list leaves it out, while the trade list puts it
    // first.
    put(3, Sword, 1, 45, 0, "Blade");
    put(4, Ring, 1);
    put(5, Key, 1, 0, 0, "Front door");
    put(6, Armour, 1, 70);
    // Item 2001 lies beyond the table, so its line reads "<n/a>", the same as an empty slot.
    put(7, 2001, 1);
    // Pointing the weapon and armour fields at slots 3 and 6 adds "(worn)" to their lines; the
    // ring set in RingSlot[1] still shows no such mark.
    me().WeaponSlot = 3;
    me().RingSlot[1] = 4;
    me().ArmorSlot = 6;

    RefreshInventoryList();
    const auto* list = game().lstInv;
    ASSERT_EQ(list->ListCount(), 100);
    const std::pair<int, std::string> lines[] = {
        {0, "1: >>Gold (250)"}, {1, "2: Red Potion (3)"}, {2, "3: Long Sword (worn)"},
        {3, "4: Iron Ring"},    {4, "5: Copper Key"},     {5, "6: Chain Mail (worn)"},
        {6, "7: <n/a>"},        {99, "100: <n/a>"},
    };
    for (const auto& [line, text] : lines)
        EXPECT_EQ(platform::fromUnicode(list->List(line)), text) << line;
    // After the refresh the selection is back on the first line.
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_TRUE(game().lblInvTMemorize->isHidden());

    const std::vector<std::string> trade = TradeInventoryLines();
    // The trade list has 101 entries. Entry 0, ">nothing<", is the choice of no item, so entry n
    // stands for slot n with none of the shift the inventory list has.
    ASSERT_EQ(trade.size(), 101u);
    EXPECT_EQ(trade[0], ">nothing<");
    EXPECT_EQ(trade[1], "1: Gold (250)") << "the trade list has no mark";
    EXPECT_EQ(trade[3], "3: Blade (Long Sword) (worn)");
    EXPECT_EQ(trade[4], "4: Iron Ring");
    EXPECT_EQ(trade[5], "5: Copper Key") << "a key's custom name is not shown in the list";
    EXPECT_EQ(trade[7], "7: <n/a>");
    EXPECT_EQ(trade[100], "100: <n/a>");
}

// TradeOfferText turns an item, value, durability and suffix into three texts: the value, only for
// counted items such as gold and potions; the name, with any custom name first; and the wear with
// its maximum, which the gloves do not get.
TEST_F(ItemTextsTest, TradeOffersShowValueNameAndWear)
{
    struct Case {
        std::int32_t item, value, dur;
        std::string suffix;
        TradeOfferTexts texts;
    };
    // Item 0 and item 2001 both fall outside the table and give "Nothing" with the other texts
    // empty, even when a suffix is passed.
    const Case cases[] = {
        {0, 5, 5, "x", {"", "Nothing", ""}},
        {2001, 5, 5, "", {"", "Nothing", ""}},
        {Gold, 250, 0, "", {"250", "Gold", ""}},
        {Potion, 4, 9, "", {"4", "Red Potion", ""}},
        {Sword, 1, 45, "", {"", "Long Sword", "dur 45/60"}},
        {Staff, 1, 3, "", {"", "Oak Staff", "chrg 3/10"}},
        {Gloves, 1, 5, "", {"", "Leather Gloves", ""}},                 // no durability in an offer
        {Key, 1, 0, "Front door", {"", "Front door (Copper Key)", ""}}, // any type carries its custom name here
    };
    for (const Case& c : cases)
        EXPECT_EQ(TradeOfferText(c.item, c.value, c.dur, c.suffix), c.texts) << c.item;
    // The comma operator sets all four partner fields in one statement; the expected texts match
    // what TradeOfferText gives for the same four values.
    PartnerTradeItem = Staff, PartnerTradeValue = 1, PartnerTradeDur = 7, PartnerTradeSuffix = "Old";
    EXPECT_EQ(PartnerTradeOfferTexts(), (TradeOfferTexts{"", "Old (Oak Staff)", "chrg 7/10"}));
    // The suffix is cleared so that no custom name is added in front of the gold.
    MyTradeItem = Gold, MyTradeValue = 9, MyTradeDur = 0, MyTradeSuffix.clear();
    EXPECT_EQ(MyTradeOfferTexts(), (TradeOfferTexts{"9", "Gold", ""}));
}

// Each case sets SelectedInvSlot and calls RefreshInventoryItemLabels, then checks which labels
// show, their texts and the name's colour.
TEST_F(ItemTextsTest, SelectedItemLabelsUnderTheGrid)
{
    put(1, Potion, 5);
    // The fifth argument of 1 on the gloves draws their name in the bound colour; the information
    // test sets the same flag on the armour, which then reads "Yes".
    put(2, Gloves, 1, 5, 1);
    put(3, Staff, 1, 3);
    put(4, Key, 1, 0, 0, "Front door");
    put(6, 2001, 1);
    // The two name colours the cases expect: one for an unbound item and one for a bound item.
    const QColor plain = platform::colorFromBgr(0xC0C0C0), soulbound = platform::colorFromBgr(0xBEEA6C);
    struct Case {
        std::int16_t slot;
        const char* name; // nullptr: hidden
        const char* dur;  // nullptr: hidden
        QColor ink;
    };
    // The potion's count follows its name, and the key's custom name follows in brackets, unlike
    // the display name, which puts the custom name first.
    const Case cases[] = {
        {1, "Red Potion 5", nullptr, plain},
        {2, "Leather Gloves", "dur 5/20", soulbound},
        {3, "Oak Staff", "chrg 3/10", plain},
        {4, "Copper Key (Front door)", nullptr, plain},
        {5, nullptr, nullptr, {}}, // empty slot
        {6, nullptr, nullptr, {}}, // an item number beyond the table
    };
    auto& g = game();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The hotkey label is shown before each case, so the check after the refresh can tell that
        // a selected slot leaves it as it was.
        g.lblInvGMemorize->show();
        SelectedInvSlot = c.slot;
        RefreshInventoryItemLabels();
        // A hidden label is checked only for visibility; text left on it by an earlier case is not
        // compared.
        EXPECT_EQ(!g.lblItemName->isHidden(), c.name != nullptr);
        EXPECT_EQ(!g.lblItemDur->isHidden(), c.dur != nullptr);
        if (c.name) {
            EXPECT_EQ(textOf(g.lblItemName), c.name);
            EXPECT_EQ(inkOf(g.lblItemName), c.ink);
        }
        if (c.dur) {
            EXPECT_EQ(textOf(g.lblItemDur), c.dur);
        }
        EXPECT_FALSE(g.lblInvGMemorize->isHidden()) << "a slot selected leaves the hotkey label alone";
    }
    // With no slot selected, the refresh hides the name label and also the hotkey label that a
    // selection leaves alone.
    SelectedInvSlot = 0;
    RefreshInventoryItemLabels();
    EXPECT_TRUE(g.lblItemName->isHidden());
    EXPECT_TRUE(g.lblInvGMemorize->isHidden());
}

// The percentage is rounded down: 19 of 60 gives 31 and 20 of 60 gives 33. A maximum of 0 falls
// back to the fraction, and -3 of 60 gives -5. DurabilityColour takes the durability alone, and
// the cases place its change between 19 and 20.
TEST_F(ItemTextsTest, DurabilityTextAndColour)
{
    struct Case {
        std::int32_t dur, maximum;
        std::uint8_t percentage;
        std::string text;
        int colour;
    };
    const Case cases[] = {
        {19, 60, 0, "19/60", 12}, {20, 60, 0, "20/60", 14}, {19, 60, 1, "31%", 12},
        {20, 60, 1, "33%", 14},   {19, 0, 1, "19/0", 12},   {-3, 60, 1, "-5%", 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DurabilityText(c.dur, c.maximum, c.percentage), c.text) << c.dur << "/" << c.maximum;
        EXPECT_EQ(DurabilityColour(c.dur), c.colour) << c.dur;
    }
}

// What the item information window shows for an item, with or without the slot the request remembered.
TEST_F(ItemTextsTest, ItemInformationFields)
{
    // Slot 7 holds the sword with durability 12 and a custom name; slot 8 holds the armour with
    // durability 40 and the bound flag set. Cases with InfoSlot 0 ignore both slots.
    put(7, Sword, 1, 12, 0, "Blade");
    put(8, Armour, 1, 40, 1);
    // With Data1 at 50, the sword reads 12/50 when a slot is remembered, and the bare maximum, 50,
    // when none is.
    Items[Sword].Data1 = 50;
    // In the bound text, SoulType 0 reads "On Pickup" and 1 reads "On Equip"; items without
    // SoulEnabled read plain "No".
    Items[Sword].SoulEnabled = 1;
    Items[Sword].SoulType = 0;
    Items[Armour].SoulEnabled = 1;
    Items[Armour].SoulType = 1;
    Items[Staff].SoulEnabled = 1;
    Items[Staff].SoulType = 1;
    struct Case {
        std::int32_t item, infoSlot;
        const char *name, *durText, *dur, *type, *bound;
        int boundColour; // -1: as before
    };
    // With a remembered slot, the bound text starts with Yes or No from the slot's flag, puts the
    // soul type in brackets and sets colour 10 or 12. Without a slot it gives only the soul type
    // and leaves the colour alone. The charm and the bow read "*Unknown*" as their type.
    const Case cases[] = {
        {Sword, 7, "Blade (Long Sword)", "Dur:", "12/50", "Weapon", "No (On Pickup)", 10},
        {Armour, 8, "Chain Mail", "Dur:", "40/80", "Armor", "Yes (On Equip)", 12},
        {Sword, 0, "Long Sword", "Dur:", "50", "Weapon", "On Pickup", -1},
        {Staff, 0, "Oak Staff", "Charge:", "10", "Mage Weapon", "On Equip", -1},
        {Ring, 0, "Iron Ring", "Dur:", "n/a", "Ring", "No", -1},
        {Potion, 0, "Red Potion", "Dur:", "n/a", "Potion", "No", -1},
        {Charm, 0, "Bone Charm", "Dur:", "n/a", "*Unknown*", "No", -1},
        {Bow, 0, "Short Bow", "Dur:", "n/a", "*Unknown*", "No", -1},
        {Amulet, 0, "Jade Amulet", "Dur:", "n/a", "Necklace", "No", -1},
    };
    // The colour starts unset; the first case sets one, so every later -1 case compares against
    // the colour the case before it left.
    QColor lastColour;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ShowItemInformation reads InfoSlot and resets it to 0, so it must be set again before
        // every call.
        InfoSlot = c.infoSlot;
        ShowItemInformation(c.item);
        auto& w = platform::forms::get<frmItemInfo>();
        EXPECT_EQ(w.getItemNum(), c.item);
        EXPECT_EQ(textOf(w.lblItemName), c.name);
        EXPECT_EQ(textOf(w.lblDurText), c.durText);
        EXPECT_EQ(textOf(w.lblItemDur), c.dur);
        EXPECT_EQ(textOf(w.lblItemType), c.type);
        EXPECT_EQ(textOf(w.lblItemSoulbound), c.bound);
        if (c.boundColour >= 0)
            EXPECT_EQ(inkOf(w.lblItemSoulbound), platform::qbColor(c.boundColour));
        else
            EXPECT_EQ(inkOf(w.lblItemSoulbound), lastColour) << "keeps the colour of the previous display";
        lastColour = inkOf(w.lblItemSoulbound);
        EXPECT_EQ(InfoSlot, 0) << "the slot is forgotten";
        EXPECT_FALSE(w.isHidden());
    }
}

// A description that trims to "0" shows empty and is also cleared in the item record; any other
// description shows trimmed. The edit link shows at access 3 but not at access 2.
TEST_F(ItemTextsTest, ItemInformationDescriptionAndEditLink)
{
    // The spaces around the "0" are part of the test: the check is made on the trimmed text.
    Items[Sword].Description = "   0   ";
    me().Access = 2;
    ShowItemInformation(Sword);
    auto& w = platform::forms::get<frmItemInfo>();
    EXPECT_EQ(w.txtItemDesc->toPlainText(), QString());
    EXPECT_TRUE(Items[Sword].Description.isBlank()) << "a description of \"0\" is cleared in the record too";
    EXPECT_TRUE(w.lblEdit->isHidden());

    Items[Sword].Description = "  Forged in the north.  ";
    me().Access = 3;
    ShowItemInformation(Sword);
    EXPECT_EQ(w.txtItemDesc->toPlainText(), QStringLiteral("Forged in the north."));
    EXPECT_FALSE(w.lblEdit->isHidden());

    // Nothing for an item outside the table.
    w.SetItemNum(5);
    ShowItemInformation(0);
    ShowItemInformation(-4);
    EXPECT_EQ(w.getItemNum(), 5);
}

} // namespace
} // namespace velmora::test
