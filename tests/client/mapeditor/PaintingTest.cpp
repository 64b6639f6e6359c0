// Painting on the play field during a session: one table of option x button x tab x pixel in the tile x prior
// tile x scrolling view, with the mended cases (parameters clamped to their field, texts kept by the options
// that write no kind, an empty door list before any door, nothing from a press outside the map, a pick tool or
// a preset list without a valid preset).
#include "tests/client/mapeditor/MapEditorFixture.h"

#include <functional>

namespace velmora::test {
namespace {

// One row of the painting table. The loop starts a fresh session, runs prior, then choose, then
// presses once at the given pixel with no release, and checks the result with expect.
struct PaintCase {
    const char* name;
    // It runs after prior, so whatever it sets applies to the press.
    std::function<void(frmMapEditor&)> choose; // option, tab, parameters
    int button;
    // With no scrolling, the pixel maps straight to a map tile by dividing by 32. For example,
    // (112, 80) is tile (3, 2).
    QPointF at;                    // play-field pixel
    // It runs after the session has started, so it can set up the map and the player's position
    // without the editor resetting them.
    std::function<void()> prior;   // the tile before the press
    // The loop turns this into ScrlMaps 1 or 0.
    bool scrolling;                // the 3 x 3 view with the own player on (8, 6)
    std::function<void()> expect;
};

// Puts a warp with four different data values and a text on the tile. Cases can then tell which
// values an option keeps and which it clears.
void warpOn(int x, int y)
{
    CurrentMap.Tile(x, y) = TileRecord{.Type = TileKindWarp, .Data1 = 4, .Data2 = 5, .Data3 = 6, .Data4 = 7};
    CurrentMapExtra.TileText(x, y) = "old";
}

// Puts a sign of type 2 with a text and a door list of two entries on the tile. Each entry ends in
// the separator.
void signOn(int x, int y)
{
    CurrentMap.Tile(x, y) = TileRecord{.Type = TileKindSign, .Data1 = 2};
    CurrentMapExtra.TileText(x, y) = "read me";
    CurrentMapExtra.DoorList(x, y) = "1" + kSep + "1" + kSep;
}

// Chooses the option from code (its Click runs). The cases set the dialogs' parameters themselves, so the
// dialogs that Click would open stay shut.
void attribute(frmMapEditor& e, EditorAttribute a, int tab = EditorTabAttributes)
{
    // Each show function is replaced by one that does nothing. Checking an option runs its Click,
    // and that Click would otherwise open a dialog.
    AttributeDialogs& d = MapEditorDialogs;
    for (std::function<void()>* show : {&d.showWarp, &d.showItem, &d.showKey, &d.showKeyOpen, &d.showPassword,
                                        &d.showHealth, &d.showResource, &d.showChest, &d.showItemHold, &d.showQuest,
                                        &d.showMapText, &d.showGuildCapture})
        *show = [] {};
    // The tab is set before the option is checked, so the Click runs with that tab already
    // showing.
    e.tabsSel->setTab(tab);
    e.attributeOption(a)->setChecked(true);
}

TEST_F(MapEditorTest, PaintingWritesWhatTheWindowChoosesIntoTheTileUnderThePointer)
{
    // The centre of tile (3, 2) is pixel (112, 80) on a view that does not scroll.
    const QPointF at = tileCentre(3, 2);
    const std::vector<PaintCase> cases = {
        {"ground layer, chosen tile 15", [&](frmMapEditor& e) { e.optGround->setChecked(true); chooseTile(15); }, 1, at,
         [] {}, false, [] { EXPECT_EQ(tile(3, 2), (TileRecord{.Ground = 15})); }},
        {"right press clears the second fringe", [](frmMapEditor& e) { e.optFringe2->setChecked(true); }, 2, at,
         [] { CurrentMap.Tile(3, 2).Fringe2 = 9; CurrentMap.Tile(3, 2).Ground = 4; }, false,
         [] { EXPECT_EQ(tile(3, 2), (TileRecord{.Ground = 4})); }},
        {"Blocked over a warp keeps its values, empties the text",
         [](frmMapEditor& e) { attribute(e, EditorAttribute::Blocked); }, 1, at, [] { warpOn(3, 2); }, false, [] {
             // Blocked keeps the warp's four data values, 4, 5, 6 and 7, and changes only the
             // kind.
             EXPECT_EQ(tile(3, 2), (TileRecord{.Type = TileKindBlocked, .Data1 = 4, .Data2 = 5, .Data3 = 6, .Data4 = 7}));
             EXPECT_EQ(CurrentMapExtra.TileText(3, 2), "");
         }},
        {"Npc Avoid over a warp clears its values", [](frmMapEditor& e) { attribute(e, EditorAttribute::NpcAvoid); }, 1,
         at, [] { warpOn(3, 2); }, false, [] { EXPECT_EQ(tile(3, 2), (TileRecord{.Type = TileKindNpcAvoid})); }},
        {"a warp map beyond 16 bits is clamped, not wrapped",
         [](frmMapEditor& e) {
             attribute(e, EditorAttribute::Warp);
             // 70000 is above 32767, so Data1 clamps to 32767.
             EditorWarpMap = 70000;
             // -40000 clamps to -32768. EditorWarpY stays 0 from SetUp, so Data3 stays 0.
             EditorWarpX = -40000;
             // The expectation keeps 90000 in Data4, so the level is not clamped.
             EditorWarpLevel = 90000;
         },
         1, at, [] {}, false,
         [] { EXPECT_EQ(tile(3, 2), (TileRecord{.Type = TileKindWarp, .Data1 = 32767, .Data2 = -32768, .Data4 = 90000})); }},
        {"a health of 2,500,000 paints 32767",
         [](frmMapEditor& e) {
             attribute(e, EditorAttribute::Health);
             EditorHealthKind = TileKindHeal;
             // Data1 clamps to 32767. The item, 12, goes into Data2 unchanged.
             EditorHealthValue = 2'500'000;
             EditorHealthItem = 12;
         },
         1, at, [] {}, false, [] { EXPECT_EQ(tile(3, 2), (TileRecord{.Type = TileKindHeal, .Data1 = 32767, .Data2 = 12})); }},
        {"a key door that warps gets its warp target",
         [](frmMapEditor& e) {
             attribute(e, EditorAttribute::Key);
             EditorKeyItem = 8;
             // A nonzero warp flag puts 1 in Data4. It also copies the four EditorWarp values into
             // the tile's key-door warp target.
             EditorKeyWarp = 1;
             EditorWarpMap = 3;
             EditorWarpX = 4;
             EditorWarpY = 5;
             EditorWarpLevel = 6;
         },
         1, at, [] {}, false, [] {
             EXPECT_EQ(tile(3, 2), (TileRecord{.Type = TileKindKeyDoor, .Data1 = 8, .Data4 = 1}));
             const KeyDoorWarpTarget& w = CurrentMapExtra.KeyDoorWarp(3, 2);
             // Entries 5 to 8 of the target hold the map, x, y and level, in that order.
             EXPECT_EQ((std::array{w[5], w[6], w[7], w[8]}), (std::array{3, 4, 5, 6}));
         }},
        {"key open before any door: an empty door list", [](frmMapEditor& e) { attribute(e, EditorAttribute::KeyOpen); },
         1, at, [] {}, false, [] {
             // With no doors chosen, Data1 and Data2 are -1 and the door list is empty rather than
             // holding a separator.
             EXPECT_EQ(tile(3, 2), (TileRecord{.Type = TileKindKeyOpen, .Data1 = -1, .Data2 = -1}));
             EXPECT_EQ(CurrentMapExtra.DoorList(3, 2), "");
         }},
        {"key open with three doors",
         [](frmMapEditor& e) {
             attribute(e, EditorAttribute::KeyOpen);
             // Each door adds its two numbers to the list, and every number is followed by the
             // separator.
             EditorKeyOpenDoors = {{1, 2}, {3, 4}, {5, 6}};
         },
         1, at, [] {}, false,
         [] { EXPECT_EQ(CurrentMapExtra.DoorList(3, 2), "1" + kSep + "2" + kSep + "3" + kSep + "4" + kSep + "5" + kSep + "6" + kSep); }},
        {"a sign on two lines, type Snow",
         [](frmMapEditor& e) {
             attribute(e, EditorAttribute::Sign);
             // The expectation shows the outer spaces trimmed away. It also shows the line break
             // stored as one separator byte.
             e.txtSign->setText(QStringLiteral(" a\r\nb "));
             // List index 2 becomes Data1 = 2.
             e.cmbSignType->setListIndex(2);
         },
         1, at, [] {}, false, [] {
             EXPECT_EQ(tile(3, 2), (TileRecord{.Type = TileKindSign, .Data1 = 2}));
             EXPECT_EQ(CurrentMapExtra.TileText(3, 2), "a\xD1" "b");
         }},
        {"Tile Type keeps a sign's text",
         [](frmMapEditor& e) {
             attribute(e, EditorAttribute::TileType);
             // The expectation only needs the kind to still be a sign and the text left alone.
             e.cmbTileType->setListIndex(0);
         },
         1, at, [] { signOn(3, 2); }, false, [] {
             EXPECT_EQ(tile(3, 2).Type, TileKindSign);
             EXPECT_EQ(CurrentMapExtra.TileText(3, 2), "read me");
         }},
        {"directional block near the top left corner",
         [](frmMapEditor& e) { attribute(e, EditorAttribute::DirBlocks); }, 1, {32 * 3 + 3, 32 * 2 + 5}, [] { signOn(3, 2); },
         false, [] {
             // The pixel (99, 69) is 3 to the right of and 5 below the tile's top-left corner,
             // near two of its edges. Blocked[0] and Blocked[2] are set and Enabled stays 0. The
             // sign's text also survives.
             const auto& b = CurrentMapExtra.DirBlock(3, 2);
             EXPECT_EQ((std::array{b.Blocked[0], b.Blocked[1], b.Blocked[2], b.Blocked[3], b.Enabled}),
                       (std::array<std::uint8_t, 5>{1, 0, 1, 0, 0}));
             EXPECT_EQ(CurrentMapExtra.TileText(3, 2), "read me");
         }},
        {"directional block in the middle sets none", [](frmMapEditor& e) { attribute(e, EditorAttribute::DirBlocks); }, 1,
         {32 * 3 + 6, 32 * 2 + 26}, [] {}, false,
         [] { EXPECT_EQ(CurrentMapExtra.DirBlock(3, 2), TileDirBlockRecord{}); }},
        {"directional block right press near the bottom right clears those two",
         [](frmMapEditor& e) { attribute(e, EditorAttribute::DirBlocks); }, 2, {32 * 3 + 30, 32 * 2 + 27},
         [] {
             // Start with all four blocked. The right press should clear only the two on the edges
             // it is near.
             for (int d = 0; d <= 3; ++d)
                 CurrentMapExtra.DirBlock(3, 2).Blocked[d] = 1;
         },
         false, [] {
             // The press lands 30 to the right and 27 below the tile's corner. Blocked[1] and
             // Blocked[3] drop to 0, and the other two stay 1.
             const auto& b = CurrentMapExtra.DirBlock(3, 2);
             EXPECT_EQ((std::array{b.Blocked[0], b.Blocked[1], b.Blocked[2], b.Blocked[3]}),
                       (std::array<std::uint8_t, 4>{1, 0, 1, 0}));
         }},
        {"No Footprints right press clears the flag, the kind, the data and the text",
         [](frmMapEditor& e) { attribute(e, EditorAttribute::NoFootprints); }, 2, at,
         [] {
             // The sign brings a text and a door list. The right press clears the text, but the
             // door list survives.
             signOn(3, 2);
             CurrentMapExtra.Footprint(3, 2).NoFootprints = 1;
         },
         false, [] {
             EXPECT_EQ(tile(3, 2), TileRecord{});
             EXPECT_EQ(CurrentMapExtra.Footprint(3, 2).NoFootprints, 0);
             EXPECT_EQ(CurrentMapExtra.TileText(3, 2), "");
             EXPECT_EQ(CurrentMapExtra.DoorList(3, 2), "1" + kSep + "1" + kSep) << "extras stay";
         }},
        {"the Comments tab paints the chosen attribute",
         [](frmMapEditor& e) { attribute(e, EditorAttribute::Mailbox, EditorTabComments); }, 1, at, [] {}, false,
         [] { EXPECT_EQ(tile(3, 2).Type, TileKindMailbox); }},
        {"a flag of the red colour", [](frmMapEditor& e) {
             attribute(e, EditorAttribute::Minigame);
             // Index 1 for both the minigame kind and the colour gives a flag tile with Data1 = 1.
             e.optMgTileType[1]->setChecked(true);
             e.optFlagColor[1]->setChecked(true);
         }, 1, at, [] {}, false, [] { EXPECT_EQ(tile(3, 2), (TileRecord{.Type = TileKindFlag, .Data1 = 1})); }},
        {"Minigame with no kind chosen keeps the tile", [](frmMapEditor& e) { attribute(e, EditorAttribute::Minigame); }, 1,
         at, [] { signOn(3, 2); }, false, [] {
             // No kind is chosen, so the sign and its text are both left as they were.
             EXPECT_EQ(tile(3, 2).Type, TileKindSign);
             EXPECT_EQ(CurrentMapExtra.TileText(3, 2), "read me");
         }},
        {"URL takes the box's text trimmed", [](frmMapEditor& e) {
             attribute(e, EditorAttribute::Url);
             // The spaces around the text are trimmed before it is stored as the tile text.
             e.txtURL->setText(QStringLiteral("  http://example.org/ "));
         }, 1, at, [] {}, false, [] {
             EXPECT_EQ(tile(3, 2).Type, TileKindUrl);
             EXPECT_EQ(CurrentMapExtra.TileText(3, 2), "http://example.org/");
         }},
        {"the 3 x 3 view: view tile (7, 5) is the own tile (8, 6)",
         [&](frmMapEditor& e) { e.optGround->setChecked(true); chooseTile(5); }, 1, tileCentre(7, 5), [] {}, true,
         [] { EXPECT_EQ(tile(8, 6).Ground, 5); }},
        {"the 3 x 3 view with the own player on (3, 2): view pixel (0, 0) is map tile (-4, -3), off the map",
         [&](frmMapEditor& e) { e.optGround->setChecked(true); chooseTile(5); }, 1, {0, 0},
         [&] {
             // Map tile = view tile + player - (7, 5). With the player on (8, 6), view tile (7, 5)
             // is map tile (8, 6). With the player on (3, 2), view tile (0, 0) is map tile (-4,
             // -3), which is off the map, so the map must stay empty.
             me().X = 3;
             me().Y = 2;
         },
         true,
         [] { EXPECT_EQ(CurrentMap, MapRecord{}); }},
        {"a pick tool paints nothing",
         [&](frmMapEditor& e) {
             e.optGround->setChecked(true);
             chooseTile(5);
             // The cross pointer counts as a pick tool, so the press is ignored even though a
             // ground tile is chosen.
             game().setMousePointer(platform::PointerCross);
         },
         1, at, [] {}, false, [] { EXPECT_EQ(tile(3, 2).Ground, 0); }},
        {"a preset press without a valid preset does nothing",
         [&](frmMapEditor& e) {
             e.optGround->setChecked(true);
             // SetUp leaves TilePresetCount at 0 and the preset list reset to one entry. With
             // presets on, no valid preset exists, so neither the preset nor the tile changes.
             e.chkPresetTiles->setChecked(true);
             chooseTile(5);
         },
         1, at, [] {}, false, [] { EXPECT_EQ(TilePresets[0], TilePresetRecord{}); EXPECT_EQ(tile(3, 2).Ground, 0); }},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        // InEditor is cleared before the unload so that closing the window does not end the
        // session.
        InEditor = false; // the next case starts afresh, not through the session's end
        if (platform::forms::isLoaded<frmMapEditor>())
            platform::forms::unload<frmMapEditor>();
        // Pending deferred deletions run here. This destroys the previous case's window before
        // enter loads a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both maps are reset to empty records, so each expectation sees only what its own prior
        // and press wrote.
        CurrentMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        ScrlMaps = c.scrolling ? 1 : 0;
        me().X = 8;
        me().Y = 6;
        // The pointer is reset because an earlier case may have left the cross pointer set.
        game().setMousePointer(0);
        frmMapEditor& e = enter();
        c.prior();
        c.choose(e);
        // Only a press is sent. Painting happens on the press, and a release would add nothing
        // these cases check.
        game().picScreen_MouseDown(c.button, 0, float(c.at.x()), float(c.at.y()));
        c.expect();
    }
}

TEST_F(MapEditorTest, ADragPaintsEveryTileItCrossesAndTheRightButtonOutsideASessionPaintsNothing)
{
    frmMapEditor& e = enter();
    e.optMask->setChecked(true);
    chooseTile(9);
    // Pixel (16, 16) is tile (0, 0). The press paints it with mask 9.
    game().picScreen_MouseDown(1, 0, 16, 16);
    // Each move with button 1 held paints the tile under the pointer, here tiles 1 to 4 of row 0.
    for (int x = 1; x <= 4; ++x)
        game().picScreen_MouseMove(1, 0, 32.0f * x + 16, 16);
    // With button 0, tile 6 is not painted. Tile 5 is never crossed, so both stay 0.
    game().picScreen_MouseMove(0, 0, 32.0f * 6 + 16, 16); // no button held: nothing
    game().picScreen_MouseUp(1, 0, 32.0f * 4 + 16, 16);
    for (int x = 0; x <= 6; ++x)
        EXPECT_EQ(CurrentMap.Tile(x, 0).Mask, x <= 4 ? 9 : 0) << x;
    EXPECT_EQ(UndoEntries.size(), 2u) << "a press, drag and release make one step";

    // Cancel ends the session. The mask option and tile 9 stay chosen, but the later press must
    // still paint nothing.
    e.cmdCancel_Click();
    EXPECT_FALSE(InEditor);
    game().picScreen_MouseDown(1, 0, 16, 16);
    EXPECT_EQ(CurrentMap.Tile(0, 0).Mask, 0) << "outside a session nothing paints";
}

TEST_F(MapEditorTest, SignLoadTakesTheClickedSignsTextInsteadOfPainting)
{
    frmMapEditor& e = enter();
    attribute(e, EditorAttribute::Sign);
    // Data1 holds the sign type, Data2 the quest and Data3 the quest level. The test reads each of
    // these back from the window.
    CurrentMap.Tile(4, 4) = TileRecord{.Type = TileKindSign, .Data1 = 3, .Data2 = 17, .Data3 = 2};
    CurrentMapExtra.TileText(4, 4) = "first\xD1second";
    // The click makes the load pending and changes the caption to Cancel.
    e.cmdSignLoad_Click();
    EXPECT_EQ(e.cmdSignLoad->text(), QStringLiteral("Cancel"));
    // Tile (0, 0) is not a sign, so the press neither paints nor loads.
    game().picScreen_MouseDown(1, 0, 16, 16); // not a sign: the load stays pending, nothing is painted
    EXPECT_TRUE(MapEditor.SignLoadPending);
    EXPECT_EQ(CurrentMap.Tile(0, 0), TileRecord{});
    // Pixel (144, 144) is the sign's tile (4, 4).
    game().picScreen_MouseDown(1, 0, 4 * 32 + 16, 4 * 32 + 16);
    // The stored separator becomes a CRLF line break in the box.
    EXPECT_EQ(e.txtSign->Text(), QStringLiteral("first\r\nsecond"));
    // Data1 = 3 becomes list index 3.
    EXPECT_EQ(e.cmbSignType->ListIndex(), 3);
    EXPECT_EQ(EditorSignQuest, 17);
    EXPECT_EQ(EditorSignQuestLevel, 2);
    EXPECT_FALSE(MapEditor.SignLoadPending);
    EXPECT_EQ(e.cmdSignLoad->text(), QStringLiteral("Load"));
    EXPECT_EQ(CurrentMapExtra.TileText(4, 4), "first\xD1second") << "loading writes nothing";

    // Another option clears the pending load while the button still reads "Cancel"; its next click restores "Load".
    e.cmdSignLoad_Click();
    // Checking another option clears the pending flag but leaves the caption as Cancel.
    attribute(e, EditorAttribute::Blocked);
    EXPECT_FALSE(MapEditor.SignLoadPending);
    EXPECT_EQ(e.cmdSignLoad->text(), QStringLiteral("Cancel"));
    // This click restores Load. The expectation also needs the sign box to be empty by then.
    e.cmdSignLoad_Click();
    EXPECT_EQ(e.cmdSignLoad->text(), QStringLiteral("Load"));
    EXPECT_EQ(e.txtSign->Text(), QString());
}

} // namespace
} // namespace velmora::test
