/*
 * Builds and drives the map editor window: a tile picker column with its scroll bar and
 * Send/Cancel strip, four tab pages (layers, attributes, comments, view options), and the custom
 * tileset and preset panels. Every control is made in the constructor and then wired, either to a
 * handler here or straight to a field of the shared MapEditor record, which the painting and
 * session code read. Editing buttons call the painting routines and then record an undo step;
 * attribute choices show one settings frame or one dialog from MapEditorDialogs. The constructor
 * builds the controls, Form_Load fills the game list and sizes and lays out the window, and
 * LoadMapEditor prepares each editing session. An unload while InEditor is still set ends the
 * session through Cancel.
 */
#include "client/editors/map/frmMapEditor.h"

#include "client/core/LayerHooks.h"
#include "client/core/modGameLogic.h"
#include "client/editors/content/frmQuestProgress.h"
#include "client/editors/map/MapEditorSession.h"
#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/PixelPlaces.h"
#include "client/editors/map/modMapPainting.h"
#include "client/editors/map/modTileDialogs.h"
#include "client/editors/map/modTilePicker.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapEditorRecord.h"
#include "client/records/PlayerRecords.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QTabBar>

namespace velmora {

// Holds the callbacks that show each attribute's dialog and hide them with the frames. Any of them
// may be empty, so every caller here checks one before calling it.
AttributeDialogs MapEditorDialogs;
VELMORA_STATE_RESET(frmMapEditor, MapEditorDialogs);

namespace {

constexpr int kTile = 32;
// The picker shows seven tile columns: 7 × 32 = 224 pixels. With the 17-pixel scroll bar the
// column is 241 wide, and the tabs start 4 pixels to its right, at 245.
constexpr int kPickerWidth = 7 * kTile;
constexpr int kScrollWidth = 17;
constexpr int kColumnWidth = kPickerWidth + kScrollWidth;
constexpr int kToolsHeight = 40;
constexpr int kTabsLeft = kColumnWidth + 4;
constexpr int kPageWidth = 190; // the inner width of a tab page
constexpr int kRow = 18;        // one option or check box
// The URL box is reset to this text each time the URL attribute is chosen or its frame is shown
// again.
const QString kWebPrefix = QStringLiteral("http://");

namespace build = platform::build;
using mapwindows::px;

// The row of a check or option button at (x, y), `w` wide.
constexpr platform::RectTw row(int x, int y, int w)
{
    // Every option and check row has the same 18-pixel height, so a caller only picks the position
    // and the width.
    return px(x, y, w, kRow);
}

frmMainVelmora* gameWindow()
{
    // Returns null when the main game window is not loaded, and every pick-tool routine below
    // checks for that before it touches the pointer.
    return platform::forms::isLoaded<frmMainVelmora>() ? &platform::forms::get<frmMainVelmora>() : nullptr;
}

} // namespace

bool MapEditorWindowShown()
{
    // isLoaded is tested first, so get is only reached for a form that is already loaded.
    return platform::forms::isLoaded<frmMapEditor>() && platform::forms::get<frmMapEditor>().isVisible();
}

// Paints the standing frame of the sprite chosen on scrlAttSel into picSprite, or clears it when
// that frame lies outside the sprite sheet. Sprite n's row starts at y = 32·n and x = 96; for n =
// 3 the 32×32 cell at (96, 96) is copied, and this needs a sheet at least 128 high and 128 wide.
void DrawMapEditorSpritePreview()
{
    if (!platform::forms::isLoaded<frmMapEditor>())
        return;
    frmMapEditor& editor = platform::forms::get<frmMapEditor>();
    if (editor.frmAttSelecter->isHidden())
        return;
    const platform::draw::Surface& sheet = frmGFX.picSprites;
    constexpr int kStandingX = 96;
    // The product is done in 64 bits, so a large scroll value cannot overflow before the bounds
    // test.
    const std::int64_t top = std::int64_t(kTile) * editor.scrlAttSel->value();
    // Both the bottom and the right edge of the cell must lie inside the sheet; otherwise the
    // preview is cleared instead of painting outside the image.
    if (top + kTile <= sheet.height() && kStandingX + kTile <= sheet.width())
        editor.picSprite->paintFrom(0, 0, sheet.image(), QRect(kStandingX, int(top), kTile, kTile));
    else
        editor.picSprite->Cls();
}

frmMapEditor::frmMapEditor()
{
    setObjectName(QStringLiteral("frmMapEditor"));
    setCaption(QStringLiteral("Map Editor"));
    // The menu is built first because its client area is the parent of the picker and the tabs.
    buildMenu();
    QWidget* area = menu->clientArea();
    buildPicker(area);

    tabsSel = new platform::TabControl(area);
    tabsSel->setTabs(4);
    const char* captions[] = {"Layers", "Attributes", "Comments", "Options"};
    for (int i = 0; i < 4; ++i)
        tabsSel->setTabCaption(i, QString::fromLatin1(captions[i]));
    // Placed with an empty rectangle; layOut gives the real geometry once the window's size is
    // known.
    build::place(tabsSel, "tabsSel", {}); // laid out with the window (layOut)
    tabsSel->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 4px; }"));
    // With no scroll buttons and no expanding, all four captions must fit the bar's width, which
    // fitTabCaptions makes sure of by shrinking the font.
    tabsSel->tabBar()->setUsesScrollButtons(false);
    tabsSel->tabBar()->setExpanding(false);
    buildLayersTab(tabsSel->page(EditorTabLayers));
    buildAttributesTab(tabsSel->page(EditorTabAttributes));
    txtMapComments =
        build::textArea(tabsSel->page(EditorTabComments), "txtMapComments", {}, {.maxLength = kCommentsMaxLength});
    txtMapComments->setRefusedCharacters(QString(QChar(0xB6))); // the stored comments' line-end mark
    buildOptionsTab(tabsSel->page(EditorTabOptions));

    // The rectangle is a placeholder that layOut replaces. The frame stays hidden until custom
    // tilesets are turned on.
    fraCustomTilesets = build::frame(area, "fraCustomTilesets", QStringLiteral("Custom Tilesets"), px(0, 0, 10, 10));
    lstCustomTilesets = build::listBox(fraCustomTilesets, "lstCustomTilesets", {});
    lstCustomTilesets->AddItem(QStringLiteral("Full Tileset"));
    // "Full Tileset" is the only entry at first, and it is selected.
    lstCustomTilesets->setListIndex(0);
    fraCustomTilesets->hide();
    buildPresetPanel();
    buildTilesetPanel();

