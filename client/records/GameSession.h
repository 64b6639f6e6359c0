#pragma once
// Whether a game session runs. Start-up and the session loop set it; several records consult it (a
// player's pet is cleared only in game, several incoming messages apply only in game).
namespace velmora {

extern bool InGame;

} // namespace velmora
