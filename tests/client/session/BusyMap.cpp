#include "tests/client/session/BusyMap.h"

#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "tests/support/VillageMap.h"

namespace velmora::test {

void buildBusyMap()
{
    CurrentMap = MapRecord{};
    CurrentMapExtra = MapExtraRecord{};
    TileStates = {};
    CurrentMap.Name = "Golden Vale";
    CurrentMap.Revision = 3;
    CurrentMap.Guild = 3;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const VillageTile v = villageTileAt(x, y);
            TileRecord& t = CurrentMap.Tile(x, y);
            t.Ground = std::int16_t(v.ground);
            t.Mask = std::int16_t(v.mask);
            t.Anim = std::int16_t(v.anim);
            t.Mask2 = std::int16_t(v.mask2);
            t.Fringe = std::int16_t(v.fringe);
            t.FringeAnim = std::int16_t(v.fringeAnim);
            t.Fringe2 = std::int16_t(v.fringe2);
        }

    const auto kind = [](int x, int y, std::uint8_t type) -> TileRecord& {
        TileRecord& t = CurrentMap.Tile(x, y);
        t.Type = type;
        return t;
    };
    // The house door is an open key door; beside it a closed password door with a second mask.
    kind(kOpenKeyDoorX, kOpenKeyDoorY, TileKindKeyDoor);
    TileStates(kOpenKeyDoorX, kOpenKeyDoorY).OpenState = 1;
    kind(3, 4, TileKindPasswordDoor).Mask2 = 150;
    // An open chest and a closed item holder.
    kind(8, 2, TileKindChest).Mask2 = 144;
    TileStates(8, 2).OpenState = 1;
    kind(10, 2, TileKindItemHolder).Mask2 = 144;
    // Flags: blue, red, of no team, and a blue one that has been taken.
    for (int x = 1; x <= 4; ++x)
        kind(x, 10, TileKindFlag).Data1 = std::int16_t(x == 2 ? 1 : x == 3 ? 2 : 0);
    CurrentMapExtra.FlagTaken(4, 10) = 1;
    // Footprints down the path, one frame each.
    for (int y = 5; y <= 8; ++y) {
        CurrentMapExtra.Footprint(6, y).Shown = 1;
        CurrentMapExtra.Footprint(6, y).Frame = std::uint8_t(y - 5);
    }
    kind(kMailboxX, kMailboxY, TileKindMailbox);
    kind(8, 7, TileKindMapText).Data4 = 0x00FFFF; // yellow, as a Windows colour value
    CurrentMapExtra.TileText(8, 7) = "Well";
    // A few more kinds, for the editor's letters.
    kind(0, 0, TileKindBlocked);
    kind(1, 0, TileKindWarp);
    kind(0, 1, TileKindBank);
    kind(1, 1, TileKindGuildCapture);
    kind(0, 2, TileKindResource);

    GuildList[3].Acronym = "GV ";
    GuildList[5].Acronym = "RAV";
    CurrentMapExtra.CaptureArea = 2;
    CurrentMapExtra.IsCaptureMap = 1;
    CaptureAreas[2].OwnerGuild = 3;
    CaptureAreas[2].CapturingGuild = 5;
    CaptureAreas[2].TakenPercent = 40;

    PlayerRecord& me = Players[MyIndex];
    me.X = 7;
    me.Y = 5;
}

} // namespace velmora::test
