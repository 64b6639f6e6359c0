// The item editor's procedures: opening it on a record, loading the record into the controls, saving them back.
#include "client/editors/content/frmDeleteItem.h"
#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmItemEditor.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/DoEvents.h"

#include <QStringList>
#include <algorithm>

namespace velmora {

namespace {

// The captions are in list order: row 0 is None and row 7 is Black.
constexpr std::array<const char*, 8> kPotionColours{"None", "Red",    "L. Green", "Blue",
                                                    "Cyan", "Yellow", "D. Green", "Black"};

frmItemEditor& editor()
{
    return platform::forms::get<frmItemEditor>();
}

QString trimmedName(std::string_view name)
{
    return platform::toUnicode(trimBlanks(name));
}

// Lines start at 1 with no leading entry, so list row k holds entry k + 1; for example, "1: name"
// is row 0.
QStringList numberedNames(int count, const std::function<std::string_view(int)>& nameOf)
{
    QStringList lines;
    lines.reserve(count);
    for (int n = 1; n <= count; ++n)
        lines << QString::number(n) + QStringLiteral(": ") + trimmedName(nameOf(n));
    return lines;
}

// Clearing first means a reopened editor lists the current names only once.
void refill(platform::ComboBox* list, const QStringList& lines)
{
    list->Clear();
    list->AddItems(lines);
}

// A check box shows 0 clear, anything else checked.
void showFlag(platform::CheckBox* box, std::uint8_t value)
{
    box->setValue(value != 0 ? 1 : 0);
}

} // namespace

// Returns null instead of loading the form when it is not loaded, and also when it is hidden or
// being unloaded.
frmItemEditor* VisibleItemEditor()
{
    if (!platform::forms::isLoaded<frmItemEditor>())
        return nullptr;
    frmItemEditor& e = editor();
    return e.isVisible() && !e.isUnloaded() ? &e : nullptr;
}

void OpenItemEditor(std::int16_t item)
{
    frmItemEditor& e = editor();
    e.SetEditorIndex(item);
    QStringList names;
    names.reserve(ItemCount);
    // Item n becomes row n - 1, which LoadItemIntoEditor relies on when it selects the name.
    for (std::int32_t n = 1; n <= ItemCount; ++n)
        names << trimmedName(Items[n].Name.padded());
    refill(e.cmbName, names);
    QStringList colours;
    for (const char* c : kPotionColours)
        colours << QString::fromLatin1(c);
    refill(e.cmbPotionGFX, colours);
    QStringList classes;
    // Classes start at 0, so list row c is class c, the same index the class flags use.
    for (int c = 0; c <= ClassCount; ++c)
        classes << trimmedName(Classes[c].Name.padded());
    e.lstClassReq->Clear();
    e.lstClassReq->AddItems(classes);
    // LoadItemIntoEditor sets the same access condition again after loading.
    e.chkDelete->setEnabled(GetPlayerAccess(MyIndex) > 4);
    // The label and picture follow the bar (its Change), so an item with the same sprite keeps both shown.
    e.scrlBuffSprite->setRange(0, 500);
    refill(e.cmbPetTypes, numberedNames(PetTypeCount, [](int n) { return PetTypes[n].Name.padded(); }));
    refill(e.cmbPetCaptureNPC, numberedNames(NpcCount, [](int n) { return Npcs[n].Name.padded(); }));
    refill(e.cmbVirusTypes, numberedNames(VirusCount, [](int n) { return Viruses[n].Name.padded(); }));
    // The first tab is shown on every open.
    e.tabSpecs->setTab(0);
    // The record is loaded before the guild list is filled, and the marks are cleared only after
    // both, so neither step counts as a change.
    LoadItemIntoEditor();
    FillGuildRequirementList();
    e.marks.clear();
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

void LoadItemIntoEditor()
{
    frmItemEditor& e = editor();
    const std::int32_t n = e.GetEditorIndex();
    const ItemRecord& r = Items[n];
    e.cmbName->setListIndex(n - 1);
    e.setCaption(QStringLiteral("Item Editor (Item #%1)").arg(n));
    e.scrlPic->setValue(r.Pic);
    // The stored type is kept as it is, before the type list is set and its click runs.
    e.loadedType = r.Type;
    // Choosing the type shows its panel with its defaults, also when the list already shows that type.
    const int type = std::clamp<int>(r.Type, 0, ItemTypeCount - 1);
    if (e.cmbType->ListIndex() == type)
        e.cmbType_Click();
    else
        e.cmbType->setListIndex(type);
    e.txtDesc->setText(platform::toUnicode(r.Description.trimmed()));
    // A level below 1 shows as 1, and SaveItemFromEditor then saves that 1.
    e.scrlLevel->setValue(std::max<int>(r.LevelReq, 1));
    showFlag(e.chkDiceRoll, r.DiceRoll);
    showFlag(e.chkCarryOne, r.CarryOne);
    showFlag(e.chkDistanceGrab, r.DistanceGrab);
    showFlag(e.chkSoulEnabled, r.SoulEnabled);
    // Any soul type above 1 shows as row 1.
    e.cmbSoulType->setListIndex(std::min<int>(r.SoulType, 1));
    LoadItemTypePanels(e, n);
    for (int c = 0; c <= ClassCount; ++c)
        e.lstClassReq->setSelected(c, r.ClassReq[c] == 1);
    // For the item the server marks as locked, the type, carry-one and guild requirement cannot be
    // edited.
    const bool locked = n == ItemLockedByServer;
    e.cmbType->setEnabled(!locked);
    e.chkCarryOne->setEnabled(!locked);
    e.cmbGuildReq->setEnabled(!locked);
    // The delete box is cleared on every load, so deleting needs a fresh tick each time.
    e.chkDelete->setValue(0);
    e.chkDelete->setEnabled(GetPlayerAccess(MyIndex) >= 5);
}

void FillGuildRequirementList()
{
    frmItemEditor& e = editor();
    // Row 0 is none and row g is guild g, so the row number is the stored requirement.
    QStringList guilds{QStringLiteral("none")};
    for (int g = 1; g <= GuildCount; ++g)
        guilds << trimmedName(GuildList[g].Name);
    refill(e.cmbGuildReq, guilds);
    const std::int16_t req = Items[e.GetEditorIndex()].GuildReq;
    // A requirement outside 0 to GuildCount shows as none.
    e.cmbGuildReq->setListIndex(req >= 0 && req <= GuildCount ? req : 0);
}

void SaveItemFromEditor()
{
    frmItemEditor& e = editor();
    const std::int32_t n = e.GetEditorIndex();
    ItemRecord& r = Items[n];
    r.Name = platform::fromUnicode(e.cmbName->Text());
    // Below 1 the editor shows 1 and saves it; above 500 the stored value stays unless the bar was moved.
    r.LevelReq = r.LevelReq < 1 ? std::int16_t(e.scrlLevel->value())
                                : platform::keptUnlessChanged<std::int16_t>(e.marks, e.scrlLevel, r.LevelReq,
                                                                            e.scrlLevel->value());
    r.Pic = platform::keptUnlessChanged<std::int16_t>(e.marks, e.scrlPic, r.Pic, e.scrlPic->value());
    r.Type = platform::keptUnlessChanged<std::int16_t>(e.marks, e.cmbType, r.Type, e.cmbType->ListIndex());
    r.Description = trimBlanks(platform::fromUnicode(e.txtDesc->Text()));
    r.CarryOne = platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkCarryOne, r.CarryOne, e.chkCarryOne->Value());
    r.DistanceGrab = platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkDistanceGrab, r.DistanceGrab,
                                                               e.chkDistanceGrab->Value());
    r.SoulEnabled =
        platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkSoulEnabled, r.SoulEnabled, e.chkSoulEnabled->Value());
    r.SoulType =
        platform::keptUnlessChanged<std::uint8_t>(e.marks, e.cmbSoulType, r.SoulType, e.cmbSoulType->ListIndex());
    r.DiceRoll = platform::keptUnlessChanged<std::uint8_t>(e.marks, e.chkDiceRoll, r.DiceRoll, e.chkDiceRoll->Value());
    SaveItemTypePanels(e, n);
    // No selection (-1) saves as 0, and the guild row is saved whether or not it was changed.
    r.GuildReq = static_cast<std::int16_t>(std::max(e.cmbGuildReq->ListIndex(), 0));
    // The class flags are one list: unless a line was changed, each flag goes back as stored.
    if (e.marks.changed(e.lstClassReq) || r.ClassReq.last() < ClassCount) {
        // A list shorter than ClassCount is grown with 255. A 255 stays unless the list was
        // changed, because only flags of 0 or 1 are rewritten. For example, stored flags up to
        // class 3 with ClassCount 5 leave classes 4 and 5 at 255.
        r.ClassReq.growTo(ClassCount, 255);
        for (int c = 0; c <= ClassCount; ++c) {
            const bool selected = e.lstClassReq->Selected(c);
            if (e.marks.changed(e.lstClassReq) || r.ClassReq[c] <= 1)
                r.ClassReq[c] = selected ? 1 : 0;
        }
    }
    // The record is sent before the delete dialog, so a ticked delete still saves the edits first.
    SendSaveItem(n);
    ItemEditMode = false;
    if (e.chkDelete->Value() == 1) {
        // Pending events run before the dialog opens, with the edit mode already cleared.
        platform::DoEvents();
        ShowDeleteItemDialog(n);
    }
    platform::unloadForm(&e);
}