    tabsSel->onClick = [this](int previous) {
        // The record's Tab is written before tabsSel_Click runs, because that handler reads
        // MapEditor.Tab to decide whether to reshow the attribute frames.
        MapEditor.Tab = tabsSel->Tab();
        tabsSel_Click(previous);
    };
    cmdSend->onClick = [this] { cmdSend_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
    cmdFillLayer->onClick = [this] { cmdFillLayer_Click(); };
    cmdClear->onClick = [this] { cmdClear_Click(); };
    cmdFindTile->onClick = [this] { cmdFindTile_Click(); };
    cmdFillAtt->onClick = [this] { cmdFillAtt_Click(); };
    cmdClear2->onClick = [this] { cmdClear2_Click(); };
    cmdInfoAtt->onClick = [this] { cmdInfoAtt_Click(); };
    cmdLoadAtt->onClick = [this] { cmdLoadAtt_Click(); };
    lblMapComments->onClick = [this] { lblMapComments_Click(); };
    scrlPicture->onChange = [this] { scrlPicture_Change(); };
    picBack->onMouseDown = [this](int b, int s, float x, float y) { picBack_MouseDown(b, s, x, y); };
    picBack->onMouseMove = [this](int b, int s, float x, float y) {
        // A move with the left button held (b == 1) is handled as a fresh press, so dragging
        // across the picker keeps picking tiles.
        if (b == 1)
            picBack_MouseDown(b, s, x, y);
    };
    // A click anywhere in the picker's column, outside its children, leaves any pick tool.
    picMapEditor->onMouseDown = [](int, int, float, float) { LeavePickTool(); };
    for (int i = 0; i < EditorLayerCount; ++i) {
        const auto which = static_cast<EditorLayer>(i);
        // Each lambda captures its own layer by value, so each button sets only its own layer.
        layerOption(which)->onClick = [which] { MapEditor.Layer = which; };
    }
    for (int i = 0; i < EditorAttributeCount; ++i) {
        const auto which = static_cast<EditorAttribute>(i);
        attributeOptions[std::size_t(i)]->onClick = [this, which] {
            // The record is set before attributeOption_Click runs, and that handler then shows the
            // matching frame or dialog.
            MapEditor.Attribute = which;
            attributeOption_Click(which);
        };
    }
    for (int i = 0; i < 2; ++i)
        optMgTileType[std::size_t(i)]->onClick = [this, i] { optMgTileType_Click(i); };
    cmbTileType->onClick = [this] { cmbTileType_Click(); };
    cmbGameType->onClick = [this] { MapEditor.GameType = cmbGameType->ListIndex(); };
    // Index 0 is the "Blue" button and index 1 the "Red" one.
    for (int i = 0; i < 2; ++i)
        optFlagColor[std::size_t(i)]->onClick = [i] { MapEditor.FlagColour = i; };
    cmbSignType->onClick = [this] { MapEditor.SignType = cmbSignType->ListIndex(); };
    // The sign text and the URL are stored in the record as converted by platform::fromUnicode, on
    // every edit.
    txtSign->onChange = [this] { MapEditor.SignText = platform::fromUnicode(txtSign->Text()); };
    txtURL->onChange = [this] { MapEditor.Url = platform::fromUnicode(txtURL->Text()); };
    cmdSignQuest->onClick = [this] { cmdSignQuest_Click(); };
    cmdSignLoad->onClick = [this] { cmdSignLoad_Click(); };
    build::showValueIn(lblAttSel, scrlAttSel);
    scrlAttSel->onChange = [this] { scrlAttSel_Change(); };
    chkShowCursorTexture->onClick = [this] { MapEditor.ShowCursorTile = chkShowCursorTexture->isChecked(); };
    // Turning the tileset grid on or off also shows or hides its lines and redraws the tileset, so
    // this box is wired here and not through viewSwitch.
    chkShowSelectionGrid->onClick = [this] {
        const bool on = chkShowSelectionGrid->isChecked();
        MapEditor.ShowSelectionGrid = on;
        on ? ShowTileSelectionGrid() : HideTileSelectionGrid();
        DrawEditorTileset();
    };
    // Pressing or clicking on the window itself also leaves a pick tool, the same as the picker's
    // background does.
    onMouseDown = [](int, int, float, float) { LeavePickTool(); };
    onClick = [] { LeavePickTool(); };

    // The view's switches start on once they report to the record: every tile layer, attribute mark and the
    // map grid shown. (The layer and attribute chosen at the start are the record's own starting values.)
    for (platform::CheckBox* shown :
         {chkShowFringe2, chkShowAnimU, chkShowFringe, chkShowMask2, chkShowAnimL, chkShowMask, chkShowGround,
          chkShowAttributes, chkShowDirBlocks, chkShowTileTypes, chkShowNoFootprints, chkShowMapGrid})
        shown->setChecked(true);
}

// Builds the menu bar: Options holds Undo and Redo with their shortcuts, the map copy, backup and
// erase items, and Properties sits on the bar itself.
void frmMapEditor::buildMenu()
{
    menu = new platform::MenuBar(this);
    mnuOptions = &menu->addItem(QStringLiteral("mnuOptions"), QStringLiteral("Options"));
    mnuUndo = &mnuOptions->addItem(QStringLiteral("mnuUndo"), QStringLiteral("Undo"), QStringLiteral("Ctrl+Z"));
    mnuRedo = &mnuOptions->addItem(QStringLiteral("mnuRedo"), QStringLiteral("Redo"), QStringLiteral("Ctrl+Y"));
    mnuOptions->addSeparator();
    mnuCopyMap = &mnuOptions->addItem(QStringLiteral("mnuCopyMap"), QStringLiteral("Copy Map"));
    mnuBackupMap = &mnuOptions->addItem(QStringLiteral("mnuBackupMap"), QStringLiteral("Backup Map"));
    mnuOptions->addSeparator();
    mnuEraseMap = &mnuOptions->addItem(QStringLiteral("mnuEraseMap"), QStringLiteral("Erase Map"));
    cmdProperties = &menu->addItem(QStringLiteral("cmdProperties"), QStringLiteral("Properties"));
    // Only Undo and Redo are wired here; wireMapMenu is called for the other items.
    wireMapMenu();
    mnuUndo->onClick = [this] { mnuUndo_Click(); };
    mnuRedo->onClick = [this] { mnuRedo_Click(); };
}

// Makes the picker column: picBack shows the tiles, scrlPicture scrolls it, and picTools holds
// Send and Cancel. All three are children of picMapEditor.
void frmMapEditor::buildPicker(QWidget* area)
{
    // The picker's column is laid out with the window (layOut); only the tools strip's buttons have places.
    const QColor face = palette().color(QPalette::Window);
    picMapEditor = build::picture(area, "picMapEditor", {}, {.back = face});
    picBack = build::picture(picMapEditor, "picBack", {});
    scrlPicture = build::scrollBar(picMapEditor, "scrlPicture", {},
                                   {.min = 0, .max = 99, .largeStep = 10, .orientation = Qt::Vertical});
    picTools = build::picture(picMapEditor, "picTools", {}, {.back = face});
    cmdSend = build::button(picTools, "cmdSend", QStringLiteral("Send"), px(8, 8, 104, 24));
    cmdCancel = build::button(picTools, "cmdCancel", QStringLiteral("Cancel"), px(120, 8, 104, 24));
    // The grid's lines are placed by their ends (SetTileSelectionGrid).
    auto* first = new platform::Line(picMapEditor);
    build::place(first, "lnMapEditorBorder", {});
    first->hide();
    // The first grid line is registered at index 0. SetTileSelectionGrid finds index 0 and loads
    // every later index as it needs more lines.
    lnMapEditorBorder.add(0, first);
}

// Builds the layer options in draw order from top to bottom, the Fill, Clear and Find buttons, the
// custom tileset and preset switches, the cursor tile preview and the last editor's box.
void frmMapEditor::buildLayersTab(QWidget* page)
{
    fraLayers = build::frame(page, "fraLayers", QStringLiteral("Layers"), px(4, 4, kPageWidth - 8, 172));
    // Stacked as the layers lie: the ground at the bottom, players drawn between the lower and upper ones.
    optFringe2 = build::option(fraLayers, "optFringe2", QStringLiteral("Fringe 2"), row(8, 18, 150));
    optFrngAnim = build::option(fraLayers, "optFrngAnim", QStringLiteral("Animation"), row(8, 36, 150));
    optFringe = build::option(fraLayers, "optFringe", QStringLiteral("Fringe"), row(8, 54, 150));
    lblPlayers = build::label(fraLayers, "lblPlayers", QStringLiteral("-players-"), row(24, 72, 120));
    optMask2 = build::option(fraLayers, "optMask2", QStringLiteral("Mask 2"), row(8, 90, 150));
    optAnim = build::option(fraLayers, "optAnim", QStringLiteral("Animation"), row(8, 108, 150));
    optMask = build::option(fraLayers, "optMask", QStringLiteral("Mask"), row(8, 126, 150));
    optGround = build::option(fraLayers, "optGround", QStringLiteral("Ground"), row(8, 144, 150));
    // The ground layer is the one chosen when the window opens.
    optGround->setValue(true);
    cmdFillLayer = build::button(page, "cmdFillLayer", QStringLiteral("Fill"), px(4, 180, 54, 24));
    cmdClear = build::button(page, "cmdClear", QStringLiteral("Clear"), px(62, 180, 54, 24));
    cmdFindTile = build::button(page, "cmdFindTile", QStringLiteral("Find"), px(120, 180, 54, 24));
    chkCustomTilesets =
        build::checkBox(page, "chkCustomTilesets", QStringLiteral("Custom Tilesets"), row(4, 210, kPageWidth - 8));
    chkPresetTiles =
        build::checkBox(page, "chkPresetTiles", QStringLiteral("Saved Tile Presets"), row(4, 230, kPageWidth - 8));
    frmPresetTiles =
        build::frame(page, "frmPresetTiles", QStringLiteral("Saved Tile Presets"), px(4, 252, kPageWidth - 8, 92));
    cmbPresetTiles = build::dropDown(frmPresetTiles, "cmbPresetTiles", px(8, 18, kPageWidth - 24, 22));
    cmdPTUse = build::button(frmPresetTiles, "cmdPTUse", QStringLiteral("Use"), presetButtonPlace(2));
    lblPTInfo =
        build::label(frmPresetTiles, "lblPTInfo", QStringLiteral("Mode: Editing"), px(8, 68, kPageWidth - 24, 18));
    frmPresetTiles->hide(); // the saved presets' panel joins with its own part of the editor
    picSelect = build::picture(page, "picSelect", px(4, 350, kTile, kTile));
    chkShowCursorTexture =
        build::checkBox(page, "chkShowCursorTexture", QStringLiteral("Show at Cursor"), row(42, 357, kPageWidth - 46));
    frmLastEdit = build::frame(page, "frmLastEdit", QStringLiteral("Last Editor"), px(4, 388, kPageWidth - 8, 64));
    lblLastEditor = build::label(frmLastEdit, "lblLastEditor", QString(), row(8, 18, kPageWidth - 24));
    QFont link = frmLastEdit->font();
    link.setUnderline(true);
    // Drawn as an underlined blue link; clicking it switches to the Comments tab.
    lblMapComments = build::clickLabel(frmLastEdit, "lblMapComments", QStringLiteral("read comments"), row(8, 38, 100),
                                       {.font = link, .ink = {.fore = QColor(0x1a, 0x4f, 0xb0), .steady = true}});
}

// Builds the attribute option grid, the Fill, Clear, Info and Load buttons, and the five settings
// frames that share one place under those buttons.
void frmMapEditor::buildAttributesTab(QWidget* page)
{
    fraAttribs = build::frame(page, "fraAttribs", QStringLiteral("Attributes"), px(4, 4, kPageWidth - 8, 272));
    struct Spec {
        platform::OptionButton** member;
        const char* name;
        const char* caption;
    };
    // The order must follow EditorAttribute's values, since attributeOptions is indexed by the
    // enum value both here and in attributeOption and in the constructor's click wiring.
    const Spec specs[EditorAttributeCount] = {
        {&optBlocked, "optBlocked", "Blocked"},
        {&optWarp, "optWarp", "Warp"},
        {&optItem, "optItem", "Item"},
        {&optNpcAvoid, "optNpcAvoid", "Npc Avoid"},
        {&optKey, "optKey", "Key"},
        {&optKeyOpen, "optKeyOpen", "Key Open"},
        {&optPassword, "optPassword", "Password"},
        {&optSprite, "optSprite", "Sprite"},
        {&optHealth, "optHealth", "Health"},
        {&optResource, "optResource", "Resource"},
        {&optMinigame, "optMinigame", "Minigame"},
        {&optURL, "optURL", "URL"},
        {&optSign, "optSign", "Sign"},
        {&optChest, "optChest", "Chest"},
        {&optItemHold, "optItemHold", "Item Hold"},
        {&optPetShelter, "optPetShelter", "Pets"},
        {&optQuest, "optQuest", "Quest"},
        {&optMailbox, "optMailbox", "Mailbox"},
        {&optMapText, "optMapText", "Text"},
        {&optGuildCapture, "optGuildCapture", "GuildCaptr"},
        {&optAccountBank, "optAccountBank", "Bank"},
        {&optProperty, "optProperty", "Property"},
        {&optTileType, "optTileType", "Tile Type"},
        {&optDirBlocks, "optDirBlocks", "Directional Block"},
        {&optNoFootprints, "optNoFootprints", "No Footprints"},
    };
    constexpr int kPairs = 11; // the first 22 in two columns, the last three (longer captions) across
    // half = (190 − 8 − 10) / 2 = 86. For i < 22 the column is i % 2, giving x = 4 or 92, and the
    // row is i / 2; for example i = 5 lands at x 92 and y 18 + 2·18 = 54. The last three start at
    // row 11, so i = 22 sits at y 216 and i = 24 at y 252, 174 wide, which ends inside the frame's
    // 272-pixel height.
    const int half = (kPageWidth - 8 - 10) / 2;
    for (int i = 0; i < EditorAttributeCount; ++i) {
        int x = 4, y = 0, w = kPageWidth - 16;
        if (i < 2 * kPairs) {
            x = 4 + (i % 2) * (half + 2);
            y = 18 + (i / 2) * kRow;
            w = half;
        } else {
            y = 18 + (kPairs + i - 2 * kPairs) * kRow;
        }
        *specs[i].member =
            build::option(fraAttribs, specs[i].name, QString::fromLatin1(specs[i].caption), row(x, y, w));
        attributeOptions[std::size_t(i)] = *specs[i].member;
    }
    // Blocked is the attribute chosen when the window opens.
    optBlocked->setValue(true);
    optProperty->setToolTip(QStringLiteral("For buying player owned maps."));
    optAccountBank->setToolTip(QStringLiteral(
        "Create a tile that allows access to the players account item bank (acts as block, push alt to use)"));
    optMapText->setToolTip(QStringLiteral("Creates a string of text on the map at this location."));
    optGuildCapture->setToolTip(QStringLiteral("Create a guild capture tile"));

    // (190 − 8 − 12) / 4 = 42, so the four buttons start at x 4, 50, 96 and 142, with 4-pixel gaps
    // between them.
    const int buttonWidth = (kPageWidth - 8 - 12) / 4;
    cmdFillAtt = build::button(page, "cmdFillAtt", QStringLiteral("Fill"), px(4, 280, buttonWidth, 24));
    cmdClear2 = build::button(page, "cmdClear2", QStringLiteral("Clear"), px(8 + buttonWidth, 280, buttonWidth, 24));
    cmdInfoAtt =
        build::button(page, "cmdInfoAtt", QStringLiteral("Info"), px(12 + 2 * buttonWidth, 280, buttonWidth, 24));
    cmdLoadAtt =
        build::button(page, "cmdLoadAtt", QStringLiteral("Load"), px(16 + 3 * buttonWidth, 280, buttonWidth, 24));

    // The frames share one place below the buttons; at most one is shown.
    constexpr int kLeft = 4, kTop = 310, kWidth = kPageWidth - 8;
    // inner = 166. The sprite scroll bar is 122 wide, and its value label starts at x 136.
    const int inner = kPageWidth - 24;
    frmAttSelecter = build::frame(page, "frmAttSelecter", QStringLiteral("Attribute"), px(kLeft, kTop, kWidth, 86));
    scrlAttSel = build::scrollBar(frmAttSelecter, "scrlAttSel", px(8, 20, inner - 44, 17),
                                  {.min = 0, .max = 99, .largeStep = 10});
    lblAttSel = build::label(frmAttSelecter, "lblAttSel", QStringLiteral("0"), px(inner - 30, 20, 38, 17));
    picSprites = build::picture(frmAttSelecter, "picSprites", px(8, 42, 36, 36));
    picSprite = build::picture(picSprites, "picSprite", px(2, 2, kTile, kTile));

    frmSign = build::frame(page, "frmSign", QStringLiteral("Sign Text"), px(kLeft, kTop, kWidth, 190));
    build::label(frmSign, "lblSignType", QStringLiteral("Type:"), px(8, 20, 36, 20));
    cmbSignType = build::dropDown(frmSign, "cmbSignType", px(46, 19, inner - 38, 22));
    txtSign = build::textArea(frmSign, "txtSign", px(8, 46, inner, 104), {.maxLength = kSignMaxLength});
    txtSign->setRefusedCharacters(QString(QChar(0xD1))); // a stored sign's line-break mark
    cmdSignQuest = build::button(frmSign, "cmdSignQuest", QStringLiteral("Quest"), px(8, 156, (inner - 4) / 2, 24));
    cmdSignLoad = build::button(frmSign, "cmdSignLoad", QStringLiteral("Load"),
                                px(12 + (inner - 4) / 2, 156, (inner - 4) / 2, 24));

    frmURL = build::frame(page, "frmURL", QStringLiteral("URL"), px(kLeft, kTop, kWidth, 52));
    txtURL = build::textBox(frmURL, "txtURL", px(8, 20, inner, 22));

    frmMiniGame = build::frame(page, "frmMiniGame", QStringLiteral("Minigame"), px(kLeft, kTop, kWidth, 112));
    optMgTileType[0] =
        build::option(frmMiniGame, {"optMgTileType", 0}, QStringLiteral("Game Menu Opener"), row(8, 18, inner));
    cmbGameType = build::dropDown(frmMiniGame, "cmbGameType", px(24, 38, inner - 16, 22));
    optMgTileType[1] =
        build::option(frmMiniGame, {"optMgTileType", 1}, QStringLiteral("Place flag:"), row(8, 64, inner));
    QWidget* colours = build::place(new QWidget(frmMiniGame), "fraFlagColor", row(24, 84, inner - 16)); // own group
    optFlagColor[0] = build::option(colours, {"optFlagColor", 0}, QStringLiteral("Blue"), row(0, 0, 60));
    optFlagColor[1] = build::option(colours, {"optFlagColor", 1}, QStringLiteral("Red"), row(66, 0, 60));

    frmTileType = build::frame(page, "frmTileType", QStringLiteral("Tile Type"), px(kLeft, kTop, kWidth, 52));
    build::label(frmTileType, "lblTileType", QStringLiteral("Type:"), px(8, 20, 36, 20));
    cmbTileType = build::dropDown(frmTileType, "cmbTileType", px(46, 19, inner - 38, 22));

    // All five settings frames start hidden; an attribute choice shows at most one of them.
    for (QWidget* f :
         {static_cast<QWidget*>(frmAttSelecter), static_cast<QWidget*>(frmSign), static_cast<QWidget*>(frmURL),
          static_cast<QWidget*>(frmMiniGame), static_cast<QWidget*>(frmTileType)})
        f->hide();
}

// Builds the view switches for the seven tile layers, the four kinds of attribute mark and the two
// grids, in the same stacking order as the Layers tab.
void frmMapEditor::buildOptionsTab(QWidget* page)
{
    // Each switch reports to the record's field through its own Click (a value set from code raises it too).
    const int w = kPageWidth - 24;
    // The member pointer lets one helper bind each box to its own bool in the record, so adding a
    // switch needs only a field and one call.
    auto viewSwitch = [w](QWidget* parent, const char* name, const char* caption, int y, bool MapEditorRecord::*shown) {
        platform::CheckBox* box = build::checkBox(parent, name, QString::fromLatin1(caption), row(8, y, w));
        box->onClick = [box, shown] { MapEditor.*shown = box->isChecked(); };
        return box;
    };
    auto* tiles = build::frame(page, "fraTileDisplay", QStringLiteral("Tile Display"), px(4, 4, kPageWidth - 8, 172));
    chkShowFringe2 = viewSwitch(tiles, "chkShowFringe2", "Fringe 2", 18, &MapEditorRecord::ShowFringe2);
    chkShowAnimU = viewSwitch(tiles, "chkShowAnimU", "Animation", 36, &MapEditorRecord::ShowAnimU);
    chkShowFringe = viewSwitch(tiles, "chkShowFringe", "Fringe", 54, &MapEditorRecord::ShowFringe);
    build::label(tiles, "lblDisplayPlayers", QStringLiteral("-players-"), row(24, 72, 120));
    chkShowMask2 = viewSwitch(tiles, "chkShowMask2", "Mask 2", 90, &MapEditorRecord::ShowMask2);
    chkShowAnimL = viewSwitch(tiles, "chkShowAnimL", "Animation", 108, &MapEditorRecord::ShowAnimL);
    chkShowMask = viewSwitch(tiles, "chkShowMask", "Mask", 126, &MapEditorRecord::ShowMask);
    chkShowGround = viewSwitch(tiles, "chkShowGround", "Ground", 144, &MapEditorRecord::ShowGround);
    auto* marks =
        build::frame(page, "fraAttributeDisplay", QStringLiteral("Attribute Display"), px(4, 180, kPageWidth - 8, 94));
    chkShowAttributes = viewSwitch(marks, "chkShowAttributes", "Attributes", 18, &MapEditorRecord::ShowAttributes);
    chkShowDirBlocks = viewSwitch(marks, "chkShowDirBlocks", "Dir Blocks", 36, &MapEditorRecord::ShowDirBlocks);
    chkShowTileTypes = viewSwitch(marks, "chkShowTileTypes", "Tile Types", 54, &MapEditorRecord::ShowTileTypes);
    chkShowNoFootprints =
        viewSwitch(marks, "chkShowNoFootprints", "No Footprints Icon", 72, &MapEditorRecord::ShowNoFootprints);
    auto* grids = build::frame(page, "fraGrids", QStringLiteral("Grids"), px(4, 278, kPageWidth - 8, 58));
    chkShowMapGrid = viewSwitch(grids, "chkShowMapGrid", "Map", 18, &MapEditorRecord::ShowMapGrid);
    chkShowSelectionGrid = build::checkBox(grids, "chkShowSelectionGrid", QStringLiteral("Tileset"), row(8, 36, w));
}

void frmMapEditor::Form_Load()
{
    // Installs the tile dialogs before anything here can open one.
    InstallTileDialogs(); // the tile dialogs of the palette and "Load"
    // Capture the Flag is the only game type, and it starts selected.
    cmbGameType->AddItem(QStringLiteral("Capture the Flag"));
    cmbGameType->setListIndex(0);
    setWidth(kDesignWidthTw);
    setHeight(kDesignHeightTw);
    // The window is placed to the right of the game window only when that window is loaded;
    // otherwise it keeps its left edge.
    if (frmMainVelmora* game = gameWindow())
        setLeft(game->Left() + 8000);
    setTop(50);
    // layOut runs before the Layers tab is chosen and the tileset drawn, so the picker already has
    // its final height when it is painted.
    layOut();
    tabsSel->setTab(EditorTabLayers);
    DrawEditorTileset();
}

// Sizes every part from the window's current size: the picker takes the full client height above
// the tools strip, and the tabs take the rest of the design width.
void frmMapEditor::layOut()
{
    // From the window's own size: a hidden window's client area learns its size only when it is shown.
    const int barHeight = menu->sizeHint().height();
    // The height never drops below 200, so the picker and the tools strip keep a positive size
    // even in a very short window.
    const int h = std::max(height() - barHeight, 200);
    const int w = std::min(width(), platform::tw(kDesignWidthTw));
    picMapEditor->setGeometry(0, 0, kColumnWidth, h);
    picBack->setGeometry(0, 0, kPickerWidth, h - kToolsHeight);
    scrlPicture->setGeometry(kPickerWidth, 0, kScrollWidth, h - kToolsHeight);
    picTools->setGeometry(0, h - kToolsHeight, kColumnWidth, kToolsHeight);
    // The tabs are never narrower than a page plus 4, which is 194 pixels, even if the window is
    // narrower.
    tabsSel->setGeometry(kTabsLeft, 2, std::max(w - kTabsLeft - 2, kPageWidth + 4), h - 4);
    fitTabCaptions();
    // The comments box grows with the window but stops at 300 pixels high.
    txtMapComments->setGeometry(4, 4, kPageWidth - 8, std::min(h - 40, 300));
    // The custom tileset frame sits 6 pixels right of the tabs and takes the extra width that the
    // wide window size adds over the design width.
    fraCustomTilesets->setGeometry(tabsSel->geometry().right() + 6, 2, platform::tw(kWideWidthTw - kDesignWidthTw) - 10,
                                   h - 4);
    layOutTilesetPanel();
}

void frmMapEditor::fitTabCaptions()
{
    // Four captions in the window's narrow column, each with room inside its tab and the last clear of the
    // pane's edge: the narrow face at the largest size that fits, else (its file missing) the window's own
    // face as small as it must be.
    QTabBar* bar = tabsSel->tabBar();
    const int room = tabsSel->width() - 4;
    std::vector<QFont> faces;
    for (int size : {12, 11, 10})
        faces.push_back(platform::designFont("Arial Narrow", size));
    for (int size : {11, 10, 9, 8}) {
        QFont own = font();
        own.setPixelSize(size);
        faces.push_back(own);
    }
    // The first face whose bar fits is kept. If none fits, the loop ends with the last face set,
    // the window's own font at 8 pixels.
    for (const QFont& face : faces) {
        bar->setFont(face);
        if (bar->sizeHint().width() <= room)
            return;
    }
}

// Keeps the width fixed at the wide size while custom tilesets are on and at the design size
// otherwise, and the height at no less than the minimum. It then lays the window out again, resets
// the picker's scroll range and the grid, and redraws the tileset.
void frmMapEditor::Form_Resize()
{
    if (WindowState() == platform::WindowMinimized)
        return;
    const int wanted = MapEditor.CustomTilesetsOn ? kWideWidthTw : kDesignWidthTw;
    if (Width() != wanted)
        setWidth(wanted);
    if (height() < platform::tw(kMinHeightTw))
        setHeight(kMinHeightTw);
    layOut();
    UpdatePickerScrollRange();
    // The grid is rebuilt because its row count depends on the picker's new height.
    if (MapEditor.ShowSelectionGrid)
        SetTileSelectionGrid();
    DrawEditorTileset();
}

void frmMapEditor::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/)
{
    // The session's own ends clear InEditor before they unload the window. Any other unload (the close box,
    // the owner going) ends the session as Cancel does, so the window never goes while the session stays.
    if (InEditor)
        cmdCancel_Click();
}

