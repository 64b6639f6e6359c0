// The NPC editor's procedures: opening it on a record, checking and saving it, the calculation, the quest links
// of the drops, the map list request and the sprite preview.
#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmNpcEditor.h"
#include "client/editors/content/frmQuestProgress.h"
#include "client/net/modChatRequests.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/modStrMath.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

frmNpcEditor& editor()
{
    return platform::forms::get<frmNpcEditor>();
}

// Row 0 holds `first`, so row n holds entry n and the row number is the stored index.
QStringList numberedNames(const char* first, int count, const std::function<std::string_view(int)>& nameOf)
{
    QStringList lines{QString::fromLatin1(first)};
    lines.reserve(count + 1);
    for (int n = 1; n <= count; ++n)
        lines << QString::number(n) + QStringLiteral(": ") + platform::toUnicode(trimBlanks(nameOf(n)));
    return lines;
}

void refill(platform::ComboBox* list, const QStringList& lines)
{
    list->Clear();
    list->AddItems(lines);
}

// The value a bar or list shows for a stored number: the nearest it has.
int nearest(long long value, int lo, int hi)
{
    // For example, nearest(7, 0, 4) gives 4 and nearest(-2, 0, 4) gives 0.
    return static_cast<int>(std::clamp<long long>(value, lo, hi));
}

// A box's number: a decimal number and nothing else around it but blanks; nothing for any other text.
std::optional<double> boxNumber(const QString& text)
{
    // Accepts "12", " -3.5 ", "7." and ".5"; refuses an empty text, "1e3", "12abc" and "1,5".
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return platform::numericValue(text.toStdString());
}

bool boxInRange(const QString& text, double lo, double hi)
{
    const auto v = boxNumber(text);
    return v && *v >= lo && *v <= hi;
}

// A digit text above 0 and at most `cap` (compared as digit texts, so any length is judged).
bool digitsWithin(const QString& text, const char* cap)
{
    // Only plain digits pass, so a sign, blank or decimal point fails, and so does an empty text.
    std::string digits = text.toStdString();
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // All zeros is not above 0, but leading zeros otherwise pass this test, as in "007".
    if (digits.find_first_not_of('0') == std::string::npos)
        return false;
    std::string limit = cap;
    return !StrCompare(digits, limit);
}

std::int32_t lenientInt32(const QString& text)
{
    // Text that does not convert gives 0, so a spawn time or drop chance that fails to convert
    // saves as 0.
    return platform::textToInt32(text.toStdString()).value_or(0);
}

void showFlag(platform::CheckBox* box, std::uint8_t value)
{
    box->setValue(value != 0 ? 1 : 0);
}

} // namespace

// Returns null instead of loading the form when it is not loaded, and also when it is hidden or
// being unloaded.
frmNpcEditor* VisibleNpcEditor()
{
    if (!platform::forms::isLoaded<frmNpcEditor>())
        return nullptr;
    frmNpcEditor& e = editor();
    return e.isVisible() && !e.isUnloaded() ? &e : nullptr;
}

