#pragma once
// Single values of the own player, of other players and of the map's NPCs: an item's durability ("1o"),
// drop and pick-up allowed again ("1u"), the sprites players may choose ("2f"), the function-key bindings
// ("2n"), a spell animation ("2o"), NPC health ("2p", "2q"), the spell list's selection after a move
// ("2r"), resting ("2v") and the map-editor mark ("3z").
#include "client/codec/IncomingFields.h"

namespace velmora {

void HandleItemDurability(const IncomingFields& f);   // "1o"
void HandleItemActionReady(const IncomingFields& f);  // "1u"
void HandleAvailableSprites(const IncomingFields& f); // "2f"
void HandleHotkeys(const IncomingFields& f);          // "2n"
void HandleSpellAnimation(const IncomingFields& f);   // "2o"
void HandleMapNpcHealthBar(const IncomingFields& f);  // "2p"
void HandleMapNpcHealth(const IncomingFields& f);     // "2q"
void HandleSpellMoved(const IncomingFields& f);       // "2r"
void HandleResting(const IncomingFields& f);          // "2v"
void HandleEditingMap(const IncomingFields& f);       // "3z"

} // namespace velmora
