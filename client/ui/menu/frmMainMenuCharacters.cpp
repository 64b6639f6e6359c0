// The character panels of the start window: the list of the account's three slots and the creation of a
// character. Both work over the connection the log-in opened; every request goes through RunMenuAction.
#include "client/core/modGameLogic.h"
#include "client/net/modAccountRequests.h"
#include "client/net/modClientTCP.h"
#include "client/records/ContentRecords.h"
#include "client/render/frmGFX.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmMainMenuLayout.h"
#include "client/ui/menu/frmMainMenuPanels.h"
#include "client/ui/menu/modMenuActions.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <tuple>

namespace velmora {

namespace {

// The list's three rows, slot 1 at the top; each row is outlined by the selection shape when chosen.
constexpr int kRowTopTw = 90;
constexpr int kListRowStepTw = 720;
constexpr int kSpriteBoxTw = 565;
constexpr int kRowTextLeftTw = 1380;
constexpr int kListCommandTopTw = 2340;

// A sprite preview's look: a framed well, which a free slot leaves empty.
platform::PictureBox* dressPreview(platform::PictureBox* preview)
{
    QImage well(preview->size(), QImage::Format_RGB32);
    well.fill(QColor(176, 156, 116));
    QPainter painter(&well);
    painter.setPen(QColor(90, 60, 30));
    painter.drawRect(well.rect().adjusted(0, 0, -1, -1));
    painter.end();
    preview->setPicture(well);
    return preview;
}

// The text with leading and trailing blanks removed and every run of blanks inside made one blank.
std::string collapseSpaces(std::string_view text)
{
    std::string out;
    for (char c : platform::trimBlanks(text)) {
        if (c == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out.push_back(c);
    }
    return out;
}

void status(const char* line)
{
    AppendMenuStatus(line, StatusColourProgress);
}

constexpr int kSpriteCell = 32;
constexpr int kStandingDownX = 96;

// Copies the current frame of sprite `sprite` from the sprite sheet to pixel (2, 2) of the preview. The
// number comes from the server: a cell that is not wholly inside the sheet (negative, beyond the last
// row, or before the sheet is loaded) draws nothing, as the blitter refuses such copies. True when drawn.
bool drawSpritePreview(platform::PictureBox& preview, double sprite, int frame)
{
    const platform::draw::Surface& sheet = frmGFX.picSprites;
    const double top = platform::roundHalfEven(sprite * kSpriteCell);
    const int left = kStandingDownX + kSpriteCell * frame;
    if (!(top >= 0 && top + kSpriteCell <= sheet.height()) || left + kSpriteCell > sheet.width())
        return false;
    preview.paintFrom(2, 2, sheet.image(), QRect(left, static_cast<int>(top), kSpriteCell, kSpriteCell));
    return true;
}

// Shows `sprite` in the preview, or its empty well when there is none to show (a free slot, a number outside
// the sheet). The well keeps what was drawn into it, so without the clearing a slot freed by a deletion, or a
// class without a picture, would go on showing the sprite of the character or class before it.
void showSpritePreview(platform::PictureBox& preview, std::optional<double> sprite, int frame, bool& drawn)
{
    if (sprite && drawSpritePreview(preview, *sprite, frame)) {
        drawn = true;
        return;
    }
    if (drawn)
        preview.Cls();
    drawn = false;
}

// The shared animation step of a preview timer's tick. False, changing nothing, when the timer must not
// act: the start window (still loaded, so a tick never creates it) or the timer's panel is not visible.
bool advancePreviewFrame(platform::PictureBox* frmMainMenu::*panel)
{
    if (!platform::forms::isLoaded<frmMainMenu>())
        return false;
    auto& menu = platform::forms::get<frmMainMenu>();
    if (!menu.isVisible() || !(menu.*panel)->isVisible())
        return false;
    auto& panels = MenuPanels();
    ++panels.CharSpriteTick;
    if (panels.CharSpriteTick > 59) {
        panels.CharSpriteFrame = 0;
        panels.CharSpriteTick = 0;
    } else if (panels.CharSpriteTick > 29) {
        panels.CharSpriteFrame = 1;
    }
    return true;
}

} // namespace

void LoginPanels::buildCharacterControls(frmMainMenu& menu)
{
    namespace build = platform::build;
    QWidget* list = menu.picCharsMenu;
    // The selection shape lies beneath the rows it outlines; its Top is that of the chosen row's preview.
    shpCharSelect = new QFrame(list);
    build::place(shpCharSelect, "shpCharSelect", {60, kRowTopTw, 3450, 705});
    shpCharSelect->setFrameShape(QFrame::Box);
    platform::setInk(shpCharSelect, platform::steady(QColor(150, 30, 20)));
    shpCharSelect->hide();
    for (int i = 0; i < 3; ++i) {
        const int top = kRowTopTw + i * kListRowStepTw;
        build::label(list, "", QStringLiteral("Char%1:").arg(i + 1), {120, top + 30, 570, 210}, panelCaptionLook());
        picCharSprite[i] = dressPreview(build::picture(
            list, {"picCharSprite", i}, {720, top, kSpriteBoxTw, kSpriteBoxTw}, {.pointer = build::Pointer::Hand}));
        // Three lines beside the preview; a click on any of them chooses the row.
        const std::tuple<platform::ClickLabel**, const char*, QString, platform::RectTw> lines[] = {
            {&menu.lblCharName[i],
             "lblCharName",
             QStringLiteral("Character Name"),
             {kRowTextLeftTw, top + 30, 2010, 210}},
            {&lblLevelTbl[i], "lblLevelTbl", QStringLiteral("Level"), {kRowTextLeftTw, top + 240, 480, 210}},
            {&lblCharacterLevel[i], "lblCharacterLevel", QStringLiteral("999"), {1920, top + 240, 1470, 210}},
            {&lblCharacterClass[i],
             "lblCharacterClass",
             QStringLiteral("Class"),
             {kRowTextLeftTw, top + 450, 2010, 210}},
        };
        for (const auto& [target, name, caption, at] : lines) {
            *target = build::clickLabel(list, {name, i}, caption, at, panelCaptionLook());
            (*target)->onClick = [i] { SelectCharSlot(i); };
        }
        // Never shown: it keeps the place every new control has.
        lblSprite[i] = new QLabel(list);
        build::place(lblSprite[i], "lblSprite", platform::RectTw::fromPixels(lblSprite[i]->geometry()));
        lblSprite[i]->hide();
        picCharSprite[i]->onClick = [i] { picCharSprite_Click(i); };
        picCharSprite[i]->onDblClick = [i] { picCharSprite_DblClick(i); };
    }
    shpCharSelect->lower();
    // "New" and "Use" share a place: a free slot shows only "New", a used one "Use" instead.
    picNewChar = dressPanelCommand(build::clickLabel(list, "picNewChar", QStringLiteral("New"),
                                                     commandPlace(120, kListCommandTopTw, 780), panelCommandLook()));
    picUseChar = dressPanelCommand(build::clickLabel(list, "picUseChar", QStringLiteral("Use"),
                                                     commandPlace(120, kListCommandTopTw, 780), panelCommandLook()));
    picUseChar->setToolTip(QStringLiteral("Log in with this character"));
    picUseCharInvisible =
        dressPanelCommand(build::clickLabel(list, "picUseCharInvisible", QStringLiteral("Hide"),
                                            commandPlace(960, kListCommandTopTw, 780), panelCommandLook()));
    picUseCharInvisible->setToolTip(QStringLiteral("Invisible Admin Login"));
    picUseCharInvisible->hide();
    picDelChar = dressPanelCommand(build::clickLabel(list, "picDelChar", QStringLiteral("Delete"),
                                                     commandPlace(1800, kListCommandTopTw, 780), panelCommandLook()));
    cmdCancelChar =
        dressPanelCommand(build::clickLabel(list, "cmdCancelChar", QStringLiteral("Cancel"),
                                            commandPlace(2640, kListCommandTopTw, 780), panelCommandLook()));
    picNewChar->onClick = [] { picNewChar_Click(); };
    picUseChar->onClick = [] { picUseChar_Click(); };
    picUseCharInvisible->onClick = [] { picUseCharInvisible_Click(); };
    picDelChar->onClick = [] { picDelChar_Click(); };
    cmdCancelChar->onClick = [] { cmdCancelChar_Click(); };
    // Both preview timers run from the start; a tick while their panel is not on screen would return at
    // once, so none comes then.
    tmrBltCharCreateSprite = new platform::Timer(this, 1);
    tmrBltCharCreateSprite->setObjectName(QStringLiteral("tmrBltCharCreateSprite"));
    tmrBltCharCreateSprite->onTick = [] { tmrBltCharCreateSprite_Timer(); };
    tmrBltCharCreateSprite->pauseWhileHidden(list, true);

    QWidget* creation = menu.picNewCharMenu;
    build::label(creation, "", QStringLiteral("Character Creation"), kTitlePlace, panelTitleLook());
    build::label(creation, "", QStringLiteral("Name:"), {120, 450, 480, kCaptionHeightTw}, panelCaptionLook());
    menu.txtNewCharName =
        dressPanelTextBox(build::textBox(creation, "txtNewCharName", {660, 420, 1950, kTextBoxHeightTw},
                                         {.maxLength = kAccountTextMaxLength}),
                          false);
    menu.cmbClass = build::dropDown(creation, "cmbClass", {660, 780, 1950, 315});
    menu.cmbClass->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    picCharSprite2 = dressPreview(build::picture(creation, "picCharSprite2", {2790, 420, kSpriteBoxTw, kSpriteBoxTw}));
    // Each class value: its caption, and the value beside it in its own colour.
    const std::tuple<QLabel**, const char*, QString, int, int, QColor> values[] = {
        {&lblHP, "lblHP", QStringLiteral("HP"), 120, 1230, QColor(128, 0, 0)},
        {&lblMP, "lblMP", QStringLiteral("MP"), 1740, 1230, QColor(0, 0, 128)},
        {&lblSTR, "lblSTR", QStringLiteral("STR"), 120, 1470, QColor(128, 128, 128)},
        {&lblDEF, "lblDEF", QStringLiteral("DEF"), 1740, 1470, QColor(128, 128, 128)},
        {&lblSpeed, "lblSpeed", QStringLiteral("SPEED"), 120, 1710, QColor(128, 128, 128)},
        {&lblMagi, "lblMagi", QStringLiteral("MAGI"), 1740, 1710, QColor(128, 128, 128)},
    };
    for (const auto& [target, name, caption, leftTw, topTw, colour] : values) {
        build::label(creation, "", caption, {leftTw, topTw, 480, kCaptionHeightTw}, panelCaptionLook());
        *target = build::label(creation, name, QStringLiteral("0"), {leftTw + 540, topTw, 1050, kCaptionHeightTw},
                               panelCaptionLook({.ink = platform::steady(colour)}));
    }
    menu.chkUltimate = new platform::TickLabel(creation);
    build::place(menu.chkUltimate, "chkUltimate", {120, 2010, kTickWidthTw, kTickHeightTw});
    dressPanelTick(menu.chkUltimate);
    menu.chkUltimate->hide();
    lblUltimateCharText = build::label(creation, "lblUltimateCharText", QStringLiteral("Ultimate Character"),
                                       {405, 2010, 1650, 240}, panelCaptionLook());
    lblUltimateCharText->hide();
    picAddChar =
        dressPanelCommand(build::clickLabel(creation, "picAddChar", QStringLiteral("Ok"),
                                            commandPlace(kOkCommandLeftTw, kCommandTopTw), panelCommandLook()));
    cmdCancelNewChar =
        dressPanelCommand(build::clickLabel(creation, "cmdCancelNewChar", QStringLiteral("Cancel"),
                                            commandPlace(kCancelCommandLeftTw, kCommandTopTw), panelCommandLook()));
    tmrBltNewCharSprite = new platform::Timer(this, 1);
    tmrBltNewCharSprite->setObjectName(QStringLiteral("tmrBltNewCharSprite"));
    tmrBltNewCharSprite->onTick = [] { tmrBltNewCharSprite_Timer(); };
    tmrBltNewCharSprite->pauseWhileHidden(creation, true);
    picAddChar->onClick = [] { picAddChar_Click(); };
    cmdCancelNewChar->onClick = [] { cmdCancelNewChar_Click(); };
    menu.cmbClass->onClick = [] { cmbClass_Click(); };

    // The message of the day: green text in the narrow face the design names, over the panel's dark board.
    lblMotd = build::label(menu.picMotd, "lblMotd", {}, menu_layout::MotdText,
                           panelCaptionLook({.align = Qt::AlignTop | Qt::AlignLeft,
                                             .font = platform::designFont("Arial Narrow", 12),
                                             .ink = platform::steady(QColor(0, 192, 0))}));
    lblMotd->setWordWrap(true);
}

bool IsCharSlotInUse(int index)
{
    auto& panels = MenuPanels();
    if (index < 0 || index > 2)
        return false;
    return !panels.lblCharacterLevel[index]->text().trimmed().isEmpty();
}

void SelectCharSlot(int index)
{
    if (index < 0 || index > 2)
        return;
    auto& panels = MenuPanels();
    panels.shpCharSelect->hide();
    panels.shpCharSelect->move(panels.shpCharSelect->x(), panels.picCharSprite[index]->y());
    SelectedCharSlot = static_cast<std::uint8_t>(index + 1);
    panels.shpCharSelect->show();
    const bool inUse = IsCharSlotInUse(index);
    panels.picNewChar->setVisible(!inUse);
    panels.picUseChar->setVisible(inUse);
    panels.picDelChar->setVisible(inUse);
    panels.picUseCharInvisible->setVisible(inUse && CharSlotAccess[index + 1] >= 2);
}

void picCharSprite_Click(int index)
{
    SelectCharSlot(index);
}

void picCharSprite_DblClick(int index)
{
    SelectCharSlot(index);
    RunMenuAction(IsCharSlotInUse(index) ? MenuActionUseCharacter : MenuActionGetClasses);
}

void picNewChar_Click()
{
    RunMenuAction(MenuActionGetClasses);
}

void picUseChar_Click()
{
    MenuPanels().InvisLogin = 0;
    RunMenuAction(MenuActionUseCharacter);
}

void picUseCharInvisible_Click()
{
    MenuPanels().InvisLogin = 1;
    RunMenuAction(MenuActionUseCharacter);
}

void picDelChar_Click()
{
    const auto answer =
        platform::MsgBox(QStringLiteral("Are you sure you wish to delete this character?"), platform::MsgButtons::YesNo,
                         platform::MsgIcon::None, QStringLiteral("Velmora"));
    if (answer == platform::MsgResult::Yes)
        RunMenuAction(MenuActionDeleteCharacter);
}

void cmdCancelChar_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    DropConnection();
    status("Cancelled login.");
    menu.picLoginMenu->show();
    menu.picCharsMenu->hide();
}

void ShowClassValues(int index)
{
    auto& panels = MenuPanels();
    const ClassRecord& c = Classes[index];
    panels.lblHP->setText(QString::number(c.HP));
    panels.lblMP->setText(QString::number(c.MP));
    panels.lblSTR->setText(QString::number(c.Str));
    panels.lblDEF->setText(QString::number(c.Def));
    panels.lblSpeed->setText(QString::number(c.Speed));
    panels.lblMagi->setText(QString::number(c.Magi));
}

void tmrBltCharCreateSprite_Timer()
{
    if (!advancePreviewFrame(&frmMainMenu::picCharsMenu))
        return;
    auto& panels = MenuPanels();
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string sprite = platform::fromUnicode(panels.lblSprite[i]->text());
        showSpritePreview(*panels.picCharSprite[i],
                          sprite.empty() ? std::nullopt : std::optional(platform::numericValue(sprite)),
                          panels.CharSpriteFrame, panels.listPreviewDrawn[i]);
    }
}

