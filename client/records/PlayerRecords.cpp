/*
 * Keeps the player records the server fills by player number, the own player's number and the
 * function-key bindings, and gives the rest of the client guarded access to them.
 * CreatePlayerTable must run first: until it sets HighIndex, no number passes IsPlayerNumber, so
 * every getter returns 0 or empty text and every setter does nothing. The per-player accessors go
 * through the player and invSlot lookups, which turn a bad player number or inventory slot into a
 * null pointer. The read and write templates then share the 0 fallback and the fit check. Clears
 * cascade: a record clear clears its rising texts and then its pet.
 */
#include "client/records/PlayerRecords.h"

#include "client/records/ContentRecords.h"
#include "client/records/FieldValue.h"
#include "client/records/GameSession.h"
#include "platform/sys/Clock.h"
#include "platform/sys/StateReset.h"

#include <algorithm>

namespace velmora {

// Indexed from 1; only entries 1..HighIndex are treated as players.
Table<PlayerRecord, 1> Players;
// The own player's number; 0 until set, and IsPlayerNumber never accepts 0.
std::int32_t MyIndex = 0;
std::int32_t HighIndex = 0;
FixedTable<HotkeySlot, 1, HotkeyCount> Hotkeys;
VELMORA_STATE_RESET(playerRecords, Players, MyIndex, HighIndex, Hotkeys);

namespace {

// The record of player n, or nothing outside 1..HighIndex (also before the log-in reply made the table).
PlayerRecord* player(std::int32_t n)
{
    return IsPlayerNumber(n) ? &Players[n] : nullptr;
}

InventorySlot* invSlot(std::int32_t n, std::int32_t slot)
{
    // The slot is checked against the record's own 1..100 inventory table, so slot 0 or 101 yields
    // null.
    PlayerRecord* p = player(n);
    return p && p->Inv.contains(slot) ? &p->Inv[slot] : nullptr;
}

// Widens the narrower field types, such as the uint8 Class, to int32; an unknown player reads as
// 0.
template <typename Field> std::int32_t read(std::int32_t n, Field PlayerRecord::*field)
{
    const PlayerRecord* p = player(n);
    return p ? static_cast<std::int32_t>(p->*field) : 0;
}

// Goes through storeIfFits, so SetPlayerClass(n, 300) leaves the uint8 Class unchanged rather than
// storing a cut-down value.
template <typename Field> void write(std::int32_t n, Field PlayerRecord::*field, std::int32_t v)
{
    if (PlayerRecord* p = player(n))
        storeIfFits(p->*field, v);
}

void clearFloatingText(FloatingTextRecord& entry)
{
    // Every field returns to its default, InUse included, so TakeFloatingTextEntry can hand the
    // entry out again.
    entry = FloatingTextRecord{};
}

} // namespace

bool IsPlayerNumber(std::int32_t n)
{
    // HighIndex stays 0 until CreatePlayerTable succeeds, so every number fails here before the
    // log-in reply; contains also keeps a HighIndex beyond the table's entries from being
    // followed.
    return n >= 1 && n <= HighIndex && Players.contains(n);
}

bool OwnActionWaitOver(std::int64_t ms)
{
    // The own number must pass IsPlayerNumber before its AttackTimer is read; the current tick is
    // taken fresh on each call.
    return IsPlayerNumber(MyIndex) &&
           platform::elapsedMoreThan(platform::GetTickCount(), Players[MyIndex].AttackTimer, ms);
}

bool CreatePlayerTable(std::int32_t highIndex, std::int32_t cap)
{
    // A negative count or a refused recreate returns before HighIndex changes, so HighIndex keeps
    // matching the table that remains.
    if (highIndex < 0 || !Players.recreate(highIndex, cap))
        return false;
    HighIndex = highIndex;
    // Each fresh record gets both rising-text lists set to one entry, the size
    // TakeFloatingTextEntry grows from.
    for (PlayerRecord& p : Players) {
        p.FloatingTexts.resetToOne();
        p.PetFloatingTexts.resetToOne();
    }
    return true;
}

HotkeyTarget ResolveHotkey(int key)
{
    // Keys outside the 8-entry table, such as 0 or 9, resolve to no action.
    if (!Hotkeys.contains(key))
        return {};
    const HotkeySlot& hotkey = Hotkeys[key];
    // Kind and range must agree: Kind 1 with Value 21 gives no action, while Kind 2 with Value 5
    // gives inventory slot 5.
    if (hotkey.Kind == 1 && hotkey.Value >= 1 && hotkey.Value <= SpellSlotCount)
        return {HotkeyAction::Spell, hotkey.Value};
    if (hotkey.Kind == 2 && hotkey.Value >= 1 && hotkey.Value <= InventorySlotCount)
        return {HotkeyAction::InventoryItem, hotkey.Value};
    return {};
}

int TakeFloatingTextEntry(FloatingTextList& list)
{
    // A free entry is reused before the list grows, so the list only lengthens when every entry is
    // in use.
    for (int k = list.first(); k <= list.last(); ++k) {
        if (list[k].InUse == 0)
            return k;
    }
    // append gets FloatingTextListCap - 1, which is 63; a returned index below first() is treated
    // as a refused append and reported as -1.
    const int added = list.append(FloatingTextListCap - 1);
    return added < list.first() ? -1 : added;
}

void ClearPlayerRecord(std::int32_t n)
{
    PlayerRecord* p = player(n);
    if (!p)
        return;
    // Fields not written here, such as the guild, spells, quests, stat points and the Invisible
    // and Frozen states, keep their values.
    p->Name.clear();
    p->Class = 0;
    p->Sprite = 0;
    p->Level = 0;
    p->Exp = 0;
    p->NextLevelExp = 0;
    p->Access = 0;
    p->PkState = 0;
    p->RedName = 0;
    p->HP = p->MP = 0;
    p->Str = p->Def = p->Speed = p->Magi = 0;
    for (InventorySlot& slot : p->Inv) {
        // The name the player gave the item stays with the slot.
        slot.Item = 0;
        slot.Value = 0;
        slot.Dur = 0;
        slot.Marked = 0;
        slot.Origin = 0;
        slot.Soulbound = 0;
        slot.UniqueId.clear();
    }
    p->ArmorSlot = p->WeaponSlot = p->HelmSlot = p->ShieldSlot = 0;
    p->GlovesSlot = p->NeckSlot = p->BootsSlot = 0;
    p->RingSlot.fill(0);
    p->Map = 0;
    p->X = p->Y = p->Dir = 0;
    p->MaxHP = p->MaxMP = 0;
    p->XOffset = p->YOffset = 0;
    p->Moving = 0;
    p->Attacking = 0;
    // After reset the timer holds no action, so no rate-limited wait is running for this record.
    p->AttackTimer.reset();
    p->MapGetTimer = 0;
    p->CastedSpell = 0;
    p->InMapEditor = 0;
    p->ChatBubble = 0;
    p->InDuel = 0;
    p->Target = 0;
    p->TargetType = 0;
    p->NameHighlight = 0;
    p->Blinded = 0;
    p->Emote = 0;
    // After a clear, -1 marks no spell animation and -1 coordinates mean on the player; a fresh
    // record holds 0 instead.
    p->SpellAnim = -1;
    p->SpellAnimFrame = 0;
    p->SpellAnimX = -1;
    p->SpellAnimY = -1;
    p->BarStartTick = 0;
    p->BarDuration = 0;
    p->BarLock = 0;
    p->Poisoned = 0;
    p->Resting = 0;
    p->PotionIconTicks = 0;
    p->PotionIcon = 0;
    // Entries are cleared in place; the list keeps its length.
    for (int k = p->FloatingTexts.first(); k <= p->FloatingTexts.last(); ++k)
        ClearPlayerFloatingText(n, k);
    p->FlagColour = 0;
    p->CarriesFlag = 0;
    // Runs last; it does nothing while InGame is false, so outside a game the pet fields outlast
    // this clear.
    ClearPlayerPet(n);
}

void ClearPlayerPet(std::int32_t n)
{
    PlayerRecord* p = player(n);
    // Outside a game session (InGame false), the pet fields stay untouched.
    if (!p || !InGame)
        return;
    p->HasPet = 0;
    p->PetAttacking = 0;
    p->PetAttackTimer.reset();
    p->PetDir = 0;
    p->PetFollowing = 0;
    p->PetHP = 0;
    p->PetMoving = 0;
    p->PetResting = 0;
    p->PetSprite = 0;
    p->PetMap = 0;
    p->PetX = p->PetY = 0;
    p->PetXOffset = p->PetYOffset = 0;
    p->PetAutoAttack = 0;
    p->PetLevel = 0;
    p->PetStr = 0;
    p->PetDef = 0;
    // The follower slot returns to 0, none, together with the pet.
    p->FollowerSlot = 0;
    p->FollowerMap = 0;
    // PetName is a fixed-width text, so it is blanked rather than cleared.
    p->PetName.blank();
    p->PetSpellAnim = -1;
    p->PetSpellAnimFrame = 0;
    p->PetSpellAnimX = -1;
    p->PetSpellAnimY = -1;
    // As with the player's own list, entries are cleared in place and the pet list keeps its
    // length.
    for (int k = p->PetFloatingTexts.first(); k <= p->PetFloatingTexts.last(); ++k)
        ClearPetFloatingText(n, k);
}

void ClearPlayerFloatingText(std::int32_t n, std::int32_t k)
{
    PlayerRecord* p = player(n);
    // An index outside the list does nothing, which keeps the clear loops above within bounds.
    if (p && p->FloatingTexts.contains(k))
        clearFloatingText(p->FloatingTexts[k]);
}

void ClearPetFloatingText(std::int32_t n, std::int32_t k)
{
    PlayerRecord* p = player(n);
    if (p && p->PetFloatingTexts.contains(k))
        clearFloatingText(p->PetFloatingTexts[k]);
}

std::string GetPlayerName(std::int32_t n)
{
    const PlayerRecord* p = player(n);
    // The name is trimmed on every read as well as on assignment.
    return p ? trimBlanks(p->Name) : std::string();
}

void AssignPlayerName(std::int32_t n, std::string_view name)
{
    PlayerRecord* p = player(n);
    // Only an empty view is refused, and that check comes before trimming; a number that is no
    // player also stores nothing.
    if (!p || name.empty())
        return;
    p->Name = trimBlanks(name);
}

std::int32_t GetPlayerClass(std::int32_t n)
{
    return read(n, &PlayerRecord::Class);
}
void SetPlayerClass(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Class, v);
}
std::int32_t GetPlayerSprite(std::int32_t n)
{
    return read(n, &PlayerRecord::Sprite);
}
void SetPlayerSprite(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Sprite, v);
}
std::int32_t GetPlayerLevel(std::int32_t n)
{
    return read(n, &PlayerRecord::Level);
}
void SetPlayerLevel(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Level, v);
}
std::int32_t GetPlayerExp(std::int32_t n)
{
    return read(n, &PlayerRecord::Exp);
}
void SetPlayerExp(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Exp, v);
}
std::int32_t GetPlayerNextLevelExp(std::int32_t n)
{
    return read(n, &PlayerRecord::NextLevelExp);
}
void SetPlayerNextLevelExp(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::NextLevelExp, v);
}