// Empties the undo history, closes the map report that belongs to the editor, and resets the
// record.
void frmMapEditor::Form_Unload(int& /*cancel*/)
{
    EmptyUndoHistory();
    AdminWindows().closeMapReportWithEditor();
    // Unloaded, the record holds the window's starting values again with the marks off; the chosen cells stay.
    ResetMapEditorRecord();
}

void frmMapEditor::Form_Activate()
{
    LeavePickTool();
}

// Prepares the window for a new editing session, in the order shown.
void frmMapEditor::LoadMapEditor()
{
    const std::int32_t access = GetPlayerAccess(MyIndex);
    // Access level 5 or more may place minigame tiles, and 3 or more may link a sign to a quest;
    // below that the Quest button is hidden as well as disabled.
    optMinigame->setEnabled(access >= 5);
    cmdSignQuest->setVisible(access >= 3);
    cmdSignQuest->setEnabled(access >= 3);
    // Any quest link left from the last session is cleared.
    EditorSignQuest = 0;
    EditorSignQuestLevel = 0;
    ResetUndoHistory();
    UpdateUndoMenu();
    preparePresetPanel();
    SetTileSelectionGrid();
}

// Lays out the picker grid: eight vertical lines at x = 0, 32 … 224, then one horizontal line per
// row boundary. With a 500-pixel picker, 500/32 = 15.6 rounds to 16 rows, so 8 + 17 = 25 lines,
// the horizontal ones at y = 0 to 512.
void frmMapEditor::SetTileSelectionGrid()
{
    const int h = picBack->height();
    const int rows = static_cast<int>(std::nearbyint(double(h) / kTile));
    const bool shown = MapEditor.ShowSelectionGrid;
    // Lines 0..7 vertical, 8 on horizontal, in picMapEditor's pixels (the picker lies at its origin).
    const int count = 8 + rows + 1;
    for (int i = 0; i < count; ++i) {
        // Index 0 already exists from buildPicker; every other index is obtained through load.
        platform::Line* line = i == 0 ? lnMapEditorBorder.find(0) : lnMapEditorBorder.load(i);
        if (line == nullptr)
            continue;
        if (i < 8)
            line->setEnds(kTile * i, 0, kTile * i, h);
        else
            line->setEnds(0, kTile * (i - 8), kPickerWidth, kTile * (i - 8));
        line->setBorderColor(QColor(200, 200, 200));
        // Lines are built even while the grid is off, so showing it later needs no rebuild.
        line->setVisible(shown);
        line->raise();
    }
    // Unloads the lines left over from an earlier, taller picker.
    for (int i = count; lnMapEditorBorder.find(i) != nullptr; ++i)
        lnMapEditorBorder.unload(i);
}

