/*
 * Handlers that change the current map's markers, savage drop item and player clip, a music area,
 * and the waiting mail count. Markers go through readMarker, which reads one or three fields and
 * advances a shared cursor. As a result, the all-markers message holds a variable number of fields
 * per marker, in table order.
 */
#include "client/incoming/MapSettings.h"

#include "client/core/modMusic.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/ContentRecords.h"
#include "client/records/LoginRecords.h"
#include "client/records/MapRecords.h"

namespace velmora {

namespace {

// One marker from field `at` on: its picture, and its tile when it has a picture (it keeps its old tile
// otherwise). `at` moves past what was read.
MapMarkerRecord readMarker(const IncomingFields& f, std::size_t& at, MapMarkerRecord marker)
{
    marker.Picture = f.int16(at++);
    if (marker.Picture >= 1) {
        marker.X = ReadTileX(f, at++);
        marker.Y = ReadTileY(f, at++);
    }
    return marker;
}

} // namespace

void HandleAllMarkers(const IncomingFields& f)
{
    // Read into a copy and assigned back whole. Pictures 0 then 5, 3, 7 give the first marker only
    // a picture and the second picture 5 at tile (3,7).
    auto markers = CurrentMapExtra.Marker;
    std::size_t at = 1;
    for (MapMarkerRecord& marker : markers)
        marker = readMarker(f, at, marker);
    CurrentMapExtra.Marker = markers;
}

void HandleMarker(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, MapMarkerCount);
    std::size_t at = 2;
    CurrentMapExtra.Marker[n] = readMarker(f, at, CurrentMapExtra.Marker[n]);
}

void HandleSavageDropItem(const IncomingFields& f)
{
    CurrentMapExtra.SavageDropItem = f.int16(1, 0, ItemCount);
}

void HandlePlayerClip(const IncomingFields& f)
{
    // Field 2 must be present. The clip applies only when the named map is the own player's
    // current map and is ignored otherwise.
    if (!f.has(2))
        return;
    const std::int32_t map = f.int32(1);
    const std::uint8_t clip = f.byte(2);
    if (IsPlayerNumber(MyIndex) && map == GetPlayerMap(MyIndex))
        CurrentMapExtra.PlayerClip = clip;
}

void HandleMusicArea(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, MusicAreaCount);
    MusicAreaRecord area;
    area.Name = f.trimmed(2);
    area.MusicNum = f.int16(3);
    area.Loop = f.byte(4);
    MusicAreas[n] = area;
    // Music restarts only when the changed area is the one the current map uses.
    if (CurrentMap.Music == n)
        PlayMapMusic();
}

void HandleWaitingMail(const IncomingFields& f)
{
    WaitingMailCount = f.int32(1);
}

} // namespace velmora
