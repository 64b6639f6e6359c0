/*
 * Handles messages that each set one piece of own-player, player or map NPC state: item
 * durability, available sprites, hotkeys, spell animations, NPC health and the order of the spell
 * list. Handlers that fill a table read every field into a local first and only then recreate or
 * write the global table, so a dropped message leaves it unchanged.
 */
#include "client/incoming/PlayerStates.h"

#include "client/core/modGameLogic.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/ui/game/frmDrop.h"
#include "client/ui/game/frmMainVelmora.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

namespace {

// A spell animation's target tile: -1 in either field puts both at -1 (on the target itself).
struct AnimationTarget {
    std::int16_t x = -1;
    std::int16_t y = -1;
};

// The range check is made only when neither field is -1. For example, x = -1 and y = 7 give both
// -1, while x = 3 also needs y in 0..MapHeight-1.
AnimationTarget readAnimationTarget(const IncomingFields& f)
{
    const std::int32_t x = f.int32(4);
    const std::int32_t y = f.int32(5);
    if (x == -1 || y == -1)
        return {};
    return {std::int16_t(f.int32(4, 0, MapWidth - 1)), std::int16_t(f.int32(5, 0, MapHeight - 1))};
}

} // namespace

void HandleItemDurability(const IncomingFields& f)
{
    PlayerRecord& own = OwnPlayer(f);
    // The slot must lie in 1..InventorySlotCount or the message drops.
    const std::int32_t slot = f.index(1, 1, InventorySlotCount);
    const std::int16_t durability = f.int16(2);
    own.Inv[slot].Dur = durability;
}

void HandleItemActionReady(const IncomingFields&)
{
    ItemRequestAllowed = true;
    EnableDropLabels();
}

void HandleAvailableSprites(const IncomingFields& f)
{
    // Sprite k's flag is field k + 1, for k from 0 to SpriteCount.
    std::vector<std::uint8_t> available;
    for (int k = 0; k <= SpriteCount; ++k)
        available.push_back(f.byte(std::size_t(k) + 1));
    SpriteAvailable.recreate(SpriteCount, SpriteCap);
    for (int k = 0; k <= SpriteCount; ++k)
        SpriteAvailable[k] = available[std::size_t(k)];
}

void HandleHotkeys(const IncomingFields& f)
{
    PlayerRecord& own = OwnPlayer(f);
    // Zero-initialized, so a key left unread keeps kind 0 and value 0.
    std::array<HotkeySlot, HotkeyCount> keys{};
    for (std::size_t j = 1; j <= HotkeyCount; ++j) {
        // A message may end before a key: that key and the ones after it are unbound.
        if (!f.has(2 * j - 1))
            continue;
        HotkeySlot& key = keys[j - 1];
        // Key j's kind is field 2j - 1 and its value is field 2j, so key 3 reads fields 5 and 6. A
        // spell key's value must be a spell slot in 1..SpellSlotCount.
        key.Kind = f.byte(2 * j - 1);
        key.Value = key.Kind == 1 ? f.index(2 * j, 1, SpellSlotCount) : f.int32(2 * j);
    }
    for (int j = 1; j <= HotkeyCount; ++j) {
        const HotkeySlot& key = keys[std::size_t(j - 1)];
        Hotkeys[j] = key;
        // Spell keys also record, in the own SpellHotkey table, which key j holds each spell slot.
        if (key.Kind == 1)
            own.SpellHotkey[key.Value] = static_cast<std::uint8_t>(j);
    }
}

void HandleSpellAnimation(const IncomingFields& f)
{
    // The empty field after the last separator counts: a player animation needs field 6, any other field 5.
    if (!f.has(5))
        return;
    const std::int32_t kind = f.int32(1);
    if (kind == 1 && !f.has(6))
        return;
    if (kind == 1) {
        const std::int32_t n = f.int32(2);
        // Player 0 ends the message quietly, before the player number is checked.
        if (n == 0)
            return;
        ReadPlayerNumber(f, 2);
        const std::int16_t spell = f.int16(3);
        const AnimationTarget target = readAnimationTarget(f);
        PlayerRecord& player = Players[n];
        // A nonzero field 6 puts the animation on the player's pet instead of on the player.
        if (f.int32(6) != 0) {
            player.PetSpellAnim = spell;
            player.PetSpellAnimX = target.x;
            player.PetSpellAnimY = target.y;
        } else {
            player.SpellAnim = spell;
            player.SpellAnimX = target.x;
            player.SpellAnimY = target.y;
        }
        return;
    }
    const std::int32_t slot = ReadMapNpcSlot(f, 2);
    const std::int16_t spell = f.int16(3);
    const AnimationTarget target = readAnimationTarget(f);
    MapNpcRecord& npc = MapNpcs[slot];
    npc.SpellAnim = spell;
    npc.SpellAnimX = target.x;
    npc.SpellAnimY = target.y;
}

void HandleMapNpcHealthBar(const IncomingFields& f)
{
    const std::int32_t slot = ReadMapNpcSlot(f, 1);
    const std::int32_t hp = f.int32(2);
    const std::int32_t maxHp = f.int32(3);
    MapNpcs[slot].HP = hp;
    MapNpcs[slot].MaxHP = maxHp;
    // A full health message also shows the bar; the HP-only message leaves it as it was.
    MapNpcs[slot].ShowHealthBar = 1;
}

void HandleMapNpcHealth(const IncomingFields& f)
{
    const std::int32_t slot = ReadMapNpcSlot(f, 1);
    MapNpcs[slot].HP = f.int32(2);
}

void HandleSpellMoved(const IncomingFields& f)
{
    const bool movedUp = f.int32(1) == 0;
    auto& game = platform::forms::get<frmMainVelmora>();
    platform::ListBox& list = *game.lstSpells;
    // The selection follows the spell, but never beyond the list's lines; -1 is no selection.
    const int wanted = list.ListIndex() + (movedUp ? -1 : 1);
    // Moving the last of five lines down asks for index 5, which is clamped to 4.
    list.setListIndex(std::clamp(wanted, -1, list.ListCount() - 1));
    // The move is answered: the next one may be asked for.
    game.lblSpellDown->setEnabled(true);
    game.lblSpellUp->setEnabled(true);
}

void HandleResting(const IncomingFields& f)
{
    StorePlayerByte(f, &PlayerRecord::Resting);
}

void HandleEditingMap(const IncomingFields& f)
{
    StorePlayerByte(f, &PlayerRecord::InMapEditor);
}

} // namespace velmora