void OpenNpcEditor(std::int16_t npc)
{
    frmNpcEditor& e = editor();
    e.SetEditorIndex(npc);
    // Not const, because a spell chance below 1 is raised to 1 in the table record itself while
    // the editor opens.
    NpcRecord& r = Npcs[npc];
    e.setCaption(QStringLiteral("NPC Editor (NPC #%1)").arg(npc));
    e.txtName->setText(platform::toUnicode(r.Name.trimmed()));
    e.txtAttackSay->setText(platform::toUnicode(r.AttackSay.trimmed()));
    const bool large = r.Size != 0;
    // Any nonzero size shows as the large option.
    e.optSize[large ? 1 : 0]->setValue(true);
    // The maximum is set before the value, so the sprite is fitted to the range for its size:
    // LargeSpriteCap for large, SpriteCount for small.
    e.scrlSprite->setMaximum(large ? LargeSpriteCap : SpriteCount);
    e.scrlSprite->setValue(r.Sprite);
    // A behaviour above 4 shows as row 4.
    e.cmbBehavior->setListIndex(nearest(r.Behavior, 0, 4));
    // Behaviour 0 or 4 shows the hostile picture, 1 shows neither picture, and any other value
    // shows the friendly one.
    e.picHostile->setVisible(r.Behavior == 0 || r.Behavior == 4);
    e.picFriendly->setVisible(r.Behavior != 0 && r.Behavior != 4 && r.Behavior != 1);

    // The unit list is refilled on every open, before its row is chosen.
    refill(e.cmbSpawnRateType,
           {QStringLiteral("Seconds"), QStringLiteral("Minutes"), QStringLiteral("Hours"), QStringLiteral("Days")});
    e.txtSpawnTime->setText(QString::number(r.SpawnTime));
    e.cmbSpawnRateType->setListIndex(nearest(r.SpawnRateType, 0, 3));
    e.scrlRange->setValue(r.Range);

    // Control slot i shows table slot i + 1.
    for (int i = 0; i < NpcDropSlots; ++i) {
        const auto s = std::size_t(i);
        const NpcDropSlot& d = r.Drop[i + 1];
        // A drop with item 0 shows as unused, with its chance, item and value all 0.
        const bool used = d.Item != 0;
        e.chkItem[s]->setValue(used ? 1 : 0);
        e.txtChance[s]->setText(used ? QString::number(d.Chance) : QStringLiteral("0"));
        e.scrlNum[s]->setValue(used ? nearest(d.Item, 0, ItemCount) : 0);
        e.scrlNum_Change(i);
        e.scrlValue[s]->setValue(used ? d.Value : 0);
        e.chkItem_Click(i);
        // Quest links are shown only for drops that hold an item.
        if (used)
            e.showDropQuest(i, d.Quest);
    }

    e.scrlSTR->setValue(r.Str);
    e.scrlDEF->setValue(r.Def);
    e.scrlSPEED->setValue(r.Speed);
    e.scrlMAGI->setValue(r.Magi);
    // Start HP and Exp are held as digit texts rather than numbers, and are shown as stored.
    e.lblStartHP->setText(QString::fromStdString(r.StartHP));
    e.lblExpGiven->setText(QString::fromStdString(r.ExpGiven));
    e.txtPoisonChance->setText(QString::number(r.PoisonChance));
    // Only a stored 1 checks these menu items, and saving writes 0 or 1 from them, so any other
    // stored value becomes 0 once saved.
    e.mnuAutoGrab->setChecked(r.AutoGrab == 1);
    e.mnuDeadBody->setChecked(r.DeadBody == 1);
    showFlag(e.chkClass, r.ClassRestricted);

    QStringList classes;
    for (int c = 0; c <= ClassCount; ++c)
        classes << platform::toUnicode(Classes[c].Name.trimmed());
    e.lstClasses->Clear();
    e.lstClasses->AddItems(classes);
    // Only classes the stored list reaches are selected; lines past its last index start
    // unselected.
    for (int c = 0; c <= ClassCount && c <= r.ClassAttack.last(); ++c)
        e.lstClasses->setSelected(c, r.ClassAttack[c] == 1);
    refill(e.cmbNoAggroItem, numberedNames("<none>", ItemCount, [](int n) { return Items[n].Name.padded(); }));
    e.cmbNoAggroItem->setListIndex(nearest(r.NoAggroItem, 0, ItemCount));

    // Visibility runs from 0 to 2, and a larger stored value selects option 2.
    e.optVisTime[std::size_t(nearest(r.VisTime, 0, 2))]->setValue(true);
    showFlag(e.chkSpawnOneOnly, r.SpawnOneOnly);
    e.chkSpawnOneOnly_Click();
    // The script list is emptied and disabled on every open.
    e.cmbScript->Clear();
    e.cmbScript->setEnabled(false);
    showFlag(e.chkDefendNPCs, r.DefendNpcs);
    showFlag(e.chkHideAggroIcon, r.HideAggroIcon);
    showFlag(e.chkCastsSpells, r.CastsSpells);
    showFlag(e.chkHealOther, r.HealOther);

    const QStringList spells = numberedNames("n/a", SpellCount, [](int n) { return Spells[n].Name.padded(); });
    for (int k = 1; k <= NpcSpellSlots; ++k) {
        const auto s = std::size_t(k - 1);
        NpcSpellSlot& slot = r.Spell[k];
        refill(e.cmbSpell[s], spells);
        // Row 0 is n/a and row n is spell n.
        e.cmbSpell[s]->setListIndex(nearest(slot.Spell, 0, SpellCount));
        // This keeps the box from ever showing a chance below 1.
        if (slot.Chance < 1)
            slot.Chance = 1;
        e.txtSpellChance[s]->setText(QString::number(slot.Chance));
        e.txtSpellDist[s]->setText(QString::number(slot.MinDistance));
        // Each spell list is enabled from the cast box as it was loaded.
        e.cmbSpell[s]->setEnabled(e.chkCastsSpells->Value() == 1);
    }
    // Cleared after every control is filled, so only the user's edits count as changes.
    e.marks.clear();
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

// Returns the message of the first failing check in this order, or an empty text when all checks
// pass; cmdOk_Click saves only on an empty text.
QString NpcEditorRefusal(const frmNpcEditor& e)
{
    // Poison chance must be a plain number from 0 to 32767, and fractions inside that range pass
    // here.
    if (!boxInRange(e.txtPoisonChance->Text(), 0, 32767))
        return QStringLiteral("Invalid Poison Chance!");
    for (int i = 0; i < NpcDropSlots; ++i)
        if (!boxInRange(e.txtChance[std::size_t(i)]->Text(), 0, NpcDropChanceCap))
            return QStringLiteral("Invalid Drop Chance for item %1!").arg(i + 1);
    const int behaviour = e.cmbBehavior->ListIndex();
    // Behaviours 2 and 3 skip the Start HP and Exp checks, so their labels may hold any text, even
    // an empty one.
    const bool exempt = behaviour == 2 || behaviour == 3;
    if (!exempt && !digitsWithin(e.lblStartHP->Text(), NpcStartHpCap))
        return QStringLiteral("Invalid Start HP!");
    if (!exempt && !digitsWithin(e.lblExpGiven->Text(), NpcExpGivenCap))
        return QStringLiteral("Invalid Exp Given!");
    // Spell slots are checked only while the cast box is ticked, matching the save, which resets
    // the slots otherwise.
    if (e.chkCastsSpells->Value() == 1) {
        for (int k = 1; k <= NpcSpellSlots; ++k) {
            const auto s = std::size_t(k - 1);
            if (!boxInRange(e.txtSpellChance[s]->Text(), 1, 32767))
                return QStringLiteral("Invalid Spell Chance for slot %1!").arg(k);
            if (!boxInRange(e.txtSpellDist[s]->Text(), 0, 255))
                return QStringLiteral("Invalid Spell Distance for slot %1!").arg(k);
        }
    }
    // Spawn time is checked last and must be a plain decimal number before toInt32 is tried on it.
    const auto spawn = boxNumber(e.txtSpawnTime->Text());
    if (!spawn || !platform::toInt32(*spawn))
        return QStringLiteral("Invalid Spawn Time!");
    return {};
}

// A refusal leaves the editor open with every control as it was.
void frmNpcEditor::cmdOk_Click()
{
    const QString refusal = NpcEditorRefusal(*this);
    if (!refusal.isEmpty()) {
        platform::MsgBox(refusal, platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation,
                         QStringLiteral("Velmora"));
        return;
    }
    SaveNpcFromEditor();
}

void SaveNpcFromEditor()
{
    frmNpcEditor& e = editor();
    const std::int16_t n = e.GetEditorIndex();
    NpcRecord& r = Npcs[n];
    r.Name = platform::fromUnicode(e.txtName->Text());
    r.AttackSay = platform::fromUnicode(e.txtAttackSay->Text());
    r.Sprite = platform::keptUnlessChanged<std::int16_t>(e.marks, e.scrlSprite, r.Sprite, e.scrlSprite->value());
    // Marks on either option count, so a stored size such as 2 is kept only when neither option
    // was touched.
    const bool sizeChanged = e.marks.changed(e.optSize[0]) || e.marks.changed(e.optSize[1]);
    r.Size = sizeChanged ? (e.optSize[0]->Value() ? 0 : 1) : r.Size;
    r.Behavior =
        platform::keptUnlessChanged<std::uint8_t>(e.marks, e.cmbBehavior, r.Behavior, e.cmbBehavior->ListIndex());
    r.NoAggroItem = platform::keptUnlessChanged<std::int16_t>(e.marks, e.cmbNoAggroItem, r.NoAggroItem,
                                                              e.cmbNoAggroItem->ListIndex());
    // Range is written straight from its bar, without the change check.
    r.Range = static_cast<std::uint8_t>(e.scrlRange->value());
    r.SpawnRateType = platform::keptUnlessChanged<std::uint8_t>(e.marks, e.cmbSpawnRateType, r.SpawnRateType,
                                                                e.cmbSpawnRateType->ListIndex());
    // Spawn time is read leniently, so text that does not convert saves as 0.
    r.SpawnTime = lenientInt32(e.txtSpawnTime->Text());
    for (int i = 0; i < NpcDropSlots; ++i) {
        const auto s = std::size_t(i);
        NpcDropSlot& d = r.Drop[i + 1];
        // An unticked drop is emptied, and its quest fields are left as stored.
        if (e.chkItem[s]->Value() == 1) {
            // Drop chance always comes from its box, which NpcEditorRefusal has already checked.
            d.Chance = lenientInt32(e.txtChance[s]->Text());
            d.Item = platform::keptUnlessChanged<std::int16_t>(e.marks, e.scrlNum[s], d.Item, e.scrlNum[s]->value());
            d.Value =
                platform::keptUnlessChanged<std::int16_t>(e.marks, e.scrlValue[s], d.Value, e.scrlValue[s]->value());
        } else {
            d.Chance = 0;
            d.Item = 0;
            d.Value = 0;
        }
    }
    r.Str = platform::keptUnlessChanged<std::int16_t>(e.marks, e.scrlSTR, r.Str, e.scrlSTR->value());
    r.Def = platform::keptUnlessChanged<std::int16_t>(e.marks, e.scrlDEF, r.Def, e.scrlDEF->value());
    r.Speed = platform::keptUnlessChanged<std::int16_t>(e.marks, e.scrlSPEED, r.Speed, e.scrlSPEED->value());
    r.Magi = platform::keptUnlessChanged<std::int16_t>(e.marks, e.scrlMAGI, r.Magi, e.scrlMAGI->value());
    // The labels are saved as texts, so Auto Calc's products go back as digit strings.
    r.StartHP = e.lblStartHP->Text().toStdString();
    r.ExpGiven = e.lblExpGiven->Text().toStdString();
    r.PoisonChance = platform::textToInt16(e.txtPoisonChance->Text().toStdString()).value_or(0);
    r.AutoGrab = e.mnuAutoGrab->Checked() ? 1 : 0;
    r.DeadBody = e.mnuDeadBody->Checked() ? 1 : 0;
    r.ClassRestricted =
        platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkClass, r.ClassRestricted, e.chkClass->Value());
    // The class flags are one list: unless a line was changed, each flag goes back as stored.
    const bool classesChanged = e.marks.changed(e.lstClasses);
    // The old last index is read before the list grows, so classes new to the list always take
    // their line's selection, while older classes keep a stored value above 1 unless the list
    // changed.
    const int storedLast = r.ClassAttack.last();
    // For example, a list ending at class 3 with ClassCount 5 gets classes 4 and 5 from their
    // lines, which load unselected, so both save as 0.
    r.ClassAttack.growTo(ClassCount, 255);
    for (int c = 0; c <= ClassCount; ++c)
        if (classesChanged || c > storedLast || r.ClassAttack[c] <= 1)
            r.ClassAttack[c] = e.lstClasses->Selected(c) ? 1 : 0;
    int visible = 0;
    // The last checked option wins, and with none checked the value is 0.
    for (int i = 0; i < 3; ++i)
        if (e.optVisTime[std::size_t(i)]->Value())
            visible = i;
    const bool visChanged =
        std::any_of(e.optVisTime.begin(), e.optVisTime.end(), [&e](const QWidget* o) { return e.marks.changed(o); });
    // Kept as stored unless one of the options was marked, so a stored 7 survives an untouched
    // save.
    r.VisTime = visChanged ? static_cast<std::uint8_t>(visible) : r.VisTime;
    r.SpawnOneOnly = platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkSpawnOneOnly, r.SpawnOneOnly,
                                                               e.chkSpawnOneOnly->Value());
    r.CastsSpells =
        platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkCastsSpells, r.CastsSpells, e.chkCastsSpells->Value());
    r.HealOther =
        platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkHealOther, r.HealOther, e.chkHealOther->Value());
    for (int k = 1; k <= NpcSpellSlots; ++k) {
        const auto s = std::size_t(k - 1);
        NpcSpellSlot& slot = r.Spell[k];
        // With casting off, every slot is reset to the same default, whatever it held.
        if (e.chkCastsSpells->Value() == 1) {
            slot.Spell = platform::keptUnlessChanged<std::int16_t>(e.marks, e.cmbSpell[s], slot.Spell,
                                                                   e.cmbSpell[s]->ListIndex());
            // A chance that does not convert saves as 1, and a distance that does not convert
            // saves as 0.
            slot.Chance = platform::textToInt16(e.txtSpellChance[s]->Text().toStdString()).value_or(1);
            slot.MinDistance = platform::textToByte(e.txtSpellDist[s]->Text().toStdString()).value_or(0);
        } else {
            slot = NpcSpellSlot{0, 1, 0};
        }
    }
    r.DefendNpcs =
        platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkDefendNPCs, r.DefendNpcs, e.chkDefendNPCs->Value());
    r.HideAggroIcon = platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkHideAggroIcon, r.HideAggroIcon,
                                                                e.chkHideAggroIcon->Value());
    // Every field is written into Npcs(n) before the index is sent.
    SendSaveNpc(n);
    NpcEditMode = false;
    platform::unloadForm(&e);
}

