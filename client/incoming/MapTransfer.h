#pragma once
// The map's road into the client and the small messages that change the current map's weather and the time
// of day:
//
//   "p"  a map is announced (number, revision, block sum): the cached copy is used (`SendNeedMap(false)`) or the
//        map is asked for (`SendNeedMap(true)`, ReceivingMapData set first)
//   "q"  the whole map: staged in IncomingMap, its extras in CurrentMapExtra, both written to the cache
//   "r"  the 60 map item slots, staged (empty slots may come as one run field "0x<k>": k / 5 slots)
//   "s"  the 15 map NPC slots, staged, or applied at once when field 1 is 1
//   "t"  the staged map, items and NPCs become current in one step
//   "3y" the current map's weather group, "0y" that group's state, "0z" the night flag, "6n" the time of day
//
// Every handler reads all its fields through the checked reader before it changes anything, so a
// malformed message is dropped whole.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleMapAnnouncement(const IncomingFields& f); // "p"
void HandleWholeMap(const IncomingFields& f);        // "q"
void HandleMapItems(const IncomingFields& f);        // "r"
void HandleMapNpcs(const IncomingFields& f);         // "s"
void HandleMapDone(const IncomingFields& f);         // "t"
void HandleMapWeather(const IncomingFields& f);      // "3y"
void HandleWeatherState(const IncomingFields& f);    // "0y"
void HandleNightFlag(const IncomingFields& f);       // "0z"
void HandleTimeOfDay(const IncomingFields& f);       // "6n"

} // namespace velmora