std::int32_t GetPlayerExpToLevel(std::int32_t n)
{
    // A 32-bit result: negative once the experience passed the mark; the difference of two extreme values
    // wraps as the 32-bit arithmetic of the record does instead of overflowing.
    const std::int64_t difference = std::int64_t{GetPlayerNextLevelExp(n)} - GetPlayerExp(n);
    // With NextLevelExp 100 and Exp 150 the result is -50. With 2147483647 and -1 the 64-bit
    // difference is 2147483648, which becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(difference));
}

std::int32_t GetPlayerAccess(std::int32_t n)
{
    return read(n, &PlayerRecord::Access);
}
void SetPlayerAccess(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Access, v);
}
std::int32_t GetPlayerPkState(std::int32_t n)
{
    return read(n, &PlayerRecord::PkState);
}
void SetPlayerPkState(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::PkState, v);
}
std::int32_t GetPlayerNameHighlight(std::int32_t n)
{
    return read(n, &PlayerRecord::NameHighlight);
}
void SetPlayerNameHighlight(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::NameHighlight, v);
}
std::int32_t GetPlayerRedName(std::int32_t n)
{
    return read(n, &PlayerRecord::RedName);
}
void SetPlayerRedName(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::RedName, v);
}
std::int32_t GetPlayerNameMark(std::int32_t n)
{
    return read(n, &PlayerRecord::NameMark);
}
void SetPlayerNameMark(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::NameMark, v);
}

