// The item editor's type panels: what choosing a type shows, how a record fills the panel of its type and how
// the panel writes the record back.
#include "client/core/modGameLogic.h"
#include "client/editors/content/frmItemEditor.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/PlayerRecords.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// The buff text carries eight values: six stat values, the NPC HP option and the buff sprite.
constexpr std::size_t kBuffValues = 8;

// Types 1, 2, 3, 20 and 22 share the durability and strength panel; only type 1 also has the
// poison slider.
bool isEquipment(int t)
{
    return t == 1 || t == 2 || t == 3 || t == 20 || t == 22;
}

// Types 5 through 10 inclusive use the vital modifier panel.
bool isVitalPotion(int t)
{
    return t >= 5 && t <= 10;
}

// The list's line for a stored number: the nearest line there is.
void selectNearest(platform::ComboBox* list, long long index)
{
    if (list->ListCount() > 0)
        list->setListIndex(int(std::clamp<long long>(index, 0, list->ListCount() - 1)));
}

// As above, but a number below the first line leaves no line selected (a record naming no entry).
void selectNearestOrNone(platform::ComboBox* list, long long index)
{
    // Callers pass a record number minus one, so a stored 0 becomes -1 and leaves the list with no
    // line selected.
    if (index < 0)
        list->setListIndex(-1);
    else
        selectNearest(list, index);
}

