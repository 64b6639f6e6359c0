#pragma once
// A player's pet in the view (its body from the sprite sheet, the own target mark on it, its spell
// animation) and the emote a player shows over its head.
#include <cstdint>

namespace velmora {

struct PlayerRecord;

// The pet of player n; nothing on a map that hides pets or when the pet is on another map. Clears the pet's
// attack flags once its attack is over a second old.
void DrawPlayerPet(std::int32_t n);
// The emote of player n over its head; emote 0 draws nothing.
void DrawPlayerEmote(std::int32_t n);
// Whether the marks of a player's pet (its name, rising texts, resting mark and health bar) are drawn: on a map
// that shows pets, the pet on the own player's map, and no duel running.
bool PetMarksShown(const PlayerRecord& p);

// Emote e (1..9: the 21 x 21 pictures of EMOTES one under the other) over a body drawn at view position
// (x, y); a picture that would start above the view starts lower in its cell and is drawn at y. Shared by
// players and map NPCs; 0 draws nothing, a number above 9 lies below the pictures and draws nothing.
void DrawEmoteOver(int e, int x, int y);

} // namespace velmora
