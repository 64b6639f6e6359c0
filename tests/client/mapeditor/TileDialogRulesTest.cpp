// The tile dialogs' own rules, each dialog driven through its controls: the shared item search and value rule,
// the chest's spawn time, the container's slots and texts, the health amount, the resource's refusals and
// chances, the key door and password texts, the warp map box, the map text colour, the quest tile, and "View".
#include "tests/client/RequestGolden.h"
#include "tests/client/mapeditor/TileDialogFixture.h"

#include <limits>

namespace velmora::test {
namespace {

using platform::forms::get;

TEST_F(TileDialogTest, TheItemSearchFindsByNameFromTheStartOrAfterItsTargetBar)
{
    // Each case below checks that pending() is 0 after its click, so a queued "Item not found."
    // box was really raised and no expected box is left waiting.
    ScriptedDialogs boxes;
    auto& d = get<frmMapGuildCapture>();
    // A case sets the bar to before, types term, then clicks Search (next true is ">>") and
    // expects the bar at after; notFound queues the box that the miss must show.
    struct Case {
        const char* term;
        bool next;
        int before, after;
        bool notFound;
    };
    // Every case sets its own start value, so the results do not rest on the case before. " sword
    // " from 9 lands on 3 because plain Search restarts at item 1, while ">>" from 3 goes on to 7
    // and from 7 to 2000.
    const Case cases[] = {
        {"   ", false, 1, 1, false},     // a blank term does nothing, not even the box
        {" sword ", false, 9, 3, false}, // trimmed, case ignored, from item 1
        {"sword", true, 3, 7, false},    // ">>" moves past the match shown
        {"sword", true, 7, 2000, false}, // up to the last item
        {"sword", true, 2000, 2000, true},
        {"potion", true, 11, 11, true}, // no later match: no wrap round
        {"zzz", false, 5, 5, true},
    };
    for (const Case& c : cases) {
        // Setting the bar first also makes it the bar this dialog's search moves.
        d.scrlItem->setValue(c.before);
        d.search.txtSearch->setText(QString::fromLatin1(c.term));
        // The expectation is queued before the click, because the box appears during the click.
        if (c.notFound)
            boxes.expectMessage(QStringLiteral("Item not found."), QStringLiteral("Velmora"), platform::MsgResult::Ok);
        (c.next ? d.search.cmdSearchNext : d.search.cmdSearch)->click();
        // On a miss the bar stays where it was: ">>" for "potion" from 11 leaves 11, since the
        // search does not wrap back to item 1.
        EXPECT_EQ(d.scrlItem->value(), c.after) << c.term << " from " << c.before;
        EXPECT_EQ(boxes.pending(), 0u) << c.term;
    }
    // The loop ends on the "zzz" case, so the bar rests on item 5 here.
    EXPECT_EQ(d.lblName->text(), QString()) << "an unnamed item shows no name";
    d.scrlItem->setValue(7);
    // The label keeps the stored case, "Long SWORD", even though the search for "sword" ignored
    // case to find it.
    EXPECT_EQ(d.lblName->text(), QStringLiteral("Long SWORD"));
    EXPECT_EQ(d.lblItem->text(), QStringLiteral("7"));
    // The last box shown is a not-found box, and it carries the exclamation icon.
    EXPECT_EQ(lastOf(boxes.shown()).icon, platform::MsgIcon::Exclamation);

    // The chest searches the bar touched last; the resource the bar of the give item touched last.
    auto& chest = get<frmMapChest>();
    chest.search.txtSearch->setText(QStringLiteral("sword"));
    // Touching the key bar makes it the chest's target, so Search from item 1 moves it to 3.
    chest.scrlKeyItem->setValue(1);
    chest.search.cmdSearch->click();
    EXPECT_EQ(chest.scrlKeyItem->value(), 3);
    chest.search.cmdSearchNext->click();
    EXPECT_EQ(chest.scrlKeyItem->value(), 7) << "a search that moved the key bar keeps it the target";
    // Moving the give bar to 11 hands the target to it; Search restarts at item 1 and finds 3,
    // while the key bar keeps its 7.
    chest.scrlGiveItem->setValue(11);
    chest.search.cmdSearch->click();
    EXPECT_EQ(chest.scrlGiveItem->value(), 3);
    EXPECT_EQ(chest.scrlKeyItem->value(), 7);

    auto& res = get<frmMapResource>();
    res.search.txtSearch->setText(QStringLiteral("sword"));
    // In the resource the target is the give row touched last, whether through its item bar or its
    // value bar, or the use bar.
    res.give[2].scrlNum->setValue(1);
    res.search.cmdSearch->click();
    EXPECT_EQ(res.give[2].scrlNum->value(), 3) << "give item 3";
    // Only give[1]'s value bar moves, yet Search moves that row's item bar from item 1 to 3.
    res.give[1].value.scrlValue->setValue(4);
    res.search.cmdSearch->click();
    EXPECT_EQ(res.give[1].scrlNum->value(), 3) << "the give item whose value bar changed";
    // ">>" from use item 2 finds 3, the next match after it.
    res.scrlUseNum->setValue(2);
    res.search.cmdSearchNext->click();
    EXPECT_EQ(res.scrlUseNum->value(), 3) << "the use item";
    EXPECT_EQ(boxes.pending(), 0u);
}

TEST_F(TileDialogTest, CountedAndCurrencyItemsShowTheirValueBarOthersHideIt)
{
    auto& item = get<frmMapItem>();
    auto& chest = get<frmMapChest>();
    auto& res = get<frmMapResource>();
    struct Case {
        int item;
        bool shown;
        int maximum;
    };
    // Currency up to 32767, a counted item up to 32, any other item hides the bar and keeps its maximum.
    for (const Case& c : {Case{9, true, 32767}, Case{11, true, 32}, Case{3, false, 32}, Case{9, true, 32767}}) {
        item.scrlItem->setValue(c.item);
        chest.scrlGiveItem->setValue(c.item);
        res.give[0].scrlNum->setValue(c.item);
        // The item, chest and resource dialogs share the ItemValueControls block, so one loop
        // checks all three for each item.
        for (const ItemValueControls* v : {&item.value, &chest.value, &res.give[0].value}) {
            EXPECT_EQ(!v->scrlValue->isHidden(), c.shown) << c.item;
            EXPECT_EQ(!v->lblTxtValue->isHidden(), c.shown) << c.item;
            EXPECT_EQ(v->scrlValue->maximum(), c.maximum) << c.item;
        }
    }
    // Item 0 is named differently in each dialog: the chest shows "*none (empty)*", a resource
    // give row shows nothing, and the resource use item shows "none (invalid)".
    chest.scrlGiveItem->setValue(0);
    EXPECT_EQ(chest.lblGiveItemName->text(), QStringLiteral("*none (empty)*"));
    EXPECT_TRUE(chest.value.scrlValue->isHidden());
    res.give[0].scrlNum->setValue(0);
    EXPECT_EQ(res.give[0].lblItemName->text(), QString());
    EXPECT_TRUE(res.give[0].value.lblValue->isHidden());
    res.scrlUseNum->setValue(0);
    EXPECT_EQ(res.lblUseItemName->text(), QStringLiteral("none (invalid)"));
}

TEST_F(TileDialogTest, TheChestRefusesASpawnTimeOutOfRangeAndRoundsHalvesToEven)
{
    struct Case {
        const char* text;
        bool refused;
        int stored;
    };
    // -1 and 32768 lie just outside 0 to 32767 and are refused; "" and "abc" read as 0 and are
    // accepted; 12.5 gives 12 and 13.5 gives 14, so halves round to the even number.
    const Case cases[] = {{"-1", true, 0},  {"32768", true, 0}, {"0", false, 0},     {"", false, 0},
                          {"abc", false, 0}, {"12.5", false, 12}, {"13.5", false, 14}, {"32767", false, 32767}};
    for (const Case& c : cases) {
        // Each case gets its own ScriptedDialogs, so an expectation from one case cannot spill
        // into the next.
        ScriptedDialogs boxes;
        // -5 is no value an accepted case stores, so a refused OK is seen to leave the global
        // untouched.
        EditorChestSpawnSecs = -5;
        auto& d = get<frmMapChest>();
        // A freshly loaded chest shows no give item and no quest, with the quest level bar
        // disabled.
        EXPECT_EQ(d.lblGiveItemName->text(), QStringLiteral("*none (empty)*"));
        EXPECT_EQ(d.quest.lblQuestProgName->text(), QStringLiteral("none"));
        EXPECT_FALSE(d.quest.scrlQuestProgLevel->isEnabled());
        d.txtSpawnSecs->setText(QString::fromLatin1(c.text));
        if (c.refused)
            boxes.expectMessage(
                QStringLiteral("Invalid spawn seconds.\r\n(min = 0, max = 32767, 0 = instant respawn)"),
                QStringLiteral("Velmora"), platform::MsgResult::Ok);
        d.cmdOk->click();
        // A refused OK keeps the dialog loaded; an accepted one unloads it.
        EXPECT_EQ(platform::forms::isLoaded<frmMapChest>(), c.refused) << c.text;
        EXPECT_EQ(EditorChestSpawnSecs, c.refused ? -5 : c.stored) << c.text;
        // Unloading and flushing the deletes lets the next get build a fresh chest.
        platform::forms::unload<frmMapChest>();
        flushDeletes();
    }
}

TEST_F(TileDialogTest, TheContainerStoresSquaredSlotsAndOneOfItsTwoTexts)
{
    struct Case {
        int slider;
        const char *message, *player;
        const char* text;
        int link;
    };
    // Slider 8 stores 64 slots; the message is trimmed; a player name is trimmed and sets the link
    // to 1.
    const Case cases[] = {
        {1, "", "", "", 0},
        {8, "  Welcome $player ", "", "Welcome $player", 0},
        {3, "", " Mira ", "Mira", 1},
        {2, "   ", "", "", 0}, // blanks only: no message, and the link box stays disabled as typed
    };
    for (const Case& c : cases) {
        // "old" and link 1 are seeded so each case shows that OK overwrites both, even with an
        // empty text and 0.
        EditorItemHolderText = "old";
        EditorItemHolderLink = 1;
        auto& d = get<frmMapContainer>();
        // A fresh container shows 1 slot, whatever the last one stored.
        EXPECT_EQ(d.lblSlots->text(), QStringLiteral("1"));
        d.scrlSlots->setValue(c.slider);
        d.txtOpenMsg->setText(QString::fromLatin1(c.message));
        d.txtPlayerLink->setText(QString::fromLatin1(c.player));
        // Each text box is enabled only while the other is empty. A message of three blanks is not
        // empty, so it disables the link box, yet it is stored as no text once trimmed.
        EXPECT_EQ(d.txtPlayerLink->isEnabled(), d.txtOpenMsg->Text().isEmpty());
        EXPECT_EQ(d.txtOpenMsg->isEnabled(), d.txtPlayerLink->Text().isEmpty());
        d.cmdOk->click();
        // The stored slot count is the slider squared: 3 gives 9, 8 gives 64.
        EXPECT_EQ(EditorItemHolderSlots, c.slider * c.slider);
        EXPECT_EQ(EditorItemHolderText, c.text) << c.slider;
        EXPECT_EQ(EditorItemHolderLink, c.link) << c.slider;
        flushDeletes();
    }
    // A filled message wins over the player link whatever it holds (set by code past the disabled box).
    auto& d = get<frmMapContainer>();
    // setText fills the link box even while it is disabled, which lets the next lines show the
    // message winning and the link stored as 0.
    d.txtPlayerLink->setText(QStringLiteral("Orin"));
    d.txtOpenMsg->setText(QStringLiteral("Hello"));
    // Key item 7 and the ticked take box are stored as 7 and 1.
    d.scrlKeyItem->setValue(7);
    d.chkTake->setChecked(true);
    EXPECT_EQ(d.lblKeyName->text(), QStringLiteral("Long SWORD"));
    d.cmdOk->click();
    EXPECT_EQ(EditorItemHolderText, "Hello");
    EXPECT_EQ(EditorItemHolderLink, 0);
    EXPECT_EQ(EditorItemHolderKeyItem, 7);
    EXPECT_EQ(EditorItemHolderTakeKey, 1);
    flushDeletes();

    // The two "?" buttons show their help texts in the help box.
    auto& again = get<frmMapContainer>();
    struct Help {
        platform::CommandButton* button;
        const char *title, *text;
    };
    const Help helps[] = {
        {again.cmdOpenMsgHelp, "Item Container Message (mapping)",
         "This optional message will display once globally when the container is opened for the first time, then "
         "erase itself. Useful for 1 time events.\r\n$player will replace with the name of the player who opened "
         "it."},
        {again.cmdLinkPlayerHelp, "Item Container Player Link (mapping)",
         "This optional feature will allow restricting access to only one specific player character.\r\n(useful for "
         "selling item storage chests in banks)"},
    };
    // Each "?" button opens frmHelpMsg modally; whileModalShown runs the second lambda while it is
    // up, and only the first 40 characters of the text are compared, at position 0.
    for (const Help& h : helps) {
        whileModalShown([&] { h.button->click(); }, [&] {
            auto& box = get<frmHelpMsg>();
            EXPECT_EQ(box.lblTitle->text(), QString::fromLatin1(h.title));
            EXPECT_EQ(platform::fromUnicode(box.txtInfo->Text()).find(std::string(h.text).substr(0, 40)), 0u);
            box.cmdClose_Click();
        });
    }
}

TEST_F(TileDialogTest, TheHealthAmountIsTheBarTimesTheFactorAndThePresetComesFromTheParameters)
{
    struct Case {
        int bar;
        int factorPosition;
        std::int32_t amount;
    };
    // The amount is the bar times the factor at the list position: 250 at 0 stays 250, 250 at 5
    // gives 2500, and 32767 at 8 gives 327670000. At position 9, bar 1 gives 2147366918, while bar
    // 3 is expected to give kMaxAmount.
    for (const Case& c : {Case{250, 0, 250}, Case{250, 5, 2500}, Case{32767, 8, 327670000},
                          Case{3, 9, frmMapHealth::kMaxAmount}, Case{1, 9, 2147366918}}) {
        auto& d = get<frmMapHealth>();
        d.scrlVital->setValue(c.bar);
        d.cmbMult->setListIndex(c.factorPosition);
        EXPECT_EQ(d.lblVital->text(), QString::number(c.amount));
        // Ticking Damage stores TileKindDamage along with the amount.
        d.optDamage->setChecked(true);
        d.cmdOk->click();
        EXPECT_EQ(EditorHealthValue, c.amount);
        EXPECT_EQ(EditorHealthKind, TileKindDamage);
        flushDeletes();
    }
    // The Health option presets the dialog: "Damage", the amount (at most the bar's end) and the item.
    frmMapEditor& e = enter();
    struct Preset {
        std::int32_t value, item;
        std::uint8_t kind;
        int bar, itemBar;
        bool damage;
    };
    // The bar takes the stored amount itself, not the amount divided by a factor: 2147366918 stops
    // at the bar's end, 32767, and 0 shows the start, 1. The factor list always opens at position
    // 0.
    for (const Preset& p : {Preset{2500, 11, TileKindDamage, 2500, 11, true},
                            Preset{2147366918, 0, TileKindHeal, 32767, 0, false}, Preset{0, 0, TileKindHeal, 1, 0, false}}) {
        EditorHealthValue = p.value;
        EditorHealthItem = p.item;
        EditorHealthKind = p.kind;
        choose(e, EditorAttribute::Blocked); // the Health option is chosen afresh each time
        whileModalShown([&] { choose(e, EditorAttribute::Health); }, [&] {
            auto& d = get<frmMapHealth>();
            EXPECT_EQ(d.scrlVital->value(), p.bar);
            EXPECT_EQ(d.scrlItem->value(), p.itemBar);
            EXPECT_EQ(d.lblItemName->text(), p.item ? QStringLiteral("Red Potion") : QString());
            EXPECT_EQ(d.optDamage->isChecked(), p.damage);
            EXPECT_EQ(d.cmbMult->ListIndex(), 0);
            d.cmdCancel->click();
        });
        EXPECT_EQ(EditorHealthValue, p.value) << "Cancel keeps the amount";
    }
}

TEST_F(TileDialogTest, TheResourceRefusesNoToolOrMessageAndKeepsEveryChanceAboveZero)
{
    ScriptedDialogs boxes;
    auto& d = get<frmMapResource>();
    // The two refusals come in order: first no use item, then a message of blanks only, which
    // counts as empty.
    d.scrlUseNum->setValue(0);
    boxes.expectMessage(QStringLiteral("You must select an item to be used!"), QStringLiteral("Velmora"),
                        platform::MsgResult::Ok);
    d.cmdOk->click();
    d.scrlUseNum->setValue(3);
    d.txtMessage->setText(QStringLiteral("   "));
    boxes.expectMessage(QStringLiteral("You must enter a display message!"), QStringLiteral("Velmora"),
                        platform::MsgResult::Ok);
    d.cmdOk->click();
    // After both refusals the dialog is still loaded and EditorResourceTool keeps its 0.
    EXPECT_TRUE(platform::forms::isLoaded<frmMapResource>());
    EXPECT_EQ(EditorResourceTool, 0) << "nothing stored";

    // A chance text always holds a number of 1 or more, in its shortest decimal form.
    struct Chance {
        const char *typed, *shown;
    };
    // "7x" keeps its leading 7, "1.50" shortens to 1.5, "0.4" rises to the minimum 1, "1." drops
    // its point, and too large a number becomes 2147483647.
    for (const Chance& c : {Chance{"0", "1"}, Chance{"-", "1"}, Chance{"abc", "1"}, Chance{"7x", "7"},
                            Chance{"1.50", "1.5"}, Chance{"0.4", "1"}, Chance{"1.", "1"},
                            Chance{"99999999999", "2147483647"}}) {
        d.give[0].txtChance->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(d.give[0].txtChance->Text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // Every give row starts disabled until its check box is ticked.
    EXPECT_FALSE(d.give[0].scrlNum->isEnabled()) << "disabled until enabled";
    d.give[0].chkItem->setChecked(true);
    EXPECT_TRUE(d.give[0].scrlNum->isEnabled());
    d.give[0].scrlNum->setValue(9);
    d.give[0].value.scrlValue->setValue(250);
    // The chance 2.5 is stored as 2 (see chances[0] below).
    d.give[0].txtChance->setText(QStringLiteral("2.5"));
    // This row is stored with item 0, value 1 and chance 4.
    d.give[1].chkItem->setChecked(true); // enabled with item 0: stored as it is
    d.give[1].txtChance->setText(QStringLiteral("4"));
    d.give[2].scrlNum->setValue(7); // cleared: nothing of it is stored
    d.give[2].txtChance->setText(QStringLiteral("8"));
    d.scrlDelay->setValue(60);
    d.txtMessage->setText(QStringLiteral("  You dig.  "));
    d.cmdOk->click();
    EXPECT_FALSE(platform::forms::isLoaded<frmMapResource>());
    EXPECT_EQ(EditorResourceTool, 3);
    EXPECT_EQ(EditorResourceDelay, 60);
    EXPECT_EQ(EditorResourceMessage, "You dig.");
    // The EditorResourceGive arrays are read at 1 to 5, so row k is compared with element k-1 of
    // these local arrays.
    const std::int32_t items[] = {9, 0, 0, 0, 0}, values[] = {250, 1, 0, 0, 0}, chances[] = {2, 4, 0, 0, 0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(EditorResourceGiveItem[k], items[k - 1]) << k;
        EXPECT_EQ(EditorResourceGiveValue[k], values[k - 1]) << k;
        EXPECT_EQ(EditorResourceGiveChance[k], chances[k - 1]) << k;
    }
    flushDeletes();
    // A new resource dialog starts its delay at 5, not at the 60 stored before, and OK stores that
    // 5.
    auto& fresh = get<frmMapResource>();
    EXPECT_EQ(fresh.scrlDelay->value(), 5);
    fresh.scrlUseNum->setValue(3);
    fresh.txtMessage->setText(QStringLiteral("x"));
    fresh.cmdOk->click();
    EXPECT_EQ(EditorResourceDelay, 5);
}

TEST_F(TileDialogTest, KeyDoorAndPasswordTextsAreReadLenientlyAndKeptInRange)
{
    // The warp globals are seeded so the first OK can show that an unticked Warp leaves them as
    // they were.
    EditorWarpMap = 33;
    EditorWarpX = 4;
    EditorWarpY = 5;
    EditorWarpLevel = 6;
    auto& key = get<frmMapKey>();
    EXPECT_EQ(key.lblName->text(), QStringLiteral("Iron Key"));
    // The warp frame stays disabled until Warp is ticked.
    EXPECT_FALSE(key.fraWarp->isEnabled());
    key.scrlItem->setValue(7);
    key.chkTake->setChecked(true);
    key.cmdOk->click();
    EXPECT_EQ(EditorKeyItem, 7);
    EXPECT_EQ(EditorKeyTakeKey, 1);
    EXPECT_EQ(EditorKeyWarp, 0);
    EXPECT_EQ(std::vector<int>({EditorWarpMap, EditorWarpX, EditorWarpY, EditorWarpLevel}),
              std::vector<int>({33, 4, 5, 6}))
        << "without \"Warp\" the warp parameters stay";
    flushDeletes();

    struct Case {
        const char *map, *level;
        std::int32_t storedMap, storedLevel;
    };
    // "12abc" reads 12 and an empty level 0; out-of-range texts clamp to the ends of int32; "2.5"
    // gives 2 and "3.5" gives 4, halves going to the even number as in the chest.
    const Case cases[] = {{"12abc", "", 12, 0},
                          {"99999999999", "-99999999999", std::numeric_limits<std::int32_t>::max(),
                           std::numeric_limits<std::int32_t>::min()},
                          {"2.5", "3.5", 2, 4}};
    for (const Case& c : cases) {
        auto& d = get<frmMapKey>();
        d.chkWarp->setChecked(true);
        EXPECT_TRUE(d.fraWarp->isEnabled());
        d.txtWarpMap->setText(QString::fromLatin1(c.map));
        d.txtWarpLevelReq->setText(QString::fromLatin1(c.level));
        d.chkStepClose->setChecked(true);
        d.cmdOk->click();
        EXPECT_EQ(EditorKeyWarp, 1);
        EXPECT_EQ(EditorDoorCloseOnStep, 1);
        EXPECT_EQ(EditorWarpMap, c.storedMap) << c.map;
        EXPECT_EQ(EditorWarpLevel, c.storedLevel) << c.level;
        flushDeletes();
    }
    // "Use Current Location" on map 12 at 3, 9.
    me().Map = 12;
    me().X = 3;
    me().Y = 9;
    auto& d = get<frmMapKey>();
    // click() ticks Warp here, which enables the frame so its button can be clicked.
    d.chkWarp->click();
    d.cmdWarpCurLoc->click();
    EXPECT_EQ(d.txtWarpMap->Text(), QStringLiteral("12"));
    EXPECT_EQ(d.lblWarpX->text(), QStringLiteral("3"));
    EXPECT_EQ(d.lblWarpY->text(), QStringLiteral("9"));
    d.cmdCancel->click();

    // The password takes 8 characters at most and is stored trimmed.
    auto& pass = get<frmMapKeyPass>();
    // Typed key by key, the box keeps only the first 8 characters, the leading space included.
    QTest::keyClicks(pass.txtPassword, QStringLiteral(" open sesame"));
    EXPECT_EQ(pass.txtPassword->Text(), QStringLiteral(" open se"));
    pass.chkStepClose->setChecked(false);
    pass.cmdOk->click();
    // The stored password is the trimmed box text, "open se".
    EXPECT_EQ(EditorTileText, "open se");
    EXPECT_EQ(EditorDoorCloseOnStep, 0);
}

TEST_F(TileDialogTest, TheWarpMapBoxHoldsOnlyAKnownMap)
{
    auto& d = get<frmMapWarp>();
    struct Case {
        const char *typed, *shown;
    };
    // The box accepts a map from 1 to 40 and shows "1" for anything else: empty, 0, negative, 41
    // or letters.
    for (const Case& c : {Case{"", "1"}, Case{"0", "1"}, Case{"-3", "1"}, Case{"41", "1"}, Case{"40", "40"},
                          Case{"7", "7"}, Case{"x", "1"}}) {
        d.txtMap->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(d.txtMap->Text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    me().Map = 12;
    me().X = 7;
    me().Y = 4;
    // The level box is not clamped as typed; on OK its 99999999999 is stored as the int32 maximum.
    d.txtLevelReq->setText(QStringLiteral("99999999999"));
    d.cmdCurLoc->click();
    EXPECT_EQ(d.txtMap->Text(), QStringLiteral("12"));
    EXPECT_EQ(d.lblX->text(), QStringLiteral("7"));
    EXPECT_EQ(d.lblY->text(), QStringLiteral("4"));
    EXPECT_EQ(d.txtLevelReq->Text(), QStringLiteral("99999999999")) << "the level is not touched";
    d.cmdOk->click();
    EXPECT_EQ(std::vector<std::int32_t>({EditorWarpMap, EditorWarpX, EditorWarpY, EditorWarpLevel}),
              std::vector<std::int32_t>({12, 7, 4, std::numeric_limits<std::int32_t>::max()}));
}

TEST_F(TileDialogTest, TheMapTextPacksItsColourAndPreviewsTheTextOnBlack)
{
    struct Case {
        int red, green, blue;
        std::int32_t packed;
    };
    // The colour packs as red + green×256 + blue×65536, so 1, 2, 3 gives 1 + 512 + 196608 =
    // 197121, and white gives 16777215.
    for (const Case& c : {Case{255, 0, 0, 255}, Case{255, 255, 255, 16777215}, Case{0, 0, 0, 0},
                          Case{1, 2, 3, 1 + 512 + 196608}}) {
        auto& d = get<frmMapText>();
        d.scrlRed->setValue(c.red);
        d.scrlGreen->setValue(c.green);
        d.scrlBlue->setValue(c.blue);
        d.txtText->setText(QStringLiteral("  Village of Ash "));
        EXPECT_EQ(d.lblGreen->text(), QString::number(c.green));
        // The preview shows the text untrimmed, though OK stores it trimmed.
        EXPECT_EQ(d.txtShowText->Text(), QStringLiteral("  Village of Ash "));
        // The dialog must be shown so that grab() renders the preview.
        d.show();
        const QImage preview = d.txtShowText->grab().toImage();
        // Pixel (3, 3) is read as the background and must be black.
        bool textInColour = false, blackGround = preview.pixelColor(3, 3) == QColor(Qt::black);
        for (int y = 0; y < preview.height() && !textInColour; ++y)
            for (int x = 0; x < preview.width() && !textInColour; ++x)
                textInColour = preview.pixelColor(x, y) == QColor(c.red, c.green, c.blue) && !(c.red + c.green + c.blue == 0);
        EXPECT_TRUE(blackGround) << c.packed;
        EXPECT_TRUE(textInColour || c.packed == 0) << c.packed;
        d.cmdOk->click();
        // The packed colour is stored in EditorKeyItem.
        EXPECT_EQ(EditorKeyItem, c.packed);
        EXPECT_EQ(EditorTileText, "Village of Ash");
        flushDeletes();
    }
}

TEST_F(TileDialogTest, TheQuestTileStoresItsTypeMessageAndSoundAndViewAsksForTheQuest)
{
    auto& d = get<frmMapQuestTile>();
    // The sound list holds 9 entries, with "Quest Appear" last at index 8.
    EXPECT_EQ(d.cmbSound->ListCount(), 9);
    EXPECT_EQ(d.cmbSound->List(8), QStringLiteral("Quest Appear"));
    d.frmQuest.scrlQuestProg->setValue(5);
    EXPECT_EQ(d.frmQuest.lblQuestProgName->text(), QStringLiteral("Lost Ring"));
    EXPECT_TRUE(d.frmQuest.scrlQuestProgLevel->isEnabled());
    d.frmQuest.scrlQuestProgLevel->setValue(12);
    d.optType[1]->setChecked(true);
    // A message of blanks only is stored as an empty string.
    d.txtPlayerMsg->setText(QStringLiteral("   "));
    d.cmbSound->setListIndex(7);
    d.cmdOk->click();
    EXPECT_EQ(EditorQuestNum, 5);
    EXPECT_EQ(EditorQuestLevel, 12);
    EXPECT_EQ(EditorQuestUse, 1);
    EXPECT_EQ(EditorQuestMessage, "");
    EXPECT_EQ(EditorQuestSound, 7);
    flushDeletes();
    get<frmMapQuestTile>().cmdOk->click();
    EXPECT_EQ(EditorQuestUse, 0) << "Walk On";

    // "View" asks for the quest's editor only when a quest is chosen, in every dialog with the block.
    auto& item = get<frmMapItem>();
    // View on the item's second quest block, left at quest 0, must send nothing.
    item.frmQuest[1].cmdViewQuest->click();
    auto& chest = get<frmMapChest>();
    chest.quest.scrlQuestProg->setValue(5);
    // requestGoldenEntry records what reaches the server while the lambda runs, and the entry is
    // compared with the golden file.
    const std::string golden = requestGoldenEntry(server_, "EDITQUEST 5", [&] {
        chest.quest.cmdViewQuest->click();
    });
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/mapeditor/golden/tile_dialog_requests.txt"), golden));
    // With find equal to rfind, "EDITQUEST" occurs only once, so only the chest's quest 5 was
    // requested.
    EXPECT_EQ(server_.received().find("EDITQUEST"), server_.received().rfind("EDITQUEST")) << "quest 0 sent nothing";
}

TEST_F(TileDialogTest, TheItemDialogsQuestTabsNeedAccessAboveTwo)
{
    for (int access : {0, 2, 3}) {
        me().Access = static_cast<std::uint8_t>(access);
        auto& d = get<frmMapItem>();
        // The quest tab is enabled only when the access is above 2.
        EXPECT_EQ(d.tabQuest->isEnabled(), access > 2) << access;
        d.scrlItem->setValue(9);
        d.value.scrlValue->setValue(500);
        d.frmQuest[0].scrlQuestProg->setValue(5);
        d.frmQuest[0].scrlQuestProgLevel->setValue(2);
        d.frmQuest[1].scrlQuestProg->setValue(6);
        d.frmQuest[1].scrlQuestProgLevel->setValue(3);
        d.cmdOk->click();
        flushDeletes();
    }
    // The globals are checked once after the loop, so they reflect only the last run, at access 3.
    EXPECT_EQ(std::vector<int>({EditorItemNum, EditorItemValue, EditorItemQuest, EditorItemQuestLevel,
                                EditorItemReqQuest, EditorItemReqQuestLevel}),
              std::vector<int>({9, 500, 5, 2, 6, 3}));
}

} // namespace
} // namespace velmora::test
