#include "client/editors/content/frmPetEditor.h"

#include "client/editors/content/ContentEditorControls.h"
#include "client/editors/content/frmIndex.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modSpritePictures.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>
#include <utility>

namespace velmora {

using namespace editorui;

namespace {

frmPetEditor& editor()
{
    return platform::forms::get<frmPetEditor>();
}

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
    setObjectName(QStringLiteral("frmPetEditor"));
    setCaption(QStringLiteral("Pet Editor"));
    setFont(platform::designFont("Arial", 11));
    setFixedSize(platform::tw(6150), platform::tw(6120));
    label(this, "lblName", QStringLiteral("Name:"), 120, 135, 900);
    txtName = textBox(this, "txtName", 1080, 90, 3240, 25);
    label(this, "lblSpriteCaption", QStringLiteral("Sprite:"), 120, 600, 900);
    scrlSprite = scroller(this, "scrlSprite", 1080, 600, 2520, 0, 0, 0, 10);
    lblSprite = valueLabel(this, "lblSprite", 3690, 600, 630, 0);
    picSprite = picture(this, "picSprite", 4440, 480, 480, 480);
    auto* strCaption = label(this, "lblSTRCaption", QStringLiteral("STR"), 120, 1080, 900);
    scrlSTR = scroller(this, "scrlSTR", 1080, 1080, 2520, PetStatMinimum, 32767, PetStatMinimum, 10);
    lblSTR = valueLabel(this, "lblSTR", 3690, 1080, 630, PetStatMinimum);
    auto* defCaption = label(this, "lblDEFCaption", QStringLiteral("DEF"), 120, 1440, 900);
    scrlDEF = scroller(this, "scrlDEF", 1080, 1440, 2520, PetStatMinimum, 32767, PetStatMinimum, 10);
    lblDEF = valueLabel(this, "lblDEF", 3690, 1440, 630, PetStatMinimum);
    for (QWidget* w : {static_cast<QWidget*>(strCaption), static_cast<QWidget*>(scrlSTR)})
        w->setToolTip(QStringLiteral("Starting strength..."));
    for (QWidget* w : {static_cast<QWidget*>(defCaption), static_cast<QWidget*>(scrlDEF)})
        w->setToolTip(QStringLiteral("Starting defense..."));
    label(this, "lblMaxLevelCaption", QStringLiteral("Max Level"), 120, 1800, 900);
    scrlMaxLevel = scroller(this, "scrlMaxLevel", 1080, 1800, 2520, 10, 500, 500, 10);
    lblMaxLevel = valueLabel(this, "lblMaxLevel", 3690, 1800, 630, 500);
    chkGrowthSel = check(this, "chkGrowthSel", QStringLiteral("Selectable as unlocked"), 120, 2220, 3600);

    lstGrowth = listBox(this, "lstGrowth", 120, 2700, 2880, 2055);
    cmdDelGrowth = button(this, "cmdDelGrowth", QStringLiteral("Delete"), 120, 4830, 960, 330);
    cmdGrowthUp = button(this, "cmdGrowthUp", QStringLiteral("up"), 1080, 4830, 960, 330);
    cmdGrowthDown = button(this, "cmdGrowthDown", QStringLiteral("down"), 2040, 4830, 960, 330);
    fraGrowth = frame(this, "fraGrowth", QStringLiteral("Growth level"), 3120, 2640, 2910, 2520);
    label(fraGrowth, "lblGrowthLevelCaption", QStringLiteral("Level"), 120, 360, 600);
    scrlGrowthLevel = scroller(fraGrowth, "scrlGrowthLevel", 720, 360, 1500, 2, 500, 2, 10);
    lblGrowthLevel = valueLabel(fraGrowth, "lblGrowthLevel", 2280, 360, 540, 2);
    label(fraGrowth, "lblGrowthSpriteCaption", QStringLiteral("Sprite"), 120, 780, 600);
    scrlGrowthSprite = scroller(fraGrowth, "scrlGrowthSprite", 720, 780, 1500, 0, 0, 0, 10);
    lblGrowthSprite = valueLabel(fraGrowth, "lblGrowthSprite", 2280, 780, 540, 0);
    picGrowthSprite = picture(fraGrowth, "picGrowthSprite", 720, 1200, 480, 480);
    cmdSaveGrowth = button(fraGrowth, "cmdSaveGrowth", QStringLiteral("Save"), 720, 1920, 1500, 375);