std::int32_t GetPlayerHP(std::int32_t n)
{
    return read(n, &PlayerRecord::HP);
}
std::int32_t GetPlayerMP(std::int32_t n)
{
    return read(n, &PlayerRecord::MP);
}
std::int32_t GetPlayerMaxHP(std::int32_t n)
{
    return read(n, &PlayerRecord::MaxHP);
}
std::int32_t GetPlayerMaxMP(std::int32_t n)
{
    return read(n, &PlayerRecord::MaxMP);
}

void SetPlayerHP(std::int32_t n, std::int32_t v)
{
    // HP is capped at MaxHP as it stands now: with MaxHP 50, 80 stores 50 and -10 stores -10.
    // Raising MaxHP afterwards does not restore the clipped value, so MaxHP must be set first.
    if (PlayerRecord* p = player(n))
        p->HP = std::min(v, p->MaxHP);
}

void SetPlayerMP(std::int32_t n, std::int32_t v)
{
    // Same rule against the current MaxMP.
    if (PlayerRecord* p = player(n))
        p->MP = std::min(v, p->MaxMP);
}

void SetPlayerStr(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Str, v);
}
void SetPlayerDef(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Def, v);
}
void SetPlayerSpeed(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Speed, v);
}
void SetPlayerMagi(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Magi, v);
}
std::int32_t GetPlayerPoints(std::int32_t n)
{
    return read(n, &PlayerRecord::Points);
}
void SetPlayerPoints(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Points, v);
}