void frmMapEditor::ShowTileSelectionGrid()
{
    // Walks the indices from 0 and stops at the first missing line, so the set must have no gaps.
    for (int i = 0; platform::Line* line = lnMapEditorBorder.find(i); ++i)
        line->show();
}

void frmMapEditor::HideTileSelectionGrid()
{
    for (int i = 0; platform::Line* line = lnMapEditorBorder.find(i); ++i)
        line->hide();
}

// Maps a layer to its option button; a value outside the listed cases falls back to the ground
// button.
platform::OptionButton* frmMapEditor::layerOption(EditorLayer layer) const
{
    switch (layer) {
    case EditorLayer::Ground:
        return optGround;
    case EditorLayer::Mask:
        return optMask;
    case EditorLayer::Anim:
        return optAnim;
    case EditorLayer::Mask2:
        return optMask2;
    case EditorLayer::Fringe:
        return optFringe;
    case EditorLayer::FringeAnim:
        return optFrngAnim;
    case EditorLayer::Fringe2:
        return optFringe2;
    }
    return optGround;
}

platform::OptionButton* frmMapEditor::attributeOption(EditorAttribute attribute) const
{
    return attributeOptions[std::size_t(attribute)];
}

// Only the cross and question-arrow pointers are this editor's tools, so any other pointer on the
// game window is left alone.
void frmMapEditor::LeavePickTool()
{
    if (frmMainVelmora* game = gameWindow()) {
        const int pointer = game->MousePointer();
        if (pointer == platform::PointerCross || pointer == platform::PointerArrowQuestion)
            game->setMousePointer(platform::PointerDefault);
    }
}

