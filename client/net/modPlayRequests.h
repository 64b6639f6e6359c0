#pragma once
// Play requests of the game window and the chat line that carry no game rule of their own.
#include <cstdint>

namespace velmora {

// "WHOSONLINE": the list of players online.
void SendWhosOnline();
// "topplrs": the best players of a kind, 0 for all players, c + 1 for class c.
void SendRequestTopPlayers(std::int16_t kind);

} // namespace velmora
