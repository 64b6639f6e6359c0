// The tile dialogs in the editor: every palette option opens its dialog (modal, or owned and only once), OK sets
// what painting writes and Cancel keeps the earlier parameters, "Load" refills the owned dialogs from a painted
// tile, the key-open dialog collects doors from the play field, a session that ends under a modal dialog closes
// it, and each dialog's layout and picture.
#include "client/core/modGameLogic.h"
#include "client/editors/content/frmQuestEditor.h"
#include "client/editors/map/MapEditorSession.h"
#include "client/ui/game/frmMainVelmora.h"
#include "tests/client/mapeditor/TileDialogFixture.h"
#include "tests/support/LayoutCheck.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmora::test {
namespace {

using platform::forms::get;
using platform::forms::isLoaded;

// Each modal dialog is filled and confirmed, then painted on (x, 0). Re-clicking its option must
// open nothing. After switching away and back, the dialog opens again and is cancelled, and
// painting (x, 1) must still write what OK stored. Each case has its own column x.
TEST_F(TileDialogTest, ModalDialogsSetWhatPaintingWritesAndCancelKeepsTheEarlierValues)
{
    frmMapEditor& e = enter();
    struct Case {
        const char* name;
        EditorAttribute option;
        std::function<void()> fill; // sets every control and presses OK
        TileRecord expected;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"item", EditorAttribute::Item, [] {
             auto& d = get<frmMapItem>();
             d.scrlItem->setValue(9);
             d.value.scrlValue->setValue(1200);
             d.frmQuest[0].scrlQuestProg->setValue(5);
             d.frmQuest[0].scrlQuestProgLevel->setValue(4);
             d.cmdOk->click();
         }, TileRecord{.Type = TileKindItem, .Data1 = 9, .Data2 = 1200, .Data3 = 5, .Data4 = 4}, ""},
        {"key", EditorAttribute::Key, [] {
             auto& d = get<frmMapKey>();
             d.scrlItem->setValue(7);
             d.chkTake->setChecked(true);
             d.chkStepClose->setChecked(true);
             d.cmdOk->click();
         }, TileRecord{.Type = TileKindKeyDoor, .Data1 = 7, .Data2 = 1, .Data3 = 1, .Data4 = 0}, ""},
        {"password", EditorAttribute::Password, [] {
             auto& d = get<frmMapKeyPass>();
             d.txtPassword->setText(QStringLiteral(" sesame "));
             d.chkStepClose->setChecked(true);
             d.cmdOk->click();
         }, TileRecord{.Type = TileKindPasswordDoor, .Data1 = 1, .Data2 = 0, .Data3 = 1, .Data4 = 0}, "sesame"},
        {"health", EditorAttribute::Health, [] {
             auto& d = get<frmMapHealth>();
             d.optHeal->setChecked(true);
             d.scrlVital->setValue(250);
             d.scrlItem->setValue(11);
             d.cmdOk->click();
         }, TileRecord{.Type = TileKindHeal, .Data1 = 250, .Data2 = 11}, ""},
        {"container", EditorAttribute::ItemHold, [] {
             auto& d = get<frmMapContainer>();
             d.scrlSlots->setValue(3);
             d.scrlKeyItem->setValue(7);
             d.txtPlayerLink->setText(QStringLiteral("Mira"));
             d.cmdOk->click();
         }, TileRecord{.Type = TileKindItemHolder, .Data1 = 9, .Data2 = 7, .Data3 = 0, .Data4 = 1}, "Mira"},
        {"map text", EditorAttribute::MapText, [] {
             auto& d = get<frmMapText>();
             d.txtText->setText(QStringLiteral("Ash"));
             d.scrlGreen->setValue(0);
             d.cmdOk->click();
         }, TileRecord{.Type = TileKindMapText, .Data4 = 255 + 65536 * 255}, "Ash"},
        {"guild capture", EditorAttribute::GuildCapture, [] {
             auto& d = get<frmMapGuildCapture>();
             d.scrlItem->setValue(3);
             d.cmdOk->click();
         }, TileRecord{.Type = TileKindGuildCapture, .Data1 = 3}, ""},
    };
    int x = 0;
    for (const Case& c : cases) {
        // The timer fires inside the dialog's modal loop, and the editor must still be visible
        // behind it.
        whileModalShown([&] { choose(e, c.option); }, [&] {
            EXPECT_TRUE(e.isVisible());
            c.fill();
        });
        paint(x, 0);
        EXPECT_EQ(tile(x, 0), c.expected) << c.name;
        EXPECT_EQ(CurrentMapExtra.TileText(x, 0), c.text) << c.name;
        // A click on the option already chosen opens nothing.
        EXPECT_FALSE(showsModal([&] { clickWithMouse(e, c.option); })) << c.name;
        // Chosen again after another option, the dialog opens from its design values; Cancel leaves the
        // parameters as OK set them.
        choose(e, EditorAttribute::Blocked);
        // The dialog is found through the active modal widget, and Cancel is pressed by its object
        // name, since the case does not hold a typed reference to it.
        whileModalShown([&] { clickWithMouse(e, c.option); },
                        [&] {
                            QWidget* dialog = QApplication::activeModalWidget();
                            ASSERT_NE(dialog, nullptr) << c.name;
                            dialog->findChild<platform::CommandButton*>(QStringLiteral("cmdCancel"))->click();
                        });
        // Cancel stored nothing, so this tile matches the one OK's values produced.
        paint(x, 1);
        EXPECT_EQ(tile(x, 1), c.expected) << c.name << " after Cancel";
        ++x;
    }
    // Once deferred deletes run, the closed modal dialogs are gone.
    flushDeletes();
    EXPECT_FALSE(isLoaded<frmMapItem>());
}

