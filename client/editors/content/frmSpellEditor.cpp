/*
 * Builds the spell editor window and moves one spell record between Spells and its controls.
 * OpenSpellEditor loads Spells[spell] into the controls, lets cmbType_Click and optAnimType_Click
 * show the matching frames, then clears the change marks. SaveSpellFromEditor writes the record
 * back through keptUnlessChanged, which keeps each stored value whose control was not touched,
 * then sends it and unloads the form. The type list, the item bar and the animation options each
 * switch which controls are visible, and the timer redraws the preview from the shared
 * SpellPreviewFrame.
 */
#include "client/editors/content/frmSpellEditor.h"

#include "client/editors/content/frmIndex.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/render/frmGFX.h"
#include "client/render/modSound.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>

namespace velmora {

namespace build = platform::build;
using platform::keptUnlessChanged;

namespace {

// Each type's index in this list is the number stored in SpellRecord::Type and compared with the
// SpellType constants. For example, "Sub HP" is index 3 (SpellTypeSubHp) and "Give Item" is index
// 6 (SpellTypeGiveItem).
constexpr std::array<const char*, SpellTypeCount> kTypes{"Add HP", "Add MP",    "Add SP", "Sub HP",     "Sub MP",
                                                         "Sub SP", "Give Item", "Scan",   "Cure Poison"};
// An item whose Type equals this value gets a value row of 1..32767 in scrlItemNum_Change instead
// of 1..32.
constexpr int kCurrencyItemType = 12;
// Sheet cell sizes used by drawPreview: a sheet's column is the animation frame and its row is the
// animation number.
constexpr int kSmallCell = 32;
constexpr int kBigCell = 96;
// All four data frames share this one rectangle and overlap, so cmbType_Click must leave only one
// of them visible.
constexpr int kDataLeft = 120, kDataTop = 3600, kDataWidth = 3360, kDataHeight = 1620;

// Every free function below works through this one form instance.
frmSpellEditor& editor()
{
    return platform::forms::get<frmSpellEditor>();
}

// A data frame's rows: caption, bar and the label showing its value; beside a slider the captions sit lower.
constexpr build::RowColumns kDataRow{
    .captionLeft = 120, .captionWidth = 960, .barLeft = 1080, .barWidth = 1560, .valueLeft = 2700, .valueWidth = 600};
// Slider rows use a 345-high bar, and their caption and value sit 60 lower than in kDataRow.
constexpr build::RowColumns kDataSliderRow = kDataRow.withTallerBar(345, 60);

} // namespace

// Lays out the fixed controls, then the data frames and the animation frames, then wires the
// handlers.
frmSpellEditor::frmSpellEditor()
{
    build::window(this, "frmSpellEditor", QStringLiteral("Spell Editor"), 7560, 5400,
                  platform::designFont("Arial", 11));
    build::label(this, "lblName", QStringLiteral("Name"), {120, 135, 660, 255});
    txtName = build::textBox(this, "txtName", {840, 90, 2640, 285}, {.maxLength = 20});
    cmbClassReq = build::dropDown(this, "cmbClassReq", {120, 480, 3360, 330});
    build::label(this, "lblLevelCaption", QStringLiteral("Level"), {120, 900, 720, 255});
    scrlLevelReq = build::scrollBar(this, "scrlLevelReq", {840, 900, 2040, 255}, {.min = 1, .max = 500, .value = 1});
    lblLevelReq = build::label(this, "lblLevelReq", QStringLiteral("1"), {2940, 900, 540, 255});
    build::label(this, "lblMagiCaption", QStringLiteral("Magi:"), {120, 1260, 720, 255});
    scrlMagiReq = build::scrollBar(this, "scrlMagiReq", {840, 1260, 2040, 255}, {.min = 0, .max = 32767, .value = 0});
    lblMagiReq = build::label(this, "lblMagiReq", QStringLiteral("0"), {2940, 1260, 540, 255});
    cmbType = build::dropDown(this, "cmbType", {120, 1620, 3360, 330});
    lblDelayCaption = build::label(this, "lblDelayCaption", QStringLiteral("Delay Time"), {120, 2040, 1140, 255});
    lblDelayCaption->setToolTip(QStringLiteral("Delay in milliseconds between cast and spell occurrance"));
    scrlDelay = build::scrollBar(this, "scrlDelay", {1320, 2040, 1560, 255}, {.min = 0, .max = 32767, .value = 0});
    lblDelay = build::label(this, "lblDelay", QStringLiteral("0"), {2940, 2040, 540, 255});
    Label12 = build::label(this, "Label12", QStringLiteral("50 = 1 second, 32767 = roughly 10 minutes"),
                           {120, 2370, 3720, 255});
    fraSFX = build::frame(this, "fraSFX", QStringLiteral("Sound FX"), {120, 2700, 3360, 780});
    scrlSFX = build::scrollBar(fraSFX, "scrlSFX", {120, 360, 1800, 255}, {.min = 0, .max = 255, .value = 0});
    lblSFX = build::label(fraSFX, "lblSFX", QStringLiteral("0"), {1980, 360, 480, 255});
    cmdTestSFX = build::button(fraSFX, "cmdTestSFX", QStringLiteral("Test"), {2520, 300, 720, 360});
    buildDataFrames();
    buildAnimation();
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {3960, 4800, 1560, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {5760, 4800, 1560, 405});
    tmrSpell = new platform::Timer(this, 50, true);

    // Items are added in kTypes order, so ListIndex equals the stored type number.
    for (const char* t : kTypes)
        cmbType->AddItem(QString::fromLatin1(t));
    // Each value label follows its bar, so the handlers below never set label text themselves.
    build::showValueIn(lblLevelReq, scrlLevelReq);
    build::showValueIn(lblMagiReq, scrlMagiReq);
    build::showValueIn(lblDelay, scrlDelay);
    build::showValueIn(lblSFX, scrlSFX);
    cmbType->onClick = [this] { cmbType_Click(); };
    cmdTestSFX->onClick = [this] { cmdTestSFX_Click(); };
    tmrSpell->onTick = [this] { tmrSpell_Timer(); };
    // Ok and Cancel call the free functions, which reach the form through editor() and not through
    // this.
    cmdOk->onClick = [] { SaveSpellFromEditor(); };
    cmdCancel->onClick = [] { CloseSpellEditor(); };
    cmbType->setListIndex(0);
    // Watching starts only after every control is built and initialised. OpenSpellEditor also
    // clears the marks after loading a record, so keptUnlessChanged sees only changes made after
    // that.
    marks.watch(this);
}

// Builds the four overlapping data frames: vitals, cure poison, scan and give item. Each frame has
// its own MP bar, so one spell's MpCost sits in whichever bar belongs to its type.
void frmSpellEditor::buildDataFrames()
{
    fraVitals =
        build::frame(this, "fraVitals", QStringLiteral("Vitals Data"), {kDataLeft, kDataTop, kDataWidth, kDataHeight});
    auto row = build::valueRow(fraVitals, kDataRow,
                               {.captionName = "lblVitalModCaption",
                                .caption = QStringLiteral("Vital Mod"),
                                .barName = "scrlVitalMod",
                                .valueName = "lblVitalMod",
                                .top = 360,
                                .range = {.min = 0, .max = 32767, .value = 0}});
    scrlVitalMod = row.bar;
    lblVitalMod = row.value;
    row = build::valueRow(fraVitals, kDataRow,
                          {.captionName = "lblMPUseCaption",
                           .caption = QStringLiteral(" MP Use"),
                           .barName = "scrlMPUse",
                           .valueName = "lblMPUse",
                           .top = 720,
                           .range = {.min = 0, .max = 32767, .value = 0}});
    scrlMPUse = row.bar;
    lblMPUse = row.value;
    // The poison chance row sits inside the vitals frame, but cmbType_Click shows it only for Sub
    // HP.
    lblPoisonCaption =
        build::label(fraVitals, "lblPoisonCaption", QStringLiteral("Poison Chance:"), {120, 1140, 1320, 255});
    sldPoisonChance = build::slider(fraVitals, "sldPoisonChance", {1440, 1080, 1200, 345},
                                    {.min = 0, .max = 100, .value = 0, .largeStep = 10});
    lblPoison = build::label(fraVitals, "lblPoison", QStringLiteral("0%"), {2700, 1140, 600, 255});
    build::showValueIn(lblPoison, sldPoisonChance, build::percentText);

    fraPoison =
        build::frame(this, "fraPoison", QStringLiteral("Cure Poison"), {kDataLeft, kDataTop, kDataWidth, kDataHeight});
    auto chance = build::valueRow<platform::Slider>(fraPoison, kDataSliderRow,
                                                    {.captionName = "lblChanceCaption",
                                                     .caption = QStringLiteral("Chance:"),
                                                     .barName = "sldChance",
                                                     .valueName = "lblChance",
                                                     .top = 360,
                                                     .range = {.min = 1, .max = 100, .value = 1, .largeStep = 10},
                                                     .valueText = build::percentText});
    sldChance = chance.bar;
    lblChance = chance.value;
    row = build::valueRow(fraPoison, kDataRow,
                          {.captionName = "lblPoisonMPCaption",
                           .caption = QStringLiteral("MP Use"),
                           .barName = "scrlPoisonMP",
                           .valueName = "lblPoisonMP",
                           .top = 840,
                           .range = {.min = 0, .max = 32767, .value = 0}});
    scrlPoisonMP = row.bar;
    lblPoisonMP = row.value;

    fraScan =
        build::frame(this, "fraScan", QStringLiteral("Vitals Data"), {kDataLeft, kDataTop, kDataWidth, kDataHeight});
    row = build::valueRow(fraScan, kDataRow,
                          {.captionName = "lblScanMPCaption",
                           .caption = QStringLiteral("MP Use"),
                           .barName = "scrlScanMP",
                           .valueName = "lblScanMP",
                           .top = 360,
                           .range = {.min = 0, .max = 32767, .value = 0}});
    scrlScanMP = row.bar;
    lblScanMP = row.value;

    fraGiveItem =
        build::frame(this, "fraGiveItem", QStringLiteral("Give Item "), {kDataLeft, kDataTop, kDataWidth, kDataHeight});
    row = build::valueRow(fraGiveItem, kDataRow,
                          {.captionName = "lblItemNumCaption",
                           .caption = QStringLiteral("Item"),
                           .barName = "scrlItemNum",
                           .valueName = "lblItemNum",
                           .top = 360,
                           .range = {.min = 1, .max = ItemCount, .value = 1}});
    scrlItemNum = row.bar;
    lblItemNum = row.value;
    row = build::valueRow(fraGiveItem, kDataRow,
                          {.captionName = "lblItemValueCaption",
                           .caption = QStringLiteral("Value"),
                           .barName = "scrlItemValue",
                           .valueName = "lblItemValue",
                           .top = 720,
                           .range = {.min = 1, .max = 32, .value = 1}});
    lblItemValueCaption = row.caption;
    scrlItemValue = row.bar;
    lblItemValue = row.value;
    // The handler is run once here so the caption and the value row match the initial item 1
    // before any record is loaded.
    scrlItemNum->onChange = [this] { scrlItemNum_Change(); };
    scrlItemNum_Change();
}

// Builds the small and big animation frames at the same position. The small frame has a 480-wide
// picture for one 32-pixel cell; the big frame has a 1440-wide picture and the offset list.
void frmSpellEditor::buildAnimation()
{
    build::label(this, "lblAnimSize", QStringLiteral("Animation Size:"), {3960, 135, 1440, 255});
    optAnimType[0] = build::option(this, {"optAnimType", 0}, QStringLiteral("Small"), {5460, 120, 900, 285});
    optAnimType[1] = build::option(this, {"optAnimType", 1}, QStringLiteral("Big"), {6480, 120, 900, 285});
    for (int k = 0; k < 2; ++k)
        optAnimType[std::size_t(k)]->onClick = [this, k] { optAnimType_Click(k); };

    frmAnim1 = build::frame(this, "frmAnim1", QStringLiteral("Antimation"), {3960, 480, 3480, 1020});
    picSpell = build::picture(frmAnim1, "picSpell", {120, 360, 480, 480});
    scrlAnim = build::scrollBar(frmAnim1, "scrlAnim", {720, 480, 2040, 255}, {.min = 0, .max = 255, .value = 0});
    lblAnim = build::label(frmAnim1, "lblAnim", QStringLiteral("0"), {2820, 480, 540, 255});
    build::showValueIn(lblAnim, scrlAnim);

    frmAnim2 = build::frame(this, "frmAnim2", QStringLiteral("Antimation"), {3960, 480, 3480, 1920});
    picSpell2 = build::picture(frmAnim2, "picSpell2", {120, 360, 1440, 1440});
    scrlAnim2 = build::scrollBar(frmAnim2, "scrlAnim2", {1680, 360, 1200, 255}, {.min = 0, .max = 255, .value = 0});
    lblAnim2 = build::label(frmAnim2, "lblAnim2", QStringLiteral("0"), {2940, 360, 480, 255});
    build::showValueIn(lblAnim2, scrlAnim2);
    build::label(frmAnim2, "lblOffset", QStringLiteral("Offset:"), {1680, 780, 1680, 255});
    cmbAnimOffset = build::dropDown(frmAnim2, "cmbAnimOffset", {1680, 1080, 1680, 330});
    // Small is chosen and the big frame is hidden, so the form starts consistent with
    // optAnimType[0].
    optAnimType[0]->setValue(true);
    frmAnim2->hide();
}

// Cure Poison, Scan and Give Item each show their own frame, and every other index shows the
// vitals frame. For example, t = 3 shows vitals plus the poison row, t = 7 shows only the scan
// frame, and a ListIndex of -1 also counts as vitals.
void frmSpellEditor::cmbType_Click()
{
    const int t = cmbType->ListIndex();
    fraPoison->setVisible(t == SpellTypeCurePoison);
    fraScan->setVisible(t == SpellTypeScan);
    fraGiveItem->setVisible(t == SpellTypeGiveItem);
    const bool vitals = t != SpellTypeCurePoison && t != SpellTypeScan && t != SpellTypeGiveItem;
    fraVitals->setVisible(vitals);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPoisonCaption, sldPoisonChance, lblPoison})
        w->setVisible(t == SpellTypeSubHp);
}

