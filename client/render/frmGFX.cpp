#include "client/render/frmGFX.h"

#include "client/records/modGraphicsPack.h"

namespace velmora {

PictureStore frmGFX;

void RegisterPictureStore()
{
    // The store lives as long as the program, so the handler may refer to it whenever a pack loads.
    SetGraphicsPackTarget(PackSprites,
                          {nullptr, 0, 0, [](const platform::draw::Surface& sheet) { frmGFX.picSprites = sheet; }});
}

} // namespace velmora
