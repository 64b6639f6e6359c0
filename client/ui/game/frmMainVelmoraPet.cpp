// The game window's pet menu: the own pet's name, figures, bars, behaviour and appearance, and the pet commands
// the server carries out; the follower picture beside the play field, whose click releases the follower.
#include "client/net/modPetRequests.h"
#include "client/net/modPlayRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

namespace gl = game_layout;
namespace build = platform::build;
using namespace panel_look;

// The free functions below reach the window's controls through this single form instance.
frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

// Returns the millisecond tick count. Callers narrow it to 32 bits when they store it in
// AttackTimer.
std::int64_t now()
{
    return platform::GetTickCount();
}

// A pet command at most once per 800 ms; the own character shows its action frame.
void petCommand(PetCommand code)
{
    // When fewer than 800 ms have passed since the own character's last action, the command is
    // dropped and nothing is sent.
    if (!OwnActionWaitOver(800))
        return;
    SendPetCommand(code);
    // The request is sent first. The own record's Attacking flag and AttackTimer are set only when
    // MyIndex is a valid player number.
    if (!IsPlayerNumber(MyIndex))
        return;
    Players[MyIndex].Attacking = 1;
    Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now());
}

// A point button: at most once per 300 ms, the timer set before the request.
void petPoint(PetCommand code)
{
    // Unlike petCommand, this only stamps AttackTimer and sets no Attacking flag, and the stamp
    // comes before the request.
    if (!OwnActionWaitOver(300))
        return;
    Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now());
    SendPetCommand(code);
}

// The filling of a bar: value / maximum of `frame` pixels, the whole frame from the maximum up. A maximum of 0
// or less has no share: the bar stays empty. Never outside 0..frame.
int barWidth(std::int32_t value, std::int32_t maximum, int frame)
{
    // With a maximum of 0 or less the bar is empty, which also avoids dividing by zero.
    if (maximum <= 0)
        return 0;
    // A value at or above the maximum fills the whole frame, whatever the ratio would give.
    if (value >= maximum)
        return frame;
    // Rounds half to even. For example, value 30, maximum 120, frame 100 gives 25; value 1,
    // maximum 4, frame 10 gives 2.5, which rounds to 2; a negative value is clamped to 0.
    const double width = platform::roundHalfEven(double(value) / maximum * frame);
    return static_cast<int>(std::clamp(width, 0.0, double(frame)));
}

} // namespace