void CloseNpcEditor()
{
    NpcEditMode = false;
    if (platform::forms::isLoaded<frmNpcEditor>())
        platform::unloadForm(&editor());
}

void frmNpcEditor::cmdCancel_Click()
{
    CloseNpcEditor();
}

void frmNpcEditor::cmdAutoCalc_Click()
{
    // HP is STR times DEF and Exp is STR times twice DEF, multiplied as digit texts; for example,
    // STR 10 and DEF 20 give 200 and 400.
    std::string s = std::to_string(scrlSTR->value());
    std::string d = std::to_string(scrlDEF->value());
    const std::string hp = StrMultiply(s, d);
    lblStartHP->setText(QString::fromStdString(hp));
    s = std::to_string(scrlSTR->value());
    // 2 × DEF is formed as a 32-bit int before it becomes text.
    std::string twiceDef = std::to_string(std::int32_t(2) * scrlDEF->value());
    lblExpGiven->setText(QString::fromStdString(StrMultiply(s, twiceDef)));
}

void frmNpcEditor::cmdQuest_Click(int slot)
{
    // The chosen control slot is kept in DropSel, and the picker opens with the quest and level
    // stored in the table for drop slot + 1, not with anything shown in the editor.
    DropSel = static_cast<std::uint8_t>(slot);
    const NpcDropSlot& d = Npcs[GetEditorIndex()].Drop[slot + 1];
    ShowQuestPicker(QuestPickNpcDrop, d.Quest, d.QuestLevel, this);
}

