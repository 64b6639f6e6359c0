/*
 * Opens the staff's index lists and editors for shops, spells, pet types, music areas, capture
 * areas and weather groups, and the sprite windows. Index messages carry no fields: ShowIndexList
 * gets a count and a name function built over the client's own tables. Editing messages read a
 * record into a local copy, then store it in an edit copy or the table and open the editor with
 * the number in its caption.
 */
#include "client/incoming/ContentEditorMessages.h"

#include "client/editors/content/frmAvailableSprites.h"
#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmMusicEditor.h"
#include "client/editors/content/frmPetEditor.h"
#include "client/editors/content/frmWeatherEditor.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"

namespace velmora {

namespace {

constexpr std::int16_t kSpriteChangeItemType = 17;

// The function holds the table by reference, so it must not outlive the table; this form gives the
// padded name, while textNamesOf returns the stored text.
template <class Table> std::function<std::string(int)> namesOf(const Table& table)
{
    return [&table](int n) { return std::string(table[n].Name.padded()); };
}

template <class Table> std::function<std::string(int)> textNamesOf(const Table& table)
{
    return [&table](int n) { return table[n].Name; };
}

} // namespace

void HandleShopIndex(const IncomingFields&)
{
    ShowIndexList(IndexKind::Shops, ShopCount, namesOf(Shops));
}

void HandleSpellIndex(const IncomingFields&)
{
    ShowIndexList(IndexKind::Spells, SpellCount, namesOf(Spells));
}

void HandleOpenAvailableSprites(const IncomingFields&)
{
    OpenAvailableSprites();
}

void HandleSpriteChangeItemUsed(const IncomingFields& f)
{
    // The window opens only for an own inventory slot in 1..InventorySlotCount whose item exists
    // and has the sprite-change type; anything else is ignored.
    const std::int32_t slot = f.int32(1);
    if (slot < 1 || slot > InventorySlotCount)
        return;
    const std::int16_t item = Players[MyIndex].Inv[slot].Item;
    if (!Items.contains(item) || Items[item].Type != kSpriteChangeItemType)
        return;
    OpenSpriteChangeWindow(slot);
}

void HandlePetTypeIndex(const IncomingFields&)
{
    // The pet type table grows on demand, so its last index serves as the count.
    ShowIndexList(IndexKind::PetTypes, PetTypes.last(), namesOf(PetTypes));
}

void HandlePetTypeForEditing(const IncomingFields& f)
{
    // The pet type number is checked only after the whole record has been read, when GrowPetTypes
    // makes room for it.
    const std::int32_t n = f.int32(1);
    PetTypeRecord read;
    read.Name = f.trimmed(2);
    read.Sprite = f.int16(3);
    read.Str = f.int16(4);
    read.Def = f.int16(5);
    read.MaxLevel = f.int16(6);
    read.GrowthCount = f.byte(7);
    read.GrowthFlag = f.byte(8);
    // Growth stages follow in pairs from field 9: stage g has its level at 9+2(g-1) and its sprite
    // after it, so 3 stages use fields 9..14 and last is 14.
    const std::size_t last = 8 + 2 * std::size_t(read.GrowthCount);
    if (!f.has(last + 1))
        DropMessage(f, "message ends before growth field " + std::to_string(last));
    // With no growth stage the list still holds one empty stage, so the editor always has a stage 1.
    read.Growth.recreate(std::max<int>(read.GrowthCount, 1), PetGrowthCap);
    for (int g = 1; g <= read.GrowthCount; ++g) {
        read.Growth[g].Level = f.int16(9 + 2 * std::size_t(g - 1));
        read.Growth[g].Sprite = f.int16(10 + 2 * std::size_t(g - 1));
    }
    // The table grows only for a number in 0..PetTypeCap; the read record replaces whatever was
    // stored there.
    if (!GrowPetTypes(n, PetTypeCap))
        DropMessage(f, "pet type number outside 0.." + std::to_string(PetTypeCap));
    PetTypes[n] = std::move(read);
    OpenPetEditor(static_cast<std::int16_t>(n));
}

void HandleMusicAreaIndex(const IncomingFields&)
{
    ShowIndexList(IndexKind::MusicAreas, MusicAreaCount, textNamesOf(MusicAreas));
}

void HandleMusicAreaForEditing(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, MusicAreaCount);
    MusicAreaRecord read;
    read.Name = f.text(2);
    read.MusicNum = f.strictInt16(3);
    read.Loop = f.strictByte(4);
    // The record goes into the single editor copy, not into MusicAreas; the number appears only in
    // the caption and is passed to the editor.
    MusicAreaEdit = std::move(read);
    platform::forms::get<frmMusicEditor>().setCaption(QStringLiteral("Music Editor (music area #%1)").arg(n));
    OpenMusicEditor(static_cast<std::int16_t>(n));
}

void HandleCaptureAreaIndex(const IncomingFields&)
{
    ShowIndexList(IndexKind::CaptureAreas, CaptureAreaCount, textNamesOf(CaptureAreas));
}

void HandleWeatherGroupIndex(const IncomingFields&)
{
    ShowIndexList(IndexKind::WeatherGroups, WeatherGroupCount, textNamesOf(WeatherGroups));
}

void HandleWeatherGroupName(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, WeatherGroupCount);
    // Only the name is stored; the rest of the group's record is kept.
    WeatherGroups[n].Name = f.text(2);
}

void HandleWeatherGroupForEditing(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, WeatherGroupCount);
    WeatherRecord read;
    read.Name = f.text(2);
    read.WeatherKind = f.strictByte(3);
    read.ChangeChance = f.strictInt16(4);
    read.Intensity = f.byte(5);
    read.State = f.byte(6);
    // As with music areas, the record fills the editor copy and the table itself is not changed
    // here.
    WeatherEdit = std::move(read);
    platform::forms::get<frmWeatherEditor>().setCaption(QStringLiteral("Weather Editor (weathergroup #%1)").arg(n));
    OpenWeatherEditor(static_cast<std::int16_t>(n));
}

} // namespace velmora
