/*
 * Builds the pet type editor and holds its open, save and close procedures. OpenPetEditor loads
 * PetTypes at the chosen index into the controls, refills the growth list, clears the change marks
 * and shows the window modeless. SavePetFromEditor writes the controls back, keeping sprite, max
 * level and growth flag unless their controls were changed, sends the record and unloads;
 * ClosePetEditor unloads without writing. Growth entries live in the 1-based
 * Growth[1..GrowthCount] of the same shared record and are changed there as each growth button is
 * pressed, not at Ok. List row r shows entry r+1, with a trailing "<add new>" row while below
 * PetGrowthCap.
 */
#include "client/editors/content/frmPetEditor.h"

#include "client/editors/content/frmIndex.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace build = platform::build;
using platform::keptUnlessChanged;

namespace {

frmPetEditor& editor()
{
    return platform::forms::get<frmPetEditor>();
}

// Depends on SetEditorIndex having run in OpenPetEditor; every growth handler edits the record
// this returns.
PetTypeRecord& edited()
{
    return PetTypes[editor().GetEditorIndex()];
}

QString growthLine(const PetGrowthEntry& g)
{
    return QStringLiteral("Level %1 - Sprite %2").arg(g.Level).arg(g.Sprite);
}

void warn(const QString& text)
{
    platform::MsgBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
}

} // namespace

