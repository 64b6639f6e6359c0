// The map editor's presets and tileset panels, its map-wide commands and its windows (properties with the NPC
// slots, backups, new tileset): what each does, the requests they send as golden bytes, the thumb of the
// tileset panel on the play field, and how the windows look.
#include "client/admin/frmMapReport.h"
#include "client/editors/content/frmQuestProgress.h"
#include "client/editors/map/MapEditorSession.h"
#include "client/editors/map/frmCreateCustomTileset.h"
#include "client/editors/map/frmMapBackup.h"
#include "client/editors/map/frmMapProperties.h"
#include "client/editors/map/modTilesetPanel.h"
#include "client/incoming/RouteTable.h"
#include "client/records/TilePresets.h"
#include "platform/sys/Ini.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/mapeditor/EditorFilesFixture.h"
#include "tests/support/LayoutCheck.h"

#include <QPointer>
#include <QTimer>

namespace velmora::test {
namespace {

// Grabs the widget as drawn and converts it to RGB32, so every picture compared with a golden
// image has the same pixel format.
QImage look(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Each test writes its set files, opens the editor through the base fixture and drives the forms
// directly. The helpers cover the common setups: a set file on disk, the tileset panel after the
// server's answer, and the properties window after its load.
class PanelsTest : public EditorFilesTest {
public:
    void TearDown() override
    {
        EditorFilesTest::TearDown();
    }

    // A set file as the server's "8c" leaves it: width 3, the tiles numbered from `first`.
    static void tilesetFile(int n, const char* name, const char* owner, int height, int first = 1, int revision = 1)
    {
        CustomTilesetRecord set;
        set.Name = name;
        set.Owner = owner;
        set.Revision = revision;
        set.resize(3, std::int16_t(height));
        // Tiles are numbered row by row from `first`, three to a row. With first 50, cell (3, 32)
        // gets 50 + 31 * 3 + 2 = 145, which the owner-filter test reads back after a resize.
        for (int y = 1; y <= height; ++y)
            for (int x = 1; x <= 3; ++x)
                set.setTile(x, y, std::int16_t(first + (y - 1) * 3 + x - 1));
        // ASSERT_TRUE in a void helper returns only from the helper, so the calling test goes on
        // even if the file was not written.
        ASSERT_TRUE(WriteCustomTilesetFile(n, set));
    }
    // The tileset panel shown with `total` sets, as the server's answer leaves it.
    frmMapEditor& tilesetPanel(int total)
    {
        frmMapEditor& e = enter();
        // Ticking the box sends the request. Delivering "8d" with the total plays the server's
        // answer, and sent() takes the requests so far, so later checks of sent() start empty.
        e.chkCustomTilesets->click();
        deliver("8d", {std::to_string(total)});
        sent();
        return e;
    }
    // The properties window loaded from CurrentMap.
    frmMapProperties& properties()
    {
        frmMapProperties& p = platform::forms::get<frmMapProperties>();
        // BeginLoading prepares the load and LoadStep runs it. Callers read the filled lists and
        // boxes as soon as this returns.
        p.BeginLoading();
        p.LoadStep();
        return p;
    }
    // Each expectMessage scripts the text, title and answer of the next message box the code
    // shows.
    ScriptedDialogs dialogs;
};

TEST_F(PanelsTest, PresetsAreNamedFilledStampedAndSaved)
{
    frmMapEditor& e = enter();
    // A fresh editor has no presets. The list shows the placeholder, and the naming panel is open
    // at once.
    EXPECT_EQ(e.cmbPresetTiles->List(0).toStdString(), "*n/a*");
    EXPECT_FALSE(e.picPTName->isHidden()) << "the first preset must be named";
    e.chkPresetTiles->click();
    EXPECT_FALSE(e.frmPresetTiles->isHidden());
    EXPECT_FALSE(e.cmdFillLayer->isEnabled());
    // Placeholder chosen: Save must not create the preset file.
    e.cmdPTSave_Click(); // "*n/a*" is no preset: nothing written
    EXPECT_FALSE(std::filesystem::exists(PresetTileFile(1)));

    // A name of only spaces is refused with a message, and the preset count stays at 0.
    e.txtPTName->setText(QStringLiteral("   "));
    dialogs.expectMessage(QStringLiteral("Choose a name first!"), QStringLiteral("Velmora"), platform::MsgResult::Ok);
    e.cmdPTNameOk_Click();
    EXPECT_EQ(TilePresetCount, 0);
    e.txtPTName->setText(QStringLiteral("A name longer than twenty"));
    // The 25-character text is cut by the box itself to 20 characters.
    EXPECT_EQ(e.txtPTName->Text().size(), 20) << "the width of the stored name";
    // The surrounding spaces are trimmed: the list, the info file and the preset file all see
    // "Bridge".
    e.txtPTName->setText(QStringLiteral(" Bridge "));
    e.cmdPTNameOk_Click();
    ASSERT_EQ(TilePresetCount, 1);
    EXPECT_TRUE(e.picPTName->isHidden());
    EXPECT_EQ(e.cmbPresetTiles->List(0).toStdString(), "Bridge");
    EXPECT_EQ(platform::Ini::getString(PresetInfoFile(), "INFO", "total"), "1");
    EXPECT_EQ(platform::Ini::getString(PresetTileFile(1), "INFO", "name"), "Bridge");

    // "Use": a click in the grid sets that cell of the preset (the grid starts at view tile (3, 1)).
    chooseTile(31);
    // The view tile (6, 2) lies four columns and two rows into a grid that starts at (3, 1),
    // counting from one. That is preset cell (4, 2), which Tile holds at the zero-based (3, 1).
    const QPointF cell = tileCentre(2 + 4, 2); // preset cell (4, 2)
    click(1, float(cell.x()), float(cell.y()));
    EXPECT_EQ(TilePresets[0].Tile(3, 1).Ground, 31);
    // "Ok" resets the cursor to (5, 5); the last click counts. "Edit" stamps with the cursor on the clicked tile.
    MapEditor.PresetCursorX = 1;
    e.cmdPTUse_Click();
    EXPECT_EQ(e.cmdPTUse->text().toStdString(), "Ok");
    EXPECT_EQ(e.lblPTInfo->text().toStdString(), "Choose cursor location...");
    EXPECT_EQ(MapEditor.PresetCursorX, 5);
    const QPointF cursor = tileCentre(2 + 4, 2);
    // In the "Ok" step, a click in the grid moves the cursor instead of painting the preset.
    click(1, float(cursor.x()), float(cursor.y()));
    EXPECT_EQ(std::pair(MapEditor.PresetCursorX, MapEditor.PresetCursorY), std::pair(4, 2));
    e.cmdPTSave_Click(); // not in "Use": nothing written
    // The preset file still holds the earlier value of the cell, so the 31 painted above was not
    // written.
    EXPECT_EQ(platform::Ini::getString(PresetTileFile(1), "TILES", "pt_G_4-2"), "0");
    e.cmdPTUse_Click();
    EXPECT_EQ(e.lblPTInfo->text().toStdString(), "Mode: Placing");
    // Cleared first, so the 31 read after the click can only come from the stamp.
    CurrentMap.Tile(0, 0).Ground = 0;
    const QPointF corner = tileCentre(0, 0);
    // The cursor sits on cell (4, 2), so that cell lands on the clicked map tile. The offset is (4
    // - 4, 2 - 2), which puts cell (4, 2)'s 31 on (0, 0).
    click(1, float(corner.x()), float(corner.y()));
    EXPECT_EQ(CurrentMap.Tile(0, 0).Ground, 31) << "cell (4, 2) under the cursor lands on the clicked tile";
    // While placing, the right button erases the checked layer of the map tile, inside the grid as elsewhere.
    CurrentMap.Tile(6, 2).Ground = 9;
    // The same screen point that hit the grid now erases map tile (6, 2) under it, and it leaves
    // the preset cell alone.
    click(2, float(cell.x()), float(cell.y()));
    EXPECT_EQ(CurrentMap.Tile(6, 2).Ground, 0);
    EXPECT_EQ(TilePresets[0].Tile(3, 1).Ground, 31) << "the preset keeps its cell";
    // The third press leaves placing and returns to "Use", where Save writes the painted cell.
    e.cmdPTUse_Click();
    EXPECT_EQ(e.cmdPTUse->text().toStdString(), "Use");
    e.cmdPTSave_Click();
    EXPECT_EQ(platform::Ini::getString(PresetTileFile(1), "TILES", "pt_G_4-2"), "31");

    // "New" then Cancel on the naming panel selects the first entry again.
    e.cmdPTNew_Click();
    EXPECT_FALSE(e.picPTName->isHidden());
    e.cmdPTNameCancel_Click();
    EXPECT_TRUE(e.picPTName->isHidden());
    EXPECT_EQ(e.cmbPresetTiles->ListIndex(), 0);
    // Unticking the presets box gives Fill Layer back, which was off while the presets were shown.
    e.chkPresetTiles->click();
    EXPECT_TRUE(e.cmdFillLayer->isEnabled());
}

// A list filled again chooses its line from code, which raises the list's Click: that is the one run of the handler
// (a second one, called besides, drew the picker and reset the preset mode twice). Each list's window handler is
// swapped for a counter, so a run that bypasses the list shows in the state the handler alone changes.
TEST_F(PanelsTest, FillingAListAgainRunsItsClickOnceThroughTheList)
{
    tilesetFile(1, "Cave", "Bo", 44);
    frmMapEditor& e = tilesetPanel(1);
    int tilesetClicks = 0;
    // The list's Click now only counts. The handler's own work, such as setting TilesetEntry,
    // happens only if the handler is called directly.
    e.lstCustomTilesets->onClick = [&] { ++tilesetClicks; };
    // A value the handler would overwrite: if it is still -7 afterwards, only the list's Click
    // ran.
    MapEditor.TilesetEntry = -7;
    deliver("8d", {"1"});
    EXPECT_EQ(tilesetClicks, 1);
    EXPECT_EQ(MapEditor.TilesetEntry, -7) << "the handler ran besides the list's Click";
    // Unchecking the only owner refills the list, which raises a second Click.
    e.lstOwners->setSelected(0, false);
    EXPECT_EQ(tilesetClicks, 2) << "the owner filter fills the list again";
    EXPECT_EQ(MapEditor.TilesetEntry, -7);

    int presetClicks = 0;
    e.cmbPresetTiles->onClick = [&] { ++presetClicks; };
    // Each row names a naming-panel button, the number of list Clicks it must raise and the preset
    // step left afterwards.
    const struct {
        const char* what;
        void (frmMapEditor::*press)();
        int clicks;
        PresetStep mode;
    } presses[] = {
        {"Ok on a new name fills the list again and chooses its last line", &frmMapEditor::cmdPTNameOk_Click, 1,
         PresetStep::Placing},
        {"Cancel goes back from the second line to the first", &frmMapEditor::cmdPTNameCancel_Click, 1,
         PresetStep::Placing},
        {"Cancel on the first line raises no Click: the handler runs itself", &frmMapEditor::cmdPTNameCancel_Click, 0,
         PresetStep::Filling},
    };
    // Two presets are created first, so the list has lines for Cancel to move between.
    for (const char* name : {"Bridge", "Gate"}) {
        e.txtPTName->setText(QString::fromLatin1(name));
        e.cmdPTNameOk_Click();
    }
    // Typed once: only the first row's Ok uses it, to create a third preset.
    e.txtPTName->setText(QStringLiteral("Tower"));
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        presetClicks = 0;
        // Set before each press. The counter replaces the list's handler, so the step can only
        // fall to Filling when the handler runs directly.
        MapEditor.PresetMode = PresetStep::Placing;
        (e.*p.press)();
        EXPECT_EQ(presetClicks, p.clicks);
        EXPECT_EQ(MapEditor.PresetMode, p.mode);
    }
    EXPECT_EQ(e.cmbPresetTiles->ListIndex(), 0);
}

TEST_F(PanelsTest, TheOwnerFilterRenumbersAndOnlyOwnOrUnownedSetsAreEdited)
{
    tilesetFile(1, "Cave", "Bo", 44);
    tilesetFile(2, "Sea", "", 32, 50);
    tilesetFile(3, "Hill", "Bo", 40, 100, 6);
    frmMapEditor& e = tilesetPanel(3);
    // Only "Bo" owns sets; the unowned "Sea" adds no owner line.
    ASSERT_EQ(e.lstOwners->ListCount(), 1);
    EXPECT_TRUE(e.lstOwners->Selected(0));
    // "Full Tileset" plus the three sets makes four lines.
    EXPECT_EQ(e.lstCustomTilesets->ListCount(), 4) << "every set before the filter is used";
    e.lstOwners->setSelected(0, true);
    e.lstOwners_Click();
    // Full Tileset, Cave and Hill remain; the lines are renumbered by position.
    ASSERT_EQ(e.lstCustomTilesets->ListCount(), 3) << "the unowned set is no longer listed";
    EXPECT_EQ(e.lstCustomTilesets->List(2).toStdString(), "2: Hill");
    e.lstCustomTilesets->setListIndex(2);
    // List position 2 now maps to file 3, so the chosen set is loaded by its file number, not its
    // line.
    EXPECT_EQ(CurrentTileset.Name, "Hill") << "position 2 opens set 3";
    EXPECT_EQ(CurrentTileset.Height, 40);
    // Hill belongs to "Bo" and the editing user is someone else, so Edit is refused and no edit
    // starts.
    dialogs.expectMessage(QStringLiteral("You can only edit your own tilesets!"), QStringLiteral("Velmora"),
                          platform::MsgResult::Ok);
    e.cmdCustomTilesetEdit_Click();
    EXPECT_FALSE(MapEditor.TilesetEditing);
    e.lstOwners->setSelected(0, false);
    // With no owner checked, the list keeps only the full-tileset line.
    EXPECT_EQ(e.lstCustomTilesets->ListCount(), 1) << "no owner checked: only the full tileset";

    // An unowned set can be edited by anybody and then belongs to whoever saved it; two saves raise the
    // revision by two; a lower height drops rows.
    e.lstOwners->setSelected(0, true);
    e.lstCustomTilesets->setListIndex(0);
    tilesetFile(2, "Sea", "", 32, 50);
    deliver("8d", {"3"}); // loaded again: the list holds every set
    e.lstCustomTilesets->setListIndex(2);
    e.cmdCustomTilesetEdit_Click();
    ASSERT_TRUE(MapEditor.TilesetEditing);
    EXPECT_EQ(e.cmdCustomTilesetEdit->text().toStdString(), "Save");
    EXPECT_FALSE(e.lstCustomTilesets->isEnabled());
    chooseTile(8);
    // x = 4 * 32 + 40 = 168 falls in the first 32-pixel cell starting at x 160, and y 16 in the
    // first row, so tile (1, 1) takes the chosen 8.
    click(1, 4 * 32 + 40, 16); // the panel's first cell is at x 160
    EXPECT_EQ(MapEditor.EditedTileset.Tiles(1, 1), 8);
    // The saved name is trimmed. The save also claims the unowned set for the saving user.
    e.txtCustomTilesetName->setText(QStringLiteral(" Deep Sea "));
    e.cmdCustomTilesetEdit_Click();
    EXPECT_FALSE(MapEditor.TilesetEditing);
    const auto saved = ReadCustomTilesetFile(2);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Owner, "Mira");
    EXPECT_EQ(saved->Name, "Deep Sea");
    EXPECT_EQ(saved->Revision, 2);
    EXPECT_EQ(saved->Tiles(1, 1), 8);
    // The list line is built when the sets load, so it keeps the old name after a save.
    EXPECT_EQ(e.lstCustomTilesets->List(2).toStdString(), "2: Sea") << "the old name until the sets load again";
    e.cmdCustomTilesetEdit_Click();
    // Raising the height from 32 to 33 adds one empty row. The second save raises the revision
    // from 2 to 3.
    e.scrlCustomTilesetHeight->setValue(33);
    e.cmdCustomTilesetEdit_Click();
    EXPECT_EQ(ReadCustomTilesetFile(2)->Revision, 3);
    EXPECT_EQ(ReadCustomTilesetFile(2)->Height, 33);
    EXPECT_EQ(ReadCustomTilesetFile(2)->Tiles(1, 33), 0) << "a new row is empty";
    // Row 32 keeps its tiles: column 3 holds 50 + 31 * 3 + 2 = 145 as tilesetFile numbered it.
    EXPECT_EQ(ReadCustomTilesetFile(2)->Tiles(3, 32), 50 + 31 * 3 + 2) << "the rows kept";

