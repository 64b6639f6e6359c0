#pragma once
// Where players and map NPCs are and what they do:
//
//   "g"  a player's whole public data        "3d" a player's name
//   "i"  a player's step                     "k"  a player's turn       "n"  a player's attack
//   "4j" a player's new position             "3j" and "m"  the own player's new position
//   "j"  a map NPC's step                    "l"  a map NPC's turn      "o"  a map NPC's attack
//
// A step puts the mover on its new tile at once with an offset of one tile pointing back where it came from;
// the frame's motion step slides it home. Positions place without sliding, and end a warp's wait for the map.
// A player number outside 1..HighIndex, a slot outside 1..15 or a value wider than its field drops the
// message before anything changes.
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandlePlayerData(const IncomingFields& f);       // "g"
void HandlePlayerName(const IncomingFields& f);       // "3d"
void HandlePlayerStep(const IncomingFields& f);       // "i"
void HandlePlayerTurn(const IncomingFields& f);       // "k"
void HandlePlayerAttack(const IncomingFields& f);     // "n"
void HandlePlayerPosition(const IncomingFields& f);   // "4j"
void HandleOwnPosition(const IncomingFields& f);      // "3j"
void HandleOwnPositionReset(const IncomingFields& f); // "m"
void HandleMapNpcStep(const IncomingFields& f);       // "j"
void HandleMapNpcTurn(const IncomingFields& f);       // "l"
void HandleMapNpcAttack(const IncomingFields& f);     // "o"

} // namespace velmora
