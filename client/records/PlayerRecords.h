#pragma once
// The player table: one record per player number the server uses, the own player's number, the function-key
// table, and the accessors the incoming messages and the windows read and write the table through.
//
// Accessors test every index they take: the player number against 1..HighIndex, inventory slots against
// 1..100, spell slots 1..20, rings 1..4. A read outside gives 0 or the empty text, a write outside does
// nothing. A setter whose field is narrower than the value passed stores nothing when the value does not fit.
#include "client/records/FixedText.h"
#include "client/records/RecordTable.h"
#include "platform/sys/Clock.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int InventorySlotCount = 100;
inline constexpr int SpellSlotCount = 20;
inline constexpr int RingSlotCount = 4;
inline constexpr int QuestLogSlotCount = 20;
inline constexpr int HotkeyCount = 8;

// One item slot: the inventory, the bank, the guild bank and an open container use it.
struct InventorySlot {
    std::int16_t Item = 0;  // item number 1..2000, 0 empty
    std::int32_t Value = 0; // amount, or the value of a single item
    std::int16_t Dur = 0;
    std::string UniqueId;    // staff views list slots that share one as duplicates
    std::uint8_t Marked = 0; // non-zero puts ">>" before the slot's line in the inventory lists
    std::uint8_t Origin = 0;
    std::uint8_t Soulbound = 0;
    std::string Suffix; // the name the player gave the item
    friend bool operator==(const InventorySlot&, const InventorySlot&) = default;
};

struct PlayerQuestSlot {
    std::int16_t QuestNum = 0; // 0 = free slot
    std::uint8_t Progress = 0;
    std::string Title;
    std::string Task;
    std::int16_t CountDone = 0;
    std::int16_t CountNeeded = 0;
    std::int16_t HasCounter = 0; // 1 when the current step counts kills
    friend bool operator==(const PlayerQuestSlot&, const PlayerQuestSlot&) = default;
};

// A rising text above a player, a pet or a map NPC.
struct FloatingTextRecord {
    std::uint8_t Kind = 0; // only kind 0 is drawn as text
    std::uint8_t InUse = 0;
    std::string Text;
    std::int16_t Rise = 0;          // pixels risen so far
    std::int16_t OutlineColour = 0; // palette index of the one-pixel outline
    std::int16_t TextColour = 0;
    std::int16_t TileX = 0; // -1: follows its owner's pixel position
    std::int16_t TileY = 0;
    std::uint8_t Age = 0;  // rises while below 42
    std::uint8_t Hold = 0; // ticks it stays once risen
    friend bool operator==(const FloatingTextRecord&, const FloatingTextRecord&) = default;
};

using FloatingTextList = Table<FloatingTextRecord, 0>;

// A rising-text list never holds more entries than this; a text arriving while all are in use is dropped.
inline constexpr int FloatingTextListCap = 64;

