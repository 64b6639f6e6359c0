// The game window's pet menu: the own pet's name, figures, bars, behaviour and appearance, and the pet commands
// the server carries out; the follower picture beside the play field, whose click releases the follower.
#include "client/net/modPetRequests.h"
#include "client/net/modPlayRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMainVelmoraControls.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

namespace gl = game_layout;
using namespace game_controls;

frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

std::int64_t now()
{
    return platform::GetTickCount();
}

// A pet command at most once per 800 ms; the own character shows its action frame.
void petCommand(PetCommand code)
{
    if (!OwnActionWaitOver(800))
        return;
    SendPetCommand(code);
    if (!IsPlayerNumber(MyIndex))
        return;
    Players[MyIndex].Attacking = 1;
    Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now());
}

// A point button: at most once per 300 ms, the timer set before the request.
void petPoint(PetCommand code)
{
    if (!OwnActionWaitOver(300))
        return;
    Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now());
    SendPetCommand(code);
}

// The filling of a bar: value / maximum of `frame` pixels, the whole frame from the maximum up. A maximum of 0
// or less has no share: the bar stays empty. Never outside 0..frame.
int barWidth(std::int32_t value, std::int32_t maximum, int frame)
{
    if (maximum <= 0)
        return 0;
    if (value >= maximum)
        return frame;
    const double width = platform::roundHalfEven(double(value) / maximum * frame);
    return static_cast<int>(std::clamp(width, 0.0, double(frame)));
}

QLabel* figure(QWidget* parent, const char* name, const gl::Rect& place)
{
    return caption(parent, name, rectOf(place));
}

} // namespace

