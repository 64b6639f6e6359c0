#include "client/core/LayerHooks.h"

#include "client/core/modGameLogic.h"
#include "client/core/modMusic.h"
#include "client/incoming/RouteTable.h"
#include "client/net/modClientDataHandling.h"
#include "client/net/modClientTCP.h"
#include "client/records/RecordCaches.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/menu/frmMainMenu.h"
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