TEST_F(TileDialogTest, OwnedDialogsOpenOnceBesideTheEditorAndLoadRefillsThemFromATile)
{
    frmMapEditor& e = enter();
    // Warp: chosen again after another option while open, one window, owned by the editor; OK, paint, then
    // "Load" refills it.
    choose(e, EditorAttribute::Warp);
    frmMapWarp* warp = &get<frmMapWarp>();
    choose(e, EditorAttribute::Blocked);
    choose(e, EditorAttribute::Warp);
    // Choosing Warp again while it is open reuses the same window instead of making a second one.
    EXPECT_EQ(&get<frmMapWarp>(), warp);
    EXPECT_TRUE(warp->isVisible());
    EXPECT_EQ(warp->parentWidget(), &e);
    EXPECT_FALSE(warp->isModal());
    warp->txtMap->setText(QStringLiteral("7"));
    warp->scrlX->setValue(3);
    warp->scrlY->setValue(9);
    warp->txtLevelReq->setText(QStringLiteral("5"));
    warp->cmdOk->click();
    paint(2, 2);
    // Map 7, x 3, y 9 and level 5 land in Data1 to Data4.
    EXPECT_EQ(tile(2, 2), (TileRecord{.Type = TileKindWarp, .Data1 = 7, .Data2 = 3, .Data3 = 9, .Data4 = 5}));
    choose(e, EditorAttribute::Sprite);
    // Reopened this way, the dialog shows its design values, so the loaded values below can only
    // have come from the tile.
    choose(e, EditorAttribute::Warp); // open with its design values
    choose(e, EditorAttribute::Sprite);
    // Sprite is chosen again first, so the load has to refill the open warp dialog without
    // choosing Warp.
    load(e, 2, 2);
    warp = &get<frmMapWarp>();
    EXPECT_EQ(warp->txtMap->Text(), QStringLiteral("7"));
    EXPECT_EQ(warp->lblX->text(), QStringLiteral("3"));
    EXPECT_EQ(warp->lblY->text(), QStringLiteral("9"));
    EXPECT_EQ(warp->txtLevelReq->Text(), QStringLiteral("5"));
    EXPECT_TRUE(e.optSprite->isChecked()) << "an open dialog is only refilled";
    EXPECT_TRUE(e.frmAttSelecter->isVisible()) << "the chosen option's frame stays";
    EXPECT_EQ(game().MousePointer(), platform::PointerDefault) << "a load ends the tool";
    warp->cmdCancel->click();
    flushDeletes();
    // Closed, the dialog opens again and the option is chosen, its Click hiding the other option's frame.
    load(e, 2, 2);
    EXPECT_TRUE(get<frmMapWarp>().isVisible());
    EXPECT_EQ(get<frmMapWarp>().txtMap->Text(), QStringLiteral("7"));
    EXPECT_TRUE(e.optWarp->isChecked());
    EXPECT_FALSE(e.frmAttSelecter->isVisible());
    // The next press paints instead of loading again.
    get<frmMapWarp>().cmdOk->click();
    // Data1 is overwritten to 1, so getting back 7 proves the press painted instead of loading.
    CurrentMap.Tile(2, 2).Data1 = 1;
    paint(2, 2);
    EXPECT_EQ(tile(2, 2).Data1, 7);

    // Chest.
    choose(e, EditorAttribute::Chest);
    auto& chest = get<frmMapChest>();
    chest.scrlGiveItem->setValue(9);
    chest.value.scrlValue->setValue(300);
    chest.scrlKeyItem->setValue(7);
    chest.chkTake->setChecked(true);
    chest.txtSpawnSecs->setText(QStringLiteral("12"));
    chest.quest.scrlQuestProg->setValue(5);
    chest.quest.scrlQuestProgLevel->setValue(3);
    chest.cmdOk->click();
    paint(3, 3);
    // Give item 9, key 7, take 1 and value 300 fill Data1 to Data4. Spawn seconds and the quest
    // are shown again after the load.
    EXPECT_EQ(tile(3, 3), (TileRecord{.Type = TileKindChest, .Data1 = 9, .Data2 = 7, .Data3 = 1, .Data4 = 300}));
    flushDeletes();
    load(e, 3, 3);
    auto& loadedChest = get<frmMapChest>();
    EXPECT_TRUE(loadedChest.isVisible());
    EXPECT_EQ(loadedChest.lblGiveItemName->text(), QStringLiteral("Gold"));
    EXPECT_EQ(loadedChest.value.lblValue->text(), QStringLiteral("300"));
    // Key item 7 is the fixture's "Long SWORD"; the mixed case shows the name as stored.
    EXPECT_EQ(loadedChest.lblKeyName->text(), QStringLiteral("Long SWORD"));
    EXPECT_TRUE(loadedChest.chkTake->isChecked());
    EXPECT_EQ(loadedChest.txtSpawnSecs->Text(), QStringLiteral("12"));
    EXPECT_EQ(loadedChest.quest.lblQuestProgName->text(), QStringLiteral("Lost Ring"));
    EXPECT_EQ(loadedChest.quest.lblQuestProgLevel->text(), QStringLiteral("3"));
    loadedChest.cmdCancel->click();

    // Resource.
    choose(e, EditorAttribute::Resource);
    auto& res = get<frmMapResource>();
    res.scrlUseNum->setValue(3);
    res.txtMessage->setText(QStringLiteral("You dig."));
    res.scrlDelay->setValue(20);
    res.give[1].chkItem->setChecked(true);
    res.give[1].scrlNum->setValue(11);
    res.give[1].value.scrlValue->setValue(4);
    res.give[1].txtChance->setText(QStringLiteral("6"));
    res.cmdOk->click();
    paint(4, 4);
    EXPECT_EQ(tile(4, 4), (TileRecord{.Type = TileKindResource, .Data1 = 3, .Data2 = 20}));
    // Row give[1] of the dialog fills give slot 2 of the record.
    EXPECT_EQ(CurrentMapExtra.Resource(4, 4).GiveChance[2], 6);
    // Stored with spaces, so the load has to show the message trimmed.
    CurrentMapExtra.TileText(4, 4) = "  You dig. "; // as an older editor may have stored it
    flushDeletes();
    load(e, 4, 4);
    auto& loadedRes = get<frmMapResource>();
    EXPECT_EQ(loadedRes.lblUseItemName->text(), QStringLiteral("Short Sword"));
    EXPECT_EQ(loadedRes.txtMessage->Text(), QStringLiteral("You dig."));
    EXPECT_EQ(loadedRes.txtDelay->text(), QStringLiteral("5")) << "the delay bar keeps its place";
    EXPECT_FALSE(loadedRes.give[0].chkItem->isChecked());
    EXPECT_TRUE(loadedRes.give[1].chkItem->isChecked());
    EXPECT_EQ(loadedRes.give[1].lblItemName->text(), QStringLiteral("Red Potion"));
    EXPECT_EQ(loadedRes.give[1].value.lblValue->text(), QStringLiteral("4"));
    EXPECT_EQ(loadedRes.give[1].txtChance->Text(), QStringLiteral("6"));
    // An unticked row keeps its chance box at "1".
    EXPECT_EQ(loadedRes.give[0].txtChance->Text(), QStringLiteral("1"));
    loadedRes.cmdCancel->click();

    // Quest tile, and loaders that keep odd stored numbers in range.
    choose(e, EditorAttribute::Quest);
    auto& quest = get<frmMapQuestTile>();
    quest.frmQuest.scrlQuestProg->setValue(5);
    quest.frmQuest.scrlQuestProgLevel->setValue(9);
    quest.optType[1]->setChecked(true);
    quest.cmbSound->setListIndex(8);
    quest.txtPlayerMsg->setText(QStringLiteral(" The ring glows. "));
    quest.cmdOk->click();
    paint(5, 5);
    // Use is chosen, so Data3 is 1, and sound index 8 goes to Data4.
    EXPECT_EQ(tile(5, 5), (TileRecord{.Type = TileKindQuest, .Data1 = 5, .Data2 = 9, .Data3 = 1, .Data4 = 8}));
    struct Odd {
        std::int16_t data3;
        std::int32_t data4;
        bool use;
        int sound;
    };
    // Only Data3 1 selects Use. A sound of 12 or -1 lies outside the list and loads as index 0.
    for (const Odd& o : {Odd{1, 8, true, 8}, Odd{7, 12, false, 0}, Odd{0, -1, false, 0}}) {
        CurrentMap.Tile(5, 5).Data3 = o.data3;
        CurrentMap.Tile(5, 5).Data4 = o.data4;
        flushDeletes();
        load(e, 5, 5);
        auto& q = get<frmMapQuestTile>();
        EXPECT_EQ(q.frmQuest.lblQuestProgNum->text(), QStringLiteral("5"));
        EXPECT_EQ(q.frmQuest.lblQuestProgLevel->text(), QStringLiteral("9"));
        EXPECT_EQ(q.optType[1]->isChecked(), o.use) << o.data3;
        EXPECT_EQ(q.cmbSound->ListIndex(), o.sound) << o.data4;
        EXPECT_EQ(q.txtPlayerMsg->Text(), QStringLiteral("The ring glows."));
        q.cmdCancel->click();
    }
    // A warp tile whose numbers lie beyond the dialog's ranges loads as the nearest values it can show.
    CurrentMap.Tile(6, 6) = TileRecord{.Type = TileKindWarp, .Data1 = 900, .Data2 = 30, .Data3 = -2, .Data4 = 0};
    load(e, 6, 6);
    EXPECT_EQ(get<frmMapWarp>().txtMap->Text(), QStringLiteral("1"));
    EXPECT_EQ(get<frmMapWarp>().lblX->text(), QStringLiteral("15"));
    EXPECT_EQ(get<frmMapWarp>().scrlY->value(), 0);
}

