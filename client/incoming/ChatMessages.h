#pragma once
// The server's lines for the chat box: chat lines with a colour number ("v", "u", "w", "x", "y") or an
// explicit colour ("7w", "7t"), private messages ("5x"), broadcasts ("z"), the notice for the chat box and
// the play field ("1x"), the answer to "/ping" ("4f"), and the speech of an attacking NPC ("5r") or of a
// shopkeeper ("5t"). None of them needs a game session.
#include "client/codec/IncomingFields.h"
#include "client/core/GameWindowState.h"

#include <cstdint>
#include <string>

namespace velmora {

void HandleChatLine(const IncomingFields& f);         // "v", "u", "w", "x", "y"
void HandleColouredChatLine(const IncomingFields& f); // "7w", "7t"
void HandlePrivateMessage(const IncomingFields& f);   // "5x"
void HandleBroadcast(const IncomingFields& f);        // "z"
void HandleNotice(const IncomingFields& f);           // "1x"
void HandlePingReply(const IncomingFields& f);        // "4f"
void HandleNpcAttackSpeech(const IncomingFields& f);  // "5r"
void HandleShopSpeech(const IncomingFields& f);       // "5t"

} // namespace velmora
