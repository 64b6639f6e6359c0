/*
 * Defines the current map's records, the staging copies and the neighbour tables, and the routines
 * that clear or derive parts of them. ClearMapRecord blanks CurrentMap and CurrentMapExtra in
 * place, leaving the fields its comments name, and ends by clearing every map NPC slot and the
 * open container. The other helpers read outside tables (Npcs, WeatherGroups, ScrlMaps and the own
 * player's position) only to derive a value: an NPC's Big mark, the overlay flags or a play-field
 * tile. ChooseNeighbourMaps reaches cached maps only through the function it is given, so it holds
 * no state of its own.
 */
#include "client/records/MapRecords.h"

#include "client/records/ContentRecords.h"
#include "client/records/modOptions.h"
#include "platform/sys/StateReset.h"

namespace velmora {

MapRecord CurrentMap;
MapExtraRecord CurrentMapExtra;
FixedTable<MapNpcRecord, 1, MapNpcSlotCount> MapNpcs;
FixedTable<MapItemRecord, 1, MapItemSlotCount> MapItems;
TileGrid<TileStateRecord> TileStates;
FixedTable<NeighbourMapRecord, 0, 7> NeighbourMaps;
FixedTable<std::int16_t, 0, 7> NeighbourMapNums;
MapRecord IncomingMap;
std::int32_t IncomingMapNum = 0;
FixedTable<MapItemRecord, 1, MapItemSlotCount> IncomingMapItems;
FixedTable<MapNpcRecord, 1, MapNpcSlotCount> IncomingMapNpcs;
std::uint8_t NightTime = 0;
std::uint8_t TimeOfDay = 0;
std::uint8_t WeatherOverlay1 = 0;
std::uint8_t WeatherOverlay2 = 0;
// Each global defined above appears in this list; a new global belongs here too so it is handled
// with the others.
VELMORA_STATE_RESET(mapRecords, CurrentMap, CurrentMapExtra, MapNpcs, MapItems, TileStates, NeighbourMaps,
    NeighbourMapNums, IncomingMap, IncomingMapNum, IncomingMapItems, IncomingMapNpcs, NightTime, TimeOfDay,
    WeatherOverlay1, WeatherOverlay2);

namespace {

// Replaces the whole tile, so the seven layers are zeroed together with Type and Data1..Data4.
void clearTileAttributes(TileRecord& tile)
{
    tile = TileRecord{};
}

} // namespace

// Decides by Type alone, except for a quest tile, which blocks only when Data3 is 1; warps, doors
// and any kind without a case fall to false.
bool IsBlockingTileKind(const TileRecord& tile)
{
    switch (tile.Type) {
    case TileKindBlocked:
    case TileKindResource:
    case TileKindSign:
    case TileKindChest:
    case TileKindItemHolder:
    case TileKindPetShelter:
    case TileKindMailbox:
    case TileKindBank:
    case TileKindProperty:
        return true;
    case TileKindQuest:
        return tile.Data3 == 1; // used from the front rather than stepped on
    default:
        return false;
    }
}

void ClearMapRecord()
{
    // Music and the boot position stay.
    CurrentMap.Name.blank();
    CurrentMap.Revision = 0;
    CurrentMap.Moral = 0;
    CurrentMap.Up = CurrentMap.Down = CurrentMap.Left = CurrentMap.Right = 0;
    CurrentMap.Indoors = 0;
    CurrentMap.Guild = 0;
    CurrentMap.Shop = 0;

    // Per tile. The door lists, the chest and item-quest extras, the key-door warps and the footprints'
    // picture and editor flag stay.
    MapExtraRecord& extra = CurrentMapExtra;
    // Each tile of the MapWidth by MapHeight grid has its layers and attributes reset, along with
    // these per-tile extras.
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) {
            clearTileAttributes(CurrentMap.Tile(x, y));
            extra.TileText(x, y).clear();
            extra.SignText(x, y).clear();
            extra.FlagTaken(x, y) = 0;
            extra.TileType(x, y) = 0;
            extra.Resource(x, y) = TileResourceRecord{};
            extra.DirBlock(x, y) = TileDirBlockRecord{};
            extra.Footprint(x, y).Shown = 0;
        }
    }

    // PkLimit, SavageDropItem, the capture area, the markers and the bombs stay.
    extra.LastEditor.clear();
    extra.Comments.clear();
    extra.MapNum = 0;
    extra.Weather = 0;
    extra.NoDrops = 0;
    extra.NoDuels = 0;
    extra.Blind = 0;
    extra.DeathMap = 0;
    extra.DeathX = extra.DeathY = 0;
    extra.TileTypeCount = 0;
    extra.Tutorial = 0;
    extra.PlayerClip = 0;
    extra.HidePets = 0;
    extra.MinionOnlyOne = 0;
    extra.Link.fill(0);

    // Slots run 1..MapNpcSlotCount, the index range of these tables; ClearMapNpc also empties the
    // live NPC in each slot, so the old map's NPCs go with the record.
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
        extra.NpcQuestKillQuest[slot] = 0;
        extra.NpcQuestKillLevel[slot] = 0;
        extra.NpcQuestVisQuest[slot] = 0;
        extra.NpcQuestVisLevel[slot] = 0;
        extra.NpcTileType[slot] = 0;
        extra.NpcHasConv[slot] = 0;
        extra.NpcMinionOf[slot] = 0;
        extra.NpcMinionMsg[slot].clear();
        CurrentMap.Npc[slot] = 0;
        ClearMapNpc(slot);
    }

    // The container state is reset through the same routine the container code uses.
    ClearOpenContainer();
}

