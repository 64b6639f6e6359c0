// Undo and redo, fill and clear, the pick tools and the attribute palette of the map editor's window.
#include "client/editors/map/MapEditorSession.h"
#include "tests/client/mapeditor/MapEditorFixture.h"

namespace velmora::test {
namespace {

// Paints ground tile n on map tile (x, y) by choosing the tile and pressing button 1 at the centre
// of that 32-pixel square. For example, (2, 1) is clicked at pixel (80, 48).
void paintGround(MapEditorTest& t, int x, int y, int n)
{
    t.chooseTile(n);
    t.click(1, 32.0f * x + 16, 32.0f * y + 16);
}

TEST_F(MapEditorTest, UndoAndRedoStepThroughTheStrokes)
{
    // Set before entering, so the undo steps can be shown to leave run-time text alone.
    CurrentMapExtra.SignText(1, 1) = "run-time text";
    frmMapEditor& e = enter();
    // The state right after entering is the first history entry: undo can return to it but not go
    // past it.
    const EditedMapState opened = CaptureEditedMap();
    EXPECT_FALSE(e.mnuUndo->isEnabled());
    EXPECT_FALSE(e.mnuRedo->isEnabled());

    paintGround(*this, 1, 1, 3);
    paintGround(*this, 2, 1, 4);
    const EditedMapState painted = CaptureEditedMap();
    // Two undos for the two strokes bring the map back to how it opened.
    e.mnuUndo->Click();
    e.mnuUndo->Click();
    EXPECT_EQ(CaptureEditedMap(), opened);
    EXPECT_FALSE(e.mnuUndo->isEnabled());
    EXPECT_TRUE(e.mnuRedo->isEnabled());
    EXPECT_EQ(CurrentMapExtra.SignText(1, 1), "run-time text") << "run-time state is not part of a step";
    e.mnuUndo->Click(); // at the start nothing more happens
    EXPECT_EQ(CaptureEditedMap(), opened);
    // One redo restores only the first stroke: tile (1, 1) has ground 3 while tile (2, 1) is still
    // 0.
    e.mnuRedo->Click();
    EXPECT_EQ(CurrentMap.Tile(1, 1).Ground, 3);
    EXPECT_EQ(CurrentMap.Tile(2, 1).Ground, 0);
    e.mnuRedo->Click();
    EXPECT_EQ(CaptureEditedMap(), painted);
    EXPECT_FALSE(e.mnuRedo->isEnabled());
    EXPECT_TRUE(e.mnuUndo->isEnabled());

    // Paint, undo, paint: the undone stroke is gone for good.
    e.mnuUndo->Click();
    // Painting after an undo drops the redo entries, so the undone stroke at (2, 1) cannot come
    // back.
    paintGround(*this, 5, 5, 6);
    EXPECT_FALSE(e.mnuRedo->isEnabled());
    EXPECT_EQ(CurrentMap.Tile(2, 1).Ground, 0);

    // A release that changed nothing adds no step.
    const std::size_t steps = UndoEntries.size();
    // A release of button 1 with no change since the last step must not record the unchanged map.
    game().picScreen_MouseUp(1, 0, 40, 40);
    EXPECT_EQ(UndoEntries.size(), steps);

    // Reopening starts a new history with only the opening state.
    EnterMapEditor();
    // Entering again discards the old history and keeps only the state at entry.
    EXPECT_EQ(UndoEntries.size(), 1u);
    EXPECT_FALSE(editor().mnuUndo->isEnabled());
}

TEST_F(MapEditorTest, TheHistoryKeepsAFixedNumberOfStepsOverThousandsOfReleases)
{
    enter();
    editor().optGround->setChecked(true);
    // Each stroke paints one of the 16 x 12 = 192 tiles. The value differs from what that tile got
    // 192 strokes before, since 192 mod 50 is 42, so every release changes the map and records a
    // step.
    for (int i = 0; i < 2000; ++i)
        paintGround(*this, i % 16, (i / 16) % 12, 1 + i % 50);
    // The history keeps UndoDepth steps plus the state before them. Older entries, the opening one
    // included, are dropped.
    EXPECT_EQ(UndoEntries.size(), std::size_t(UndoDepth) + 1);
    EXPECT_EQ(UndoIndex, UndoDepth);
    // Five extra undos check that undoing stops at index 0.
    for (int i = 0; i < UndoDepth + 5; ++i)
        editor().mnuUndo->Click();
    EXPECT_EQ(UndoIndex, 0);
    EXPECT_EQ(CaptureEditedMap(), UndoEntries.front()) << "the oldest kept state, not the opening one";
}

TEST_F(MapEditorTest, FillAndClearWithBothAnswersAndTheirUndoSteps)
{
    ScriptedDialogs dialogs;
    frmMapEditor& e = enter();
    // Every tile starts as a warp with data 1 to 4, so the fills and clears below show which
    // fields each command keeps.
    for (int i = 0; i < MapTileCount; ++i)
        CurrentMap.Tile.atIndex(i) = TileRecord{.Type = TileKindWarp, .Data1 = 1, .Data2 = 2, .Data3 = 3, .Data4 = 4};
    CurrentMapExtra.TileText(0, 0) = "kept";
    // Recording this state makes it the step that the six undos at the end return to.
    e.RecordUndoStep();
    const std::size_t start = UndoEntries.size();

    e.optGround->setChecked(true);
    chooseTile(9);
    e.cmdFillLayer_Click();
    for (const TileRecord& t : CurrentMap.Tile)
        ASSERT_EQ(t, (TileRecord{.Ground = 9, .Type = TileKindWarp, .Data1 = 1, .Data2 = 2, .Data3 = 3, .Data4 = 4}));
    EXPECT_EQ(UndoEntries.size(), start + 1);

    dialogs.expectMessage(QStringLiteral("Are you sure you wish to clear the ground layer?"), QStringLiteral("Velmora"),
                          platform::MsgResult::No);
    e.cmdClear_Click();
    // Answering No leaves the filled ground in place.
    EXPECT_EQ(CurrentMap.Tile(5, 5).Ground, 9);
    EXPECT_EQ(UndoEntries.size(), start + 1) << "a Clear answered No adds no step";

    e.optFringe->setChecked(true);
    // Written directly, not as a step, so clearing the fringe back to 0 returns to the state after
    // the fill and records nothing.
    CurrentMap.Tile(2, 2).Fringe = 7;
    dialogs.expectMessage(QStringLiteral("Are you sure you wish to clear the fringe layer?"), QStringLiteral("Velmora"),
                          platform::MsgResult::Yes);
    e.cmdClear_Click();
    EXPECT_EQ(CurrentMap.Tile(2, 2).Fringe, 0);
    EXPECT_EQ(CurrentMap.Tile(2, 2).Ground, 9);

    e.tabsSel->setTab(EditorTabAttributes);
    e.optWarp->setChecked(true);
    const MapRecord before = CurrentMap;
    e.cmdFillAtt_Click();
    EXPECT_EQ(CurrentMap, before) << "a fill with an unlisted option changes nothing";
    e.optBlocked->setChecked(true);
    e.cmdFillAtt_Click();
    // The Blocked fill changes only the type; ground 9 and data 1 to 4 stay.
    EXPECT_EQ(CurrentMap.Tile(3, 3), (TileRecord{.Ground = 9, .Type = TileKindBlocked, .Data1 = 1, .Data2 = 2, .Data3 = 3, .Data4 = 4}));
    EXPECT_EQ(CurrentMapExtra.TileText(0, 0), "kept") << "filling empties no text";
    e.optNoFootprints->setChecked(true);
    e.cmdFillAtt_Click();
    EXPECT_EQ(CurrentMapExtra.Footprint(15, 11).NoFootprints, 1);

    dialogs.expectMessage(QStringLiteral("Are you sure you wish to clear the attributes on this map?"),
                          QStringLiteral("Velmora"), platform::MsgResult::Yes);
    // The attribute clear zeroes the type and the no-footprints flag but keeps the data fields, as
    // the Blocked fill after it shows.
    e.cmdClear2_Click();
    EXPECT_EQ(CurrentMap.Tile(3, 3), (TileRecord{.Ground = 9, .Data1 = 1, .Data2 = 2, .Data3 = 3, .Data4 = 4}));
    EXPECT_EQ(CurrentMapExtra.Footprint(15, 11).NoFootprints, 0);
    e.optBlocked->setChecked(true);
    e.cmdFillAtt_Click();
    EXPECT_EQ(CurrentMap.Tile(3, 3).Data4, 4) << "blocked tiles carry the values a clear left";
    e.optNpcAvoid->setChecked(true);
    e.cmdFillAtt_Click();
    // The NpcAvoid fill sets the type and zeroes the data fields too.
    EXPECT_EQ(CurrentMap.Tile(3, 3), (TileRecord{.Ground = 9, .Type = TileKindNpcAvoid}));
    EXPECT_EQ(dialogs.pending(), 0u);

    // Every command above that changed the map is one step back (the fringe clear gave back the state after
    // the fill, so it added none).
    for (int i = 0; i < 6; ++i)
        e.mnuUndo->Click();
    // Six steps followed the recorded state: the ground fill, the Blocked and no-footprints fills,
    // the attribute clear, then the Blocked and NpcAvoid fills. Undoing all six returns to warp
    // tiles with ground 0.
    EXPECT_EQ(CurrentMap.Tile(3, 3), (TileRecord{.Type = TileKindWarp, .Data1 = 1, .Data2 = 2, .Data3 = 3, .Data4 = 4}));
}

TEST_F(MapEditorTest, PickToolsFindInfoAndLoadActOnTheMapTileUnderThePointer)
{
    frmMapEditor& e = enter();
    // A tool button never leaves the other tool active; a second press of the same one leaves it.
    e.cmdFindTile_Click();
    // Find shows the cross pointer and Info the arrow with a question mark. Pressing Load twice
    // ends with pointer 0, meaning no tool.
    EXPECT_EQ(game().MousePointer(), platform::PointerCross);
    e.cmdInfoAtt_Click();
    EXPECT_EQ(game().MousePointer(), platform::PointerArrowQuestion);
    e.cmdLoadAtt_Click();
    EXPECT_EQ(game().MousePointer(), platform::PointerCross);
    e.cmdLoadAtt_Click();
    EXPECT_EQ(game().MousePointer(), 0);

    // "Find" in the 3 x 3 view: view tile (7, 5) is the own tile (8, 6), whose mask holds 15.
    ScrlMaps = 1;
    me().X = 8;
    me().Y = 6;
    CurrentMap.Tile(8, 6).Mask = 15;
    e.optMask->setChecked(true);
    e.cmdFindTile_Click();
    click(1, 7 * 32 + 16, 5 * 32 + 16);
    // With the mask layer chosen, Find selects the tile number the map tile's mask holds, 15,
    // shown as TileX 1 and TileY 2. The picture scrolls toward row 2 within the scroll bar's
    // range.
    EXPECT_EQ(MapEditor.TileX, 1);
    EXPECT_EQ(MapEditor.TileY, 2);
    EXPECT_EQ(e.scrlPicture->value(), std::min(2, e.scrlPicture->maximum()));
    EXPECT_EQ(game().MousePointer(), platform::PointerCross) << "the tool stays";
    EXPECT_EQ(CurrentMap.Tile(8, 6).Mask, 15) << "nothing painted";
    click(1, 16, 16); // map tile (1, 1): an empty mask chooses the first tile
    EXPECT_EQ(MapEditor.TileX + MapEditor.TileY, 0);

    // "Info" asks about the map tile; outside the map nothing is asked.
    (void)sentSince(server_);
    e.cmdInfoAtt_Click();
    click(1, 7 * 32 + 16, 5 * 32 + 16);
    ScrlMaps = 0;
    me().X = 0;
    // With ScrlMaps 0 no offset applies, so view tile (15, 11) is map tile (15, 11), the corner of
    // the 16 x 12 map.
    click(1, 15 * 32 + 16, 11 * 32 + 16);
    const auto sent = sentSince(server_);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, "REQUESTTILEINFO");
    EXPECT_EQ(sent[0].fields, (std::vector<std::string>{"8", "6"}));
    EXPECT_EQ(sent[1].fields, (std::vector<std::string>{"15", "11"}));

