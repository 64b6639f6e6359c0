#pragma once
// Requests of the own player that a game rule guards before they are sent.
namespace velmora {

// Resting: ignored within 800 ms of the own last attack, cast or rest attempt. Already resting or poisoned
// players get a chat line instead of the request; every attempt that is not ignored restarts the 800 ms.
void SendRest();

} // namespace velmora