struct PlayerRecord {
    std::string Name; // empty = player number not in use
    std::uint8_t Class = 0;
    std::int16_t Sprite = 0;
    std::int16_t Level = 0;
    std::int32_t Exp = 0;
    std::int32_t NextLevelExp = 0;
    std::uint8_t Access = 0; // 0..5: above 1 is staff, above 4 the highest staff level
    std::uint8_t PkState = 0;
    std::int16_t GuildNum = 0; // 1..60 as in GuildList, 0 none
    std::string GuildName;
    std::uint8_t GuildRank = 0;
    std::uint8_t Invisible = 0;
    std::uint8_t RedName = 0;
    std::int32_t HP = 0;
    std::int32_t MP = 0;
    std::int32_t Str = 0;
    std::int32_t Def = 0;
    std::int32_t Speed = 0;
    std::int32_t Magi = 0;
    std::int32_t Points = 0;
    std::int32_t ArmorSlot = 0; // worn inventory slots, 0 none
    std::int32_t WeaponSlot = 0;
    std::int32_t HelmSlot = 0;
    std::int32_t ShieldSlot = 0;
    std::int32_t GlovesSlot = 0;
    std::int32_t NeckSlot = 0;
    std::int32_t BootsSlot = 0;
    FixedTable<std::int32_t, 1, RingSlotCount> RingSlot{};
    FixedTable<InventorySlot, 1, InventorySlotCount> Inv{};
    FixedTable<std::int16_t, 1, SpellSlotCount> Spell{};
    FixedTable<std::uint8_t, 1, SpellSlotCount> SpellHotkey{}; // function key 1..8, 0 none
    std::int16_t Map = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Dir = 0; // 0 up, 1 down, 2 left, 3 right
    std::int32_t MaxHP = 0;
    std::int32_t MaxMP = 0;
    double XOffset = 0;
    double YOffset = 0;
    std::uint8_t Moving = 0; // 0 standing, 1 walking, 2 running
    std::uint8_t Attacking = 0;
    platform::StoredTick AttackTimer; // none: no rate-limited action or attack is timing
    std::int32_t MapGetTimer = 0;
    std::uint8_t CastedSpell = 0;
    std::uint8_t InMapEditor = 0;
    std::uint8_t ChatBubble = 0;
    std::uint8_t InDuel = 0;
    std::int32_t Target = 0;
    std::uint8_t TargetType = 0; // 0 player, 1 map NPC, 2 the pet of player Target
    std::uint8_t NameMark = 0;
    std::uint8_t NameHighlight = 0;
    std::uint8_t Blinded = 0;
    std::uint8_t Emote = 0;
    std::int16_t SpellAnim = 0; // -1 none after a clear; a fresh record holds 0
    std::uint8_t SpellAnimFrame = 0;
    std::int16_t SpellAnimX = 0; // -1 = on the player
    std::int16_t SpellAnimY = 0;
    std::int32_t BarStartTick = 0;
    std::int16_t BarDuration = 0; // below 1 there is no bar
    std::int16_t BarLock = 0;
    std::uint8_t Poisoned = 0;
    std::uint8_t Resting = 0;
    std::uint8_t Frozen = 0;
    std::uint8_t SeeGuildMsg = 0;
    std::uint8_t SeePMs = 0;
    std::uint8_t SeeMapMsg = 0;
    std::uint8_t SeePartyMsg = 0;
    std::int16_t TransformFacing = 0; // 0 or 128: the column of the last sideways look of transformation -10
    std::uint8_t PotionIconTicks = 0;
    std::uint8_t PotionIcon = 0;
    FloatingTextList FloatingTexts;
    std::uint8_t FlagColour = 0; // 0 blue, 1 red
    std::uint8_t CarriesFlag = 0;
    std::uint8_t HasPet = 0;
    FixedText<20> PetName;
    std::int16_t PetSprite = 0;
    std::uint8_t PetX = 0;
    std::uint8_t PetY = 0;
    std::int32_t PetMap = 0;
    std::uint8_t PetDir = 0;
    std::int32_t PetHP = 0;
    std::int32_t PetMaxHP = 0;
    std::int32_t PetExp = 0;
    std::int32_t PetNextExp = 0;
    std::int32_t PetPoints = 0;
    std::uint8_t PetFollowing = 0;
    std::uint8_t PetAttacking = 0;
    std::uint8_t PetResting = 0;
    platform::StoredTick PetAttackTimer;
    std::uint8_t PetMoving = 0;
    std::uint8_t PetAutoAttack = 0;
    std::int16_t PetLevel = 0;
    std::int16_t PetStr = 0;
    std::int16_t PetDef = 0;
    double PetXOffset = 0;
    double PetYOffset = 0;
    std::int16_t PetSpellAnim = 0;
    std::uint8_t PetSpellAnimFrame = 0;
    std::int16_t PetSpellAnimX = 0;
    std::int16_t PetSpellAnimY = 0;
    std::uint8_t FollowerSlot = 0; // map NPC slot 1..15 following this player, 0 none
    std::int32_t FollowerMap = 0;
    FloatingTextList PetFloatingTexts;
    FixedTable<PlayerQuestSlot, 1, QuestLogSlotCount> Quest{};
    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// A function key's binding: kind 1 a spell slot, kind 2 an inventory slot, 0 unbound.
struct HotkeySlot {
    std::uint8_t Kind = 0;
    std::int32_t Value = 0;
    friend bool operator==(const HotkeySlot&, const HotkeySlot&) = default;
};

enum class HotkeyAction { None, Spell, InventoryItem };

struct HotkeyTarget {
    HotkeyAction Action = HotkeyAction::None;
    int Slot = 0; // spell slot 1..20 or inventory slot 1..100; 0 with HotkeyAction::None
    friend bool operator==(const HotkeyTarget&, const HotkeyTarget&) = default;
};

// The most player numbers the log-in reply may create (a record is about 11 KB).
inline constexpr int PlayerTableCap = 1000;

extern Table<PlayerRecord, 1> Players;
extern std::int32_t MyIndex;
extern std::int32_t HighIndex;
extern FixedTable<HotkeySlot, 1, HotkeyCount> Hotkeys;

// The log-in reply's table: HighIndex fresh records, each with two one-entry rising-text lists. A count
// above cap (or below 0) is refused: the table and HighIndex stay as they were.
bool CreatePlayerTable(std::int32_t highIndex, std::int32_t cap);
bool IsPlayerNumber(std::int32_t n);

// More than `ms` since the own player's last rate-limited action (its AttackTimer); false without an own player.
bool OwnActionWaitOver(std::int64_t ms);

// What function key k (1..8) does; a kind other than 1 or 2, or a slot outside its range, does nothing.
HotkeyTarget ResolveHotkey(int key);

// Takes the first free entry of a rising-text list, adding one at the end when all are in use (up to
// FloatingTextListCap). Returns its index, or -1 when the list is full.
int TakeFloatingTextEntry(FloatingTextList& list);

// Record clears.
void ClearPlayerRecord(std::int32_t n);
void ClearPlayerPet(std::int32_t n);
void ClearPlayerFloatingText(std::int32_t n, std::int32_t k);
void ClearPetFloatingText(std::int32_t n, std::int32_t k);

// Names.
std::string GetPlayerName(std::int32_t n);
void AssignPlayerName(std::int32_t n, std::string_view name);

// Plain fields.
std::int32_t GetPlayerClass(std::int32_t n);
void SetPlayerClass(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerSprite(std::int32_t n);
void SetPlayerSprite(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerLevel(std::int32_t n);
void SetPlayerLevel(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerExp(std::int32_t n);
void SetPlayerExp(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerNextLevelExp(std::int32_t n);
void SetPlayerNextLevelExp(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerExpToLevel(std::int32_t n);
std::int32_t GetPlayerAccess(std::int32_t n);
void SetPlayerAccess(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerPkState(std::int32_t n);
void SetPlayerPkState(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerNameHighlight(std::int32_t n);
void SetPlayerNameHighlight(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerRedName(std::int32_t n);
void SetPlayerRedName(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerNameMark(std::int32_t n);
void SetPlayerNameMark(std::int32_t n, std::int32_t v);

// Vitals: the setters lower the value to the maximum when it is above; there is no lower bound.
std::int32_t GetPlayerHP(std::int32_t n);
void SetPlayerHP(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerMP(std::int32_t n);
void SetPlayerMP(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerMaxHP(std::int32_t n);
std::int32_t GetPlayerMaxMP(std::int32_t n);

void SetPlayerStr(std::int32_t n, std::int32_t v);
void SetPlayerDef(std::int32_t n, std::int32_t v);
void SetPlayerSpeed(std::int32_t n, std::int32_t v);
void SetPlayerMagi(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerPoints(std::int32_t n);
void SetPlayerPoints(std::int32_t n, std::int32_t v);

// Position.
std::int32_t GetPlayerMap(std::int32_t n);
void SetPlayerMap(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerX(std::int32_t n);
void SetPlayerX(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerY(std::int32_t n);
void SetPlayerY(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerDir(std::int32_t n);
void SetPlayerDir(std::int32_t n, std::int32_t v);
// The tile in front of player n by its facing: x - 1 facing left, x + 1 facing right, else x; y - 1 facing up,
// y + 1 facing down, else y. Not limited to the map: -1, 16 or 12 at its edge. A facing outside 0..3 (and a
// number that is no player) gives 0.
std::int32_t GetFrontTileX(std::int32_t n);
std::int32_t GetFrontTileY(std::int32_t n);

// Spells and inventory.
std::int32_t GetPlayerSpellSlot(std::int32_t n, std::int32_t slot);
std::int32_t GetPlayerInvItem(std::int32_t n, std::int32_t slot);
void SetPlayerInvItem(std::int32_t n, std::int32_t slot, std::int32_t v);
std::int32_t GetPlayerInvValue(std::int32_t n, std::int32_t slot);
void SetPlayerInvValue(std::int32_t n, std::int32_t slot, std::int32_t v);
std::int32_t GetPlayerInvDur(std::int32_t n, std::int32_t slot);
void SetPlayerInvDur(std::int32_t n, std::int32_t slot, std::int32_t v);
std::string GetPlayerInvUniqueId(std::int32_t n, std::int32_t slot);
void SetPlayerInvUniqueId(std::int32_t n, std::int32_t slot, std::string_view v);
std::int32_t GetPlayerInvOrigin(std::int32_t n, std::int32_t slot);
void SetPlayerInvOrigin(std::int32_t n, std::int32_t slot, std::int32_t v);
std::int32_t GetPlayerInvSoulbound(std::int32_t n, std::int32_t slot);
std::string GetPlayerInvSuffix(std::int32_t n, std::int32_t slot);

// Worn slots.
std::int32_t GetPlayerArmorSlot(std::int32_t n);
void SetPlayerArmorSlot(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerWeaponSlot(std::int32_t n);
void SetPlayerWeaponSlot(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerHelmSlot(std::int32_t n);
void SetPlayerHelmSlot(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerShieldSlot(std::int32_t n);
void SetPlayerShieldSlot(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerGlovesSlot(std::int32_t n);
void SetPlayerGlovesSlot(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerNeckSlot(std::int32_t n);
void SetPlayerNeckSlot(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerBootsSlot(std::int32_t n);
void SetPlayerBootsSlot(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerRingSlot(std::int32_t n, std::int32_t ring);
void SetPlayerRingSlot(std::int32_t n, std::int32_t ring, std::int32_t v);

// States.
void SetPlayerInvisible(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerPoisoned(std::int32_t n);
void SetPlayerPoisoned(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerResting(std::int32_t n);
void SetPlayerResting(std::int32_t n, std::int32_t v);
std::int32_t GetPlayerGuildRank(std::int32_t n);
void SetPlayerGuildRank(std::int32_t n, std::int32_t v);
std::string GetPlayerGuildName(std::int32_t n);
void SetPlayerGuildName(std::int32_t n, std::string_view v);

// Whether the item in the own inventory slot is worn, not used up: types 1 to 4, 19 to 22 and 26 (false for an
// empty slot, a slot outside 1..100 and an item outside 1..2000). Such items may carry a custom name.
bool IsNameableItemType(std::int32_t slot);
bool IsNameableItemType(const InventorySlot& slot);

// The name an inventory slot shows in lists and windows: "" for an item outside 1..2000; a nameable item with a
// custom name (trimmed, not blank) as the custom name and the item name in parentheses, "Blade (Sword)";
// anything else as the trimmed item name.
std::string GetSlotDisplayName(const InventorySlot& slot);

// An inventory item's name with the name its owner gave it: "Sword (Blade)"; "" for an item outside 1..2000.
std::string GetItemDisplayName(std::int32_t item, std::string_view suffix);

} // namespace velmora