TEST_F(TileDialogTest, TheKeyOpenDialogCollectsKeyDoorsClickedOnThePlayField)
{
    frmMapEditor& e = enter();
    for (auto [x, y] : {std::pair{3, 7}, std::pair{10, 2}, std::pair{5, 5}, std::pair{0, 0}})
        CurrentMap.Tile(x, y) = TileRecord{.Type = TileKindKeyDoor, .Data1 = 1};
    const TileRecord plain = tile(6, 6);
    choose(e, EditorAttribute::KeyOpen);
    auto& d = get<frmKeyOpen>();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.parentWidget(), &e);
    // A full press: down, move and release on the same tile centre.
    auto press = [&](int x, int y) {
        const QPointF at = tileCentre(x, y);
        game().picScreen_MouseDown(1, 0, float(at.x()), float(at.y()));
        game().picScreen_MouseMove(1, 0, float(at.x()), float(at.y()));
        game().picScreen_MouseUp(1, 0, float(at.x()), float(at.y()));
    };
    auto listed = [&] {
        std::vector<std::string> lines;
        for (int i = 0; i < d.lstDoors->ListCount(); ++i)
            lines.push_back(d.lstDoors->List(i).toStdString());
        return lines;
    };
    press(3, 7);
    press(10, 2);
    press(3, 7);  // a repeat
    press(6, 6);  // no key door
    press(0, 0);  // a door at 0, 0 is a door like any other
    press(20, 2); // off the map
    // The repeat, the tile that is not a door and the off-map press add nothing. A door at (0, 0)
    // is listed like any other, and the list keeps the order of clicks.
    EXPECT_EQ(listed(), (std::vector<std::string>{"3, 7", "10, 2", "0, 0"}));
    EXPECT_EQ(tile(6, 6), plain) << "nothing painted while the dialog is open";
    EXPECT_EQ(tile(3, 7).Type, TileKindKeyDoor);

    // Delete removes the chosen door from the list and the doors alike.
    d.lstDoors->setListIndex(0);
    d.cmdDelete->click();
    EXPECT_EQ(listed(), (std::vector<std::string>{"10, 2", "0, 0"}));
    // The dialog's list and EditorKeyOpenDoors stay in step after each delete.
    EXPECT_EQ(EditorKeyOpenDoors, (std::vector<DoorSlot>{{10, 2}, {0, 0}}));
    d.lstDoors->setListIndex(1);
    d.cmdDelete->click();
    d.lstDoors->setListIndex(-1);
    // With no row chosen, Delete removes nothing.
    d.cmdDelete->click(); // nothing chosen: nothing happens
    EXPECT_EQ(listed(), (std::vector<std::string>{"10, 2"}));
    press(3, 7);
    // A door added again after deletion goes to the end.
    EXPECT_EQ(EditorKeyOpenDoors, (std::vector<DoorSlot>{{10, 2}, {3, 7}}));

    // "Key Open" chosen again after another option, the window still open, empties both; staff below access 2
    // add nothing.
    choose(e, EditorAttribute::Blocked);
    choose(e, EditorAttribute::KeyOpen);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(EditorKeyOpenDoors.empty());
    // Access 1 is below the required 2, so the press is ignored; access 4 adds doors again.
    me().Access = 1;
    press(5, 5);
    EXPECT_TRUE(listed().empty());
    me().Access = 4;
    press(3, 7);
    press(10, 2);
    d.cmdOk->click();
    EXPECT_FALSE(KeyOpenDialogShown());
    paint(8, 8);
    EXPECT_EQ(tile(8, 8).Type, TileKindKeyOpen);
    // Each door is written as x, separator, y, separator, in list order: (3, 7) then (10, 2).
    EXPECT_EQ(CurrentMapExtra.DoorList(8, 8), "3" + kSep + "7" + kSep + "10" + kSep + "2" + kSep);

    // The only door deleted: an empty list, and a key-open tile with no doors.
    flushDeletes();
    choose(e, EditorAttribute::Blocked);
    choose(e, EditorAttribute::KeyOpen);
    press(3, 7);
    get<frmKeyOpen>().lstDoors->setListIndex(0);
    get<frmKeyOpen>().cmdDelete->click();
    EXPECT_EQ(get<frmKeyOpen>().lstDoors->ListCount(), 0);
    get<frmKeyOpen>().cmdCancel->click();
    paint(9, 8);
    // Cancelling with an emptied list still paints a key-open tile, and its door list is empty.
    EXPECT_EQ(CurrentMapExtra.DoorList(9, 8), "");
}