frmPetEditor::frmPetEditor()
{
    build::window(this, "frmPetEditor", QStringLiteral("Pet Editor"), 6150, 6120, platform::designFont("Arial", 11));
    build::label(this, "lblName", QStringLiteral("Name:"), {120, 135, 900, 255});
    txtName = build::textBox(this, "txtName", {1080, 90, 3240, 285}, {.maxLength = 25});
    build::label(this, "lblSpriteCaption", QStringLiteral("Sprite:"), {120, 600, 900, 255});
    // The maximum of 0 is a placeholder; OpenPetEditor sets it to SpriteCount.
    scrlSprite =
        build::scrollBar(this, "scrlSprite", {1080, 600, 2520, 255}, {.min = 0, .max = 0, .value = 0, .largeStep = 10});
    lblSprite = build::label(this, "lblSprite", QStringLiteral("0"), {3690, 600, 630, 255});
    picSprite = build::picture(this, "picSprite", {4440, 480, 480, 480});
    auto* strCaption = build::label(this, "lblSTRCaption", QStringLiteral("STR"), {120, 1080, 900, 255});
    // STR and DEF cannot go below PetStatMinimum; OpenPetEditor also raises the stored values to
    // it so the bars can show them.
    scrlSTR = build::scrollBar(this, "scrlSTR", {1080, 1080, 2520, 255},
                               {.min = PetStatMinimum, .max = 32767, .value = PetStatMinimum, .largeStep = 10});
    lblSTR = build::label(this, "lblSTR", QString::number(PetStatMinimum), {3690, 1080, 630, 255});
    auto* defCaption = build::label(this, "lblDEFCaption", QStringLiteral("DEF"), {120, 1440, 900, 255});
    scrlDEF = build::scrollBar(this, "scrlDEF", {1080, 1440, 2520, 255},
                               {.min = PetStatMinimum, .max = 32767, .value = PetStatMinimum, .largeStep = 10});
    lblDEF = build::label(this, "lblDEF", QString::number(PetStatMinimum), {3690, 1440, 630, 255});
    for (QWidget* w : {static_cast<QWidget*>(strCaption), static_cast<QWidget*>(scrlSTR)})
        w->setToolTip(QStringLiteral("Starting strength..."));
    for (QWidget* w : {static_cast<QWidget*>(defCaption), static_cast<QWidget*>(scrlDEF)})
        w->setToolTip(QStringLiteral("Starting defense..."));
    build::label(this, "lblMaxLevelCaption", QStringLiteral("Max Level"), {120, 1800, 900, 255});
    // The max level, 10..500, also caps the growth level bar through scrlMaxLevel_Change.
    scrlMaxLevel = build::scrollBar(this, "scrlMaxLevel", {1080, 1800, 2520, 255},
                                    {.min = 10, .max = 500, .value = 500, .largeStep = 10});
    lblMaxLevel = build::label(this, "lblMaxLevel", QStringLiteral("500"), {3690, 1800, 630, 255});
    chkGrowthSel =
        build::checkBox(this, "chkGrowthSel", QStringLiteral("Selectable as unlocked"), {120, 2220, 3600, 285});

    lstGrowth = build::listBox(this, "lstGrowth", {120, 2700, 2880, 2055});
    cmdDelGrowth = build::button(this, "cmdDelGrowth", QStringLiteral("Delete"), {120, 4830, 960, 330});
    cmdGrowthUp = build::button(this, "cmdGrowthUp", QStringLiteral("up"), {1080, 4830, 960, 330});
    cmdGrowthDown = build::button(this, "cmdGrowthDown", QStringLiteral("down"), {2040, 4830, 960, 330});
    fraGrowth = build::frame(this, "fraGrowth", QStringLiteral("Growth level"), {3120, 2640, 2910, 2520});
    build::label(fraGrowth, "lblGrowthLevelCaption", QStringLiteral("Level"), {120, 360, 600, 255});
    // Growth levels start at 2; OpenPetEditor sets this minimum again on each open.
    scrlGrowthLevel = build::scrollBar(fraGrowth, "scrlGrowthLevel", {720, 360, 1500, 255},
                                       {.min = 2, .max = 500, .value = 2, .largeStep = 10});
    lblGrowthLevel = build::label(fraGrowth, "lblGrowthLevel", QStringLiteral("2"), {2280, 360, 540, 255});
    build::label(fraGrowth, "lblGrowthSpriteCaption", QStringLiteral("Sprite"), {120, 780, 600, 255});
    scrlGrowthSprite = build::scrollBar(fraGrowth, "scrlGrowthSprite", {720, 780, 1500, 255},
                                        {.min = 0, .max = 0, .value = 0, .largeStep = 10});
    lblGrowthSprite = build::label(fraGrowth, "lblGrowthSprite", QStringLiteral("0"), {2280, 780, 540, 255});
    picGrowthSprite = build::picture(fraGrowth, "picGrowthSprite", {720, 1200, 480, 480});
    cmdSaveGrowth = build::button(fraGrowth, "cmdSaveGrowth", QStringLiteral("Save"), {720, 1920, 1500, 375});

    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {1200, 5520, 1440, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {3360, 5520, 1440, 405});
    tmrSprite = new platform::Timer(this, 50, true);

    build::showValueIn(lblSprite, scrlSprite);
    build::showValueIn(lblSTR, scrlSTR);
    build::showValueIn(lblMaxLevel, scrlMaxLevel);
    build::showValueIn(lblDEF, scrlDEF);
    build::showValueIn(lblGrowthLevel, scrlGrowthLevel);
    build::showValueIn(lblGrowthSprite, scrlGrowthSprite);
    // A sprite change only clears the picture; tmrSprite_Timer draws the new sprite.
    scrlSprite->onChange = [this] { picSprite->Cls(); };
    scrlMaxLevel->onChange = [this] { scrlMaxLevel_Change(); };
    lstGrowth->onClick = [this] { lstGrowth_Click(); };
    cmdSaveGrowth->onClick = [this] { cmdSaveGrowth_Click(); };
    cmdDelGrowth->onClick = [this] { cmdDelGrowth_Click(); };
    cmdGrowthUp->onClick = [this] { cmdGrowthUp_Click(); };
    cmdGrowthDown->onClick = [this] { cmdGrowthDown_Click(); };
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    // Ok saves straight away; there are no refusal checks in this window.
    cmdOk->onClick = [] { SavePetFromEditor(); };
    cmdCancel->onClick = [] { ClosePetEditor(); };
    marks.watch(this);
}

void frmPetEditor::scrlMaxLevel_Change()
{
    // Keeps growth levels within the pet's max level, e.g. a max level of 40 limits the growth
    // level bar to 2..40.
    scrlGrowthLevel->setMaximum(scrlMaxLevel->value());
}