int toInt(double value)
{
    // NaN and infinities have no int to clamp to, so they read as 0.
    if (!std::isfinite(value))
        return 0;
    // Clamping happens in double, before the cast, because casting an out-of-range double to int
    // is undefined.
    return int(std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// The buff values as the controls hold them, each control's stored value kept while it is unchanged.
std::array<std::int32_t, kBuffValues> buffValues(const frmItemEditor& e, bool sameType)
{
    // Slots that are not stored come from the controls. The bars hold a value plus 9999, so bar
    // 9949 gives -50. If the loaded text held only "5§", loadedBuffs has one entry and slots 1 to
    // 7 all come from the controls.
    std::array<std::int32_t, kBuffValues> v{};
    // A slot keeps its loaded value only while the type is unchanged, the slot was loaded and no
    // control behind it was marked changed. For the NPC HP slot, a change to either option counts.
    const auto stored = [&](std::size_t i, const QWidget* control, const QWidget* other = nullptr) {
        return sameType && i < e.loadedBuffs.size() && !e.marks.changed(control) &&
               !(other && e.marks.changed(other));
    };
    for (std::size_t i = 0; i < 6; ++i)
        v[i] = stored(i, e.scrlBuffVal[i]) ? e.loadedBuffs[i] : e.scrlBuffVal[i]->value() - 9999;
    // Option 1 of the NPC HP pair stores 1 and option 0 stores 0.
    v[6] = stored(6, e.optNPCHPBuff[0], e.optNPCHPBuff[1]) ? e.loadedBuffs[6] : (e.optNPCHPBuff[1]->Value() ? 1 : 0);
    v[7] = stored(7, e.scrlBuffSprite) ? e.loadedBuffs[7] : e.scrlBuffSprite->value();
    return v;
}

} // namespace

// Every value is followed by "§", so eight values give eight separators, and BuffTextValues reads
// all eight back.
std::string BuffText(const std::array<std::int32_t, 8>& values)
{
    std::string text;
    for (std::int32_t v : values)
        text += std::to_string(v) + "\xA7";
    return text;
}

// Blank text gives an empty vector, so loading such a record sets no buff control.
std::vector<std::int32_t> BuffTextValues(std::string_view text)
{
    std::vector<std::int32_t> values;
    if (trimBlanks(text).empty())
        return values;
    // Parts 0..7 before a "§"; a ninth value or more is ignored, the empty part after the last "§" is no value.
    std::size_t start = 0;
    // Parsing stops at eight values or when no separator follows. "1§2§3" gives {1, 2}, because
    // the last part has no "§" after it.
    while (values.size() < kBuffValues) {
        const std::size_t end = text.find('\xA7', start);
        if (end == std::string_view::npos)
            break;
        // Each part goes through numericValue and toInt, so a part that is not a number or is out
        // of range still yields an int.
        values.push_back(toInt(platform::numericValue(text.substr(start, end - start))));
        start = end + 1;
    }
    return values;
}

void frmItemEditor::AddWeaponPoisonLabels()
{
    lblWepPoisonLabel->show();
    sldrWepPoison->show();
    lblWepPoison->show();
}

void frmItemEditor::RemoveWeaponPoisonLabels()
{
    lblWepPoisonLabel->hide();
    sldrWepPoison->hide();
    lblWepPoison->hide();
}

// The capture list line at index i is number i + 1 in both modes. That is why loading subtracts 1
// and saving adds 1.
void frmItemEditor::LoadPetCaptureTypes(std::uint8_t kind)
{
    QStringList lines;
    // A nonzero kind lists items 1..ItemCount; zero lists pet types 1..PetTypeCount.
    if (kind != 0) {
        lines.reserve(ItemCount);
        for (std::int32_t n = 1; n <= ItemCount; ++n)
            lines << QString::number(n) + QStringLiteral(": ") + platform::toUnicode(Items[n].Name.trimmed());
    } else {
        for (std::int32_t n = 1; n <= PetTypeCount; ++n)
            lines << QString::number(n) + QStringLiteral(": ") + platform::toUnicode(PetTypes[n].Name.trimmed());
    }
    cmbPetCaptureTypes->Clear();
    cmbPetCaptureTypes->AddItems(lines);
}

// The list index is the item type number. Choosing a type shows only the panels that belong to it
// and resets some of their controls to start values. A loaded record's values are written into the
// panels by LoadItemTypePanels.
void frmItemEditor::cmbType_Click()
{
    const int t = cmbType->ListIndex();
    // The every-lock key option can be changed only by players with access level 5 or higher.
    const bool staff = GetPlayerAccess(MyIndex) >= 5;
    fraEquipment->setVisible(isEquipment(t));
    if (t == 1)
        AddWeaponPoisonLabels();
    else
        RemoveWeaponPoisonLabels();
    fraShield->setVisible(t == 4);
    fraResetStats->setVisible(t == 33);
    fraBankExpand->setVisible(t == 31);
    // Types 15 and 16 use the potion graphic list too, but fraVitals is shown only for 5 through
    // 10.
    const bool potion = isVitalPotion(t) || t == 15 || t == 16;
    fraVitals->setVisible(isVitalPotion(t));
    if (potion)
        cmbPotionGFX->setListIndex(0);
    cmbPotionGFX->setVisible(potion);
    lblPotionIcon->setVisible(potion);
    fraSpell->setVisible(t == 13);
    fraGuild->setVisible(t == 14);
    fraKey->setVisible(t == 11);
    if (t == 11)
        chkKeyEveryLock->setEnabled(staff);
    fraPoison->setVisible(t == 15 || t == 16);
    if (t == 17)
        FillDeniedClassLists();
    fraSpriteChange->setVisible(t == 17);
    tabBuffs->setVisible(t == 19 || t == 21);
    if (t == 24)
        cmbPetTypes->setListIndex(0);
    fraPetData->setVisible(t == 24);
    if (t == 29 || t == 30)
        cmbVirusTypes->setListIndex(0);
    fraVirus->setVisible(t == 29 || t == 30);
    // A fresh pet capture setup: first NPC line, option 0 (pet types), NPC HP 10 and chance 1000.
    if (t == 28) {
        cmbPetCaptureNPC->setListIndex(0);
        optPetCaptureType[0]->setValue(true);
        LoadPetCaptureTypes(0);
        cmbPetCaptureTypes->setListIndex(0);
        sldrPetCaptureNPCHP->setValue(10);
        scrlPetCaptureChance->setValue(1000);
    }
    fraPetCapture->setVisible(t == 28);
    fraBomb->setVisible(t == 18);
    const bool captureArea = t == 25;
    // Type 25 forces the soul and carry-one settings on and locks them, so the user cannot turn
    // them off.
    if (captureArea) {
        chkSoulEnabled->setValue(1);
        cmbSoulType->setListIndex(0);
        chkCarryOne->setValue(1);
    }
    chkSoulEnabled->setEnabled(!captureArea);
    cmbSoulType->setEnabled(!captureArea);
    chkCarryOne->setEnabled(!captureArea);
    fraMageWeapon->setVisible(t == 26);
}

void frmItemEditor::optPetCaptureType_Click(int index)
{
    LoadPetCaptureTypes(std::uint8_t(index));
    cmbPetCaptureTypes->setListIndex(0);
}

void frmItemEditor::scrlSpell_Change()
{
    const int s = scrlSpell->value();
    // Spell 0 names no spell: the name stays empty.
    lblSpellName->setText(Spells.contains(s) ? platform::toUnicode(Spells[s].Name.trimmed()) : QString());
}

void frmItemEditor::scrlBuffSprite_Change()
{
    picBuffSprite->setVisible(scrlBuffSprite->value() != 0);
}

void frmItemEditor::txtGuildLvlReq_KeyPress(int& keyAscii)
{
    if (keyAscii < '0' || keyAscii > '9')
        keyAscii = 0;
}

// Fills only the panel of the record's own type; the other panels' controls keep what they held.
void LoadItemTypePanels(frmItemEditor& e, std::int32_t item)
{
    const ItemRecord& r = Items[item];
    const int t = r.Type;
    // Cleared so that a record of another type leaves no stored buff values, and buffValues then
    // reads every buff control.
    e.loadedBuffs.clear();
    if (isEquipment(t)) {
        e.scrlDurability->setValue(r.Data1);
        e.scrlStrength->setValue(r.Data2);
        if (t == 1) {
            e.sldrWepPoison->setValue(r.Data3);
            e.AddWeaponPoisonLabels();
        } else {
            e.RemoveWeaponPoisonLabels();
        }
    } else if (t == 4) {
        e.scrlShieldDur->setValue(r.Data1);
        e.sldrShieldBlock->setValue(r.Data2);
    } else if (t == 33) {
        e.optResetStats[r.Data1 == 0 ? 0 : 1]->setValue(true);
    } else if (t == 31) {
        // The level defaults to 1 and is then set to each level 1..3 whose slot count equals
        // Data1. With no match it stays 1; with duplicate counts the highest matching level wins.
        e.scrlBankExpandSlots->setValue(1);
        for (int i = 1; i <= 3; ++i)
            if (BankExpansionSlots[std::size_t(i - 1)] == r.Data1)
                e.scrlBankExpandSlots->setValue(i);
    } else if (t == 19 || t == 21) {
        e.loadedBuffs = BuffTextValues(r.DataText);
        const std::vector<std::int32_t>& v = e.loadedBuffs;
        // Stored values map onto the bar with an offset of 9999, clamped to 0..19998. -50 becomes
        // 9949; values past ±9999 land on the bar's ends.
        for (std::size_t i = 0; i < v.size() && i < 6; ++i)
            e.scrlBuffVal[i]->setValue(int(std::clamp<long long>(v[i] + 9999LL, 0, 19998)));
        if (v.size() > 6)
            e.optNPCHPBuff[v[6] == 1 ? 1 : 0]->setValue(true);
        if (v.size() > 7)
            e.scrlBuffSprite->setValue(v[7]);
    } else if (isVitalPotion(t)) {
        e.scrlVitalMod->setValue(r.Data1);
        selectNearest(e.cmbPotionGFX, r.Data2);
    } else if (t == 13) {
        e.scrlSpell->setValue(r.Data1);
    } else if (t == 14) {
        e.txtGuildLvlReq->setText(QString::number(std::clamp(r.Data1, 0, 99999)));
    } else if (t == 11) {
        // Any value other than 0 or 1 leaves the checkbox as it was.
        if (r.Data1 == 0 || r.Data1 == 1)
            e.chkKeyEveryLock->setValue(r.Data1);
    } else if (t == 15 || t == 16) {
        e.sldChance->setValue(r.Data1);
        selectNearest(e.cmbPotionGFX, r.Data2);
    } else if (t == 17) {
        FillDeniedClassLists();
        selectNearest(e.cmbBlockGuild[0], r.Data1);
        selectNearest(e.cmbBlockGuild[1], r.Data2);
        selectNearest(e.cmbBlockGuild[2], r.Data3);
    } else if (t == 24) {
        selectNearestOrNone(e.cmbPetTypes, r.Data1 - 1LL);
    } else if (t == 29 || t == 30) {
        selectNearestOrNone(e.cmbVirusTypes, r.Data1 - 1LL);
    } else if (t == 28) {
        selectNearestOrNone(e.cmbPetCaptureNPC, r.Data1 - 1LL);
        e.sldrPetCaptureNPCHP->setValue(r.Data3);
        e.scrlPetCaptureChance->setValue(toInt(platform::numericValue(r.DataText)));
        // The option is set before the list is filled, so the list shows items or pet types to
        // match Data4 before Data2 - 1 selects a line.
        const int give = r.Data4 != 0 ? 1 : 0;
        e.optPetCaptureType[std::size_t(give)]->setValue(true);
        e.LoadPetCaptureTypes(std::uint8_t(give));
        selectNearestOrNone(e.cmbPetCaptureTypes, r.Data2 - 1LL);
    } else if (t == 18) {
        e.scrlBombDamage->setValue(r.Data1);
    } else if (t == 26) {
        e.scrlMageWeaponCharge->setValue(r.Data1);
        e.scrlMageWeaponRange->setValue(r.Data2);
        e.chkMageWeapon2Hands->setValue(r.Data3 != 0 ? 1 : 0);
        e.sldrMageWeaponPower->setValue(toInt(platform::numericValue(r.DataText)));
    }
}

// Each branch writes the fields its panel uses and sets the unused ones to fixed values. Controls
// not marked changed keep the record's stored values while the type matches the loaded one. After
// a type change, every control is read.
void SaveItemTypePanels(frmItemEditor& e, std::int32_t item)
{
    ItemRecord& r = Items[item];
    const int t = r.Type;
    // A panel keeps the record's value for a control not changed, while the type loaded is still the type.
    const bool sameType = e.loadedType == r.Type;
    const auto keep = [&](const QWidget* control, const QWidget* other = nullptr) {
        return sameType && !e.marks.changed(control) && !(other && e.marks.changed(other));
    };
    const auto value = [&](const QAbstractSlider* control, std::int32_t stored) {
        return keep(control) ? stored : control->value();
    };
    // The offset turns a list line into a stored number: 1 for lists whose record numbers start at
    // 1, 0 for lists stored by line.
    const auto line = [&](const platform::ComboBox* list, std::int32_t stored, int offset) {
        return keep(list) ? stored : list->ListIndex() + offset;
    };
    // Data3, DataText and Data4 are set to 0, "0" and 0.
    const auto resetRest = [&r] {
        r.Data3 = 0;
        r.DataText = "0";
        r.Data4 = 0;
    };
    // Data3 is written only for type 1; for the other equipment types it is left as it was.
    if (isEquipment(t)) {
        r.Data1 = value(e.scrlDurability, r.Data1);
        r.Data2 = value(e.scrlStrength, r.Data2);
        if (t == 1)
            r.Data3 = value(e.sldrWepPoison, r.Data3);
        r.DataText = "0";
        r.Data4 = 0;
    } else if (t == 4) {
        r.Data1 = value(e.scrlShieldDur, r.Data1);
        r.Data2 = value(e.sldrShieldBlock, r.Data2);
        resetRest();
    } else if (t == 33) {
        if (!keep(e.optResetStats[0], e.optResetStats[1]))
            r.Data1 = e.optResetStats[0]->Value() ? 0 : 1;
        r.Data2 = 0;
        resetRest();
    } else if (t == 31) {
        // Bank slots are always recomputed from the level bar, whether or not the bar changed.
        r.Data1 = BankSlotsOfLevel(e.scrlBankExpandSlots->value());
        r.Data2 = 0;
        resetRest();
    } else if (t == 19 || t == 21) {
        // Only DataText and Data4 are written here; Data1 to Data3 stay as they were.
        r.DataText = BuffText(buffValues(e, sameType));
        r.Data4 = 0;
    } else if (isVitalPotion(t)) {
        r.Data1 = value(e.scrlVitalMod, r.Data1);
        r.Data2 = line(e.cmbPotionGFX, r.Data2, 0);
        resetRest();
    } else if (t == 13) {
        r.Data1 = value(e.scrlSpell, r.Data1);
        r.Data2 = 0;
        resetRest();
    } else if (t == 14) {
        if (!keep(e.txtGuildLvlReq))
            r.Data1 = toInt(platform::numericValue(platform::fromUnicode(e.txtGuildLvlReq->Text())));
        r.Data2 = 0;
        resetRest();
    } else if (t == 15 || t == 16) {
        r.Data1 = value(e.sldChance, r.Data1);
        r.Data2 = line(e.cmbPotionGFX, r.Data2, 0);
        resetRest();
    } else if (t == 17) {
        r.Data1 = line(e.cmbBlockGuild[0], r.Data1, 0);
        r.Data2 = line(e.cmbBlockGuild[1], r.Data2, 0);
        r.Data3 = line(e.cmbBlockGuild[2], r.Data3, 0);
        r.DataText = "0";
        r.Data4 = 0;
    } else if (t == 11) {
        if (!keep(e.chkKeyEveryLock))
            r.Data1 = e.chkKeyEveryLock->Value();
        r.Data2 = 0;
        resetRest();
    } else if (t == 24) {
        r.Data1 = line(e.cmbPetTypes, r.Data1, 1);
        r.Data2 = 0;
        resetRest();
    } else if (t == 29 || t == 30) {
        r.Data1 = line(e.cmbVirusTypes, r.Data1, 1);
        r.Data2 = 0;
        resetRest();
    } else if (t == 28) {
        r.Data1 = line(e.cmbPetCaptureNPC, r.Data1, 1);
        r.Data2 = line(e.cmbPetCaptureTypes, r.Data2, 1);
        r.Data3 = value(e.sldrPetCaptureNPCHP, r.Data3);
        // The chance is stored as decimal text in DataText, which is what the loader reads back
        // with numericValue.
        if (!keep(e.scrlPetCaptureChance))
            r.DataText = std::to_string(e.scrlPetCaptureChance->value());
        if (!keep(e.optPetCaptureType[0], e.optPetCaptureType[1]))
            r.Data4 = e.optPetCaptureType[0]->Value() ? 0 : 1;
    } else if (t == 18) {
        r.Data1 = value(e.scrlBombDamage, r.Data1);
        r.Data2 = 0;
        resetRest();
    } else if (t == 26) {
        r.Data1 = value(e.scrlMageWeaponCharge, r.Data1);
        r.Data2 = value(e.scrlMageWeaponRange, r.Data2);
        if (!keep(e.chkMageWeapon2Hands))
            r.Data3 = e.chkMageWeapon2Hands->Value();
        if (!keep(e.sldrMageWeaponPower))
            r.DataText = std::to_string(e.sldrMageWeaponPower->value());
        r.Data4 = 0;
    }
}

} // namespace velmora
