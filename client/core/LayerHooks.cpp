/*
 * Keeps the three hook tables and the updater download pointer as function-local statics, so each
 * one is built on first use whatever order the static objects are initialised in. The reset
 * registered here empties all four at the Values stage. InstallLayerHooks then routes the
 * connection status into the start window's status line, and the music volume into both the fade
 * level and the player.
 */
#include "client/core/LayerHooks.h"

#include "client/core/modGameLogic.h"
#include "client/core/modMusic.h"
#include "client/net/modClientTCP.h"
#include "client/records/modOptions.h"
#include "platform/sys/StateReset.h"

namespace velmora {

namespace {

UpdaterDownload& updaterDownload()
{
    static UpdaterDownload download = nullptr;
    return download;
}

} // namespace

GameWindowHooks& GameWindows()
{
    static GameWindowHooks hooks;
    return hooks;
}

EditorWindowHooks& EditorWindows()
{
    static EditorWindowHooks hooks;
    return hooks;
}

AdminWindowHooks& AdminWindows()
{
    static AdminWindowHooks hooks;
    return hooks;
}

// A hook installed by a higher layer or a test is gone at a fresh start.
VELMORA_STATE_RESET(layerHooks, platform::ResetStage::Values, [] {
    GameWindows() = {};
    EditorWindows() = {};
    AdminWindows() = {};
    updaterDownload() = nullptr;
});

void SetUpdaterDownload(UpdaterDownload download)
{
    updaterDownload() = download;
}

UpdaterDownload InstalledUpdaterDownload()
{
    return updaterDownload();
}

// Each assignment replaces the hook's earlier target, so a second run leaves the same targets in
// place.
void InstallLayerHooks()
{
    InstallServerMessageRoute();
    SetConnectionStatusHook([](std::string_view line) { AppendMenuStatus(line, StatusColourProgress); });
    SetMusicVolumeHook = [](int volume) {
        MusicFadeLevel = static_cast<std::uint8_t>(volume);
        SetMusicVolume(volume);
    };
    InstallGameWindowHooks();
    InstallEditorWindowHooks();
    InstallAdminWindowHooks();
}

} // namespace velmora
