#include "client/records/ContentRecords.h"

#include <array>
#include <cstdint>

namespace velmora {

FixedTable<ItemRecord, 1, ItemCount> Items;
FixedTable<NpcRecord, 1, NpcCount> Npcs;
FixedTable<ShopRecord, 1, ShopCount> Shops;
FixedTable<SpellRecord, 1, SpellCount> Spells;
FixedTable<QuestRecord, 1, QuestCount> Quests;
Table<ClassRecord, 0> Classes;
std::uint8_t ClassCount = 0;
Table<PetTypeRecord, 0> PetTypes;
std::int16_t PetTypeCount = 0;
FixedTable<VirusRecord, 1, VirusCount> Viruses;
FixedTable<WeatherRecord, 1, WeatherGroupCount> WeatherGroups;
WeatherRecord WeatherEdit;
FixedTable<MusicAreaRecord, 1, MusicAreaCount> MusicAreas;
MusicAreaRecord MusicAreaEdit;
FixedTable<CaptureAreaRecord, 1, CaptureAreaCount> CaptureAreas;
CaptureAreaRecord CaptureAreaEdit;
CaptureHoldAllState CaptureHoldAll;
std::int32_t ServerTimeOffset = 0;
Table<std::uint8_t, 0> SpriteAvailable;
std::int16_t SpriteCount = 0;
NpcScriptRecord EditedNpcScript;
ConvCacheTable ConvCache;

bool ItemHasAmount(std::int32_t item)
{
    if (item < 1 || item > ItemCount)
        return false;
    switch (Items[item].Type) {
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 15:
    case 16:
        return true;
    default:
        return false;
    }
}

std::string_view ItemTypeName(std::int32_t type)
{
    static constexpr std::array<std::string_view, ItemTypeCount> names = {"None",          "Weapon",
                                                                          "Armor",         "Helmet",
                                                                          "Shield",        "Potion Add HP",
                                                                          "Potion Add MP", "Potion Add SP",
                                                                          "Potion Sub HP", "Potion Sub MP",
                                                                          "Potion Sub SP", "key",
                                                                          "Currency",      "Spell",
                                                                          "Guild",         "Potion Cure Poison",
                                                                          "Potion Poison", "Sprite Change",
                                                                          "Bomb",          "Ring",
                                                                          "Gloves",        "Necklace",
                                                                          "Boots",         "Tool",
                                                                          "Pet",           "Guild Area Capture",
                                                                          "Mage Weapon",   "Equipment Rename Kit",
                                                                          "Pet Capture",   "Cure Virus",
                                                                          "Infect Virus",  "Bank Expansion",
                                                                          "Rename Pet",    "Reset Stats",
                                                                          "Change Class"};
    if (type < 0 || type >= ItemTypeCount)
        return {};
    return names[static_cast<std::size_t>(type)];
}

void ClearItemRecord(std::int32_t n)
{
    if (!Items.contains(n))
        return;
    // Pic, DistanceGrab, ClassReq, LevelReq and DiceRoll keep their values.
    ItemRecord& item = Items[n];
    item.Revision = 0;
    item.Name.blank();
    item.Description.blank();
    item.Type = 0;
    item.CarryOne = 0;
    item.Data1 = item.Data2 = item.Data3 = 0;
    item.DataText.clear();
    item.Data4 = 0;
    item.GuildReq = 0;
    item.CreatorName.blank();
    item.SoulEnabled = 0;
    item.SoulType = 0;
}

void ClearItemRecords()
{
    for (int n = Items.first(); n <= Items.last(); ++n)
        ClearItemRecord(n);
}

void ClearNpcRecord(std::int32_t n)
{
    if (!Npcs.contains(n))
        return;
    // Size, the spawn-one fields, the class lists, the menu options, StartHP, ExpGiven, the spell settings
    // and the defence options keep their values.
    NpcRecord& npc = Npcs[n];
    npc.Revision = 0;
    npc.Name.blank();
    npc.Sprite = 0;
    npc.ServerFlag = 0;
    npc.AttackSay.blank();
    npc.SpawnRateType = 0;
    npc.SpawnTime = 0;
    npc.Behavior = 0;
    npc.Range = 0;
    npc.Drop.fill(NpcDropSlot{});
    npc.Str = npc.Def = npc.Speed = npc.Magi = 0;
    npc.PoisonChance = 0;
    npc.VisTime = 0;
}

void ClearNpcRecords()
{
    for (int n = Npcs.first(); n <= Npcs.last(); ++n)
        ClearNpcRecord(n);
}

void ClearShopRecord(std::int32_t n)
{
    if (!Shops.contains(n))
        return;
    // The eight trade offers keep their values.
    ShopRecord& shop = Shops[n];
    shop.Revision = 0;
    shop.Name.blank();
    shop.JoinSay.blank();
    shop.LeaveSay.blank();
    shop.RepairsItems = 0;
}

void ClearShopRecords()
{
    for (int n = Shops.first(); n <= Shops.last(); ++n)
        ClearShopRecord(n);
}

void ResetConvCache()
{
    ConvCache.resetToOne();
}

void ClearNpcScriptRecord(NpcScriptRecord& script)
{
    script.Name.clear();
    script.MessageCount = 0;
    script.Messages.resetToOne();
}

void ResetPetTypes()
{
    // PetTypeCount keeps its value; readers of the table test their numbers against the table itself.
    PetTypes.recreate(1, 1);
}

bool GrowPetTypes(std::int32_t petType, std::int32_t cap)
{
    if (petType < 0 || petType > INT16_MAX || !PetTypes.growTo(petType, cap)) // PetTypeCount is 16-bit
        return false;
    PetTypeCount = static_cast<std::int16_t>(PetTypes.last());
    return true;
}

} // namespace velmora