    // Unticking during an edit ends it as Cancel does; Cancel leaves the chosen set as it was.
    e.cmdCustomTilesetEdit_Click();
    // Unticking mid-edit ends the edit as Cancel does. It hides the frame and shrinks the editor
    // back to its design width.
    e.chkCustomTilesets->click();
    EXPECT_FALSE(MapEditor.TilesetEditing);
    EXPECT_EQ(e.cmdCustomTilesetEdit->text().toStdString(), "Edit");
    EXPECT_TRUE(e.fraCustomTilesets->isHidden());
    EXPECT_EQ(e.Width(), frmMapEditor::kDesignWidthTw);
}

TEST_F(PanelsTest, FindWithACustomTilesetShownUnticksItAndThePickerShowsTheFullSheet)
{
    // A sheet of 40 rows is taller than the picker, so its scroll bar has room to move.
    frmGFX.picTiles = syntheticSheet(40); // taller than the picker: it scrolls
    tilesetFile(1, "Cave", "", 44, 100);
    frmMapEditor& e = tilesetPanel(1);
    e.lstCustomTilesets->setListIndex(1);
    ASSERT_TRUE(MapEditor.CustomTilesetInPicker());
    e.scrlPicture->setValue(3);
    // Tiles run seven to a sheet row from zero, so 50 = 7 * 7 + 1 is row 7, column 1.
    CurrentMap.Tile(0, 0).Ground = 50; // sheet column 1, row 7
    e.cmdFindTile_Click();
    // Find is on, so this click at map tile (0, 0) looks up tile 50 and must leave the custom set
    // for the full sheet.
    click(1, 5, 5);
    EXPECT_FALSE(e.chkCustomTilesets->isChecked());
    EXPECT_TRUE(e.fraCustomTilesets->isHidden()) << "the box's Click ran";
    EXPECT_EQ(e.Width(), frmMapEditor::kDesignWidthTw);
    EXPECT_FALSE(MapEditor.CustomTilesetInPicker());
    EXPECT_EQ(std::pair(MapEditor.TileX, MapEditor.TileY), std::pair(1, 7));
    // The picker scrolls so the found row is at its top. The pixels below check that row 7's tiles
    // 49 and 51 are drawn in the first line.
    EXPECT_EQ(e.scrlPicture->value(), 7);
    EXPECT_EQ(e.picBack->image().pixel(20, 20), sheetColour(7 * 7)) << "the sheet's row 7 at the top";
    EXPECT_EQ(e.picBack->image().pixel(64 + 20, 20), sheetColour(51));
    // Finding a tile leaves Find active, so the cross pointer stays.
    EXPECT_EQ(game().MousePointer(), platform::PointerCross) << "Find stays on";
}

TEST_F(PanelsTest, SaveWithoutAChosenSetIsRefused)
{
    tilesetFile(1, "Cave", "", 32);
    frmMapEditor& e = tilesetPanel(1);
    e.lstCustomTilesets->setListIndex(1);
    e.cmdCustomTilesetEdit_Click();
    // Reloading the sets during an edit selects "Full Tileset", so the following Save has no set
    // to write.
    deliver("8d", {"1"}); // the sets load again during the edit: "Full Tileset" is chosen
    e.cmdCustomTilesetEdit_Click();
    EXPECT_TRUE(MapEditor.TilesetEditing) << "nothing saved, the edit stays";
    EXPECT_EQ(ReadCustomTilesetFile(1)->Revision, 1);
    // A refused save sends no request and writes no file; the revision stays at 1.
    EXPECT_EQ(sent(), std::vector<std::string>{});
    e.cmdCustomTilesetCancel_Click();
    EXPECT_FALSE(MapEditor.TilesetEditing);
}

TEST_F(PanelsTest, TheTilesetPanelsThumbAndButtonsScrollItsRows)
{
    // All four edges count as inside, so (416, 32) hits the 32-pixel box and one pixel past either
    // edge misses.
    EXPECT_TRUE(IsPointInRect(384, 0, {384, 0, 416, 32}));
    EXPECT_TRUE(IsPointInRect(416, 32, {384, 0, 416, 32})) << "all four edges belong";
    EXPECT_FALSE(IsPointInRect(417, 32, {384, 0, 416, 32}));
    EXPECT_FALSE(IsPointInRect(384, 33, {384, 0, 416, 32}));
    struct Row {
        float y;
        int height;
        int row;
    };
    // The row is capped at height - 12 and floored at 0. For example, y 351 of 44 gives 32, y 336
    // of 250 gives 238, and heights of 12 or fewer always give 0.
    for (const Row& r : {Row{200, 44, 17}, Row{33, 44, 0}, Row{351, 44, 32}, Row{200, 12, 0}, Row{200, 5, 0},
                         Row{336, 250, 238}}) {
        SCOPED_TRACE(std::to_string(r.y) + " of " + std::to_string(r.height));
        EXPECT_EQ(TilesetPanelRowAt(r.y, r.height), r.row);
    }

    tilesetFile(1, "Cave", "", 44);
    frmMapEditor& e = tilesetPanel(1);
    e.lstCustomTilesets->setListIndex(1);
    e.cmdCustomTilesetEdit_Click();
    // The left button pressed on the thumb starts a drag. Moving to y 200 puts row 17 at the top,
    // as the table above gives for a height of 44.
    game().picScreen_MouseDown(1, 0, 400, 40); // on the thumb at its start
    game().picScreen_MouseMove(1, 0, 400, 200);
    EXPECT_EQ(MapEditor.TilesetPanelRow, 17);
    // A right-button release is ignored, so the drag still follows the move to y 100.
    game().picScreen_MouseUp(2, 0, 400, 200); // the right button does not end a drag
    game().picScreen_MouseMove(1, 0, 400, 100);
    EXPECT_EQ(MapEditor.TilesetPanelRow, 7);
    // A left release anywhere ends the drag, even off the bar at x 100, so the next move changes
    // nothing.
    game().picScreen_MouseUp(1, 0, 100, 100);
    game().picScreen_MouseMove(1, 0, 400, 300);
    EXPECT_EQ(MapEditor.TilesetPanelRow, 7) << "the drag ended";
    // Starting one short of the end: three presses of the down button at y 370 reach 32 = 44 - 12
    // and stop there.
    MapEditor.TilesetPanelRow = 31;
    for (int i = 0; i < 3; ++i)
        click(1, 400, 370);
    EXPECT_EQ(MapEditor.TilesetPanelRow, 32) << "the down button stops at H - 12";
    click(1, 400, 10);
    EXPECT_EQ(MapEditor.TilesetPanelRow, 31);
    click(2, 400, 10);
    EXPECT_EQ(MapEditor.TilesetPanelRow, 31) << "only the left button";

    // A set of 12 rows does not scroll.
    e.cmdCustomTilesetCancel_Click();
    tilesetFile(1, "Cave", "", 12);
    e.lstCustomTilesets->setListIndex(0);
    e.lstCustomTilesets->setListIndex(1);
    e.cmdCustomTilesetEdit_Click();
    click(1, 400, 370);
    EXPECT_EQ(MapEditor.TilesetPanelRow, 0);
}

TEST_F(PanelsTest, EraseAnsweredNoChangesNothingAndUndoOrCancelRestoresBothRecords)
{
    CurrentMapExtra.MapNum = 12;
    CurrentMap.Name = "Vale";
    CurrentMap.Tile(2, 3).Ground = 9;
    CurrentMapExtra.TileText(2, 3) = "sign";
    CurrentMapExtra.PkLimit = 7;
    frmMapEditor& e = enter();
    // Snapshot of both map records and the undo depth, so the answers below can be checked against
    // them.
    const EditedMapState before = CaptureEditedMap();
    const std::size_t steps = UndoEntries.size();
    const QString question = QStringLiteral(
        "Are you sure you'd like to completely erase this entire map? (This includes map properties as well)");
    // Answering No must leave both records and the undo list untouched.
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::No);
    e.mnuEraseMap->Click();
    EXPECT_EQ(CaptureEditedMap(), before);
    EXPECT_EQ(UndoEntries.size(), steps);
    // Yes clears the tiles, the tile texts, the name and even the map number.
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::Yes);
    e.mnuEraseMap->Click();
    EXPECT_EQ(CurrentMap.Tile(2, 3).Ground, 0);
    EXPECT_EQ(CurrentMapExtra.TileText(2, 3), "");
    EXPECT_EQ(CurrentMap.Name.trimmed(), "");
    EXPECT_EQ(CurrentMapExtra.MapNum, 0);
    // Undo restores the whole snapshot, extra record included.
    e.mnuUndo->Click();
    EXPECT_EQ(CaptureEditedMap(), before);
    EXPECT_EQ(CurrentMapExtra.MapNum, 12) << "the map's number comes back with it";

    // Erased, then Cancel: the map as it was, its number too.
    dialogs.expectMessage(question, QStringLiteral("Velmora"), platform::MsgResult::Yes);
    // Cancel on the editor throws the erase away as well, bringing back the tile and the number.
    e.mnuEraseMap->Click();
    e.cmdCancel->click();
    EXPECT_EQ(CurrentMap.Tile(2, 3).Ground, 9);
    EXPECT_EQ(CurrentMapExtra.MapNum, 12);
}

