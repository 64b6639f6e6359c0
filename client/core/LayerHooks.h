#pragma once
// The lower layers (records, net) never call the windows or the game logic directly: where they must
// reach up, they offer a hook. The game rules of client/core reach the windows the same way: through the
// hook tables below, which the windows' folders fill. InstallLayerHooks() connects every such hook to the
// top layer; start-up runs it first, and tests that drive the lower layers or the game rules with the
// windows in place run it too. Calling it again changes nothing. A session reset removes every hook; a hook
// not installed does nothing and answers false, 0 or nothing.
#include "client/core/modChatLine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class QWidget;

namespace velmora {

namespace platform {
class Form;
}

void InstallLayerHooks();

// Each folder above client/core connects its own part; InstallLayerHooks runs them all.
void InstallServerMessageRoute(); // client/incoming: the stream's messages to the dispatcher
void InstallGameWindowHooks();    // client/ui
void InstallEditorWindowHooks();  // client/editors
void InstallAdminWindowHooks();   // client/admin

// One hook: calling it without a target does nothing and returns the result type's empty value.
template <typename Signature> class Hook;
template <typename R, typename... Args> class Hook<R(Args...)> {
public:
    Hook() = default;
    template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...>>>
    Hook(F target) : target_(std::move(target))
    {
    }
    R operator()(Args... args) const
    {
        if (target_)
            return target_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>)
            return R{};
    }
    explicit operator bool() const { return static_cast<bool>(target_); }

private:
    std::function<R(Args...)> target_;
};

// What the game rules ask of the start window and the game window's side of client/ui.
struct GameWindowHooks {
    // The start window: a status line in a palette colour, its buttons, showing it.
    Hook<void(std::string_view text, int colour)> menuStatusLine;
    Hook<void(bool enabled)> enableStartButtons;
    Hook<void()> showStartWindow;
    Hook<bool()> startWindowShown;

    // The game window: loading it (hidden, toolbar in its normal pictures), its layout, hiding it; leaving the
    // game closes its menus and stops the spell animation; its focus, size and play field.
    Hook<void()> loadGameWindow;
    Hook<void()> layoutGameWindow;
    Hook<void()> hideGameWindow;
    Hook<void()> closeGameWindow;
    Hook<void()> focusPlayField;
    Hook<bool()> gameWindowMinimized;
    Hook<void()> clearPlayField;
    Hook<const QWidget*()> loadedPlayField; // the play field, or nothing while the game window is not loaded

    // Start-up's reset of the windows' own tables.
    Hook<void()> resetDiceRolls;
    Hook<void()> resetPlayerInfoTables;

    // The session's end: the windows closed before the map report, those before the map editor (answering
    // whether the game window was loaded when its conversation box came), the rest (its party panel only
    // when it was).
    Hook<void()> hideSocialWindows;
    Hook<bool()> hideWindowsBeforeMapEditor;
    Hook<void(bool gameWindowLoaded)> hideWindowsAfterMapEditor;

    // The boxes over the play field: the NPC conversation, the sign, the door's password prompt.
    Hook<bool()> conversationShown;
    Hook<void()> hideConversation;
    Hook<bool()> signShown;
    Hook<void()> hideSign;
    Hook<void(const std::string& text)> showSign;
    Hook<void(int style)> setSignPicture;
    Hook<void()> showDoorPasswordPrompt;

    // The capture-the-flag lobby: shown, hidden, unloaded.
    Hook<bool()> flagLobbyShown;
    Hook<void()> showFlagLobby;
    Hook<void()> hideFlagLobby;
    Hook<void()> unloadFlagLobby;

    // Windows a step or a key closes, and the ones an item opens.
    Hook<void()> closeInteractionWindows;
    Hook<bool()> playerChatShown;
    Hook<void()> closeItemBank;
    Hook<void(std::int32_t slot)> openRenameKit;
    Hook<void(std::int32_t slot)> openChangeClass;

    // The inventory list's and the spell list's chosen slot (1-based, 0 none).
    Hook<std::int32_t()> inventoryListSlot;
    Hook<std::int32_t()> spellListSlot;

    // The music player: repeat the track, fade it out, whether a fade runs, whether the player chose music of
    // their own (loading the window first).
    Hook<void(bool loop)> loopMusic;
    Hook<void()> startMusicFade;
    Hook<bool()> musicFading;
    Hook<bool()> customMusicChosen;

    // The player's slash commands.
    Hook<ChatCommandResult(const std::string& line)> runPlayerChatCommand;
};
GameWindowHooks& GameWindows();

// What the game rules and the game window ask of the editors (client/editors).
struct EditorWindowHooks {
    Hook<void()> hideIndexList;
    Hook<bool()> mapEditorShown;
    Hook<void()> leaveMapEditor;

    // The map editor works on the game window's play field: the pointer paints tiles, drags the tileset
    // panel's thumb and adds key doors to the key-open dialog; a release ends one undo step; every frame draws
    // the sprite preview. Pointer positions are the play field's pixels.
    Hook<bool()> keyOpenDialogShown;
    Hook<void(std::int16_t x, std::int16_t y)> addKeyOpenDoor;
    Hook<void(int button, int shift, float x, float y)> paintTile;
    Hook<void(float x, float y)> tilesetPanelMouseMove;
    Hook<void(int button, float x, float y)> tilesetPanelMouseUp;
    Hook<void(float x, float y)> mapViewMouseUp;
    Hook<void()> recordUndoStep;
    Hook<void()> drawSpritePreview;
};
EditorWindowHooks& EditorWindows();

// What the game rules, the game window and the map editor ask of the staff's windows (client/admin).
struct AdminWindowHooks {
    Hook<void()> hideMapReport;
    Hook<ChatCommandResult(const std::string& line)> runStaffChatCommand;
    Hook<void()> showAdminPanel;
    // The map list that picks the map a copy goes to, owned by the map editor; it closes with the editor.
    Hook<void(platform::Form& mapEditor)> openMapCopyReport;
    Hook<void()> closeMapReportWithEditor;
};
AdminWindowHooks& AdminWindows();

// Where "4y" hands the download of a fresh updater (folder URL, file name). The start window installs it;
// while none is installed, the start window is unlocked with a status line.
using UpdaterDownload = void (*)(const std::string& url, const std::string& fileName);
void SetUpdaterDownload(UpdaterDownload download);
UpdaterDownload InstalledUpdaterDownload();

} // namespace velmora