// Choosing the same tool again turns it off. Otherwise the game window is brought forward before
// its pointer changes, so the next click on the map uses the tool.
void frmMapEditor::toggleTool(int pointer)
{
    frmMainVelmora* game = gameWindow();
    if (game == nullptr)
        return;
    if (game->MousePointer() == pointer) {
        game->setMousePointer(platform::PointerDefault);
        return;
    }
    game->activateWindow();
    game->setMousePointer(pointer);
}

// Besides hiding the frames and leaving a pick tool, this drops a pending sign load and hides the
// dialogs through hideWithFrames when that callback is set.
void frmMapEditor::HideAttributeFrames()
{
    LeavePickTool();
    for (QWidget* f :
         {static_cast<QWidget*>(frmAttSelecter), static_cast<QWidget*>(frmSign), static_cast<QWidget*>(frmURL),
          static_cast<QWidget*>(frmMiniGame), static_cast<QWidget*>(frmTileType)})
        f->hide();
    // Only the pending flag is cleared here; SignLoadCancels and the Load button's caption are
    // left as they are.
    MapEditor.SignLoadPending = false;
    if (MapEditorDialogs.hideWithFrames)
        MapEditorDialogs.hideWithFrames();
}

// Steps taken outside an editing session are never added to the undo history.
void frmMapEditor::RecordUndoStep()
{
    if (!InEditor)
        return;
    RecordUndoEntry();
    UpdateUndoMenu();
}