    cmdOk = button(this, "cmdOk", QStringLiteral("Ok"), 1200, 5520, 1440, 405);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), 3360, 5520, 1440, 405);
    tmrSprite = new platform::Timer(this, 50, true);

    showValueOf(scrlSprite, lblSprite);
    showValueOf(scrlSTR, lblSTR);
    showValueOf(scrlDEF, lblDEF);
    showValueOf(scrlGrowthLevel, lblGrowthLevel);
    showValueOf(scrlGrowthSprite, lblGrowthSprite);
    scrlSprite->onChange = [this] { picSprite->Cls(); };
    scrlMaxLevel->onChange = [this] { scrlMaxLevel_Change(); };
    lstGrowth->onClick = [this] { lstGrowth_Click(); };
    cmdSaveGrowth->onClick = [this] { cmdSaveGrowth_Click(); };
    cmdDelGrowth->onClick = [this] { cmdDelGrowth_Click(); };
    cmdGrowthUp->onClick = [this] { cmdGrowthUp_Click(); };
    cmdGrowthDown->onClick = [this] { cmdGrowthDown_Click(); };
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    cmdOk->onClick = [] { SavePetFromEditor(); };
    cmdCancel->onClick = [] { ClosePetEditor(); };
    marks.watch(this);
}

void frmPetEditor::scrlMaxLevel_Change()
{
    lblMaxLevel->setText(QString::number(scrlMaxLevel->value()));
    scrlGrowthLevel->setMaximum(scrlMaxLevel->value());
}

void frmPetEditor::lstGrowth_Click()
{
    const PetTypeRecord& p = edited();
    const int k = selectedEntry();
    if (k < 1 || k > p.GrowthCount)
        return;
    const PetGrowthEntry& g = p.Growth[k];
    if (g.Level >= scrlGrowthLevel->minimum() && g.Level <= scrlGrowthLevel->maximum())
        scrlGrowthLevel->setValue(g.Level);
    scrlGrowthSprite->setValue(g.Sprite);
}

void frmPetEditor::cmdSaveGrowth_Click()
{
    PetTypeRecord& p = edited();
    const int k = selectedEntry();
    if (k == 0)
        return;
    const auto level = static_cast<std::int16_t>(scrlGrowthLevel->value());
    for (int i = 1; i <= p.GrowthCount; ++i) {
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
    if (k < 1 || k > p.GrowthCount - 1)
        return;
    std::swap(p.Growth[k], p.Growth[k + 1]);
    FillPetGrowthList();
    lstGrowth->setListIndex(k);
}

void frmPetEditor::tmrSprite_Timer()
{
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
    if (p.GrowthCount < PetGrowthCap)
        lines << QStringLiteral("<add new>");
    e.lstGrowth->Clear();
    e.lstGrowth->AddItems(lines);
    e.lstGrowth->setListIndex(-1);
}

void OpenPetEditor(std::int16_t petType)
{
    frmPetEditor& e = editor();
    const int sprites = std::max<int>(SpriteCount, 0);
    e.scrlSprite->setMaximum(sprites);
    e.scrlGrowthSprite->setMaximum(sprites);
    e.scrlGrowthLevel->setMinimum(2);
    e.SetEditorIndex(petType);
    e.setCaption(QStringLiteral("Pet Editor (Pet Type #%1)").arg(petType));
    PetTypeRecord& p = PetTypes[petType];
    e.txtName->setText(platform::toUnicode(p.Name.trimmed()));
    e.scrlSprite->setValue(p.Sprite);
    p.Str = std::max<std::int16_t>(p.Str, PetStatMinimum);
    p.Def = std::max<std::int16_t>(p.Def, PetStatMinimum);
    e.scrlSTR->setValue(p.Str);
    e.scrlDEF->setValue(p.Def);
    e.scrlMaxLevel->setValue(p.MaxLevel);
    e.scrlMaxLevel_Change();
    e.chkGrowthSel->setValue(p.GrowthFlag != 0 ? 1 : 0);
    FillPetGrowthList();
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
    p.Sprite = keptUnlessChanged<std::int16_t>(m, e.scrlSprite, p.Sprite, e.scrlSprite->value());
    p.Str = static_cast<std::int16_t>(e.scrlSTR->value());
    p.Def = static_cast<std::int16_t>(e.scrlDEF->value());
    p.MaxLevel = keptUnlessChanged<std::int16_t>(m, e.scrlMaxLevel, p.MaxLevel, e.scrlMaxLevel->value());
    p.GrowthFlag = keptUnlessChanged<std::uint8_t>(m, e.chkGrowthSel, p.GrowthFlag, e.chkGrowthSel->Value());
    SendSavePet(n);
    PetEditMode = false;
    platform::unloadForm(&e);
}

void ClosePetEditor()
{
    PetEditMode = false;
    if (platform::forms::isLoaded<frmPetEditor>())
        platform::unloadForm(&editor());
}

} // namespace velmora
