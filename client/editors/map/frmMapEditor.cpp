#include "client/editors/map/frmMapEditor.h"

#include "client/core/LayerHooks.h"
#include "client/core/modGameLogic.h"
#include "client/editors/content/frmQuestProgress.h"
#include "client/editors/map/MapEditorSession.h"
#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/modMapPainting.h"
#include "client/editors/map/modTileDialogs.h"
#include "client/editors/map/modTilePicker.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/MapEditorView.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <QTabBar>

namespace velmora {

AttributeDialogs MapEditorDialogs;
VELMORA_STATE_RESET(frmMapEditor, MapEditorDialogs);

namespace {

constexpr int kTile = 32;
constexpr int kPickerWidth = 7 * kTile;
constexpr int kScrollWidth = 17;
constexpr int kColumnWidth = kPickerWidth + kScrollWidth;
constexpr int kToolsHeight = 40;
constexpr int kTabsLeft = kColumnWidth + 4;
constexpr int kPageWidth = 190; // the inner width of a tab page
constexpr int kRow = 18;        // one option or check box
const QString kWebPrefix = QStringLiteral("http://");

template <class T> T* named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

platform::OptionButton* option(QWidget* parent, const char* name, const char* caption, int x, int y, int w)
{
    auto* o = named(new platform::OptionButton(QString::fromLatin1(caption), parent), name);
    o->setGeometry(x, y, w, kRow);
    return o;
}

platform::CheckBox* check(QWidget* parent, const char* name, const char* caption, int x, int y, int w, bool on)
{
    auto* c = named(new platform::CheckBox(QString::fromLatin1(caption), parent), name);
    c->setGeometry(x, y, w, kRow);
    c->setChecked(on);
    return c;
}

platform::CommandButton* button(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* b = named(new platform::CommandButton(QString::fromLatin1(caption), parent), name);
    b->setGeometry(place);
    return b;
}

platform::Frame* frame(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* f = named(new platform::Frame(QString::fromLatin1(caption), parent), name);
    f->setGeometry(place);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, const QRect& place)
{
    auto* l = named(new QLabel(caption, parent), name);
    l->setGeometry(place);
    return l;
}

frmMainVelmora* gameWindow()
{
    return platform::forms::isLoaded<frmMainVelmora>() ? &platform::forms::get<frmMainVelmora>() : nullptr;
}

} // namespace

bool MapEditorWindowShown()
{
    return platform::forms::isLoaded<frmMapEditor>() && platform::forms::get<frmMapEditor>().isVisible();
}

void DrawMapEditorSpritePreview()
{
    if (!platform::forms::isLoaded<frmMapEditor>())
        return;
    frmMapEditor& editor = platform::forms::get<frmMapEditor>();
    if (editor.frmAttSelecter->isHidden())
        return;
    const platform::draw::Surface& sheet = frmGFX.picSprites;
    constexpr int kStandingX = 96;
    const std::int64_t top = std::int64_t(kTile) * editor.scrlAttSel->value();
    if (top + kTile <= sheet.height() && kStandingX + kTile <= sheet.width())
        editor.picSprite->paintFrom(0, 0, sheet.image(), QRect(kStandingX, int(top), kTile, kTile));
    else
        editor.picSprite->Cls();
}

frmMapEditor::frmMapEditor()
{
    setObjectName(QStringLiteral("frmMapEditor"));
    setCaption(QStringLiteral("Map Editor"));
    buildMenu();
    QWidget* area = menu->clientArea();
    buildPicker(area);

    tabsSel = named(new platform::TabControl(area), "tabsSel");
    tabsSel->setTabs(4);
    const char* captions[] = {"Layers", "Attributes", "Comments", "Options"};
    for (int i = 0; i < 4; ++i)
        tabsSel->setTabCaption(i, QString::fromLatin1(captions[i]));
    tabsSel->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 4px; }"));
    tabsSel->tabBar()->setUsesScrollButtons(false);
    tabsSel->tabBar()->setExpanding(false);
    buildLayersTab(tabsSel->page(EditorTabLayers));
    buildAttributesTab(tabsSel->page(EditorTabAttributes));
    txtMapComments = named(new platform::MultiLineTextBox(tabsSel->page(EditorTabComments)), "txtMapComments");
    txtMapComments->setMaxLength(kCommentsMaxLength);
    txtMapComments->setScrollBars(platform::ScrollVertical);
    txtMapComments->setRefusedCharacters(QString(QChar(0xB6))); // the stored comments' line-end mark
    buildOptionsTab(tabsSel->page(EditorTabOptions));