void frmMapEditor::UpdateUndoMenu()
{
    mnuUndo->setEnabled(CanUndoMapEdit());
    mnuRedo->setEnabled(CanRedoMapEdit());
}

// With a custom tileset in the picker, the range is its height minus the rows shown. Otherwise it
// comes from the tile sheet: with a 2048-pixel sheet and a 460-pixel picker, (2048 − 460) / 32 =
// 49.6 rounds to 50. A negative result becomes 0.
void frmMapEditor::UpdatePickerScrollRange()
{
    const int shownRows = picBack->height() / kTile;
    int maximum = 0;
    if (MapEditor.CustomTilesetInPicker())
        maximum = CurrentTileset.Height - shownRows;
    else
        maximum = static_cast<int>(std::nearbyint(double(frmGFX.picTiles.height() - picBack->height()) / kTile));
    scrlPicture->setMaximum(std::max(maximum, 0));
}

void frmMapEditor::cmdSend_Click()
{
    // The frames and dialogs are hidden before the map is sent or the session left.
    HideAttributeFrames();
    SendEditedMap();
}

void frmMapEditor::cmdCancel_Click()
{
    HideAttributeFrames();
    LeaveMapEditor();
}

void frmMapEditor::cmdFillLayer_Click()
{
    LeavePickTool();
    // The undo step is recorded after the fill, so the entry holds the changed map.
    FillEditorLayer();
    RecordUndoStep();
}

