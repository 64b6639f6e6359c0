#pragma once
// What the game window holds that the game rules read and set too: the boxes over the play field, the
// pending inventory choices and the play-field notice. The window draws from it; the keys, the steps and the
// server's messages change it.
#include <cstdint>
#include <string>

namespace velmora {

extern bool ConvOpen;                 // an NPC conversation box is open
extern std::uint8_t NoticeTicks;      // 0 no play-field notice; 1 and 2 shown, aged by tmrTorvaldMsg
extern std::int16_t SwapSourceSlot;   // first slot of a pending inventory swap, 0 none
extern std::int32_t InfoSlot;         // slot whose item information was asked for
extern std::uint8_t HotkeyAssignMode; // 0 none, 1 next F1..F8 binds the spell, 2 binds the item
extern bool ChatRoomPasswordPrompt;   // the password prompt asks for a chat room's password
extern std::int16_t SelectedInvSlot;  // slot 1..100 selected in the inventory grid, 0 none

// The play-field notice of "1x": its text and palette colour, shown while NoticeTicks is not 0.
extern std::string NoticeText;
extern std::uint8_t NoticeColour;

} // namespace velmora