    fraCustomTilesets = frame(area, "fraCustomTilesets", "Custom Tilesets", {0, 0, 10, 10});
    lstCustomTilesets = named(new platform::ListBox(fraCustomTilesets), "lstCustomTilesets");
    lstCustomTilesets->AddItem(QStringLiteral("Full Tileset"));
    lstCustomTilesets->setListIndex(0);
    fraCustomTilesets->hide();
    buildPresetPanel();
    buildTilesetPanel();

    // Every control that feeds the view's display record keeps it in step.
    for (platform::CheckBox* c : {chkShowGround, chkShowMask, chkShowAnimL, chkShowMask2, chkShowFringe, chkShowAnimU,
                                  chkShowFringe2, chkShowAttributes, chkShowDirBlocks, chkShowTileTypes,
                                  chkShowNoFootprints, chkShowMapGrid, chkShowCursorTexture, chkPresetTiles})
        connect(c, &QCheckBox::toggled, this, [this] { mirrorDisplay(); });
    connect(chkShowSelectionGrid, &QCheckBox::toggled, this, [this](bool on) {
        on ? ShowTileSelectionGrid() : HideTileSelectionGrid();
        DrawEditorTileset();
    });
    tabsSel->onClick = [this](int previous) { tabsSel_Click(previous); };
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
        if (b == 1)
            picBack_MouseDown(b, s, x, y);
    };
    picMapEditor->onMouseDown = [](int, int, float, float) { LeavePickTool(); };
    for (int i = 0; i < EditorAttributeCount; ++i) {
        const auto which = static_cast<EditorAttribute>(i);
        attributeOptions[std::size_t(i)]->onClick = [this, which] { attributeOption_Click(which); };
    }
    for (int i = 0; i < 2; ++i)
        optMgTileType[std::size_t(i)]->onClick = [this, i] { optMgTileType_Click(i); };
    cmbTileType->onClick = [this] { cmbTileType_Click(); };
    cmdSignQuest->onClick = [this] { cmdSignQuest_Click(); };
    cmdSignLoad->onClick = [this] { cmdSignLoad_Click(); };
    scrlAttSel->onChange = [this] { scrlAttSel_Change(); };
    onMouseDown = [](int, int, float, float) { LeavePickTool(); };
    onClick = [] { LeavePickTool(); };
}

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
    wireMapMenu();
    mnuUndo->onClick = [this] { mnuUndo_Click(); };
    mnuRedo->onClick = [this] { mnuRedo_Click(); };
}

void frmMapEditor::buildPicker(QWidget* area)
{
    picMapEditor = named(new platform::PictureBox(area), "picMapEditor");
    picMapEditor->setBackColor(palette().color(QPalette::Window));
    picBack = named(new platform::PictureBox(picMapEditor), "picBack");
    scrlPicture = named(new platform::ScrollBar(Qt::Vertical, picMapEditor), "scrlPicture");
    scrlPicture->setMinimum(0);
    picTools = named(new platform::PictureBox(picMapEditor), "picTools");
    picTools->setBackColor(palette().color(QPalette::Window));
    cmdSend = button(picTools, "cmdSend", "Send", {8, 8, 104, 24});
    cmdCancel = button(picTools, "cmdCancel", "Cancel", {120, 8, 104, 24});
    auto* first = named(new platform::Line(picMapEditor), "lnMapEditorBorder");
    first->hide();
    lnMapEditorBorder.add(0, first);
}