TEST_F(PanelsTest, TheSlotLinesShowMarkersAndTheWorkingCopy)
{
    Npcs[4].Name = "Goblin";
    Npcs[9].Name = "Orc Chief";
    CurrentMap.Npc[3] = 4;
    CurrentMap.Npc[7] = 9;
    CurrentMap.Npc[8] = 4;
    // A slot may hold a number beyond the NPC table. Its line gets no name, and Ok keeps the
    // number as it is.
    CurrentMap.Npc[10] = 1200; // outside the NPC table
    CurrentMapExtra.TileTypeCount = 2;
    CurrentMapExtra.NpcTileType[7] = 2;
    CurrentMapExtra.NpcQuestKillQuest[7] = 5;
    CurrentMapExtra.NpcHasConv[7] = 1;
    CurrentMapExtra.NpcMinionOf[8] = 7;
    CurrentMapExtra.NpcMinionMsg[8] = "Guards, to me!";
    // Tile type 9 exceeds the map's count of 2, so the tile-type box shows no entry for this slot.
    CurrentMapExtra.NpcTileType[9] = 9; // above the map's tile types
    CurrentMap.Npc[9] = 4;
    enter();
    frmMapProperties& p = properties();
    auto line = [&](int slot) { return p.lstNpcs->List(slot - 1).toStdString(); };
    EXPECT_EQ(line(3), "3: Goblin");
    // Markers come before the name: the tile type in brackets, then <qk> for a kill quest and <c>
    // for a conversation.
    EXPECT_EQ(line(7), "7: [2] <qk> <c> Orc Chief");
    // A minion's link comes after the name, as the leader's slot and the trimmed message.
    EXPECT_EQ(line(8), "8: Goblin [m:7 'Guards, to me!']");
    EXPECT_EQ(line(1), "1: ");
    EXPECT_EQ(line(10), "10: ") << "no name for an NPC outside the table";
    EXPECT_EQ(p.lstNpcs->ListIndex(), -1) << "no slot selected after the load";

    p.lstNpcs->setListIndex(8);
    EXPECT_EQ(p.cmbTileType->ListIndex(), 0) << "a tile type above the map's shows none";
    // Slot 1 is empty, so selecting it leaves the NPC box on the entry chosen before, which is
    // Goblin at index 3.
    p.lstNpcs->setListIndex(0); // an empty slot keeps the NPC list's entry
    EXPECT_EQ(p.cmbNpc->ListIndex(), 3);
    p.txtMinionMsg->setText(QStringLiteral("  Ho  "));
    // Add copies the box's NPC into the selected slot and stores the minion message trimmed, in
    // the zero-based working copy.
    p.cmdNPCAdd_Click();
    EXPECT_EQ(line(1), "1: Goblin");
    EXPECT_EQ(p.SlotMinionMsg[0], "Ho");

    // Copy Down copies the line with the new number, the working copy and the quest fields (not the conv).
    p.lstNpcs->setListIndex(6);
    // Copy Down writes slot 7 into slot 8 and moves the selection there. It copies the quest
    // fields straight into the map's extra record but clears the conversation flag.
    p.cmdNPCCopy_Click();
    EXPECT_EQ(line(8), "8: [2] <qk> <c> Orc Chief");
    EXPECT_EQ(p.lstNpcs->ListIndex(), 7);
    EXPECT_EQ(CurrentMapExtra.NpcQuestKillQuest[8], 5);
    EXPECT_EQ(CurrentMapExtra.NpcHasConv[8], 0);
    // Index 14 is the last slot, which has no slot below; the selection stays.
    p.lstNpcs->setListIndex(14);
    p.cmdNPCCopy_Click();
    EXPECT_EQ(p.lstNpcs->ListIndex(), 14) << "the last slot copies nowhere";
    p.lstNpcs->setListIndex(1);
    // Slot 2 is empty, so copying it does not clear slot 3.
    p.cmdNPCCopy_Click();
    EXPECT_EQ(line(3), "3: Goblin") << "an empty slot copies nothing";
    p.lstNpcs->setListIndex(2);
    // Delete clears the line and the working copy's NPC number.
    p.cmdNPCDelete_Click();
    EXPECT_EQ(line(3), "3: ");
    EXPECT_EQ(p.SlotNpc[2], 0);

    // Ok moves the working copy into the map: slot 3 emptied, slot 8 from the copy, and the
    // untouched slot 10 keeps 1200.
    p.cmdOk_Click();
    EXPECT_EQ(CurrentMap.Npc[3], 0);
    EXPECT_EQ(CurrentMap.Npc[8], 9);
    EXPECT_EQ(CurrentMap.Npc[10], 1200) << "a slot left alone keeps its number";
    EXPECT_EQ(CurrentMapExtra.NpcMinionMsg[1], "Ho");
}

