/*
 * Reads the "3r" extras of the current map into a heap copy of CurrentMapExtra and assigns the
 * copy back only at the end, so a dropped message changes nothing. The cursor n walks a layout
 * decided by data already held. CurrentMap's moral decides whether a savage drop item is present.
 * Each tile's kind decides its chest, item, text, resource and key-door fields. TileTypeCount,
 * each Enabled flag and DeathMap decide the optional fields.
 */
#include "client/incoming/MapExtraMessage.h"

#include "client/incoming/IncomingChecks.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"

#include <memory>

namespace velmora {

void HandleMapExtraData(const IncomingFields& f)
{
    // IncomingMapNum differs from the own map while another map is being staged.
    // CurrentMapExtra.MapNum differs until "t" has made the staged map current.
    const std::int32_t ownMap = GetPlayerMap(MyIndex);
    if (IncomingMapNum != ownMap || CurrentMapExtra.MapNum != ownMap)
        DropMessage(f, "not read against the own player's complete map");
    // Read whole into a copy (on the heap: the record holds every tile's texts); only the named fields change.
    auto next = std::make_unique<MapExtraRecord>(CurrentMapExtra);
    MapExtraRecord& x = *next;
    std::size_t n = 1;
    x.LastEditor = f.trimmed(n++);
    x.Comments = f.trimmed(n++);
    x.Weather = f.int16(n++);
    x.CaptureArea = f.byte(n++);
    x.IsCaptureMap = f.byte(n++);
    x.TileTypeCount = f.byte(n++);
    if (CurrentMap.Moral == 3)
        x.SavageDropItem = f.int16(n++);
    // Tiles are read in index order. The kind read from CurrentMap picks one group: a chest tile
    // takes three fields, an item tile two, and any other kind one text.
    for (int i = 0; i < MapTileCount; ++i) {
        const TileRecord& tile = CurrentMap.Tile.atIndex(i);
        if (tile.Type == TileKindChest) {
            x.ChestSpawnSecs.atIndex(i) = f.int16(n++);
            x.ChestQuest.atIndex(i) = f.int16(n++);
            x.ChestQuestLevel.atIndex(i) = f.byte(n++);
        } else if (tile.Type == TileKindItem) {
            x.ItemQuestB.atIndex(i) = f.int16(n++);
            x.ItemQuestLevelB.atIndex(i) = f.byte(n++);
        } else {
            x.TileText.atIndex(i) = f.text(n++);
        }
        if (tile.Type == TileKindResource) {
            TileResourceRecord& r = x.Resource.atIndex(i);
            // Give slots 1..5: an item above zero brings its value and chance, three fields in
            // all. Otherwise only the item field is read, and value 1 and chance 0 are stored;
            // five empty slots take five fields.
            for (int k = 1; k <= 5; ++k) {
                r.GiveItem[k] = f.int32(n++);
                if (r.GiveItem[k] > 0) {
                    r.GiveValue[k] = f.int32(n++);
                    r.GiveChance[k] = f.int32(n++);
                } else {
                    r.GiveValue[k] = 1;
                    r.GiveChance[k] = 0;
                }
            }
        }
        // Only a key door whose Data4 is 1 carries a warp, in entries 5..8, which takes four
        // fields.
        if (tile.Type == TileKindKeyDoor && tile.Data4 == 1) {
            KeyDoorWarpTarget& warp = x.KeyDoorWarp.atIndex(i);
            for (int k = 5; k <= 8; ++k)
                warp[k] = f.int32(n++);
        }
        // With TileTypeCount 0, no tile carries a type field and each tile stores 0.
        x.TileType.atIndex(i) = x.TileTypeCount != 0 ? f.byte(n++) : std::uint8_t(0);
        TileDirBlockRecord& block = x.DirBlock.atIndex(i);
        block.Enabled = f.byte(n++);
        // The four direction fields are read only when Enabled is 1; otherwise each direction is
        // stored as 0 without reading.
        for (int d = 0; d <= 3; ++d)
            block.Blocked[d] = block.Enabled == 1 ? f.byte(n++) : std::uint8_t(0);
        x.Footprint.atIndex(i).NoFootprints = f.byte(n++);
    }
    for (int s = 1; s <= MapNpcSlotCount; ++s) {
        x.NpcQuestKillQuest[s] = f.int16(n++);
        x.NpcQuestKillLevel[s] = f.byte(n++);
        x.NpcQuestVisQuest[s] = f.int16(n++);
        x.NpcQuestVisLevel[s] = f.byte(n++);
        x.NpcTileType[s] = f.byte(n++);
        x.NpcMinionOf[s] = f.byte(n++);
        x.NpcMinionMsg[s] = f.trimmed(n++);
        x.NpcHasConv[s] = f.byte(n++);
    }
    x.NoDrops = f.byte(n++);
    x.NoDuels = f.byte(n++);
    x.DeathMap = f.int32(n++);
    x.PkLimit = f.int32(n++);
    x.Blind = f.byte(n++);
    x.PlayerClip = f.byte(n++);
    x.HidePets = f.byte(n++);
    // DeathX and DeathY are present only when the death map is above zero; at 0 or less they keep
    // the copied values.
    if (x.DeathMap > 0) {
        x.DeathX = f.byte(n++);
        x.DeathY = f.byte(n++);
    }
    x.Tutorial = f.byte(n++);
    x.MinionOnlyOne = f.byte(n++);
    // The split ends with one empty piece after the last field: anything else is a field too many or too few.
    if (f.size() != n + 1 || !f.text(n).empty())
        DropMessage(f, "its length does not fit the map it is read against");
    CurrentMapExtra = std::move(x);
}

} // namespace velmora
