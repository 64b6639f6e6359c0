#pragma once
// The content definitions the server sends: items, NPCs, shops, spells, quests, classes, pet types, viruses,
// weather groups, music areas, guild capture areas, the sprites players may change to, and the NPC
// conversation being edited. Each kind is a global table indexed by the number the server uses.
#include "client/records/FixedText.h"
#include "client/records/RecordTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int ItemCount = 2000;
inline constexpr int NpcCount = 1000;
inline constexpr int ShopCount = 500;
inline constexpr int SpellCount = 500;
inline constexpr int QuestCount = 1000;
inline constexpr int VirusCount = 25;
inline constexpr int WeatherGroupCount = 255;
inline constexpr int MusicAreaCount = 255;
inline constexpr int CaptureAreaCount = 50;
inline constexpr int QuestStepCap = 20;

// Per-class lists (ClassReq, ClassAttack) run 0..ClassCount.
using ClassFlags = Table<std::uint8_t, 0>;

struct ItemRecord {
    std::int32_t Revision = 0;
    FixedText<30> Name;
    std::int16_t Pic = 0;
    std::int16_t Type = 0; // 0..34, see ItemTypeName
    std::uint8_t CarryOne = 0;
    std::uint8_t DistanceGrab = 0;
    std::int16_t GuildReq = 0;
    std::uint8_t SoulType = 0; // 0 "On Pickup", 1 "On Equip"
    std::uint8_t SoulEnabled = 0;
    FixedText<20> CreatorName;
    FixedText<500> Description;
    ClassFlags ClassReq;
    std::int32_t Data1 = 0;
    std::int32_t Data2 = 0;
    std::int32_t Data3 = 0;
    std::string DataText; // for buff items: values each followed by "§"
    std::int32_t Data4 = 0;
    std::int16_t LevelReq = 0;
    std::uint8_t DiceRoll = 0;
    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

inline constexpr int ItemTypeCount = 35;
// Whether the item is counted in amounts (a potion: types 5 to 10, 15 and 16). False for item 0 and for
// numbers outside 1..2000.
bool ItemHasAmount(std::int32_t item);

// The name of an item type 0..34 (also the item editor's type list); "" for any other value.
std::string_view ItemTypeName(std::int32_t type);

struct NpcDropSlot {
    std::int32_t Chance = 0; // one drop in that many
    std::int16_t Item = 0;
    std::int16_t Value = 0;
    std::int16_t Quest = 0;
    std::uint8_t QuestLevel = 0;
    friend bool operator==(const NpcDropSlot&, const NpcDropSlot&) = default;
};

struct NpcSpellSlot {
    std::int16_t Spell = 0;
    std::int16_t Chance = 0;
    std::uint8_t MinDistance = 0;
    friend bool operator==(const NpcSpellSlot&, const NpcSpellSlot&) = default;
};

struct NpcRecord {
    std::int32_t Revision = 0;
    FixedText<20> Name;
    FixedText<100> AttackSay;
    std::int16_t Sprite = 0;
    std::uint8_t SpawnRateType = 0;
    std::int32_t SpawnTime = 0;
    std::uint8_t Behavior = 0;
    std::uint8_t Range = 0;
    std::uint8_t Size = 0; // non-zero: a large NPC
    std::int16_t NoAggroItem = 0;
    std::uint8_t SpawnOneOnly = 0;
    std::int16_t SpawnOneMap = 0;
    ClassFlags ClassAttack;
    std::uint8_t ClassRestricted = 0;
    FixedTable<NpcDropSlot, 1, 5> Drop{};
    std::uint8_t AutoGrab = 0;
    std::uint8_t DeadBody = 0;
    std::int16_t Str = 0;
    std::int16_t Def = 0;
    std::int16_t Speed = 0;
    std::int16_t Magi = 0;
    std::string StartHP;  // decimal digit text: may exceed 32 bits
    std::string ExpGiven; // decimal digit text
    std::int16_t PoisonChance = 0;
    std::uint8_t VisTime = 0;
    std::uint8_t ServerFlag = 0; // cached and sent back, never shown
    std::uint8_t CastsSpells = 0;
    std::uint8_t HealOther = 0;
    FixedTable<NpcSpellSlot, 1, 5> Spell{};
    std::uint8_t DefendNpcs = 0;
    std::uint8_t HideAggroIcon = 0;
    friend bool operator==(const NpcRecord&, const NpcRecord&) = default;
};

struct ShopTradeSlot {
    FixedTable<std::int32_t, 1, 3> GiveItem{};
    FixedTable<std::int32_t, 1, 3> GiveValue{};
    FixedTable<std::int32_t, 1, 3> GetItem{};
    FixedTable<std::int32_t, 1, 3> GetValue{};
    std::int32_t MinLevel = 0; // 0 = no limit
    std::int32_t MaxPlayerLevel = 0;
    std::uint8_t PayKind = 0; // 0 items in game, 1 a real-money price
    double Price = 0;
    friend bool operator==(const ShopTradeSlot&, const ShopTradeSlot&) = default;
};

struct ShopRecord {
    std::int32_t Revision = 0;
    FixedText<20> Name;
    FixedText<255> JoinSay;
    FixedText<255> LeaveSay;
    std::uint8_t RepairsItems = 0;
    FixedTable<ShopTradeSlot, 1, 8> Trade{};
    friend bool operator==(const ShopRecord&, const ShopRecord&) = default;
};

struct SpellRecord {
    FixedText<20> Name;
    std::uint8_t ClassReq = 0;
    std::int32_t LevelReq = 0;
    std::int16_t MagiReq = 0;
    std::uint8_t AnimKind = 0; // 0 small, 1 big
    std::uint8_t AnimOffset = 0;
    std::int16_t Sound = 0;
    std::uint8_t Type = 0;
    std::int16_t Delay = 0;
    std::int32_t Data1 = 0;
    std::int32_t Data2 = 0;
    std::int32_t AnimNum = 0;
    std::int32_t MpCost = 0;
    friend bool operator==(const SpellRecord&, const SpellRecord&) = default;
};

struct QuestProgressStep {
    std::uint8_t FailOnDeath = 0;
    FixedText<150> Text;
    std::uint8_t GoalKind = 0; // 0 met elsewhere, 1 kill NPCs
    std::int16_t NpcNum = 0;
    std::int16_t GoalValue = 0;
    friend bool operator==(const QuestProgressStep&, const QuestProgressStep&) = default;
};

struct QuestRecord {
    FixedText<75> Name;
    FixedText<255> Description;
    std::uint8_t StepCount = 0;        // 1..20
    Table<QuestProgressStep, 1> Steps; // 1..StepCount
    std::int32_t ExpReward = 0;
    std::uint8_t Repeatable = 0;
    std::uint8_t FailOnDeath = 0;
    friend bool operator==(const QuestRecord&, const QuestRecord&) = default;
};

struct ClassRecord {
    FixedText<20> Name;
    std::int16_t Sprite = 0;
    std::uint8_t Str = 0;
    std::uint8_t Def = 0;
    std::uint8_t Speed = 0;
    std::uint8_t Magi = 0;
    std::int32_t HP = 0;
    std::int32_t MP = 0;
    std::int32_t ThirdVital = 0;
    friend bool operator==(const ClassRecord&, const ClassRecord&) = default;
};

struct PetGrowthEntry {
    std::int16_t Level = 0;  // the level at which the pet changes
    std::int16_t Sprite = 0; // the sprite it changes to
    friend bool operator==(const PetGrowthEntry&, const PetGrowthEntry&) = default;
};

struct PetTypeRecord {
    FixedText<25> Name;
    std::int16_t Sprite = 0;
    std::int16_t Str = 0;
    std::int16_t Def = 0;
    std::int16_t MaxLevel = 0;
    std::uint8_t GrowthCount = 0;
    std::uint8_t GrowthFlag = 0;
    Table<PetGrowthEntry, 1> Growth; // 1..GrowthCount
    friend bool operator==(const PetTypeRecord&, const PetTypeRecord&) = default;
};

struct VirusRecord {
    FixedText<20> Name;
    std::uint8_t ChangesSprite = 0;
    std::int16_t Sprite = 0;
    std::uint8_t OnlyOne = 0;
    std::int16_t DeathChance = 0;
    std::int16_t HitChance = 0;
    friend bool operator==(const VirusRecord&, const VirusRecord&) = default;
};

struct WeatherRecord {
    std::string Name;
    std::uint8_t WeatherKind = 0;
    std::int16_t ChangeChance = 0;
    std::uint8_t Intensity = 0; // percent
    std::uint8_t State = 0;     // the group's current weather, set by the server
    friend bool operator==(const WeatherRecord&, const WeatherRecord&) = default;
};

struct MusicAreaRecord {
    std::string Name;
    std::int16_t MusicNum = 0;
    std::uint8_t Loop = 0;
    friend bool operator==(const MusicAreaRecord&, const MusicAreaRecord&) = default;
};

struct CaptureAreaRecord {
    std::string Name;
    std::int16_t OwnerGuild = 0; // below 1: unclaimed
    std::int32_t HeldTime = 0;
    std::int16_t CapturingGuild = 0;
    std::uint8_t TakenPercent = 0;
    std::int16_t RecordGuild = 0;
    std::int32_t RecordTime = 0;
    std::uint8_t RecordMark = 0;
    friend bool operator==(const CaptureAreaRecord&, const CaptureAreaRecord&) = default;
};

struct ConvResponseSlot {
    FixedText<255> Text;
    std::uint8_t Target = 0;
    std::int16_t QuestNum = 0;
    std::uint8_t QuestLevel = 0;
    friend bool operator==(const ConvResponseSlot&, const ConvResponseSlot&) = default;
};

struct ConvMessage {
    std::int32_t Num = 0;
    FixedText<255> Statement;
    FixedTable<ConvResponseSlot, 1, 5> Response{};
    std::int32_t GiveItem = 0;
    std::int32_t GiveValue = 0;
    std::int32_t TakeItem = 0;
    std::int32_t TakeValue = 0;
    std::int16_t QuestNum1 = 0;
    std::uint8_t QuestLevel1 = 0;
    std::int16_t QuestNum2 = 0;
    std::uint8_t QuestLevel2 = 0;
    std::uint8_t FailQuest = 0;
    std::uint8_t Action = 0; // 0 none, 1 with ActionValue, 2 start following, 3 stop following
    std::int16_t ActionValue = 0;
    std::int32_t ActionArg1 = 0;
    std::int32_t ActionArg2 = 0;
    friend bool operator==(const ConvMessage&, const ConvMessage&) = default;
};

struct NpcScriptRecord {
    std::int32_t ScriptNum = 0; // 0 = the slot has no script yet
    std::int16_t NpcSlot = 0;   // map NPC slot 1..15
    std::string Name;
    std::uint8_t MessageCount = 0;
    Table<ConvMessage, 0> Messages; // 1..MessageCount in use
    friend bool operator==(const NpcScriptRecord&, const NpcScriptRecord&) = default;
};

// The highest conversation number and message index the conversation messages may name.
inline constexpr int ConvNumberCap = 65535;
inline constexpr int ConvMessageCap = 255;

// The messages of one conversation: a list that runs 0..last() (the server numbers messages from 1; a
// message's Num is its revision). Only the messages the server's text was stored for take memory; every other
// index of the list reads as the empty copy with revision 0.
using ConvMessageList = SparseTable<ConvMessage, ConvMessageCap>;

// One conversation as the client keeps it: the highest message index the server has named for it and its
// messages.
struct ConvCacheEntry {
    std::uint8_t HighestMsg = 0;
    ConvMessageList Msgs;
    friend bool operator==(const ConvCacheEntry&, const ConvCacheEntry&) = default;
};

// The conversations of a session, numbered 0..last(). An entry takes memory only once a message has named it;
// the others read as empty.
using ConvCacheTable = SparseTable<ConvCacheEntry, ConvNumberCap>;

extern FixedTable<ItemRecord, 1, ItemCount> Items;
extern FixedTable<NpcRecord, 1, NpcCount> Npcs;
extern FixedTable<ShopRecord, 1, ShopCount> Shops;
extern FixedTable<SpellRecord, 1, SpellCount> Spells;
extern FixedTable<QuestRecord, 1, QuestCount> Quests;
extern Table<ClassRecord, 0> Classes; // 0..ClassCount, recreated by the class messages
extern std::uint8_t ClassCount;
extern Table<PetTypeRecord, 0> PetTypes; // 0..the highest pet type number seen
extern std::int16_t PetTypeCount;        // the table's upper bound as the last pet type message left it
extern FixedTable<VirusRecord, 1, VirusCount> Viruses;
extern FixedTable<WeatherRecord, 1, WeatherGroupCount> WeatherGroups;
extern WeatherRecord WeatherEdit;
extern FixedTable<MusicAreaRecord, 1, MusicAreaCount> MusicAreas;
extern MusicAreaRecord MusicAreaEdit;
extern FixedTable<CaptureAreaRecord, 1, CaptureAreaCount> CaptureAreas;
extern CaptureAreaRecord CaptureAreaEdit;

// A guild holding every capture area: while Active is 1, Guild (a GuildList number) wins a point once it has
// kept them Seconds from Start, a date-time text of the server's clock ("MM/dd/yyyy h:mm:ss AM/PM").
struct CaptureHoldAllState {
    std::uint8_t Active = 0;
    std::string Start;
    std::int32_t Seconds = 0;
    std::int16_t Guild = 0;
};
extern CaptureHoldAllState CaptureHoldAll;
// Seconds by which the client's clock is ahead of the server's.
extern std::int32_t ServerTimeOffset;
extern Table<std::uint8_t, 0> SpriteAvailable; // 0..SpriteCount: 1 when players may change to the sprite
extern std::int16_t SpriteCount;               // the highest sprite number, set by the log-in reply
extern NpcScriptRecord EditedNpcScript;
// The conversations seen in this session, by conversation number from 0; a game session starts it with the
// single entry 0 (ResetConvCache), the conversation messages enlarge it.
extern ConvCacheTable ConvCache;
void ResetConvCache();

// The stored message copies take at most this many bytes (a server could otherwise fill 65,536 x 256 of
// them); past it a new copy replaces the oldest stored one, which then reads as never stored.
inline constexpr std::size_t ConvCacheBudget = std::size_t(64) << 20;
inline constexpr std::size_t ConvCopyBytes = sizeof(ConvMessage) + 128; // with the node and bookkeeping
// Message `index` of `conversation` to fill in, stored fresh; the conversation's list ends at it.
ConvMessage& StoreConvMessage(std::int32_t conversation, std::int32_t index);
// The conversation's list ends at `last`: copies after it are dropped.
void EndConvMessageList(std::int32_t conversation, std::int32_t last);
std::size_t ConvCacheBytes();
void SetConvCacheBudget(std::size_t bytes); // tests: a smaller budget

// The largest tables the server may ask for; the message handlers pass these as the caps.
inline constexpr int PetTypeCap = 1000;

inline constexpr int SpriteCap = 10000;

void ClearItemRecord(std::int32_t n);
void ClearItemRecords();
void ClearNpcRecord(std::int32_t n);
void ClearNpcRecords();
void ClearShopRecord(std::int32_t n);
void ClearShopRecords();
void ClearNpcScriptRecord(NpcScriptRecord& script);
void ResetPetTypes();

// Enlarges PetTypes, keeping its contents, so that petType is a valid number, and sets PetTypeCount to the
// table's upper bound. A number above cap (or below 0) is refused and changes nothing.
bool GrowPetTypes(std::int32_t petType, std::int32_t cap);

} // namespace velmora