void ClearMapNpc(std::int32_t slot)
{
    // A slot outside 1..MapNpcSlotCount is ignored rather than indexed.
    if (!MapNpcs.contains(slot))
        return;
    MapNpcRecord& npc = MapNpcs[slot];
    npc = MapNpcRecord{};
    // The whole record is replaced first, so only these lines depart from MapNpcRecord's defaults.
    npc.SpellAnim = -1;
    npc.SpellAnimX = -1;
    npc.SpellAnimY = -1;
    npc.FloatingTexts.resetToOne();
}

void ClearMapNpcs()
{
    for (int slot = MapNpcs.first(); slot <= MapNpcs.last(); ++slot)
        ClearMapNpc(slot);
}

void ClearMapNpcFloatingText(std::int32_t slot, std::int32_t k)
{
    // Both the slot and the text index must exist; otherwise nothing changes.
    if (!MapNpcs.contains(slot) || !MapNpcs[slot].FloatingTexts.contains(k))
        return;
    // A map NPC's rising texts use neither Kind nor Age, and each new text sets its own Hold.
    FloatingTextRecord& entry = MapNpcs[slot].FloatingTexts[k];
    entry.InUse = 0;
    entry.Text.clear();
    entry.Rise = 0;
    entry.OutlineColour = 0;
    entry.TextColour = 0;
    entry.TileX = 0;
    entry.TileY = 0;
}

void ClearNeighbourMap(std::int32_t slot)
{
    // A slot outside 0..7 is ignored.
    if (!NeighbourMaps.contains(slot))
        return;
    // Music, the boot position, the shop and the NPC numbers stay.
    NeighbourMapRecord& map = NeighbourMaps[slot];
    map.Name.blank();
    map.Revision = 0;
    map.Moral = 0;
    map.Up = map.Down = map.Left = map.Right = 0;
    map.Indoors = 0;
    map.Guild = 0;
    map.Tile.fill(TileRecord{});
}

void ClearOpenContainer()
{
    CurrentMapExtra.ContainerSlots = 0;
    CurrentMapExtra.ContainerX = 0;
    CurrentMapExtra.ContainerY = 0;
    CurrentMapExtra.ContainerOpen = 0;
    CurrentMapExtra.ContainerItems.resetToOne();
}

void ClearSignTexts()
{
    // Only sign texts are emptied; map texts in TileText stay.
    CurrentMapExtra.SignText.fill(std::string());
}