void frmMapEditor::buildLayersTab(QWidget* page)
{
    fraLayers = frame(page, "fraLayers", "Layers", {4, 4, kPageWidth - 8, 172});
    // Stacked as the layers lie: the ground at the bottom, players drawn between the lower and upper ones.
    optFringe2 = option(fraLayers, "optFringe2", "Fringe 2", 8, 18, 150);
    optFrngAnim = option(fraLayers, "optFrngAnim", "Animation", 8, 36, 150);
    optFringe = option(fraLayers, "optFringe", "Fringe", 8, 54, 150);
    lblPlayers = label(fraLayers, "lblPlayers", QStringLiteral("-players-"), {24, 72, 120, kRow});
    optMask2 = option(fraLayers, "optMask2", "Mask 2", 8, 90, 150);
    optAnim = option(fraLayers, "optAnim", "Animation", 8, 108, 150);
    optMask = option(fraLayers, "optMask", "Mask", 8, 126, 150);
    optGround = option(fraLayers, "optGround", "Ground", 8, 144, 150);
    optGround->setValue(true);
    cmdFillLayer = button(page, "cmdFillLayer", "Fill", {4, 180, 54, 24});
    cmdClear = button(page, "cmdClear", "Clear", {62, 180, 54, 24});
    cmdFindTile = button(page, "cmdFindTile", "Find", {120, 180, 54, 24});
    chkCustomTilesets = check(page, "chkCustomTilesets", "Custom Tilesets", 4, 210, kPageWidth - 8, false);
    chkPresetTiles = check(page, "chkPresetTiles", "Saved Tile Presets", 4, 230, kPageWidth - 8, false);
    frmPresetTiles = frame(page, "frmPresetTiles", "Saved Tile Presets", {4, 252, kPageWidth - 8, 92});
    cmbPresetTiles = named(new platform::ComboBox(frmPresetTiles), "cmbPresetTiles");
    cmbPresetTiles->setGeometry(8, 18, kPageWidth - 24, 22);
    cmdPTUse = button(frmPresetTiles, "cmdPTUse", "Use", {8, 44, 60, 22});
    lblPTInfo = label(frmPresetTiles, "lblPTInfo", QStringLiteral("Mode: Editing"), {8, 68, kPageWidth - 24, 18});
    frmPresetTiles->hide(); // the saved presets' panel joins with its own part of the editor
    picSelect = named(new platform::PictureBox(page), "picSelect");
    picSelect->setGeometry(4, 350, kTile, kTile);
    chkShowCursorTexture = check(page, "chkShowCursorTexture", "Show at Cursor", 42, 357, kPageWidth - 46, false);
    frmLastEdit = frame(page, "frmLastEdit", "Last Editor", {4, 388, kPageWidth - 8, 64});
    lblLastEditor = label(frmLastEdit, "lblLastEditor", QString(), {8, 18, kPageWidth - 24, kRow});
    lblMapComments = named(new platform::ClickLabel(QStringLiteral("read comments"), frmLastEdit), "lblMapComments");
    lblMapComments->setGeometry(8, 38, 100, kRow);
    QFont link = lblMapComments->font();
    link.setUnderline(true);
    lblMapComments->setFont(link);
    lblMapComments->setStyleSheet(QStringLiteral("color: #1a4fb0;"));
    lblMapComments->setCursor(Qt::PointingHandCursor);
}