TEST_F(PanelsTest, PropertiesStoreTheirControlsAndKeepWhatAControlCouldNotShow)
{
    // Item 1 is refused as a savage drop below, and item 4 is accepted.
    Items[1].Type = 1;
    Items[4].Type = 12;
    CurrentMap.Moral = 3;
    CurrentMap.Shop = 700;           // beyond the shop list
    CurrentMap.Guild = 2;
    // 9000 is beyond the PK bar. Its label shows 500, but the stored limit survives an Ok that did
    // not move the bar.
    CurrentMapExtra.PkLimit = 9000;  // beyond the bar
    CurrentMapExtra.SavageDropItem = 0;
    // Set, but the link boxes start unchecked, so Ok stores 0 for link 2.
    CurrentMapExtra.Link[2] = 1;
    CurrentMapExtra.Weather = 3;
    enter();
    frmMapProperties& p = properties();
    // The load replaces a drop of 0 with 1 before the window is used.
    EXPECT_EQ(CurrentMapExtra.SavageDropItem, 1) << "set to 1 at once";
    EXPECT_TRUE(p.cmbSavageDrop->isEnabled());
    // Shop 700 is beyond the list, so nothing is selected, and Ok keeps 700.
    EXPECT_EQ(p.cmbShop->ListIndex(), -1);
    EXPECT_EQ(p.lblPKLimit->text().toStdString(), "500");
    EXPECT_FALSE(p.cmbGuild->isEnabled()) << "access 4";
    EXPECT_EQ(p.chkLink[2]->Value(), 0) << "link boxes start unchecked";

    dialogs.expectMessage(QStringLiteral("Item drop for savage zone must be a currency type!"),
                          QStringLiteral("Velmora Map Properties"), platform::MsgResult::Ok);
    // A failed check keeps the window loaded and stores nothing.
    p.cmdOk_Click();
    EXPECT_TRUE(platform::forms::isLoaded<frmMapProperties>());
    p.cmbSavageDrop->setListIndex(3);
    p.txtBootX->setText(QStringLiteral("256"));
    // 256 is outside 0 to 255, so the whole Ok is refused and BootX keeps 0.
    dialogs.expectMessage(QStringLiteral("Boot X must be a number from 0 to 255."),
                          QStringLiteral("Velmora Map Properties"), platform::MsgResult::Ok);
    p.cmdOk_Click();
    EXPECT_EQ(CurrentMap.BootX, 0) << "nothing stored";
    // Numbers are read leniently. "12.5abc" reads as 12.5 and rounds half to even to 12, "x" reads
    // as 0, and "  7" reads as 7.
    p.txtBootX->setText(QStringLiteral("12.5abc"));
    p.txtUp->setText(QStringLiteral("x"));
    p.txtDeathMap->setText(QStringLiteral("  7"));
    p.txtName->setText(QStringLiteral("New Vale"));
    // Inside turns the weather box off, and Ok then stores weather 0 and Indoors 1.
    p.optInside->click();
    EXPECT_FALSE(p.cmbWeather->isEnabled());
    p.cmdOk_Click();
    EXPECT_FALSE(platform::forms::isLoaded<frmMapProperties>() && platform::forms::get<frmMapProperties>().isVisible());
    EXPECT_EQ(CurrentMap.Name.trimmed(), "New Vale");
    EXPECT_EQ(CurrentMap.BootX, 12) << "lenient, halves to even";
    EXPECT_EQ(CurrentMap.Up, 0);
    EXPECT_EQ(CurrentMapExtra.DeathMap, 7);
    EXPECT_EQ(CurrentMap.Shop, 700) << "kept: the list could not show it";
    EXPECT_EQ(CurrentMapExtra.PkLimit, 9000);
    EXPECT_EQ(CurrentMap.Guild, 2);
    EXPECT_EQ(CurrentMapExtra.SavageDropItem, 4);
    EXPECT_EQ(CurrentMapExtra.Link[2], 0);
    EXPECT_EQ(CurrentMap.Indoors, 1);
    EXPECT_EQ(CurrentMapExtra.Weather, 0);
}

