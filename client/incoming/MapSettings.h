#pragma once
// Settings of the current map and map-wide tables that change after the map arrived: the markers ("6q",
// "6p"), the item beside the map name ("6t"), the player-blocking rule ("7u"), a music area ("7c") and
// the number of waiting mails ("7g").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleAllMarkers(const IncomingFields& f);     // "6q"
void HandleMarker(const IncomingFields& f);         // "6p"
void HandleSavageDropItem(const IncomingFields& f); // "6t"
void HandlePlayerClip(const IncomingFields& f);     // "7u"
void HandleMusicArea(const IncomingFields& f);      // "7c"
void HandleWaitingMail(const IncomingFields& f);    // "7g"

} // namespace velmora