    // "Load" hands a warp tile to the warp dialog's loader, and leaves other kinds alone.
    std::vector<std::pair<int, int>> loaded;
    // The loader is replaced by a recorder, so the test sees which tiles reach it.
    MapEditorDialogs.loadWarp = [&](int x, int y) { loaded.emplace_back(x, y); };
    CurrentMap.Tile(2, 3).Type = TileKindWarp;
    e.tabsSel->setTab(EditorTabAttributes);
    e.cmdLoadAtt_Click();
    // The click lands one pixel inside each tile: (2, 3) is a warp and is loaded, while (5, 3) is
    // not.
    click(1, 2 * 32 + 1, 3 * 32 + 1);
    click(1, 5 * 32 + 1, 3 * 32 + 1);
    EXPECT_EQ(loaded, (std::vector<std::pair<int, int>>{{2, 3}}));
    // Clicking the window's surface leaves the tool.
    QTest::mouseClick(e.picMapEditor, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(game().MousePointer(), 0);
}

TEST_F(MapEditorTest, ThePaletteShowsEachOptionsFrameAndDialog)
{
    std::vector<std::string> opened;
    AttributeDialogs& d = MapEditorDialogs;
    d.showWarp = [&] { opened.push_back("warp"); };
    d.showKeyOpen = [&] { opened.push_back("key open"); };
    me().Access = 5; // "Minigame" is chosen from access 5 on
    frmMapEditor& e = enter();
    // Shown because isVisible in shownFrames reports false for any child of a hidden window.
    e.show();
    e.tabsSel->setTab(EditorTabAttributes);
    // Clicking the option's button runs the same handler a player's click does.
    auto choose = [&](EditorAttribute a) {
        e.attributeOption(a)->click();
    };
    // Joins the names of the visible frames in a fixed order, so each row compares one string.
    auto shownFrames = [&] {
        std::string s;
        for (auto [frame, name] : {std::pair<QWidget*, const char*>{e.frmAttSelecter, "sprite "}, {e.frmSign, "sign "},
                                   {e.frmURL, "url "}, {e.frmMiniGame, "minigame "}, {e.frmTileType, "tile type "}})
            s += frame->isVisible() ? name : "";
        return s;
    };
    struct Row {
        EditorAttribute option;
        std::string frames;
    };
    // Every second row expects the frames of the row before, because choosing that option leaves
    // them as they were. Warp and Key open show no frame; they run the dialog hooks set above, in
    // that order.
    for (const Row& r : {Row{EditorAttribute::Sprite, "sprite "}, Row{EditorAttribute::Property, "sprite "},
                         Row{EditorAttribute::Sign, "sign "}, Row{EditorAttribute::DirBlocks, "sign "},
                         Row{EditorAttribute::Url, "url "}, Row{EditorAttribute::Minigame, "minigame "},
                         Row{EditorAttribute::NoFootprints, "minigame "}, Row{EditorAttribute::TileType, "tile type "},
                         Row{EditorAttribute::Warp, ""}, Row{EditorAttribute::KeyOpen, ""}}) {
        choose(r.option);
        EXPECT_EQ(shownFrames(), r.frames) << int(r.option);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"warp", "key open"}));