// "View" in the owned quest tile and chest dialogs asks for the quest, and the quest editor the answer "6b" opens
// lies above the dialog that asked, not above the game window.
TEST_F(TileDialogTest, TheQuestEditorAnsweringViewOpensAboveTheDialogThatAsked)
{
    frmMapEditor& e = enter();
    struct Asker {
        const char* name;
        EditorAttribute option;
        std::function<platform::Form*(int quest)> view; // sets the quest bar and presses "View"
    };
    const std::vector<Asker> askers{
        {"quest tile", EditorAttribute::Quest, [](int quest) {
             auto& d = get<frmMapQuestTile>();
             d.frmQuest.scrlQuestProg->setValue(quest);
             d.frmQuest.cmdViewQuest->click();
             return static_cast<platform::Form*>(&d);
         }},
        {"chest", EditorAttribute::Chest, [](int quest) {
             auto& d = get<frmMapChest>();
             d.quest.scrlQuestProg->setValue(quest);
             d.quest.cmdViewQuest->click();
             return static_cast<platform::Form*>(&d);
         }},
    };
    for (const Asker& a : askers) {
        SCOPED_TRACE(a.name);
        choose(e, a.option);
        // Quest 0 sends no request.
        a.view(0);
        EXPECT_TRUE(sent().empty()) << "quest 0 asks for nothing";
        platform::Form* dialog = a.view(5);
        EXPECT_EQ(sent(), (std::vector<std::string>{"EDITQUEST 5"}));
        ASSERT_FALSE(dialog->isModalShowing()) << "an owned dialog";
        // The "6b" answer opens the quest editor modally, parented to the dialog that pressed
        // View.
        whileModalShown([] { deliver("6b", {"5", "Lost Ring", "Find it", "10", "1", "0", "0", "Look", "0", "0"}); },
                        [dialog] {
                            frmQuestEditor& q = get<frmQuestEditor>();
                            EXPECT_TRUE(q.isModalShowing());
                            EXPECT_EQ(q.parentWidget(), dialog);
                            q.cmdCancel->click();
                        });
        flushDeletes();
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays";
        // The owned dialog is unloaded by hand, so the next asker starts with no window left over.
        platform::unloadForm(dialog);
        flushDeletes();
    }
    // Answered once: a later "6b" (asked for from the quest list) opens above the game window again.
    choose(e, EditorAttribute::Quest);
    // This request is answered below, so only the first "6b" after it goes to the asking dialog;
    // the second one opens above the main game window.
    askers[0].view(5);
    sent();
    whileModalShown([] { deliver("6b", {"5", "Lost Ring", "Find it", "10", "1", "0", "0", "Look", "0", "0"}); },
                    [] { get<frmQuestEditor>().cmdCancel->click(); });
    flushDeletes();
    whileModalShown([] { deliver("6b", {"5", "Lost Ring", "Find it", "10", "1", "0", "0", "Look", "0", "0"}); },
                    [] {
                        frmQuestEditor& q = get<frmQuestEditor>();
                        EXPECT_EQ(q.parentWidget(), &get<frmMainVelmora>());
                        q.cmdCancel->click();
                    });
    flushDeletes();
}