std::int32_t GetPlayerMap(std::int32_t n)
{
    return read(n, &PlayerRecord::Map);
}
void SetPlayerMap(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Map, v);
}
std::int32_t GetPlayerX(std::int32_t n)
{
    return read(n, &PlayerRecord::X);
}
void SetPlayerX(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::X, v);
}
std::int32_t GetPlayerY(std::int32_t n)
{
    return read(n, &PlayerRecord::Y);
}
void SetPlayerY(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Y, v);
}
std::int32_t GetPlayerDir(std::int32_t n)
{
    return read(n, &PlayerRecord::Dir);
}

std::int32_t GetFrontTileX(std::int32_t n)
{
    const PlayerRecord* p = player(n);
    if (!p || p->Dir > 3)
        return 0;
    // Dir 2 at X 5 gives 4, Dir 3 gives 6, and Dir 0 or 1 keeps 5.
    return p->X + (p->Dir == 2 ? -1 : p->Dir == 3 ? 1 : 0);
}

std::int32_t GetFrontTileY(std::int32_t n)
{
    const PlayerRecord* p = player(n);
    if (!p || p->Dir > 3)
        return 0;
    // Dir 0 at Y 0 gives -1; no map bound is applied.
    return p->Y + (p->Dir == 0 ? -1 : p->Dir == 1 ? 1 : 0);
}
void SetPlayerDir(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Dir, v);
}

