#pragma once
// Item pictures drawn into the trade, shop, bank and item-use windows' picture boxes: the 32 x 32 cells of the
// item sheet.
#include <cstdint>

namespace velmora::platform {
class PictureBox;
}

namespace velmora::item_pictures {

// Item picture `pic` (the item sheet's cell at column pic mod 7, row pic div 7) copied plainly to (x, y) of the
// box; a negative picture draws nothing. The item's own picture for item numbers 1..2000; false for others.
void drawItemPicture(platform::PictureBox& box, int x, int y, int pic);
bool drawItem(platform::PictureBox& box, int x, int y, std::int32_t item);

} // namespace velmora::item_pictures