void frmMapEditor::buildAttributesTab(QWidget* page)
{
    fraAttribs = frame(page, "fraAttribs", "Attributes", {4, 4, kPageWidth - 8, 272});
    struct Spec {
        platform::OptionButton** member;
        const char* name;
        const char* caption;
    };
    const Spec specs[EditorAttributeCount] = {
        {&optBlocked, "optBlocked", "Blocked"},       {&optWarp, "optWarp", "Warp"},
        {&optItem, "optItem", "Item"},                {&optNpcAvoid, "optNpcAvoid", "Npc Avoid"},
        {&optKey, "optKey", "Key"},                   {&optKeyOpen, "optKeyOpen", "Key Open"},
        {&optPassword, "optPassword", "Password"},    {&optSprite, "optSprite", "Sprite"},
        {&optHealth, "optHealth", "Health"},          {&optResource, "optResource", "Resource"},
        {&optMinigame, "optMinigame", "Minigame"},    {&optURL, "optURL", "URL"},
        {&optSign, "optSign", "Sign"},                {&optChest, "optChest", "Chest"},
        {&optItemHold, "optItemHold", "Item Hold"},   {&optPetShelter, "optPetShelter", "Pets"},
        {&optQuest, "optQuest", "Quest"},             {&optMailbox, "optMailbox", "Mailbox"},
        {&optMapText, "optMapText", "Text"},          {&optGuildCapture, "optGuildCapture", "GuildCaptr"},
        {&optAccountBank, "optAccountBank", "Bank"},  {&optProperty, "optProperty", "Property"},
        {&optTileType, "optTileType", "Tile Type"},   {&optDirBlocks, "optDirBlocks", "Directional Block"},
        {&optNoFootprints, "optNoFootprints", "No Footprints"},
    };
    constexpr int kPairs = 11; // the first 22 in two columns, the last three (longer captions) across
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
        *specs[i].member = option(fraAttribs, specs[i].name, specs[i].caption, x, y, w);
        attributeOptions[std::size_t(i)] = *specs[i].member;
    }
    optBlocked->setValue(true);
    optProperty->setToolTip(QStringLiteral("For buying player owned maps."));
    optAccountBank->setToolTip(QStringLiteral(
        "Create a tile that allows access to the players account item bank (acts as block, push alt to use)"));
    optMapText->setToolTip(QStringLiteral("Creates a string of text on the map at this location."));
    optGuildCapture->setToolTip(QStringLiteral("Create a guild capture tile"));

    const int buttonWidth = (kPageWidth - 8 - 12) / 4;
    cmdFillAtt = button(page, "cmdFillAtt", "Fill", {4, 280, buttonWidth, 24});
    cmdClear2 = button(page, "cmdClear2", "Clear", {8 + buttonWidth, 280, buttonWidth, 24});
    cmdInfoAtt = button(page, "cmdInfoAtt", "Info", {12 + 2 * buttonWidth, 280, buttonWidth, 24});
    cmdLoadAtt = button(page, "cmdLoadAtt", "Load", {16 + 3 * buttonWidth, 280, buttonWidth, 24});

    // The frames share one place below the buttons; at most one is shown.
    const QRect place(4, 310, kPageWidth - 8, 190);
    const int inner = kPageWidth - 24;
    frmAttSelecter = frame(page, "frmAttSelecter", "Attribute", {place.x(), place.y(), place.width(), 86});
    scrlAttSel = named(new platform::ScrollBar(Qt::Horizontal, frmAttSelecter), "scrlAttSel");
    scrlAttSel->setGeometry(8, 20, inner - 44, 17);
    lblAttSel = label(frmAttSelecter, "lblAttSel", QStringLiteral("0"), {inner - 30, 20, 38, 17});
    picSprites = named(new platform::PictureBox(frmAttSelecter), "picSprites");
    picSprites->setGeometry(8, 42, 36, 36);
    picSprite = named(new platform::PictureBox(picSprites), "picSprite");
    picSprite->setGeometry(2, 2, kTile, kTile);

    frmSign = frame(page, "frmSign", "Sign Text", place);
    label(frmSign, "lblSignType", QStringLiteral("Type:"), {8, 20, 36, 20});
    cmbSignType = named(new platform::ComboBox(frmSign), "cmbSignType");
    cmbSignType->setGeometry(46, 19, inner - 38, 22);
    txtSign = named(new platform::MultiLineTextBox(frmSign), "txtSign");
    txtSign->setGeometry(8, 46, inner, 104);
    txtSign->setMaxLength(kSignMaxLength);
    txtSign->setScrollBars(platform::ScrollVertical);
    txtSign->setRefusedCharacters(QString(QChar(0xD1))); // a stored sign's line-break mark
    cmdSignQuest = button(frmSign, "cmdSignQuest", "Quest", {8, 156, (inner - 4) / 2, 24});
    cmdSignLoad = button(frmSign, "cmdSignLoad", "Load", {12 + (inner - 4) / 2, 156, (inner - 4) / 2, 24});

    frmURL = frame(page, "frmURL", "URL", {place.x(), place.y(), place.width(), 52});
    txtURL = named(new platform::TextBox(frmURL), "txtURL");
    txtURL->setGeometry(8, 20, inner, 22);

    frmMiniGame = frame(page, "frmMiniGame", "Minigame", {place.x(), place.y(), place.width(), 112});
    optMgTileType[0] = option(frmMiniGame, "optMgTileType", "Game Menu Opener", 8, 18, inner);
    optMgTileType[0]->setProperty("Index", 0);
    cmbGameType = named(new platform::ComboBox(frmMiniGame), "cmbGameType");
    cmbGameType->setGeometry(24, 38, inner - 16, 22);
    optMgTileType[1] = option(frmMiniGame, "optMgTileType", "Place flag:", 8, 64, inner);
    optMgTileType[1]->setProperty("Index", 1);
    auto* colours = named(new QWidget(frmMiniGame), "fraFlagColor"); // its own option group
    colours->setGeometry(24, 84, inner - 16, kRow);
    optFlagColor[0] = option(colours, "optFlagColor", "Blue", 0, 0, 60);
    optFlagColor[0]->setProperty("Index", 0);
    optFlagColor[1] = option(colours, "optFlagColor", "Red", 66, 0, 60);
    optFlagColor[1]->setProperty("Index", 1);

    frmTileType = frame(page, "frmTileType", "Tile Type", {place.x(), place.y(), place.width(), 52});
    label(frmTileType, "lblTileType", QStringLiteral("Type:"), {8, 20, 36, 20});
    cmbTileType = named(new platform::ComboBox(frmTileType), "cmbTileType");
    cmbTileType->setGeometry(46, 19, inner - 38, 22);

    for (QWidget* f : {static_cast<QWidget*>(frmAttSelecter), static_cast<QWidget*>(frmSign),
                       static_cast<QWidget*>(frmURL), static_cast<QWidget*>(frmMiniGame),
                       static_cast<QWidget*>(frmTileType)})
        f->hide();
}

