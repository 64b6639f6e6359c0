/*
 * Applies spell messages to the spell table, the own player's spell slots, the hotkeys and the
 * spell list in the main window. Summaries and definitions overwrite a record of Spells; a
 * definition keeps the fields it does not carry and opens the spell editor. The slot messages
 * write the player's spell numbers, and the panel message also rebuilds the whole list. List line
 * slot - 1 shows that slot, so rewriteLine and FillSpellList update single lines in place.
 * HandleHotkeyBinding moves a key's mark by clearing the first slot that held it.
 */
#include "client/incoming/SpellMessages.h"

#include "client/editors/content/frmSpellEditor.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "platform/sys/Cp1252.h"

#include <array>

namespace velmora {

namespace {

using SpellSlots = std::array<std::int16_t, SpellSlotCount>;

frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

// A spell number as a slot holds it: 0 for none, else a spell of the table.
std::int16_t readSpellNumber(const IncomingFields& f, std::size_t i)
{
    // The range starts at 0, so an empty slot passes the check.
    return static_cast<std::int16_t>(f.int32(i, 0, SpellCount));
}

SpellSlots readSpellSlots(const IncomingFields& f)
{
    SpellSlots spellsRead{};
    // Slot k is read from field k, covering fields 1..SpellSlotCount.
    for (std::size_t k = 1; k <= spellsRead.size(); ++k)
        spellsRead[k - 1] = readSpellNumber(f, k);
    return spellsRead;
}

void rewriteLine(std::int32_t slot, std::uint8_t key)
{
    game().lstSpells->setList(slot - 1, platform::toUnicode(SpellListLine(slot, key)));
}

bool panelShown()
{
    return !game().picPlayerSpells->isHidden();
}

} // namespace

void HandleSpellSummary(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, SpellCount);
    const std::string& name = f.text(2);
    const std::int32_t anim = f.int32(3);
    const std::uint8_t animKind = f.byte(4);
    const std::uint8_t animOffset = f.byte(5);
    const std::int16_t sound = f.int16(6);
    SpellRecord& spell = Spells[n];
    spell.Name = name;
    spell.AnimNum = anim;
    spell.AnimKind = animKind;
    spell.AnimOffset = animOffset;
    spell.Sound = sound;
}

void HandleSpellDefinition(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, SpellCount);
    SpellRecord read = Spells[n]; // the placement offset travels only in "0s"
    read.Name = f.text(2);
    read.ClassReq = f.byte(3);
    read.LevelReq = f.int32(4);
    read.MagiReq = f.int16(5);
    read.AnimKind = f.byte(6);
    read.Sound = f.int16(7);
    read.Type = f.byte(8);
    read.Delay = f.int16(9);
    read.Data1 = f.int32(10);
    read.Data2 = f.int32(11);
    read.AnimNum = f.int32(12);
    read.MpCost = f.int32(13);
    Spells[n] = read;
    OpenSpellEditor(static_cast<std::int16_t>(n));
}

void HandleSpellSlots(const IncomingFields& f)
{
    PlayerRecord& me = OwnPlayer(f);
    const SpellSlots spellsRead = readSpellSlots(f);
    for (int k = 1; k <= SpellSlotCount; ++k)
        me.Spell[k] = spellsRead[std::size_t(k - 1)];
}

void HandleSpellPanel(const IncomingFields& f)
{
    // The returned player is not kept; the slots are written through Players[MyIndex] while the
    // list is rebuilt line by line with each slot's hotkey.
    OwnPlayer(f);
    const SpellSlots spellsRead = readSpellSlots(f);
    auto& g = game();
    g.picPlayerSpells->show();
    g.lstSpells->Clear();
    for (int k = 1; k <= SpellSlotCount; ++k) {
        Players[MyIndex].Spell[k] = spellsRead[std::size_t(k - 1)];
        g.lstSpells->AddItem(platform::toUnicode(SpellListLine(k, Players[MyIndex].SpellHotkey[k])));
    }
    g.lstSpells->setListIndex(0);
}

void HandleSpellSlot(const IncomingFields& f)
{
    PlayerRecord& me = OwnPlayer(f);
    const std::int32_t slot = f.index(1, 1, SpellSlotCount);
    const std::int16_t spell = readSpellNumber(f, 2);
    me.Spell[slot] = spell;
    if (panelShown())
        rewriteLine(slot, me.SpellHotkey[slot]);
}

void HandleHotkeyBinding(const IncomingFields& f)
{
    PlayerRecord& me = OwnPlayer(f);
    const std::int32_t key = f.index(1, 1, HotkeyCount);
    const auto kind = f.byte(2);
    const std::int32_t value = f.int32(3);
    // A value outside the slot range ignores the whole binding, whatever its kind, before Hotkeys
    // is touched.
    if (value < 1 || value > SpellSlotCount)
        return;
    const std::uint8_t previousKind = Hotkeys[key].Kind;
    Hotkeys[key].Kind = kind;
    Hotkeys[key].Value = value;
    // Slot marks change only when the key is or was of kind 1, the kind stored in SpellHotkey. For
    // example, binding key 4 to slot 2 while slot 5 held it clears slot 5's mark and sets slot
    // 2's.
    if (kind != 1 && previousKind != 1)
        return;
    // The slot the key marked loses its mark (only the first, as there should be only one).
    for (int slot = 1; slot <= SpellSlotCount; ++slot) {
        if (me.SpellHotkey[slot] != key)
            continue;
        me.SpellHotkey[slot] = 0;
        if (panelShown() && me.Spell[slot] != 0)
            FillSpellList(slot, 0);
        break;
    }
    if (kind == 0) {
        rewriteLine(value, 0); // shown or not, and "<free spells slot>" for a slot without a spell
    } else if (kind == 1) {
        me.SpellHotkey[value] = static_cast<std::uint8_t>(key);
        if (panelShown())
            FillSpellList(value, static_cast<std::uint8_t>(key));
    }
}

} // namespace velmora
