#pragma once
// A busy map for drawing the whole frame: the village's seven tile layers, doors and containers (some open),
// flags of both teams, one taken and one of no team, footprints, a mailbox, a map text, a caption with a guild
// tag and a capture area. Written straight into the records the frame draws from.
namespace velmora::test {

// Map tiles of note.
inline constexpr int kOpenKeyDoorX = 4, kOpenKeyDoorY = 4;
inline constexpr int kMailboxX = 13, kMailboxY = 2;

// Fills CurrentMap, CurrentMapExtra, TileStates, GuildList and CaptureAreas. The own player (MyIndex) must
// exist; he stands on (7, 5) of this map.
void buildBusyMap();

} // namespace velmora::test
