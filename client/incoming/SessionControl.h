#pragma once
// The server's messages that take the client into the game and steer the session: the entry ("6") with its
// echo ("6f"), an account already online ("4s"), status lines for the start window ("5b"), "5p", the end of
// the log-out countdown ("5s") and the game window's layout ("3k").
//
// The entry runs the whole game session inside its handler; every later message of the session is handled
// by nested stream reads while it runs.
#include "client/codec/IncomingFields.h"

#include <cstdint>
#include <functional>

namespace velmora {

// The number sent with `SendEnterGameEcho` on entry and expected back in "6f".
extern std::int16_t LoginEchoNumber;

// The draw behind the echo number: a fraction in [0, 1). Tests install a fixed one; an empty function
// restores the default generator.
void SetEchoNumberDraw(std::function<double()> draw);

void HandleEnterGame(const IncomingFields& f);             // "6"
void HandleEnterGameEcho(const IncomingFields& f);         // "6f"
void HandleAccountAlreadyOnline(const IncomingFields& f);  // "4s"
void HandleMenuStatusLine(const IncomingFields& f);        // "5b"
void HandleAcceptedWithoutEffect(const IncomingFields& f); // "5p"
void HandleLogoutCancelled(const IncomingFields& f);       // "5s"
void HandleGameWindowLayout(const IncomingFields& f);      // "3k"

} // namespace velmora
