#include "client/admin/frmAdminCreatePet.h"

#include "client/net/modStaffRequests.h"
#include "client/render/GameArt.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>

namespace velmora {

namespace {

using platform::placeTw;

constexpr int kClientWidthTw = 5100;
constexpr int kClientHeightTw = 4560;
constexpr int kLabelLeftTw = 240;
constexpr int kBoxLeftTw = 1560;
constexpr int kBoxWidthTw = 3300;
constexpr int kRowTw = 420;

QLabel* caption(QWidget* parent, const char* name, const char* text, int leftTw, int topTw, int widthTw = 1260)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    placeTw(l, leftTw, topTw, widthTw, 300);
    return l;
}

platform::TextBox* box(QWidget* parent, const char* name, int topTw, int leftTw = kBoxLeftTw, int widthTw = kBoxWidthTw)
{
    auto* t = new platform::TextBox(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setMaxLength(20);
    placeTw(t, leftTw, topTw, widthTw, 330);
    return t;
}

platform::CommandButton* button(QWidget* parent, const char* name, const char* text, int leftTw, int topTw)
{
    auto* b = new platform::CommandButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTw(b, leftTw, topTw, 1440, 405);
    return b;
}

bool refused(double value, double highest, const char* message)
{
    if (value > 0 && value <= highest)
        return false;
    platform::MsgBox(QString::fromLatin1(message), platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                     QStringLiteral("Velmora"));
    return true;
}

double valueOf(const platform::TextBox* box)
{
    return platform::numericValue(platform::fromUnicode(box->Text()));
}

} // namespace

frmAdminCreatePet::frmAdminCreatePet()
{
    setObjectName(QStringLiteral("frmAdminCreatePet"));
    setCaption(QStringLiteral("Velmora (Admin Pet Creation)"));
    setFont(platform::designFont("Arial", 11));
    setFixedSize(platform::tw(kClientWidthTw), platform::tw(kClientHeightTw));
    QPalette look = palette();
    look.setBrush(QPalette::Window, QBrush(LoadWindowPicture("frmAdminCreatePet")));
    look.setColor(QPalette::WindowText, QColor(230, 230, 236));
    setPalette(look);
    setAutoFillBackground(true);

    int top = 240;
    caption(this, "lblPlayer", "For Player:", kLabelLeftTw, top + 15);
    txtPlayer = box(this, "txtPlayer", top);
    top += kRowTw;
    caption(this, "lblName", "Pet Name:", kLabelLeftTw, top + 15);
    txtName = box(this, "txtName", top);
    top += kRowTw + 60;

    caption(this, "lblSpriteCaption", "Sprite", kLabelLeftTw, top + 15);
    scrlSprite = new platform::ScrollBar(Qt::Horizontal, this);
    scrlSprite->setObjectName(QStringLiteral("scrlSprite"));
    scrlSprite->setRange(0, 500);
    placeTw(scrlSprite, kBoxLeftTw, top, 2520, 285);
    lblSprite = caption(this, "lblSprite", "0", 4200, top + 15, 660);
    top += kRowTw;
    picSprite = new platform::PictureBox(this);
    picSprite->setObjectName(QStringLiteral("picSprite"));
    picSprite->setBackColor(Qt::black);
    placeTw(picSprite, kBoxLeftTw, top, 480, 480);
    top += 480 + 180;

    caption(this, "lblLevel", "LEVEL", kLabelLeftTw, top + 15);
    txtLevel = box(this, "txtLevel", top, kBoxLeftTw, 1500);
    txtLevel->setText(QStringLiteral("1"));
    top += kRowTw;
    caption(this, "lblStr", "STR", kLabelLeftTw, top + 15);
    txtStr = box(this, "txtStr", top, kBoxLeftTw, 1500);
    txtStr->setText(QStringLiteral("1"));
    top += kRowTw;
    caption(this, "lblDef", "DEF", kLabelLeftTw, top + 15);
    txtDef = box(this, "txtDef", top, kBoxLeftTw, 1500);
    txtDef->setText(QStringLiteral("1"));
    cmdDefaults = button(this, "cmdDefaults", "Defaults", 3360, top - kRowTw);
    top += kRowTw + 180;

    cmdOk = button(this, "cmdOk", "Ok", 1080, top);
    cmdCancel = button(this, "cmdCancel", "Cancel", 2760, top);

    tmrSprite = new platform::Timer(this, 50, true);
    tmrSprite->setObjectName(QStringLiteral("tmrSprite"));

    scrlSprite->onChange = [this] { scrlSprite_Change(); };
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    cmdDefaults->onClick = [this] { cmdDefaults_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmAdminCreatePet::scrlSprite_Change()
{
    lblSprite->setText(QString::number(scrlSprite->value()));
}

void frmAdminCreatePet::tmrSprite_Timer()
{
    DrawStandingSprite(*picSprite, scrlSprite->value());
}

void frmAdminCreatePet::cmdDefaults_Click()
{
    txtLevel->setText(QStringLiteral("1"));
    txtStr->setText(QStringLiteral("5"));
    txtDef->setText(QStringLiteral("5"));
}

void frmAdminCreatePet::cmdOk_Click()
{
    const double level = valueOf(txtLevel);
    if (refused(level, 500, "Invalid level"))
        return;
    const double str = valueOf(txtStr);
    if (refused(str, 32767, "Invalid str"))
        return;
    const double def = valueOf(txtDef);
    if (refused(def, 32767, "Invalid def"))
        return;
    SendAdminNewPet(platform::fromUnicode(txtPlayer->Text()), platform::fromUnicode(txtName->Text()),
                    static_cast<std::int16_t>(scrlSprite->value()), level, str, def);
    platform::unloadForm(this);
}

void frmAdminCreatePet::cmdCancel_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