void ClearTileOpenStates()
{
    // Every tile reads as closed after this.
    TileStates.fill(TileStateRecord{});
}

void SetMapNpcNum(std::int32_t slot, std::int16_t npcNum)
{
    if (!MapNpcs.contains(slot))
        return;
    MapNpcs[slot].Num = npcNum;
    // Big is 1 only for an NPC number that Npcs holds and whose Size is nonzero; any other number,
    // 0 included, gives 0, so IsLargeNpc is false for an empty slot.
    MapNpcs[slot].Big = Npcs.contains(npcNum) && Npcs[npcNum].Size != 0 ? 1 : 0;
}

void ApplyWeatherState()
{
    const std::int16_t group = CurrentMapExtra.Weather;
    // Group 0, or any number WeatherGroups does not hold, clears both flags before a state is
    // read.
    if (!WeatherGroups.contains(group)) {
        WeatherOverlay1 = WeatherOverlay2 = 0;
        return;
    }
    switch (WeatherGroups[group].State) {
    case 0:
        WeatherOverlay1 = WeatherOverlay2 = 0;
        break;
    case 1:
        WeatherOverlay1 = 1;
        WeatherOverlay2 = 0;
        break;
    case 2:
        WeatherOverlay1 = 0;
        WeatherOverlay2 = 1;
        break;
    // A state other than 0, 1 or 2 keeps the flags as they were, so whatever overlay was drawn
    // stays.
    default:
        break;
    }
}

std::array<std::int32_t, 8> ChooseNeighbourMaps(const MapRecord& centre,
                                                const std::function<std::optional<MapLinks>(std::int32_t)>& linksOf)
{
    // A side with no map (0 or negative) and a map linksOf does not know both give all-zero links,
    // so that side's corners fall back to the other side, or to 0.
    auto links = [&](std::int32_t map) -> MapLinks {
        if (map <= 0)
            return {};
        return linksOf(map).value_or(MapLinks{});
    };
    // Example: above.Right 9 gives corner 9 whatever right.Up is; above.Right 0 with right.Up 12
    // gives 12; if both are 0 the corner stays empty.
    auto firstOf = [](std::int32_t preferred, std::int32_t otherwise) {
        return preferred != 0 ? preferred : otherwise;
    };

    const MapLinks above = links(centre.Up);
    const MapLinks below = links(centre.Down);
    const MapLinks left = links(centre.Left);
    const MapLinks right = links(centre.Right);

    std::array<std::int32_t, 8> maps{};
    maps[NeighbourAbove] = centre.Up;
    maps[NeighbourRight] = centre.Right;
    maps[NeighbourBelow] = centre.Down;
    maps[NeighbourLeft] = centre.Left;
    maps[NeighbourAboveRight] = firstOf(above.Right, right.Up);
    maps[NeighbourBelowRight] = firstOf(right.Down, below.Right);
    maps[NeighbourBelowLeft] = firstOf(below.Left, left.Down);
    maps[NeighbourAboveLeft] = firstOf(left.Up, above.Left);
    return maps;
}

PlayFieldTile PlayFieldMapTile(float x, float y)
{
    // floor, not truncation, so a pixel left of or above the view gives a negative tile: x = -10
    // gives column -1 and px 22.
    const auto column = static_cast<std::int32_t>(std::floor(x / 32));
    const auto row = static_cast<std::int32_t>(std::floor(y / 32));
    PlayFieldTile t{column, row, static_cast<std::int32_t>(x - 32.0f * column), static_cast<std::int32_t>(y - 32.0f * row)};
    // In the scrolling view, view tile (7, 5) is the own player's: with the player at (20, 15),
    // pixel (230, 170) gives column 7, row 5, px 6, py 10, and map tile (20, 15).
    if (ScrlMaps == 1) {
        t.x += GetPlayerX(MyIndex) - 7;
        t.y += GetPlayerY(MyIndex) - 5;
    }
    return t;
}

} // namespace velmora
