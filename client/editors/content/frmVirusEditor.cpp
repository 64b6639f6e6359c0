/*
 * Builds the virus editor window and moves one Viruses record into it and back out.
 * OpenVirusEditor fills the controls from the record, clears the change marks and shows the form.
 * Ok runs SaveVirusFromEditor, which writes a control back only when its mark says the user
 * changed it, then sends the record and unloads the form. Cancel only unloads the form, and both
 * paths clear VirusEditMode. The sprite frame, its preview timer and the sprite bar matter only
 * while Change Sprite is checked.
 */
#include "client/editors/content/frmVirusEditor.h"

#include "client/editors/content/frmIndex.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>

namespace velmora {

namespace build = platform::build;
using platform::keptUnlessChanged;

frmVirusEditor::frmVirusEditor()
{
    build::window(this, "frmVirusEditor", QStringLiteral("Virus Editor"), 4560, 4020,
                  platform::designFont("Arial", 11));
    build::label(this, "lblName", QStringLiteral("Name"), {120, 135, 660, 255});
    txtName = build::textBox(this, "txtName", {840, 90, 3600, 285}, {.maxLength = 20});
    chkChangesSprite =
        build::checkBox(this, "chkChangesSprite", QStringLiteral("Change Sprite"), {120, 510, 2400, 285});
    frmChangeSprite = build::frame(this, "frmChangeSprite", QStringLiteral("Sprite"), {120, 870, 4320, 900});
    // The sprite bar starts with a maximum of 0, and Form_Load raises it to SpriteCount.
    scrlSprite = build::scrollBar(frmChangeSprite, "scrlSprite", {120, 360, 2760, 255},
                                  {.min = 0, .max = 0, .value = 0, .largeStep = 10});
    lblSprite = build::label(frmChangeSprite, "lblSprite", QStringLiteral("0"), {2970, 360, 660, 255});
    picSprite = build::picture(frmChangeSprite, "picSprite", {3720, 300, 480, 480});
    // The timer belongs to the sprite frame and redraws the preview through tmrSprite_Timer on
    // each tick.
    tmrSprite = new platform::Timer(frmChangeSprite, 50, true);
    chkOnlyOne = build::checkBox(this, "chkOnlyOne", QStringLiteral("Cure when pass"), {120, 1890, 2400, 285});
    build::label(this, "lblChanceHeading", QStringLiteral("Chance of infection ( 1 / # )"), {120, 2280, 4320, 255});
    build::label(this, "lblDeathCaption", QStringLiteral("Death:"), {120, 2640, 720, 255});
    // Both chance bars read as 1 in N, so their lowest value is 1 and 0 is never offered.
    scrlDeathChance = build::scrollBar(this, "scrlDeathChance", {900, 2640, 2760, 255},
                                       {.min = 1, .max = 32767, .value = 1, .largeStep = 10});
    lblDeathChance = build::label(this, "lblDeathChance", QStringLiteral("1"), {3750, 2640, 690, 255});
    build::label(this, "lblHitCaption", QStringLiteral("Hit:"), {120, 3000, 720, 255});
    scrlHitChance = build::scrollBar(this, "scrlHitChance", {900, 3000, 2760, 255},
                                     {.min = 1, .max = 32767, .value = 1, .largeStep = 10});
    lblHitChance = build::label(this, "lblHitChance", QStringLiteral("1"), {3750, 3000, 690, 255});
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {600, 3480, 1440, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {2520, 3480, 1440, 405});

    build::showValueIn(lblSprite, scrlSprite);
    build::showValueIn(lblDeathChance, scrlDeathChance);
    build::showValueIn(lblHitChance, scrlHitChance);
    chkChangesSprite->onClick = [this] { chkChangesSprite_Click(); };
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    cmdOk->onClick = [] { SaveVirusFromEditor(); };
    cmdCancel->onClick = [] { CloseVirusEditor(); };
    // The frame starts disabled, and only chkChangesSprite_Click enables it, when the box is
    // checked.
    frmChangeSprite->setEnabled(false);
    // Watching starts after every control exists, so any of the controls above can be marked as
    // changed.
    marks.watch(this);
}

void frmVirusEditor::Form_Load()
{
    // A negative SpriteCount gives a maximum of 0 instead of a reversed range.
    scrlSprite->setMaximum(std::max<int>(SpriteCount, 0));
}

void frmVirusEditor::chkChangesSprite_Click()
{
    frmChangeSprite->setEnabled(chkChangesSprite->Value() == 1);
}

void frmVirusEditor::tmrSprite_Timer()
{
    DrawStandingSprite(*picSprite, scrlSprite->value());
    picSprite->Refresh();
}

void OpenVirusEditor(std::int16_t virus)
{
    frmVirusEditor& e = platform::forms::get<frmVirusEditor>();
    e.SetEditorIndex(virus);
    const VirusRecord& r = Viruses[virus];
    e.setCaption(QStringLiteral("Virus Editor (Virus #%1)").arg(virus));
    e.txtName->setText(platform::toUnicode(r.Name.trimmed()));
    e.chkChangesSprite->setValue(r.ChangesSprite == 1 ? 1 : 0);
    // Called directly so that the frame's enabled state follows the loaded flag.
    e.chkChangesSprite_Click();
    // With the flag off, the bar keeps whatever value it last had, and saving then stores Sprite 0
    // anyway.
    if (r.ChangesSprite == 1)
        e.scrlSprite->setValue(r.Sprite);
    e.chkOnlyOne->setValue(r.OnlyOne != 0 ? 1 : 0);
    e.scrlHitChance->setValue(r.HitChance);
    e.scrlDeathChance->setValue(r.DeathChance);
    // Cleared after every control is filled, so the loading itself counts as no change and only
    // the user's edits are marked.
    e.marks.clear();
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

void SaveVirusFromEditor()
{
    frmVirusEditor& e = platform::forms::get<frmVirusEditor>();
    const std::int16_t n = e.GetEditorIndex();
    VirusRecord& r = Viruses[n];
    const platform::ChangeMarks& m = e.marks;
    r.Name = platform::fromUnicode(e.txtName->Text());
    r.ChangesSprite =
        keptUnlessChanged<std::uint8_t>(m, e.chkChangesSprite, r.ChangesSprite, e.chkChangesSprite->Value());
    // Any flag other than 1 zeroes the sprite, including a stored 2 that was kept because the box
    // was not touched.
    if (r.ChangesSprite != 1)
        r.Sprite = 0;
    else if (m.changed(e.scrlSprite) || m.changed(e.chkChangesSprite) || r.Sprite < 0)
        r.Sprite = static_cast<std::int16_t>(e.scrlSprite->value());
    r.OnlyOne = keptUnlessChanged<std::uint8_t>(m, e.chkOnlyOne, r.OnlyOne, e.chkOnlyOne->Value());
    r.HitChance = keptUnlessChanged<std::int16_t>(m, e.scrlHitChance, r.HitChance, e.scrlHitChance->value());
    r.DeathChance = keptUnlessChanged<std::int16_t>(m, e.scrlDeathChance, r.DeathChance, e.scrlDeathChance->value());
    // SendSaveVirus gets only the index, so every field is written into Viruses(n) before the
    // call.
    SendSaveVirus(n);
    VirusEditMode = false;
    platform::unloadForm(&e);
}

void CloseVirusEditor()
{
    VirusEditMode = false;
    // Checked first, so closing an editor that is not loaded only clears the mode.
    if (platform::forms::isLoaded<frmVirusEditor>())
        platform::unloadForm(&platform::forms::get<frmVirusEditor>());
}

} // namespace velmora