void frmNpcEditor::mnuListMaps_Click()
{
    SendMapNpcSearch(GetEditorIndex());
}

void DrawNpcEditorSprite()
{
    frmNpcEditor& e = editor();
    const std::int32_t v = e.scrlSprite->value();
    // A sprite value of -1 draws nothing.
    if (v == -1)
        return;
    const bool large = e.optSize[1]->Value();
    const QImage sheet = large ? frmGFX.picBigSprites.image() : frmGFX.picSprites.image();
    // Large sprites use 64-pixel cells drawn at offset 0, and small ones use 32-pixel cells drawn
    // at 16, 16 in the boxes.
    const int cell = large ? 64 : 32;
    const int at = large ? 0 : 16;
    // Sprite v's row starts at cell × v pixels, computed in 64 bits; for example, small sprite 3
    // starts at 96.
    const std::int64_t row = std::int64_t(cell) * v;
    const auto copy = [&](platform::PictureBox* box, int x) {
        // A negative row or a cell past the sheet's edge skips that box and leaves its old
        // picture.
        if (row < 0 || row + cell > sheet.height() || x + cell > sheet.width())
            return;
        box->BitBlt(at, at, cell, cell, sheet, x, static_cast<int>(row), platform::RasterOp::SrcCopy);
        box->Refresh();
    };
    // The preview takes column 3 of the sprite's row and the second box takes column 12: 96 and
    // 384 for 32-pixel cells, 192 and 768 for 64-pixel cells.
    copy(e.picSprite, large ? 192 : 96);
    copy(e.picDSprite, large ? 768 : 384);
}

} // namespace velmora