// The value row is shown for currency items and for items where ItemHasAmount is true. For a
// currency item the range becomes 1..32767, otherwise 1..32; when the row is hidden its range and
// value are left as they were. i comes from a bar of range 1..ItemCount.
void frmSpellEditor::scrlItemNum_Change()
{
    const int i = scrlItemNum->value();
    fraGiveItem->setCaption(QStringLiteral("Give Item ") + platform::toUnicode(Items[i].Name.trimmed()));
    const bool currency = Items[i].Type == kCurrencyItemType;
    const bool counted = currency || ItemHasAmount(i);
    for (QWidget* w : std::initializer_list<QWidget*>{lblItemValueCaption, scrlItemValue, lblItemValue})
        w->setVisible(counted);
    if (counted)
        scrlItemValue->setRange(1, currency ? 32767 : 32);
}

// Exactly one of the two animation frames is visible afterwards.
void frmSpellEditor::optAnimType_Click(int index)
{
    frmAnim1->setVisible(index == 0);
    frmAnim2->setVisible(index == 1);
}

// The file name is built from the bar value: sound 12 plays "magic\magic12.wav".
void frmSpellEditor::cmdTestSFX_Click()
{
    PlaySoundEffect("magic\\magic" + std::to_string(scrlSFX->value()) + ".wav");
}