void frmPetEditor::lstGrowth_Click()
{
    const PetTypeRecord& p = edited();
    const int k = selectedEntry();
    // Selecting "<add new>" (k beyond GrowthCount) or no row leaves the frame's bars unchanged.
    if (k < 1 || k > p.GrowthCount)
        return;
    const PetGrowthEntry& g = p.Growth[k];
    // A stored level outside the bar's current range leaves the bar where it was; the sprite is
    // set without a range check.
    if (g.Level >= scrlGrowthLevel->minimum() && g.Level <= scrlGrowthLevel->maximum())
        scrlGrowthLevel->setValue(g.Level);
    scrlGrowthSprite->setValue(g.Sprite);
}

void frmPetEditor::cmdSaveGrowth_Click()
{
    PetTypeRecord& p = edited();
    const int k = selectedEntry();
    // k of 0 is the no-selection case; k above GrowthCount, the "<add new>" row, appends below.
    if (k == 0)
        return;
    const auto level = static_cast<std::int16_t>(scrlGrowthLevel->value());
    for (int i = 1; i <= p.GrowthCount; ++i) {
        // The entry being edited is skipped, so re-saving an entry with its own level passes.
        if (i != k && p.Growth[i].Level == level) {
            warn(QStringLiteral("You have a growth entry for that level already!\nYou must either delete it first or "
                                "edit it instead!"));
            return;
        }
    }
    const PetGrowthEntry entry{level, static_cast<std::int16_t>(scrlGrowthSprite->value())};
    if (k > p.GrowthCount) {
        if (p.GrowthCount >= PetGrowthCap) {
            warn(QStringLiteral("You have reached the maximum number of pet evolutions!"));
            return;
        }
        // Example: with 3 entries, saving on "<add new>" grows Growth to 4, sets GrowthCount to 4,
        // writes Growth[4], and the refill then selects row 3, the new entry.
        p.Growth.growTo(p.GrowthCount + 1, PetGrowthCap);
        p.GrowthCount = static_cast<std::uint8_t>(p.GrowthCount + 1);
        p.Growth[p.GrowthCount] = entry;
    } else {
        p.Growth[k] = entry;
    }
    FillPetGrowthList();
    lstGrowth->setListIndex(k - 1);
}

void frmPetEditor::cmdDelGrowth_Click()
{
    PetTypeRecord& p = edited();
    const int k = selectedEntry();
    if (k < 1 || k > p.GrowthCount)
        return;
    // Entries after k shift down one. With 4 entries, deleting k=2 copies 3 to 2 and 4 to 3,
    // blanks 4 and leaves a count of 3; the refill clears the selection.
    for (int i = k; i < p.GrowthCount; ++i)
        p.Growth[i] = p.Growth[i + 1];
    p.Growth[p.GrowthCount] = PetGrowthEntry{};
    p.GrowthCount = static_cast<std::uint8_t>(p.GrowthCount - 1);
    FillPetGrowthList();
}

void frmPetEditor::cmdGrowthUp_Click()
{
    PetTypeRecord& p = edited();
    const int k = selectedEntry();
    // Entry 1 has nothing above it; after the swap, row k-2 is selected, where the moved entry now
    // sits.
    if (k < 2 || k > p.GrowthCount)
        return;
    std::swap(p.Growth[k - 1], p.Growth[k]);
    FillPetGrowthList();
    lstGrowth->setListIndex(k - 2);
}

void frmPetEditor::cmdGrowthDown_Click()
{
    PetTypeRecord& p = edited();
    const int k = selectedEntry();
    // The last entry cannot move down; after the swap, row k shows entry k+1, where the moved
    // entry now sits.
    if (k < 1 || k > p.GrowthCount - 1)
        return;
    std::swap(p.Growth[k], p.Growth[k + 1]);
    FillPetGrowthList();
    lstGrowth->setListIndex(k);
}