void frmMainVelmora::buildPetMenu()
{
    dressPanel(picPetMenu, "picPetMenu");
    lblPetTitle = panelTitle(picPetMenu, gl::PetTitle.name, gl::PetTitle.caption, gl::PetTitle.rect.w,
                             gl::PetTitle.rect.h);
    picPetSprite = pictureIn(picPetMenu, "picPetSprite", rectOf(gl::PetSprite));
    lblPetName = figure(picPetMenu, "lblPetName", gl::PetName);
    caption(picPetMenu, "lblPetLevelCaption", rectOf(gl::PetLevelCaption), Qt::AlignLeft, QStringLiteral("Level:"));
    lblPetLevel = figure(picPetMenu, "lblPetLevel", gl::PetLevel);
    caption(picPetMenu, "lblPetSTRCaption", rectOf(gl::PetStrCaption), Qt::AlignLeft, QStringLiteral("STR:"));
    lblPetSTR = figure(picPetMenu, "lblPetSTR", gl::PetStr);
    caption(picPetMenu, "lblPetDEFCaption", rectOf(gl::PetDefCaption), Qt::AlignLeft, QStringLiteral("DEF:"));
    lblPetDEF = figure(picPetMenu, "lblPetDEF", gl::PetDef);
    caption(picPetMenu, "lblPetPointsCaption", rectOf(gl::PetPointsCaption), Qt::AlignLeft,
            QStringLiteral("Points:"));
    lblPetPoints = figure(picPetMenu, "lblPetPoints", gl::PetPoints);

    // The point buttons take the stat buttons' "+" pictures.
    for (auto [target, name, place] : {std::tuple{&picPetAddSTR, "picPetAddSTR", gl::PetAddStr},
                                       std::tuple{&picPetAddDEF, "picPetAddDEF", gl::PetAddDef}}) {
        *target = pictureIn(picPetMenu, name, rectOf(place), false);
        (*target)->setPicture(picPAddUp->picture());
        (*target)->setCursor(Qt::PointingHandCursor);
    }

    // The two bars: a filling over a dark frame, the figures over both.
    caption(picPetMenu, "lblPetHPCaption", rectOf(gl::PetHpCaption), Qt::AlignLeft, QStringLiteral("Health:"));
    caption(picPetMenu, "lblPetExpCaption", rectOf(gl::PetExpCaption), Qt::AlignLeft, QStringLiteral("Exp:"));
    const std::tuple<platform::PictureBox**, platform::Shape**, QLabel**, const char*, const char*, const char*,
                     gl::Rect, QColor>
        bars[] = {
            {&picPetHPBorder, &shpPetHP, &lblPetHP, "picPetHPBorder", "shpPetHP", "lblPetHP", gl::PetHpBorder,
             QColor(170, 40, 36)},
            {&picPetExpBorder, &shpPetExp, &lblPetExp, "picPetExpBorder", "shpPetExp", "lblPetExp", gl::PetExpBorder,
             QColor(196, 156, 52)},
        };
    for (const auto& [border, shape, label, borderName, shapeName, labelName, place, fill] : bars) {
        *border = pictureIn(picPetMenu, borderName, rectOf(place));
        (*border)->setBackColor(QColor(24, 18, 14));
        (*border)->Cls();
        *shape = new platform::Shape(*border);
        (*shape)->setObjectName(QString::fromLatin1(shapeName));
        (*shape)->setGeometry(0, 0, 0, place.h);
        (*shape)->setFillColor(fill);
        *label = caption(*border, labelName, QRect(0, 0, place.w, place.h), Qt::AlignHCenter);
    }

    caption(picPetMenu, "lblPetBehaviorCaption", rectOf(gl::PetBehaviorCaption), Qt::AlignLeft,
            QStringLiteral("Behavior:"));
    lblPetBehavior = figure(picPetMenu, "lblPetBehavior", gl::PetBehavior);
    caption(picPetMenu, "lblPetMoodCaption", rectOf(gl::PetMoodCaption), Qt::AlignLeft, QStringLiteral("Mood:"));
    lblPetMood = figure(picPetMenu, "lblPetMood", gl::PetMood);
    lblPetAppearance = caption(picPetMenu, "lblPetAppearance", rectOf(gl::PetAppearanceCaption), Qt::AlignLeft,
                               QStringLiteral("Appearance:"));
    lblPetAppearance->hide();
    cmbPetAppearance = new platform::ComboBox(picPetMenu);
    cmbPetAppearance->setObjectName(QStringLiteral("cmbPetAppearance"));
    cmbPetAppearance->setGeometry(rectOf(gl::PetAppearance));
    cmbPetAppearance->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    cmbPetAppearance->hide();

    for (auto [target, name, text, place] :
         {std::tuple{&chkPetAutoAttack, "chkPetAutoAttack", "Auto Attack", gl::PetAutoAttack},
          std::tuple{&chkPetHotkeys, "chkPetHotkeys", "Hotkeys", gl::PetHotkeys}}) {
        *target = new platform::CheckBox(QString::fromLatin1(text), picPetMenu);
        (*target)->setObjectName(QString::fromLatin1(name));
        (*target)->setGeometry(rectOf(place));
        (*target)->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
        (*target)->setFocusPolicy(Qt::NoFocus);
        setInk(*target, kPanelInk);
    }
    lblPetHotkeyHelp = command(picPetMenu, gl::PetHotkeyHelp);
    cmdPetAttack = command(picPetMenu, gl::PetAttack);
    cmdPetRun = command(picPetMenu, gl::PetRun);
    cmdPetRest = command(picPetMenu, gl::PetRest);
    cmdPetFollow = command(picPetMenu, gl::PetFollow);
    lblPetDelete = command(picPetMenu, gl::PetDelete);
    lblPetDelete->setToolTip(QStringLiteral("Your pet is gone forever..."));
    cmdPetClose = command(picPetMenu, gl::PetClose);
}

void OpenPetMenu()
{
    auto& g = game();
    g.lblPetName->setText(platform::toUnicode(Players[MyIndex].PetName.trimmed()));
    RefreshPetStats();
    RefreshPetBehavior();
    // A value that differs counts as a click: the auto-attack box sends it, the hotkey box stores it again.
    g.chkPetAutoAttack->setValue(Players[MyIndex].PetAutoAttack);
    g.chkPetHotkeys->setValue(PetHotkeys);
    g.picPetMenu->show();
}

void RefreshPetStats()
{
    auto& g = game();
    const PlayerRecord& me = Players[MyIndex];
    g.lblPetLevel->setText(QString::number(me.PetLevel));
    g.lblPetSTR->setText(QString::number(me.PetStr));
    g.lblPetDEF->setText(QString::number(me.PetDef));
    g.lblPetPoints->setText(QString::number(me.PetPoints));
    g.picPetAddSTR->setVisible(me.PetPoints >= 1);
    g.picPetAddDEF->setVisible(me.PetPoints >= 1);

    g.lblPetHP->setText(QString::number(me.PetHP) + QLatin1Char('/') + QString::number(me.PetMaxHP));
    g.shpPetHP->setGeometry(0, 0, barWidth(me.PetHP, me.PetMaxHP, g.picPetHPBorder->ScaleWidth()),
                            g.picPetHPBorder->height());
    g.shpPetExp->setGeometry(0, 0, barWidth(me.PetExp, me.PetNextExp, g.picPetExpBorder->width()),
                             g.picPetExpBorder->height());
    g.lblPetExp->setText(QString::number(me.PetExp) + QLatin1Char('/') + QString::number(me.PetNextExp));
    const double percent = me.PetNextExp > 0 ? std::floor(double(me.PetExp) / me.PetNextExp * 100) : 0.0;
    g.picPetExpBorder->setToolTip(platform::screenNumber(percent) + QLatin1Char('%'));
}