void frmMapEditor::buildOptionsTab(QWidget* page)
{
    auto* tiles = frame(page, "fraTileDisplay", "Tile Display", {4, 4, kPageWidth - 8, 172});
    const int w = kPageWidth - 24;
    chkShowFringe2 = check(tiles, "chkShowFringe2", "Fringe 2", 8, 18, w, true);
    chkShowAnimU = check(tiles, "chkShowAnimU", "Animation", 8, 36, w, true);
    chkShowFringe = check(tiles, "chkShowFringe", "Fringe", 8, 54, w, true);
    label(tiles, "lblDisplayPlayers", QStringLiteral("-players-"), {24, 72, 120, kRow});
    chkShowMask2 = check(tiles, "chkShowMask2", "Mask 2", 8, 90, w, true);
    chkShowAnimL = check(tiles, "chkShowAnimL", "Animation", 8, 108, w, true);
    chkShowMask = check(tiles, "chkShowMask", "Mask", 8, 126, w, true);
    chkShowGround = check(tiles, "chkShowGround", "Ground", 8, 144, w, true);
    auto* marks = frame(page, "fraAttributeDisplay", "Attribute Display", {4, 180, kPageWidth - 8, 94});
    chkShowAttributes = check(marks, "chkShowAttributes", "Attributes", 8, 18, w, true);
    chkShowDirBlocks = check(marks, "chkShowDirBlocks", "Dir Blocks", 8, 36, w, true);
    chkShowTileTypes = check(marks, "chkShowTileTypes", "Tile Types", 8, 54, w, true);
    chkShowNoFootprints = check(marks, "chkShowNoFootprints", "No Footprints Icon", 8, 72, w, true);
    auto* grids = frame(page, "fraGrids", "Grids", {4, 278, kPageWidth - 8, 58});
    chkShowMapGrid = check(grids, "chkShowMapGrid", "Map", 8, 18, w, true);
    chkShowSelectionGrid = check(grids, "chkShowSelectionGrid", "Tileset", 8, 36, w, false);
}

