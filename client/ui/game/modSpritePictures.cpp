/*
 * Copies one sprite's standing frame from the sprite sheet held by frmGFX into a picture box.
 */
#include "client/ui/game/modSpritePictures.h"

#include "client/render/frmGFX.h"

namespace velmora {

void DrawStandingSprite(platform::PictureBox& target, std::int64_t sprite)
{
    constexpr int kCell = 32;
    constexpr int kStandingX = 96;
    const QImage& sheet = frmGFX.picSprites.image();
    const std::int64_t top = sprite * kCell;
    // Rows are 32 pixels tall, so sprite 3 starts at y 96; a negative sprite or a row that runs
    // past the sheet's bottom draws nothing.
    if (top < 0 || top + kCell > sheet.height())
        return;
    target.BitBlt(0, 0, kCell, kCell, sheet, kStandingX, int(top), platform::RasterOp::SrcCopy);
}

} // namespace velmora
