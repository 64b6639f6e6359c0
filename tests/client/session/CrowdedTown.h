#pragma once
// A crowded town over the busy map, for drawing the whole frame: two dozen players in every name colour and
// guild rank, with party and target marks, a flag carrier, duel shield, poison, potion, editor and chat
// icons, both transformations, resting and frozen marks and guild bars; pets with names, a resting pet and
// the own pet's bar; normal and large NPCs with health and timed bars and emotes; rising texts and item
// pictures; items, a burning and an exploding bomb and body markers; small and big spells on casters and on
// target tiles; the snow overlay; a 9-slot container with its caption; the savage map's item icons. Written
// straight into the records the frame draws from.
#include <cstdint>

namespace velmora::test {

inline constexpr int kCrowdPlayers = 26;
inline constexpr int kCrowdMap = 7;

// Builds the busy map and the crowd on it, with attack and bar times counted from `now`. Makes the player
// table anew: the own player is player 1, "Mira", on (7, 5) of map 7.
void buildCrowdedTown(std::int32_t now);
} // namespace velmora::test