// Builds the pet panel. Only the value labels are kept in members; the caption labels are built
// and then left to their parent. The point buttons copy picPAddUp's picture, so buildStatButtons
// must have run first.
void frmMainVelmora::buildPetMenu()
{
    dressPanel(picPetMenu, "picPetMenu");
    lblPetTitle = build::clickLabel(picPetMenu, gl::PetTitle.name, gl::PetTitle.caption, twipsOf(gl::PetTitle.rect),
                                    titleLook({.align = Qt::AlignCenter}));
    picPetSprite = dressWell(build::picture(picPetMenu, "picPetSprite", twipsOf(gl::PetSprite)));
    lblPetName = build::label(picPetMenu, "lblPetName", {}, twipsOf(gl::PetName), captionLook());
    build::label(picPetMenu, "lblPetLevelCaption", QStringLiteral("Level:"), twipsOf(gl::PetLevelCaption),
                 captionLook());
    lblPetLevel = build::label(picPetMenu, "lblPetLevel", {}, twipsOf(gl::PetLevel), captionLook());
    build::label(picPetMenu, "lblPetSTRCaption", QStringLiteral("STR:"), twipsOf(gl::PetStrCaption), captionLook());
    lblPetSTR = build::label(picPetMenu, "lblPetSTR", {}, twipsOf(gl::PetStr), captionLook());
    build::label(picPetMenu, "lblPetDEFCaption", QStringLiteral("DEF:"), twipsOf(gl::PetDefCaption), captionLook());
    lblPetDEF = build::label(picPetMenu, "lblPetDEF", {}, twipsOf(gl::PetDef), captionLook());
    build::label(picPetMenu, "lblPetPointsCaption", QStringLiteral("Points:"), twipsOf(gl::PetPointsCaption),
                 captionLook());
    lblPetPoints = build::label(picPetMenu, "lblPetPoints", {}, twipsOf(gl::PetPoints), captionLook());

    // The point buttons take the stat buttons' "+" pictures.
    for (auto [target, name, place] : {std::tuple{&picPetAddSTR, "picPetAddSTR", gl::PetAddStr},
                                       std::tuple{&picPetAddDEF, "picPetAddDEF", gl::PetAddDef}}) {
        *target = dressWell(
            build::picture(picPetMenu, name, twipsOf(place), {.visible = false, .pointer = build::Pointer::Hand}));
        (*target)->setPicture(picPAddUp->picture());
    }

    // The two bars: a filling over a dark frame, the figures over both.
    build::label(picPetMenu, "lblPetHPCaption", QStringLiteral("Health:"), twipsOf(gl::PetHpCaption), captionLook());
    build::label(picPetMenu, "lblPetExpCaption", QStringLiteral("Exp:"), twipsOf(gl::PetExpCaption), captionLook());
    // Each bar entry holds the members for the border picture, filling shape and figure label,
    // their names, the border's rect and the filling color.
    const std::tuple<platform::PictureBox**, platform::Shape**, QLabel**, const char*, const char*, const char*,
                     gl::Rect, QColor>
        bars[] = {
            {&picPetHPBorder, &shpPetHP, &lblPetHP, "picPetHPBorder", "shpPetHP", "lblPetHP", gl::PetHpBorder,
             QColor(170, 40, 36)},
            {&picPetExpBorder, &shpPetExp, &lblPetExp, "picPetExpBorder", "shpPetExp", "lblPetExp", gl::PetExpBorder,
             QColor(196, 156, 52)},
        };
    // Each bar gets a dark border picture, a filling shape as its child and a figure label
    // covering the whole border.
    for (const auto& [border, shape, label, borderName, shapeName, labelName, place, fill] : bars) {
        *border = dressWell(build::picture(picPetMenu, borderName, twipsOf(place)));
        (*border)->setBackColor(QColor(24, 18, 14));
        *shape = new platform::Shape(*border);
        // The filling starts at zero width and full height; RefreshPetStats sets its width from
        // barWidth.
        build::place(*shape, shapeName, twipsOf({0, 0, 0, place.h}));
        (*shape)->setFillColor(fill);
        *label = build::label(*border, labelName, {}, twipsOf({0, 0, place.w, place.h}),
                              captionLook({.align = Qt::AlignHCenter | Qt::AlignVCenter}));
    }

    build::label(picPetMenu, "lblPetBehaviorCaption", QStringLiteral("Behavior:"), twipsOf(gl::PetBehaviorCaption),
                 captionLook());
    lblPetBehavior = build::label(picPetMenu, "lblPetBehavior", {}, twipsOf(gl::PetBehavior), captionLook());
    build::label(picPetMenu, "lblPetMoodCaption", QStringLiteral("Mood:"), twipsOf(gl::PetMoodCaption), captionLook());
    lblPetMood = build::label(picPetMenu, "lblPetMood", {}, twipsOf(gl::PetMood), captionLook());
    lblPetAppearance = build::label(picPetMenu, "lblPetAppearance", QStringLiteral("Appearance:"),
                                    twipsOf(gl::PetAppearanceCaption), captionLook());
    // The appearance caption and drop-down list are built but hidden; nothing in this file shows
    // them.
    lblPetAppearance->hide();
    cmbPetAppearance = build::dropDown(picPetMenu, "cmbPetAppearance", twipsOf(gl::PetAppearance));
    cmbPetAppearance->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    cmbPetAppearance->hide();

    // The two check boxes take no keyboard focus, like the lists in buildSidePanels, so typing
    // stays in the chat line.
    for (auto [target, name, text, place] :
         {std::tuple{&chkPetAutoAttack, "chkPetAutoAttack", "Auto Attack", gl::PetAutoAttack},
          std::tuple{&chkPetHotkeys, "chkPetHotkeys", "Hotkeys", gl::PetHotkeys}}) {
        // A box on the panel in the panel's caption font and ink.
        *target = build::checkBox(picPetMenu, name, QString::fromLatin1(text), twipsOf(place));
        (*target)->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
        platform::setInk(*target, ink(kPanelInk));
        (*target)->setFocusPolicy(Qt::NoFocus);
    }
    makeCommandPlates(picPetMenu, {{&lblPetHotkeyHelp, gl::PetHotkeyHelp},
                                   {&cmdPetAttack, gl::PetAttack},
                                   {&cmdPetRun, gl::PetRun},
                                   {&cmdPetRest, gl::PetRest},
                                   {&cmdPetFollow, gl::PetFollow},
                                   {&lblPetDelete, gl::PetDelete},
                                   {&cmdPetClose, gl::PetClose}});
    // Only the release plate has a tip; its click still asks for confirmation before anything is
    // sent.
    lblPetDelete->setToolTip(QStringLiteral("Your pet is gone forever..."));
}

