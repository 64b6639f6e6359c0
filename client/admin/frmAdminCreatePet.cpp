/*
 * Builds the staff pet-creation window in twips: two name boxes, a sprite scroll bar whose value
 * is shown in a label, a picture a timer redraws every 50 ms, and three stat boxes. Ok reads each
 * stat as a number and refuses the first one outside its range with a message box. Otherwise it
 * sends the request and unloads the window. Cancel only unloads it.
 */
#include "client/admin/frmAdminCreatePet.h"

#include "client/net/modStaffRequests.h"
#include "client/render/GameArt.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

namespace build = platform::build;
using platform::RectTw;

// Client area in twips; the rows below start at a top of 240 and step down by kRowTw, with extra
// gaps around the sprite picture.
constexpr int kClientWidthTw = 5100;
constexpr int kClientHeightTw = 4560;
constexpr int kLabelLeftTw = 240;
constexpr int kBoxLeftTw = 1560;
constexpr int kBoxWidthTw = 3300;
constexpr int kStatWidthTw = 1500;
constexpr int kRowTw = 420;
// Every text box on the window, name and stat alike, takes at most 20 characters.
constexpr int kBoxMaxLength = 20;

// The places of one row, from its top: the caption sits 15 twips lower than the box beside it.
constexpr RectTw captionAt(int topTw, int leftTw = kLabelLeftTw, int widthTw = 1260)
{
    return {leftTw, topTw + 15, widthTw, 300};
}

constexpr RectTw boxAt(int topTw, int widthTw = kBoxWidthTw)
{
    return {kBoxLeftTw, topTw, widthTw, 330};
}

constexpr RectTw buttonAt(int leftTw, int topTw)
{
    return {leftTw, topTw, 1440, 405};
}

// Returns true, after showing the message, unless the value is above zero and no more than
// highest; e.g. level 0 or 501 is refused and 500 passes.
bool refused(double value, double highest, const char* message)
{
    if (value > 0 && value <= highest)
        return false;
    platform::MsgBox(QString::fromLatin1(message), platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                     QStringLiteral("Velmora"));
    return true;
}

// The box's text is converted back to code-page text and read as a number by numericValue.
double valueOf(const platform::TextBox* box)
{
    return platform::numericValue(platform::fromUnicode(box->Text()));
}

} // namespace

frmAdminCreatePet::frmAdminCreatePet()
{
    build::window(this, "frmAdminCreatePet", QStringLiteral("Velmora (Admin Pet Creation)"), kClientWidthTw,
                  kClientHeightTw, platform::designFont("Arial", 11));
    QPalette look = palette();
    look.setBrush(QPalette::Window, QBrush(LoadWindowPicture("frmAdminCreatePet")));
    setPalette(look);
    platform::setInk(this, {.fore = QColor(230, 230, 236), .steady = true});
    setAutoFillBackground(true);

    const build::TextBoxOptions nameBox{.maxLength = kBoxMaxLength};
    const build::TextBoxOptions statBox{.maxLength = kBoxMaxLength, .text = QStringLiteral("1")};
    int top = 240;
    build::label(this, "lblPlayer", "For Player:", captionAt(top));
    txtPlayer = build::textBox(this, "txtPlayer", boxAt(top), nameBox);
    top += kRowTw;
    build::label(this, "lblName", "Pet Name:", captionAt(top));
    txtName = build::textBox(this, "txtName", boxAt(top), nameBox);
    // The extra 60 twips separate the name rows from the sprite rows.
    top += kRowTw + 60;

    build::label(this, "lblSpriteCaption", "Sprite", captionAt(top));
    scrlSprite =
        build::scrollBar(this, "scrlSprite", {kBoxLeftTw, top, 2520, 285}, {.min = 0, .max = 500, .largeStep = 10});
    lblSprite = build::label(this, "lblSprite", "0", captionAt(top, 4200, 660));
    top += kRowTw;
    picSprite = build::picture(this, "picSprite", {kBoxLeftTw, top, 480, 480}, {.back = Qt::black});
    // The 480-twip picture plus 180 twips of space pushes the stat rows below it.
    top += 480 + 180;

    build::label(this, "lblLevel", "LEVEL", captionAt(top));
    txtLevel = build::textBox(this, "txtLevel", boxAt(top, kStatWidthTw), statBox);
    top += kRowTw;
    build::label(this, "lblStr", "STR", captionAt(top));
    txtStr = build::textBox(this, "txtStr", boxAt(top, kStatWidthTw), statBox);
    top += kRowTw;
    build::label(this, "lblDef", "DEF", captionAt(top));
    txtDef = build::textBox(this, "txtDef", boxAt(top, kStatWidthTw), statBox);
    // top is already at the DEF row here, so top - kRowTw puts Defaults beside the STR row.
    cmdDefaults = build::button(this, "cmdDefaults", "Defaults", buttonAt(3360, top - kRowTw));
    top += kRowTw + 180;

    cmdOk = build::button(this, "cmdOk", "Ok", buttonAt(1080, top));
    cmdCancel = build::button(this, "cmdCancel", "Cancel", buttonAt(2760, top));

    tmrSprite = new platform::Timer(this, 50, true);
    tmrSprite->setObjectName(QStringLiteral("tmrSprite"));

    build::showValueIn(lblSprite, scrlSprite);
    // Each tick redraws the standing sprite for the current scroll value, so the picture follows
    // the scroll bar.
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    cmdDefaults->onClick = [this] { cmdDefaults_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmAdminCreatePet::tmrSprite_Timer()
{
    DrawStandingSprite(*picSprite, scrlSprite->value());
}

// Sets level 1 and strength and defence 5, while every stat box starts at 1.
void frmAdminCreatePet::cmdDefaults_Click()
{
    txtLevel->setText(QStringLiteral("1"));
    txtStr->setText(QStringLiteral("5"));
    txtDef->setText(QStringLiteral("5"));
}

void frmAdminCreatePet::cmdOk_Click()
{
    // The checks run in the order level, strength, defence. The first refusal returns with nothing
    // sent and the window still open.
    const double level = valueOf(txtLevel);
    if (refused(level, 500, "Invalid level"))
        return;
    const double str = valueOf(txtStr);
    if (refused(str, 32767, "Invalid str"))
        return;
    const double def = valueOf(txtDef);
    if (refused(def, 32767, "Invalid def"))
        return;
    // The sprite value is narrowed to 16 bits, which the 0..500 scroll range fits. The stats go as
    // the doubles that passed their checks.
    SendAdminNewPet(platform::fromUnicode(txtPlayer->Text()), platform::fromUnicode(txtName->Text()),
                    static_cast<std::int16_t>(scrlSprite->value()), level, str, def);
    // The window unloads only after a send. A refused value leaves it open for correction.
    platform::unloadForm(this);
}

void frmAdminCreatePet::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