    // URL: the web prefix each time the option is chosen or the tab reopened with it checked.
    choose(EditorAttribute::Url);
    e.txtURL->setText(QStringLiteral("typed"));
    e.tabsSel->setTab(EditorTabLayers);
    e.tabsSel->setTab(EditorTabAttributes);
    EXPECT_EQ(e.txtURL->Text(), QStringLiteral("http://"));
    EXPECT_EQ(shownFrames(), "url ");

    // Minigame: the flag colours only with "Place flag:".
    choose(EditorAttribute::Minigame);
    e.optMgTileType[0]->click();
    EXPECT_FALSE(e.optFlagColor[0]->isEnabled());
    // Only the second minigame tile type, "Place flag:", enables the flag colours.
    e.optMgTileType[1]->click();
    EXPECT_TRUE(e.optFlagColor[1]->isEnabled());
    EXPECT_EQ(e.cmbGameType->List(0), QStringLiteral("Capture the Flag"));

    // Tile types: "<new>" adds one up to 24; then the last "<new>" adds nothing.
    CurrentMapExtra.TileTypeCount = 22;
    choose(EditorAttribute::TileType);
    EXPECT_EQ(e.cmbTileType->ListCount(), 24);
    // The first two picks of "<new>" raise the count to 24. The other two hit the cap and add
    // nothing, leaving 26 entries with "<new>" last.
    for (int i = 0; i < 4; ++i)
        e.cmbTileType->setListIndex(e.cmbTileType->ListCount() - 1);
    EXPECT_EQ(CurrentMapExtra.TileTypeCount, 24);
    EXPECT_EQ(e.cmbTileType->ListCount(), 26);
    EXPECT_EQ(e.cmbTileType->List(25), QStringLiteral("<new>"));
    EXPECT_EQ(e.cmbTileType->List(24), QStringLiteral("24"));

