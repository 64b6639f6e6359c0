// The character panels of the start window: the list of the account's three slots and the creation of a
// character. Both work over the connection the log-in opened; every request goes through RunMenuAction.
#include "client/core/modGameLogic.h"
#include "client/core/modMenuActions.h"
#include "client/net/modAccountRequests.h"
#include "client/net/modClientTCP.h"
#include "client/records/ContentRecords.h"
#include "client/render/frmGFX.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/menu/frmMainMenuPanels.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace velmora {

namespace {

constexpr int kRowTopTw = 150;
constexpr int kRowHeightTw = 700;
constexpr int kSpriteBoxTw = 565;

platform::ClickLabel* makeCommand(QWidget* panel, const char* name, const QString& caption, int leftTw, int topTw)
{
    return MakePanelCommand(panel, name, caption, leftTw, topTw, 650);
}

platform::ClickLabel* makeSlotLabel(QWidget* panel, const char* name, int index, const QString& caption, int leftTw,
                                    int topTw, int widthTw)
{
    auto* label = new platform::ClickLabel(caption, panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty("index", index);
    platform::placeTw(label, leftTw, topTw, widthTw, 285);
    return label;
}

QLabel* makeValue(QWidget* panel, const char* name, const QString& caption, int leftTw, int topTw, QColor colour)
{
    auto* title = new QLabel(caption, panel);
    platform::placeTw(title, leftTw, topTw, 600, 285);
    auto* value = new QLabel(QStringLiteral("0"), panel);
    value->setObjectName(QString::fromLatin1(name));
    QPalette palette = value->palette();
    palette.setColor(QPalette::WindowText, colour);
    value->setPalette(palette);
    platform::placeTw(value, leftTw + 600, topTw, 500, 285);
    return value;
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
// row, or before the sheet is loaded) draws nothing, as the blitter refuses such copies.
void drawSpritePreview(platform::PictureBox& preview, double sprite, int frame)
{
    const platform::draw::Surface& sheet = frmGFX.picSprites;
    const double top = platform::roundHalfEven(sprite * kSpriteCell);
    const int left = kStandingDownX + kSpriteCell * frame;
    if (!(top >= 0 && top + kSpriteCell <= sheet.height()) || left + kSpriteCell > sheet.width())
        return;
    preview.paintFrom(2, 2, sheet.image(), QRect(left, static_cast<int>(top), kSpriteCell, kSpriteCell));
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
    QWidget* list = menu.picCharsMenu;
    shpCharSelect = new QFrame(list);
    shpCharSelect->setObjectName(QStringLiteral("shpCharSelect"));
    shpCharSelect->setFrameShape(QFrame::Box);
    platform::placeTw(shpCharSelect, 60, kRowTopTw - 45, 3450, kSpriteBoxTw + 90);
    shpCharSelect->hide();
    for (int i = 0; i < 3; ++i) {
        const int top = kRowTopTw + i * kRowHeightTw;
        auto* caption = new QLabel(QStringLiteral("Char%1:").arg(i + 1), list);
        platform::placeTw(caption, 120, top, 600, 285);
        picCharSprite[i] = new platform::PictureBox(list);
        picCharSprite[i]->setObjectName(QStringLiteral("picCharSprite"));
        picCharSprite[i]->setProperty("index", i);
        platform::placeTw(picCharSprite[i], 750, top, kSpriteBoxTw, kSpriteBoxTw);
        platform::placeTw(menu.lblCharName[i], 1400, top, 2000, 285);
        menu.lblCharName[i]->setText(QStringLiteral("Character Name"));
        lblLevelTbl[i] = makeSlotLabel(list, "lblLevelTbl", i, QStringLiteral("Level"), 1400, top + 285, 500);
        lblCharacterLevel[i] = makeSlotLabel(list, "lblCharacterLevel", i, QStringLiteral("999"), 1900, top + 285, 500);
        lblCharacterClass[i] =
            makeSlotLabel(list, "lblCharacterClass", i, QStringLiteral("Class"), 2400, top + 285, 1100);
        lblSprite[i] = new QLabel(list);
        lblSprite[i]->setObjectName(QStringLiteral("lblSprite"));
        lblSprite[i]->hide();
        for (platform::ClickLabel* label :
             {menu.lblCharName[i], lblLevelTbl[i], lblCharacterLevel[i], lblCharacterClass[i]})
            label->onClick = [i] { SelectCharSlot(i); };
        picCharSprite[i]->onClick = [i] { picCharSprite_Click(i); };
        picCharSprite[i]->onDblClick = [i] { picCharSprite_DblClick(i); };
    }
    picNewChar = makeCommand(list, "picNewChar", QStringLiteral("New"), 150, 2300);
    picUseChar = makeCommand(list, "picUseChar", QStringLiteral("Use"), 800, 2300);
    picUseChar->setToolTip(QStringLiteral("Log in with this character"));
    picUseCharInvisible = makeCommand(list, "picUseCharInvisible", QStringLiteral("Hide"), 1450, 2300);
    picUseCharInvisible->setToolTip(QStringLiteral("Invisible Admin Login"));
    picUseCharInvisible->hide();
    picDelChar = makeCommand(list, "picDelChar", QStringLiteral("Delete"), 2100, 2300);
    cmdCancelChar = makeCommand(list, "cmdCancelChar", QStringLiteral("Cancel"), 2750, 2300);
    picNewChar->onClick = [] { picNewChar_Click(); };
    picUseChar->onClick = [] { picUseChar_Click(); };
    picUseCharInvisible->onClick = [] { picUseCharInvisible_Click(); };
    picDelChar->onClick = [] { picDelChar_Click(); };
    cmdCancelChar->onClick = [] { cmdCancelChar_Click(); };
    // Both preview timers run from the start; a tick while their panel is hidden returns at once.
    tmrBltCharCreateSprite = new platform::Timer(this, 1);
    tmrBltCharCreateSprite->setObjectName(QStringLiteral("tmrBltCharCreateSprite"));
    tmrBltCharCreateSprite->onTick = [] { tmrBltCharCreateSprite_Timer(); };

    QWidget* creation = menu.picNewCharMenu;
    lblHP = makeValue(creation, "lblHP", QStringLiteral("HP"), 150, 1800, QColor(128, 0, 0));
    lblMP = makeValue(creation, "lblMP", QStringLiteral("MP"), 1800, 1800, QColor(0, 0, 128));
    lblSTR = makeValue(creation, "lblSTR", QStringLiteral("STR"), 150, 2050, QColor(128, 128, 128));
    lblDEF = makeValue(creation, "lblDEF", QStringLiteral("DEF"), 1800, 2050, QColor(128, 128, 128));
    lblSpeed = makeValue(creation, "lblSpeed", QStringLiteral("SPEED"), 150, 2300, QColor(128, 128, 128));
    lblMagi = makeValue(creation, "lblMagi", QStringLiteral("MAGI"), 1800, 2300, QColor(128, 128, 128));
    lblUltimateCharText = new QLabel(QStringLiteral("Ultimate Character"), creation);
    lblUltimateCharText->setObjectName(QStringLiteral("lblUltimateCharText"));
    platform::placeTw(lblUltimateCharText, 450, 1400, 2000, 285);
    lblUltimateCharText->hide();
    menu.chkUltimate->hide();
    menu.txtNewCharName->setMaxLength(20);
    picAddChar = makeCommand(creation, "picAddChar", QStringLiteral("Ok"), 2100, 2550);
    cmdCancelNewChar = makeCommand(creation, "cmdCancelNewChar", QStringLiteral("Cancel"), 2750, 2550);
    picCharSprite2 = new platform::PictureBox(creation);
    picCharSprite2->setObjectName(QStringLiteral("picCharSprite2"));
    platform::placeTw(picCharSprite2, 2750, 1230, kSpriteBoxTw, kSpriteBoxTw);
    tmrBltNewCharSprite = new platform::Timer(this, 1);
    tmrBltNewCharSprite->setObjectName(QStringLiteral("tmrBltNewCharSprite"));
    tmrBltNewCharSprite->onTick = [] { tmrBltNewCharSprite_Timer(); };
    picAddChar->onClick = [] { picAddChar_Click(); };
    cmdCancelNewChar->onClick = [] { cmdCancelNewChar_Click(); };
    menu.cmbClass->onClick = [] { cmbClass_Click(); };

    lblMotd = new QLabel(menu.picMotd);
    lblMotd->setObjectName(QStringLiteral("lblMotd"));
    lblMotd->setTextFormat(Qt::PlainText);
    lblMotd->setWordWrap(true);
    lblMotd->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    platform::placeTw(lblMotd, 300, 450, 5025, 3000);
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
    panels.shpCharSelect->move(panels.shpCharSelect->x(), panels.picCharSprite[index]->y() - 3);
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
    for (int i = 0; i < 3; ++i) {
        const std::string sprite = platform::fromUnicode(panels.lblSprite[i]->text());
        if (!sprite.empty())
            drawSpritePreview(*panels.picCharSprite[i], platform::numericValue(sprite), panels.CharSpriteFrame);
    }
}

void tmrBltNewCharSprite_Timer()
{
    if (!advancePreviewFrame(&frmMainMenu::picNewCharMenu))
        return;
    // Before the class list has filled the box, or past its end, there is no class to show.
    const int index = platform::forms::get<frmMainMenu>().cmbClass->ListIndex();
    auto& panels = MenuPanels();
    if (Classes.contains(index))
        drawSpritePreview(*panels.picCharSprite2, Classes[index].Sprite, panels.CharSpriteFrame);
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
