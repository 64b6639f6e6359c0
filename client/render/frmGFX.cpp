#include "client/render/frmGFX.h"

#include "client/records/modGraphicsPack.h"
#include "client/render/GameArt.h"

namespace velmora {

PictureStore frmGFX;

void RegisterPictureStore()
{
    // The store lives as long as the program, so the handler may refer to it whenever a pack loads.
    SetGraphicsPackTarget(PackSprites,
                          {nullptr, 0, 0, [](const platform::draw::Surface& sheet) { frmGFX.picSprites = sheet; }});
    for (int phase = 0; phase < TimeCyclePhases; ++phase)
        frmGFX.picTimeCycleSrc[static_cast<std::size_t>(phase)] =
            LoadControlArrayPicture("frmGFX", "picTimeCycleSrc", phase).value_or(platform::draw::Surface());
}

} // namespace velmora