void frmPetEditor::tmrSprite_Timer()
{
    // Both previews are redrawn every tick from the bars' current values.
    DrawStandingSprite(*picSprite, scrlSprite->value());
    picSprite->Refresh();
    DrawStandingSprite(*picGrowthSprite, scrlGrowthSprite->value());
    picGrowthSprite->Refresh();
}

void FillPetGrowthList()
{
    frmPetEditor& e = editor();
    const PetTypeRecord& p = edited();
    QStringList lines;
    for (int i = 1; i <= p.GrowthCount; ++i)
        lines << growthLine(p.Growth[i]);
    // At PetGrowthCap the "<add new>" row is left out, so no row reaches the append branch.
    if (p.GrowthCount < PetGrowthCap)
        lines << QStringLiteral("<add new>");
    e.lstGrowth->Clear();
    e.lstGrowth->AddItems(lines);
    // Refilling drops any selection, so handlers see no entry until a row is clicked again.
    e.lstGrowth->setListIndex(-1);
}

void OpenPetEditor(std::int16_t petType)
{
    frmPetEditor& e = editor();
    // A negative SpriteCount is treated as 0.
    const int sprites = std::max<int>(SpriteCount, 0);
    e.scrlSprite->setMaximum(sprites);
    e.scrlGrowthSprite->setMaximum(sprites);
    e.scrlGrowthLevel->setMinimum(2);
    e.SetEditorIndex(petType);
    e.setCaption(QStringLiteral("Pet Editor (Pet Type #%1)").arg(petType));
    PetTypeRecord& p = PetTypes[petType];
    e.txtName->setText(platform::toUnicode(p.Name.trimmed()));
    e.scrlSprite->setValue(p.Sprite);
    // The stored Str and Def are raised to PetStatMinimum in the record itself before the bars are
    // set; Ok writes these two bars back unconditionally.
    p.Str = std::max<std::int16_t>(p.Str, PetStatMinimum);
    p.Def = std::max<std::int16_t>(p.Def, PetStatMinimum);
    e.scrlSTR->setValue(p.Str);
    e.scrlDEF->setValue(p.Def);
    e.scrlMaxLevel->setValue(p.MaxLevel);
    // Called directly so the growth level bar's maximum matches the loaded max level.
    e.scrlMaxLevel_Change();
    e.chkGrowthSel->setValue(p.GrowthFlag != 0 ? 1 : 0);
    FillPetGrowthList();
    // Cleared after every control has been loaded, so the values set while loading do not count as
    // staff changes for keptUnlessChanged.
    e.marks.clear();
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

void SavePetFromEditor()
{
    frmPetEditor& e = editor();
    const std::int16_t n = e.GetEditorIndex();
    const platform::ChangeMarks& m = e.marks;
    PetTypeRecord& p = PetTypes[n];
    p.Name = trimBlanks(platform::fromUnicode(e.txtName->Text())); // the record cuts or pads it to 25
    // Sprite, max level and growth flag keep their stored values unless their controls were
    // changed; Str and Def always take the bar values.
    p.Sprite = keptUnlessChanged<std::int16_t>(m, e.scrlSprite, p.Sprite, e.scrlSprite->value());
    p.Str = static_cast<std::int16_t>(e.scrlSTR->value());
    p.Def = static_cast<std::int16_t>(e.scrlDEF->value());
    p.MaxLevel = keptUnlessChanged<std::int16_t>(m, e.scrlMaxLevel, p.MaxLevel, e.scrlMaxLevel->value());
    p.GrowthFlag = keptUnlessChanged<std::uint8_t>(m, e.chkGrowthSel, p.GrowthFlag, e.chkGrowthSel->Value());
    SendSavePet(n);
    // The edit flag is cleared before the window is unloaded.
    PetEditMode = false;
    platform::unloadForm(&e);
}

void ClosePetEditor()
{
    PetEditMode = false;
    // PetEditMode is cleared even if the window was never loaded; the unload happens only when it
    // is.
    if (platform::forms::isLoaded<frmPetEditor>())
        platform::unloadForm(&editor());
}

} // namespace velmora
