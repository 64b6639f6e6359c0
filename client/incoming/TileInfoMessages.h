#pragma once
// The answers to the map editor's "Info" tool: "1a" names a tile, which the client describes from its own copy
// of the map; "1b" carries a tile's text, a password door's password enciphered. Each adds one chat line.
#include "client/codec/IncomingFields.h"

#include <string>

namespace velmora {

void HandleTileInfo(const IncomingFields& f); // "1a"
void HandleTileText(const IncomingFields& f); // "1b"

// The line "1a" adds for tile (x, y) of the current map.
std::string TileInfoLine(int x, int y);

} // namespace velmora