TEST_F(TileDialogTest, ASessionEndingUnderAModalDialogClosesItAndStoresNothing)
{
    frmMapEditor& e = enter();
    EditorItemNum = 3;
    whileModalShown([&] { choose(e, EditorAttribute::Item); }, [&] {
        get<frmMapItem>().scrlItem->setValue(9);
        // Ending the session inside the modal loop closes the item dialog without OK, so
        // EditorItemNum keeps 3 and does not take 9.
        EndMapEditorForNewMap(); // what "q" does during a session
    });
    EXPECT_FALSE(isLoaded<frmMapEditor>());
    EXPECT_FALSE(isLoaded<frmMapItem>());
    EXPECT_EQ(EditorItemNum, 3);
}

TEST_F(TileDialogTest, EveryDialogLaysOutCleanlyAndLooksAsDesigned)
{
    auto golden = [](const char* name) {
        return sourcePath(std::string("tests/client/mapeditor/golden/") + name + ".png");
    };
    struct Dialog {
        const char* name;
        std::function<platform::Form*()> open;
    };
    const std::vector<Dialog> dialogs = {
        {"frmMapWarp", [] { return &get<frmMapWarp>(); }},
        {"frmMapKeyPass", [] { return &get<frmMapKeyPass>(); }},
        {"frmMapItem", [] { return &get<frmMapItem>(); }},
        {"frmMapChest", [] {
             auto& d = get<frmMapChest>();
             d.scrlGiveItem->setValue(9);
             return &d;
         }},
        {"frmMapContainer", [] { return &get<frmMapContainer>(); }},
        {"frmMapKey", [] { return &get<frmMapKey>(); }},
        {"frmKeyOpen", [] {
             auto& d = get<frmKeyOpen>();
             d.AddDoor(3, 7);
             d.AddDoor(10, 2);
             return &d;
         }},
        {"frmMapHealth", [] { return &get<frmMapHealth>(); }},
        {"frmMapResource", [] {
             auto& d = get<frmMapResource>();
             d.give[0].chkItem->setChecked(true);
             d.give[0].scrlNum->setValue(9);
             return &d;
         }},
        {"frmMapQuestTile", [] { return &get<frmMapQuestTile>(); }},
        {"frmMapText", [] {
             auto& d = get<frmMapText>();
             d.txtText->setText(QStringLiteral("Village of Ash"));
             d.scrlBlue->setValue(0);
             return &d;
         }},
        {"frmMapGuildCapture", [] { return &get<frmMapGuildCapture>(); }},
    };
    // Rules for the layout check. The listed controls may look greyed out without counting as a
    // fault.
    LayoutRules rules;
    // Disabled by design until their check box or quest is chosen: greyed out on purpose.
    rules.faintByDesign = {QStringLiteral("scrlQuestProgLevel"), QStringLiteral("fraWarp"),
                           QStringLiteral("txtChance"), QStringLiteral("scrlNum"), QStringLiteral("scrlValue"),
                           QStringLiteral("lblWarpMapCaption"), QStringLiteral("lblWarpXCaption"),
                           QStringLiteral("lblWarpX"), QStringLiteral("lblWarpYCaption"), QStringLiteral("lblWarpY"),
                           QStringLiteral("lblWarpLevelCaption")};
    for (const Dialog& d : dialogs) {
        platform::Form* w = d.open();
        w->show();
        QCoreApplication::processEvents();
        // With VELMORA_LOOK_DIR set (and a real display), the screen as it shows the dialog, for a person to look at.
        if (const QString dir = qEnvironmentVariable("VELMORA_LOOK_DIR"); !dir.isEmpty()) {
            pumpUntil([] { return false; }, 300);
            QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + d.name + QStringLiteral(".png"));
        }
        // No text caret in the picture: it blinks.
        if (QWidget* focused = w->focusWidget())
            focused->clearFocus();
        // Each dialog's object name must equal its class name, which also names its golden image.
        EXPECT_EQ(w->objectName(), QString::fromLatin1(d.name));
        EXPECT_EQ(layoutFaults(w, rules), "") << d.name;
        // Converted to RGB32 before comparing it with the golden PNG.
        EXPECT_TRUE(matchesGoldenImage(golden(d.name), w->grab().toImage().convertToFormat(QImage::Format_RGB32)))
            << d.name;
        platform::unloadForm(w);
        flushDeletes();
    }
}

} // namespace
} // namespace velmora::test