void RefreshPetBehavior()
{
    auto& g = game();
    const PlayerRecord& me = Players[MyIndex];
    QString behaviour = me.PetFollowing == 1   ? QStringLiteral("Following")
                        : me.PetAttacking == 1 ? QStringLiteral("Attacking")
                                               : QStringLiteral("Wandering");
    if (me.PetResting == 1) {
        if (!behaviour.trimmed().isEmpty())
            behaviour += QStringLiteral(", ");
        behaviour += QStringLiteral("Resting");
    }
    g.lblPetBehavior->setText(behaviour);
    g.lblPetMood->setText(QStringLiteral("Normal"));
}

void frmMainVelmora::cmdPetAttack_Click()
{
    petCommand(PetCommand::Attack);
}

void frmMainVelmora::cmdPetRun_Click()
{
    petCommand(PetCommand::Run);
}

void frmMainVelmora::cmdPetRest_Click()
{
    petCommand(PetCommand::Rest);
}

void frmMainVelmora::cmdPetFollow_Click()
{
    petCommand(PetCommand::Follow);
}

void frmMainVelmora::lblPetDelete_Click()
{
    if (platform::MsgBox(QStringLiteral("This will permenantly erase your pet and can not be undone, are you sure?"),
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) == platform::MsgResult::Yes)
        SendPetCommand(PetCommand::Release);
}

void frmMainVelmora::picPetAddSTR_Click()
{
    petPoint(PetCommand::AddStrength);
}

void frmMainVelmora::picPetAddDEF_Click()
{
    petPoint(PetCommand::AddDefence);
}

void frmMainVelmora::picPetAdd_MouseDown(platform::PictureBox* button)
{
    if (OwnActionWaitOver(300))
        button->setPicture(picPAddDown->picture());
}

void frmMainVelmora::picPetAdd_MouseUp(platform::PictureBox* button)
{
    if (OwnActionWaitOver(300))
        button->setPicture(picPAddUp->picture());
}

void frmMainVelmora::chkPetAutoAttack_Click()
{
    if (IsPlayerNumber(MyIndex))
        Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now());
    SendPetCommand(PetCommand::AutoAttack, chkPetAutoAttack->Value());
    // Locked for half a second, so the setting cannot be flicked faster than that.
    chkPetAutoAttack->setEnabled(false);
    tmrPetAutoAttack->setEnabled(true);
}

void frmMainVelmora::tmrPetAutoAttack_Timer()
{
    chkPetAutoAttack->setEnabled(true);
    tmrPetAutoAttack->setEnabled(false);
}

void frmMainVelmora::cmbPetAppearance_Click()
{
    const int index = cmbPetAppearance->ListIndex();
    if (index < 0 || index == PetAppearanceSent)
        return; // nothing chosen, or the appearance already asked for
    SendPetCommand(PetCommand::Appearance, index);
    PetAppearanceSent = static_cast<std::uint8_t>(index);
}

void frmMainVelmora::chkPetHotkeys_Click()
{
    PetHotkeys = chkPetHotkeys->Value() == 1 ? 1 : 0;
    SaveOwnOption("PetHotkeys", PetHotkeys);
}

void frmMainVelmora::lblPetHotkeyHelp_Click()
{
    AddChatLine("Pet hotkeys: [ 1 ] = Attack, [ 2 ] = Stop, [ 3 ] = Follow, [ 4 ] = Rest", 10, 7);
}

void frmMainVelmora::cmdPetClose_Click()
{
    picPetMenu->hide();
}

void frmMainVelmora::tmrPetSprite_Timer()
{
    if (!IsPlayerNumber(MyIndex))
        return;
    const PlayerRecord& me = Players[MyIndex];
    if (!picPetMenu->isHidden())
        DrawStandingSprite(*picPetSprite, me.PetSprite);
    if (!picFollower->isHidden() && me.FollowerSlot != 0)
        DrawStandingSprite(*picFollower, me.PetSprite);
}

void frmMainVelmora::picFollower_Click()
{
    SendReleaseFollower();
}

} // namespace velmora