void frmMapEditor::Form_Load()
{
    InstallTileDialogs(); // the tile dialogs of the palette and "Load"
    cmbGameType->AddItem(QStringLiteral("Capture the Flag"));
    cmbGameType->setListIndex(0);
    setWidth(kDesignWidthTw);
    setHeight(kDesignHeightTw);
    if (frmMainVelmora* game = gameWindow())
        setLeft(game->Left() + 8000);
    setTop(50);
    layOut();
    tabsSel->setTab(EditorTabLayers);
    mirrorDisplay();
    DrawEditorTileset();
}

void frmMapEditor::layOut()
{
    // From the window's own size: a hidden window's client area learns its size only when it is shown.
    const int barHeight = menu->sizeHint().height();
    const int h = std::max(height() - barHeight, 200);
    const int w = std::min(width(), platform::tw(kDesignWidthTw));
    picMapEditor->setGeometry(0, 0, kColumnWidth, h);
    picBack->setGeometry(0, 0, kPickerWidth, h - kToolsHeight);
    scrlPicture->setGeometry(kPickerWidth, 0, kScrollWidth, h - kToolsHeight);
    picTools->setGeometry(0, h - kToolsHeight, kColumnWidth, kToolsHeight);
    tabsSel->setGeometry(kTabsLeft, 2, std::max(w - kTabsLeft - 2, kPageWidth + 4), h - 4);
    fitTabCaptions();
    txtMapComments->setGeometry(4, 4, kPageWidth - 8, std::min(h - 40, 300));
    fraCustomTilesets->setGeometry(tabsSel->geometry().right() + 6, 2,
                                   platform::tw(kWideWidthTw - kDesignWidthTw) - 10, h - 4);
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
    for (const QFont& face : faces) {
        bar->setFont(face);
        if (bar->sizeHint().width() <= room)
            return;
    }
}

