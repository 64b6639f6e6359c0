// How the tool window looks: its place and size, every tab under the shared layout check, the picker drawn
// over a small synthetic sheet (with the grid, the selection frame, scrolled, and a custom tileset), and the
// view with the editor's marks, against golden images.
#include "client/core/modGameLoop.h"
#include "platform/ui/Twips.h"
#include "tests/client/mapeditor/MapEditorFixture.h"
#include "tests/support/LayoutCheck.h"

#include <QTabBar>

namespace velmora::test {
namespace {

TEST_F(MapEditorTest, TheWindowSitsBesideTheGameWindowAndEveryTabLaysOutCleanly)
{
    auto& g = shownGame();
    frmMapEditor& e = enter();
    EXPECT_TRUE(e.isVisible());
    // Twips become whole pixels (15 twips each).
    EXPECT_NEAR(e.Left(), g.Left() + 8000, 14);
    EXPECT_NEAR(e.Top(), 50, 14);
    EXPECT_EQ(e.Width(), frmMapEditor::kDesignWidthTw);
    EXPECT_EQ(e.tabsSel->Tab(), EditorTabLayers);
    EXPECT_TRUE(e.fraCustomTilesets->isHidden());
    // A resize never leaves the window below 8200 twips of height.
    e.setHeight(6000);
    EXPECT_NEAR(e.Height(), frmMapEditor::kMinHeightTw, 14);
    e.setHeight(frmMapEditor::kDesignHeightTw);

    LayoutRules rules;
    // The picker's grid lines lie over the picker they outline.
    rules.mayEnclose = {QStringLiteral("lnMapEditorBorder")};
    // "Minigame" is disabled below access 5 (this staff member has 4): greyed out on purpose.
    rules.faintByDesign = {QStringLiteral("optMinigame")};
    for (int tab = 0; tab < 4; ++tab) {
        e.tabsSel->setTab(tab);
        if (tab == EditorTabAttributes) {
            for (EditorAttribute a : {EditorAttribute::Sprite, EditorAttribute::Sign, EditorAttribute::Url,
                                      EditorAttribute::Minigame, EditorAttribute::TileType}) {
                e.attributeOption(a)->setValue(true); // its Click shows the frame (also the disabled one's)
                EXPECT_EQ(layoutFaults(&e, rules), "") << "tab " << tab << " option " << int(a);
            }
            continue;
        }
        EXPECT_EQ(layoutFaults(&e, rules), "") << "tab " << tab;
    }
    // Every caption whole, with room on both sides inside its tab, and the last tab clear of the pane's edge.
    const QTabBar* bar = e.tabsSel->tabBar();
    for (int tab = 0; tab < 4; ++tab)
        EXPECT_GE(bar->tabRect(tab).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(tab)) + 8) << tab;
    EXPECT_LE(bar->tabRect(3).right(), e.tabsSel->width() - 4);
}

TEST_F(MapEditorTest, ThePickerDrawsTheSheetGridFrameAndCustomTileset)
{
    frmGFX.picTiles = syntheticSheet(20); // taller than the picker: it scrolls
    frmMapEditor& e = enter();
    chooseTile(9);
    DrawEditorTileset();
    EXPECT_TRUE(matchesGoldenImage(golden("picker_sheet.png"), e.picBack->image()));
    EXPECT_EQ(e.picSelect->image().pixel(20, 20), sheetColour(9)) << "the chosen tile's preview";

    e.chkShowSelectionGrid->setChecked(true);
    EXPECT_TRUE(matchesGoldenImage(golden("picker_grid.png"), e.picBack->image()));

    e.scrlPicture->setValue(2);
    EXPECT_TRUE(matchesGoldenImage(golden("picker_scrolled.png"), e.picBack->image()));
    e.chkShowSelectionGrid->setChecked(false);

    // A custom tileset 3 wide and 2 high, shown in the picker.
    CurrentTileset.resize(3, 2);
    for (int i = 0; i < 6; ++i)
        CurrentTileset.setTile(i % 3 + 1, i / 3 + 1, std::int16_t(20 + i));
    e.lstCustomTilesets->AddItem(QStringLiteral("Walls"));
    e.lstCustomTilesets->setListIndex(1);
    e.fraCustomTilesets->show();
    MapEditor.TilesetPanelShown = true; // as after the server's answer
    e.UpdatePickerScrollRange();
    e.scrlPicture->setValue(0);
    PickEditorTile(1, 0, 2 * 32 + 3, 32 + 3); // cell (3, 2): tile 25
    EXPECT_EQ(MapEditor.TileY * 7 + MapEditor.TileX, 25);
    PickEditorTile(1, 0, 5 * 32 + 3, 3); // beside the set: the choice stays
    EXPECT_EQ(MapEditor.TileY * 7 + MapEditor.TileX, 25);
    EXPECT_TRUE(matchesGoldenImage(golden("picker_custom_tileset.png"), e.picBack->image()));
}

TEST_F(MapEditorTest, TheViewShowsTheEditorsMarksWhileTheWindowSaysSo)
{
    frmMapEditor& e = enter();
    EXPECT_TRUE(MapEditor.ShowAttributes) << "the window's switches write the record";
    e.chkShowMapGrid->setChecked(false);
    EXPECT_FALSE(MapEditor.ShowMapGrid);
    e.chkShowCursorTexture->setChecked(true);
    EXPECT_TRUE(MapEditor.ShowCursorTile);
    e.tabsSel->setTab(EditorTabOptions);
    EXPECT_EQ(MapEditor.Tab, EditorTabOptions);
    e.cmdCancel_Click();
    EXPECT_FALSE(MapEditor.ShowAttributes) << "unloaded: the design values the frame uses for staff";
    EXPECT_FALSE(MapEditor.ShowCursorTile);
}

TEST_F(MapEditorTest, TheWindowsControlsWriteTheRecordAndItsCaptionsFollowIt)
{
    frmMapEditor& e = enter();
    EXPECT_EQ(MapEditor.Layer, EditorLayer::Ground);
    EXPECT_EQ(MapEditor.Attribute, EditorAttribute::Blocked);
    // Values set from code reach the record as a person's choices do.
    e.optFringe2->setValue(true);
    EXPECT_EQ(MapEditor.Layer, EditorLayer::Fringe2);
    e.attributeOption(EditorAttribute::Minigame)->setValue(true);
    EXPECT_EQ(MapEditor.Attribute, EditorAttribute::Minigame);
    EXPECT_EQ(MapEditor.GameType, 0) << "the window's Load chose the only game";
    EXPECT_FALSE(MapEditor.MinigameKind);
    e.optMgTileType[1]->setValue(true);
    e.optFlagColor[1]->setValue(true);
    EXPECT_EQ(MapEditor.MinigameKind, 1);
    EXPECT_EQ(MapEditor.FlagColour, 1);
    e.attributeOption(EditorAttribute::Sprite)->setValue(true);
    e.scrlAttSel->setValue(std::min(3, e.scrlAttSel->maximum()));
    EXPECT_EQ(MapEditor.Sprite, e.scrlAttSel->value());
    e.attributeOption(EditorAttribute::Url)->setValue(true);
    EXPECT_EQ(MapEditor.Url, "http://") << "the frame's preset address";
    e.attributeOption(EditorAttribute::Sign)->setValue(true);
    e.txtSign->setText(QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(MapEditor.SignText, "Caf\xE9") << "as the box shows it, in cp1252";
    EXPECT_EQ(MapEditor.SignType, 0);

    // The preset button's caption shows the record's step; the sign button's its load.
    const std::pair<PresetStep, const char*> steps[] = {
        {PresetStep::ChoosingCursor, "Ok"}, {PresetStep::Placing, "Edit"}, {PresetStep::Filling, "Use"}};
    for (const auto& [step, caption] : steps) {
        e.cmdPTUse_Click();
        EXPECT_EQ(MapEditor.PresetMode, step);
        EXPECT_EQ(e.cmdPTUse->text().toStdString(), caption);
    }
    e.cmdSignLoad_Click();
    EXPECT_TRUE(MapEditor.SignLoadPending);
    EXPECT_EQ(e.cmdSignLoad->text(), QStringLiteral("Cancel"));

    // Unloaded: the starting values again, the chosen cells kept.
    chooseTile(12);
    MapEditor.PresetCursorX = 4;
    e.cmdCancel_Click();
    EXPECT_EQ(MapEditor.Layer, EditorLayer::Ground);
    EXPECT_FALSE(MapEditor.SignLoadPending) << "no load waits into the next session";
    EXPECT_EQ(MapEditor.PresetMode, PresetStep::Filling);
    EXPECT_EQ(MapEditor.TileY * 7 + MapEditor.TileX, 12);
    EXPECT_EQ(MapEditor.PresetCursorX, 4);
}

} // namespace
} // namespace velmora::test
