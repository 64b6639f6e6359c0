/*
 * Builds one rising-text entry from a "3t" message and puts it into the free entry of the owner's
 * list. Player kinds and player tile kinds use the player's list, pet kinds the player's pet list,
 * and NPC kinds the map NPC's list.
 */
#include "client/incoming/FloatingTexts.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/GameSession.h"
#include "client/records/MapRecords.h"

#include <optional>
#include <string>

namespace velmora {

namespace {

enum OwnerKind : std::uint8_t {
    OverPlayer = 0,
    OverNpc = 1,
    PlayerAtTile = 2,
    NpcAtTile = 3,
    OverPet = 4,
    PetAtTile = 5,
};

bool atTile(std::uint8_t kind)
{
    return kind == PlayerAtTile || kind == NpcAtTile || kind == PetAtTile;
}

FloatingTextList& listOf(std::uint8_t kind, std::int32_t owner)
{
    switch (kind) {
    case OverNpc:
    case NpcAtTile:
        return MapNpcs[owner].FloatingTexts;
    case OverPet:
    case PetAtTile:
        return Players[owner].PetFloatingTexts;
    default:
        return Players[owner].FloatingTexts;
    }
}

} // namespace

void HandleFloatingText(const IncomingFields& f)
{
    if (!InGame)
        return;
    // Form 0 is a text with its own owner kind and colours. Form 1 is an item picture whose kind
    // stays OverPlayer, so it always belongs over a player.
    const std::int32_t form = f.int32(1);
    if (form != 0 && form != 1)
        return;
    FloatingTextRecord entry;
    entry.Kind = static_cast<std::uint8_t>(form);
    entry.InUse = 1;
    entry.Hold = f.byte(2);
    std::uint8_t kind = OverPlayer;
    std::int32_t owner = 0;
    std::optional<std::string> text;
    if (form == 0) {
        text = f.text(3);
        kind = f.byte(4);
        owner = f.int32(5);
        entry.TextColour = f.int16(6);
        entry.OutlineColour = f.int16(7);
    } else {
        owner = f.int32(3);
        entry.TextColour = f.int16(4); // the item picture number
    }
    // An owner below 1 or an unknown kind is ignored quietly. Past this point, the owner is
    // checked against its table by the read below.
    if (owner < 1 || kind > PetAtTile)
        return;
    if (kind == OverNpc || kind == NpcAtTile)
        ReadMapNpcSlot(f, 5);
    else
        ReadPlayerNumber(f, form == 0 ? 5 : 3);
    entry.TileX = -1;
    entry.TileY = -1;
    if (atTile(kind)) {
        // Tile coordinates are fields 8 and 9, which only form 0 kinds reach; entries not placed
        // at a tile keep -1.
        entry.TileX = ReadTileX(f, 8);
        entry.TileY = ReadTileY(f, 9);
    }

    FloatingTextList& list = listOf(kind, owner);
    // TakeFloatingTextEntry returns the index of a free entry, or a negative value when none is
    // free.
    const int k = TakeFloatingTextEntry(list);
    if (k < 0)
        return; // the list is full
    // A picture entry keeps the text the free entry had.
    if (text)
        entry.Text = *text;
    else
        entry.Text = list[k].Text;
    // The new entry takes over the age of the entry it replaces rather than a fresh one.
    entry.Age = list[k].Age;
    list[k] = entry;
}

} // namespace velmora