void frmMapEditor::Form_Resize()
{
    if (WindowState() == platform::WindowMinimized)
        return;
    const int wanted = chkCustomTilesets->isChecked() ? kWideWidthTw : kDesignWidthTw;
    if (Width() != wanted)
        setWidth(wanted);
    if (height() < platform::tw(kMinHeightTw))
        setHeight(kMinHeightTw);
    layOut();
    UpdatePickerScrollRange();
    if (chkShowSelectionGrid->isChecked())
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

void frmMapEditor::Form_Unload(int& /*cancel*/)
{
    EmptyUndoHistory();
    AdminWindows().closeMapReportWithEditor();
    // Unloaded, the view's record holds the window's design values again; the chosen tile stays.
    const int tileX = MapEditorDisplay.EditorTileX, tileY = MapEditorDisplay.EditorTileY;
    MapEditorDisplay = MapEditorDisplaySwitches{};
    MapEditorDisplay.EditorTileX = tileX;
    MapEditorDisplay.EditorTileY = tileY;
}

void frmMapEditor::Form_Activate()
{
    LeavePickTool();
}

void frmMapEditor::LoadMapEditor()
{
    const std::int32_t access = GetPlayerAccess(MyIndex);
    optMinigame->setEnabled(access >= 5);
    cmdSignQuest->setVisible(access >= 3);
    cmdSignQuest->setEnabled(access >= 3);
    EditorSignQuest = 0;
    EditorSignQuestLevel = 0;
    ResetUndoHistory();
    UpdateUndoMenu();
    preparePresetPanel();
    SetTileSelectionGrid();
}

void frmMapEditor::SetTileSelectionGrid()
{
    const int h = picBack->height();
    const int rows = static_cast<int>(std::nearbyint(double(h) / kTile));
    const bool shown = chkShowSelectionGrid->isChecked();
    // Lines 0..7 vertical, 8 on horizontal, in picMapEditor's pixels (the picker lies at its origin).
    const int count = 8 + rows + 1;
    for (int i = 0; i < count; ++i) {
        platform::Line* line = i == 0 ? lnMapEditorBorder.find(0) : lnMapEditorBorder.load(i);
        if (line == nullptr)
            continue;
        if (i < 8)
            line->setEnds(kTile * i, 0, kTile * i, h);
        else
            line->setEnds(0, kTile * (i - 8), kPickerWidth, kTile * (i - 8));
        line->setBorderColor(QColor(200, 200, 200));
        line->setVisible(shown);
        line->raise();
    }
    for (int i = count; lnMapEditorBorder.find(i) != nullptr; ++i)
        lnMapEditorBorder.unload(i);
}

void frmMapEditor::ShowTileSelectionGrid()
{
    for (int i = 0; platform::Line* line = lnMapEditorBorder.find(i); ++i)
        line->show();
}

void frmMapEditor::HideTileSelectionGrid()
{
    for (int i = 0; platform::Line* line = lnMapEditorBorder.find(i); ++i)
        line->hide();
}

std::optional<EditorLayer> frmMapEditor::CheckedLayer() const
{
    for (int i = 0; i < EditorLayerCount; ++i) {
        if (layerOption(static_cast<EditorLayer>(i))->isChecked())
            return static_cast<EditorLayer>(i);
    }
    return std::nullopt;
}

platform::OptionButton* frmMapEditor::layerOption(EditorLayer layer) const
{
    switch (layer) {
    case EditorLayer::Ground: return optGround;
    case EditorLayer::Mask: return optMask;
    case EditorLayer::Anim: return optAnim;
    case EditorLayer::Mask2: return optMask2;
    case EditorLayer::Fringe: return optFringe;
    case EditorLayer::FringeAnim: return optFrngAnim;
    case EditorLayer::Fringe2: return optFringe2;
    }
    return optGround;
}

std::optional<EditorAttribute> frmMapEditor::CheckedAttribute() const
{
    for (int i = 0; i < EditorAttributeCount; ++i) {
        if (attributeOptions[std::size_t(i)]->isChecked())
            return static_cast<EditorAttribute>(i);
    }
    return std::nullopt;
}

platform::OptionButton* frmMapEditor::attributeOption(EditorAttribute attribute) const
{
    return attributeOptions[std::size_t(attribute)];
}

void frmMapEditor::LeavePickTool()
{
    if (frmMainVelmora* game = gameWindow()) {
        const int pointer = game->MousePointer();
        if (pointer == platform::PointerCross || pointer == platform::PointerArrowQuestion)
            game->setMousePointer(platform::PointerDefault);
    }
}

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

void frmMapEditor::HideAttributeFrames()
{
    LeavePickTool();
    for (QWidget* f : {static_cast<QWidget*>(frmAttSelecter), static_cast<QWidget*>(frmSign),
                       static_cast<QWidget*>(frmURL), static_cast<QWidget*>(frmMiniGame),
                       static_cast<QWidget*>(frmTileType)})
        f->hide();
    EditorSignLoadPending = false;
    if (MapEditorDialogs.hideWithFrames)
        MapEditorDialogs.hideWithFrames();
}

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

void frmMapEditor::UpdatePickerScrollRange()
{
    const int shownRows = picBack->height() / kTile;
    int maximum = 0;
    if (CustomTilesetInUse(*this))
        maximum = CurrentTileset.Height - shownRows;
    else
        maximum = static_cast<int>(std::nearbyint(double(frmGFX.picTiles.height() - picBack->height()) / kTile));
    scrlPicture->setMaximum(std::max(maximum, 0));
}

void frmMapEditor::mirrorDisplay()
{
    MapEditorDisplaySwitches& show = MapEditorDisplay;
    show.chkShowGround = chkShowGround->isChecked();
    show.chkShowMask = chkShowMask->isChecked();
    show.chkShowAnimL = chkShowAnimL->isChecked();
    show.chkShowMask2 = chkShowMask2->isChecked();
    show.chkShowFringe = chkShowFringe->isChecked();
    show.chkShowAnimU = chkShowAnimU->isChecked();
    show.chkShowFringe2 = chkShowFringe2->isChecked();
    show.chkShowMapGrid = chkShowMapGrid->isChecked();
    show.chkShowCursorTexture = chkShowCursorTexture->isChecked();
    show.chkShowTileTypes = chkShowTileTypes->isChecked();
    show.chkShowDirBlocks = chkShowDirBlocks->isChecked();
    show.chkShowNoFootprints = chkShowNoFootprints->isChecked();
    show.chkShowAttributes = chkShowAttributes->isChecked();
    show.tabsSel = tabsSel->Tab();
    show.chkPresetTiles = chkPresetTiles->isChecked();
    show.cmdPTUse = cmdPTUse->text().toStdString();
}

void frmMapEditor::cmdSend_Click()
{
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
    toggleTool(platform::PointerCross);
}

void frmMapEditor::cmdLoadAtt_Click()
{
    toggleTool(platform::PointerCross);
}

void frmMapEditor::cmdInfoAtt_Click()
{
    toggleTool(platform::PointerArrowQuestion);
}

void frmMapEditor::mnuUndo_Click()
{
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
    mirrorDisplay();
    if (tabsSel->Tab() == EditorTabAttributes)
        reshowAttributeFrames();
}

void frmMapEditor::reshowAttributeFrames()
{
    for (QWidget* f : {static_cast<QWidget*>(frmMiniGame), static_cast<QWidget*>(frmSign),
                       static_cast<QWidget*>(frmURL), static_cast<QWidget*>(frmAttSelecter)})
        f->hide();
    if (optMinigame->isChecked())
        frmMiniGame->show();
    if (optSign->isChecked())
        frmSign->show();
    if (optURL->isChecked()) {
        presetUrl();
        frmURL->show();
    }
    if (optSprite->isChecked())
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
        scrlAttSel->setMaximum(std::max<int>(SpriteCount, 0));
        scrlAttSel->setValue(0);
        HideAttributeFrames();
        frmAttSelecter->show();
        return;
    case EditorAttribute::Sign:
        HideAttributeFrames();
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
    case EditorAttribute::Warp: show(dialogs.showWarp); break;
    case EditorAttribute::Item: show(dialogs.showItem); break;
    case EditorAttribute::Key: show(dialogs.showKey); break;
    case EditorAttribute::KeyOpen:
        EditorKeyOpenDoors.clear();
        show(dialogs.showKeyOpen);
        break;
    case EditorAttribute::Password: show(dialogs.showPassword); break;
    case EditorAttribute::Health: show(dialogs.showHealth); break;
    case EditorAttribute::Resource: show(dialogs.showResource); break;
    case EditorAttribute::Minigame: frmMiniGame->show(); break;
    case EditorAttribute::Url:
        presetUrl();
        frmURL->show();
        break;
    case EditorAttribute::Chest: show(dialogs.showChest); break;
    case EditorAttribute::ItemHold: show(dialogs.showItemHold); break;
    case EditorAttribute::Quest: show(dialogs.showQuest); break;
    case EditorAttribute::MapText: show(dialogs.showMapText); break;
    case EditorAttribute::GuildCapture: show(dialogs.showGuildCapture); break;
    default: break;
    }
}