void tmrBltNewCharSprite_Timer()
{
    if (!advancePreviewFrame(&frmMainMenu::picNewCharMenu))
        return;
    // Before the class list has filled the box, or past its end, there is no class to show.
    const int index = platform::forms::get<frmMainMenu>().cmbClass->ListIndex();
    auto& panels = MenuPanels();
    showSpritePreview(*panels.picCharSprite2,
                      Classes.contains(index) ? std::optional<double>(Classes[index].Sprite) : std::nullopt,
                      panels.CharSpriteFrame, panels.classPreviewDrawn);
}

void cmbClass_Click()
{
    const int index = platform::forms::get<frmMainMenu>().cmbClass->ListIndex();
    if (Classes.contains(index))
        ShowClassValues(index);
}

void picAddChar_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    const std::string name(platform::trimBlanks(platform::fromUnicode(menu.txtNewCharName->text())));
    if (name.find_first_of("/\\") != std::string::npos) {
        status("Invalid character name.");
        return;
    }
    menu.txtNewCharName->setText(platform::toUnicode(collapseSpaces(name)));
    if (name.empty())
        return;
    if (HasNonPrintableAscii(name)) {
        status("You cannot use high ascii chars in your name, please reenter.");
        menu.txtNewCharName->setText(QString());
        return;
    }
    if (menu.chkUltimate->isTicked()) {
        const auto answer = platform::MsgBox(
            QStringLiteral("You are about to create an Ultimate Velmora Character, which will only last as long as "
                           "you survive.\r\nOnce this character dies it will be gone forever, are you sure you "
                           "wish to continue?"),
            platform::MsgButtons::YesNo, platform::MsgIcon::None, QStringLiteral("Velmora"));
        if (answer != platform::MsgResult::Yes)
            return;
    }
    RunMenuAction(MenuActionAddCharacter);
}

void cmdCancelNewChar_Click()
{
    auto& menu = platform::forms::get<frmMainMenu>();
    menu.picCharsMenu->show();
    menu.picNewCharMenu->hide();
    status("Cancelled character creation.");
}

} // namespace velmora