void frmMapEditor::cmdClear_Click()
{
    LeavePickTool();
    ClearEditorLayer();
    RecordUndoStep();
}

void frmMapEditor::cmdFillAtt_Click()
{
    LeavePickTool();
    FillEditorAttributes();
    RecordUndoStep();
}

void frmMapEditor::cmdClear2_Click()
{
    LeavePickTool();
    ClearEditorAttributes();
    RecordUndoStep();
}

void frmMapEditor::cmdFindTile_Click()
{
    // Find and Load both switch to the cross pointer, and pressing either one while the cross is
    // active turns it off.
    toggleTool(platform::PointerCross);
}

void frmMapEditor::cmdLoadAtt_Click()
{
    toggleTool(platform::PointerCross);
}

void frmMapEditor::cmdInfoAtt_Click()
{
    // Info uses the question-arrow pointer, so it replaces a cross tool instead of toggling it
    // off.
    toggleTool(platform::PointerArrowQuestion);
}

void frmMapEditor::mnuUndo_Click()
{
    // The menu is refreshed after each undo or redo, since either can empty one side of the
    // history.
    UndoMapEdit();
    UpdateUndoMenu();
}

void frmMapEditor::mnuRedo_Click()
{
    RedoMapEdit();
    UpdateUndoMenu();
}

void frmMapEditor::tabsSel_Click(int /*previousTab*/)
{
    LeavePickTool();
    // Returning to the Attributes tab reshows the frame that belongs to the attribute still
    // chosen.
    if (MapEditor.Tab == EditorTabAttributes)
        reshowAttributeFrames();
}

void frmMapEditor::reshowAttributeFrames()
{
    for (QWidget* f : {static_cast<QWidget*>(frmMiniGame), static_cast<QWidget*>(frmSign),
                       static_cast<QWidget*>(frmURL), static_cast<QWidget*>(frmAttSelecter)})
        f->hide();
    // With no attribute chosen the optional is empty, none of the comparisons below holds, and all
    // the frames stay hidden.
    const std::optional<EditorAttribute> chosen = MapEditor.Attribute;
    if (chosen == EditorAttribute::Minigame)
        frmMiniGame->show();
    if (chosen == EditorAttribute::Sign)
        frmSign->show();
    if (chosen == EditorAttribute::Url) {
        // The URL box is reset to the web prefix every time its frame is shown again.
        presetUrl();
        frmURL->show();
    }
    if (chosen == EditorAttribute::Sprite)
        frmAttSelecter->show();
}

void frmMapEditor::presetUrl()
{
    txtURL->setText(kWebPrefix);
}

void frmMapEditor::lblMapComments_Click()
{
    tabsSel->setTab(EditorTabComments);
}

void frmMapEditor::scrlPicture_Change()
{
    DrawEditorTileset();
}

