#pragma once
// The commands and channel prefixes staff type into the chat line. The chat line tries them after the
// player commands, in blocks by the own access level (1 monitor, 2 mapper, 3 developer, 4 low admin, 5 high
// admin): each block the level reaches is tried in turn, so the highest level reaches every command, and a
// line no block takes goes on to the map chat. The level only decides what the client offers; the server
// decides whether the requester may do what is asked.
//
// Matching is that of the player commands, except that some words must be typed in exactly their letter
// case ("/motd", "/banlist", the editors' "/edit..." and others), some need a blank right after the word
// ("/voice ", "/opt ", "/ban ", "/bantime ", "/global "), and "/map" must be the whole line.
#include "client/ui/game/modChatCommands.h"

#include <string>

namespace velmora {

ChatCommandResult RunStaffChatCommand(const std::string& line);

} // namespace velmora