std::int32_t GetPlayerSpellSlot(std::int32_t n, std::int32_t slot)
{
    const PlayerRecord* p = player(n);
    return p ? p->Spell[slot] : 0;
}

std::int32_t GetPlayerInvItem(std::int32_t n, std::int32_t slot)
{
    const InventorySlot* s = invSlot(n, slot);
    return s ? s->Item : 0;
}

void SetPlayerInvItem(std::int32_t n, std::int32_t slot, std::int32_t v)
{
    // Item is 16-bit, so a value outside the int16 range stores nothing.
    if (InventorySlot* s = invSlot(n, slot))
        storeIfFits(s->Item, v);
}

std::int32_t GetPlayerInvValue(std::int32_t n, std::int32_t slot)
{
    const InventorySlot* s = invSlot(n, slot);
    return s ? s->Value : 0;
}

void SetPlayerInvValue(std::int32_t n, std::int32_t slot, std::int32_t v)
{
    // Value is int32 like the argument, so it is stored directly without a fit check.
    if (InventorySlot* s = invSlot(n, slot))
        s->Value = v;
}

std::int32_t GetPlayerInvDur(std::int32_t n, std::int32_t slot)
{
    const InventorySlot* s = invSlot(n, slot);
    return s ? s->Dur : 0;
}

void SetPlayerInvDur(std::int32_t n, std::int32_t slot, std::int32_t v)
{
    // Dur is 16-bit and follows the same fit rule as Item.
    if (InventorySlot* s = invSlot(n, slot))
        storeIfFits(s->Dur, v);
}

std::string GetPlayerInvUniqueId(std::int32_t n, std::int32_t slot)
{
    const InventorySlot* s = invSlot(n, slot);
    return s ? trimBlanks(s->UniqueId) : std::string();
}

void SetPlayerInvUniqueId(std::int32_t n, std::int32_t slot, std::string_view v)
{
    // The id is stored as given; GetPlayerInvUniqueId trims it on reading.
    if (InventorySlot* s = invSlot(n, slot))
        s->UniqueId = std::string(v);
}

std::int32_t GetPlayerInvOrigin(std::int32_t n, std::int32_t slot)
{
    const InventorySlot* s = invSlot(n, slot);
    return s ? s->Origin : 0;
}

void SetPlayerInvOrigin(std::int32_t n, std::int32_t slot, std::int32_t v)
{
    // Origin is 8-bit, so 256 or a negative value stores nothing.
    if (InventorySlot* s = invSlot(n, slot))
        storeIfFits(s->Origin, v);
}

std::int32_t GetPlayerInvSoulbound(std::int32_t n, std::int32_t slot)
{
    const InventorySlot* s = invSlot(n, slot);
    return s ? s->Soulbound : 0;
}

std::string GetPlayerInvSuffix(std::int32_t n, std::int32_t slot)
{
    const InventorySlot* s = invSlot(n, slot);
    // The custom name is trimmed on read, like the unique id.
    return s ? trimBlanks(s->Suffix) : std::string();
}

std::int32_t GetPlayerArmorSlot(std::int32_t n)
{
    return read(n, &PlayerRecord::ArmorSlot);
}
void SetPlayerArmorSlot(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::ArmorSlot, v);
}
std::int32_t GetPlayerWeaponSlot(std::int32_t n)
{
    return read(n, &PlayerRecord::WeaponSlot);
}
void SetPlayerWeaponSlot(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::WeaponSlot, v);
}
std::int32_t GetPlayerHelmSlot(std::int32_t n)
{
    return read(n, &PlayerRecord::HelmSlot);
}
void SetPlayerHelmSlot(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::HelmSlot, v);
}
std::int32_t GetPlayerShieldSlot(std::int32_t n)
{
    return read(n, &PlayerRecord::ShieldSlot);
}
void SetPlayerShieldSlot(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::ShieldSlot, v);
}
std::int32_t GetPlayerGlovesSlot(std::int32_t n)
{
    return read(n, &PlayerRecord::GlovesSlot);
}
void SetPlayerGlovesSlot(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::GlovesSlot, v);
}
std::int32_t GetPlayerNeckSlot(std::int32_t n)
{
    return read(n, &PlayerRecord::NeckSlot);
}
void SetPlayerNeckSlot(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::NeckSlot, v);
}
std::int32_t GetPlayerBootsSlot(std::int32_t n)
{
    return read(n, &PlayerRecord::BootsSlot);
}
void SetPlayerBootsSlot(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::BootsSlot, v);
}

