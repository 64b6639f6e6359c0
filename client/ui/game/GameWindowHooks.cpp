// The windows' side of the hooks: what the lower layers and the game rules ask of the start window, the game
// window and its panels.
#include "client/core/LayerHooks.h"
#include "client/net/modPlayRequests.h"
#include "client/records/RecordCaches.h"
#include "client/records/modOptions.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/ui/game/frmCTF.h"
#include "client/ui/game/frmItemInfo.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMusicPlayer.h"
#include "client/ui/game/frmOptions.h"
#include "client/ui/game/frmPetShelter.h"
#include "client/ui/game/modChatCommands.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/game/modDiceRolls.h"
#include "client/ui/game/modSessionUtilities.h"
#include "client/ui/guild/frmGCAList.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/modGuild.h"
#include "client/ui/menu/frmMainMenu.h"
#include "client/ui/social/frmItemBank.h"
#include "client/ui/social/frmPlayerChat.h"
#include "client/ui/social/frmPlayerInfo.h"
#include "client/ui/social/frmRenameEquip.h"
#include "client/ui/social/frmSpriteChange2.h"
#include "client/ui/social/frmTrade2.h"
#include "client/ui/social/frmWhoOnline.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Form.h"

namespace velmora {

namespace {

// Each hook looks the window up when it runs, so no hook keeps a window reference between calls.
frmMainVelmora& hookedGameWindow()
{
    return platform::forms::get<frmMainVelmora>();
}

frmMainMenu& hookedStartWindow()
{
    return platform::forms::get<frmMainMenu>();
}

// Hides a window that is loaded and shown; keeps its state for the next session.
template <typename Window> void hideWhenShown()
{
    // isLoaded is tested before get, so get is reached only for a window that is already loaded.
    if (platform::forms::isLoaded<Window>() && platform::forms::get<Window>().isVisible())
        platform::forms::get<Window>().hide();
}

void installLowerLayerHooks()
{
    // The cache loader shows its progress on the start window's bar, and has none while that
    // window is not loaded.
    SetCacheLoadingBarSource([]() -> platform::ProgressBar* {
        if (!platform::forms::isLoaded<frmMainMenu>())
            return nullptr;
        return hookedStartWindow().pbLoginProgress;
    });
    SetGameChatLineHook([](std::string_view text, int colour, int channel) { AddChatLine(text, colour, channel); });
    // A drop disables the drop label of the style in use until "1u"; a finished swap resets the swap label.
    SetPlayRequestWindowHooks({[](std::uint8_t invStyle) {
                                   // Style 1 disables lblDropItem2; any other style disables
                                   // lblDropItem.
                                   auto& game = hookedGameWindow();
                                   (invStyle == 1 ? game.lblDropItem2 : game.lblDropItem)->setEnabled(false);
                               },
                               [](std::uint8_t) { hookedGameWindow().ResetSwap(); }});
    // The own player is drawn with the sprite being chosen while the sprite chooser is shown.
    SetCharacterDrawingQuestions({[] {
                                      // The second question is left empty.
                                      return platform::forms::isLoaded<frmSpriteChange2>() &&
                                             platform::forms::get<frmSpriteChange2>().isVisible();
                                  },
                                  {}});
    SetPlayFieldHook([]() -> platform::draw::SurfaceView* { return hookedGameWindow().picScreen; });
    // Set by direct assignment rather than through a setter; true opens the bar and false closes
    // it.
    MessageBarHook = [](bool open) {
        if (open)
            OpenMessageBar();
        else
            CloseMessageBar();
    };
}

void installStartAndGameWindow(GameWindowHooks& hooks)
{
    hooks.menuStatusLine = [](std::string_view text, int colour) {
        auto& m = hookedStartWindow();
        // The cp1252 text is turned into Unicode before it is added with its colour.
        m.txtStatusMessage->appendLine(platform::toUnicode(text), colour);
        if (m.isVisible()) {
            // The window takes the input focus; a box inside it that had the focus keeps it, so typing goes on.
            m.activateWindow();
            if (!m.focusWidget())
                m.setFocus();
        }
    };
    hooks.enableStartButtons = [](bool enabled) {
        if (enabled)
            hookedStartWindow().EnableButtons();
        else
            hookedStartWindow().DisableButtons();
    };
    hooks.showStartWindow = [] { hookedStartWindow().show(); };
    hooks.startWindowShown = [] { return hookedStartWindow().isVisible(); };

    // Loading the game window clears its button selection, passing an empty name.
    hooks.loadGameWindow = [] { hookedGameWindow().ClearButtonSel(""); };
    hooks.layoutGameWindow = [] { LayoutGameWindow(); };
    hooks.hideGameWindow = [] { hookedGameWindow().hide(); };
    hooks.closeGameWindow = [] {
        // The spell animation timer stops first, then the window hides, then its menus close.
        hookedGameWindow().tmrSpellAnim->setEnabled(false);
        hookedGameWindow().hide();
        hookedGameWindow().CloseMenus();
    };
    // The play field takes focus only while the game window is shown.
    hooks.focusPlayField = [] {
        if (hookedGameWindow().isVisible())
            hookedGameWindow().picScreen->setFocus();
    };
    hooks.gameWindowMinimized = [] { return hookedGameWindow().WindowState() == platform::WindowMinimized; };
    // A null picture with an empty rectangle blanks the play field.
    hooks.clearPlayField = [] { hookedGameWindow().picScreen->present(nullptr, {}); };
    // isLoaded is checked first, so the answer is null while the game window has not been loaded.
    hooks.loadedPlayField = []() -> const QWidget* {
        return platform::forms::isLoaded<frmMainVelmora>() ? hookedGameWindow().picScreen : nullptr;
    };
    hooks.resetDiceRolls = [] { ResetDiceRolls(); };
    hooks.resetPlayerInfoTables = [] { ResetPlayerInfoTables(); };
}

// The session's end, in the order of the steps the game rules keep.
void installSessionEnd(GameWindowHooks& hooks)
{
    hooks.hideSocialWindows = [] {
        // The player chat is hidden only when it is loaded and shown; the trade window only while
        // the shop is shown.
        hideWhenShown<frmPlayerChat>();
        if (ShopWindowShown())
            platform::forms::get<frmTrade2>().hide();
    };
    hooks.hideWindowsBeforeMapEditor = [] {
        // The capture area list is unloaded, while the other windows are only hidden and keep
        // their state.
        if (CaptureAreaListShown())
            platform::forms::unload<frmGCAList>();
        if (GuildWindowShown())
            platform::forms::get<frmGuild>().hide();
        hideWhenShown<frmSpriteChange2>(); // the one sprite chooser
        hideWhenShown<frmOptions>();
        hideWhenShown<frmPetShelter>();
        // The result goes to the after step, which touches the game window's party panel only when
        // this is true.
        const bool gameLoaded = platform::forms::isLoaded<frmMainVelmora>();
        if (gameLoaded && !hookedGameWindow().picNpcConvo->isHidden())
            hookedGameWindow().picNpcConvo->hide();
        return gameLoaded;
    };
    hooks.hideWindowsAfterMapEditor = [](bool gameLoaded) {
        hideWhenShown<frmItemInfo>();
        hideWhenShown<frmWhoOnline>();
        CloseItemBankWindow();
        // gameLoaded comes from the before step, so the party panel is reached only when the game
        // window was loaded then.
        if (gameLoaded && !hookedGameWindow().picParty->isHidden())
            hookedGameWindow().picParty->hide();
    };
}

void installPlayFieldBoxes(GameWindowHooks& hooks)
{
    hooks.conversationShown = [] { return !hookedGameWindow().picNpcConvo->isHidden(); };
    hooks.hideConversation = [] { hookedGameWindow().picNpcConvo->hide(); };
    hooks.signShown = [] { return !hookedGameWindow().picSign->isHidden(); };
    hooks.hideSign = [] { hookedGameWindow().picSign->hide(); };
    hooks.showSign = [](const std::string& text) {
        // One caption goes into the sign text and both background labels before the sign is shown.
        const QString caption = platform::toUnicode(text);
        hookedGameWindow().lblSignText->setText(caption);
        hookedGameWindow().lblSignTextBG->setText(caption);
        hookedGameWindow().lblSignTextBG2->setText(caption);
        hookedGameWindow().picSign->show();
    };
    hooks.setSignPicture = [](int style) {
        // A style outside 0..kSignTypes-1, such as -1 or kSignTypes itself, falls back to picture
        // 0.
        const int shown = style >= 0 && style < frmMainVelmora::kSignTypes ? style : 0;
        hookedGameWindow().picSign->setPicture(hookedGameWindow().picSign_type[std::size_t(shown)]->picture());
    };
    hooks.showDoorPasswordPrompt = [] {
        // Focus moves to the password box after it shows, so typing goes straight into it.
        hookedGameWindow().picPassword->show();
        hookedGameWindow().txtPassword->setFocus();
    };
    hooks.flagLobbyShown = [] {
        return platform::forms::isLoaded<frmCTF>() && platform::forms::get<frmCTF>().isVisible();
    };
    hooks.showFlagLobby = [] { ShowCaptureTheFlagLobby(); };
    // Hiding keeps the lobby loaded with its state; unloadFlagLobby removes it.
    hooks.hideFlagLobby = [] { platform::forms::get<frmCTF>().hide(); };
    hooks.unloadFlagLobby = [] { platform::forms::unload<frmCTF>(); };
}

void installPanelsAndWindows(GameWindowHooks& hooks)
{
    hooks.closeInteractionWindows = [] { CloseInteractionWindows(); };
    hooks.playerChatShown = [] { return PlayerChatShown(); };
    hooks.closeItemBank = [] { CloseItemBankWindow(); };
    hooks.openRenameKit = [](std::int32_t slot) {
        auto& rename = platform::forms::get<frmRenameEquip>();
        // The kit's slot is set before the dialog opens modally over the game window, so the
        // dialog knows which inventory slot holds the kit.
        rename.SetKitInvNum(slot);
        rename.showModal(&hookedGameWindow());
    };
    hooks.openChangeClass = [](std::int32_t slot) { OpenChangeClassWindow(slot); };
    // ListIndex counts rows from 0 and slots count from 1, so the first row gives slot 1.
    hooks.inventoryListSlot = [] { return std::int32_t(hookedGameWindow().lstInv->ListIndex() + 1); };
    hooks.spellListSlot = [] { return std::int32_t(hookedGameWindow().lstSpells->ListIndex() + 1); };
    // Looping and fading run as timers of the music player window; enabling a timer starts them
    // and disabling it stops them.
    hooks.loopMusic = [](bool loop) { MusicPlayerWindow().tmrLoop->setEnabled(loop); };
    hooks.startMusicFade = [] { MusicPlayerWindow().tmrMusicFade->setEnabled(true); };
    hooks.musicFading = [] { return MusicPlayerWindow().tmrMusicFade->Enabled(); };
    // Only a value of exactly 1 counts as chosen.
    hooks.customMusicChosen = [] { return MusicPlayerWindow().chkCustom->Value() == 1; };
    hooks.runPlayerChatCommand = [](const std::string& line) { return RunPlayerChatCommand(line); };
}

} // namespace

void InstallGameWindowHooks()
{
    // The lower-layer hooks are set through their own setters; the rest fill the one table that
    // GameWindows() returns. No two install steps set the same member, so their order does not
    // change the result.
    installLowerLayerHooks();
    GameWindowHooks& hooks = GameWindows();
    installStartAndGameWindow(hooks);
    installSessionEnd(hooks);
    installPlayFieldBoxes(hooks);
    installPanelsAndWindows(hooks);
}

} // namespace velmora
