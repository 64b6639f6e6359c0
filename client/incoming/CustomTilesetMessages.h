#pragma once
// The custom tileset answers to `SendCustomTilesetCheck`: "8c" brings one set and writes its file, "8d" the number of
// sets, after which the map editor loads them and shows its tileset panel.
#include "client/codec/IncomingFields.h"

namespace velmora {

// Dropped whole (no file written) when it carries fewer fields than its tiles, a name or owner with a control
// character, or a set number above MaxCustomTilesets; a number of 0 or less is ignored.
void HandleCustomTileset(const IncomingFields& f); // "8c"
// A total above MaxCustomTilesets is dropped.
void HandleCustomTilesetTotal(const IncomingFields& f); // "8d"

} // namespace velmora