    // Choosing "Sign" again after another option resets the quest requirement and the text.
    choose(EditorAttribute::Sign);
    EditorSignQuest = 5;
    e.txtSign->setText(QStringLiteral("x"));
    // Choosing another option and then Sign again must reset the quest value and text set here.
    choose(EditorAttribute::Blocked);
    choose(EditorAttribute::Sign);
    EXPECT_EQ(EditorSignQuest, 0);
    EXPECT_EQ(e.txtSign->Text(), QString());
    EXPECT_EQ(e.cmbSignType->ListCount(), 5);
    // The 0xD1 byte is dropped from typed text, so only "ab" is kept.
    e.txtSign->setText(QStringLiteral("a\xD1" "b"));
    EXPECT_EQ(e.txtSign->Text(), QStringLiteral("ab")) << "the stored line-break mark cannot be typed";
}

TEST_F(MapEditorTest, AccessGatesMinigameAndTheSignsQuestButton)
{
    struct Row {
        int access;
        bool minigame, quest;
    };
    // Access 1 to 5: the sign's quest button is shown and enabled from 3 on, and Minigame from 5
    // on.
    for (const Row r : {Row{1, false, false}, Row{2, false, false}, Row{3, false, true}, Row{4, false, true},
                        Row{5, true, true}}) {
        SCOPED_TRACE(r.access);
        me().Access = std::uint8_t(r.access);
        // Entered again for each row, so each access level is read as the editor opens.
        frmMapEditor& e = enter();
        EXPECT_EQ(e.optMinigame->isEnabled(), r.minigame);
        EXPECT_EQ(e.cmdSignQuest->isVisibleTo(e.frmSign), r.quest);
        EXPECT_EQ(e.cmdSignQuest->isEnabled(), r.quest);
    }
}

} // namespace
} // namespace velmora::test
