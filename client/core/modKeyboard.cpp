/*
 * Turns the game window's key presses and releases into held-key flags, closed windows, pet
 * commands, rests and hotkey use or binding. HandleGameKey ignores every event while a map is
 * awaited and routes downs to press and ups to release. Afterwards it applies a pending auto-run
 * toggle only once End is no longer held, so one End press toggles once however long it is held.
 * Requests are gated by OwnActionWaitOver with an 800 or 1000 ms wait, and most of them stamp the
 * own attack timer.
 */
#include "client/core/modKeyboard.h"

#include "client/core/GameWindowState.h"
#include "client/core/LayerHooks.h"
#include "client/core/modAttack.h"
#include "client/core/modChatLine.h"
#include "client/core/modGameLogic.h"
#include "client/core/modGameLoop.h"
#include "client/core/modItemUse.h"
#include "client/net/modActionRequests.h"
#include "client/net/modPetRequests.h"
#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "platform/sys/Clock.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Keyboard.h"

namespace velmora {

// Set on End's first down and cleared on its release, so repeated downs while End is held do not
// arm a second toggle.
bool EndKeyHeld = false;
VELMORA_STATE_RESET(modKeyboard, EndKeyHeld);

namespace {

namespace vk = platform::vk;

// Keys '1'..'4' index kCommands by keyCode - '1': '1' is Attack, '2' Run, '3' Follow and '4' Rest.
constexpr int kPetKeyFirst = '1';
constexpr int kPetKeyLast = '4';
// F1..F8 become hotkey numbers 1..8.
constexpr int kFunctionKeys = 8;

std::int64_t now()
{
    return platform::GetTickCount();
}

// The attack pose shows for a moment after a pet command, a rest or a function key.
void markAction()
{
    if (IsPlayerNumber(MyIndex)) {
        Players[MyIndex].Attacking = 1;
        Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now());
    }
}

void closeConversation()
{
    GameWindows().hideConversation();
    ConvOpen = false;
    TalkNpcNum = 0;
}

void pressArrow(int keyCode)
{
    if (GameWindows().conversationShown())
        closeConversation();
    if (GameWindows().signShown())
        GameWindows().hideSign();
    if (GameWindows().flagLobbyShown())
        GameWindows().hideFlagLobby();
    // Exactly one direction flag is set and the other three are cleared, so only the last-pressed
    // arrow counts as held.
    UpKeyHeld = keyCode == vk::Up;
    DownKeyHeld = keyCode == vk::Down;
    LeftKeyHeld = keyCode == vk::Left;
    RightKeyHeld = keyCode == vk::Right;
    GameWindows().closeInteractionWindows();
}

void petCommand(int keyCode, int shift)
{
    static constexpr PetCommand kCommands[] = {PetCommand::Attack, PetCommand::Run, PetCommand::Follow,
                                               PetCommand::Rest};
    if (!IsPlayerNumber(MyIndex))
        return;
    const PlayerRecord& me = Players[MyIndex];
    // A pet command needs a pet on the own map, the pet hotkey option at 1, empty chat input, no
    // shift and 800 ms since the last action.
    if (me.HasPet != 1 || PetHotkeys != 1 || !ChatInput.empty() || shift != 0 || me.PetMap != me.Map ||
        !OwnActionWaitOver(800))
        return;
    SendPetCommand(kCommands[keyCode - kPetKeyFirst]);
    markAction();
}

// The last slot 1..100 holding `item`.
std::int32_t lastSlotWithItem(std::int32_t item)
{
    // Stays 0 when no slot holds the item.
    std::int32_t last = 0;
    for (std::int32_t slot = 1; slot <= InventorySlotCount; ++slot) {
        if (GetPlayerInvItem(MyIndex, slot) == item)
            last = slot;
    }
    return last;
}

bool isBomb(std::int32_t item)
{
    return Items.contains(item) && Items[item].Type == kItemTypeBomb;
}

// Binds function key n to the selected inventory item: a potion by its first slot, a bomb by its last.
void bindItemHotkey(std::uint8_t n)
{
    // InvStyle 1 takes the slot from the inventory list, any other style takes SelectedInvSlot. An
    // item that is neither counted nor a bomb binds nothing, yet press still resets the assign
    // mode.
    const std::int32_t slot = InvStyle == 1 ? GameWindows().inventoryListSlot() : SelectedInvSlot;
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    if (ItemHasAmount(item))
        SendSetHotkey(n, 2, FindFirstSlotWithItem(slot));
    else if (isBomb(item))
        SendSetHotkey(n, 2, lastSlotWithItem(item));
}

// Uses function key n's binding. False when the key handling ends here (an unbound key, or a spell that
// cannot be cast now).
bool useHotkey(std::uint8_t n)
{
    // While the action wait runs, this returns true, so the key handling continues to the auto-run
    // check.
    if (!IsPlayerNumber(MyIndex) || !OwnActionWaitOver(800))
        return true;
    const HotkeySlot binding = Hotkeys[n];
    switch (binding.Kind) {
    // Kind 0 is an unbound key, kind 1 a spell and kind 2 an inventory slot held in Value.
    case 0:
        return false;
    case 1:
        // A spell also needs BarLock below 1, 1000 ms since the last action and no walking.
        if (Players[MyIndex].BarLock >= 1 || !OwnActionWaitOver(1000))
            return false;
        if (Players[MyIndex].Moving != 0) {
            GameChatLine("Cannot cast while walking!", 12, 7);
            return false;
        }
        SendUseHotkey(n);
        if (IsPlayerNumber(MyIndex))
            Players[MyIndex].CastedSpell = 1; // the step test holds the character for a second
        break;
    case 2: {
        const std::int32_t slot = binding.Value;
        const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
        // The slot must still hold a counted item or a bomb when the key is used, since the
        // inventory can change after binding. Otherwise nothing is used, but the attack pose is
        // still set.
        if (Players[MyIndex].Inv.contains(slot) && Items.contains(item) && (ItemHasAmount(item) || isBomb(item)))
            UseInventoryItem(slot);
        break;
    }
    default:
        break;
    }
    markAction();
    return true;
}

// A press; false when the key handling ends early.
bool press(int keyCode, int shift)
{
    if (keyCode == vk::Escape) {
        // An open conversation is closed first, together with the sign; the flag lobby is unloaded
        // only when no conversation is shown.
        if (GameWindows().conversationShown()) {
            closeConversation();
            GameWindows().hideSign();
        } else if (GameWindows().flagLobbyShown()) {
            GameWindows().unloadFlagLobby();
        }
    } else if (keyCode == vk::Return) {
        TryPickUp();
    } else if (keyCode == vk::Control) {
        ControlKeyHeld = true;
    } else if (keyCode == vk::Oem3) {
        EmoteKeyHeld = true;
    } else if (keyCode == vk::Menu) {
        AltKeyHeld = true;
    } else if (keyCode >= vk::Left && keyCode <= vk::Down) {
        pressArrow(keyCode);
    } else if (keyCode == vk::Shift) {
        ShiftKeyHeld = true;
    } else if (keyCode == vk::End) {
        if (!EndKeyHeld) {
            EndKeyHeld = true;
            AutoRunTogglePending = true;
        }
    } else if (keyCode >= kPetKeyFirst && keyCode <= kPetKeyLast) {
        petCommand(keyCode, shift);
    } else if (keyCode == vk::Insert) {
        // A rest waits 1000 ms and stamps only the attack timer, without setting Attacking.
        if (IsPlayerNumber(MyIndex) && OwnActionWaitOver(1000)) {
            SendRest();
            if (IsPlayerNumber(MyIndex))
                Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now());
        }
    } else if (keyCode >= vk::F1 && keyCode < vk::F1 + kFunctionKeys) {
        const auto n = static_cast<std::uint8_t>(keyCode - vk::F1 + 1);
        // Mode 0 uses the binding. Mode 1 binds the spell list's slot as kind 1, and mode 2 binds
        // the selected item. Both assignment modes fall back to 0 after one key.
        switch (HotkeyAssignMode) {
        case 0:
            // A false result skips the auto-run check in HandleGameKey.
            return useHotkey(n);
        case 1:
            SendSetHotkey(n, 1, GameWindows().spellListSlot());
            HotkeyAssignMode = 0;
            break;
        case 2:
            bindItemHotkey(n);
            HotkeyAssignMode = 0;
            break;
        default:
            break;
        }
    }
    return true;
}

