#pragma once
// Hit points, mana, statistics, level, experience and the small per-player marks, and the status panel of the
// game window that shows the own values:
//
//   "a"  hit points (player, maximum, value)       "b"  mana (player, maximum, value)
//   "d"  own statistics, class, level, experience  "e"  own level, experience and free points
//   "f"  a player's sprite                         "6o" a player's name mark      "5w" name highlight
//   "h"  a player's invisible flag                 "1v" a player's poisoned flag
//   "1w" seconds until the server shuts down
//
// A player number outside 1..HighIndex, a class outside the class table or a value wider than its field
// drops the message before anything changes.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandlePlayerHp(const IncomingFields& f);            // "a"
void HandlePlayerMp(const IncomingFields& f);            // "b"
void HandleOwnStats(const IncomingFields& f);            // "d"
void HandleOwnLevel(const IncomingFields& f);            // "e"
void HandlePlayerSprite(const IncomingFields& f);        // "f"
void HandlePlayerNameMark(const IncomingFields& f);      // "6o"
void HandlePlayerNameHighlight(const IncomingFields& f); // "5w"
void HandlePlayerInvisible(const IncomingFields& f);     // "h"
void HandlePlayerPoisoned(const IncomingFields& f);      // "1v"
void HandleShutdownCountdown(const IncomingFields& f);   // "1w"

} // namespace velmora
