#pragma once
// The open container in front of the own player, shown inside the map view as a square grid of slots with a
// yellow caption naming the item under the mouse, and the savage map's drop item beside the map caption.
#include <cstdint>

namespace velmora {

// The grid of an open container of `count` slots in front of the own player: side tiles square, from map tile
// (left, top). One slot is the front tile itself; more slots make a grid that is centred on it and moved back so
// that it starts at column and row 0 or later and its last column is at most 14 and its last row at most 10. The side
// is the whole part of the square root, so a count that is no square leaves its last slots out.
struct ContainerGrid {
    int left = 0, top = 0, side = 0;
};
ContainerGrid OpenContainerGrid(std::int32_t count);

// The open container's grid (nothing while none is open): slot pictures, the items in them (1..2000 only),
// and the caption of the slot under the mouse.
void DrawOpenContainer();
// On a savage map, the map's drop item twice at 18 x 18 beside the map caption written at (x, y) of the back
// buffer; nothing for a drop item outside 1..2000.
void DrawMapNameItemIcon(int x, int y);

} // namespace velmora
