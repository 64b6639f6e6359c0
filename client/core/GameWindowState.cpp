/*
 * Defines the game window's shared flags, pending slots and play-field notice, each starting at
 * zero, false or empty, and registers all nine with the state reset named gameWindowState.
 */
#include "client/core/GameWindowState.h"

#include "platform/sys/StateReset.h"

namespace velmora {

bool ConvOpen = false;
std::uint8_t NoticeTicks = 0;
std::int16_t SwapSourceSlot = 0;
std::int32_t InfoSlot = 0;
std::uint8_t HotkeyAssignMode = 0;
bool ChatRoomPasswordPrompt = false;
std::int16_t SelectedInvSlot = 0;
std::string NoticeText;
std::uint8_t NoticeColour = 0;
VELMORA_STATE_RESET(gameWindowState, ConvOpen, NoticeTicks, SwapSourceSlot, InfoSlot, HotkeyAssignMode,
                    ChatRoomPasswordPrompt, SelectedInvSlot, NoticeText, NoticeColour);

} // namespace velmora