void release(int keyCode)
{
    switch (keyCode) {
    case vk::Up:
        UpKeyHeld = false;
        break;
    case vk::Down:
        DownKeyHeld = false;
        break;
    case vk::Left:
        LeftKeyHeld = false;
        break;
    case vk::Right:
        RightKeyHeld = false;
        break;
    case vk::Shift:
        ShiftKeyHeld = false;
        break;
    case vk::End:
        EndKeyHeld = false;
        break;
    case vk::Control:
        // Stop-attack is sent only when the Control press was seen, so a lone release sends
        // nothing.
        if (ControlKeyHeld) {
            ControlKeyHeld = false;
            SendStopAttack();
        }
        break;
    case vk::Oem3:
        EmoteKeyHeld = false;
        break;
    case vk::Menu:
        AltKeyHeld = false;
        break;
    default:
        break;
    }
}

} // namespace

void HandleGameKey(int down, int keyCode, int shift)
{
    // Releases are ignored too, so a key let go while a map is awaited stays flagged as held.
    if (WaitingForMap)
        return;
    if (down == 1) {
        if (!press(keyCode, shift))
            return;
    } else {
        release(keyCode);
    }
    // For example, End down arms the toggle; its release clears EndKeyHeld and the toggle fires
    // with its chat line.
    if (!EndKeyHeld && AutoRunTogglePending) {
        AutoRun = !AutoRun;
        GameChatLine(AutoRun ? "Autorun now enabled." : "Autorun now disabled.", 15, 7);
        AutoRunTogglePending = false;
    }
}

} // namespace velmora
