#pragma once
// Display state that the frame draws on the map view: an opened item holder and its slots ("5f", "5g",
// "5h"), timed bars over players and map NPCs ("5i", "5j"), the own target ("5o"), emotes over players
// and map NPCs ("7a", "7b") and the own limited view ("6e").
#include "client/codec/IncomingFields.h"

namespace velmora {

// An item holder has 1..255 slots.
inline constexpr int ContainerSlotCap = 255;

void HandleContainerOpened(const IncomingFields& f); // "5f"
void HandleContainerSlot(const IncomingFields& f);   // "5g"
void HandleContainerClosed(const IncomingFields& f); // "5h"
void HandleTimedBarStart(const IncomingFields& f);   // "5i"
void HandleTimedBarStop(const IncomingFields& f);    // "5j"
void HandleOwnTarget(const IncomingFields& f);       // "5o"
void HandlePlayerEmote(const IncomingFields& f);     // "7a"
void HandleMapNpcEmote(const IncomingFields& f);     // "7b"
void HandleBlinded(const IncomingFields& f);         // "6e"

} // namespace velmora
