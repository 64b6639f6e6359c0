#pragma once
// The private chat room's messages: the whole room ("4a"), one line ("4b"), one member slot ("4c"), the room
// closed ("4d"), its password wanted ("4g"), and the chat-bubble mark of a player on the map ("4e").
#include "client/codec/IncomingFields.h"

namespace velmora {

// A room has at most this many member slots (player numbers are bytes).
inline constexpr int ChatRoomSlotCap = 256;

void HandleChatRoom(const IncomingFields& f);
void HandleChatRoomLine(const IncomingFields& f);
void HandleChatRoomSlot(const IncomingFields& f);
void HandleChatRoomClosed(const IncomingFields& f);
void HandleChatRoomPassword(const IncomingFields& f);
void HandleChatBubble(const IncomingFields& f);

} // namespace velmora
