#pragma once
// Keyboard control of the game. The game window hands every key press and release to HandleGameKey
// (modGameLogic.h), which keeps the held-key flags the frame reads (movement, running, the held attack and
// talk, the emote key) and acts at once on the keys that are single actions: closing boxes, pick-up, pet
// commands, rest, auto-run and the eight function-key hotkeys. While a map change is pending every key is
// ignored.
namespace velmora {

// End is held (auto-run flips once End is released). The emote key's flag, EmoteKeyHeld, is the chat line's
// (modChatLine), which reads it for the emote digits.
extern bool EndKeyHeld;

} // namespace velmora
