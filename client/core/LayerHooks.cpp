#include "client/core/LayerHooks.h"

#include "client/core/modGameLogic.h"
#include "client/core/modMusic.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/net/modPlayRequests.h"
#include "client/records/RecordCaches.h"
#include "client/records/modOptions.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/social/frmSpriteChange2.h"
#include "platform/ui/Form.h"

namespace velmora {

void InstallLayerHooks()
{
    SetServerMessageSink([](const std::string& message) { DispatchServerMessage(message); });
    SetConnectionStatusHook([](std::string_view line) { AppendMenuStatus(line, StatusColourProgress); });
    SetCacheLoadingBarSource([]() -> platform::ProgressBar* {
        if (!platform::forms::isLoaded<frmMainMenu>())
            return nullptr;
        return platform::forms::get<frmMainMenu>().pbLoginProgress;
    });
    SetGameChatLineHook([](std::string_view text, int colour, int channel) { AddChatLine(text, colour, channel); });
    // A drop disables the drop label of the style in use until "1u"; a finished swap resets the swap label.
    SetPlayRequestWindowHooks({[](std::uint8_t invStyle) {
                                   auto& game = platform::forms::get<frmMainVelmora>();
                                   (invStyle == 1 ? game.lblDropItem2 : game.lblDropItem)->setEnabled(false);
                               },
                               [](std::uint8_t) { platform::forms::get<frmMainVelmora>().ResetSwap(); }});
    // The own player is drawn with the sprite being chosen while the sprite chooser is shown.
    SetCharacterDrawingQuestions({[] {
                                      return platform::forms::isLoaded<frmSpriteChange2>() &&
                                             platform::forms::get<frmSpriteChange2>().isVisible();
                                  },
                                  {}});
    SetPlayFieldHook([]() -> platform::draw::SurfaceView* { return platform::forms::get<frmMainVelmora>().picScreen; });
    SetMusicVolumeHook = [](int volume) {
        MusicFadeLevel = static_cast<std::uint8_t>(volume);
        SetMusicVolume(volume);
    };
    MessageBarHook = [](bool open) {
        if (open)
            OpenMessageBar();
        else
            CloseMessageBar();
    };
}

} // namespace velmora
