/*
 * Holds the global content tables and provides the record-clearing, item-type lookup and pet-type
 * growth helpers. Stored conversation message copies are kept under a byte budget: g_convCopies
 * maps each stored (conversation, index) to the number of the store that made it, and g_convOrder
 * lists the stores oldest first. StoreConvMessage uses these to evict the oldest live copy and to
 * skip entries that were replaced or dropped. EndConvMessageList trims a conversation's list and
 * forgets the copies past its end. Their order entries stay behind as stale until eviction or
 * compactConvOrder removes them. The Clear functions reset only some fields of a record and leave
 * the others as they were.
 */
#include "client/records/ContentRecords.h"

#include "platform/sys/StateReset.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>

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

// The range test comes first, so numbers outside 1..ItemCount never index Items. For a valid
// number the answer rests on the record's Type alone: Type 12 ("Currency") gives false.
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

// The names are string literals in a static array, so the returned views stay valid for the whole
// program. The type is the index: 12 gives "Currency" and 34 gives "Change Class"; -1 or 35 give
// an empty view.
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

// Numbers the table doesn't contain are ignored, so callers may pass any value.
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
    // Walks the table's own bounds, so every record is cleared and the per-record check always
    // passes.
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
    // All five drop slots go back to the default slot: item 0, chance 0.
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

namespace {

// Which copies are stored, each with the number of its store; the stores in order, oldest first (an entry
// whose number no longer matches was replaced or dropped and is skipped).
std::map<std::pair<std::int32_t, std::int32_t>, std::uint64_t> g_convCopies;
std::deque<std::pair<std::uint64_t, std::pair<std::int32_t, std::int32_t>>> g_convOrder;
// Only ever incremented, so the first store is number 1 and a number is never handed out twice.
std::uint64_t g_convStores = 0;
// Read only by the eviction loop in StoreConvMessage; SetConvCacheBudget changes it.
std::size_t g_convBudget = ConvCacheBudget;
VELMORA_STATE_RESET_EMPTY(contentRecords, Items, Npcs, Shops, Spells, Quests);
VELMORA_STATE_RESET(contentRecords, Classes, ClassCount, PetTypes, PetTypeCount,
    Viruses, WeatherGroups, WeatherEdit, MusicAreas, MusicAreaEdit, CaptureAreas, CaptureAreaEdit, CaptureHoldAll,
    ServerTimeOffset, SpriteAvailable, SpriteCount, EditedNpcScript, ConvCache, g_convCopies, g_convOrder,
    g_convStores, g_convBudget);

// Forgets one copy: its bookkeeping entry and, when the conversation exists in ConvCache, the
// message itself, which then reads as the empty copy. Its entry in g_convOrder is left behind as
// stale.
void dropConvCopy(std::pair<std::int32_t, std::int32_t> key)
{
    g_convCopies.erase(key);
    if (ConvCache.contains(key.first))
        ConvCache.store(key.first).Msgs.erase(key.second);
}

// Stale entries of the order are dropped once they outnumber the stored copies.
void compactConvOrder()
{
    // With 100 stored copies, compaction starts only once the order holds more than 1224 entries,
    // so the full scan runs rarely.
    if (g_convOrder.size() <= 2 * g_convCopies.size() + 1024)
        return;
    // An entry survives only while its key is still stored under the same store number.
    std::erase_if(g_convOrder, [](const auto& e) {
        const auto it = g_convCopies.find(e.second);
        return it == g_convCopies.end() || it->second != e.first;
    });
}

} // namespace

// g_convStores keeps counting across resets, so store numbers stay unique; g_convBudget also keeps
// its value.
void ResetConvCache()
{
    ConvCache.resetToOne();
    g_convCopies.clear();
    g_convOrder.clear();
}

void EndConvMessageList(std::int32_t conversation, std::int32_t last)
{
    ConvCache.growTo(conversation);
    ConvCache.store(conversation).Msgs.resize(last);
    // Erases every bookkeeping key of this conversation whose index lies past the list's new end.
    // If last() is 3, the keys (c,4) and up go, and their order entries turn stale.
    const auto from = g_convCopies.lower_bound({conversation, ConvCache[conversation].Msgs.last() + 1});
    g_convCopies.erase(from, g_convCopies.lower_bound({conversation + 1, 0}));
}

ConvMessage& StoreConvMessage(std::int32_t conversation, std::int32_t index)
{
    // Storing message index ends the list there, so copies of later indices are forgotten first
    // and don't count against the budget.
    EndConvMessageList(conversation, index);
    const std::pair key{conversation, index};
    // Forgets the earlier copy of this key, so its old order entry no longer matches and can't
    // evict the fresh copy later.
    g_convCopies.erase(key);
    // Makes room for one more copy. With a budget of 3 × ConvCopyBytes and three live copies, the
    // oldest live one is dropped. A budget below ConvCopyBytes empties the whole order, yet the
    // new copy is still stored.
    while (!g_convOrder.empty() && (g_convCopies.size() + 1) * ConvCopyBytes > g_convBudget) {
        const auto [stored, oldest] = g_convOrder.front();
        g_convOrder.pop_front();
        const auto it = g_convCopies.find(oldest);
        // A stale entry is popped without dropping anything.
        if (it != g_convCopies.end() && it->second == stored)
            dropConvCopy(oldest);
    }
    g_convCopies[key] = ++g_convStores;
    g_convOrder.emplace_back(g_convStores, key);
    // Runs after the push, so the new entry is counted when deciding whether to compact.
    compactConvOrder();
    ConvMessageList& messages = ConvCache.store(conversation).Msgs;
    ConvMessage& m = messages.store(index);
    // Assigns a default message, clearing whatever the slot held, before the caller fills it in.
    m = ConvMessage{};
    return m;
}

std::size_t ConvCacheBytes()
{
    // An estimate from the copy count, not measured memory.
    return g_convCopies.size() * ConvCopyBytes;
}

void SetConvCacheBudget(std::size_t bytes)
{
    g_convBudget = bytes;
}

void ClearNpcScriptRecord(NpcScriptRecord& script)
{
    // ScriptNum and NpcSlot keep their values.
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
    // Bounding petType by INT16_MAX before growing keeps the value cast into PetTypeCount
    // representable; a refused number leaves the table and the count untouched.
    if (petType < 0 || petType > INT16_MAX || !PetTypes.growTo(petType, cap)) // PetTypeCount is 16-bit
        return false;
    PetTypeCount = static_cast<std::int16_t>(PetTypes.last());
    return true;
}

} // namespace velmora