// Copies one cell from the sheet of the selected size: x = frame × cell, y = animation × cell. For
// example, big animation 2 at frame 1 copies the 96×96 block at (96, 192).
void frmSpellEditor::drawPreview(int frame)
{
    if (optAnimType[0]->Value()) {
        const int a = scrlAnim->value();
        picSpell->BitBlt(0, 0, kSmallCell, kSmallCell, frmGFX.picSpells.image(), frame * kSmallCell, a * kSmallCell,
                         platform::RasterOp::SrcCopy);
        picSpell->Refresh();
    } else {
        const int a = scrlAnim2->value();
        picSpell2->BitBlt(0, 0, kBigCell, kBigCell, frmGFX.picBigSpells.image(), frame * kBigCell, a * kBigCell,
                          platform::RasterOp::SrcCopy);
        picSpell2->Refresh();
    }
}

// Only reads SpellPreviewFrame; this timer never advances it.
void frmSpellEditor::tmrSpell_Timer()
{
    drawPreview(SpellPreviewFrame);
}

// The control values are set before marks.clear, so none of these settings counts as a user
// change.
void OpenSpellEditor(std::int16_t spell)
{
    frmSpellEditor& e = editor();
    e.SetEditorIndex(spell);
    e.setCaption(QStringLiteral("Spell Editor (Spell #%1)").arg(spell));
    const SpellRecord& s = Spells[spell];
    e.cmbClassReq->Clear();
    e.cmbClassReq->AddItem(QStringLiteral("All Classes"));
    // The list holds "All Classes" followed by Classes[0..ClassCount], which is ClassCount + 2
    // entries. A stored ClassReq past the end is shown as the last entry.
    for (int c = 0; c <= ClassCount; ++c)
        e.cmbClassReq->AddItem(platform::toUnicode(Classes[c].Name.trimmed()));
    e.txtName->setText(platform::toUnicode(s.Name.trimmed()));
    e.cmbClassReq->setListIndex(std::min<int>(s.ClassReq, e.cmbClassReq->ListCount() - 1));
    e.scrlLevelReq->setValue(s.LevelReq > 0 ? s.LevelReq : 1);
    // A stored MagiReq of 0 is shown as 1 even though the bar allows 0.
    e.scrlMagiReq->setValue(s.MagiReq > 0 ? s.MagiReq : 1);
    e.scrlSFX->setValue(s.Sound);
    e.scrlDelay->setValue(s.Delay);
    // A stored type above 8 is shown as Cure Poison; SaveSpellFromEditor keeps the stored number
    // unless the list is changed.
    const int type = std::min<int>(s.Type, SpellTypeCount - 1);
    e.cmbType->setListIndex(type);
    // Called directly so the right data frame is visible before its bars are loaded.
    e.cmbType_Click();
    switch (type) {
    case SpellTypeGiveItem:
        // The item is set and its handler run before Data2, so the value bar already has that
        // item's range. A currency Data2 of 1000 then fits instead of being clipped to 32.
        e.scrlItemNum->setValue(s.Data1);
        e.scrlItemNum_Change();
        e.scrlItemValue->setValue(s.Data2);
        break;
    case SpellTypeScan:
        e.scrlScanMP->setValue(s.MpCost);
        break;
    case SpellTypeCurePoison:
        e.sldChance->setValue(s.Data1);
        e.scrlPoisonMP->setValue(s.MpCost);
        break;
    default:
        e.scrlVitalMod->setValue(s.Data1);
        e.scrlMPUse->setValue(s.MpCost);
        if (type == SpellTypeSubHp)
            e.sldPoisonChance->setValue(s.Data2);
        break;
    }
    // Any AnimKind other than 1 is treated as small. Only the bar of that kind receives AnimNum,
    // and the other bar keeps whatever it showed before.
    const int kind = s.AnimKind == 1 ? 1 : 0;
    e.optAnimType[std::size_t(kind)]->setValue(true);
    e.optAnimType_Click(kind);
    (kind == 0 ? e.scrlAnim : e.scrlAnim2)->setValue(s.AnimNum);
    e.cmbAnimOffset->Clear();
    // The offset list is refilled on every open. A stored offset above 2 is shown as "down".
    for (const char* o : {"none", "up", "down"})
        e.cmbAnimOffset->AddItem(QString::fromLatin1(o));
    e.cmbAnimOffset->setListIndex(std::min<int>(s.AnimOffset, 2));
    e.marks.clear();
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

// Writes the controls back into Spells[n] in place, so the local record is changed before the
// server is told.
void SaveSpellFromEditor()
{
    frmSpellEditor& e = editor();
    const std::int16_t n = e.GetEditorIndex();
    const platform::ChangeMarks& m = e.marks;
    SpellRecord& s = Spells[n];
    // The name is always taken from the box, changed or not.
    s.Name = platform::fromUnicode(e.txtName->Text());
    // For example, a stored ClassReq of 255 is shown as the last entry and, if the list was not
    // touched, is saved as 255 again.
    s.ClassReq = keptUnlessChanged<std::uint8_t>(m, e.cmbClassReq, s.ClassReq, e.cmbClassReq->ListIndex());
    // Below 1 the editor shows 1 and saves it; above the bar the stored value stays unless the bar was moved.
    s.LevelReq = s.LevelReq < 1
                     ? e.scrlLevelReq->value()
                     : keptUnlessChanged<std::int32_t>(m, e.scrlLevelReq, s.LevelReq, e.scrlLevelReq->value());
    s.MagiReq = s.MagiReq < 1 ? static_cast<std::int16_t>(e.scrlMagiReq->value())
                              : keptUnlessChanged<std::int16_t>(m, e.scrlMagiReq, s.MagiReq, e.scrlMagiReq->value());
    s.Delay = keptUnlessChanged<std::int16_t>(m, e.scrlDelay, s.Delay, e.scrlDelay->value());
    s.Sound = keptUnlessChanged<std::int16_t>(m, e.scrlSFX, s.Sound, e.scrlSFX->value());
    // Under another type the new type's controls did not show the record's values: they are taken as shown.
    const bool typeChanged = m.changed(e.cmbType) && e.cmbType->ListIndex() != s.Type;
    const auto data = [&](const QWidget* control, std::int32_t stored, int shown) {
        return typeChanged ? shown : keptUnlessChanged<std::int32_t>(m, control, stored, shown);
    };
    // Decides which data fields are written. If the list was changed and moved back to the stored
    // type, typeChanged is false and each bar's own mark decides.
    const int type = typeChanged ? e.cmbType->ListIndex() : std::min<int>(s.Type, SpellTypeCount - 1);
    switch (type) {
    case SpellTypeGiveItem:
        s.Data1 = data(e.scrlItemNum, s.Data1, e.scrlItemNum->value());
        s.Data2 = data(e.scrlItemValue, s.Data2, e.scrlItemValue->value());
        break;
    case SpellTypeScan:
        s.MpCost = data(e.scrlScanMP, s.MpCost, e.scrlScanMP->value());
        break;
    case SpellTypeCurePoison:
        s.Data1 = data(e.sldChance, s.Data1, e.sldChance->value());
        s.MpCost = data(e.scrlPoisonMP, s.MpCost, e.scrlPoisonMP->value());
        break;
    default:
        s.Data1 = data(e.scrlVitalMod, s.Data1, e.scrlVitalMod->value());
        s.MpCost = data(e.scrlMPUse, s.MpCost, e.scrlMPUse->value());
        if (type == SpellTypeSubHp)
            s.Data2 = data(e.sldPoisonChance, s.Data2, e.sldPoisonChance->value());
        break;
    }
    // Type is written only after the switch, because typeChanged and the type choice above read
    // the old s.Type.
    s.Type = keptUnlessChanged<std::uint8_t>(m, e.cmbType, s.Type, e.cmbType->ListIndex());
    if (e.optAnimType[0]->Value()) {
        // If the option itself was changed, the newly shown bar never held this record's AnimNum,
        // so its value is taken as shown. Choosing Small also resets the offset to 0.
        s.AnimNum = m.changed(e.optAnimType[0])
                        ? e.scrlAnim->value()
                        : keptUnlessChanged<std::int32_t>(m, e.scrlAnim, s.AnimNum, e.scrlAnim->value());
        s.AnimKind = 0;
        s.AnimOffset = 0;
    } else {
        s.AnimNum = m.changed(e.optAnimType[1])
                        ? e.scrlAnim2->value()
                        : keptUnlessChanged<std::int32_t>(m, e.scrlAnim2, s.AnimNum, e.scrlAnim2->value());
        s.AnimKind = 1;
        // The max with 0 maps "no selection" (-1) to "none".
        s.AnimOffset = static_cast<std::uint8_t>(std::max(e.cmbAnimOffset->ListIndex(), 0));
    }
    // Sent only after every field is written. The edit mode is then cleared and the form unloaded.
    SendSaveSpell(n);
    SpellEditMode = false;
    platform::unloadForm(&e);
}

// Cancel writes nothing to Spells. It unloads the form only if it is loaded, so calling it twice
// is harmless.
void CloseSpellEditor()
{
    SpellEditMode = false;
    if (platform::forms::isLoaded<frmSpellEditor>())
        platform::unloadForm(&editor());
}

} // namespace velmora
