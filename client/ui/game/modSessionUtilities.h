#pragma once
// Small routines of the game window that the key handler, the chat commands and the shop offers call during a
// session.
#include <cstdint>

namespace velmora {

// When the player starts to walk: the windows and boxes that belong to the place left behind close. A chat
// room's password prompt is cancelled as its Cancel does (`SendCancelChatRoomPassword`); a door's prompt is
// only hidden.
void CloseInteractionWindows();

// True when a tile of the current map is a mailbox.
bool MapHasMailbox();

// The upper level bound of a shop offer that names none: 1000 for a player with the red name mark, else 500.
std::int16_t GetDefaultLevelLimit();

// The class-change dialog for the item in inventory slot `slot`: the classes listed, the own one chosen, shown
// modal.
void OpenChangeClassWindow(std::int32_t slot);

} // namespace velmora