void frmMapEditor::picBack_MouseDown(int button, int shift, float x, float y)
{
    PickEditorTile(button, shift, x, y);
}

// Shows what the newly chosen attribute needs. Property, DirBlocks and NoFootprints leave the
// frames as they are. Sprite, Sign and TileType refill and show their own frame; every other
// attribute hides all frames first and then shows its frame or calls its dialog, when that dialog
// is set.
void frmMapEditor::attributeOption_Click(EditorAttribute attribute)
{
    const AttributeDialogs& dialogs = MapEditorDialogs;
    auto show = [](const std::function<void()>& dialog) {
        if (dialog)
            dialog();
    };
    switch (attribute) {
    case EditorAttribute::Property:
    case EditorAttribute::DirBlocks:
    case EditorAttribute::NoFootprints:
        return; // the frames stay as they are
    case EditorAttribute::Sprite:
        frmAttSelecter->setTitle(QStringLiteral("Sprite"));
        scrlAttSel->setMinimum(0);
        // The range is 0 to SpriteCount; a negative count gives the range 0 to 0.
        scrlAttSel->setMaximum(std::max<int>(SpriteCount, 0));
        scrlAttSel->setValue(0);
        // The frames are hidden only after the scroll bar is set up, and the sprite frame is shown
        // again straight after.
        HideAttributeFrames();
        frmAttSelecter->show();
        return;
    case EditorAttribute::Sign:
        HideAttributeFrames();
        // A new sign starts with no quest, empty text and the first of the five sign types.
        EditorSignQuest = 0;
        EditorSignQuestLevel = 0;
        txtSign->setText(QString());
        cmbSignType->Clear();
        for (const char* type : {"Forest", "Desert", "Snow", "Cave", "Paper1"})
            cmbSignType->AddItem(QString::fromLatin1(type));
        cmbSignType->setListIndex(0);
        frmSign->show();
        return;
    case EditorAttribute::TileType: {
        HideAttributeFrames();
        cmbTileType->Clear();
        // The list is "none", then 1 to TileTypeCount, then "<new>", so an entry's index is its
        // tile type number.
        cmbTileType->AddItem(QStringLiteral("none"));
        for (int i = 1; i <= CurrentMapExtra.TileTypeCount; ++i)
            cmbTileType->AddItem(QString::number(i));
        cmbTileType->AddItem(QStringLiteral("<new>"));
        cmbTileType->setListIndex(0);
        frmTileType->show();
        return;
    }
    default:
        break;
    }
    HideAttributeFrames();
    switch (attribute) {
    case EditorAttribute::Warp:
        show(dialogs.showWarp);
        break;
    case EditorAttribute::Item:
        show(dialogs.showItem);
        break;
    case EditorAttribute::Key:
        show(dialogs.showKey);
        break;
    case EditorAttribute::KeyOpen:
        // The key-open door list is emptied before its dialog opens, so a new key-open tile starts
        // with no doors.
        EditorKeyOpenDoors.clear();
        show(dialogs.showKeyOpen);
        break;
    case EditorAttribute::Password:
        show(dialogs.showPassword);
        break;
    case EditorAttribute::Health:
        show(dialogs.showHealth);
        break;
    case EditorAttribute::Resource:
        show(dialogs.showResource);
        break;
    case EditorAttribute::Minigame:
        frmMiniGame->show();
        break;
    case EditorAttribute::Url:
        presetUrl();
        frmURL->show();
        break;
    case EditorAttribute::Chest:
        show(dialogs.showChest);
        break;
    case EditorAttribute::ItemHold:
        show(dialogs.showItemHold);
        break;
    case EditorAttribute::Quest:
        show(dialogs.showQuest);
        break;
    case EditorAttribute::MapText:
        show(dialogs.showMapText);
        break;
    case EditorAttribute::GuildCapture:
        show(dialogs.showGuildCapture);
        break;
    default:
        break;
    }
}

void frmMapEditor::optMgTileType_Click(int index)
{
    MapEditor.MinigameKind = index;
    // The flag colours are enabled only for "Place flag:" (index 1).
    for (platform::OptionButton* colour : optFlagColor)
        colour->setEnabled(index == 1);
}

// The chosen index always goes to the record. Choosing "<new>" while the list has fewer than 26
// entries adds a tile type: with none, 1, 2, <new>, choosing index 3 makes TileTypeCount 3,
// renames that entry "3" and appends a new "<new>". At 25 entries, choosing it makes type 24 and
// appends a 26th entry, after which "<new>" does nothing more.
void frmMapEditor::cmbTileType_Click()
{
    const int chosen = cmbTileType->ListIndex();
    MapEditor.TileType = chosen;
    if (chosen < 0 || cmbTileType->List(chosen) != QStringLiteral("<new>") || cmbTileType->ListCount() >= 26)
        return;
    ++CurrentMapExtra.TileTypeCount;
    cmbTileType->setList(chosen, QString::number(CurrentMapExtra.TileTypeCount));
    if (cmbTileType->ListCount() <= 25)
        cmbTileType->AddItem(QStringLiteral("<new>"));
}

void frmMapEditor::cmdSignQuest_Click()
{
    // Opens the quest picker for a sign, given the sign's current quest and level.
    ShowQuestPicker(QuestPickSign, EditorSignQuest, EditorSignQuestLevel, this);
}

// Load acts as a toggle. SignLoadCancels is true while the button reads "Cancel", and pressing it
// then clears the text and ends the load; otherwise the prompt is shown and a load starts.
void frmMapEditor::cmdSignLoad_Click()
{
    const bool start = !MapEditor.SignLoadCancels;
    txtSign->setText(start ? QStringLiteral("Click on a sign tile to load existing text...") : QString());
    setSignLoad(start);
}

void frmMapEditor::setSignLoad(bool pending)
{
    // Both flags are set together here. HideAttributeFrames clears only SignLoadPending.
    MapEditor.SignLoadPending = pending;
    MapEditor.SignLoadCancels = pending;
    cmdSignLoad->setText(pending ? QStringLiteral("Cancel") : QStringLiteral("Load"));
}

void frmMapEditor::scrlAttSel_Change()
{
    // The sprite number is written to the record on every change of the scroll bar.
    MapEditor.Sprite = scrlAttSel->value();
}

} // namespace velmora