void frmMapEditor::optMgTileType_Click(int index)
{
    for (platform::OptionButton* colour : optFlagColor)
        colour->setEnabled(index == 1);
}

void frmMapEditor::cmbTileType_Click()
{
    const int chosen = cmbTileType->ListIndex();
    if (chosen < 0 || cmbTileType->List(chosen) != QStringLiteral("<new>") || cmbTileType->ListCount() >= 26)
        return;
    ++CurrentMapExtra.TileTypeCount;
    cmbTileType->setList(chosen, QString::number(CurrentMapExtra.TileTypeCount));
    if (cmbTileType->ListCount() <= 25)
        cmbTileType->AddItem(QStringLiteral("<new>"));
}

void frmMapEditor::cmdSignQuest_Click()
{
    ShowQuestPicker(QuestPickSign, EditorSignQuest, EditorSignQuestLevel, this);
}

void frmMapEditor::cmdSignLoad_Click()
{
    if (cmdSignLoad->text() == QStringLiteral("Load")) {
        txtSign->setText(QStringLiteral("Click on a sign tile to load existing text..."));
        EditorSignLoadPending = true;
        cmdSignLoad->setText(QStringLiteral("Cancel"));
    } else {
        txtSign->setText(QString());
        EditorSignLoadPending = false;
        cmdSignLoad->setText(QStringLiteral("Load"));
    }
}

void frmMapEditor::scrlAttSel_Change()
{
    lblAttSel->setText(QString::number(scrlAttSel->value()));
}

} // namespace velmora