// Fills the panel from the own player record, refreshes the figures and behaviour, sets both check
// boxes and only then shows the panel.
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

// Copies the pet's figures into the labels. The point buttons show only when at least one point is
// free.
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
    // Each filling spans the border's full height; its width is the value's share of the border,
    // as computed by barWidth.
    g.shpPetHP->setGeometry(0, 0, barWidth(me.PetHP, me.PetMaxHP, g.picPetHPBorder->ScaleWidth()),
                            g.picPetHPBorder->height());
    g.shpPetExp->setGeometry(0, 0, barWidth(me.PetExp, me.PetNextExp, g.picPetExpBorder->width()),
                             g.picPetExpBorder->height());
    g.lblPetExp->setText(QString::number(me.PetExp) + QLatin1Char('/') + QString::number(me.PetNextExp));
    // The tooltip shows the percentage rounded down. For example, 2 of 3 gives 66.67, shown as
    // "66%"; a next-level figure of 0 or less shows 0.
    const double percent = me.PetNextExp > 0 ? std::floor(double(me.PetExp) / me.PetNextExp * 100) : 0.0;
    g.picPetExpBorder->setToolTip(platform::screenNumber(percent) + QLatin1Char('%'));
}

// Following wins over attacking, and anything else reads as Wandering. Resting is appended after a
// comma, for example "Following, Resting". The mood is always shown as "Normal".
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

// Attack, run, rest and follow all pass through petCommand's 800 ms gate.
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
    // The release is sent only when the player answers Yes. It bypasses the rate gate and sets no
    // timer.
    if (platform::MsgBox(QStringLiteral("This will permenantly erase your pet and can not be undone, are you sure?"),
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) == platform::MsgResult::Yes)
        SendPetCommand(PetCommand::Release);
}

// Both point buttons go through petPoint's 300 ms gate.
void frmMainVelmora::picPetAddSTR_Click()
{
    petPoint(PetCommand::AddStrength);
}

void frmMainVelmora::picPetAddDEF_Click()
{
    petPoint(PetCommand::AddDefence);
}

// The pressed look changes only when the 300 ms wait is over. Both pictures come from the hidden
// state pictures built in buildStatButtons.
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

// Stamps the own AttackTimer when MyIndex is valid, then sends the box's current value.
void frmMainVelmora::chkPetAutoAttack_Click()
{
    if (IsPlayerNumber(MyIndex))
        Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now());
    SendPetCommand(PetCommand::AutoAttack, chkPetAutoAttack->Value());
    // Locked for half a second, so the setting cannot be flicked faster than that.
    chkPetAutoAttack->setEnabled(false);
    // The box stays disabled until tmrPetAutoAttack's next tick.
    tmrPetAutoAttack->setEnabled(true);
}

// The timer turns itself off on its first tick, so it acts as a one-shot.
void frmMainVelmora::tmrPetAutoAttack_Timer()
{
    chkPetAutoAttack->setEnabled(true);
    tmrPetAutoAttack->setEnabled(false);
}

void frmMainVelmora::cmbPetAppearance_Click()
{
    const int index = cmbPetAppearance->ListIndex();
    // A ListIndex below zero means no line is selected. Comparing with PetAppearanceSent keeps the
    // same choice from being sent twice in a row.
    if (index < 0 || index == PetAppearanceSent)
        return; // nothing chosen, or the appearance already asked for
    SendPetCommand(PetCommand::Appearance, index);
    PetAppearanceSent = static_cast<std::uint8_t>(index);
}

void frmMainVelmora::chkPetHotkeys_Click()
{
    // Any value other than 1 is stored as 0 before the option is saved.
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

// Redraws only the pictures that are showing. The follower picture is drawn only while
// FollowerSlot is nonzero, and both pictures use PetSprite.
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

// The release request is sent straight away, with no confirmation and no rate gate.
void frmMainVelmora::picFollower_Click()
{
    SendReleaseFollower();
}

} // namespace velmora
