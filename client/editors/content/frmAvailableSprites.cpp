/*
 * Runs the window where staff mark which sprites players may change to. The list has one line per
 * sprite, starting at 0, so a line's index is its sprite number. The scroll bar and the list
 * follow each other, and both go through ChangeSelectedSprite, which sets PreviewSprite, the check
 * box and the number label. A timer redraws the selected sprite's standing picture, and a person's
 * toggle of the box writes SpriteAvailable at once.
 */
#include "client/editors/content/frmAvailableSprites.h"

#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/render/ViewState.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modSpritePictures.h"
#include "client/ui/social/frmSpriteChange2.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>

namespace velmora {

namespace build = platform::build;

namespace {

frmAvailableSprites& spritesWindow()
{
    return platform::forms::get<frmAvailableSprites>();
}

} // namespace

QString AvailableSpriteLine(int n)
{
    // Only a flag of exactly 1 reads as available. Example: sprite 7 with flag 1 gives "sprite 7
    // is available", and with flag 2 gives "sprite 7 is not".
    return QStringLiteral("sprite %1 ").arg(n) +
           (SpriteAvailable[n] == 1 ? QStringLiteral("is available") : QStringLiteral("is not"));
}

frmAvailableSprites::frmAvailableSprites()
{
    build::window(this, "frmAvailableSprites", QStringLiteral("Velmora (Available Sprites)"), 5160, 4200,
                  platform::designFont("Arial", 11));
    lstSprites = build::listBox(this, "lstSprites", {120, 120, 2880, 3360});
    picSprite = build::picture(this, "picSprite", {3840, 120, 480, 480});
    lblNum = build::label(this, "lblNum", QStringLiteral("0"), {3120, 780, 1920, 255});
    lblNum->setAlignment(Qt::AlignHCenter);
    scrlSprite = build::scrollBar(this, "scrlSprite", {3120, 1140, 1920, 255},
                                  {.min = 0, .max = AvailableSpritesScrollCap, .value = 0, .largeStep = 10});
    chkAvailable = build::checkBox(this, "chkAvailable", QStringLiteral("Available"), {3120, 1560, 1920, 285});
    tmrSprite = new platform::Timer(this, 50, true);
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {3120, 2640, 1920, 375});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {3120, 3105, 1920, 375});
    lstSprites->onClick = [this] { lstSprites_Click(); };
    scrlSprite->onChange = [this] { scrlSprite_Change(); };
    // clicked: a toggle by the person (mouse release or space bar), never one made from code.
    connect(chkAvailable, &QCheckBox::clicked, this, [this] { chkAvailable_Toggled(); });
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    // Ok sends the whole table before unloading; Cancel sends nothing, so toggles live on only in
    // the local SpriteAvailable.
    cmdOk->onClick = [this] {
        SendSaveAvailableSprites();
        platform::unloadForm(this);
    };
    cmdCancel->onClick = [] { CloseAvailableSprites(); };
}

void frmAvailableSprites::ChangeSelectedSprite(std::int32_t num)
{
    PreviewSprite = static_cast<std::int16_t>(num);
    // Set from code, so the clicked connection does not fire and browsing writes no flag.
    chkAvailable->setValue(SpriteAvailable[num] == 1 ? 1 : 0);
    lblNum->setText(QString::number(num));
}

void frmAvailableSprites::lstSprites_Click()
{
    const int position = lstSprites->ListIndex();
    if (position < 0)
        return;
    ChangeSelectedSprite(position);
    if (!following_ && position >= scrlSprite->minimum() && position <= scrlSprite->maximum()) {
        following_ = true;
        scrlSprite->setValue(position);
        following_ = false;
    }
}

void frmAvailableSprites::scrlSprite_Change()
{
    ChangeSelectedSprite(scrlSprite->value());
    // While the bar leads, following_ is set, so the list's handler does not move the bar again
    // and the two never chase each other.
    if (!following_) {
        following_ = true;
        lstSprites->setListIndex(scrlSprite->value());
        following_ = false;
    }
}

void frmAvailableSprites::chkAvailable_Toggled()
{
    const int n = PreviewSprite;
    if (!SpriteAvailable.contains(n))
        return;
    // The box value, 0 or 1, becomes the flag. Line n is rewritten because line index equals
    // sprite number, and focus goes back to the list so keys keep browsing.
    SpriteAvailable[n] = static_cast<std::uint8_t>(chkAvailable->Value());
    lstSprites->setList(n, AvailableSpriteLine(n));
    lstSprites->setFocus();
}

void frmAvailableSprites::tmrSprite_Timer()
{
    // Redrawn on every tick, so the preview follows PreviewSprite however it was changed.
    picSprite->Cls();
    DrawStandingSprite(*picSprite, PreviewSprite);
    picSprite->Refresh();
}

void FillAvailableSpritesList()
{
    frmAvailableSprites& w = spritesWindow();
    QStringList lines;
    // Lines run 0..SpriteCount inclusive, SpriteCount + 1 in all. Reselecting PreviewSprite
    // afterwards keeps the selection across a refill.
    for (int n = 0; n <= SpriteCount; ++n)
        lines << AvailableSpriteLine(n);
    w.lstSprites->Clear();
    w.lstSprites->AddItems(lines);
    w.lstSprites->setListIndex(PreviewSprite);
    if (w.isVisible())
        w.lstSprites->setFocus();
}

void OpenAvailableSprites()
{
    frmAvailableSprites& w = spritesWindow();
    PreviewSprite = 0;
    // The bar names only sprites the table holds, at most 500 of them.
    w.scrlSprite->setMaximum(std::clamp<int>(SpriteCount, 0, AvailableSpritesScrollCap));
    FillAvailableSpritesList();
    w.scrlSprite->setValue(0);
    w.lstSprites->setListIndex(0);
    w.lblNum->setText(QStringLiteral("0"));
    w.ChangeSelectedSprite(0);
    w.showModeless(&platform::forms::get<frmMainVelmora>());
}

void CloseAvailableSprites()
{
    if (platform::forms::isLoaded<frmAvailableSprites>())
        platform::unloadForm(&spritesWindow());
}

void OpenSpriteChangeWindow(std::int32_t slot)
{
    frmSpriteChange2& chooser = platform::forms::get<frmSpriteChange2>();
    chooser.SetInvNum(slot);
    chooser.showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
