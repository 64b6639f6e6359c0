#pragma once
// A MapFixture as the client's records hold it: the map record, and the extras a map brings into the current
// map's extra record. Header only: include it from test programs that link the client's records.
#include "client/records/MapRecords.h"
#include "tests/support/MapMessages.h"

namespace velmora::test {

inline MapRecord toMapRecord(const MapFixture& fixture)
{
    MapRecord map;
    map.Name = fixture.name;
    map.Revision = fixture.revision;
    map.Moral = fixture.moral;
    map.Up = fixture.up;
    map.Down = fixture.down;
    map.Left = fixture.left;
    map.Right = fixture.right;
    map.Music = fixture.music;
    map.BootMap = fixture.bootMap;
    map.BootX = fixture.bootX;
    map.BootY = fixture.bootY;
    map.Shop = fixture.shop;
    map.Indoors = fixture.indoors;
    map.Guild = fixture.guild;
    for (int i = 0; i < MapTileCount; ++i) {
        const MapFixtureTile& t = fixture.tiles[static_cast<std::size_t>(i)];
        map.Tile.atIndex(i) = TileRecord{t.ground,  t.mask, t.anim,  t.mask2, t.fringe, t.fringeAnim,
                                         t.fringe2, t.type, t.data1, t.data2, t.data3,  t.data4};
    }
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot)
        map.Npc[slot] = fixture.npc[static_cast<std::size_t>(slot - 1)];
    return map;
}

// The directional block of tile i as the client keeps it: the blocked bytes only for an enabled tile.
inline TileDirBlockRecord toDirBlock(const MapFixtureTile& t)
{
    TileDirBlockRecord block;
    block.Enabled = t.enabled;
    if (t.enabled == 1) {
        for (int d = 0; d <= 3; ++d)
            block.Blocked[d] = t.blocked[static_cast<std::size_t>(d)];
    }
    return block;
}

// Writes what the map brings beyond its record into `extra`: blocks, map texts, capture area, hide-pets.
inline void applyMapExtras(const MapFixture& fixture, MapExtraRecord& extra)
{
    for (int i = 0; i < MapTileCount; ++i) {
        const MapFixtureTile& t = fixture.tiles[static_cast<std::size_t>(i)];
        extra.DirBlock.atIndex(i) = toDirBlock(t);
        if (t.type == kMapTextTile)
            extra.TileText.atIndex(i) = t.text;
    }
    extra.CaptureArea = fixture.captureArea;
    extra.IsCaptureMap = fixture.isCaptureMap;
    extra.HidePets = fixture.hidePets;
}

} // namespace velmora::test