std::int32_t GetPlayerRingSlot(std::int32_t n, std::int32_t ring)
{
    const PlayerRecord* p = player(n);
    return p ? p->RingSlot[ring] : 0;
}

void SetPlayerRingSlot(std::int32_t n, std::int32_t ring, std::int32_t v)
{
    PlayerRecord* p = player(n);
    // Only rings 1..4 are written; any other ring number does nothing.
    if (p && p->RingSlot.contains(ring))
        p->RingSlot[ring] = v;
}

void SetPlayerInvisible(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Invisible, v);
}
std::int32_t GetPlayerPoisoned(std::int32_t n)
{
    return read(n, &PlayerRecord::Poisoned);
}
void SetPlayerPoisoned(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Poisoned, v);
}
std::int32_t GetPlayerResting(std::int32_t n)
{
    return read(n, &PlayerRecord::Resting);
}
void SetPlayerResting(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::Resting, v);
}
std::int32_t GetPlayerGuildRank(std::int32_t n)
{
    return read(n, &PlayerRecord::GuildRank);
}
void SetPlayerGuildRank(std::int32_t n, std::int32_t v)
{
    write(n, &PlayerRecord::GuildRank, v);
}

std::string GetPlayerGuildName(std::int32_t n)
{
    const PlayerRecord* p = player(n);
    // The guild name is stored as given and trimmed on read.
    return p ? trimBlanks(p->GuildName) : std::string();
}

void SetPlayerGuildName(std::int32_t n, std::string_view v)
{
    if (PlayerRecord* p = player(n))
        p->GuildName = std::string(v);
}

bool IsNameableItemType(std::int32_t slot)
{
    // Only the own player's inventory is looked at; a missing own player or a slot outside 1..100
    // gives false before the item is checked.
    if (!IsPlayerNumber(MyIndex) || !Players[MyIndex].Inv.contains(slot))
        return false;
    return IsNameableItemType(Players[MyIndex].Inv[slot]);
}

bool IsNameableItemType(const InventorySlot& slot)
{
    // An empty slot holds item 0, which fails this check, so it is never nameable.
    if (!Items.contains(slot.Item))
        return false;
    const std::int16_t type = Items[slot.Item].Type;
    // The type must lie in 1..4 or 19..22, or be exactly 26; type 5 or 23, for example, is not
    // nameable.
    return (type >= 1 && type <= 4) || (type >= 19 && type <= 22) || type == 26;
}

std::string GetSlotDisplayName(const InventorySlot& slot)
{
    if (!Items.contains(slot.Item))
        return {};
    const std::string name = Items[slot.Item].Name.trimmed();
    const std::string custom = trimBlanks(slot.Suffix);
    // A custom name counts only after trimming and only on a nameable item; on any other item it
    // is ignored and the plain name is shown.
    if (IsNameableItemType(slot) && !custom.empty())
        return custom + " (" + name + ")";
    return name;
}

std::string GetItemDisplayName(std::int32_t item, std::string_view suffix)
{
    if (!Items.contains(item))
        return {};
    std::string name = Items[item].Name.trimmed();
    // Unlike GetSlotDisplayName, the item type is not checked, so any non-empty suffix is
    // appended.
    if (suffix.empty())
        return name;
    // The suffix is shown as the player typed it, blanks included.
    return name + " (" + std::string(suffix) + ")";
}

} // namespace velmora
