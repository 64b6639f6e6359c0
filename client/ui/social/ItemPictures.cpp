/*
 * Draws item pictures by copying 32 x 32 cells from the item sheet, seven cells per row, into a
 * picture box; drawItem looks up an item's picture number and hands it to drawItemPicture.
 */
#include "client/ui/social/ItemPictures.h"

#include "client/records/ContentRecords.h"
#include "client/render/frmGFX.h"
#include "platform/ui/PictureBox.h"

namespace velmora::item_pictures {

namespace {
constexpr int kCell = 32;
constexpr int kSheetColumns = 7;
} // namespace

void drawItemPicture(platform::PictureBox& box, int x, int y, int pic)
{
    if (pic < 0)
        return;
    // Picture 9 sits at column 2, row 1, so the copy starts at (64, 32) of the sheet.
    box.BitBlt(x, y, kCell, kCell, frmGFX.picItems.image(), kCell * (pic % kSheetColumns),
               kCell * (pic / kSheetColumns), platform::RasterOp::SrcCopy);
}

bool drawItem(platform::PictureBox& box, int x, int y, std::int32_t item)
{
    if (!Items.contains(item))
        return false;
    drawItemPicture(box, x, y, Items[item].Pic);
    return true;
}

} // namespace velmora::item_pictures
