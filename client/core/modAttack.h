#pragma once
// Pieces of play that run from the frame or a key: the held attack (Control) and the held talk or use (Alt),
// the pick-up on Enter, the bombs lying on the map from the fuse to the end of the explosion, and the lookup
// of an online player by the start of a name.
#include <cstdint>
#include <string_view>

namespace velmora {

// Once per frame: while Control is held, `SendAttack` at most once a second; otherwise, while Alt is held, the
// tile in front is used, or `SendTalkToNpc` sent when there is nothing to use. Neither while the NPC conversation
// box is open or the attack pose still shows.
void RunHeldAttackOrTalk();
// Enter: `SendPickUpItem` at most every 250 ms, never while text is typed, during a duel or before the server
// allowed the next pick-up.
void TryPickUp();
// Once per frame: a burning bomb counts whole seconds and explodes once past its fuse; an exploding one
// advances a frame every 70 ms and is freed after frame 8.
void AdvanceBombs();
// The lowest number of a player in use whose name starts with the trimmed text (letter case ignored); 0 for
// none. An empty text matches the first player in use.
std::int32_t FindOnlinePlayerByPrefix(std::string_view text);

} // namespace velmora
