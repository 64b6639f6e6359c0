#pragma once
// The staff's content editors of shops, spells, pet types, weather groups, music areas and capture areas: the
// index lists, one weather group's name, the records to edit, and the available-sprites editor with the players'
// sprite chooser of a sprite-change item.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleShopIndex(const IncomingFields& f);               // "0o"
void HandleSpellIndex(const IncomingFields& f);              // "0r"
void HandleOpenAvailableSprites(const IncomingFields& f);    // "2g"
void HandleSpriteChangeItemUsed(const IncomingFields& f);    // "2h"
void HandlePetTypeIndex(const IncomingFields& f);            // "6w"
void HandlePetTypeForEditing(const IncomingFields& f);       // "6y"
void HandleMusicAreaIndex(const IncomingFields& f);          // "7d"
void HandleMusicAreaForEditing(const IncomingFields& f);     // "7e"
void HandleCaptureAreaIndex(const IncomingFields& f);        // "7j"
void HandleWeatherGroupIndex(const IncomingFields& f);       // "3x"
void HandleWeatherGroupName(const IncomingFields& f);        // "3v"
void HandleWeatherGroupForEditing(const IncomingFields& f);  // "3w"

} // namespace velmora