TEST_F(PanelsTest, CancelDuringTheLoadStopsItAtTheNextPump)
{
    enter();
    frmMapProperties& p = platform::forms::get<frmMapProperties>();
    QPointer<frmMapProperties> watched(&p);
    p.BeginLoading();
    EXPECT_EQ(p.lblLoadInfo->text().toStdString(), "Initiating loading process...");
    // The progress bar's range is set when the load begins, before any step.
    EXPECT_EQ(p.pgLoad->Max(), 3880);
    // The Cancel of the loading panel is pressed while the shops load.
    QTimer::singleShot(0, [&] {
        if (watched)
            watched->cmdCancelLoading->click();
    });
    p.LoadStep();
    EXPECT_TRUE(watched.isNull() || !watched->isVisible());
    EXPECT_FALSE(platform::forms::isLoaded<frmMapProperties>());
    // The window is only marked for deletion; delivering the deferred deletes frees it, which
    // clears the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST_F(PanelsTest, TheMapMessageQDuringTheLoadClosesTheWindowWithTheEditor)
{
    frmMapEditor& e = enter();
    // Opening properties from the editor shows the window and starts its load.
    e.cmdProperties_Click();
    QPointer<frmMapProperties> watched(&platform::forms::get<frmMapProperties>());
    EXPECT_TRUE(watched->isVisible());
    // Run while the load pumps events: ending the editor for a new map must close the properties
    // window too.
    QTimer::singleShot(0, [] { EndMapEditorForNewMap(); });
    watched->LoadStep();
    EXPECT_FALSE(platform::forms::isLoaded<frmMapEditor>());
    EXPECT_FALSE(platform::forms::isLoaded<frmMapProperties>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(); // the timer's queued load finds no window
}

TEST_F(PanelsTest, TheRequestsMatchTheGoldenBytes)
{
    std::string out;
    // Each entry records the requests one action sends under a name. The joined text is compared
    // with the golden file at the end.
    auto add = [&](const std::string& name, const std::function<void()>& send) {
        out += requestGoldenEntry(server_, name, send);
    };
    tilesetFile(1, "Cave", "Mira", 32, 1, 4);
    tilesetFile(2, "Sea", "", 32, 1, 9);
    // The info file records two sets, so the check request carries that local total.
    platform::Ini::putString(CustomTilesetInfoFile(), "INFO", "Total", "2");
    frmMapEditor& e = enter();
    add("CUSTTILECHECK with two local sets", [&] { e.chkCustomTilesets->click(); });
    deliver("8d", {"2"});
    e.lstCustomTilesets->setListIndex(1);
    e.cmdCustomTilesetEdit_Click();
    e.scrlCustomTilesetHeight->setValue(33);
    e.txtCustomTilesetName->setText(QStringLiteral("Cave 2"));
    // Saving the edited set 1 with a new name and 33 rows sends the save request.
    add("SAVECUSTTL of set 1 raised to 33 rows", [&] { e.cmdCustomTilesetEdit_Click(); });

    frmCreateCustomTileset& create = platform::forms::get<frmCreateCustomTileset>();
    create.txtCustomTilesetName->setText(QStringLiteral("  Woods "));
    create.scrlCustomTilesetHeight->setValue(40);
    add("newcusttile of a trimmed name, 40 rows", [&] { create.cmdOk_Click(); });
    frmCreateCustomTileset& blank = platform::forms::get<frmCreateCustomTileset>();
    blank.txtCustomTilesetName->setText(QStringLiteral("   "));
    // A blank name is refused with a message and no request; Cancel then closes the window.
    dialogs.expectMessage(QStringLiteral("Must have a name!"), QStringLiteral("Velmora"), platform::MsgResult::Ok);
    blank.cmdOk_Click();
    blank.cmdCancel_Click();

    // Copy Map asks for the map list and shows the report with its warp button relabelled.
    add("mapreport from Copy Map", [&] { e.mnuCopyMap->Click(); });
    ASSERT_NE(ShownMapReport(), nullptr);
    EXPECT_EQ(ShownMapReport()->parentWidget(), &e) << "the map list is shown owned by the editor";
    EXPECT_EQ(ShownMapReport()->cmdWarp->text(), QStringLiteral("Copy Map"));

    frmMapBackup* backup = nullptr;
    add("getmapbackups when the backup window loads", [&] { backup = &platform::forms::get<frmMapBackup>(); });
    // The answer gives a count of 2, then three fields for each backup.
    deliver("6d", {"2", "a", "b", "c", "d", "e", "f"});
    sent();
    // With no line selected, Restore and Delete send nothing.
    backup->cmdRestore_Click();
    backup->cmdDelete_Click();
    EXPECT_EQ(sent(), std::vector<std::string>{}) << "nothing without a selected line";
    backup->lstBackups->setListIndex(1);
    add("restoremapbackup of line 1, backing up the current map", [&] { backup->cmdRestore_Click(); });
    // Unchecked, the restore request no longer asks for a backup of the current map.
    backup->chkCreateNew->setChecked(false);
    add("restoremapbackup of line 1 without a backup", [&] { backup->cmdRestore_Click(); });
    add("delmapbackup of line 1", [&] { backup->cmdDelete_Click(); });
    backup->txtDesc->setText(QStringLiteral(" before the bridge "));
    add("backupmap of a trimmed description", [&] { backup->cmdOk_Click(); });

    Shops[3].Name = "Smithy";
    CurrentMap.Shop = 3;
    CurrentMap.Npc[2] = 5;
    frmMapProperties& p = properties();
    add("EDITSHOP of shop 3", [&] { p.cmdEditShop_Click(); });
    // Choosing the list's first entry turns Edit Shop off.
    p.cmbShop->setListIndex(0);
    EXPECT_FALSE(p.cmdEditShop->isEnabled());
    p.cmdEditShop_Click();
    p.lstNpcs->setListIndex(1);
    add("EDITNPCSCRIPT of slot 2", [&] { p.cmdNPCConv_Click(); });
    EXPECT_EQ(EditedNpcScript.NpcSlot, 2);
    EXPECT_TRUE(matchesGoldenFile(golden("map_editor_ii_requests.txt"), out));
}

// "Quest (kill)" and "Quest (visible)" open the picker on the selected slot's own condition, and Ok writes back
// only that condition; a pair the bars cannot show (a quest above 1000, a level above 99) survives an unchanged Ok.
TEST_F(PanelsTest, TheQuestButtonsPickTheSelectedSlotsKillAndVisibilityConditions)
{
    enter();
    Quests[5].Name = "Rats";
    Quests[6].Name = "Wolves";
    MapExtraRecord& m = CurrentMapExtra;
    // Every slot gets distinct values, so a write to the wrong slot shows in the final comparison.
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
        m.NpcQuestKillQuest[slot] = std::int16_t(100 + slot);
        m.NpcQuestKillLevel[slot] = std::uint8_t(slot);
        m.NpcQuestVisQuest[slot] = std::int16_t(200 + slot);
        m.NpcQuestVisLevel[slot] = std::uint8_t(20 + slot);
    }
    m.NpcQuestKillQuest[3] = 5;
    m.NpcQuestKillLevel[3] = 2;
    m.NpcQuestVisQuest[3] = 6;
    m.NpcQuestVisLevel[3] = 7;
    // Quest 1500 and level 150 exceed the bars' 1000 and 99. The picker shows them capped, and an
    // Ok that leaves a bar alone must keep the stored value.
    m.NpcQuestKillQuest[4] = 1500;
    m.NpcQuestKillLevel[4] = 150;
    frmMapProperties& p = properties();
    // The record after the load, which the expected result starts from.
    const MapExtraRecord before = m;
    struct Press {
        const char* name;
        int line;
        platform::CommandButton* button;
        int shownQuest, shownLevel;
        const char* shownName;
        std::function<void(frmQuestProgress&)> act;
    };
    const std::vector<Press> presses{
        {"kill of slot 3", 2, p.cmdNPCQuestKill, 5, 2, "Rats",
         [](frmQuestProgress& q) {
             q.scrlQuestProg->setValue(9);
             q.scrlQuestProgLevel->setValue(4);
         }},
        {"visibility of slot 3", 2, p.cmdNPCQuestVis, 6, 7, "Wolves",
         [](frmQuestProgress& q) {
             q.scrlQuestProg->setValue(8);
             q.scrlQuestProgLevel->setValue(3);
         }},
        {"kill of slot 4 unchanged", 3, p.cmdNPCQuestKill, 1000, 99, "", [](frmQuestProgress&) {}},
        {"kill of slot 4, its level only", 3, p.cmdNPCQuestKill, 1000, 99, "",
         [](frmQuestProgress& q) { q.scrlQuestProgLevel->setValue(12); }},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        p.lstNpcs->setListIndex(press.line);
        bool shown = false;
        // The picker runs modally, so the checks and the Ok happen from this timer while the
        // button's click is still waiting.
        QTimer::singleShot(0, [&] {
            shown = true;
            frmQuestProgress& q = platform::forms::get<frmQuestProgress>();
            EXPECT_TRUE(q.isModalShowing());
            EXPECT_EQ(q.scrlQuestProg->value(), press.shownQuest);
            EXPECT_EQ(q.scrlQuestProgLevel->value(), press.shownLevel);
            // An empty name skips the check, since quest 1500 has no entry to name.
            if (*press.shownName) {
                EXPECT_EQ(q.lblQuestProgName->text(), QString::fromLatin1(press.shownName));
            }
            press.act(q);
            q.cmdOk->click();
        });
        press.button->click();
        EXPECT_TRUE(shown) << "no picker";
    }
    MapExtraRecord expected = before;
    expected.NpcQuestKillQuest[3] = 9;
    expected.NpcQuestKillLevel[3] = 4;
    expected.NpcQuestVisQuest[3] = 8;
    expected.NpcQuestVisLevel[3] = 3;
    // Only the level moved, so slot 4 keeps its quest of 1500 while its level changes from 150 to
    // 12.
    expected.NpcQuestKillLevel[4] = 12; // the quest above 1000 stays
    EXPECT_TRUE(m == expected);
    EXPECT_EQ(m.NpcQuestKillQuest[4], 1500);
}

TEST_F(PanelsTest, BelowAccessThreeTheStaffButtonsAreOff)
{
    // Below access 3 the staff buttons are hidden or off, and choosing a shop does not bring Edit
    // Shop back.
    me().Access = 2;
    enter();
    frmMapProperties& p = properties();
    EXPECT_TRUE(p.cmdEditShop->isHidden());
    EXPECT_FALSE(p.cmdNPCConv->isEnabled());
    EXPECT_FALSE(p.cmdNPCQuestKill->isEnabled());
    p.cmbShop->setListIndex(4);
    EXPECT_FALSE(p.cmdEditShop->isEnabled());
}

TEST_F(PanelsTest, TheWindowsLayOutCleanlyAndMatchTheirPictures)
{
    tilesetFile(1, "Cave", "Mira", 32);
    tilesetFile(2, "Sea", "Bo", 32);
    frmMapEditor& e = tilesetPanel(2);
    e.chkPresetTiles->click();
    e.lstCustomTilesets->setListIndex(1);
    e.cmdCustomTilesetEdit_Click();
    // The editor's border line may enclose other controls, and optMinigame is allowed to look
    // faint.
    LayoutRules editorRules;
    editorRules.mayEnclose = {QStringLiteral("lnMapEditorBorder")};
    editorRules.faintByDesign = {QStringLiteral("optMinigame")};
    // The naming panel lies over the preset list and buttons while a name is asked for.
    for (const char* under : {"cmbPresetTiles", "cmdPTNew", "cmdPTSave", "cmdPTUse", "lblPTInfo"})
        editorRules.mayOverlap.push_back({QStringLiteral("picPTName"), QString::fromLatin1(under)});
    EXPECT_EQ(layoutFaults(&e, editorRules), "");
    EXPECT_TRUE(matchesGoldenImage(golden("panel_presets_naming.png"), look(e.frmPresetTiles)));
    e.txtPTName->setText(QStringLiteral("Bridge"));
    e.cmdPTNameOk_Click();
    EXPECT_EQ(layoutFaults(&e, editorRules), "");
    EXPECT_TRUE(matchesGoldenImage(golden("panel_presets.png"), look(e.frmPresetTiles)));
    EXPECT_TRUE(matchesGoldenImage(golden("panel_tilesets.png"), look(e.fraCustomTilesets)));

    frmMapProperties& p = properties();
    p.show();
    LayoutRules rules;
    // Every tab of the properties window is laid out and compared with its own picture.
    for (int tab = 0; tab < 4; ++tab) {
        p.SSTab1->setTab(tab);
        EXPECT_EQ(layoutFaults(&p, rules), "") << "tab " << tab;
        EXPECT_TRUE(matchesGoldenImage(golden(("properties_tab" + std::to_string(tab) + ".png").c_str()), look(&p)));
    }
    frmMapBackup& b = platform::forms::get<frmMapBackup>();
    b.show();
    LayoutRules waiting;
    // Until the backup list arrives, the loading picture covers the tabs.
    waiting.mayOverlap = {{QStringLiteral("picLoading"), QStringLiteral("SSTab1")}}; // in front while waiting
    EXPECT_EQ(layoutFaults(&b, waiting), "") << "waiting";
    // One backup with its date, author and description fills the list, which removes the loading
    // picture.
    deliver("6d", {"1", "12/01", "Ana", "before the bridge"});
    EXPECT_EQ(layoutFaults(&b, rules), "");
    EXPECT_TRUE(matchesGoldenImage(golden("backup_existing.png"), look(&b)));
    // Tab 0 is the page for creating a backup.
    b.SSTab1->setTab(0);
    EXPECT_EQ(layoutFaults(&b, rules), "");
    EXPECT_TRUE(matchesGoldenImage(golden("backup_create.png"), look(&b)));
    frmCreateCustomTileset& c = platform::forms::get<frmCreateCustomTileset>();
    c.show();
    EXPECT_EQ(layoutFaults(&c, rules), "");
    EXPECT_EQ(c.windowTitle().toStdString(), "New Tileset");
}

} // namespace
} // namespace velmora::test