void CloseItemEditor()
{
    ItemEditMode = false;
    if (platform::forms::isLoaded<frmItemEditor>())
        platform::unloadForm(&editor());
}

void DrawItemEditorPicture()
{
    frmItemEditor& e = editor();
    constexpr int kCell = 32;
    const int p = e.scrlPic->value();
    const QImage& sheet = frmGFX.picItems.image();
    // The sheet is 7 cells wide: p = 15 gives x = 32 and y = 64.
    const int x = (p % 7) * kCell;
    const int y = (p / 7) * kCell;
    // A picture past the sheet's last row draws nothing, and the old preview stays.
    if (y + kCell > sheet.height())
        return;
    e.picPic->BitBlt(0, 0, kCell, kCell, sheet, x, y, platform::RasterOp::SrcCopy);
    e.picPic->Refresh();
}

void FillDeniedClassLists()
{
    frmItemEditor& e = editor();
    // Row 0 is none, so row c + 1 is class c here, one off from the class requirement list.
    QStringList lines{QStringLiteral("none")};
    for (int c = 0; c <= ClassCount; ++c)
        lines << trimmedName(Classes[c].Name.padded());
    for (platform::ComboBox* list : e.cmbBlockGuild) {
        refill(list, lines);
        // Every list is reset to none each time it is filled.
        list->setListIndex(0);
    }
}

} // namespace velmora
